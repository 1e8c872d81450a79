#include "batch/ListFolder.h"

#include <windows.h>

std::string InstalledListFolder() {
  std::string path(MAX_PATH, '\0');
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
  return path.substr(0, path.find_last_of("\\/") + 1) + "wordlists";
}
