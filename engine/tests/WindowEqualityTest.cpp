// varnex-batch makes the identities the window makes: record i of a run with seed S is what
// "Create Male Info" or "Create Female Info" shows when the clock reads S + i * kSeedStep.
#include "engine/formats/RecordFormat.h"
#include "engine/lists/WordLists.h"
#include "engine/person/ColumnBytes.h"
#include "engine/person/RecordMaker.h"
#include "engine/person/RecordText.h"
#include "identity/IdentityGenerator.h"
#include "testsupport/FixedSeedRandom.h"
#include "testsupport/TemporaryWorkingDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class WindowEqualityTest : public ::testing::Test {
protected:
  // The member directory_ is constructed before this body runs, so the lists are written into a
  // fresh temporary folder for each test.
  WindowEqualityTest() {
    // Lists of different lengths, so that each draw lands on its own entry; names with commas,
    // quotes, blanks at the ends and non-ASCII letters, as users' own lists have.
    Write("males.txt", "Adam\r\n\xC3\x89mile\r\nBo\r\n Carl\r\nDan\r\n");
    Write("females.txt", "Alice\r\nB\xC3\xA9\x61\r\nO'Hara\r\nZo\xC3\xAB\r\n");
    Write("last.txt", "Smith\r\nO'Neil\r\nM\xC3\xBCller\r\nvan Dyke \r\nSmith, Jr.\r\n\"Q\"");
    Write("cities.txt", "Springfield, IL 62701\nDayton, OH 45402\nAustin, TX 78701");
    Write("areas.txt", "(217)\n(937)\n(512)\n(999)");
    Write("streets.txt", "Maple Ave\r\nOak St\r\nElm Rd\r\n");
    Write("domains.txt", "mail.\r\npost.\r\nweb.\r\nnet.\r\nexample.");
    Write("dom_exts.txt", "com\r\nnet\r\norg\r\nus\r\nbiz\r\nio");
  }

  static void Write(const std::string& name, const std::string& content) {
    TemporaryWorkingDirectory::WriteFile(name, content);
  }

  // The window's side: a generator driven by a random source seeded with the clock writes the
  // identity into a box, and its text is returned.
  static std::string WindowText(bool male, std::uint64_t clock) {
    FixedSeedRandom random(clock);
    IdentityGenerator generator(random);
    StringOutputBox box;
    male ? generator.CreateMale(box) : generator.CreateFemale(box);
    return box.GetText();
  }

  // The batch side reads the lists from the folder on every call, so files a test rewrites are
  // picked up. The room comes from the default format and style and is reserved before the text is
  // appended, as AppendStretch does.
  static std::string BatchText(Sex sex, std::uint64_t seed, std::uint64_t index) {
    const WordLists lists(ListFiles::FromFolder(".", sex), sex);
    RecordMaker maker(lists, seed, sex, SystemCodePageIsUtf8());
    Record record;
    maker.Make(index, record);
    RecordBuffer out;
    out.Reserve(RecordRoom(FormatOptions{}, ColumnBytesOf(lists, {})));
    AppendWindowText(record, out);
    return std::string(out.View());
  }

  TemporaryWorkingDirectory directory_;
};

} // namespace

TEST_F(WindowEqualityTest, RecordZeroIsTheWindowsIdentityForTheSameClock) {
  // The seeds run from 0 to the largest 64-bit value, so the extremes of the seed are covered.
  for (const std::uint64_t seed :
       {0ULL, 1ULL, 2ULL, 42ULL, 86'399'999ULL, 1ULL << 40u, 0xFFFFFFFFFFFFFFFFULL}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(BatchText(Sex::Male, seed, 0), WindowText(true, seed));
    EXPECT_EQ(BatchText(Sex::Female, seed, 0), WindowText(false, seed));
  }
}

TEST_F(WindowEqualityTest, RecordIIsTheWindowsIdentityForTheStepSeed) {
  for (const std::uint64_t index : {1ULL, 7ULL, 1'000'000ULL}) {
    SCOPED_TRACE(index);
    // Record i of a run with seed 5 is compared with the window at clock 5 + i * kSeedStep; an
    // index of 1'000'000 exercises a large product.
    const std::uint64_t clock = 5 + index * kSeedStep;
    EXPECT_EQ(BatchText(Sex::Male, 5, index), WindowText(true, clock));
    EXPECT_EQ(BatchText(Sex::Female, 5, index), WindowText(false, clock));
  }
}

// In a mixed run each record's sex comes from MixedIdentityIsMale of its own clock, and its text
// must match the window for that sex. Only the first 50 records are compared, but all 20000 are
// counted.
TEST_F(WindowEqualityTest, AMixedRunTakesEachSexWithoutChangingItsDraws) {
  const WordLists lists(ListFiles::FromFolder(".", Sex::Mixed), Sex::Mixed);
  int males = 0;
  constexpr int kCount = 20'000;
  for (int i = 0; i < kCount; ++i) {
    const std::uint64_t seed = 3 + static_cast<std::uint64_t>(i) * kSeedStep;
    males += MixedIdentityIsMale(seed) ? 1 : 0;
    if (i < 50) {
      SCOPED_TRACE(i);
      const bool male = MixedIdentityIsMale(seed);
      EXPECT_EQ(BatchText(Sex::Mixed, 3, static_cast<std::uint64_t>(i)), WindowText(male, seed));
    }
  }
  // The tolerance is 20000 / 50 = 400 either side of 10000, against a standard deviation of about
  // 71 for 20000 even draws.
  EXPECT_NEAR(males, kCount / 2, kCount / 50); // within 2%: about 5 standard deviations
}

// A country's conventions change the fields, never the window's seven lines.
TEST_F(WindowEqualityTest, AFoldersConventionsLeaveTheWindowsLinesAlone) {
  // The area codes are replaced with three equal entries and a country file is added; BatchText
  // reads the folder again, so the batch side uses these lists.
  Write("areas.txt", "030\n030\n030");
  Write("country.txt", "code\tDE\ncalling_code\t49\ntrunk_prefix\t0\nstreet_address\t{street} "
                       "{number}\nhouse_numbers\t1\t120\nphone\t030\t030 23125###\n"
                       "mailbox_letter\t\xC3\xBC\tue\n"
                       "mailbox_letter\t\xC3\x89\te\nmailbox_letter\t\xC3\xA9\te\nmailbox_letter\t"
                       "\xC3\xAB\te\nmailbox_letter\t \t\nmailbox_letter\t,\t\nmailbox_letter\t\"\t\n"
                       "mailbox_letter\t'\t\n");
  for (const std::uint64_t seed : {0ULL, 9ULL, 86'399'999ULL}) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(BatchText(Sex::Male, seed, 0), WindowText(true, seed));
    EXPECT_EQ(BatchText(Sex::Female, seed, 0), WindowText(false, seed));
  }
}
