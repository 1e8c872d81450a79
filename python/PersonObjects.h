#pragma once

#include "engine/person/Columns.h"
#include "engine/person/Record.h"
#include "engine/common/RecordBuffer.h"

#include <Python.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

// Turns records into Python objects: a varnex.Person, or one column's value. Text is decoded
// as UTF-8, which the lists were checked to be. Needs the GIL.
class PersonObjects {
public:
  // Makes the varnex.Person type; once, when the module is imported.
  static PyTypeObject* MakePersonType();

  PersonObjects(PyTypeObject* personType, std::size_t recordRoom)
      : personType_(personType), room_(recordRoom) {}
  PersonObjects(const PersonObjects&) = delete;
  PersonObjects& operator=(const PersonObjects&) = delete;
  ~PersonObjects();

  // A new reference, or nullptr with a Python error set.
  PyObject* Person(const Record& record);
  // The fields beyond the default columns, in the order of the type's attributes after text.
  static const std::vector<Column>& ExtraColumns();

  // A column's value: int for integer fields, float for coordinates, datetime.date for
  // birth_date, None for a place field without place facts, str otherwise.
  PyObject* Value(Column column, const Record& record);
  // A column's value as str, birth_date and id included.
  PyObject* Text(Column column, const Record& record);

  // birth_date as days since 1970-01-01.
  static std::int64_t BirthDays(const Record& record);

private:
  PyObject* Decoded();
  // The str of a word-list entry, made once: entries are told apart by where they start in
  // their list's text, which outlives this object.
  PyObject* Entry(std::string_view entry);

  PyTypeObject* personType_;
  std::size_t room_;
  RecordBuffer buffer_;
  std::unordered_map<const char*, PyObject*> entries_;
  std::unordered_map<const char*, PyObject*> numbers_; // coordinates, as floats
};
