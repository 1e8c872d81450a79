#include "PersonObjects.h"

#include "engine/RecordText.h"

#include <datetime.h>

namespace {

constexpr char kMale[] = "male";
constexpr char kFemale[] = "female";

PyStructSequence_Field kPersonFields[] = {
    {"id", "the person's place in the run, from 1"},
    {"sex", "'male' or 'female'"},
    {"first_name", nullptr},
    {"last_name", nullptr},
    {"street_address", nullptr},
    {"city", "the city line: city, state and ZIP code"},
    {"area_code", nullptr},
    {"phone", nullptr},
    {"email", nullptr},
    {"birth_date", "a datetime.date"},
    {"birth_date_us", "M/D/YY"},
    {"text", "the seven lines the window shows, CR LF between them"},
    {nullptr, nullptr},
};

PyStructSequence_Desc kPersonDescription = {
    "varnex.Person", "One made-up person: the columns of varnex-batch, and the window's text.",
    kPersonFields, 12};

} // namespace

PyTypeObject* PersonObjects::MakePersonType() {
  PyDateTime_IMPORT;
  return PyStructSequence_NewType(&kPersonDescription);
}

PersonObjects::~PersonObjects() {
  for (const auto& [start, text] : entries_) {
    Py_DECREF(text);
  }
}

PyObject* PersonObjects::Entry(std::string_view entry) {
  PyObject*& text = entries_[entry.data()];
  if (text == nullptr) {
    text = PyUnicode_DecodeUTF8(entry.data(), static_cast<Py_ssize_t>(entry.size()), "strict");
    if (text == nullptr) {
      entries_.erase(entry.data());
      return nullptr;
    }
  }
  Py_INCREF(text);
  return text;
}

PyObject* PersonObjects::Decoded() {
  return PyUnicode_DecodeUTF8(buffer_.View().data(), static_cast<Py_ssize_t>(buffer_.Size()),
                              "strict");
}

PyObject* PersonObjects::Text(Column column, const Record& record) {
  switch (column) {
  case Column::Sex:
    return Entry(record.male ? std::string_view(kMale) : std::string_view(kFemale));
  case Column::FirstName:
    return Entry(record.firstName);
  case Column::LastName:
    return Entry(record.lastName);
  case Column::City:
    return Entry(record.city);
  case Column::AreaCode:
    return Entry(record.areaCode);
  default:
    break;
  }
  buffer_.Clear();
  buffer_.Reserve(room_);
  AppendColumnValue(column, record, buffer_);
  return Decoded();
}

std::int64_t PersonObjects::BirthDays(const Record& record) {
  // Days from the civil date, for the proleptic Gregorian calendar (years 1965 to 1984 here).
  const std::int64_t year = 1900 + record.year - (record.month <= 2 ? 1 : 0);
  const std::int64_t era = year / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t month = record.month;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + record.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

PyObject* PersonObjects::Value(Column column, const Record& record) {
  switch (column) {
  case Column::Id:
    return PyLong_FromUnsignedLongLong(record.id);
  case Column::BirthDate:
    return PyDate_FromDate(1900 + record.year, record.month, record.day);
  default:
    return Text(column, record);
  }
}

PyObject* PersonObjects::Person(const Record& record) {
  PyObject* person = PyStructSequence_New(personType_);
  if (person == nullptr) {
    return nullptr;
  }
  const std::vector<Column>& columns = AllColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) {
    PyObject* value = Value(columns[i], record);
    if (value == nullptr) {
      Py_DECREF(person);
      return nullptr;
    }
    PyStructSequence_SET_ITEM(person, static_cast<Py_ssize_t>(i), value);
  }
  buffer_.Clear();
  buffer_.Reserve(room_);
  AppendWindowText(record, buffer_);
  PyObject* text = Decoded();
  if (text == nullptr) {
    Py_DECREF(person);
    return nullptr;
  }
  PyStructSequence_SET_ITEM(person, static_cast<Py_ssize_t>(columns.size()), text);
  return person;
}
