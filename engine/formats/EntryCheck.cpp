#include "engine/formats/EntryCheck.h"

#include "classlib/core/Text.h"

#include <string_view>

void CheckEntriesFor(FormatKind kind, const WordLists& lists) {
  const bool utf8Only = FormatOf(kind).utf8Only;
  const bool refusesTabs = FormatOf(kind).refusesTabs;
  for (const WordList list : kAllWordLists) {
    const ValueBytes& held = lists.Bytes(list);
    if (!(utf8Only && held.notUtf8) && !(refusesTabs && held.bytes.test('\t'))) {
      continue;
    }
    const TStringList& entries = lists.Entries(list);
    for (std::int32_t i = 0; i < entries.Count(); ++i) {
      const std::string_view entry = entries.Get(i);
      const auto where = [&] {
        return lists.FileName(list) + ", line " + IntToStr(std::int64_t{i} + 1);
      };
      if (utf8Only) {
        if (const std::size_t bad = FirstInvalidUtf8Byte(entry); bad != std::string_view::npos) {
          static constexpr char kHex[] = "0123456789ABCDEF";
          const auto byte = static_cast<unsigned char>(entry[bad]);
          throw EWordListError(where() + ", byte " + IntToStr(static_cast<std::int64_t>(bad) + 1) +
                                   " (0x" + kHex[byte >> 4] + kHex[byte & 15] +
                                   "): not UTF-8, which this format needs; save the list as UTF-8",
                               lists.BareName(list), std::int64_t{i} + 1);
        }
      }
      if (refusesTabs && entry.find('\t') != std::string_view::npos) {
        throw EWordListError(where() + ": holds a tab, which a TSV field cannot carry",
                             lists.BareName(list), std::int64_t{i} + 1);
      }
    }
  }
}
