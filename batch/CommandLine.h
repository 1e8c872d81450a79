#pragma once

#include "batch/Progress.h"
#include "engine/lists/ShippedCountries.h"
#include "engine/mask/Mask.h"
#include "engine/run/RunSettings.h"

#include <optional>
#include <string>

// varnex-batch mask: the rows of input with their people replaced.
struct MaskCommand {
  MaskSettings settings; // all but the secret, which is read once the command line is whole
  std::string input = "-";
};

struct BatchCommand {
  RunSettings settings;
  bool seedGiven = false;
  std::optional<std::string> listFolder; // as given with -d
  const ShippedCountry* country = nullptr; // as given with --country
  std::optional<std::string> outputFile;
  std::optional<std::string> keysFile;   // as given with --keys: a run of keys
  std::optional<std::string> secretFile; // as given with --secret-file
  Progress::Mode progress = Progress::Mode::Automatic;
  std::optional<MaskCommand> mask; // the mask command, instead of a run
};

// The command of this command line, or nothing when it asked for --help or --version (which
// are then printed). Raises EUsageError for a command line that cannot be run.
std::optional<BatchCommand> ParseCommandLine(int argc, const char* const* argv);
