/*
 * Any existing non-regular file counts as special, and the replacement file takes the old file's
 * permission bits when one exists.
 */
#include "batch/OutputPlatform.h"

#include <sys/stat.h>

bool IsSpecialFile(const std::filesystem::file_status& status, const std::filesystem::path&) {
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

void SetBinaryMode(int) {}

void CopyPermissions(const std::string& from, int fd) {
  struct stat old {};
  if (::stat(from.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
  }
}
