/*
 * Loads and checks a run's word lists, then summarises what each output column can hold. The
 * constructor loads every needed list, then checks each one, recording its byte summary and the
 * longest entry. It then builds the place table and the country conventions, checks that there are
 * at least as many area codes as cities, and computes mailbox forms. Bytes later combines these
 * per-list summaries with the country's conventions into one ColumnBytes per column.
 */
#include "engine/WordLists.h"

#include "engine/RecordText.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <string_view>

WordLists::WordLists(const ListFiles& files, Sex sex, FormatKind format) {
  std::vector<NamedList*> loaded;
  // Female loads only females.txt and Male loads only males.txt. Any other sex loads both lists,
  // and the lists not loaded are left empty.
  if (sex != Sex::Female) {
    Load(males_, files, "males.txt");
    loaded.push_back(&males_);
  }
  if (sex != Sex::Male) {
    Load(females_, files, "females.txt");
    loaded.push_back(&females_);
  }
  // This order becomes the order of loaded, so checks run and report problems in this order after
  // the first names.
  for (auto [named, bareName] : {std::pair{&lastNames_, "last.txt"},
                                 {&cities_, "cities.txt"},
                                 {&areaCodes_, "areas.txt"},
                                 {&streets_, "streets.txt"},
                                 {&domains_, "domains.txt"},
                                 {&extensions_, "dom_exts.txt"}}) {
    Load(*named, files, bareName);
    loaded.push_back(named);
  }

  // Every file is found before any entry is checked, so a missing list is reported before a bad
  // entry in another list.
  for (NamedList* named : loaded) {
    Check(*named, format);
  }
  const ListFiles::File* places = files.Find(kPlaceFactsName);
  // Named as cities.txt is, from the same folder, also when it is missing.
  const std::string placesName =
      places ? places->shownName
             : cities_.fileName.substr(0, cities_.fileName.size() - cities_.bareName.size()) +
                   kPlaceFactsName;
  const ListFiles::File* country = files.Find(kCountryFileName);
  if (country != nullptr) {
    country_ = Country(country->bytes, country->shownName);
  }
  // A folder with conventions has place facts of its own country only.
  places_ = std::make_unique<const PlaceTable>(places ? &places->bytes : nullptr, placesName,
                                               cities_.list, cities_.fileName, country_,
                                               country != nullptr);
  // Line N of areas.txt pairs with line N of cities.txt. For example, 100 cities with 99 area
  // codes throws here, and extra area codes are allowed.
  if (areaCodes_.list.Count() < cities_.list.Count()) {
    throw EWordListError(areaCodes_.fileName + " has " + IntToStr(areaCodes_.list.Count()) +
                         " area codes but " + cities_.fileName + " has " +
                         IntToStr(cities_.list.Count()) +
                         " cities: line N of the one is the area code of line N of the other",
                         areaCodes_.bareName);
  }
  // This runs only after the count check above has passed.
  country_.MatchAreas(areaCodes_.list, cities_.list.Count(), areaCodes_.fileName);
  // Country values count toward the longest entry because RunReader sizes a record's room from
  // LongestEntry.
  longestEntry_ = std::max(longestEntry_, country_.LongestValue());
  for (NamedList* names : {&males_, &females_, &lastNames_}) {
    // The second argument is true for the two first-name lists and false for last names.
    names->mailboxForms = country_.MailboxForms(names->list, names != &lastNames_,
                                                names->fileName, names->bareName);
  }
}

void WordLists::Load(NamedList& named, const ListFiles& files, const char* bareName) {
  named.bareName = bareName;
  const ListFiles::File* file = files.Find(bareName);
  if (file == nullptr) {
    throw EMissingListError(bareName);
  }
  named.fileName = file->shownName;
  named.list.SetText(file->bytes);
}

void WordLists::Check(NamedList& named, FormatKind format) {
  // An empty list is refused here, so later code can pick an entry from any list.
  if (named.list.Count() == 0) {
    throw EWordListError(named.fileName + " has no entries", named.bareName);
  }
  const auto where = [&](std::int32_t index) {
    return named.fileName + ", line " + IntToStr(std::int64_t{index} + 1);
  };
  for (std::int32_t i = 0; i < named.list.Count(); ++i) {
    const std::string_view entry = named.list.Get(i);
    // Every entry feeds the longest-entry figure and the list's byte summary, whatever the format.
    longestEntry_ = std::max(longestEntry_, entry.size());
    named.bytes.Add(entry);
    if (FormatOf(format).utf8Only) {
      if (const std::size_t bad = FirstInvalidUtf8Byte(entry); bad != std::string_view::npos) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(entry[bad]);
        // The bad byte is shown as two hex digits from its high and low nibbles. For example, byte
        // 0xE9 gives kHex[14] and kHex[9], which print as "E9".
        throw EWordListError(where(i) + ", byte " + IntToStr(static_cast<std::int64_t>(bad) + 1) +
                             " (0x" + kHex[byte >> 4] + kHex[byte & 15] +
                             "): not UTF-8, which this format needs; save the list as UTF-8",
                             named.bareName, std::int64_t{i} + 1);
      }
    }
    if (FormatOf(format).refusesTabs && entry.find('\t') != std::string_view::npos) {
      throw EWordListError(where(i) + ": holds a tab, which a TSV field cannot carry",
                           named.bareName, std::int64_t{i} + 1);
    }
  }
}

IdentityLists WordLists::Lists(const NamedList& firstNames) const {
  return IdentityLists{firstNames.list, lastNames_.list, cities_.list,    areaCodes_.list,
                       streets_.list,   domains_.list,   extensions_.list};
}

std::vector<ColumnBytes> WordLists::Bytes(const RecordStyle& style) const {
  const auto fixed = [](std::string_view bytes, std::size_t longest) {
    ColumnBytes part;
    part.bytes = ByteSet(bytes);
    part.longestCharacters = longest;
    part.longestBytes = longest;
    return part;
  };
  ColumnBytes firstNames = males_.bytes;
  firstNames |= females_.bytes;
  ColumnBytes initial = firstNames; // one character, none for an empty first name
  // An initial is one character, which takes at most 4 bytes in UTF-8, so both limits are capped.
  initial.longestCharacters = std::min<std::uint64_t>(initial.longestCharacters, 1);
  initial.longestBytes = std::min<std::uint64_t>(initial.longestBytes, 4);
  initial.nonText = false;

  std::vector<ColumnBytes> columns(AllColumns().size());
  const auto column = [&](Column c) -> ColumnBytes& {
    return columns[static_cast<std::size_t>(c)];
  };
  column(Column::Id) = fixed("0123456789", 20);
  column(Column::Sex) = fixed("femal", 6);
  column(Column::FirstName) = firstNames;
  column(Column::LastName) = lastNames_.bytes;
  const Country& country = country_;
  const auto anyOf = [](std::initializer_list<std::string_view> values) {
    ColumnBytes part;
    for (const std::string_view value : values) {
      part.Add(value);
    }
    return part;
  };
  ColumnBytes between = anyOf({country.streetParts[1]});
  between.blankAtEnds = false; // inside the value
  const ColumnBytes houseNumber =
      fixed("0123456789", IntToStr(country.highestHouse).size());
  for (const ColumnBytes& part : {anyOf({country.streetParts[0]}), houseNumber, between,
                                  streets_.bytes, anyOf({country.streetParts[2]})}) {
    column(Column::StreetAddress) += part;
  }
  column(Column::City) = cities_.bytes;
  column(Column::AreaCode) = areaCodes_.bytes;
  // Without phone blocks, a phone is an area code followed by up to 9 digits, blanks or dashes.
  // The E.164 form allows the calling code, the longest area code and 8 more. A 1-byte code with
  // 3-byte area codes gives 12 bytes.
  if (country.phones.empty()) {
    (column(Column::Phone) = areaCodes_.bytes) += fixed(" 0123456789-", 9);
    column(Column::PhoneE164) =
        fixed("+0123456789", country.callingCode.size() + areaCodes_.bytes.longestBytes + 8);
  } else {
    std::size_t longest = 0;
    for (const PhoneBlock& block : country.phones) {
      longest = std::max(longest, block.pattern.size());
    }
    column(Column::Phone) = fixed("0123456789 ", longest);
    // The extra 1 is the leading plus. A 12-byte longest pattern with a 2-byte calling code allows
    // 15 bytes.
    column(Column::PhoneE164) = fixed("+0123456789", 1 + country.callingCode.size() + longest);
  }
  ColumnBytes mailboxInitial = initial;
  ColumnBytes mailboxLastName = lastNames_.bytes;
  // When the country has mailbox letters, both summaries are rebuilt only from the mailbox forms,
  // replacing the names' own bytes.
  if (!country.mailboxLetters.empty()) { // what the names become in ASCII
    mailboxInitial = ColumnBytes{};
    mailboxLastName = ColumnBytes{};
    for (const NamedList* names : {&males_, &females_, &lastNames_}) {
      for (const std::string& form : names->mailboxForms) {
        (names == &lastNames_ ? mailboxLastName : mailboxInitial).Add(form);
      }
    }
    mailboxInitial.nonText = false;
  }
  // The parts are the initial, the last name, and up to 21 digits only when uniqueEmails is set
  // (none otherwise). Then come the at sign, the domain and the extension.
  for (const ColumnBytes& part :
       {mailboxInitial, mailboxLastName, fixed("0123456789", style.uniqueEmails ? 21 : 0), fixed("@", 1),
        domains_.bytes, extensions_.bytes}) {
    column(Column::Email) += part;
  }
  column(Column::BirthDate) = fixed("0123456789-", 10);
  column(Column::BirthDateUs) = fixed("0123456789/", 8);
  column(Column::Title) = anyOf({country.maleTitle, country.femaleTitle});
  for (const ColumnBytes& part :
       {mailboxInitial, mailboxLastName, fixed("0123456789", style.uniqueEmails ? 21 : 0)}) {
    column(Column::Username) += part;
  }
  column(Column::Username).nonText = true; // it may be empty, or "null" ("N" and "ull")
  column(Column::Password) = fixed(kPasswordCharacters, 16);
  column(Column::Ssn) = fixed("0123456789-", 11);
  // Columns assigned after this loop get the none of their new value, not country.Lacks.
  for (const Column c : AllColumns()) {
    column(c).none = country.Lacks(c);
  }
  column(Column::Uuid) = fixed("0123456789abcdef-", 36);
  column(Column::Age) = fixed("0123456789", 3);
  column(Column::CardBrand) = fixed("VisaMastercardAmerican ExpressDiscoverDiners ClubJCBUnionPay", 16);
  column(Column::CardNumber) = fixed("0123456789", 16);
  column(Column::CardExpiry) = fixed("0123456789/", 5);
  column(Column::CardCvv) = fixed("0123456789", 4);
  // Place-fact columns take their summary from the place table, replacing anything set above.
  for (const Column c : AllColumns()) {
    if (FieldOf(c).placeFact) {
      column(c) = places_->Bytes(c);
    }
  }
  // Parts joined into one value are not loader words on their own.
  for (const Column c : {Column::StreetAddress, Column::Phone, Column::Email}) {
    column(c).nonText = false;
  }
  return columns;
}
