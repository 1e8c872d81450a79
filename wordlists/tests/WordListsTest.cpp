// The word lists Varnex ships: sizes, formats, and identities made from them.
#include "classlib/core/StringList.h"
#include "classlib/core/Text.h"
#include "identity/IdentityGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {

const std::filesystem::path kFolder = VARNEX_SOURCE_DIR "/wordlists";

// Reads the file raw in binary mode so CR and LF bytes reach the line-ending test untranslated; a
// file that cannot be opened yields an empty string.
std::string Bytes(const std::string& name) {
  std::ifstream in(kFolder / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// LoadFromFile is given a bare file name, so the working directory is switched to the list folder
// for the load and then put back.
std::vector<std::string> Entries(const std::string& name) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(kFolder);
  TStringList list;
  list.LoadFromFile(name);
  std::filesystem::current_path(previous);
  std::vector<std::string> entries;
  for (std::int32_t i = 0; i < list.Count(); ++i) {
    entries.emplace_back(list.Get(i));
  }
  return entries;
}

// One rule per list, giving the least number of entries it must hold and a pattern every entry
// must match in full.
struct ListRule {
  const char* file;
  std::size_t atLeast;
  const char* pattern;
};

const ListRule kRules[] = {
    {"males.txt", 1000, "[A-Z][a-z]+"},
    {"females.txt", 1000, "[A-Z][a-z]+"},
    {"last.txt", 2000, "(Mc|O')?[A-Z][a-z]+"},
    {"cities.txt", 250, "[A-Z][A-Za-z.' -]*[a-z], [A-Z]{2} [0-9]{5}"},
    {"areas.txt", 250, "\\([2-9][0-9]{2}\\)"},
    {"streets.txt", 300,
     "[A-Z][A-Za-z]+( [A-Z][a-z]+)* (St|Ave|Rd|Dr|Ln|Blvd|Way|Ct|Pl|Cir|Ter|Pkwy)"},
    {"domains.txt", 20, "[a-z]+\\."},
    {"dom_exts.txt", 4, "example\\.(com|net|org)|test"},
};

// Reseeded to a new fixed value for every generation.
class CountingSeed : public Pcg32Random {
public:
  // Seeds with 1, 2, 3 and so on, one value per call, so each run produces the same sequence of
  // identities.
  void Reseed() override { Seed(next_++); }

private:
  std::uint64_t next_ = 1;
};

} // namespace

TEST(WordLists, EachFileHasEnoughDistinctWellFormedEntries) {
  for (const ListRule& rule : kRules) {
    SCOPED_TRACE(rule.file);
    const std::vector<std::string> entries = Entries(rule.file);
    EXPECT_GE(entries.size(), rule.atLeast);
    const std::regex pattern(rule.pattern);
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
      EXPECT_TRUE(std::regex_match(entry, pattern)) << '"' << entry << '"';
      EXPECT_TRUE(seen.insert(entry).second) << "repeated: " << entry;
    }
  }
  // The two lists are paired by position: line n of areas.txt is the area code for line n of
  // cities.txt, which the identity test relies on.
  EXPECT_EQ(Entries("cities.txt").size(), Entries("areas.txt").size());
}

// Made-up people must never reach real ones: every domain the two lists join into is one of
// the names reserved for examples (RFC 2606) or under a reserved top-level name (RFC 6761).
TEST(WordLists, EveryEmailDomainIsReserved) {
  // Accepts an exact reserved name or any name under one, so "mail.example.com" passes because it
  // ends with ".example.com", while "badexample.com" fails because the leading dot is required.
  const auto reserved = [](const std::string& domain) {
    for (const std::string name : {"example.com", "example.net", "example.org"}) {
      if (domain == name || domain.ends_with("." + name)) {
        return true;
      }
    }
    for (const std::string top : {"test", "example", "invalid", "localhost"}) {
      if (domain == top || domain.ends_with("." + top)) {
        return true;
      }
    }
    return false;
  };
  for (const std::string& domain : Entries("domains.txt")) {
    for (const std::string& extension : Entries("dom_exts.txt")) {
      // The two parts are joined with no separator, so each domains.txt entry carries its own
      // trailing dot, as its rule pattern demands; "foo." and "test" give "foo.test".
      EXPECT_TRUE(reserved(LowerCaseAscii(domain + extension))) << domain + extension;
    }
  }
}

TEST(WordLists, LinesEndInCrLfAndTheLastLineHasNoBreak) {
  for (const ListRule& rule : kRules) {
    SCOPED_TRACE(rule.file);
    const std::string bytes = Bytes(rule.file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.back(), '\n');
    EXPECT_NE(bytes.back(), '\r');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // at() checks bounds, so a CR as the last byte or an LF as the first byte throws
      // out_of_range instead of reading outside the string; with i equal to 0, i - 1 wraps to the
      // largest size_t.
      if (bytes[i] == '\r') {
        ASSERT_EQ(bytes.at(i + 1), '\n') << "a lone CR at byte " << i;
      } else if (bytes[i] == '\n') {
        ASSERT_EQ(bytes.at(i - 1), '\r') << "a lone LF at byte " << i;
      }
    }
  }
}

TEST(WordLists, IdentitiesMadeFromThemAreWellFormedAndTheirPlacesAgree) {
  const std::vector<std::string> cities = Entries("cities.txt");
  const std::vector<std::string> areas = Entries("areas.txt");
  // Group 4 captures the city line and group 5 the area code; the birth date allows only months 1
  // to 11, days 1 to 28 and years 65 to 84.
  const std::regex identity(
      "([A-Z][a-z]+) ((Mc|O')?[A-Z][a-z]+)\r\n[1-9][0-9]{3} [A-Z][A-Za-z ]+\r\n"
      "([^\r\n]+, [A-Z]{2} [0-9]{5})\r\n\r\nPhone: (\\([2-9][0-9]{2}\\)) "
      "[1-9][0-9]{2}-[1-9][0-9]{3}"
      "\r\nE-Mail: [a-z](mc|o')?[a-z]+@[a-z]+\\.[a-z.]{4,}\r\nD\\.0\\.B\\. ([1-9]|1[01])/"
      "([1-9]|1[0-9]|2[0-8])/(6[5-9]|7[0-9]|8[0-4])");
  CountingSeed random;
  IdentityGenerator generator(random);
  StringOutputBox box;
  const std::filesystem::path previous = std::filesystem::current_path();
  // The generator opens the lists by bare name, so the working directory must be the list folder
  // until the loop ends.
  std::filesystem::current_path(kFolder);
  for (int i = 0; i < 400; ++i) {
    // Alternates male and female identities, 200 of each.
    i % 2 == 0 ? generator.CreateMale(box) : generator.CreateFemale(box);
    const std::string text = box.GetText();
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(text, parts, identity)) << text;
    const auto city = std::find(cities.begin(), cities.end(), parts[4].str());
    ASSERT_NE(city, cities.end());
    // The area code in the phone line must be the one at the city's index in areas.txt.
    EXPECT_EQ(areas[static_cast<std::size_t>(city - cities.begin())], parts[5].str()) << text;
  }
  std::filesystem::current_path(previous);
}
