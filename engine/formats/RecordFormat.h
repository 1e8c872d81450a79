#pragma once

#include "engine/common/RecordBuffer.h"
#include "engine/formats/SqlDialect.h"
#include "engine/lists/ValueBytes.h"
#include "engine/person/Columns.h"
#include "engine/person/Record.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FormatKind { Text, Csv, Tsv, JsonLines, Json, Sql };

struct FormatOptions {
  FormatKind kind = FormatKind::Csv;
  std::vector<Column> columns = DefaultColumns();
  bool header = true;
  std::string table = "identities";
  SqlDialect dialect = SqlDialect::Standard;
  bool inserts = false; // PostgreSQL: INSERT statements instead of a COPY block
};

// Turns records into the bytes of one output format. What a record looks like may depend on
// its place in the run (separators, statement breaks) but on nothing else, so that any thread
// can format any stretch of records. One object per thread: it may keep scratch space.
class RecordFormat {
public:
  virtual ~RecordFormat() = default;

  virtual void AppendHeader(std::string& out) = 0;
  // Record number index (from 0) of count in this output; the record knows its place in the
  // whole run (its id), which differs from index + 1 in a part that starts later in the run.
  // The buffer has room for RecordRoom() bytes.
  virtual void AppendRecord(std::uint64_t index, std::uint64_t count, const Record& record,
                            RecordBuffer& out) = 0;
  virtual void AppendFooter(std::uint64_t count, std::string& out) = 0;
};

// columnBytes: what each column (indexed by Column) can hold.
using MakeFormatFunction = std::unique_ptr<RecordFormat> (*)(
    const FormatOptions& options, const std::vector<ValueBytes>& columnBytes);

// One output format: its name, what it has and carries, and its writer.
struct FormatInfo {
  FormatKind kind;
  std::string_view name;
  bool hasColumns;  // the caller may choose them
  bool hasHeader;   // a row of column names, which the caller may leave out
  bool hasTable;    // fills a table, in a dialect
  bool utf8Only;    // carries only UTF-8 text
  bool refusesTabs; // its fields cannot hold a tab
  MakeFormatFunction make;
};

// Every format, in the order front ends list them; csv is the default.
std::span<const FormatInfo> AllFormats();
const FormatInfo& FormatOf(FormatKind kind);
// The format of a name, or nothing.
const FormatInfo* FindFormat(std::string_view name);

std::unique_ptr<RecordFormat> MakeRecordFormat(const FormatOptions& options,
                                               const std::vector<ValueBytes>& columnBytes);

// The most bytes one record can take, whatever its columns: every field's longest value (in
// columnBytes, indexed by Column) escaped at worst sixfold, with room for its name, quotes and
// separator, and an INSERT's start. Raises Exception when that is more than this build can
// address.
std::size_t RecordRoom(const FormatOptions& options, const std::vector<ValueBytes>& columnBytes);

// How a format writes each of the options' columns, decided once for a run: the format's null
// (the lists give the column no value), a number, text in which one of these bytes (or a blank
// at the ends) can occur, or other text.
enum class ColumnWrite : std::uint8_t { Null, Number, MayNeedEscapes, Text };
std::vector<ColumnWrite> ColumnWrites(const FormatOptions& options,
                                      const std::vector<ValueBytes>& columnBytes,
                                      const std::bitset<256>& bytes, bool blankAtEnds);

// The writers, each in its own file.
std::unique_ptr<RecordFormat> MakeTextFormat();
std::unique_ptr<RecordFormat> MakeDelimitedFormat(char separator, const FormatOptions& options,
                                                  const std::vector<ValueBytes>& columnBytes);
std::unique_ptr<RecordFormat> MakeJsonFormat(bool array, const FormatOptions& options,
                                             const std::vector<ValueBytes>& columnBytes);
// SQL: PostgreSQL's COPY script unless options ask for INSERTs or another dialect.
std::unique_ptr<RecordFormat> MakeSqlScript(const FormatOptions& options,
                                            const std::vector<ValueBytes>& columnBytes);
std::unique_ptr<RecordFormat> MakeCopyFormat(const FormatOptions& options,
                                             const std::vector<ValueBytes>& columnBytes);
