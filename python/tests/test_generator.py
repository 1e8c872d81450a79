"""The package as a user meets it: the golden runs, people against the csv rows, the column
types, every error, and files that a failed write leaves as they were."""
import csv
import datetime
import errno
import hashlib
import io
import os
import signal
import subprocess
import sys
import time

import pytest

import golden
import varnex

FIELDS = ["id", "sex", "first_name", "last_name", "street_address", "city", "area_code",
          "phone", "email", "birth_date", "birth_date_us"]
ALL_FIELDS = FIELDS + ["title", "username", "password", "age", "ssn", "phone_e164", "uuid",
                       "card_brand", "card_number", "card_expiry", "card_cvv", "city_name",
                       "state", "state_name", "zip", "county", "country", "latitude",
                       "longitude", "time_zone", "county_code"]
PLACE_FIELDS = ALL_FIELDS[ALL_FIELDS.index("city_name"):]


def golden_lists(case=None):
    """The hostile lists, or those of a case (those with place facts for "lists": "places")."""
    return varnex.Lists.from_folder(golden.folder(case or {}))


PLACES = {"lists": "places"}


def write_options(case):
    return {key: case[key] for key in ("start", "format", "fields", "header", "dialect",
                                       "table", "inserts") if key in case}


@pytest.mark.parametrize("case", golden.cases(), ids=lambda c: "%s-%d" % (c["format"], c["seed"]))
def test_the_golden_runs_give_the_same_bytes(case):
    generator = varnex.Generator(varnex.Lists.from_folder(golden.folder(case)), seed=case["seed"],
                                 sex=case.get("sex", "mixed"),
                                 unique_emails=case.get("unique_emails", False),
                                 fictional_phones=case.get("fictional_phones", False),
                                 as_of=case.get("as_of"), ages=case.get("ages"))
    written = generator.write(None, case["count"], threads=2, **write_options(case))
    assert hashlib.sha256(written).hexdigest() == case["sha256"]


def test_lists_from_bytes_are_the_lists_from_the_folder():
    files = {name: open(os.path.join(golden.LISTS, name), "rb").read()
             for name in varnex.LIST_NAMES}
    from_bytes = varnex.Generator(varnex.Lists.from_bytes(files), seed=9)
    assert from_bytes.write(None, 200) == varnex.Generator(golden_lists(), seed=9).write(None, 200)


@pytest.mark.parametrize("options", [{}, {"unique_emails": True, "fictional_phones": True},
                                     {"sex": "female"}])
def test_people_are_the_csv_rows(options):
    generator = varnex.Generator(golden_lists(PLACES), seed=2**63 + 5, **options)
    start = 2**63 - 40
    rows = list(csv.DictReader(io.StringIO(
        generator.write(None, 60, start=start, fields="all").decode("utf-8"), newline="")))
    people = list(generator.people(60, start=start))
    assert len(people) == 60
    for row, person in zip(rows, people):
        as_text = {f: str(getattr(person, f)) for f in ALL_FIELDS}
        for degrees in ("latitude", "longitude"):  # a float: 39.8 is the row's 39.80000
            assert getattr(person, degrees) == float(row[degrees])
            as_text[degrees] = row[degrees]
        assert as_text == row
        assert person == generator.person(person.id - 1)
        assert len(person) == len(FIELDS) + 1  # as a tuple: the default columns and the text
    # A text part after the first carries the break before its first identity.
    text = generator.write(None, 1, start=start, format="text").decode("utf-8")
    assert text == "\r\n\r\n" + people[0].text


def test_columns_and_their_types():
    generator = varnex.Generator(golden_lists(), seed=4)
    columns = generator.columns(50, start=10, fields=["birth_date", "id", "email"])
    assert list(columns) == ["birth_date", "id", "email"]
    assert columns["id"] == list(range(11, 61))
    assert all(isinstance(d, datetime.date) for d in columns["birth_date"])
    assert columns["email"] == [p.email for p in generator.people(50, start=10)]
    assert list(generator.columns(3)) == FIELDS


def test_place_fields_need_place_facts_that_agree_with_the_cities(tmp_path):
    person = varnex.Generator(golden_lists(), seed=4).person(0)
    assert all(getattr(person, f) is None for f in PLACE_FIELDS)  # the hostile lists have none
    with pytest.raises(varnex.WordListError, match="places.txt is missing") as raised:
        varnex.Generator(golden_lists(), seed=4).columns(5, fields="zip")
    assert raised.value.file == "places.txt"
    for name in varnex.LIST_NAMES + ("places.txt",):
        (tmp_path / name).write_bytes(open(os.path.join(golden.folder(PLACES), name), "rb").read())
    (tmp_path / "cities.txt").write_bytes(
        (tmp_path / "cities.txt").read_bytes().replace(b"20772", b"20773"))
    generator = varnex.Generator(varnex.Lists.from_folder(str(tmp_path)), seed=4)
    assert generator.write(None, 5)  # the old fields as before
    with pytest.raises(varnex.WordListError) as raised:
        generator.write(None, 5, fields="county")
    assert (raised.value.file, raised.value.line) == ("places.txt", 3)
    assert "places.txt, line 3" in str(raised.value) and "cities.txt, line 3" in str(raised.value)
    with_places = varnex.Generator(golden_lists(PLACES), seed=4)
    person = with_places.person(0)
    assert person.city == "%s, %s %s" % (person.city_name, person.state, person.zip)
    assert isinstance(person.latitude, float)


def test_to_pandas_types_and_values():
    pandas = pytest.importorskip("pandas")
    generator = varnex.Generator(golden_lists(), seed=6)
    frame = generator.to_pandas(500, start=3)
    assert str(frame["id"].dtype) == "int64"
    assert str(frame["birth_date"].dtype) == "datetime64[ns]"
    assert isinstance(frame["sex"].dtype, pandas.CategoricalDtype)
    expected = pandas.read_csv(io.BytesIO(generator.write(None, 500, start=3)), dtype=str,
                               keep_default_na=False)
    as_text = frame.astype({"sex": str, "id": str})
    as_text["birth_date"] = frame["birth_date"].dt.strftime("%Y-%m-%d")
    pandas.testing.assert_frame_equal(as_text, expected, check_dtype=False)
    assert list(generator.to_pandas(0).columns) == FIELDS
    every = varnex.Generator(golden_lists(PLACES), seed=6).to_pandas(100, fields="all")
    assert list(every.columns) == ALL_FIELDS
    for few in ("sex", "title", "card_brand", "state", "state_name", "country", "time_zone"):
        assert isinstance(every[few].dtype, pandas.CategoricalDtype), few
    assert str(every["latitude"].dtype) == "float64"
    assert every["zip"].tolist()[0].isdigit()  # text, leading zeros kept
    assert set(every["title"]) == {"Mr.", "Ms."}
    assert str(every["age"].dtype) == "int64"


def test_ages_follow_the_birth_dates_on_the_day_given():
    on = datetime.date(2026, 6, 15)
    generator = varnex.Generator(golden_lists(), seed=8, as_of=on, ages=(18, 65))
    assert generator.as_of == on
    people = list(generator.people(20000))
    for person in people:
        born = person.birth_date
        age = on.year - born.year - ((on.month, on.day) < (born.month, born.day))
        assert person.age == age and 18 <= age <= 65, person
        assert person.birth_date_us == "%d/%d/%02d" % (born.month, born.day, born.year % 100)
        assert person.text.endswith("D.0.B. " + person.birth_date_us)
    assert {p.age for p in people} == set(range(18, 66))
    assert {p.birth_date.month for p in people} == set(range(1, 13))  # December too
    window = varnex.Generator(golden_lists(), seed=8)  # without ages, the window's birth dates
    assert [p.email for p in window.people(50)] == [p.email for p in people[:50]]
    assert window.as_of == datetime.datetime.now(datetime.timezone.utc).date()


def test_a_person_is_immutable_and_id_is_one_more_than_i():
    person = varnex.Generator(golden_lists(), seed=1).person(2**64 - 2)
    assert person.id == 2**64 - 1
    with pytest.raises(AttributeError):
        person.email = "x"


def bad(name, content, base=None):
    files = dict(base or {n: open(os.path.join(golden.LISTS, n), "rb").read()
                          for n in varnex.LIST_NAMES})
    files[name] = content
    return files


@pytest.mark.parametrize("call, error, words", [
    (lambda g: g.write(None, 5, format="xml"), ValueError, "format: 'xml' is not one of"),
    (lambda g: g.write(None, 5, table="t"), ValueError, "table: only sql writes to a table"),
    (lambda g: g.write(None, 5, format="sql", table="a.b.c"), ValueError, "table: give NAME"),
    (lambda g: g.write(None, 5, format="sql", dialect="oracle"), ValueError, "dialect: 'oracle'"),
    (lambda g: g.write(None, 5, format="sql", inserts=True), ValueError, "inserts: only the"),
    (lambda g: g.write(None, 5, format="json", header=False), ValueError, "header: only csv"),
    (lambda g: g.write(None, 5, format="text", fields=["id"]), ValueError, "fields: only"),
    (lambda g: g.columns(5, fields=["id", "nope"]), ValueError, "fields: unknown field 'nope'"),
    (lambda g: g.write(None, 2, start=2**64 - 2), ValueError, "start: the start plus the count"),
    (lambda g: g.people(2, start=2**64 - 2), ValueError, "start: the start plus the count"),
    (lambda g: g.person(2**64 - 1), ValueError, "i: 18446744073709551615 is not"),
    (lambda g: g.person(-1), ValueError, "i: -1 is not"),
    (lambda g: varnex.Generator(golden_lists(), as_of="2026-02-29"), ValueError,
     "as_of: '2026-02-29' is not a day written YYYY-MM-DD"),
    (lambda g: varnex.Generator(golden_lists(), as_of=20260615), TypeError, "as_of: a datetime"),
    (lambda g: varnex.Generator(golden_lists(), ages=(65, 18)), ValueError,
     "ages: give the youngest and the oldest age, from 0 to 150"),
    (lambda g: varnex.Generator(golden_lists(), ages="18-65"), TypeError, "ages: (youngest"),
    (lambda g: g.write(None, 5, threads=0), ValueError, "threads: give 1 to 1024"),
    (lambda g: g.write(42, 5), TypeError, "target: a path, a binary file object or None"),
])
def test_wrong_options_say_which_and_why(call, error, words):
    with pytest.raises(error, match=words.replace("(", r"\(")) as raised:
        call(varnex.Generator(golden_lists(), seed=1))
    assert words in str(raised.value)


def test_bad_lists_name_the_file_and_line(tmp_path):
    latin1 = bad("last.txt", b"Smith\r\nM\xfcller\r\n")
    generator = varnex.Generator(varnex.Lists.from_bytes(latin1), seed=1)
    assert b"M\xfcller" in generator.write(None, 100, format="csv")  # csv carries the bytes
    for make in (lambda: generator.person(0), lambda: generator.write(None, 1, format="json")):
        with pytest.raises(varnex.WordListError, match=r"last.txt, line 2, byte 2") as raised:
            make()
        assert isinstance(raised.value, ValueError)
        assert (raised.value.file, raised.value.line) == ("last.txt", 2)
    with pytest.raises(varnex.WordListError) as raised:
        varnex.Generator(varnex.Lists.from_bytes(bad("streets.txt", b"")), seed=1)
    assert (raised.value.file, raised.value.line) == ("streets.txt", None)
    with pytest.raises(varnex.WordListError, match="holds a tab") as raised:
        varnex.Generator(varnex.Lists.from_bytes(bad("cities.txt", b"A\tB\r\n")), seed=1).write(
            None, 1, format="tsv")
    assert (raised.value.file, raised.value.line) == ("cities.txt", 1)

    missing = bad("females.txt", b"")
    del missing["females.txt"]
    with pytest.raises(FileNotFoundError) as raised:
        varnex.Generator(varnex.Lists.from_bytes(missing), seed=1)
    assert raised.value.strerror == "females.txt is missing from the lists given"
    assert (raised.value.filename, raised.value.errno) == ("females.txt", errno.ENOENT)
    with pytest.raises(FileNotFoundError) as raised:
        varnex.Lists.from_folder(tmp_path)
    assert raised.value.filename == os.path.join(str(tmp_path), "males.txt")
    assert raised.value.strerror == "Cannot open file " + raised.value.filename
    with pytest.raises(ValueError, match="'male.txt' is not a word list"):
        varnex.Lists.from_bytes({"male.txt": b"Adam"})
    with pytest.raises(TypeError, match="males.txt must be bytes"):
        varnex.Lists.from_bytes({"males.txt": "Adam"})


def test_the_current_folder_else_the_installed_lists(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    installed = varnex.Generator(seed=3).person(0)  # the folder holds no list
    for name in varnex.LIST_NAMES:
        (tmp_path / name).write_bytes(open(os.path.join(golden.LISTS, name), "rb").read())
    assert varnex.Generator(seed=3).person(0) == varnex.Generator(golden_lists(), seed=3).person(0)
    assert varnex.Generator(seed=3).person(0) != installed


def test_write_to_a_path_replaces_it_only_when_the_run_succeeds(tmp_path):
    generator = varnex.Generator(golden_lists(), seed=8)
    target = tmp_path / "people.csv"
    generator.write(target, 3000, threads=2)
    assert target.read_bytes() == generator.write(None, 3000)
    target.write_bytes(b"old")
    os.chmod(target, 0o640)
    with pytest.raises(varnex.WordListError):
        varnex.Generator(varnex.Lists.from_bytes(bad("last.txt", b"\xff")), seed=1).write(
            str(target), 10, format="json")
    assert target.read_bytes() == b"old"
    assert os.listdir(tmp_path) == ["people.csv"]
    generator.write(str(target), 5)
    assert oct(os.stat(target).st_mode & 0o777) == oct(0o640)


def test_a_write_that_fails_midway_leaves_nothing(tmp_path, monkeypatch):
    generator = varnex.Generator(golden_lists(), seed=8)
    target = tmp_path / "people.csv"

    class Failing(io.FileIO):
        written = 0

        def write(self, data):
            Failing.written += len(data)
            if Failing.written > 3 * 2**20:
                raise OSError(28, "No space left on device")
            return super().write(data)

    # The disk fills after 3 MiB.
    monkeypatch.setattr(os, "fdopen", lambda fd, *args, **kwargs: Failing(fd, "wb"))
    with pytest.raises(OSError, match="No space left"):
        generator.write(target, 100_000, threads=2)
    assert os.listdir(tmp_path) == []


def test_a_file_object_gets_the_bytes_in_large_blocks():
    generator = varnex.Generator(golden_lists(), seed=8)
    sizes = []

    class Recording(io.BytesIO):
        def write(self, data):
            sizes.append(len(data))
            return super().write(data)
    out = Recording()
    generator.write(out, 50_000, format="jsonl")
    assert out.getvalue() == generator.write(None, 50_000, format="jsonl")
    assert min(sizes[:-1]) >= 2**20


def test_ctrl_c_stops_a_long_write(tmp_path):
    # Ctrl+C as at a terminal, whatever the test's own parent did with SIGINT.
    code = ("import signal, sys, varnex\n"
            "signal.signal(signal.SIGINT, signal.default_int_handler)\n"
            "g = varnex.Generator(varnex.Lists.from_folder(sys.argv[1]), seed=1)\n"
            "print('started', flush=True)\n"
            "try:\n"
            "    g.write(sys.argv[2], 10**10)\n"
            "except KeyboardInterrupt:\n"
            "    print('interrupted', flush=True)\n")
    process = subprocess.Popen([sys.executable, "-c", code, golden.LISTS,
                                str(tmp_path / "people.csv")], stdout=subprocess.PIPE, text=True)
    try:
        assert process.stdout.readline() == "started\n"
        time.sleep(1)
        process.send_signal(signal.SIGINT)
        assert process.communicate(timeout=30)[0] == "interrupted\n"
    finally:
        process.kill()  # a run that did not stop must not outlive the test
        process.communicate()
    assert os.listdir(tmp_path) == []


def test_to_pandas_without_pandas_says_so(monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)  # as if it were not installed
    with pytest.raises(ImportError, match="to_pandas needs pandas"):
        varnex.Generator(golden_lists(), seed=1).to_pandas(3)


@pytest.mark.parametrize("code, country", [("fr", "FR"), ("DE", "DE"), ("us", "US"), ("it", "IT"),
                                           ("AU", "AU"), ("in", "IN"), ("ch", "CH")])
def test_a_country_is_its_installed_folder(code, country):
    person = varnex.Generator(country=code, seed=4, as_of="2026-06-15").person(7)
    assert person == varnex.Generator(varnex.Lists.for_country(code), seed=4,
                                      as_of="2026-06-15").person(7)
    assert person.country == country
    assert (person.ssn is None) == (country != "US")  # no safe form outside the United States
    # No numbers for fiction in Italy, India and Switzerland: no phone fields.
    assert (person.phone is None) == (country in ("IT", "IN", "CH"))
    columns = varnex.Generator(country=code, seed=4).columns(3, fields="ssn,email")
    assert columns["ssn"] == ([None] * 3 if country != "US" else columns["ssn"])
    assert all(email.isascii() for email in columns["email"])


def test_an_unknown_country_or_lists_with_a_country_are_refused():
    with pytest.raises(ValueError, match=r"country: 'xx' is not a country .*fr \(France\)"):
        varnex.Generator(country="xx")
    with pytest.raises(ValueError, match="lists and country"):
        varnex.Generator(golden_lists(), country="fr")
