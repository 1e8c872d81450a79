#pragma once

#include "engine/common/RecordBuffer.h"
#include "engine/lists/ValueBytes.h"
#include "engine/person/Columns.h"
#include "engine/person/Record.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a column's values become: one field of the row's person ("first_name"), or a pattern of
// fields and text ("{first_name} {last_name}").
struct Replacement {
  struct Part {
    std::string text;            // taken as it is
    std::optional<Column> field; // or this field's value
  };
  std::string column;
  std::vector<Part> parts;

  // The fields it takes.
  std::vector<Column> Fields() const;
  // The most bytes its value can have, from what each column can hold (indexed by Column).
  std::size_t Longest(const std::vector<ValueBytes>& columnBytes) const;
  // Appends the value for the record, as plain bytes; a field with no value adds nothing. The
  // buffer has room for Longest().
  void Append(const Record& record, RecordBuffer& out) const;
};

// COLUMN=FIELD or COLUMN=PATTERN, a pattern holding {FIELD} for each field. Raises
// EOptionError("replace") for an unknown field, an empty column or a pattern without a field.
Replacement ParseReplacement(std::string_view text);
