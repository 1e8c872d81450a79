/*
 * Builds the record at a given index, with the id one past the index, reseeding the generator from
 * the run seed before composing.
 */
#include "engine/RecordMaker.h"

bool MixedIdentityIsMale(std::uint64_t identitySeed) {
  return (SplitMix64Mix(identitySeed) >> 63u) == 0;
}

void RecordMaker::Make(std::uint64_t index, Record& record) {
  const std::uint64_t seed = runSeed_ + index * kSeedStep;
  record.id = index + 1;
  record.seed = seed;
  record.style = style_;
  // Male and Female runs fix the sex; a mixed run takes it from the seed.
  record.male = sex_ == Sex::Male || (sex_ == Sex::Mixed && MixedIdentityIsMale(seed));
  random_.Seed(seed);
  ComposeIdentity(record.male ? male_ : female_, random_, utf8_, record);
}
