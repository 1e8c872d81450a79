#pragma once

#include "engine/Country.h"
#include "engine/ListFiles.h"
#include "engine/PlaceFacts.h"
#include "engine/Record.h"
#include "engine/RecordFormat.h"
#include "engine/Sex.h"
#include "engine/ComposeIdentity.h"

#include "classlib/core/Exception.h"
#include "classlib/core/StringList.h"

#include <memory>
#include <string>

// A set of word lists that a run cannot use: empty, out of step, or not fit for the format.
// File() is the bare name of the list at fault, Line() its line from 1, or 0 for the whole.
class EWordListError : public Exception {
public:
  EWordListError(std::string message, std::string file, std::int64_t line = 0)
      : Exception(std::move(message)), file_(std::move(file)), line_(line) {}
  const char* ClassName() const noexcept override { return "EWordListError"; }
  const std::string& File() const noexcept { return file_; }
  std::int64_t Line() const noexcept { return line_; }

private:
  std::string file_;
  std::int64_t line_;
};

// A list the run needs that the lists handed over in memory lack; FileName() is its bare name.
class EMissingListError : public EFOpenError {
public:
  explicit EMissingListError(const std::string& bareName)
      : EFOpenError(bareName + " is missing from the lists given", bareName) {}
  const char* ClassName() const noexcept override { return "EMissingListError"; }
};

// The word lists of a run, cut into entries with the window's loader and in the window's
// order (first names, then last.txt, cities.txt, areas.txt, streets.txt, domains.txt,
// dom_exts.txt), and checked up front for what would otherwise fail part way.
class WordLists {
public:
  // Raises EMissingListError naming a list the run needs that files lack, EWordListError for lists
  // the run cannot use.
  WordLists(const ListFiles& files, Sex sex, FormatKind format);

  IdentityLists Male() const { return Lists(males_); }
  // The place facts, which may be missing or out of step with cities.txt.
  const PlaceTable& Places() const { return *places_; }
  // The country's conventions: its country.txt, or the United States' without one.
  const Country& Conventions() const { return country_; }
  // The mailbox forms of the first names' initials and of the last names, line for line (see
  // Country::MailboxForms); empty where the country has no mailbox letters.
  const std::vector<std::string>& MailboxInitials(bool male) const {
    return male ? males_.mailboxForms : females_.mailboxForms;
  }
  const std::vector<std::string>& MailboxLastNames() const { return lastNames_.mailboxForms; }
  IdentityLists Female() const { return Lists(females_); }
  std::size_t LongestEntry() const { return longestEntry_; }
  // What each column (indexed by Column) can hold when records are written in this style.
  std::vector<ColumnBytes> Bytes(const RecordStyle& style) const;

private:
  struct NamedList {
    std::string bareName;
    std::string fileName; // as the messages name it
    TStringList list;
    ColumnBytes bytes; // of all its entries
    std::vector<std::string> mailboxForms;
  };

  void Load(NamedList& named, const ListFiles& files, const char* bareName);
  void Check(NamedList& named, FormatKind format);
  IdentityLists Lists(const NamedList& firstNames) const;

  std::size_t longestEntry_ = 0;
  NamedList males_, females_, lastNames_, cities_, areaCodes_, streets_, domains_, extensions_;
  std::unique_ptr<const PlaceTable> places_; // its entries point into its own text
  Country country_;
};
