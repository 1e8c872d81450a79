#pragma once

#include "engine/person/CivilDate.h"

#include <cstdint>
#include <optional>
#include <string_view>

// Ages in whole years, youngest to oldest.
struct AgeRange {
  std::int32_t youngest = 0;
  std::int32_t oldest = 0;
};

// How a run writes its records beyond the window's text: telephone numbers in the range set
// aside for fiction, e-mail addresses made unique by a number from the identity's index, the
// day that ages and card expiries are reckoned from, and birth dates drawn so that every age
// falls in a range (otherwise they follow the window's rule).
struct RecordStyle {
  bool fictionalPhones = false;
  bool uniqueEmails = false;
  CivilDate asOf = TodayUtc();
  std::optional<AgeRange> ages = std::nullopt;
};

// The parts of one identity as the generator hands them out; the word-list parts point into
// the loaded lists. Serves as the generator's writer. The e-mail's mailbox is the initial and
// the last name, lower-cased when it is written.
struct Record {
  std::uint64_t id = 0;   // the identity's index in its run, plus one
  std::uint64_t seed = 0; // what the generator was seeded with for it; the fields beyond the
                          // window's draw from seeds made from it
  const RecordStyle* style = nullptr;     // the run's, which outlives the record
  const class Country* country = nullptr; // the lists' conventions, which outlive it too
  std::string_view key;                   // in a run of keys, the key it was made for
  bool male = true;
  std::string_view firstName;
  std::string_view lastName;
  std::int32_t firstNameIndex = 0; // their lines of the lists, from 0
  std::int32_t lastNameIndex = 0;
  std::int32_t houseNumber = 0;
  std::string_view street;
  std::string_view city;
  std::int32_t cityIndex = 0;               // its line of cities.txt, from 0
  const struct PlaceFacts* place = nullptr; // that line's place facts, where the lists have them
  std::string_view areaCode;
  std::int32_t middleNumber = 0;
  std::int32_t lastNumber = 0;
  std::string_view initial;
  // The initial and the last name in ASCII by the country's mailbox letters, where it has any.
  std::string_view mailboxInitial;
  std::string_view mailboxLastName;
  std::string_view domain;
  std::string_view extension;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t year = 0; // four digits

  void Name(std::string_view first, std::string_view last, std::int32_t firstIndex,
            std::int32_t lastIndex) {
    firstName = first;
    lastName = last;
    firstNameIndex = firstIndex;
    lastNameIndex = lastIndex;
  }
  void Street(std::int32_t number, std::string_view name) {
    houseNumber = number;
    street = name;
  }
  void City(std::string_view line, std::int32_t index) {
    city = line;
    cityIndex = index;
  }
  void Phone(std::string_view area, std::int32_t middle, std::int32_t last) {
    areaCode = area;
    middleNumber = middle;
    lastNumber = last;
  }
  void Email(std::string_view first, std::string_view last, std::string_view domainPart,
             std::string_view extensionPart) {
    initial = first;
    lastName = last;
    domain = domainPart;
    extension = extensionPart;
  }
  void BirthDate(std::int32_t m, std::int32_t d, std::int32_t yy) {
    month = m;
    day = d;
    year = 1900 + yy;
  }
};
