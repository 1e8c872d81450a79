/*
 * Turns a replace option into a list of literal text parts and field parts, then serves that list:
 * naming its fields, bounding its output size from each column's byte limits, and appending its
 * value for one record. Parsing checks each field name against the table of all columns, so a
 * parsed Replacement holds only known fields.
 */
#include "engine/mask/Replacement.h"

#include "engine/common/OptionError.h"

namespace {

// The names string is built during the scan but used only when nothing matches, so the message
// lists every field in Column order.
Column FieldNamed(std::string_view name) {
  std::string names;
  for (const Column column : AllColumns()) {
    if (FieldOf(column).name == name) {
      return column;
    }
    names += (names.empty() ? "" : ", ") + std::string(FieldOf(column).name);
  }
  throw EOptionError("replace",
                     "unknown field '" + std::string(name) + "'; the fields are " + names);
}

} // namespace

std::vector<Column> Replacement::Fields() const {
  std::vector<Column> fields;
  for (const Part& part : parts) {
    if (part.field) {
      fields.push_back(*part.field);
    }
  }
  return fields;
}

std::size_t Replacement::Longest(const std::vector<ValueBytes>& columnBytes) const {
  std::size_t longest = 0;
  for (const Part& part : parts) {
    longest += part.field ? columnBytes[static_cast<std::size_t>(*part.field)].longestBytes + 64
                          : part.text.size();
  }
  return longest;
}

void Replacement::Append(const Record& record, RecordBuffer& out) const {
  for (const Part& part : parts) {
    if (!part.field) {
      out += part.text;
    } else if (FieldHasValue(*part.field, record)) {
      AppendColumnValue(*part.field, record, out);
    }
  }
}

Replacement ParseReplacement(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    throw EOptionError("replace", "'" + std::string(text) +
                                      "' is not COLUMN=FIELD or COLUMN=PATTERN, as "
                                      "name={first_name} {last_name}");
  }
  Replacement replacement;
  replacement.column = text.substr(0, equals);
  const std::string_view value = text.substr(equals + 1);
  if (value.find('{') == std::string_view::npos) {
    replacement.parts.push_back({"", FieldNamed(value)});
    return replacement;
  }
  for (std::size_t at = 0; at < value.size();) {
    const std::size_t open = value.find('{', at);
    // Text before the next brace becomes a part; when no brace is left, open is npos, the
    // substring runs to the end and the loop stops. Example: "{first_name} {last_name}" gives a
    // field, the text " ", then a field.
    if (open != at) {
      replacement.parts.push_back({std::string(value.substr(at, open - at)), std::nullopt});
      if (open == std::string_view::npos) {
        break;
      }
    }
    const std::size_t close = value.find('}', open);
    if (close == std::string_view::npos) {
      throw EOptionError("replace", "'" + std::string(value) + "' opens { without closing it");
    }
    replacement.parts.push_back({"", FieldNamed(value.substr(open + 1, close - open - 1))});
    at = close + 1;
  }
  return replacement;
}
