/*
 * Parses a country's conventions file, one tab-separated key and its values per line, into the
 * Country's fields, then derives each phone block's E.164 form. Empty lines and lines starting
 * with # are skipped; every other line must be UTF-8 and use a known key, and keys other than
 * phone, mailbox_letter and title may appear once. Each failure raises EWordListError naming the
 * line. Once built, MatchAreas ties each areas.txt line to its run of phone blocks, CityLine fills
 * the city-line pattern, and MailboxForms turns names into mailbox text through the mailbox_letter
 * mappings.
 */
#include "engine/lists/Country.h"

#include "engine/lists/WordListError.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>

namespace {

// Every tab starts a field, so "a\t\tb" gives three fields with an empty middle one and a line
// without a tab gives one; the result is never empty, so f[0] always exists.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // With no tab left, a length of npos takes the rest of the line.
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) {
      return fields;
    }
    start = tab + 1;
  }
}

// What an e-mail address's mailbox is made of.
constexpr std::string_view kMailboxCharacters = "abcdefghijklmnopqrstuvwxyz0123456789._-";

bool AllOf(std::string_view text, std::string_view allowed) {
  // Empty text never passes, so every caller also refuses an empty value.
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

std::int32_t HouseNumber(std::string_view text) {
  std::int32_t value = 0;
  // Anything but one to five digits gives -1, so the value is at most 99999 and from_chars cannot
  // overflow.
  if (!AllOf(text, "0123456789") || text.size() > 5) {
    return -1;
  }
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

} // namespace

Country::Country(std::string_view bytes, std::string name) : shownName(std::move(name)) {
  TStringList lines;
  lines.SetText(std::string(bytes));
  // Repeatable keys are never recorded here.
  std::set<std::string> seen; // the keys given once
  // Index 0 is the male, 1 the female title that holds for all states.
  bool titles[2] = {false, false};
  for (std::int32_t i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines.Get(i);
    const std::int64_t lineNumber = std::int64_t{i} + 1;
    // fail always throws, so the code after it in each branch runs only on valid input.
    const auto fail = [&](const std::string& problem) {
      throw EWordListError(shownName + ", line " + IntToStr(lineNumber) + ": " + problem,
                           kCountryFileName, lineNumber);
    };
    if (line.empty() || line[0] == '#') {
      continue;
    }
    if (FirstInvalidUtf8Byte(line) != std::string_view::npos) {
      fail("not UTF-8 text");
    }
    const std::vector<std::string_view> f = SplitTabs(line);
    const std::string key(f[0]);
    // Counts the values after the key: want(2, ...) needs exactly three fields.
    const auto want = [&](std::size_t values, const char* form) {
      if (f.size() != values + 1) {
        fail("'" + key + "' wants " + form + ", tab-separated");
      }
    };
    const bool repeatable = key == "phone" || key == "mailbox_letter" || key == "title";
    if (!repeatable && !seen.insert(key).second) {
      fail("'" + key + "' is given twice");
    }
    if (key == "code") {
      want(1, "a two-letter ISO 3166 code");
      if (f[1].size() != 2 || !AllOf(f[1], "ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        fail("the code is two capital letters, as FR");
      }
      code = f[1];
    } else if (key == "calling_code") {
      want(1, "the digits after + in E.164");
      // Example: 33 passes; 033 and 1234 fail.
      if (!AllOf(f[1], "0123456789") || f[1].size() > 3 || f[1][0] == '0') {
        fail("a calling code is one to three digits, not starting with 0, as 33");
      }
      callingCode = f[1];
    } else if (key == "trunk_prefix") {
      want(1, "the digits a national number starts with and E.164 leaves out");
      if (!AllOf(f[1], "0123456789") || f[1].size() > 2) {
        fail("a trunk prefix is one or two digits, as 0");
      }
      trunkPrefix = f[1];
    } else if (key == "city_line") {
      want(1, "a pattern of {city}, {state}, {zip} and {county_code}, as {zip} {city}");
      if (f[1].find("{city}") == std::string_view::npos) {
        fail("the city line holds {city}");
      }
      cityLine = f[1];
    } else if (key == "street_address") {
      want(1, "a pattern such as {number} {street}");
      const std::size_t number = f[1].find("{number}");
      const std::size_t street = f[1].find("{street}");
      if (number == std::string_view::npos || street == std::string_view::npos ||
          f[1].find("{number}", number + 1) != std::string_view::npos ||
          f[1].find("{street}", street + 1) != std::string_view::npos) {
        fail("the pattern holds {number} and {street} once each");
      }
      // Example: "{number} {street}" gives first 0, second 9 and firstEnd 8, so the parts are "",
      // " " and "", with numberFirst true.
      numberFirst = number < street;
      const std::size_t first = std::min(number, street);
      const std::size_t second = std::max(number, street);
      const std::size_t firstEnd = first + 8; // "{number}" and "{street}" are 8 bytes each
      streetParts[0] = f[1].substr(0, first);
      streetParts[1] = f[1].substr(firstEnd, second - firstEnd);
      streetParts[2] = f[1].substr(second + 8);
    } else if (key == "house_numbers") {
      want(2, "the lowest and the highest house number");
      lowestHouse = HouseNumber(f[1]);
      highestHouse = HouseNumber(f[2]);
      // HouseNumber's -1 fails the lowest-of-1 test; the 99999 bound is already kept by its
      // five-digit limit.
      if (lowestHouse < 1 || highestHouse < lowestHouse || highestHouse > 99999) {
        fail("house numbers run from a lowest of 1 or more to a highest of at most 99999");
      }
    } else if (key == "title") {
      if (f.size() != 3 && f.size() != 4) {
        fail("'title' wants male or female, then the title, then, for some states only, "
             "their codes separated by spaces, tab-separated");
      }
      if (f[1] != "male" && f[1] != "female") {
        fail("a title is for male or female");
      }
      const bool male = f[1] == "male";
      // A title with no states is its sex's default, given once; a title with states adds one
      // StateTitle for each code.
      if (f.size() == 3) {
        if (titles[male ? 0 : 1]) {
          fail("the " + std::string(f[1]) + " title is given twice");
        }
        titles[male ? 0 : 1] = true;
        (male ? maleTitle : femaleTitle) = f[2];
        continue;
      }
      if (f[3].empty() || f[3].front() == ' ' || f[3].back() == ' ' ||
          f[3].find("  ") != std::string_view::npos) {
        fail("the states of a title are their codes, separated by single spaces, as GE VD");
      }
      // The last code ends at size (find's npos cut to size), and start then passes size, ending
      // the loop: "GE VD" gives GE, then VD.
      for (std::size_t start = 0; start <= f[3].size();) {
        const std::size_t space = std::min(f[3].find(' ', start), f[3].size());
        const std::string state(f[3].substr(start, space - start));
        if (std::any_of(stateTitles.begin(), stateTitles.end(),
                        [&](const StateTitle& t) { return t.male == male && t.state == state; })) {
          fail("the " + std::string(f[1]) + " title in " + state + " is given twice");
        }
        stateTitles.push_back({state, male, std::string(f[2])});
        start = space + 1;
      }
    } else if (key == "national_id") {
      want(1, "us-ssn or none");
      if (f[1] == "us-ssn") {
        nationalId = NationalId::UsSsn;
      } else if (f[1] == "none") {
        nationalId = NationalId::None;
      } else {
        fail("the national identifier is us-ssn or none");
      }
    } else if (key == "phone" && f.size() == 2 && f[1] == "none") {
      noPhones = true;
    } else if (key == "phone") {
      want(2, "the areas.txt entry, then the number with # for each drawn digit (or none alone)");
      const std::string_view area = f[1];
      const std::string_view pattern = f[2];
      std::string firstGroupDigits;
      // The first group runs to the first space, brackets left out: "(02) 5550 ####" gives 02,
      // which must equal the area.
      for (const char c : pattern.substr(0, pattern.find(' '))) {
        if (c != '(' && c != ')') {
          firstGroupDigits += c;
        }
      }
      if (!AllOf(pattern, "0123456789# ()") || firstGroupDigits != area ||
          !AllOf(area, "0123456789") || pattern.back() == ' ') {
        fail("a phone pattern is digits, spaces, brackets and #, its first group the area: "
             "01 99 00 ## ##, (02) 5550 ####");
      }
      // The 64-character limit keeps each pattern position within the std::uint8_t that patternAt
      // stores it in.
      if (pattern.size() > 64 || std::count(pattern.begin(), pattern.end(), '#') > 9) {
        fail("a phone pattern is at most 64 characters, with at most 9 #");
      }
      PhoneBlock& block = phones.emplace_back();
      block.area = area;
      block.pattern = pattern;
    } else if (key == "mailbox_letter") {
      // Each mapping is a source letter and its replacement, applied in file order by
      // MailboxForms.
      want(2, "a letter, then the ASCII it becomes in e-mail addresses (or nothing)");
      // No longer than the letter, so that an address never outgrows the names' bytes.
      if (f[1].empty() || FirstCharacter(f[1], true).size() != f[1].size() ||
          f[2].size() > f[1].size() ||
          (!f[2].empty() && !AllOf(f[2], kMailboxCharacters))) {
        fail("one letter becomes as many bytes or fewer of lower-case ASCII letters, digits, "
             "dots, dashes, or nothing");
      }
      mailboxLetters.emplace_back(f[1], f[2]);
    } else {
      fail("'" + key +
           "' is not a convention; they are code, calling_code, trunk_prefix, city_line, "
           "street_address, house_numbers, title, national_id, phone (or phone none) and "
           "mailbox_letter");
    }
  }
  // Checked after all lines, since "phone none" and phone blocks may come in any order.
  if (noPhones && !phones.empty()) {
    throw EWordListError(shownName + ": 'phone none' says the country has no numbers for "
                                     "fiction, but phone blocks are given too",
                         kCountryFileName);
  }
  // True only for the pattern "{number} {street}" with house numbers 1000 to 9999.
  windowsStreet = numberFirst && streetParts[0].empty() && streetParts[1] == " " &&
                  streetParts[2].empty() && lowestHouse == 1000 && highestHouse == 9999;
  for (PhoneBlock& block : phones) {
    // Each block's area must begin with the trunk prefix: with prefix 0, area 01 passes and 11
    // fails.
    if (block.area.compare(0, trunkPrefix.size(), trunkPrefix) != 0) {
      throw EWordListError(shownName + ": the phone pattern " + block.pattern +
                               " does not start with the trunk prefix " + trunkPrefix,
                           kCountryFileName);
    }
    // E.164: the calling code, then the pattern's digits and # without the trunk prefix.
    block.e164 = "+" + callingCode;
    // Example: calling code 33, prefix 0 and pattern "01 99 00 ## ##" skip the spaces and the
    // first 0, making e164 "+3319900####"; the first # sits at pattern position 9 and e164
    // position 8, and numbers grows tenfold for each of the four #.
    std::size_t trunkDigits = trunkPrefix.size();
    for (std::size_t i = 0; i < block.pattern.size(); ++i) {
      const char c = block.pattern[i];
      if (c == ' ' || c == '(' || c == ')') {
        continue;
      }
      if (trunkDigits > 0) { // digits, as the check above found
        --trunkDigits;
        continue;
      }
      if (c == '#') {
        block.patternAt[block.drawn] = static_cast<std::uint8_t>(i);
        block.e164At[block.drawn++] = static_cast<std::uint8_t>(block.e164.size());
        block.numbers *= 10;
      }
      block.e164 += c;
    }
  }
}

std::string Country::CityLine(std::string_view city, std::string_view state, std::string_view zip,
                              std::string_view countyCode) const {
  std::string line;
  // At each position the four markers are tried, otherwise one byte is copied; inserted values are
  // not scanned again. Example: "{zip} {city}" with zip 75001 and city Paris gives "75001 Paris".
  for (std::size_t i = 0; i < cityLine.size();) {
    bool replaced = false;
    for (const auto& [marker, value] :
         {std::pair<std::string_view, std::string_view>{"{city}", city},
          {"{state}", state},
          {"{zip}", zip},
          {"{county_code}", countyCode}}) {
      if (std::string_view(cityLine).substr(i, marker.size()) == marker) {
        line += value;
        i += marker.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      line += cityLine[i++];
    }
  }
  return line;
}

void Country::MatchAreas(const TStringList& areas, std::int32_t cityCount,
                         const std::string& areasName) {
  // With no phone blocks, returns before blocksOfLine is cleared.
  if (phones.empty()) {
    return;
  }
  std::map<std::string_view, std::pair<std::uint32_t, std::uint32_t>> byArea;
  // The stable sort groups blocks by area, keeping file order within an area; byArea maps each
  // area to its first index and count, and its keys are views of the sorted blocks' strings, so
  // phones must not change while it is in use.
  std::stable_sort(phones.begin(), phones.end(),
                   [](const PhoneBlock& a, const PhoneBlock& b) { return a.area < b.area; });
  for (std::uint32_t i = 0; i < phones.size(); ++i) {
    auto [at, added] = byArea.try_emplace(phones[i].area, i, 0);
    ++at->second.second;
  }
  blocksOfLine.clear();
  // Only the first cityCount lines are matched; line i must name an area that has blocks, and
  // blocksOfLine[i] takes that area's first index and count.
  for (std::int32_t i = 0; i < cityCount; ++i) {
    const auto found = byArea.find(areas.Get(i));
    if (found == byArea.end()) {
      throw EWordListError(areasName + ", line " + IntToStr(std::int64_t{i} + 1) + ": " +
                               std::string(areas.Get(i)) + " has no phone block in " +
                               shownName,
                           "areas.txt", std::int64_t{i} + 1);
    }
    blocksOfLine.push_back(found->second);
  }
}

std::vector<std::string> Country::MailboxForms(const TStringList& names, bool initialsOnly,
                                               const std::string& listName,
                                               const std::string& bareName) const {
  std::vector<std::string> forms;
  // With no mappings the result is empty, not one form per name.
  if (mailboxLetters.empty()) {
    return forms;
  }
  for (std::int32_t i = 0; i < names.Count(); ++i) {
    const std::string_view name = names.Get(i);
    // With initialsOnly, only a name's first character is mapped.
    const std::string_view part = initialsOnly ? FirstCharacter(name, true) : name;
    std::string& form = forms.emplace_back();
    for (std::size_t at = 0; at < part.size();) {
      // At each position the first mapping in file order whose letter matches wins; an unmapped
      // byte is copied as it is.
      const auto mapped = std::find_if(mailboxLetters.begin(), mailboxLetters.end(),
                                       [&](const auto& letter) {
                                         return part.substr(at, letter.first.size()) == letter.first;
                                       });
      if (mapped != mailboxLetters.end()) {
        form += mapped->second;
        at += mapped->first.size();
      } else {
        form += part[at++];
      }
    }
    LowerCaseAsciiInPlace(form.data(), form.size()); // the mapped letters are lower case already
    // Any byte outside lower-case ASCII letters, digits, dot, underscore and dash fails, such as
    // an unmapped accented letter or a space.
    if (form.find_first_not_of(kMailboxCharacters) != std::string::npos) {
      throw EWordListError(listName + ", line " + IntToStr(std::int64_t{i} + 1) + ": " +
                               std::string(name) +
                               " gives an e-mail address letters that are not ASCII; add "
                               "mailbox_letter lines for them to " + shownName,
                           bareName, std::int64_t{i} + 1);
    }
  }
  return forms;
}
