#include "engine/formats/ByteScan.h"
#include "engine/formats/CsvField.h"
#include "engine/formats/RecordFormat.h"
#include "engine/person/RecordText.h"

namespace {

// CSV (RFC 4180, CR LF record ends) or TSV (LF record ends; fields never hold a tab).
class DelimitedFormat : public RecordFormat {
public:
  DelimitedFormat(char separator, const FormatOptions& options,
                  const std::vector<ValueBytes>& columnBytes)
      : separator_(separator), lineEnd_(separator == ',' ? "\r\n" : "\n"),
        columns_(options.columns), header_(options.header),
        how_(ColumnWrites(options, columnBytes, ByteSet(",\""), true)) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (how_[i] == ColumnWrite::Null) {
        continue;
      }
      // TSV never quotes; CSV quotes, where needed, the fields loaders would misread.
      const bool quotes = separator_ == ',' && (how_[i] == ColumnWrite::MayNeedEscapes ||
                                                columnBytes[static_cast<std::size_t>(columns_[i])].nonText);
      how_[i] = quotes ? ColumnWrite::MayNeedEscapes : ColumnWrite::Text;
    }
  }

  void AppendHeader(std::string& out) override {
    if (!header_) {
      return;
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) {
        out += separator_;
      }
      out += ColumnName(columns_[i]);
    }
    out += lineEnd_;
  }

  void AppendRecord(std::uint64_t, std::uint64_t, const Record& record,
                    RecordBuffer& out) override {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (i > 0) {
        out += separator_;
      }
      if (how_[i] == ColumnWrite::Text) {
        AppendColumnValue(columns_[i], record, out);
      } else if (how_[i] == ColumnWrite::MayNeedEscapes) {
        AppendCsvField(columns_[i], record, out);
      } // Null: an empty field, unquoted, which bulk loaders read as NULL
    }
    out += lineEnd_;
  }

  void AppendFooter(std::uint64_t, std::string&) override {}

private:
  // A field is quoted only when it holds a comma or a double quote, starts or ends with a
  // blank, or is one that bulk loaders read as NULL or the end of the data unless quoted (empty,
  // NULL, \.).
  void AppendCsvField(Column column, const Record& record, RecordBuffer& out) {
    out += '"';
    const std::size_t start = out.Size();
    AppendColumnValue(column, record, out);
    const std::string_view field = out.Tail(start);
    FinishCsvField(HoldsAny<false, ',', '"'>(field) || HasBlankAtEnds(field) ||
                       LoaderReadsAsNonText(field),
                   start, out, field_);
  }

  char separator_;
  std::string_view lineEnd_;
  std::vector<Column> columns_;
  bool header_;
  std::vector<ColumnWrite> how_; // Text, MayNeedEscapes (CSV: quoted where needed) or Null
  std::string field_;
};

} // namespace

std::unique_ptr<RecordFormat> MakeDelimitedFormat(char separator, const FormatOptions& options,
                                                  const std::vector<ValueBytes>& columnBytes) {
  return std::make_unique<DelimitedFormat>(separator, options, columnBytes);
}
