#include "engine/formats/ByteScan.h"
#include "engine/formats/RecordFormat.h"
#include "engine/person/RecordText.h"
#include "engine/formats/SqlDialect.h"

namespace {

// A script for psql in PostgreSQL's own dump form: the table, then every row in one
// COPY ... FROM stdin block, in one transaction. A COPY row is a line of tab-separated fields
// in which a backslash, a tab, a CR and an LF are written as escapes, so no entry can end the
// data (\.) or a field early.
class CopyFormat : public RecordFormat {
public:
  CopyFormat(const FormatOptions& options, const std::vector<ValueBytes>& columnBytes)
      : columns_(options.columns),
        how_(ColumnWrites(options, columnBytes, ByteSet("\\\t\r\n"), false)),
        start_(SqlScriptStart(SqlDialect::PostgreSql, options.table, columns_, columnBytes)) {
    start_ += "COPY " + QuoteSqlName(SqlDialect::PostgreSql, options.table) + " (" +
              SqlColumnList(SqlDialect::PostgreSql, columns_) + ") FROM stdin;\n";
  }

  void AppendHeader(std::string& out) override { out += start_; }

  void AppendRecord(std::uint64_t, std::uint64_t, const Record& record,
                    RecordBuffer& out) override {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) {
        out += '\t';
      }
      if (how_[i] == ColumnWrite::Null) {
        out += "\\N";
        continue;
      }
      const std::size_t start = out.Size();
      AppendColumnValue(columns_[i], record, out);
      if (how_[i] == ColumnWrite::MayNeedEscapes && HoldsAny<false, '\\', '\t', '\r', '\n'>(out.Tail(start))) {
        field_.assign(out.Tail(start));
        out.Truncate(start);
        AppendEscaped(field_, out);
      }
    }
    out += '\n';
  }

  void AppendFooter(std::uint64_t, std::string& out) override {
    out += "\\.\n";
    out += SqlScriptEnd();
  }

private:
  static void AppendEscaped(std::string_view text, RecordBuffer& out) {
    for (const char c : text) {
      switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      default:
        out += c;
      }
    }
  }

  std::vector<Column> columns_;
  std::vector<ColumnWrite> how_;
  std::string start_;
  std::string field_;
};

} // namespace

std::unique_ptr<RecordFormat> MakeCopyFormat(const FormatOptions& options,
                                             const std::vector<ValueBytes>& columnBytes) {
  return std::make_unique<CopyFormat>(options, columnBytes);
}
