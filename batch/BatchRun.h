#pragma once

#include "batch/BatchWordLists.h"
#include "batch/Output.h"
#include "batch/Progress.h"
#include "batch/RecordFormat.h"

#include <cstdint>

// The run could not start its threads: exit code 1, with nothing written.
class EThreadError : public Exception {
public:
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EThreadError"; }
};

struct RunSettings {
  std::uint64_t count = 10;
  std::uint64_t start = 0; // the index of the first identity written
  std::uint64_t seed = 0;
  Sex sex = Sex::Mixed;
  FormatOptions format;
  RecordStyle style;
  unsigned threads = 1;
};

// Writes the header, count records and the footer to the output. The threads format stretches
// of records side by side and write them in order, so the bytes do not depend on how many
// there are. Raises what Output::Write raises, and EThreadError.
void RunBatch(const BatchWordLists& lists, const RunSettings& settings, Output& output,
              Progress& progress);
