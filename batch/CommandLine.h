#pragma once

#include "engine/run/RunSettings.h"
#include "engine/lists/ShippedCountries.h"
#include "batch/Progress.h"

#include <optional>
#include <string>

struct BatchCommand {
  RunSettings settings;
  bool seedGiven = false;
  std::optional<std::string> listFolder; // as given with -d
  const ShippedCountry* country = nullptr; // as given with --country
  std::optional<std::string> outputFile;
  std::optional<std::string> keysFile;   // as given with --keys: a run of keys
  std::optional<std::string> secretFile; // as given with --secret-file
  Progress::Mode progress = Progress::Mode::Automatic;
};

// The command of this command line, or nothing when it asked for --help or --version (which
// are then printed). Raises EUsageError for a command line that cannot be run.
std::optional<BatchCommand> ParseCommandLine(int argc, const char* const* argv);
