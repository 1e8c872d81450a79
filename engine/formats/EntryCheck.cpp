/*
 * Checks word-list entries against what an output format can carry. It first tests each list's
 * byte summary and scans a list entry by entry only when that test fails, so the failing line can
 * be named. The error messages match those raised when the lists are loaded.
 */
#include "engine/formats/EntryCheck.h"

#include "classlib/core/Text.h"

bool Carries(FormatKind kind, const ValueBytes& held) {
  // A list can be carried unless the format needs UTF-8 and the list holds a non-UTF-8 byte, or
  // the format refuses tabs and the list holds a tab.
  return !(FormatOf(kind).utf8Only && held.notUtf8) &&
         !(FormatOf(kind).refusesTabs && held.bytes.test('\t'));
}

void CheckValueFor(FormatKind kind, std::string_view value, const std::string& shownName,
                   const std::string& bareName, std::int64_t line) {
  // The line number is taken as given, counted from 1, as CheckEntriesFor passes i + 1.
  const auto where = [&] { return shownName + ", line " + IntToStr(line); };
  if (FormatOf(kind).utf8Only) {
    if (const std::size_t bad = FirstInvalidUtf8Byte(value); bad != std::string_view::npos) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<unsigned char>(value[bad]);
      throw EWordListError(where() + ", byte " + IntToStr(static_cast<std::int64_t>(bad) + 1) +
                               " (0x" + kHex[byte >> 4] + kHex[byte & 15] +
                               "): not UTF-8, which this format needs; save the list as UTF-8",
                           bareName, line);
    }
  }
  if (FormatOf(kind).refusesTabs && value.find('\t') != std::string_view::npos) {
    throw EWordListError(where() + ": holds a tab, which a TSV field cannot carry", bareName, line);
  }
}

void CheckEntriesFor(FormatKind kind, const WordLists& lists) {
  for (const WordList list : kAllWordLists) {
    if (Carries(kind, lists.Bytes(list))) {
      continue;
    }
    const TStringList& entries = lists.Entries(list);
    for (std::int32_t i = 0; i < entries.Count(); ++i) {
      CheckValueFor(kind, entries.Get(i), lists.FileName(list), lists.BareName(list),
                    std::int64_t{i} + 1);
    }
  }
}
