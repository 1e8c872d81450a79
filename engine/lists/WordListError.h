#pragma once

#include "classlib/core/Exception.h"

#include <cstdint>
#include <string>

// A set of word lists that a run cannot use: empty, out of step, or not fit for the format.
// File() is the bare name of the list at fault, Line() its line from 1, or 0 for the whole.
class EWordListError : public Exception {
public:
  EWordListError(std::string message, std::string file, std::int64_t line = 0)
      : Exception(std::move(message)), file_(std::move(file)), line_(line) {}
  const char* ClassName() const noexcept override { return "EWordListError"; }
  const std::string& File() const noexcept { return file_; }
  std::int64_t Line() const noexcept { return line_; }

private:
  std::string file_;
  std::int64_t line_;
};

// A list the run needs that the lists handed over in memory lack; FileName() is its bare name.
class EMissingListError : public EFOpenError {
public:
  explicit EMissingListError(const std::string& bareName)
      : EFOpenError(bareName + " is missing from the lists given", bareName) {}
  const char* ClassName() const noexcept override { return "EMissingListError"; }
};
