#pragma once

#include "engine/common/RecordBuffer.h"

#include <string_view>

// Appends text as the inside of a JSON string: the quote and the backslash escaped, the controls
// as \t or \u00XX. The text is UTF-8, checked where it came from.
inline void AppendJsonEscaped(std::string_view text, RecordBuffer& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
}
