#pragma once

#include "engine/lists/ShippedCountries.h"

#include <optional>
#include <string>

// Where a run reads its word lists: the folder given with -d, or the installed lists of the
// country given with --country; otherwise the current folder, unless it holds none of the
// eight lists, then the lists installed with the program.
struct ListFolder {
  std::string path;          // "." for the current folder
  bool installed = false;    // chosen because the current folder holds no list
  std::string installedPath; // where the installed lists are, for messages
  const ShippedCountry* country = nullptr; // the shipped country whose lists these are
};

ListFolder ChooseListFolder(const std::optional<std::string>& given, const ShippedCountry* country);

// The installed lists' folder: the package's data folder on Linux, the wordlists folder
// beside the program on Windows.
std::string InstalledListFolder();
