#pragma once

#include "engine/lists/WordLists.h"
#include "engine/person/ComposeIdentity.h"
#include "engine/person/PersonKeys.h"
#include "engine/person/Record.h"

#include "classlib/core/Random.h"

#include <cstdint>

// Added to the run's seed once per identity: record i is made after reseeding with
// seed + i * kSeedStep (mod 2^64), so that it depends on (seed, i) alone.
inline constexpr std::uint64_t kSeedStep = 0x9E3779B97F4A7C15ULL;

// For a mixed run, whether the identity with this seed is male: the top bit of SplitMix64's
// output mix of the seed. The mix is a different function from the generator's, so the sex
// takes nothing from the twelve draws and comes out about half each.
bool MixedIdentityIsMale(std::uint64_t identitySeed);

// Makes the records of one run, any record in any order, with the generator the window uses.
class RecordMaker {
public:
  RecordMaker(const WordLists& lists, std::uint64_t runSeed, Sex sex, bool utf8,
              RecordStyle style = {});

  void Make(std::uint64_t index, Record& record);
  // The person at that place of any run: of the run with that seed, the record of that index.
  void MakeAt(PersonPlace place, Record& record);

private:
  // Each of Make and MakeAt has its own copy of this, so that the run's loop, Make's one
  // caller, takes it inlined whoever else calls MakeAt.
  [[gnu::always_inline]] void MakeFrom(PersonPlace place, Record& record);

  // With an age range: the days since 1970 of the earliest birth date that gives an age in it on
  // the reference date, and how many days from there do.
  std::int64_t firstBirthDay_ = 0;
  std::int32_t birthDays_ = 0;
  IdentityLists male_;
  IdentityLists female_;
  std::uint64_t runSeed_;
  Sex sex_;
  bool utf8_;
  RecordStyle style_;
  const PlaceFacts* places_; // line 0's facts, or nothing where the lists have none
  const WordLists& lists_;
  Pcg32Random random_;
};
