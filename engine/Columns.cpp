/*
 * Holds the table of output fields, one row per Column value in enum order, and turns a field list
 * from the options into columns. Each row gives a field's names, type, two flags, an appender and,
 * where the value is an entry kept in memory, a getter for it. Columns are table indices, so the
 * table's order and Column's order must stay the same.
 */
#include "engine/Columns.h"

#include "engine/OptionError.h"
#include "engine/RecordText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using enum FieldType;

// Turns a getter that returns a view into an appender, so every row has an appender and some also
// have the getter itself.
template <std::string_view (*Entry)(const Record&)>
void AppendEntry(const Record& record, RecordBuffer& out) {
  out += Entry(record);
}

// In the order of Column.
constexpr std::array<FieldInfo, 31> kFields = {{
    {"id", "id", Integer, false, false, AppendId, nullptr},
    {"sex", "sex", Text, true, false, AppendEntry<SexOf>, SexOf},
    {"first_name", "firstName", Text, false, false, AppendEntry<FirstNameOf>, FirstNameOf},
    {"last_name", "lastName", Text, false, false, AppendEntry<LastNameOf>, LastNameOf},
    {"street_address", "streetAddress", Text, false, false, AppendStreetAddress, nullptr},
    {"city", "city", Text, false, false, AppendEntry<CityOf>, CityOf},
    {"area_code", "areaCode", Text, false, false, AppendEntry<AreaCodeOf>, AreaCodeOf},
    {"phone", "phone", Text, false, false, AppendPhone, nullptr},
    {"email", "email", Text, false, false, AppendEmail, nullptr},
    {"birth_date", "birthDate", Date, false, false, AppendIsoDate, nullptr},
    {"birth_date_us", "birthDateUs", Text, false, false, AppendUsDate, nullptr},
    {"title", "title", Text, true, false, AppendEntry<TitleOf>, TitleOf},
    {"username", "username", Text, false, false, AppendUsername, nullptr},
    {"password", "password", Text, false, false, AppendPassword, nullptr},
    {"age", "age", Integer, false, false, AppendAge, nullptr},
    {"ssn", "ssn", Text, false, false, AppendSsn, nullptr},
    {"phone_e164", "phoneE164", Text, false, false, AppendPhoneE164, nullptr},
    {"uuid", "uuid", Uuid, false, false, AppendUuid, nullptr},
    {"card_brand", "cardBrand", Text, true, false, AppendEntry<CardBrandOf>, CardBrandOf},
    {"card_number", "cardNumber", Text, false, false, AppendEntry<CardNumberOf>, CardNumberOf},
    {"card_expiry", "cardExpiry", Text, false, false, AppendCardExpiry, nullptr},
    {"card_cvv", "cardCvv", Text, false, false, AppendCardCvv, nullptr},
    {"city_name", "cityName", Text, false, true, AppendEntry<CityNameOf>, CityNameOf},
    {"state", "state", Text, true, true, AppendEntry<StateOf>, StateOf},
    {"state_name", "stateName", Text, true, true, AppendEntry<StateNameOf>, StateNameOf},
    {"zip", "zip", Text, false, true, AppendEntry<ZipOf>, ZipOf},
    {"county", "county", Text, false, true, AppendEntry<CountyOf>, CountyOf},
    {"country", "country", Text, true, true, AppendEntry<CountryOf>, CountryOf},
    {"latitude", "latitude", Decimal, false, true, AppendEntry<LatitudeOf>, LatitudeOf},
    {"longitude", "longitude", Decimal, false, true, AppendEntry<LongitudeOf>, LongitudeOf},
    {"time_zone", "timeZone", Text, true, true, AppendEntry<TimeZoneOf>, TimeZoneOf},
}};

// The first 11 rows, id to birth_date_us, are the default field set.
constexpr std::size_t kDefaultCount = 11;

// The field names in table order, comma-separated, for the unknown-field message.
std::string NameList() {
  std::string list;
  for (const FieldInfo& field : kFields) {
    list += list.empty() ? "" : ", ";
    list += field.name;
  }
  return list;
}

// Casts 0 to count - 1 to Column, which holds only while the table follows the enum's order.
std::vector<Column> FirstColumns(std::size_t count) {
  std::vector<Column> columns;
  for (std::size_t i = 0; i < count; ++i) {
    columns.push_back(static_cast<Column>(i));
  }
  return columns;
}

} // namespace

bool LoaderReadsAsNonText(std::string_view text) {
  // Upper-cases ASCII letters only: "Null" and "nUlL" both count, while "NULLS" and " NULL" do
  // not.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return text.empty() || text == "\\." ||
         (text.size() == 4 && upper(text[0]) == 'N' && upper(text[1]) == 'U' &&
          upper(text[2]) == 'L' && upper(text[3]) == 'L');
}

// No range check: column must be one of the table's 31 values.
const FieldInfo& FieldOf(Column column) { return kFields[static_cast<std::size_t>(column)]; }

const std::vector<Column>& DefaultColumns() {
  // Built once, on the first call, and shared by every caller after it.
  static const std::vector<Column> columns = FirstColumns(kDefaultCount);
  return columns;
}

const std::vector<Column>& AllColumns() {
  static const std::vector<Column> columns = FirstColumns(kFields.size());
  return columns;
}

std::vector<Column> ParseColumns(std::string_view names) {
  // "all" is whole-string only, and the shared list is returned as a copy.
  if (names == "all") {
    return AllColumns();
  }
  std::vector<Column> columns;
  std::size_t start = 0;
  // Using <= lets the last name after the final comma be read; "id,email" gives "id" (start 0,
  // comma 2), then "email" (start 3, comma 8), then start 9 ends the loop.
  while (start <= names.size()) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    // Names are compared exactly, so "id, sex" fails on " sex"; an empty list, or an empty name
    // between or after commas, matches nothing and throws.
    const std::string_view name = names.substr(start, comma - start);
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const FieldInfo& field) { return field.name == name; });
    if (found == kFields.end()) {
      throw EOptionError("fields", "unknown field '" + std::string(name) + "'; the fields are " +
                                       NameList() + ", or all of them: all");
    }
    const auto column = static_cast<Column>(found - kFields.begin());
    // A field named twice is an error, not silently merged.
    if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
      throw EOptionError("fields", "'" + std::string(name) + "' is named twice");
    }
    columns.push_back(column);
    start = comma + 1;
  }
  return columns;
}
