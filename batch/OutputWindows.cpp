#include "batch/OutputPlatform.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Devices such as NUL have no file status; the handle says what they are.
bool IsSpecialFile(const std::filesystem::file_status&, const std::filesystem::path& target) {
  const HANDLE handle =
      CreateFileW(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return false;
  }
  const bool special = GetFileType(handle) != FILE_TYPE_DISK;
  CloseHandle(handle);
  return special;
}

void SetBinaryMode(int fd) { _setmode(fd, _O_BINARY); }

// A new file on Windows takes its folder's permissions, as the old one did.
void CopyPermissions(const std::string&, int) {}
