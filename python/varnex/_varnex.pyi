from typing import Any, Dict, List, Optional, Sequence, Tuple
import datetime

class Person(Tuple[Any, ...]):
    id: int
    sex: str
    first_name: str
    last_name: str
    street_address: str
    city: str
    area_code: Optional[str]  # the phone fields: None where the country has no fiction numbers
    phone: Optional[str]
    email: str
    birth_date: datetime.date
    birth_date_us: str
    text: str
    title: str
    username: str
    password: str
    ssn: Optional[str]  # None where the country has no safe form (all but the United States)
    age: int
    phone_e164: Optional[str]
    uuid: str
    card_brand: str
    card_number: str
    card_expiry: str
    card_cvv: str
    city_name: Optional[str]  # the place fields: None where the lists have no place facts
    state: Optional[str]
    state_name: Optional[str]
    zip: Optional[str]
    county: Optional[str]
    country: Optional[str]
    latitude: Optional[float]
    longitude: Optional[float]
    time_zone: Optional[str]
    county_code: Optional[str]  # the county's code where the place facts give one ("RM"), else ""

class WordListError(ValueError):
    file: str
    line: Optional[int]

LIST_NAMES: Tuple[str, ...]
FEW_VALUED_FIELDS: Tuple[str, ...]

def folder_holds_word_lists(folder: str) -> bool: ...
def country_folder(code: str) -> str: ...
def check_range(start: int, count: int) -> None: ...

class Lists:
    @staticmethod
    def from_folder(folder: bytes) -> Lists: ...
    @staticmethod
    def from_bytes(files: Sequence[Tuple[str, bytes]]) -> Lists: ...

class FormatRequest:
    format: str
    fields: Optional[str]
    header: bool
    table: Optional[str]
    dialect: Optional[str]
    inserts: bool
    def __init__(self) -> None: ...

class Generator:
    def __init__(self, lists: Lists, seed: int, sex: str, unique_emails: bool,
                 fictional_phones: bool, as_of: Optional[str],
                 ages: Optional[Tuple[int, int]]) -> None: ...
    @property
    def seed(self) -> int: ...
    @property
    def as_of(self) -> str: ...
    def person(self, index: int) -> Person: ...
    def people(self, start: int, count: int) -> List[Person]: ...
    def columns(self, start: int, count: int, fields: Optional[str],
                arrays: bool) -> Dict[str, Any]: ...
    def columns_at(self, places: Sequence[Tuple[int, int]], fields: Optional[str],
                   arrays: bool) -> Dict[str, Any]: ...
    def person_at(self, seed: int, index: int) -> Person: ...
    def replaced(self, places: Sequence[Tuple[int, int]], replacement: str) -> List[str]: ...
    def write(self, target: Any, count: int, start: int, request: FormatRequest,
              threads: int) -> Optional[bytes]: ...
