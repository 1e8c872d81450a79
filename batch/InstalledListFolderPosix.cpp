#include "batch/ListFolder.h"

#include <filesystem>
#include <system_error>

// Installed, the lists are in the install prefix's data folder. In its build tree the program
// has the source tree's shipped lists beside it (the build links them there), so that a clone
// runs --country before anything is installed.
std::string InstalledListFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path beside = program.parent_path() / "wordlists";
    if (std::filesystem::is_directory(beside, error)) {
      return beside.string();
    }
  }
  return VARNEX_INSTALLED_WORDLISTS;
}
