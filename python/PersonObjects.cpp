/*
 * Builds Python objects from person records: MakePersonType defines the varnex.Person struct
 * sequence, and each PersonObjects fills one per record through Value, which turns a column into
 * an int, float, date, None or str. Word-list entries and their coordinates are cached per object,
 * keyed by where the entry's text starts, so a repeated name shares one str and one float. Each
 * map holds one reference per object, which the destructor releases. Other columns are formatted
 * into the shared buffer_ and decoded anew on every call.
 */
#include "PersonObjects.h"

#include "engine/person/RecordText.h"

#include <datetime.h>

namespace {

// The attribute names, kept for the type's lifetime: the default columns and the window's
// text make the sequence (as a tuple, a person is those twelve), the other fields follow as
// attributes only.
std::vector<std::string> personFieldNames;
std::vector<PyStructSequence_Field> personFields;

PyStructSequence_Desc personDescription;

} // namespace

PyTypeObject* PersonObjects::MakePersonType() {
  // The datetime C API must be imported before Value can call PyDate_FromDate.
  PyDateTime_IMPORT;
  for (const Column column : DefaultColumns()) {
    personFieldNames.emplace_back(ColumnName(column));
  }
  personFieldNames.emplace_back("text");
  for (const Column column : ExtraColumns()) {
    personFieldNames.emplace_back(ColumnName(column));
  }
  // Pointers are taken only after every name is in place, so later growth of personFieldNames
  // cannot move the strings under them.
  for (const std::string& name : personFieldNames) {
    personFields.push_back({name.c_str(), nullptr});
  }
  // The null entry ends the field list for PyStructSequence_NewType.
  personFields.push_back({nullptr, nullptr});
  personDescription = {"varnex.Person",
                       "One made-up person: every field of varnex-batch, and the window's text "
                       "(as a tuple, the eleven default columns and the text). The place "
                       "fields are None where the lists have no place facts.",
                       personFields.data(), static_cast<int>(DefaultColumns().size() + 1)};
  return PyStructSequence_NewType(&personDescription);
}

const std::vector<Column>& PersonObjects::ExtraColumns() {
  // The columns of AllColumns past its first DefaultColumns().size(), built once on the first
  // call.
  static const std::vector<Column> extra(AllColumns().begin() + DefaultColumns().size(),
                                         AllColumns().end());
  return extra;
}

PersonObjects::~PersonObjects() {
  for (const auto& [start, text] : entries_) {
    Py_DECREF(text);
  }
  for (const auto& [start, number] : numbers_) {
    Py_DECREF(number);
  }
}

PyObject* PersonObjects::Entry(std::string_view entry) {
  // operator[] inserts a null slot for an unseen start, which marks the entry as not yet decoded.
  PyObject*& text = entries_[entry.data()];
  if (text == nullptr) {
    text = PyUnicode_DecodeUTF8(entry.data(), static_cast<Py_ssize_t>(entry.size()), "strict");
    if (text == nullptr) {
      // Erasing keeps null pointers out of the map, since the destructor calls Py_DECREF on every
      // stored object.
      entries_.erase(entry.data());
      return nullptr;
    }
  }
  // The cache keeps its reference and the caller receives a new one.
  Py_INCREF(text);
  return text;
}

PyObject* PersonObjects::Decoded() {
  return PyUnicode_DecodeUTF8(buffer_.View().data(), static_cast<Py_ssize_t>(buffer_.Size()),
                              "strict");
}

PyObject* PersonObjects::Text(Column column, const Record& record) {
  if (const auto entry = FieldOf(column).entry; entry != nullptr) {
    return Entry(entry(record));
  }
  buffer_.Clear();
  buffer_.Reserve(room_);
  AppendColumnValue(column, record, buffer_);
  return Decoded();
}

std::int64_t PersonObjects::BirthDays(const Record& record) {
  return DaysFromCivil({record.year, record.month, record.day});
}

PyObject* PersonObjects::Value(Column column, const Record& record) {
  if (column == Column::Id) {
    return PyLong_FromUnsignedLongLong(record.id);
  }
  if (!FieldHasValue(column, record)) {
    Py_RETURN_NONE; // no place facts that agree with cities.txt, or no safe form for the field
  }
  switch (FieldOf(column).type) {
  case FieldType::Date:
    return PyDate_FromDate(record.year, record.month, record.day);
  case FieldType::Integer: {
    buffer_.Clear();
    buffer_.Reserve(room_);
    AppendColumnValue(column, record, buffer_);
    // Copied because PyLong_FromString needs a NUL-terminated string, which the buffer's view need
    // not be.
    const std::string digits(buffer_.View());
    return PyLong_FromString(digits.c_str(), nullptr, 10);
  }
  case FieldType::Decimal: { // the place facts' coordinates, each made a float once
    const std::string_view entry = FieldOf(column).entry(record);
    PyObject*& number = numbers_[entry.data()];
    if (number == nullptr) {
      PyObject* text = Entry(entry);
      number = text == nullptr ? nullptr : PyFloat_FromString(text); // whatever the locale
      // The float is cached in numbers_ and the str stays cached in entries_, so the reference
      // Entry handed over is dropped here.
      Py_XDECREF(text);
      if (number == nullptr) {
        numbers_.erase(entry.data());
        return nullptr;
      }
    }
    Py_INCREF(number);
    return number;
  }
  default:
    return Text(column, record);
  }
}

PyObject* PersonObjects::Person(const Record& record) {
  PyObject* person = PyStructSequence_New(personType_);
  if (person == nullptr) {
    return nullptr;
  }
  const std::vector<Column>& columns = DefaultColumns();
  // PyStructSequence_SET_ITEM takes over the reference, so a value is stored only when Value
  // succeeded.
  const auto set = [&](std::size_t slot, Column column) {
    PyObject* value = Value(column, record);
    if (value != nullptr) {
      PyStructSequence_SET_ITEM(person, static_cast<Py_ssize_t>(slot), value);
    }
    return value != nullptr;
  };
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (!set(i, columns[i])) {
      Py_DECREF(person);
      return nullptr;
    }
  }
  // Extra columns come after the text slot: with eleven default columns, the text is slot 11 and
  // the first extra column is slot 12.
  for (std::size_t i = 0; i < ExtraColumns().size(); ++i) {
    if (!set(columns.size() + 1 + i, ExtraColumns()[i])) {
      Py_DECREF(person);
      return nullptr;
    }
  }
  // Cleared again because Value may have left a column's formatted text in buffer_.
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
