#include "batch/ListFolder.h"

#include "engine/ListFiles.h"

ListFolder ChooseListFolder(const std::optional<std::string>& given) {
  ListFolder folder{given.value_or("."), false, InstalledListFolder()};
  if (given) {
    return folder;
  }
  if (FolderHoldsWordLists(".")) {
    return folder;
  }
  folder.path = folder.installedPath;
  folder.installed = true;
  return folder;
}
