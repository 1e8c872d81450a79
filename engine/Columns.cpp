#include "engine/Columns.h"

#include "engine/OptionError.h"
#include "engine/RecordText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using enum FieldType;

// In the order of Column.
constexpr std::array<FieldInfo, 31> kFields = {{
    {"id", "id", Integer, false, false, AppendId},
    {"sex", "sex", Text, true, false, AppendSex},
    {"first_name", "firstName", Text, false, false, AppendFirstName},
    {"last_name", "lastName", Text, false, false, AppendLastName},
    {"street_address", "streetAddress", Text, false, false, AppendStreetAddress},
    {"city", "city", Text, false, false, AppendCity},
    {"area_code", "areaCode", Text, false, false, AppendAreaCode},
    {"phone", "phone", Text, false, false, AppendPhone},
    {"email", "email", Text, false, false, AppendEmail},
    {"birth_date", "birthDate", Date, false, false, AppendIsoDate},
    {"birth_date_us", "birthDateUs", Text, false, false, AppendUsDate},
    {"title", "title", Text, true, false, AppendTitle},
    {"username", "username", Text, false, false, AppendUsername},
    {"password", "password", Text, false, false, AppendPassword},
    {"age", "age", Integer, false, false, AppendAge},
    {"ssn", "ssn", Text, false, false, AppendSsn},
    {"phone_e164", "phoneE164", Text, false, false, AppendPhoneE164},
    {"uuid", "uuid", Uuid, false, false, AppendUuid},
    {"card_brand", "cardBrand", Text, true, false, AppendCardBrand},
    {"card_number", "cardNumber", Text, false, false, AppendCardNumber},
    {"card_expiry", "cardExpiry", Text, false, false, AppendCardExpiry},
    {"card_cvv", "cardCvv", Text, false, false, AppendCardCvv},
    {"city_name", "cityName", Text, false, true, AppendCityName},
    {"state", "state", Text, true, true, AppendState},
    {"state_name", "stateName", Text, true, true, AppendStateName},
    {"zip", "zip", Text, false, true, AppendZip},
    {"county", "county", Text, false, true, AppendCounty},
    {"country", "country", Text, true, true, AppendCountry},
    {"latitude", "latitude", Decimal, false, true, AppendLatitude},
    {"longitude", "longitude", Decimal, false, true, AppendLongitude},
    {"time_zone", "timeZone", Text, true, true, AppendTimeZone},
}};

constexpr std::size_t kDefaultCount = 11;

std::string NameList() {
  std::string list;
  for (const FieldInfo& field : kFields) {
    list += list.empty() ? "" : ", ";
    list += field.name;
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

bool LoaderReadsAsNonText(std::string_view text) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return text.empty() || text == "\\." ||
         (text.size() == 4 && upper(text[0]) == 'N' && upper(text[1]) == 'U' &&
          upper(text[2]) == 'L' && upper(text[3]) == 'L');
}

const FieldInfo& FieldOf(Column column) { return kFields[static_cast<std::size_t>(column)]; }

const std::vector<Column>& DefaultColumns() {
  static const std::vector<Column> columns = FirstColumns(kDefaultCount);
  return columns;
}

const std::vector<Column>& AllColumns() {
  static const std::vector<Column> columns = FirstColumns(kFields.size());
  return columns;
}

std::vector<Column> ParseColumns(std::string_view names) {
  if (names == "all") {
    return AllColumns();
  }
  std::vector<Column> columns;
  std::size_t start = 0;
  while (start <= names.size()) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    const std::string_view name = names.substr(start, comma - start);
    const auto found = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const FieldInfo& field) { return field.name == name; });
    if (found == kFields.end()) {
      throw EOptionError("fields", "unknown field '" + std::string(name) + "'; the fields are " +
                                       NameList() + ", or all of them: all");
    }
    const auto column = static_cast<Column>(found - kFields.begin());
    if (std::find(columns.begin(), columns.end(), column) != columns.end()) {
      throw EOptionError("fields", "'" + std::string(name) + "' is named twice");
    }
    columns.push_back(column);
    start = comma + 1;
  }
  return columns;
}
