/*
 * Holds the table of output formats and the helpers every writer shares. Front ends look a format
 * up by kind or by name, MakeRecordFormat calls the chosen entry's factory, RecordRoom bounds the
 * buffer one record can need, and ColumnWrites classifies each chosen column once for a run from
 * what the word lists can put in it.
 */
#include "engine/formats/RecordFormat.h"

#include "classlib/core/Exception.h"
#include "classlib/core/Text.h"

#include <algorithm>
#include <limits>

namespace {

using Bytes = std::vector<ValueBytes>;

// kind, name, columns, header, table, UTF-8 only, no tabs, writer
constexpr FormatInfo kFormats[] = {
    {FormatKind::Text, "text", false, false, false, false, false,
     [](const FormatOptions&, const Bytes&) { return MakeTextFormat(); }},
    {FormatKind::Csv, "csv", true, true, false, false, false,
     [](const FormatOptions& o, const Bytes& b) { return MakeDelimitedFormat(',', o, b); }},
    {FormatKind::Tsv, "tsv", true, true, false, false, true,
     [](const FormatOptions& o, const Bytes& b) { return MakeDelimitedFormat('\t', o, b); }},
    {FormatKind::JsonLines, "jsonl", true, false, false, true, false,
     [](const FormatOptions& o, const Bytes& b) { return MakeJsonFormat(false, o, b); }},
    {FormatKind::Json, "json", true, false, false, true, false,
     [](const FormatOptions& o, const Bytes& b) { return MakeJsonFormat(true, o, b); }},
    {FormatKind::Sql, "sql", true, false, true, true, false, MakeSqlScript},
};

} // namespace

std::span<const FormatInfo> AllFormats() { return kFormats; }

const FormatInfo& FormatOf(FormatKind kind) {
  for (const FormatInfo& format : kFormats) {
    if (format.kind == kind) {
      return format;
    }
  }
  // A kind not in the table falls back to entry 1, csv.
  return kFormats[1];
}

const FormatInfo* FindFormat(std::string_view name) {
  for (const FormatInfo& format : kFormats) {
    if (format.name == name) {
      return &format;
    }
  }
  return nullptr;
}

std::unique_ptr<RecordFormat> MakeRecordFormat(const FormatOptions& options,
                                               const std::vector<ValueBytes>& columnBytes) {
  // FormatOf never fails, so an unlisted kind makes a csv writer.
  return FormatOf(options.kind).make(options, columnBytes);
}

std::size_t RecordRoom(const FormatOptions& options, const std::vector<ValueBytes>& columnBytes) {
  // In 64 bits: where std::size_t has 32, a long value would wrap it.
  std::uint64_t room = 2 * std::uint64_t{options.table.size()} + 256; // an INSERT's start
  // Example: table "identities" (10 bytes) starts room at 2*10+256 = 276; two columns whose
  // longest values are 20 and 100 bytes add 6*20+64 + 6*100+64 = 848, for 1124 in all.
  std::uint64_t longest = 0;
  for (const ValueBytes& held : columnBytes) {
    room += 6 * held.longestBytes + 64; // the value escaped, its name, quotes and separator
    longest = std::max(longest, held.longestBytes);
  }
  // Measured against a quarter of std::size_t's largest value, which also keeps the cast below
  // from truncating; the message names the longest single value rather than the total.
  if (room > std::numeric_limits<std::size_t>::max() / 4) {
    throw Exception("A value of " + IntToStr(static_cast<std::int64_t>(longest)) +
                    " bytes, from the longest word-list entries, is too long to make records "
                    "from in this build's memory");
  }
  return static_cast<std::size_t>(room);
}

std::vector<ColumnWrite> ColumnWrites(const FormatOptions& options,
                                      const std::vector<ValueBytes>& columnBytes,
                                      const std::bitset<256>& bytes, bool blankAtEnds) {
  std::vector<ColumnWrite> writes;
  for (const Column column : options.columns) {
    // columnBytes is indexed by the Column's value, not by the position in options.columns, so it
    // needs an entry for every Column in use.
    const ValueBytes& held = columnBytes[static_cast<std::size_t>(column)];
    // The order decides: a column the lists never fill is Null even when it is a number; numbers
    // are never scanned; text is MayNeedEscapes when its possible bytes meet the format's set or,
    // when blankAtEnds is asked for, when a value may start or end with a blank.
    writes.push_back(held.none       ? ColumnWrite::Null
                     : IsNumber(column) ? ColumnWrite::Number
                     : (blankAtEnds && held.blankAtEnds) || (held.bytes & bytes).any()
                         ? ColumnWrite::MayNeedEscapes
                         : ColumnWrite::Text);
  }
  return writes;
}
