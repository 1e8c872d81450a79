/*
 * Writes records as JSON objects, either one per line or as the elements of a single array. The
 * constructor decides once per column how it is written (null, bare number, or quoted text that
 * may need escaping) and builds each column's key prefix. AppendRecord joins those prefixes and
 * values in a RecordBuffer, escaping only the fields that hold a quote or backslash. Header and
 * footer add the array's brackets; JSON Lines has neither.
 */
#include "engine/formats/ByteScan.h"
#include "engine/formats/JsonString.h"
#include "engine/formats/RecordFormat.h"
#include "engine/person/RecordText.h"

namespace {

// The bytes a JSON string escapes: the quote, the backslash and the controls.
std::bitset<256> EscapedBytes() {
  // Starts from the quote and the backslash; the loop adds the 32 control bytes 0x00 to 0x1F. A
  // text column whose possible bytes meet this set is marked MayNeedEscapes.
  std::bitset<256> bytes = ByteSet("\"\\");
  for (unsigned byte = 0; byte < 0x20; ++byte) {
    bytes.set(byte);
  }
  return bytes;
}

// JSON Lines (one object a line) or one JSON array of objects.
class JsonFormat : public RecordFormat {
public:
  JsonFormat(bool array, const FormatOptions& options, const std::vector<ValueBytes>& columnBytes)
      : array_(array), columns_(options.columns),
        how_(ColumnWrites(options, columnBytes, EscapedBytes(), false)) {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      // A Null or Number column gets no opening quote after its colon ({"id": against ,"name":"),
      // so AppendRecord must add a closing quote only for text columns, which it does by skipping
      // ahead for the other two.
      const bool number = how_[i] == ColumnWrite::Number || how_[i] == ColumnWrite::Null;
      keys_.push_back((i == 0 ? "{\"" : ",\"") + std::string(ColumnName(columns_[i])) +
                      (number ? "\":" : "\":\""));
    }
  }

  void AppendHeader(std::string& out) override {
    if (array_) {
      out += '[';
    }
  }

  void AppendRecord(std::uint64_t index, std::uint64_t, const Record& record,
                    RecordBuffer& out) override {
    if (array_) {
      // In an array the first record follows '[' on a new line and each later one is set off by
      // ",\n"; index counts within this output, not the run.
      out += index == 0 ? "\n" : ",\n";
    }
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      out += keys_[i];
      if (how_[i] == ColumnWrite::Null) {
        out += "null";
        continue;
      }
      if (how_[i] == ColumnWrite::Number) {
        AppendColumnValue(columns_[i], record, out);
        continue;
      }
      // The value goes straight into the buffer and is moved to field_ and rewritten escaped only
      // when it holds a quote or backslash, so most values skip the copy; Text columns are never
      // scanned.
      const std::size_t start = out.Size();
      AppendColumnValue(columns_[i], record, out);
      if (how_[i] == ColumnWrite::MayNeedEscapes && HoldsAny<true, '"', '\\'>(out.Tail(start))) {
        field_.assign(out.Tail(start));
        out.Truncate(start);
        AppendJsonEscaped(field_, out);
      }
      out += '"';
    }
    out += '}';
    if (!array_) {
      out += '\n';
    }
  }

  void AppendFooter(std::uint64_t count, std::string& out) override {
    if (array_) {
      // An empty array closes as "[]\n"; otherwise the bracket gets its own line after the last
      // record.
      out += count == 0 ? "]\n" : "\n]\n";
    }
  }

private:
  bool array_;
  std::vector<Column> columns_;
  std::vector<ColumnWrite> how_;
  std::vector<std::string> keys_; // what comes before each value: {"name":" or ,"name":" (no
                                  // quote before a number or null)
  std::string field_;
};

} // namespace

std::unique_ptr<RecordFormat> MakeJsonFormat(bool array, const FormatOptions& options,
                                             const std::vector<ValueBytes>& columnBytes) {
  return std::make_unique<JsonFormat>(array, options, columnBytes);
}
