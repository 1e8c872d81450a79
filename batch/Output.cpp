/*
 * Sends output either straight to a descriptor (standard output, a device, a FIFO) or to a
 * uniquely named temporary file beside a regular or new target, which Commit() closes and renames
 * over it. Until Commit(), SIGINT and SIGTERM handlers and the destructor delete that temporary
 * file, so an interrupted or failed run leaves the target as it was.
 */
#include "batch/Output.h"
#include "batch/OutputPlatform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h> // MinGW-w64 has it too

#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif

namespace fs = std::filesystem;

namespace {

// The temporary file to remove when the run is interrupted; a plain array, for the handler.
char interruptedFile[4096];

// Deletes the temporary file, then restores the default action and raises the signal again so the
// process still ends by it.
extern "C" void RemoveTemporaryAndStop(int signal) {
  ::unlink(interruptedFile);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::string TemporaryName(const fs::path& target) {
  std::random_device entropy;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(entropy()));
  return (target.parent_path() / ("." + target.filename().string() + suffix)).string();
}

} // namespace

Output::Output() : name_("standard output") { SetBinaryMode(1); }

Output::Output(const std::string& fileName) : fd_(-1), ownsFd_(true), name_(fileName) {
  std::error_code error;
  fs::path target = fs::path(fileName);
  if (fs::is_symlink(fs::symlink_status(target, error))) {
    target = fs::weakly_canonical(target, error); // replace the file the link names, keep the link
  }
  const fs::file_status status = fs::status(target, error);
  if (fs::is_directory(status)) {
    throw EOutputError("cannot write to " + name_ + ": it is a folder");
  }
  if (IsSpecialFile(status, target)) {
    fd_ = ::open(target.string().c_str(), O_WRONLY | O_BINARY | O_CLOEXEC);
    if (fd_ < 0) {
      Fail("open", errno);
    }
    return;
  }

  finalPath_ = target.string();
  // Only a name clash (EEXIST) is retried, with a new random name, up to 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath_ = TemporaryName(target);
    fd_ = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY | O_CLOEXEC, 0666);
    if (fd_ >= 0 || errno != EEXIST) {
      break;
    }
  }
  if (fd_ < 0) {
    const int openError = errno;
    temporaryPath_.clear();
    Fail("create a file beside", openError);
  }
  CopyPermissions(finalPath_, fd_);
  // The handler reads this static copy; its last byte stays zero, so a longer path is cut at 4095
  // bytes.
  std::strncpy(interruptedFile, temporaryPath_.c_str(), sizeof interruptedFile - 1);
  std::signal(SIGINT, RemoveTemporaryAndStop);
  std::signal(SIGTERM, RemoveTemporaryAndStop);
}

Output::~Output() {
  if (ownsFd_ && fd_ >= 0) {
    ::close(fd_);
  }
  if (!temporaryPath_.empty()) {
    ::unlink(temporaryPath_.c_str());
  }
}

void Output::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    // Writes are capped at 1 GiB so the count fits an unsigned; a partial write advances the view
    // and the loop goes on.
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
    const auto written = ::write(fd_, bytes.data(), chunk);
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      if (errno == EPIPE) {
        throw EClosedPipe("the reader of " + name_ + " has gone");
      }
      Fail("write to", errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void Output::Commit() {
  if (temporaryPath_.empty()) {
    return;
  }
  // fd_ is cleared first so the destructor never closes it twice; a close error can be a delayed
  // write failure.
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    Fail("write to", errno);
  }
  std::error_code error;
  fs::rename(temporaryPath_, finalPath_, error);
  if (error) {
    Fail("replace", error.value());
  }
  // Cleared so the destructor does not delete the renamed file.
  temporaryPath_.clear();
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
}

void Output::Fail(const char* doing, int error) const {
  throw EOutputError(std::string("cannot ") + doing + " " + name_ + ": " + std::strerror(error));
}
