"""Made-up people from plain-text word lists, the same for the same seed in every Varnex
front end: the window, varnex-batch and this package."""
from __future__ import annotations

import datetime
import os
import secrets
import stat
import tempfile
from typing import IO, Any, Dict, Iterator, List, Mapping, Optional, Sequence, Tuple, Union

from . import _varnex
from ._varnex import Person, WordListError

__all__ = ["Generator", "Lists", "Person", "WordListError"]

LIST_NAMES = _varnex.LIST_NAMES  # the eight files, in the order they are read
_INSTALLED = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wordlists")
_LARGEST = 2**64 - 1
_BytesLike = Union[bytes, bytearray, memoryview]


class Lists:
    """The eight word lists, read as bytes, once."""

    __slots__ = ("_core",)

    def __init__(self, core: Any) -> None:
        self._core = core

    @classmethod
    def from_folder(cls, path: Union[str, bytes, "os.PathLike[str]", None] = None) -> "Lists":
        """The lists in path; None means the current folder, or the lists installed with the
        package when it holds none of the eight."""
        if path is None:
            path = "." if _varnex.folder_holds_word_lists(".") else _INSTALLED
        return cls(_varnex.Lists.from_folder(os.fsencode(path)))

    @classmethod
    def for_country(cls, code: str) -> "Lists":
        """The lists installed with the package for a country: "us", "fr" or "de", in any
        case."""
        if not isinstance(code, str):
            raise TypeError("country: a code such as 'fr', not %s" % type(code).__name__)
        return cls.from_folder(os.path.join(_INSTALLED, _varnex.country_folder(code)))

    @classmethod
    def from_bytes(cls, files: Mapping[str, _BytesLike]) -> "Lists":
        """Lists made in memory: {"males.txt": b"Adam\\r\\nBo\\r\\n", ...}."""
        pairs = []
        for name, content in files.items():
            if not isinstance(content, (bytes, bytearray, memoryview)):
                raise TypeError("lists: %s must be bytes, not %s" % (name, type(content).__name__))
            pairs.append((name, bytes(content)))
        return cls(_varnex.Lists.from_bytes(pairs))


def _whole(name: str, value: Any, largest: int = _LARGEST) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError("%s: a whole number, not %s" % (name, type(value).__name__))
    if not 0 <= value <= largest:
        raise ValueError("%s: %d is not a whole number from 0 to %d" % (name, value, largest))
    return value


def _field_names(fields: Optional[Union[str, Sequence[str]]]) -> Optional[str]:
    if fields is None:
        return None
    if isinstance(fields, str):
        return fields
    return ",".join(fields)


class Generator:
    """Person i of a run depends on the seed and i alone."""

    def __init__(self, lists: Optional[Lists] = None, seed: Optional[int] = None,
                 sex: str = "mixed", unique_emails: bool = False,
                 fictional_phones: bool = False,
                 as_of: Union[datetime.date, str, None] = None,
                 ages: Optional[Tuple[int, int]] = None,
                 country: Optional[str] = None) -> None:
        if country is not None:
            if lists is not None:
                raise ValueError("lists and country: give one; a folder of lists is of its own "
                                 "country")
            lists = Lists.for_country(country)
        if lists is None:
            lists = Lists.from_folder()
        if not isinstance(lists, Lists):
            raise TypeError("lists: a varnex.Lists, not %s" % type(lists).__name__)
        seed = secrets.randbits(64) if seed is None else _whole("seed", seed)
        if isinstance(as_of, datetime.datetime):
            as_of = as_of.date()
        if isinstance(as_of, datetime.date):
            as_of = as_of.isoformat()
        elif as_of is not None and not isinstance(as_of, str):
            raise TypeError("as_of: a datetime.date or 'YYYY-MM-DD', not %s"
                            % type(as_of).__name__)
        if ages is not None:
            if (isinstance(ages, (str, bytes)) or len(ages) != 2
                    or not all(isinstance(a, int) and not isinstance(a, bool) for a in ages)):
                raise TypeError("ages: (youngest, oldest), two whole numbers")
            ages = tuple(ages)
        self._core = _varnex.Generator(lists._core, seed, sex, bool(unique_emails),
                                       bool(fictional_phones), as_of, ages)

    @property
    def seed(self) -> int:
        """The seed in use, 0 to 2**64 - 1."""
        return self._core.seed

    @property
    def as_of(self) -> datetime.date:
        """The day ages and card expiries are reckoned from (given, or today in UTC)."""
        return datetime.date.fromisoformat(self._core.as_of)

    def person(self, i: int) -> Person:
        """Person i of the run, from 0; its id is i + 1."""
        return self._core.person(_whole("i", i, _LARGEST - 1))

    def people(self, n: int, start: int = 0) -> Iterator[Person]:
        """People start to start + n - 1, made as they are taken."""
        n, start = _whole("n", n), _whole("start", start)
        _varnex.check_range(start, n)  # now, not when the first is taken
        return self._people(n, start)

    def _people(self, n: int, start: int) -> Iterator[Person]:
        chunk = 4096
        for first in range(start, start + n, chunk):
            yield from self._core.people(first, min(chunk, start + n - first))

    def columns(self, n: int, start: int = 0,
                fields: Optional[Union[str, Sequence[str]]] = None) -> Dict[str, List[Any]]:
        """Column name to list of values: id an int, birth_date a datetime.date, the rest str."""
        return self._core.columns(_whole("start", start), _whole("n", n), _field_names(fields),
                                  False)

    def to_pandas(self, n: int, start: int = 0,
                  fields: Optional[Union[str, Sequence[str]]] = None) -> Any:
        """A pandas DataFrame: id int64, birth_date datetime64, sex and title categorical."""
        try:
            import pandas
        except ImportError as e:
            raise ImportError("to_pandas needs pandas: apt-get install python3-pandas, or "
                              "pip install pandas") from e
        columns = self._core.columns(_whole("start", start), _whole("n", n),
                                     _field_names(fields), True)
        if "birth_date" in columns:
            columns["birth_date"] = columns["birth_date"].astype("datetime64[ns]")
        if "sex" in columns:
            columns["sex"] = pandas.Categorical.from_codes(
                columns["sex"].astype("int8"), categories=["female", "male"])
        for name in _varnex.FEW_VALUED_FIELDS:
            if name in columns:
                columns[name] = pandas.Categorical(columns[name])
        return pandas.DataFrame(columns, columns=list(columns), copy=False)

    def write(self, target: Union[str, bytes, "os.PathLike[str]", IO[bytes], None], n: int,
              start: int = 0, format: str = "csv",
              fields: Optional[Union[str, Sequence[str]]] = None, header: bool = True,
              dialect: Optional[str] = None, table: Optional[str] = None,
              inserts: bool = False, threads: int = 1) -> Optional[bytes]:
        """varnex-batch's bytes for the same options: to a path (replaced only when the whole
        run succeeds), a binary file object, or returned when target is None."""
        request = _varnex.FormatRequest()
        request.format = format
        request.fields = _field_names(fields)
        request.header = bool(header)
        request.table = table
        request.dialect = dialect
        request.inserts = bool(inserts)
        args = (_whole("n", n), _whole("start", start), request)
        threads = _whole("threads", threads, 1024)
        if threads == 0:
            raise ValueError("threads: give 1 to 1024 threads")
        if target is None:
            return self._core.write(None, *args, threads)
        if isinstance(target, (str, bytes, os.PathLike)):
            _write_path(target, lambda f: self._core.write(f, *args, threads))
            return None
        if not hasattr(target, "write"):
            raise TypeError("target: a path, a binary file object or None, not %s"
                            % type(target).__name__)
        self._core.write(target, *args, threads)
        return None


def _write_path(path: Union[str, bytes, "os.PathLike[str]"], run: Any) -> None:
    """Writes under a temporary name beside the file and renames it over the file at the end,
    so that a failed run leaves the old file as it was and no other. A link is followed; a
    device or a FIFO is written directly."""
    path = os.fsdecode(path)
    real = os.path.realpath(path) if os.path.islink(path) else path
    try:
        mode = os.stat(real).st_mode
    except FileNotFoundError:
        mode = None
    if mode is not None and not stat.S_ISREG(mode):
        with open(real, "wb", buffering=0) as f:
            run(f)
        return
    folder, name = os.path.split(real)
    fd, temporary = tempfile.mkstemp(dir=folder or ".", prefix="." + name + ".", suffix=".tmp")
    try:
        if mode is None:
            umask = os.umask(0)
            os.umask(umask)
            os.chmod(temporary, 0o666 & ~umask)
        else:
            os.chmod(temporary, stat.S_IMODE(mode))
        with os.fdopen(fd, "wb", buffering=0) as f:
            run(f)
        os.replace(temporary, real)
    except BaseException:
        try:
            os.unlink(temporary)
        except OSError:
            pass
        raise

