#pragma once

#include "engine/formats/RecordFormat.h"
#include "engine/lists/WordLists.h"

#include <cstdint>
#include <string>
#include <string_view>

// Raises EWordListError naming the first entry of the lists, in the loader's order, that the
// format cannot carry: bytes that are not UTF-8 where it carries only UTF-8, a tab where its
// fields cannot hold one. Asks each list what its entries hold, and reads the entries only of a
// list that holds such bytes.
void CheckEntriesFor(FormatKind kind, const WordLists& lists);

// Whether the format can carry values that hold these bytes; if not, CheckValueFor finds which.
bool Carries(FormatKind kind, const ValueBytes& held);
// Raises EWordListError naming the value, line line of a file (shownName, bareName), where the
// format cannot carry it.
void CheckValueFor(FormatKind kind, std::string_view value, const std::string& shownName,
                   const std::string& bareName, std::int64_t line);
