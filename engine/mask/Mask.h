#pragma once

#include "engine/formats/RecordFormat.h"
#include "engine/lists/WordLists.h"
#include "engine/mask/Replacement.h"
#include "engine/person/PersonKeys.h"
#include "engine/run/ByteSink.h"

#include "classlib/core/Exception.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Where the rows to mask come from: a file, a pipe. Read returns how many bytes it put in
// buffer, 0 at the end, and raises whatever stops the run.
class ByteSource {
public:
  virtual ~ByteSource() = default;
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Rows that cannot be masked: File() as the settings name it, Line() from 1.
class EInputError : public Exception {
public:
  EInputError(const std::string& file, std::int64_t line, const std::string& problem);
  const char* ClassName() const noexcept override { return "EInputError"; }
  const std::string& File() const noexcept { return file_; }
  std::int64_t Line() const noexcept { return line_; }
  const std::string& Problem() const noexcept { return problem_; }

private:
  std::string file_;
  std::int64_t line_;
  std::string problem_;
};

struct MaskSettings {
  FormatKind format = FormatKind::Csv; // Csv, Tsv or JsonLines
  std::string inputName;               // as messages name the input
  std::string keyColumn;
  std::vector<Replacement> replacements;
  std::shared_ptr<const PersonKeys> secret; // copied for each thread
  Sex sex = Sex::Mixed;
  RecordStyle style;
  bool utf8Text = true; // as RunSettings::utf8Text
  unsigned threads = 1;
};

// Copies the rows from source to sink with each replaced column's values made from the row's
// person: the person of the key column's value under the secret. Every other byte stays as it
// was (in CSV a replaced value is quoted where it needs it); an empty value (JSON null or "")
// stays empty. The rows keep their order whatever the number of threads, and the memory
// needed is that of a few stretches of rows. Raises EInputError naming the input's line,
// EWordListError and what the source and the sink raise.
void MaskRows(const WordLists& lists, const MaskSettings& settings, ByteSource& source,
              ByteSink& sink);
