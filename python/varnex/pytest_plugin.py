"""The pytest plugin: a fixture `varnex`, a Generator for each test whose seed comes from the
session's seed and the test's id alone, so a test sees the same people whichever tests run
before it. The session seed, the day ages are reckoned from and the country are in pytest's
header and in every failure's report; --varnex-seed, --varnex-as-of and --varnex-country repeat
them. Under pytest-xdist the controller's are every worker's."""
from __future__ import annotations

import datetime
import hashlib
import secrets
from typing import Any, Generator as Yielding, List, Optional

import pytest

import varnex as _varnex

_SEED = pytest.StashKey[int]()
_AS_OF = pytest.StashKey[str]()
_COUNTRY = pytest.StashKey[Optional[str]]()
_TEST_SEED = pytest.StashKey[int]()


def _seed_option(text: str) -> int:
    try:
        seed = int(text, 10)
    except ValueError:
        seed = -1
    if not 0 <= seed <= 2**64 - 1:
        raise pytest.UsageError("--varnex-seed: '%s' is not a whole number from 0 to 2^64 - 1"
                                % text)
    return seed


def _as_of_option(text: str) -> str:
    try:
        datetime.date.fromisoformat(text)
    except ValueError:
        raise pytest.UsageError("--varnex-as-of: '%s' is not a day written YYYY-MM-DD" % text)
    return text


def pytest_addoption(parser: Any) -> None:
    group = parser.getgroup("varnex")
    group.addoption(
        "--varnex-seed", metavar="N", default=None,
        help="session seed of the varnex fixture (default: a fresh one, shown in the header)")
    group.addoption(
        "--varnex-country", metavar="CODE", default=None,
        help="the fixture's lists: those installed for us, fr or de (default: the current "
             "folder's, or the United States')")
    group.addoption(
        "--varnex-as-of", metavar="YYYY-MM-DD", default=None,
        help="the day the fixture's ages and card expiries are reckoned from (default: today "
             "in UTC, shown in the header)")


def pytest_configure(config: Any) -> None:
    given = config.getoption("varnex_seed")
    given_as_of = config.getoption("varnex_as_of")
    from_controller = getattr(config, "workerinput", {})
    if "varnex_seed" in from_controller:  # an xdist worker
        config.stash[_SEED] = from_controller["varnex_seed"]
        config.stash[_AS_OF] = from_controller["varnex_as_of"]
        config.stash[_COUNTRY] = from_controller["varnex_country"]
        return
    country = config.getoption("varnex_country")
    if country is not None:
        try:
            _varnex._varnex.country_folder(country)  # checked here; the lists load when used
        except ValueError as e:
            raise pytest.UsageError("--varnex-%s" % e)
        country = country.lower()
    config.stash[_COUNTRY] = country
    config.stash[_SEED] = _seed_option(given) if given is not None else secrets.randbits(64)
    config.stash[_AS_OF] = (_as_of_option(given_as_of) if given_as_of is not None else
                            datetime.datetime.now(datetime.timezone.utc).date().isoformat())


@pytest.hookimpl(optionalhook=True)
def pytest_configure_node(node: Any) -> None:
    """pytest-xdist: each worker gets the controller's session seed and day."""
    node.workerinput["varnex_seed"] = node.config.stash[_SEED]
    node.workerinput["varnex_as_of"] = node.config.stash[_AS_OF]
    node.workerinput["varnex_country"] = node.config.stash[_COUNTRY]


def pytest_report_header(config: Any) -> List[str]:
    header = ["varnex seed: %d" % config.stash[_SEED], "varnex as of: %s" % config.stash[_AS_OF]]
    if config.stash[_COUNTRY] is not None:
        header.append("varnex country: %s" % config.stash[_COUNTRY])
    return header


def seed_for_test(session_seed: int, node_id: str) -> int:
    """The seed of one test: the first 8 bytes of SHA-256 of the session seed and the id."""
    digest = hashlib.sha256(("%d\0%s" % (session_seed, node_id)).encode("utf-8")).digest()
    return int.from_bytes(digest[:8], "little")


@pytest.fixture
def varnex_seed(request: Any) -> int:
    """The seed of this test's generator; override it to pin a test's people."""
    return seed_for_test(request.config.stash[_SEED], request.node.nodeid)


@pytest.fixture(scope="session")
def _varnex_default_lists(request: Any) -> _varnex.Lists:
    country = request.config.stash[_COUNTRY]
    return _varnex.Lists.for_country(country) if country else _varnex.Lists.from_folder()


@pytest.fixture
def varnex_lists(_varnex_default_lists: _varnex.Lists) -> Optional[_varnex.Lists]:
    """The lists of this test's generator; override it to use your own."""
    return _varnex_default_lists


@pytest.fixture
def varnex(request: Any, varnex_seed: int, varnex_lists: Optional[_varnex.Lists]
           ) -> _varnex.Generator:
    """A varnex.Generator of this test's own."""
    request.node.stash[_TEST_SEED] = varnex_seed
    return _varnex.Generator(lists=varnex_lists, seed=varnex_seed,
                             as_of=request.config.stash[_AS_OF])


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item: Any, call: Any) -> Yielding[None, Any, None]:
    outcome = yield
    report = outcome.get_result()
    if report.failed and _TEST_SEED in item.stash:
        session, as_of = item.config.stash[_SEED], item.config.stash[_AS_OF]
        country = item.config.stash[_COUNTRY]
        again = "--varnex-seed %d --varnex-as-of %s" % (session, as_of)
        if country is not None:
            again += " --varnex-country %s" % country
        report.sections.append((
            "varnex", "varnex seed: %d (this test's generator: %d), as of %s%s; run again with "
                      "%s for the same people" % (
                          session, item.stash[_TEST_SEED], as_of,
                          ", country %s" % country if country else "", again)))
