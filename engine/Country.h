#pragma once

#include "engine/RecordBuffer.h"

#include "classlib/core/StringList.h"

#include <bitset>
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
// "01 99 00 ## ##"; its first group is the area.
struct PhoneBlock {
  std::string area;
  std::string pattern;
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
  // Raises EWordListError naming the list's line whose initial (first names, UTF-8) or whole
  // entry (last names) gives a mailbox that is not plain ASCII. Nothing to do without letters.
  void CheckMailboxes(const TStringList& names, bool initialsOnly, const std::string& listName, const std::string& bareName) const;

  // The most bytes a field takes from the conventions (a title, the street address's pattern, a
  // phone number): records are given room for it as for the longest list entry.
  std::size_t LongestValue() const;

  // The line of cities.txt that a line of place facts stands beside.
  std::string CityLine(const struct PlaceFacts& place) const;

  // Appends text to a mailbox: mapped letters replaced, A to Z lower-cased; never more bytes
  // than text has.
  void AppendMailboxPart(std::string_view text, RecordBuffer& out) const;

  std::string shownName = kCountryFileName;
  std::string code = "US";      // ISO 3166-1 alpha-2; the place facts' country
  std::string callingCode = "1"; // E.164's, without the plus
  std::string cityLine = "{city}, {state} {zip}"; // a city line, from its place facts
  std::string trunkPrefix;       // the digits of a national number that E.164 leaves out
  bool numberFirst = true;       // "12 Main St"; false: "Hauptstraße 12"
  std::string streetParts[3] = {"", " ", ""}; // before, between and after the two
  std::int32_t lowestHouse = 1000;
  std::int32_t highestHouse = 9999;
  std::string maleTitle = "Mr.";
  std::string femaleTitle = "Ms.";
  NationalId nationalId = NationalId::UsSsn;
  // Empty: the area code and the window's seven digits (555-01NN for fiction).
  std::vector<PhoneBlock> phones;
  // Per line of cities.txt: the first of its area's blocks in phones, and how many there are.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> blocksOfLine;
  // Empty: the mailbox keeps the names' bytes, A to Z lower-cased.
  std::vector<std::pair<std::string, std::string>> mailboxLetters;
  std::bitset<256> mappedLeads; // the first bytes of mailboxLetters' letters
};

inline void Country::AppendMailboxPart(std::string_view text, RecordBuffer& out) const {
  const std::size_t start = out.Size();
  for (std::size_t i = 0; i < text.size();) {
    std::size_t run = i; // the bytes up to the next mapped letter go in as they are
    while (run < text.size() && !mappedLeads[static_cast<unsigned char>(text[run])]) {
      ++run;
    }
    out += text.substr(i, run - i);
    if (run == text.size()) {
      break;
    }
    i = run;
    bool mapped = false;
    for (const auto& [letter, ascii] : mailboxLetters) {
      if (text.substr(i, letter.size()) == letter) {
        out += ascii;
        i += letter.size();
        mapped = true;
        break;
      }
    }
    if (!mapped) {
      out += text[i++];
    }
  }
  out.LowerCaseAsciiFrom(start); // the mapped letters are lower case already
}
