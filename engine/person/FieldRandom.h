#pragma once

#include "engine/person/Record.h"

#include "classlib/core/Random.h"

#include <cstdint>

// The draws of one field beyond the window's: a generator seeded from the identity's seed and
// the field's own key, so that no field moves another's values or the window's twelve draws.
inline Pcg32Random FieldRandom(const Record& record, std::uint64_t key) noexcept {
  Pcg32Random random;
  random.Seed(SplitMix64Mix(record.seed ^ key));
  return random;
}

// The keys: each field's name in ASCII, so that none can ever equal another.
inline constexpr std::uint64_t kBirthDateKey = 0x6269727468000000ULL; // "birth"
inline constexpr std::uint64_t kPasswordKey = 0x70617373776f7264ULL;  // "password"
inline constexpr std::uint64_t kSsnKey = 0x73736e0000000000ULL;       // "ssn"
inline constexpr std::uint64_t kUuidKey = 0x7575696400000000ULL;      // "uuid"
inline constexpr std::uint64_t kCardKey = 0x6361726400000000ULL;      // "card"
inline constexpr std::uint64_t kPhoneKey = 0x70686f6e65000000ULL;     // "phone"
