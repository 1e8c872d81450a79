#pragma once

#include "engine/lists/ValueBytes.h"
#include "engine/lists/WordLists.h"
#include "engine/person/Record.h"

#include <vector>

// What each column (indexed by Column) can hold when records are made from these lists in this
// style: each field's parts, from what the lists' entries, the place facts and the conventions
// hold.
std::vector<ValueBytes> ColumnBytesOf(const WordLists& lists, const RecordStyle& style);
