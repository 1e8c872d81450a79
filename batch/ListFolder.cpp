/*
 * Order of choice: -d as given, then the country's shipped folder, then the current folder if it
 * holds any of the lists, and last the installed folder, which is then marked as installed.
 */
#include "batch/ListFolder.h"

#include "engine/lists/ListFiles.h"

ListFolder ChooseListFolder(const std::optional<std::string>& given, const ShippedCountry* country) {
  ListFolder folder{given.value_or("."), false, InstalledListFolder()};
  if (given) {
    return folder;
  }
  if (country != nullptr) {
    folder.path = ShippedCountryFolder(folder.installedPath, *country);
    folder.country = country;
    return folder;
  }
  if (FolderHoldsWordLists(".")) {
    return folder;
  }
  folder.path = folder.installedPath;
  folder.installed = true;
  return folder;
}
