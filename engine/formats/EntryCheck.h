#pragma once

#include "engine/formats/RecordFormat.h"
#include "engine/lists/WordLists.h"

// Raises EWordListError naming the first entry of the lists, in the loader's order, that the
// format cannot carry: bytes that are not UTF-8 where it carries only UTF-8, a tab where its
// fields cannot hold one. Asks each list what its entries hold, and reads the entries only of a
// list that holds such bytes.
void CheckEntriesFor(FormatKind kind, const WordLists& lists);
