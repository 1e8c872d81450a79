#pragma once

#include "classlib/core/StringList.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file of a country's conventions, beside its lists.
inline constexpr const char* kCountryFileName = "country.txt";

// The national identifier a country's people get, by a rule the engine knows, or none.
enum class NationalId {
  UsSsn, // 9XX-GG-SSSS, never an SSN, ITIN or ATIN
  None,  // no form is known that can never be someone's: the field stays empty
};

// A block of telephone numbers set aside for fiction, for the places whose areas.txt entry is
// area. The pattern is the number as the country writes it, '#' standing for a drawn digit:
// "01 99 00 ## ##" or "(02) 5550 ####"; the digits of its first group are the area.
struct PhoneBlock {
  std::string area;
  std::string pattern;
  std::string e164;         // "+33199 00####": the calling code, the digits without the trunk prefix
  std::int32_t numbers = 1; // how many it holds: 10 to the number of #
  std::uint8_t drawn = 0;   // the number of #
  std::uint8_t patternAt[9] = {}; // where each # stands in pattern, and in e164
  std::uint8_t e164At[9] = {};
};

// The values the fields read where countries differ: a folder's country.txt, or, for a folder
// without one, the United States'. Lines are "key<TAB>value[<TAB>value]"; empty lines and lines
// starting with # are notes.
class Country {
public:
  Country() = default;
  // Raises EWordListError naming the file (as shownName) and the line.
  Country(std::string_view bytes, std::string shownName);

  // Ties each of the first cityCount lines of areas.txt to its phone blocks; raises
  // EWordListError naming the line of areas.txt that has none. Nothing to do without blocks.
  void MatchAreas(const TStringList& areas, std::int32_t cityCount, const std::string& areasName);

  // The mailbox part of each entry of a list, its initial (first names, UTF-8) or all of it (last
  // names), in ASCII by the mailbox letters; nothing without letters. Raises EWordListError
  // naming the list's line whose part would not be plain ASCII.
  std::vector<std::string> MailboxForms(const TStringList& names, bool initialsOnly,
                                        const std::string& listName,
                                        const std::string& bareName) const;

  // The line of cities.txt of a place, by the city line's pattern.
  std::string CityLine(std::string_view city, std::string_view state, std::string_view zip,
                       std::string_view countyCode) const;

  std::string shownName = kCountryFileName;
  std::string code = "US";      // ISO 3166-1 alpha-2; the place facts' country
  std::string callingCode = "1"; // E.164's, without the plus
  std::string cityLine = "{city}, {state} {zip}"; // a city line, from its place facts
  std::string trunkPrefix;       // the digits of a national number that E.164 leaves out
  bool numberFirst = true;       // "12 Main St"; false: "Hauptstraße 12"
  std::string streetParts[3] = {"", " ", ""}; // before, between and after the two
  std::int32_t lowestHouse = 1000;
  std::int32_t highestHouse = 9999;
  bool windowsStreet = true; // "1234 Main St": the window's number, a space, the street
  std::string maleTitle = "Mr.";
  std::string femaleTitle = "Ms.";
  // Titles of the places in some states, where their language writes them otherwise
  // (Switzerland's French-speaking cantons: M. and Mme); the others' are the two above.
  struct StateTitle {
    std::string state; // as the place facts' state: GE
    bool male = true;
    std::string title;
  };
  std::vector<StateTitle> stateTitles;
  // The title of a person of that sex in that state.
  std::string_view TitleIn(std::string_view state, bool male) const {
    for (const StateTitle& t : stateTitles) {
      if (t.male == male && t.state == state) {
        return t.title;
      }
    }
    return male ? maleTitle : femaleTitle;
  }
  NationalId nationalId = NationalId::UsSsn;
  // Empty: the area code and the window's seven digits (555-01NN for fiction), unless noPhones.
  std::vector<PhoneBlock> phones;
  // The country sets no numbers aside for fiction, so its people have no phone fields.
  bool noPhones = false;
  // Per line of cities.txt: the first of its area's blocks in phones, and how many there are.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> blocksOfLine;
  // Empty: the mailbox keeps the names' bytes, A to Z lower-cased.
  std::vector<std::pair<std::string, std::string>> mailboxLetters;
};

