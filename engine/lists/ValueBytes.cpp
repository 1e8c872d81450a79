/*
 * Folds values one at a time into a ValueBytes' byte set, flags and longest lengths, and tells
 * which texts a bulk loader misreads.
 */
#include "engine/lists/ValueBytes.h"

#include "classlib/core/Text.h"

void ValueBytes::Add(std::string_view value) {
  bool high = false;
  for (const char byte : value) {
    bytes.set(static_cast<unsigned char>(byte));
    high = high || static_cast<unsigned char>(byte) >= 0x80;
  }
  // Only values with a byte of 0x80 or above are validated, as pure ASCII is always valid UTF-8.
  notUtf8 = notUtf8 || (high && FirstInvalidUtf8Byte(value) != std::string_view::npos);
  blankAtEnds = blankAtEnds || HasBlankAtEnds(value);
  nonText = nonText || LoaderReadsAsNonText(value);
  longestCharacters = std::max<std::uint64_t>(longestCharacters, Utf8CharacterCount(value));
  longestBytes = std::max<std::uint64_t>(longestBytes, value.size());
}

bool LoaderReadsAsNonText(std::string_view text) {
  // Upper-cases ASCII letters only, so "null" and "Null" match as NULL does.
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return text.empty() || text == "\\." ||
         (text.size() == 4 && upper(text[0]) == 'N' && upper(text[1]) == 'U' &&
          upper(text[2]) == 'L' && upper(text[3]) == 'L');
}
