#pragma once

#include "engine/formats/RecordFormat.h"
#include "engine/lists/Sex.h"
#include "engine/person/PersonKeys.h"
#include "engine/person/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keys of a run of keys: record i is the person of key i under the secret, whatever the
// run's seed and start, with the key as its first column.
struct RunKeys {
  std::string shownName; // the file the keys came from, as messages name it
  std::vector<std::string_view> keys; // views into text the caller keeps for the run
  std::shared_ptr<const PersonKeys> secret; // copied for each thread
};

// Cuts text into keys, one a line, LF or CR LF; an empty line is the empty key, and a last line
// break ends the last key rather than starting another.
std::vector<std::string_view> CutKeys(std::string_view text);

struct RunSettings {
  std::uint64_t count = 10;
  std::uint64_t start = 0; // the index of the first identity written
  std::uint64_t seed = 0;
  Sex sex = Sex::Mixed;
  FormatOptions format;
  RecordStyle style;
  // Whether 8-bit text is UTF-8 where the format does not say: then the e-mail's initial is a
  // whole UTF-8 character, otherwise a byte. Formats that carry only UTF-8 always take it so.
  bool utf8Text = true;
  unsigned threads = 1;
  const RunKeys* keys = nullptr; // a run of keys (count is theirs), or a run of places
};

// male, female or mixed; raises EOptionError("sex") for any other name.
Sex ParseSex(std::string_view name);

// What a caller asks of a run's format; what it did not give is nothing.
struct FormatRequest {
  std::string format = "csv";
  std::optional<std::string> fields; // names, comma-separated
  bool header = true;
  std::optional<std::string> table;
  std::optional<std::string> dialect;
  bool inserts = false;
  bool keyed = false; // a run of keys: key comes first, in the place of id
};

// The format's options, checked: raises EOptionError for an unknown format, field, dialect or
// table name, and for an option the format has no use for.
FormatOptions ResolveFormat(const FormatRequest& request);

// Ages from youngest to oldest, 0 to 150; raises EOptionError(option) otherwise.
void CheckAges(const AgeRange& ages, const std::string& option);
// MIN-MAX, as "18-65", checked as CheckAges does.
AgeRange ParseAges(std::string_view text, const std::string& option);

// Raises EOptionError("start") when the run's ids would pass 2^64 - 1.
void CheckRange(std::uint64_t start, std::uint64_t count);

// The format names, "text, csv (default), tsv, ... or sql", or those that have a property.
std::string FormatNames(bool (*has)(const FormatInfo&) = nullptr);
