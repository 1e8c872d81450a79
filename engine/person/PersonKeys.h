#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

// Where in a run a person is made: the run's seed and the person's index in it.
struct PersonPlace {
  std::uint64_t seed = 0;
  std::uint64_t index = 0;
};

// The place of the person of a key, from h = HMAC-SHA-256(secret, key): the seed is h's bytes 0
// to 7 as a big-endian number, the index bytes 8 to 15 with the top bit cleared.
PersonPlace PlaceOfDigest(const std::array<unsigned char, 32>& digest) noexcept;

// The shortest secret taken: a shorter one could be found by trying them all.
inline constexpr std::size_t kShortestSecret = 16;

// HMAC-SHA-256 under one secret, prepared once for any number of keys. One per thread: each
// keeps the hash's state. The system's maintained library computes it (OpenSSL's libcrypto,
// Windows' CNG), in a file per platform.
class PersonKeys {
public:
  virtual ~PersonKeys() = default;
  // Another of the same secret, for another thread.
  virtual std::unique_ptr<PersonKeys> Copy() const = 0;
  virtual std::array<unsigned char, 32> Digest(std::string_view key) = 0;
  PersonPlace PlaceOf(std::string_view key) { return PlaceOfDigest(Digest(key)); }
};

// Raises Exception where the system's library refuses. The secret is the caller's to check.
std::unique_ptr<PersonKeys> MakePersonKeys(std::string_view secret);
