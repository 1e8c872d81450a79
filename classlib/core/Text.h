#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Decimal digits with a '-' for negatives; no grouping, no leading zeros, whatever the locale.
std::string IntToStr(std::int64_t value);

// Turns A-Z into a-z; every other byte, including letters above ASCII, stays as it is.
std::string LowerCaseAscii(std::string_view text);
void LowerCaseAsciiInPlace(char* text, std::size_t size);

// Length of the well-formed UTF-8 sequence at the start of text, or 0 if there is none.
std::size_t Utf8SequenceLength(std::string_view text);

// The first character of text. In a single-byte code page that is the first byte; with
// utf8 set it is the whole first UTF-8 sequence when that is well formed, otherwise one byte.
// Inline: every identity takes one, and most start with an ASCII letter.
inline std::string_view FirstCharacter(std::string_view text, bool utf8) {
  if (text.empty()) {
    return text;
  }
  const std::size_t sequence =
      utf8 && static_cast<unsigned char>(text[0]) >= 0x80 ? Utf8SequenceLength(text) : 0;
  return text.substr(0, sequence == 0 ? 1 : sequence);
}

// The offset of the first byte of text that does not belong to a well-formed UTF-8
// sequence, or std::string_view::npos when the whole text is UTF-8.
std::size_t FirstInvalidUtf8Byte(std::string_view text);

// The number of UTF-8 sequences in text: the bytes that do not continue a sequence.
std::size_t Utf8CharacterCount(std::string_view text);

// Whether 8-bit text on this system is UTF-8: always on Linux, on Windows when the ANSI
// code page is 65001.
bool SystemCodePageIsUtf8();
