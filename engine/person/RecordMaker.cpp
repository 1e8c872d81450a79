/*
 * Builds the records of one run from the word lists, by index within the run or at any place. The
 * constructor prepares the male and female list sets and, when an age range is given, the span of
 * allowed birth days. MakeFrom reseeds the member generator from the place and lets
 * ComposeIdentity fill in the window's fields. It then adds place facts and mailbox spellings, and
 * with an age range it replaces the birth date with one drawn from the record's own field
 * generator.
 */
#include "engine/person/RecordMaker.h"

#include "engine/person/FieldRandom.h"

#include <algorithm>

namespace {

IdentityLists ListsOf(const WordLists& lists, WordList firstNames) {
  return IdentityLists{lists.Entries(firstNames),          lists.Entries(WordList::LastNames),
                       lists.Entries(WordList::Cities),    lists.Entries(WordList::AreaCodes),
                       lists.Entries(WordList::Streets),   lists.Entries(WordList::Domains),
                       lists.Entries(WordList::Extensions)};
}

} // namespace

bool MixedIdentityIsMale(std::uint64_t identitySeed) {
  return (SplitMix64Mix(identitySeed) >> 63u) == 0;
}

RecordMaker::RecordMaker(const WordLists& lists, std::uint64_t runSeed, Sex sex, bool utf8,
                         RecordStyle style)
    : male_(ListsOf(lists, WordList::Males)), female_(ListsOf(lists, WordList::Females)),
      runSeed_(runSeed), sex_(sex), utf8_(utf8), style_(style),
      places_(lists.Places().Usable() ? lists.Places().Rows().data() : nullptr), lists_(lists) {
  if (style.ages) {
    // The reference day, the given number of years before it (28 February for a 29th in a
    // year without one).
    const auto yearsBefore = [&](std::int32_t years) {
      const CivilDate& on = style.asOf;
      const std::int32_t year = on.year - years;
      return DaysFromCivil({year, on.month, std::min(on.day, DaysInMonth(year, on.month))});
    };
    // Example: ages 20 to 29 on 2024-06-15. The first birth day is 1994-06-16, the day after
    // 1994-06-15, and that person turns 29. The last is 2004-06-15, who turns 20. birthDays_
    // counts the days between them, both ends included.
    firstBirthDay_ = yearsBefore(style.ages->oldest + 1) + 1;
    birthDays_ = static_cast<std::int32_t>(yearsBefore(style.ages->youngest) - firstBirthDay_ + 1);
  }
}

void RecordMaker::Make(std::uint64_t index, Record& record) { MakeFrom({runSeed_, index}, record); }

void RecordMaker::MakeAt(PersonPlace place, Record& record) { MakeFrom(place, record); }

inline void RecordMaker::MakeFrom(PersonPlace place, Record& record) {
  const std::uint64_t seed = place.seed + place.index * kSeedStep;
  record.id = place.index + 1;
  record.seed = seed;
  record.style = &style_;
  record.country = &lists_.Conventions();
  // In a mixed run the sex comes from the seed alone and is decided before reseeding, so it takes
  // no draws from the generator.
  record.male = sex_ == Sex::Male || (sex_ == Sex::Mixed && MixedIdentityIsMale(seed));
  random_.Seed(seed);
  ComposeIdentity(record.male ? male_ : female_, random_, utf8_, record);
  record.place = places_ != nullptr ? places_ + record.cityIndex : nullptr;
  if (!record.country->mailboxLetters.empty()) {
    record.mailboxInitial =
        lists_.MailboxInitials(record.male)[static_cast<std::size_t>(record.firstNameIndex)];
    record.mailboxLastName =
        lists_.MailboxLastNames()[static_cast<std::size_t>(record.lastNameIndex)];
  }
  if (style_.ages) { // the window's birth date gives way to one of its own draws
    Pcg32Random birth = FieldRandom(record, kBirthDateKey);
    const CivilDate date = CivilFromDays(firstBirthDay_ + birth.Draw(birthDays_));
    record.year = date.year;
    record.month = date.month;
    record.day = date.day;
  }
}
