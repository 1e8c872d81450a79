/*
 * Finds the installed word lists from the program's own path. It uses the wordlists folder beside
 * the executable when that folder exists, or the executable's folder itself when that holds the
 * lists.
 */
#include "batch/ListFolder.h"

#include "engine/lists/ListFiles.h"

#include <windows.h>

std::string InstalledListFolder() {
  std::string path(MAX_PATH, '\0');
  // The buffer is doubled until the returned length is shorter than the buffer, because a full
  // buffer means the path was cut short.
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return "wordlists";
    }
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(2 * path.size());
  }
  // Installed, the lists are in the wordlists folder beside the program; unzipped, beside it.
  const std::string folder = path.substr(0, path.find_last_of("\\/") + 1);
  const DWORD attributes = GetFileAttributesA((folder + "wordlists").c_str());
  const bool installed = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const std::string beside = folder.substr(0, folder.size() - 1);
  return !installed && FolderHoldsWordLists(beside) ? beside : folder + "wordlists";
}
