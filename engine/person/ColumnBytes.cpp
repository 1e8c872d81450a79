/*
 * Works out, for each column, which bytes its values may contain and how long they can get, from
 * the word lists' own byte summaries, fixed character sets, the country's conventions and every
 * row of the place facts. Joined fields such as street address, e-mail and username are built by
 * adding their parts in the order they are written. The result is indexed by Column and sized for
 * every field including the key, which keeps its default here.
 */
#include "engine/person/ColumnBytes.h"

#include "engine/person/Columns.h"
#include "engine/person/RecordText.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

ValueBytes Fixed(std::string_view bytes, std::size_t longest) {
  ValueBytes part;
  part.bytes = ByteSet(bytes);
  part.longestCharacters = longest;
  part.longestBytes = longest;
  return part;
}

ValueBytes AnyOf(std::initializer_list<std::string_view> values) {
  ValueBytes part;
  for (const std::string_view value : values) {
    part.Add(value);
  }
  return part;
}

} // namespace

std::vector<ValueBytes> ColumnBytesOf(const WordLists& lists, const RecordStyle& style) {
  const auto list = [&](WordList which) -> const ValueBytes& { return lists.Bytes(which); };
  ValueBytes firstNames = list(WordList::Males);
  firstNames |= list(WordList::Females);
  ValueBytes initial = firstNames; // one character, none for an empty first name
  // The initial is one character of a first name, so at most one character and four UTF-8 bytes;
  // min keeps an empty list's zero.
  initial.longestCharacters = std::min<std::uint64_t>(initial.longestCharacters, 1);
  initial.longestBytes = std::min<std::uint64_t>(initial.longestBytes, 4);
  initial.nonText = false;

  std::vector<ValueBytes> columns(kFieldCount); // the key's, where a run has keys, is the run's
  const auto column = [&](Column c) -> ValueBytes& { return columns[static_cast<std::size_t>(c)]; };
  column(Column::Id) = Fixed("0123456789", 20);
  column(Column::Sex) = Fixed("femal", 6);
  column(Column::FirstName) = firstNames;
  column(Column::LastName) = list(WordList::LastNames);
  const Country& country = lists.Conventions();
  ValueBytes between = AnyOf({country.streetParts[1]});
  between.blankAtEnds = false; // inside the value
  // The width is the digit count of the highest house number, 4 for 9999.
  const ValueBytes houseNumber = Fixed("0123456789", IntToStr(country.highestHouse).size());
  for (const ValueBytes& part : {AnyOf({country.streetParts[0]}), houseNumber, between,
                                 list(WordList::Streets), AnyOf({country.streetParts[2]})}) {
    column(Column::StreetAddress) += part;
  }
  column(Column::City) = list(WordList::Cities);
  column(Column::AreaCode) = list(WordList::AreaCodes);
  if (country.phones.empty()) {
    (column(Column::Phone) = list(WordList::AreaCodes)) += Fixed(" 0123456789-", 9);
    column(Column::PhoneE164) = Fixed(
        "+0123456789", country.callingCode.size() + list(WordList::AreaCodes).longestBytes + 8);
  } else {
    std::size_t longest = 0;
    for (const PhoneBlock& block : country.phones) {
      longest = std::max(longest, block.pattern.size());
    }
    column(Column::Phone) = Fixed("0123456789 ()", longest);
    // The extra byte is the plus sign: a longest pattern of 12 with calling code "44" gives 15.
    column(Column::PhoneE164) = Fixed("+0123456789", 1 + country.callingCode.size() + longest);
  }
  ValueBytes mailboxInitial = initial;
  ValueBytes mailboxLastName = list(WordList::LastNames);
  if (!country.mailboxLetters.empty()) { // what the names become in ASCII
    // Where names are spelled out in ASCII for mailboxes, the e-mail and username parts come from
    // those forms for both sexes instead of the names.
    mailboxInitial = ValueBytes{};
    mailboxLastName = ValueBytes{};
    for (const bool male : {true, false}) {
      for (const std::string& form : lists.MailboxInitials(male)) {
        mailboxInitial.Add(form);
      }
    }
    for (const std::string& form : lists.MailboxLastNames()) {
      mailboxLastName.Add(form);
    }
    mailboxInitial.nonText = false;
  }
  // A width of 0 leaves the digits part empty when e-mails are not made unique.
  const ValueBytes uniqueDigits = Fixed("0123456789", style.uniqueEmails ? 21 : 0);
  for (const ValueBytes& part : {mailboxInitial, mailboxLastName, uniqueDigits, Fixed("@", 1),
                                 list(WordList::Domains), list(WordList::Extensions)}) {
    column(Column::Email) += part;
  }
  column(Column::BirthDate) = Fixed("0123456789-", 10);
  column(Column::BirthDateUs) = Fixed("0123456789/", 8);
  column(Column::Title) = AnyOf({country.maleTitle, country.femaleTitle});
  for (const Country::StateTitle& title : country.stateTitles) {
    column(Column::Title).Add(title.title);
  }
  for (const ValueBytes& part : {mailboxInitial, mailboxLastName, uniqueDigits}) {
    column(Column::Username) += part;
  }
  column(Column::Username).nonText = true; // it may be empty, or "null" ("N" and "ull")
  column(Column::Password) = Fixed(kPasswordCharacters, 16);
  column(Column::Ssn) = Fixed("0123456789-", 11);
  for (const Column c : AllColumns()) {
    // This runs after the SSN and phone columns are set, since a later assignment replaces the
    // whole ValueBytes and with it the none flag.
    column(c).none = CountryLacks(country, c);
  }
  column(Column::Uuid) = Fixed("0123456789abcdef-", 36);
  column(Column::Age) = Fixed("0123456789", 3);
  column(Column::CardBrand) =
      Fixed("VisaMastercardAmerican ExpressDiscoverDiners ClubJCBUnionPay", 16);
  column(Column::CardNumber) = Fixed("0123456789", 16);
  column(Column::CardExpiry) = Fixed("0123456789/", 5);
  column(Column::CardCvv) = Fixed("0123456789", 4);
  Record record; // each place field's own function picks its value from a row
  for (const Column c : AllColumns()) {
    if (FieldOf(c).placeFact) {
      column(c) = ValueBytes{};
      for (const PlaceFacts& row : lists.Places().Rows()) {
        // One Record is reused, its place pointer moved to each row, so each place field collects
        // the entry of every row.
        record.place = &row;
        column(c).Add(FieldOf(c).entry(record));
      }
    }
  }
  // Parts joined into one value are not loader words on their own.
  for (const Column c : {Column::StreetAddress, Column::Phone, Column::Email}) {
    column(c).nonText = false;
  }
  return columns;
}
