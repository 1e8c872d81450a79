"""Made-up people from plain-text word lists, the same for the same seed in every Varnex
front end: the window, varnex-batch and this package."""
from __future__ import annotations

import datetime
import hashlib
import hmac
import math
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
_SHORTEST_SECRET = 16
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
        """The lists installed with the package for a country: "us", "fr", "de", "it", "au",
        "in" or "ch", in any case."""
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
                 country: Optional[str] = None,
                 secret: Union[bytes, str, None] = None) -> None:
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
        if isinstance(secret, str):
            secret = secret.encode("utf-8")
        if secret is not None:
            if not isinstance(secret, (bytes, bytearray)):
                raise TypeError("secret: bytes or str, not %s" % type(secret).__name__)
            if len(secret) < _SHORTEST_SECRET:
                raise ValueError("secret: %d bytes; give at least %d, or people could be traced "
                                 "to their keys by trying every secret"
                                 % (len(secret), _SHORTEST_SECRET))
        self._secret = bytes(secret) if secret is not None else None
        self._core = _varnex.Generator(lists._core, seed, sex, bool(unique_emails),
                                       bool(fictional_phones), as_of, ages)

    def __repr__(self) -> str:
        return "varnex.Generator(seed=%d)" % self.seed  # never the secret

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
        pandas = _pandas("to_pandas")
        columns = _typed_columns(pandas, self._core.columns(
            _whole("start", start), _whole("n", n), _field_names(fields), True))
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


    def _place(self, key: Any) -> Tuple[int, int]:
        """Where the person of a key is: HMAC-SHA-256 of its UTF-8 under the secret, bytes 0-7
        the seed and 8-15 the index, its top bit cleared."""
        if self._secret is None:
            raise ValueError("secret: give Generator(secret=...) to make the people of keys; "
                             "without one, anyone could find which key became which person")
        digest = hmac.digest(self._secret, _key_text(key).encode("utf-8"), hashlib.sha256)
        return (int.from_bytes(digest[:8], "big"),
                int.from_bytes(digest[8:16], "big") & (2**63 - 1))

    def _places(self, keys: Any) -> List[Tuple[int, int]]:
        known: Dict[str, Tuple[int, int]] = {}  # real data repeats its keys
        places = []
        for key in keys:
            text = _key_text(key)
            place = known.get(text)
            if place is None:
                place = known[text] = self._place(text)
            places.append(place)
        return places

    def person_for(self, key: Any) -> Person:
        """The person of a key: the same for the same key and secret in every run, file and
        front end. Its id is its index in the run of its key's seed, plus one."""
        return self._core.person_at(*self._place(key))

    def people_for(self, keys: Any, fields: Optional[Union[str, Sequence[str]]] = None,
                   frame: bool = False) -> Any:
        """The people of the keys, as columns or, with frame=True, a pandas DataFrame: the key
        first, in the place of id, as varnex-batch --keys writes them."""
        keys = [_key_text(key) for key in keys]
        pandas = _pandas("people_for(frame=True)") if frame else None
        columns = self._core.columns_at(self._places(keys), _field_names(fields), frame)
        columns.pop("id", None)
        if pandas is None:
            return {"key": keys, **columns}
        columns = _typed_columns(pandas, columns)
        return pandas.DataFrame({"key": keys, **columns}, columns=["key", *columns], copy=False)

    def mask(self, frame: Any, key: str, replace: Mapping[str, str]) -> Any:
        """A new DataFrame with the replaced columns' values made from each row's person (the
        person of its key), every other column as it was. A replacement is a field ("phone")
        or a pattern of fields ("{first_name} {last_name}"); an empty value (None, NaN, "")
        stays empty. The frame given is left untouched."""
        _pandas("mask")
        for column in [key, *replace]:
            if column not in frame.columns:
                raise KeyError("%s: the frame has no column %r" % (
                    "key" if column == key else "replace", column))
        places = self._places(frame[key])
        masked = frame.copy()
        for column, replacement in replace.items():
            values = self._core.replaced(places, replacement)
            original = frame[column]
            masked[column] = [old if _empty(old) else new
                              for old, new in zip(original.tolist(), values)]
        return masked


def _key_text(key: Any) -> str:
    """A key as text: a str itself, a whole number its digits; None and NaN the empty key."""
    if key is None or (isinstance(key, float) and math.isnan(key)):
        return ""
    if isinstance(key, str):
        return key
    if isinstance(key, bool):
        raise TypeError("key: text or a whole number, not bool")
    if isinstance(key, int) or (hasattr(key, "dtype") and getattr(key.dtype, "kind", "") in ("i", "u")):
        return str(int(key))
    raise TypeError("key: text or a whole number, not %s" % type(key).__name__)


def _empty(value: Any) -> bool:
    return value is None or value == "" or (isinstance(value, float) and math.isnan(value))


def _pandas(what: str) -> Any:
    try:
        import pandas
    except ImportError as e:
        raise ImportError("%s needs pandas: apt-get install python3-pandas, or pip install "
                          "pandas" % what) from e
    return pandas


def _typed_columns(pandas: Any, columns: Dict[str, Any]) -> Dict[str, Any]:
    """NumPy columns as to_pandas gives them: dates, categories."""
    if "birth_date" in columns:
        columns["birth_date"] = columns["birth_date"].astype("datetime64[ns]")
    if "sex" in columns:
        columns["sex"] = pandas.Categorical.from_codes(
            columns["sex"].astype("int8"), categories=["female", "male"])
    for name in _varnex.FEW_VALUED_FIELDS:
        if name in columns:
            columns[name] = pandas.Categorical(columns[name])
    return columns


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

