/*
 * Reads the secret from the given file or, when none is named, the environment, and rejects it
 * when it is missing or too short.
 */
#include "batch/Secret.h"

#include "batch/UsageError.h"
#include "engine/person/PersonKeys.h"

#include "classlib/core/FileRead.h"
#include "classlib/core/Text.h"

#include <cstdlib>

std::string ReadSecret(const std::optional<std::string>& secretFile) {
  std::string secret;
  if (secretFile) {
    secret = ReadWholeFile(*secretFile);
    // Only one final LF or CR LF is dropped, so a file saved by an editor gives the same secret;
    // any other whitespace counts.
    if (!secret.empty() && secret.back() == '\n') {
      secret.pop_back();
      if (!secret.empty() && secret.back() == '\r') {
        secret.pop_back();
      }
    }
  } else if (const char* variable = std::getenv("VARNEX_SECRET")) {
    secret = variable;
  } else {
    throw EUsageError("give a secret with --secret-file FILE or the environment variable "
                      "VARNEX_SECRET: without one, anyone could turn keys into the same people "
                      "and find which real key became which person");
  }
  if (secret.size() < kShortestSecret) {
    // The check covers both sources; the error names the file or variable and the byte count.
    throw EUsageError("the secret (" + std::string(secretFile ? *secretFile : "VARNEX_SECRET") +
                      ") has " + IntToStr(static_cast<std::int64_t>(secret.size())) +
                      " bytes; give at least " +
                      IntToStr(static_cast<std::int64_t>(kShortestSecret)) +
                      ", or people could be traced to their keys by trying every secret");
  }
  return secret;
}
