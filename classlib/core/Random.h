#pragma once

#include <cstdint>

// The pseudo-random source a generation draws from.
class RandomSource {
public:
  virtual ~RandomSource() = default;

  // Sets the state from the UTC time of day in milliseconds (0 to 86,399,999).
  virtual void Reseed() = 0;

  // An integer from 0 to bound - 1, spread evenly; 0 for a bound of 0 or less.
  virtual std::int32_t Draw(std::int32_t bound) = 0;
};

// PCG32 (XSH RR, 64-bit state) with Lemire's unbiased bounded draw: the same seed and
// bounds give the same values with every compiler and standard library.
class Pcg32Random : public RandomSource {
public:
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  // noexcept: in WebAssembly a call that may throw from code that may not costs a round trip
  // through JavaScript.
  void Seed(std::uint64_t state, std::uint64_t stream = kDefaultStream) noexcept;
  std::uint32_t Next() noexcept;

  void Reseed() override;
  // final: a call on a Pcg32Random is a direct call, which the compiler can inline into the
  // generator's twelve draws.
  std::int32_t Draw(std::int32_t bound) noexcept final;

private:
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
  std::uint64_t increment_ = kDefaultStream;
};

// Inlined always: the bulk program draws tens of millions of times a second, and a caller of
// many draws (an identity's twelve) would otherwise call them.
[[gnu::always_inline]] inline std::uint32_t Pcg32Random::Next() noexcept {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

[[gnu::always_inline]] inline std::int32_t Pcg32Random::Draw(std::int32_t bound) noexcept {
  std::uint32_t x = Next();
  if (bound <= 0) {
    return 0;
  }
  // Lemire: multiply into 64 bits, take the high half, reject the few low halves that bias it.
  const auto n = static_cast<std::uint32_t>(bound);
  std::uint64_t product = std::uint64_t{x} * n;
  auto low = static_cast<std::uint32_t>(product);
  if (low < n) {
    const std::uint32_t threshold = (0u - n) % n;
    while (low < threshold) {
      x = Next();
      product = std::uint64_t{x} * n;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::int32_t>(product >> 32u);
}

// SplitMix64's output mix: a one-to-one scramble of 64 bits, for seeds made from other seeds.
inline std::uint64_t SplitMix64Mix(std::uint64_t z) noexcept {
  z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27u)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31u);
}

// Milliseconds since midnight UTC.
std::uint32_t MillisecondsOfDayUtc();
