#pragma once

#include "engine/common/RecordBuffer.h"
#include "engine/lists/Country.h"
#include "engine/person/Record.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The fields a record can have: the eleven default columns in their order, then the others.
enum class Column {
  Id,
  Sex,
  FirstName,
  LastName,
  StreetAddress,
  City,
  AreaCode,
  Phone,
  Email,
  BirthDate,
  BirthDateUs,
  Title,
  Username,
  Password,
  Age,
  Ssn,
  PhoneE164,
  Uuid,
  CardBrand,
  CardNumber,
  CardExpiry,
  CardCvv,
  CityName, // the place fields, from the place facts, in their order there
  State,
  StateName,
  Zip,
  County,
  Country,
  Latitude,
  Longitude,
  TimeZone,
  CountyCode, // a place field the place facts may leave empty, after those every folder has
  Key, // not a person's: the key a person was made for, first in a run of keys instead of id
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Column::Key) + 1;

// What a field's values are, for the formats and front ends that type them.
enum class FieldType {
  Text,
  Integer, // a JSON number, an integer column
  Decimal, // a JSON number, a decimal column exact to six places
  Date,    // YYYY-MM-DD
  Uuid,    // the dialect's UUID type where it has one
};

// One field: everything the formats and front ends know of it.
struct FieldInfo {
  std::string_view name;      // its column, JSON key and Python attribute
  std::string_view camelName; // its key in JavaScript's person objects
  FieldType type;
  bool fewValues; // a handful of distinct values (pandas: categorical)
  bool placeFact; // taken from the place facts, which the lists may lack
  // Appends the value as plain bytes, with nothing escaped.
  void (*append)(const Record& record, RecordBuffer& out) noexcept;
  // Where the value is one entry kept in memory, that entry (a front end may convert it once);
  // otherwise nothing.
  std::string_view (*entry)(const Record& record) noexcept;
};

// The table of fields is in RecordText.cpp, beside the functions that make their values.
const FieldInfo& FieldOf(Column column) noexcept;
// Whether the field has no value for a country's people: the national identifier where no safe
// form of one is known, the phone fields where no numbers are set aside for fiction.
inline bool CountryLacks(const Country& country, Column column) noexcept {
  return (column == Column::Ssn && country.nationalId == NationalId::None) ||
         ((column == Column::Phone || column == Column::PhoneE164 || column == Column::AreaCode) &&
          country.noPhones);
}
// Whether the field's value comes from the place facts for a country's people: the place
// fields, and the title where the country has titles by state.
inline bool TakesPlace(const Country& country, Column column) noexcept {
  return FieldOf(column).placeFact || (column == Column::Title && !country.stateTitles.empty());
}
// Whether the record has a value for the field: not for fields that take its place without
// place facts, nor for a field the country lacks.
bool FieldHasValue(Column column, const Record& record) noexcept;
// Whether a format writes the field's values as numbers (unquoted).
inline bool IsNumber(Column column) {
  return FieldOf(column).type == FieldType::Integer || FieldOf(column).type == FieldType::Decimal;
}
inline std::string_view ColumnName(Column column) { return FieldOf(column).name; }
// The field's value, by FieldOf(column).append; a switch that compilers make into a jump to
// each append inlined, which WebAssembly runs much faster than a call through a pointer.
// Never throws: values go into room reserved for the whole record, and a call through a pointer
// to a function that may throw costs WebAssembly a trip through JavaScript.
void AppendColumnValue(Column column, const Record& record, RecordBuffer& out) noexcept;

// The eleven columns a run has unless asked for others, in their order.
const std::vector<Column>& DefaultColumns();
// Every field of a person, in the order of Column: all but the key.
const std::vector<Column>& AllColumns();

// The columns of a comma-separated list of names, in the order given, or every field for
// "all". Raises EOptionError for an unknown name, a repeated one or an empty list.
std::vector<Column> ParseColumns(std::string_view names);

// Whether any of the columns takes the place facts for the country's people.
bool NeedsPlaces(const std::vector<Column>& columns, const Country& country);
