#pragma once

#include "engine/lists/Sex.h"

#include <map>
#include <string>

// The eight word-list files.
inline constexpr const char* kWordListNames[] = {"males.txt",   "females.txt", "last.txt",
                                                 "cities.txt",  "areas.txt",   "streets.txt",
                                                 "domains.txt", "dom_exts.txt"};

// Whether name is one of the eight.
bool IsWordListName(const std::string& name);
// Whether name is one of the eight, the place facts or the country's conventions, which a
// folder may leave out.
bool IsListFileName(const std::string& name);

// Whether the folder holds at least one of the eight.
bool FolderHoldsWordLists(const std::string& folder);

// The bytes of word-list files, read from a folder or handed over in memory, each with the
// name its messages give it. A file that is not here fails when a run needs it.
class ListFiles {
public:
  struct File {
    std::string shownName; // folder/males.txt, or the bare name
    std::string bytes;
  };

  // Reads the lists a run of this sex needs (Mixed: all eight), in the loader's order, and the
  // place facts and the country's conventions where the folder has them, from folder ("." or
  // empty: the current one, named bare). Raises EFOpenError or EStreamError.
  static ListFiles FromFolder(const std::string& folder, Sex sex);

  // Adds a file under its bare name, replacing one of that name. Raises EOptionError for a
  // name that is not one of the eight, the place facts or the conventions.
  void Add(const std::string& bareName, std::string bytes);

  // The file, or nothing.
  const File* Find(const std::string& bareName) const;

private:
  std::map<std::string, File> files_;
};
