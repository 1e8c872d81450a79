#pragma once

#include <filesystem>
#include <string>

// What writing the output needs of each system (OutputPosix.cpp, OutputWindows.cpp).

// Whether the name stands for something other than a file on disk: a device or a FIFO.
bool IsSpecialFile(const std::filesystem::file_status& status, const std::filesystem::path& target);

// Bytes written to fd go out as they are: CR LF is never doubled.
void SetBinaryMode(int fd);

// The file open as fd gets the permissions of the file named from, if there is one.
void CopyPermissions(const std::string& from, int fd);
