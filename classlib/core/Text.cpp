/*
 * Byte-level text helpers: locale-free integer formatting, ASCII lowering, and UTF-8 checks in
 * which FirstInvalidUtf8Byte walks the text one validated sequence at a time through
 * Utf8SequenceLength.
 */
#include "classlib/core/Text.h"

#include <algorithm>
#include <charconv>

std::string IntToStr(std::int64_t value) {
  // 24 bytes exceed the 20 characters of the longest int64, "-9223372036854775808", so to_chars
  // cannot run out of room.
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

std::string LowerCaseAscii(std::string_view text) {
  std::string lower(text);
  LowerCaseAsciiInPlace(lower.data(), lower.size());
  return lower;
}

void LowerCaseAsciiInPlace(char* text, std::size_t size) {
  for (char* c = text; c != text + size; ++c) {
    if (*c >= 'A' && *c <= 'Z') {
      *c = static_cast<char>(*c - 'A' + 'a');
    }
  }
}

// Reads text[0] unguarded, so text must not be empty; both callers shown ensure that.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char secondMin = 0x80;
  unsigned char secondMax = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      secondMin = 0xA0; // no overlong forms
    if (lead == 0xED)
      secondMax = 0x9F; // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      secondMin = 0x90; // no overlong forms
    if (lead == 0xF4)
      secondMax = 0x8F; // nothing above U+10FFFF
  } else {
    // ASCII, continuation bytes, C0, C1 and F5 to FF cannot lead a sequence.
    return 0;
  }
  if (text.size() < length || byte(1) < secondMin || byte(1) > secondMax) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
  }
  return length;
}

// Bytes 80 to BF continue a sequence; "é" as C3 A9 counts once.
std::size_t Utf8CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// For "a\xC3(" the lead C3 needs a second byte from 80 to BF, so the result is 1.
std::size_t FirstInvalidUtf8Byte(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t sequence = Utf8SequenceLength(text.substr(i));
    if (sequence == 0) {
      return i;
    }
    i += sequence;
  }
  return std::string_view::npos;
}
