"""The plugin on a small test suite, run by pytester in a process of its own as pytest would
run it: each test sees the same people whatever ran before it, and a failure shows the seed
that brings them back."""
import datetime
import json
import os
import re

import golden

SUITE = '''
import json, os
import pytest

def record(name, varnex):
    person = varnex.person(0)
    with open(os.environ["SEEN"], "a") as f:
        f.write(json.dumps([name, varnex.seed, [person.email, person.age, person.card_expiry]])
                + "\\n")

def test_a(varnex):
    record("a", varnex)

def test_b(varnex):
    record("b", varnex)

@pytest.mark.parametrize("n", [1, 2])
def test_c(varnex, n):
    record("c%d" % n, varnex)
'''


def seen(pytester, monkeypatch, *args):
    """Runs the suite; what each test saw: its generator's seed and its first person's e-mail,
    age and card expiry."""
    log = pytester.path / ("seen-%d.jsonl" % len(list(pytester.path.glob("seen-*"))))
    monkeypatch.setenv("SEEN", str(log))
    result = pytester.runpytest_subprocess(*args)
    return result, {name: (seed, tuple(person)) for name, seed, person in
                    map(json.loads, log.read_text().splitlines())}


def test_each_test_sees_the_same_people_in_any_order(pytester, monkeypatch):
    pytester.makepyfile(test_suite=SUITE)
    forward, first = seen(pytester, monkeypatch, "--varnex-seed", "77")
    forward.assert_outcomes(passed=4)
    _, backward = seen(pytester, monkeypatch, "--varnex-seed", "77", "test_suite.py::test_c",
                       "test_suite.py::test_b", "test_suite.py::test_a")
    _, alone = seen(pytester, monkeypatch, "--varnex-seed", "77", "test_suite.py::test_b")
    assert backward == first
    assert alone["b"] == first["b"]
    assert len({seed for seed, _ in first.values()}) == 4  # each test its own generator
    _, other = seen(pytester, monkeypatch, "--varnex-seed", "78")
    assert other["a"] != first["a"]
    _, then = seen(pytester, monkeypatch, "--varnex-seed", "77", "--varnex-as-of", "2000-01-01")
    _, later = seen(pytester, monkeypatch, "--varnex-seed", "77", "--varnex-as-of", "2030-01-01")
    assert then["a"][1][0] == later["a"][1][0]  # the same person
    assert later["a"][1][1] - then["a"][1][1] == 30  # thirty years older


def test_the_header_and_a_failure_show_the_session_seed(pytester):
    pytester.makepyfile(test_fails="def test_x(varnex):\n    assert varnex.person(0).id == 2\n")
    result = pytester.runpytest_subprocess()
    header = re.search(r"^varnex seed: (\d+)\nvarnex as of: (\d{4}-\d\d-\d\d)$",
                       result.stdout.str(), re.M)
    assert header
    assert header[2] == datetime.datetime.now(datetime.timezone.utc).date().isoformat()
    result.assert_outcomes(failed=1)
    result.stdout.fnmatch_lines(["*varnex seed: %s (this test's generator: *), as of %s; run again "
                                 "with --varnex-seed %s --varnex-as-of %s for the same people"
                                 % (header[1], header[2], header[1], header[2])])
    again = pytester.runpytest_subprocess("--varnex-seed", header[1], "--varnex-as-of", "2001-02-03")
    again.stdout.fnmatch_lines(["varnex seed: %s" % header[1], "varnex as of: 2001-02-03"])
    wrong = pytester.runpytest_subprocess("--varnex-as-of", "2001-02-30")
    wrong.stderr.fnmatch_lines(["*--varnex-as-of: '2001-02-30' is not a day written YYYY-MM-DD*"])


def test_under_xdist_the_header_seed_is_every_workers(pytester, monkeypatch):
    pytester.makepyfile(test_suite=SUITE)
    parallel, in_workers = seen(pytester, monkeypatch, "-n", "2", "--varnex-as-of", "2010-05-06")
    parallel.assert_outcomes(passed=4)
    assert "gw1" in parallel.stdout.str()  # two workers ran
    header = re.search(r"^varnex seed: (\d+)$", parallel.stdout.str(), re.M)
    assert header
    _, in_one = seen(pytester, monkeypatch, "--varnex-seed", header[1], "--varnex-as-of",
                     "2010-05-06")
    assert in_workers == in_one


def test_a_test_may_set_its_own_seed_and_lists(pytester):
    pytester.makeconftest('''
import os, sys, pytest, varnex
sys.path.insert(0, %r)
import golden

@pytest.fixture
def varnex_seed():
    return 12345

@pytest.fixture
def varnex_lists():
    return varnex.Lists.from_folder(golden.LISTS)
''' % os.path.dirname(golden.__file__))
    pytester.makepyfile(test_own='''
import varnex as package, golden

def test_own(varnex):
    assert varnex.seed == 12345
    expected = package.Generator(package.Lists.from_folder(golden.LISTS), seed=12345)
    assert varnex.person(3) == expected.person(3)
''')
    pytester.runpytest_subprocess().assert_outcomes(passed=1)


def test_a_wrong_seed_option_is_a_usage_error(pytester):
    result = pytester.runpytest_subprocess("--varnex-seed", "-3")
    assert result.ret == 4
    result.stderr.fnmatch_lines(["*--varnex-seed: '-3' is not a whole number from 0 to 2^64 - 1*"])


def test_the_country_option_is_in_the_header_the_people_and_a_failure(pytester):
    pytester.makepyfile(test_country='''
def test_x(varnex):
    assert varnex.person(0).country == "DE"
    assert varnex.person(0).ssn is None
    assert False
''')
    result = pytester.runpytest_subprocess("--varnex-country", "De", "--varnex-seed", "5",
                                           "--varnex-as-of", "2001-02-03", "-n", "2")
    result.assert_outcomes(failed=1)  # at the last line: the people were German
    result.stdout.fnmatch_lines(["varnex country: de", "*assert False*",
                                 "*as of 2001-02-03, country de; run again with --varnex-seed 5 "
                                 "--varnex-as-of 2001-02-03 --varnex-country de for the same people"])
    wrong = pytester.runpytest_subprocess("--varnex-country", "xx")
    assert wrong.ret == 4
    wrong.stderr.fnmatch_lines(["*--varnex-country: 'xx' is not a country Varnex ships*"])
