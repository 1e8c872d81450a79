/*
 * Turns a caller's options into checked run settings: the sex, the format and its options, an age
 * range, the start and count, and the text of keys. Each check raises EOptionError named after the
 * option, and FormatNames builds the lists of format names that the messages give. ResolveFormat
 * first finds the format, then rejects each option that format has no use for, before it copies
 * the options over.
 */
#include "engine/run/RunSettings.h"

#include "engine/common/OptionError.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <vector>

namespace {

// The largest age that CheckAges accepts.
constexpr std::int32_t kOldest = 150;

} // namespace

// With no property, every format is listed and the default one is marked by matching the kind of a
// default FormatOptions; with a property, only formats that have it are listed.
std::string FormatNames(bool (*has)(const FormatInfo&)) {
  std::vector<std::string> names;
  for (const FormatInfo& format : AllFormats()) {
    if (!has || has(format)) {
      names.push_back(std::string(format.name) +
                      (!has && format.kind == FormatOptions{}.kind ? " (default)" : ""));
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The names are joined as prose: a, b and c give "a, b or c", one name stands alone, and none
    // give the empty string.
    list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
  }
  return list;
}

Sex ParseSex(std::string_view name) {
  if (name == "male") {
    return Sex::Male;
  }
  if (name == "female") {
    return Sex::Female;
  }
  if (name == "mixed") {
    return Sex::Mixed;
  }
  throw EOptionError("sex", "'" + std::string(name) + "' is not one of male, female, mixed");
}

FormatOptions ResolveFormat(const FormatRequest& request) {
  const FormatInfo* chosen = FindFormat(request.format);
  if (chosen == nullptr) {
    throw EOptionError("format", "'" + request.format + "' is not one of " + FormatNames());
  }
  FormatOptions options;
  options.kind = chosen->kind;
  if (request.fields) {
    if (!chosen->hasColumns) {
      throw EOptionError("fields",
                         "only " + FormatNames([](const FormatInfo& f) { return f.hasColumns; }) +
                             " have columns; the text format has the window's seven lines");
    }
    options.columns = ParseColumns(*request.fields);
  }
  // Id is removed wherever it stands and Key is put first, whether the columns came from fields or
  // are the format's defaults.
  if (request.keyed && chosen->hasColumns) {
    std::erase(options.columns, Column::Id);
    options.columns.insert(options.columns.begin(), Column::Key);
  }
  // Only asking for no header is rejected here; a header that is asked for is accepted for any
  // format.
  if (!request.header && !chosen->hasHeader) {
    throw EOptionError("header",
                       "only " + FormatNames([](const FormatInfo& f) { return f.hasHeader; }) +
                           " have a header row");
  }
  // table and dialect are checked the same way, and each message is named after the option that
  // was given.
  for (const auto& [option, given] : {std::pair{"table", request.table.has_value()},
                                      {"dialect", request.dialect.has_value()}}) {
    if (given && !chosen->hasTable) {
      throw EOptionError(option,
                         "only " + FormatNames([](const FormatInfo& f) { return f.hasTable; }) +
                             " writes to a table");
    }
  }
  // With no dialect given the dialect is Standard, so inserts given without the postgresql dialect
  // fails.
  options.dialect = request.dialect ? ParseSqlDialect(*request.dialect) : SqlDialect::Standard;
  if (request.inserts && options.dialect != SqlDialect::PostgreSql) {
    throw EOptionError("inserts",
                       "only the postgresql dialect writes COPY; the others write INSERTs");
  }
  if (request.table) {
    options.table = *request.table;
  }
  // The table name is checked even when none was given, so the default name passes the dialect's
  // check too.
  if (chosen->hasTable) {
    CheckTableName(options.dialect, options.table);
  }
  options.header = request.header;
  options.inserts = request.inserts;
  return options;
}

void CheckAges(const AgeRange& ages, const std::string& option) {
  if (ages.youngest < 0 || ages.oldest > kOldest || ages.youngest > ages.oldest) {
    throw EOptionError(option, "give the youngest and the oldest age, from 0 to " +
                                   std::to_string(kOldest) + ", the youngest first");
  }
}

// Splits at the first dash, and both sides must be whole numbers. "18-65" gives 18 and 65; "18-"
// and "18-65x" fail here; "5--3" parses as 5 and -3 and then fails CheckAges.
AgeRange ParseAges(std::string_view text, const std::string& option) {
  const std::size_t dash = text.find('-');
  AgeRange ages{-1, -1};
  const auto number = [](std::string_view digits, std::int32_t& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
  };
  if (dash == std::string_view::npos || !number(text.substr(0, dash), ages.youngest) ||
      !number(text.substr(dash + 1), ages.oldest)) {
    throw EOptionError(option, "'" + std::string(text) + "' is not MIN-MAX, as 18-65");
  }
  CheckAges(ages, option);
  return ages;
}

void CheckRange(std::uint64_t start, std::uint64_t count) {
  // Written as a subtraction so the check cannot overflow: start + count may equal 2^64 - 1 but
  // must not go past it.
  if (start > std::numeric_limits<std::uint64_t>::max() - count) {
    throw EOptionError("start", "the start plus the count must not pass 2^64 - 1, the largest id");
  }
}

std::vector<std::string_view> CutKeys(std::string_view text) {
  std::vector<std::string_view> keys;
  // A CR is removed only before an LF, so a CR at the very end stays in the last key. "a\r\n\nb\n"
  // gives "a", "" and "b": the loop ends once start reaches the end, so the final LF adds no key.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view key = text.substr(start, end - start);
    if (end < text.size() && !key.empty() && key.back() == '\r') {
      key.remove_suffix(1);
    }
    keys.push_back(key);
    start = end + 1;
  }
  return keys;
}
