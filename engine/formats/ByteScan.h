#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Where text first holds one of the given bytes (or, with controls, a byte below 0x20) from from
// on, or npos. Looks at eight bytes at a time: most fields need no escaping and are only a few
// words long, and rows are short. Of the bytes a word's test marks, the lowest is exact: a false
// mark only follows a true one.
template <bool controls, unsigned char... bytes>
std::size_t FindAny(std::string_view text, std::size_t from = 0) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  const auto marks = [&](std::uint64_t w) {
    std::uint64_t marked = 0;
    if constexpr (controls) {
      marked = (w - kOnes * 0x20) & ~w & kHighs;
    }
    return (marked | ... |
            [&](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; }(w ^ (kOnes * bytes)));
  };
  const auto byte = [](unsigned char c) { return (controls && c < 0x20) || (... || (c == bytes)); };
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + i, 8);
    if (const std::uint64_t marked = marks(w); marked != 0) {
      return i + static_cast<std::size_t>(std::countr_zero(marked)) / 8;
    }
  }
  for (; i < text.size(); ++i) {
    if (byte(static_cast<unsigned char>(text[i]))) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Whether text holds any of the given bytes (or, with controls, a byte below 0x20).
template <bool controls, unsigned char... bytes> bool HoldsAny(std::string_view text) {
  return FindAny<controls, bytes...>(text) != std::string_view::npos;
}
