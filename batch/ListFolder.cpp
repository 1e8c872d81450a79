#include "batch/ListFolder.h"

#include "batch/BatchWordLists.h"

#include <filesystem>
#include <system_error>

ListFolder ChooseListFolder(const std::optional<std::string>& given) {
  ListFolder folder{given.value_or("."), false, InstalledListFolder()};
  if (given) {
    return folder;
  }
  std::error_code error;
  for (const char* name : kWordListNames) {
    if (std::filesystem::exists(name, error)) {
      return folder;
    }
  }
  folder.path = folder.installedPath;
  folder.installed = true;
  return folder;
}
