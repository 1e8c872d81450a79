#pragma once

#include <optional>
#include <string>

// The secret that keys people: the bytes of the file given (less one line break at the end),
// else the environment variable VARNEX_SECRET; never a command-line argument, which other
// users of the machine can read. Raises EUsageError when there is none or it is shorter than
// kShortestSecret bytes, EFOpenError where the file cannot be read. No message holds it.
std::string ReadSecret(const std::optional<std::string>& secretFile);
