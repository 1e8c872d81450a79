/*
 * Loads and checks the word lists a sex needs, then reads the country's conventions and builds the
 * place table, the area matching and the mailbox forms from them. Every list is loaded before any
 * is checked, so a missing list raises EMissingListError before an empty one raises
 * EWordListError. The conventions must be read before the place table, MatchAreas and
 * MailboxForms, which all use them.
 */
#include "engine/lists/WordLists.h"

#include "classlib/core/Text.h"

#include <string_view>

WordLists::WordLists(const ListFiles& files, Sex sex) {
  std::vector<NamedList*> loaded;
  // Skips the same first-name list that ListFiles::FromFolder leaves unread for this sex.
  for (const WordList list : kAllWordLists) {
    if ((list == WordList::Males && sex == Sex::Female) ||
        (list == WordList::Females && sex == Sex::Male)) {
      continue;
    }
    Load(Named(list), files, kWordListNames[static_cast<std::size_t>(list)]);
    loaded.push_back(&Named(list));
  }
  for (NamedList* named : loaded) {
    Check(*named);
  }
  const NamedList& cities = Named(WordList::Cities);
  const NamedList& areaCodes = Named(WordList::AreaCodes);
  const ListFiles::File* places = files.Find(kPlaceFactsName);
  // Named as cities.txt is, from the same folder, also when it is missing.
  const std::string placesName =
      places ? places->shownName
             : cities.fileName.substr(0, cities.fileName.size() - cities.bareName.size()) +
                   kPlaceFactsName;
  const ListFiles::File* country = files.Find(kCountryFileName);
  // Without the file, country_ keeps its United States defaults.
  if (country != nullptr) {
    country_ = Country(country->bytes, country->shownName);
  }
  // A folder with conventions has place facts of its own country only.
  places_ =
      std::make_unique<const PlaceTable>(places ? &places->bytes : nullptr, placesName, cities.list,
                                         cities.fileName, country_, country != nullptr);
  // areas.txt may have more lines than cities.txt; only the first cityCount are matched.
  if (areaCodes.list.Count() < cities.list.Count()) {
    throw EWordListError(areaCodes.fileName + " has " + IntToStr(areaCodes.list.Count()) +
                             " area codes but " + cities.fileName + " has " +
                             IntToStr(cities.list.Count()) +
                             " cities: line N of the one is the area code of line N of the other",
                         areaCodes.bareName);
  }
  country_.MatchAreas(areaCodes.list, cities.list.Count(), areaCodes.fileName);
  for (const WordList list : {WordList::Males, WordList::Females, WordList::LastNames}) {
    NamedList& names = Named(list);
    // First names give only their initial's mailbox form, last names the whole name.
    names.mailboxForms = country_.MailboxForms(names.list, list != WordList::LastNames,
                                               names.fileName, names.bareName);
  }
}

void WordLists::Load(NamedList& named, const ListFiles& files, const char* bareName) {
  // Set before the lookup so the list's bare name is known even when it is missing.
  named.bareName = bareName;
  const ListFiles::File* file = files.Find(bareName);
  if (file == nullptr) {
    throw EMissingListError(bareName);
  }
  named.fileName = file->shownName;
  named.list.SetText(file->bytes);
}

void WordLists::Check(NamedList& named) {
  // An empty list raises here; otherwise each entry's bytes and lengths feed the list's
  // ValueBytes.
  if (named.list.Count() == 0) {
    throw EWordListError(named.fileName + " has no entries", named.bareName);
  }
  for (std::int32_t i = 0; i < named.list.Count(); ++i) {
    named.bytes.Add(named.list.Get(i));
  }
}
