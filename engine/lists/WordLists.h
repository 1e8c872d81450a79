#pragma once

#include "engine/lists/Country.h"
#include "engine/lists/ListFiles.h"
#include "engine/lists/PlaceFacts.h"
#include "engine/lists/Sex.h"
#include "engine/lists/ValueBytes.h"
#include "engine/lists/WordListError.h"

#include "classlib/core/StringList.h"

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The eight word lists, in the loader's order.
enum class WordList { Males, Females, LastNames, Cities, AreaCodes, Streets, Domains, Extensions };
inline constexpr WordList kAllWordLists[] = {
    WordList::Males,     WordList::Females, WordList::LastNames, WordList::Cities,
    WordList::AreaCodes, WordList::Streets, WordList::Domains,   WordList::Extensions};
static_assert(std::size(kAllWordLists) == std::size(kWordListNames), "one file name a list");

// The word lists of a run, cut into entries with the window's loader and in the window's
// order (first names, then last.txt, cities.txt, areas.txt, streets.txt, domains.txt,
// dom_exts.txt), and checked up front for what would otherwise fail part way: lists that are
// empty or out of step, the country's conventions and the mailbox forms of the names. Whether
// the entries suit an output format is the format's question, answered from Bytes().
class WordLists {
public:
  // Raises EMissingListError naming a list the run needs that files lack, EWordListError for lists
  // the run cannot use.
  WordLists(const ListFiles& files, Sex sex);

  // A list's entries; none for the first names of the sex the run does not make.
  const TStringList& Entries(WordList list) const { return Named(list).list; }
  // What a list's entries hold.
  const ValueBytes& Bytes(WordList list) const { return Named(list).bytes; }
  // The list's name as messages give it (folder/males.txt, or the bare name), and its bare name.
  const std::string& FileName(WordList list) const { return Named(list).fileName; }
  const std::string& BareName(WordList list) const { return Named(list).bareName; }

  // The place facts, which may be missing or out of step with cities.txt.
  const PlaceTable& Places() const { return *places_; }
  // The country's conventions: its country.txt, or the United States' without one.
  const Country& Conventions() const { return country_; }
  // The mailbox forms of the first names' initials and of the last names, line for line (see
  // Country::MailboxForms); empty where the country has no mailbox letters.
  const std::vector<std::string>& MailboxInitials(bool male) const {
    return Named(male ? WordList::Males : WordList::Females).mailboxForms;
  }
  const std::vector<std::string>& MailboxLastNames() const {
    return Named(WordList::LastNames).mailboxForms;
  }

private:
  struct NamedList {
    std::string bareName;
    std::string fileName; // as the messages name it
    TStringList list;
    ValueBytes bytes; // of all its entries
    std::vector<std::string> mailboxForms;
  };

  const NamedList& Named(WordList list) const { return lists_[static_cast<std::size_t>(list)]; }
  NamedList& Named(WordList list) { return lists_[static_cast<std::size_t>(list)]; }
  void Load(NamedList& named, const ListFiles& files, const char* bareName);
  static void Check(NamedList& named);

  std::array<NamedList, std::size(kAllWordLists)> lists_;
  std::unique_ptr<const PlaceTable> places_; // its entries point into its own text
  Country country_;
};
