#include "engine/formats/ByteScan.h"
#include "engine/formats/RecordFormat.h"
#include "engine/person/RecordText.h"
#include "engine/formats/SqlDialect.h"

#include <algorithm>

namespace {

// No statement grows past this, so that every server and client takes it (MariaDB's packet
// limit is 16 MiB) however long the entries; only a single row longer than this is alone in a
// longer one.
constexpr std::size_t kLongestStatement = 1 << 20;
// Rows per INSERT when rows are short: as fast to load as more.
constexpr std::uint64_t kMostRowsPerInsert = 500;

// Appends text as the inside of a string: a quote is doubled, and MySQL's backslash escapes
// are escaped too (Ctrl-Z as \Z, which some clients take for the end of the file). A doubled
// quote, not \', ends no string early even where a server ignores backslashes.
template <bool mySql> void AppendEscaped(std::string_view text, RecordBuffer& out) {
  for (const char c : text) {
    if (c == '\'') {
      out += '\'';
    } else if (mySql && c == '\\') {
      out += '\\';
    } else if (mySql && c == '\x1A') {
      out += "\\Z";
      continue;
    }
    out += c;
  }
}

// The table created if it is missing, then the rows in multi-row INSERT statements, all in one
// transaction, in the dialect's quoting.
class SqlFormat : public RecordFormat {
public:
  SqlFormat(const FormatOptions& options, const std::vector<ValueBytes>& columnBytes)
      : dialect_(options.dialect), columns_(options.columns),
        how_(ColumnWrites(options, columnBytes,
                          ByteSet(dialect_ == SqlDialect::MySql ? "'\\\x1A" : "'"), false)),
        start_(SqlScriptStart(dialect_, options.table, columns_, columnBytes)) {
    std::uint64_t longestRow = 4; // (, ), and the ,\n before it
    for (const Column column : columns_) {
      longestRow += 2 * columnBytes[static_cast<std::size_t>(column)].longestBytes + 4;
    }
    insert_ = "INSERT INTO " + QuoteSqlName(dialect_, options.table) + " (" +
              SqlColumnList(dialect_, columns_) + ") VALUES\n(";
    const std::size_t room = kLongestStatement - insert_.size() - 2;
    rowsPerInsert_ = std::clamp<std::uint64_t>(room / longestRow, 1, kMostRowsPerInsert);
  }

  void AppendHeader(std::string& out) override { out += start_; }

  void AppendRecord(std::uint64_t index, std::uint64_t count, const Record& record,
                    RecordBuffer& out) override {
    out += index % rowsPerInsert_ == 0 ? std::string_view(insert_) : ",\n(";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) {
        out += ", ";
      }
      if (how_[i] == ColumnWrite::Null) {
        out += "NULL";
        continue;
      }
      if (how_[i] == ColumnWrite::Number) {
        AppendColumnValue(columns_[i], record, out);
        continue;
      }
      out += '\'';
      const std::size_t start = out.Size();
      AppendColumnValue(columns_[i], record, out);
      if (how_[i] == ColumnWrite::MayNeedEscapes && NeedsEscapes(out.Tail(start))) {
        field_.assign(out.Tail(start));
        out.Truncate(start);
        dialect_ == SqlDialect::MySql ? AppendEscaped<true>(field_, out)
                                      : AppendEscaped<false>(field_, out);
      }
      out += '\'';
    }
    out += ')';
    if (index % rowsPerInsert_ == rowsPerInsert_ - 1 || index + 1 == count) {
      out += ";\n";
    }
  }

  void AppendFooter(std::uint64_t, std::string& out) override { out += SqlScriptEnd(); }

private:
  bool NeedsEscapes(std::string_view field) const {
    return dialect_ == SqlDialect::MySql ? HoldsAny<false, '\'', '\\', 0x1A>(field)
                                         : HoldsAny<false, '\''>(field);
  }

  SqlDialect dialect_;
  std::vector<Column> columns_;
  std::vector<ColumnWrite> how_;
  std::string start_;
  std::string insert_;
  std::uint64_t rowsPerInsert_ = 1;
  std::string field_;
};

} // namespace

std::unique_ptr<RecordFormat> MakeSqlScript(const FormatOptions& options,
                                            const std::vector<ValueBytes>& columnBytes) {
  if (options.dialect == SqlDialect::PostgreSql && !options.inserts) {
    return MakeCopyFormat(options, columnBytes);
  }
  return std::make_unique<SqlFormat>(options, columnBytes);
}
