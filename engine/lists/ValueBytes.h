#pragma once

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <string_view>

// Whether text starts or ends with a blank (a space or a tab): such a CSV field is quoted.
inline bool HasBlankAtEnds(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !text.empty() && (blank(text.front()) || blank(text.back()));
}

// Whether a bulk loader reads the text as something other than text unless it is quoted: an
// empty field (NULL to PostgreSQL), the word NULL (to MariaDB) or \. (the end of COPY data).
bool LoaderReadsAsNonText(std::string_view text);

// The set of these bytes.
inline std::bitset<256> ByteSet(std::string_view bytes) {
  std::bitset<256> set;
  for (const char byte : bytes) {
    set.set(static_cast<unsigned char>(byte));
  }
  return set;
}

// What a set of values can hold: every byte that occurs in them, whether one of them is not
// UTF-8, starts or ends with a blank or is one a loader misreads, and the most characters (UTF-8
// sequences) and bytes one can have. The lists say it of their entries; the fields build what
// each column can hold from it, so that the formats skip escaping for columns that cannot need
// it, SQL sizes its columns by the longest value and records get the room their values need.
struct ValueBytes {
  std::bitset<256> bytes;
  bool none = false; // no value in any record (the country has no safe form): the format's null
  bool notUtf8 = false;
  bool blankAtEnds = false;
  bool nonText = false;
  // 64 bits wide, so that the sums cannot wrap where std::size_t has 32.
  std::uint64_t longestCharacters = 0;
  std::uint64_t longestBytes = 0;

  // Adds one value the set can hold.
  void Add(std::string_view value);
  // Adds what the value can hold when it can be the other set's value instead.
  ValueBytes& operator|=(const ValueBytes& other) {
    bytes |= other.bytes;
    notUtf8 = notUtf8 || other.notUtf8;
    blankAtEnds = blankAtEnds || other.blankAtEnds;
    nonText = nonText || other.nonText;
    longestCharacters = std::max(longestCharacters, other.longestCharacters);
    longestBytes = std::max(longestBytes, other.longestBytes);
    return *this;
  }
  // Adds what another part of the same value can hold: its characters come on top.
  ValueBytes& operator+=(const ValueBytes& part) {
    bytes |= part.bytes;
    notUtf8 = notUtf8 || part.notUtf8;
    blankAtEnds = blankAtEnds || part.blankAtEnds;
    nonText = nonText || part.nonText;
    longestCharacters += part.longestCharacters;
    longestBytes += part.longestBytes;
    return *this;
  }
};
