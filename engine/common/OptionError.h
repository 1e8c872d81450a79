#pragma once

#include "classlib/core/Exception.h"

#include <string>

// An option a run cannot take: which one, as a word ("table", "fields", "start"), and why.
// Each front end names the option its own way (varnex-batch as --table).
class EOptionError : public Exception {
public:
  EOptionError(std::string option, std::string reason)
      : Exception(option + ": " + reason), option_(std::move(option)),
        reason_(std::move(reason)) {}
  const char* ClassName() const noexcept override { return "EOptionError"; }
  const std::string& Option() const noexcept { return option_; }
  const std::string& Reason() const noexcept { return reason_; }

private:
  std::string option_;
  std::string reason_;
};
