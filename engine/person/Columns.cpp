/*
 * Builds the fixed column lists from the order of Column and parses a comma-separated list of
 * field names against them. AllColumns takes every value before Key and DefaultColumns the first
 * eleven, each built once on first use.
 */
#include "engine/person/Columns.h"

#include "engine/common/OptionError.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::size_t kDefaultCount = 11;

std::string NameList() {
  std::string list;
  for (const Column column : AllColumns()) {
    list += list.empty() ? "" : ", ";
    list += FieldOf(column).name;
  }
  return list;
}

std::vector<Column> FirstColumns(std::size_t count) {
  std::vector<Column> columns;
  for (std::size_t i = 0; i < count; ++i) {
    columns.push_back(static_cast<Column>(i));
  }
  return columns;
}

} // namespace

const std::vector<Column>& DefaultColumns() {
  static const std::vector<Column> columns = FirstColumns(kDefaultCount);
  return columns;
}

const std::vector<Column>& AllColumns() {
  static const std::vector<Column> columns = FirstColumns(static_cast<std::size_t>(Column::Key));
  return columns;
}

std::vector<Column> ParseColumns(std::string_view names) {
  if (names == "all") {
    return AllColumns();
  }
  std::vector<Column> columns;
  std::size_t start = 0;
  // Using <= lets the name after the final comma be read; an empty string or a trailing comma
  // gives an empty name to look up.
  while (start <= names.size()) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    const std::string_view name = names.substr(start, comma - start);
    const auto found = std::find_if(AllColumns().begin(), AllColumns().end(),
                                    [&](Column column) { return FieldOf(column).name == name; });
    if (found == AllColumns().end()) {
      throw EOptionError("fields", "unknown field '" + std::string(name) + "'; the fields are " +
                                       NameList() + ", or all of them: all");
    }
    const Column column = *found;
    // Example: "id,sex,id" is rejected at its third name.
    if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
      throw EOptionError("fields", "'" + std::string(name) + "' is named twice");
    }
    columns.push_back(column);
    // After the last name comma equals the size, so start passes it and the loop ends.
    start = comma + 1;
  }
  return columns;
}

bool NeedsPlaces(const std::vector<Column>& columns, const Country& country) {
  return std::any_of(columns.begin(), columns.end(),
                     [&](Column column) { return TakesPlace(country, column); });
}
