/*
 * Reads the first sixteen bytes of a 32-byte digest as two big-endian 64-bit numbers that make a
 * person's place.
 */
#include "engine/person/PersonKeys.h"

PersonPlace PlaceOfDigest(const std::array<unsigned char, 32>& digest) noexcept {
  const auto bigEndian = [&](std::size_t from) {
    std::uint64_t value = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
      value = value << 8u | digest[i];
    }
    return value;
  };
  // Clearing the top bit keeps the index below 2^63, so index + 1, the record's id, cannot wrap.
  return {bigEndian(0), bigEndian(8) & ~(std::uint64_t{1} << 63u)};
}
