#pragma once

#include "engine/run/ByteSink.h"
#include "engine/run/RunSettings.h"
#include "engine/lists/WordLists.h"

#include "classlib/core/Exception.h"

#include <cstdint>
#include <functional>

// The run could not start its threads, with nothing written.
class EThreadError : public Exception {
public:
  using Exception::Exception;
  const char* ClassName() const noexcept override { return "EThreadError"; }
};

// Called with the number of records written so far, from whichever thread wrote them.
using RunProgress = std::function<void(std::uint64_t records)>;

// Writes the header, count records and the footer to the sink. With more than one thread,
// the threads format stretches of records side by side and write them in order, so the bytes
// do not depend on how many there are. Raises what the sink raises, and EThreadError.
void WriteRun(const WordLists& lists, const RunSettings& settings, ByteSink& sink,
              const RunProgress& progress = {});
