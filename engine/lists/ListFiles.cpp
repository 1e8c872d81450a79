/*
 * Gathers the bytes of the list files under their bare names, read from a folder or added from
 * memory, and finds them again by bare name. FromFolder reads each word list the sex needs and
 * lets ReadWholeFile raise for one that is not there, but reads the place facts and the
 * conventions only where they exist. Add accepts the same set of names. Both fill one map, so a
 * later Add of a name replaces what was stored under it.
 */
#include "engine/lists/ListFiles.h"

#include "engine/lists/Country.h"
#include "engine/common/OptionError.h"
#include "engine/lists/PlaceFacts.h"

#include "classlib/core/FileRead.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

bool IsWordListName(const std::string& name) {
  return std::find(std::begin(kWordListNames), std::end(kWordListNames), name) !=
         std::end(kWordListNames);
}

bool IsListFileName(const std::string& name) {
  return IsWordListName(name) || name == kPlaceFactsName || name == kCountryFileName;
}

bool FolderHoldsWordLists(const std::string& folder) {
  std::error_code error;
  for (const char* name : kWordListNames) {
    // The error_code overload does not throw, so a folder that cannot be checked counts as holding
    // no such list.
    if (std::filesystem::exists(std::filesystem::path(folder) / name, error)) {
      return true;
    }
  }
  return false;
}

ListFiles ListFiles::FromFolder(const std::string& folder, Sex sex) {
  ListFiles files;
  // An empty folder or "." keeps the bare name, so messages say "males.txt" and not "./males.txt".
  const auto shown = [&](const std::string& bare) {
    return folder.empty() || folder == "." ? bare : (std::filesystem::path(folder) / bare).string();
  };
  for (const char* bareName : kWordListNames) {
    const std::string bare = bareName;
    // Mixed skips neither, so it reads all eight.
    if ((bare == "males.txt" && sex == Sex::Female) ||
        (bare == "females.txt" && sex == Sex::Male)) {
      continue;
    }
    files.files_[bare] = File{shown(bare), ReadWholeFile(shown(bare))};
  }
  for (const char* optional : {kPlaceFactsName, kCountryFileName}) {
    const std::string path = shown(optional);
    std::error_code error;
    // A missing optional file is left out, so Find returns null for it and the run decides whether
    // it is needed.
    if (std::filesystem::exists(path, error)) {
      files.files_[optional] = File{path, ReadWholeFile(path)};
    }
  }
  return files;
}

void ListFiles::Add(const std::string& bareName, std::string bytes) {
  if (!IsListFileName(bareName)) {
    std::string names;
    for (const char* name : kWordListNames) {
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw EOptionError("lists", "'" + bareName + "' is not a word list; the lists are " + names +
                                    ", the place facts " + kPlaceFactsName +
                                    " and the country's conventions " + kCountryFileName);
  }
  // Without a folder the shown name is the bare name itself.
  files_[bareName] = File{bareName, std::move(bytes)};
}

const ListFiles::File* ListFiles::Find(const std::string& bareName) const {
  const auto found = files_.find(bareName);
  return found == files_.end() ? nullptr : &found->second;
}
