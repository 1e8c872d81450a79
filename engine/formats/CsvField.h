#pragma once

#include "engine/common/RecordBuffer.h"

#include <cstddef>
#include <string>
#include <string_view>

// Ends a CSV field written after its opening quote, which stands at start - 1: where quoted,
// closes it, the quotes inside doubled; otherwise takes the opening quote out again. A column
// that can need quotes mostly does (every "City, ST ZIP" line), so the quote goes in first.
// scratch keeps a copy of a field that has quotes to double.
inline void FinishCsvField(bool quoted, std::size_t start, RecordBuffer& out,
                           std::string& scratch) {
  const std::string_view field = out.Tail(start);
  if (!quoted) {
    out.Erase(start - 1);
    return;
  }
  if (field.find('"') != std::string_view::npos) {
    scratch.assign(field);
    out.Truncate(start);
    for (const char c : scratch) {
      if (c == '"') {
        out += '"';
      }
      out += c;
    }
  }
  out += '"';
}
