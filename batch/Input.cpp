/*
 * Reads raw bytes from a file opened in binary mode, or from standard input when the name is "-",
 * for the masking and key readers. The constructor throws if the file cannot be opened, and the
 * destructor closes only a file it opened itself.
 */
#include "batch/Input.h"

#include "classlib/core/Exception.h"

#include <cerrno>
#include <cstring>

Input::Input(const std::string& fileName)
    : file_(fileName == "-" ? stdin : std::fopen(fileName.c_str(), "rb")),
      name_(fileName == "-" ? "standard input" : fileName) {
  if (file_ == nullptr) {
    throw EFOpenError(fileName);
  }
  if (file_ == stdin) {
    ReadStandardInputAsBytes();
  }
}

Input::~Input() {
  if (file_ != stdin) {
    std::fclose(file_);
  }
}

std::string Input::ReadToEnd() {
  constexpr std::size_t kChunk = 65536;
  std::string bytes;
  // The buffer grows in 64 KiB steps. A read that returns 0 marks the end, and the unused tail is
  // trimmed away.
  for (std::size_t filled = 0;;) {
    bytes.resize(filled + kChunk);
    const std::size_t got = Read(bytes.data() + filled, kChunk);
    filled += got;
    if (got == 0) {
      bytes.resize(filled);
      return bytes;
    }
  }
}

std::size_t Input::Read(char* buffer, std::size_t size) {
  const std::size_t read = std::fread(buffer, 1, size, file_);
  // A zero read without an error flag is the end of the input, not a failure.
  if (read == 0 && std::ferror(file_)) {
    throw EStreamError("Cannot read " + name_ + ": " + std::strerror(errno));
  }
  return read;
}
