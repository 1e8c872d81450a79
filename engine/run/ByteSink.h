#pragma once

#include <string_view>

// Where a run's bytes go: a file, a pipe, a Python object, a JavaScript stream. Write raises
// whatever stops the run.
class ByteSink {
public:
  virtual ~ByteSink() = default;
  virtual void Write(std::string_view bytes) = 0;
};
