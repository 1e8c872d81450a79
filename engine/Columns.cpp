#include "engine/Columns.h"

#include "engine/OptionError.h"
#include "engine/RecordText.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using enum FieldType;

// In the order of Column.
constexpr std::array<FieldInfo, 22> kFields = {{
    {"id", "id", Integer, false, AppendId},
    {"sex", "sex", Text, true, AppendSex},
    {"first_name", "firstName", Text, false, AppendFirstName},
    {"last_name", "lastName", Text, false, AppendLastName},
    {"street_address", "streetAddress", Text, false, AppendStreetAddress},
    {"city", "city", Text, false, AppendCity},
    {"area_code", "areaCode", Text, false, AppendAreaCode},
    {"phone", "phone", Text, false, AppendPhone},
    {"email", "email", Text, false, AppendEmail},
    {"birth_date", "birthDate", Date, false, AppendIsoDate},
    {"birth_date_us", "birthDateUs", Text, false, AppendUsDate},
    {"title", "title", Text, true, AppendTitle},
    {"username", "username", Text, false, AppendUsername},
    {"password", "password", Text, false, AppendPassword},
    {"age", "age", Integer, false, AppendAge},
    {"ssn", "ssn", Text, false, AppendSsn},
    {"phone_e164", "phoneE164", Text, false, AppendPhoneE164},
    {"uuid", "uuid", Uuid, false, AppendUuid},
    {"card_brand", "cardBrand", Text, true, AppendCardBrand},
    {"card_number", "cardNumber", Text, false, AppendCardNumber},
    {"card_expiry", "cardExpiry", Text, false, AppendCardExpiry},
    {"card_cvv", "cardCvv", Text, false, AppendCardCvv},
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
