#include "engine/mask/DelimitedRows.h"

std::size_t DelimitedText::RowEnd(std::string_view text, bool last) const {
  if (!quotes) {
    const std::size_t lf = text.find('\n');
    return lf != std::string_view::npos ? lf + 1 : last && !text.empty() ? text.size() : lf;
  }
  bool fieldStart = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      return i + 1;
    }
    if (c == '"' && fieldStart) { // a quoted field, up to its closing quote
      for (++i;; ++i) {
        if (i >= text.size()) {
          return std::string_view::npos; // the row goes on past what was read, or never ends
        }
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
          }
          if (i + 1 == text.size() && !last) {
            return std::string_view::npos; // a doubled quote may follow in the next read
          }
          break;
        }
      }
      fieldStart = false;
      continue;
    }
    fieldStart = c == separator;
  }
  return last && !text.empty() ? text.size() : std::string_view::npos;
}

bool DelimitedText::Fields(std::string_view row, std::vector<std::string_view>& fields) const {
  fields.clear();
  std::size_t start = 0;
  for (;;) {
    std::size_t end = start;
    if (quotes && end < row.size() && row[end] == '"') {
      for (++end; end < row.size(); ++end) {
        if (row[end] == '"') {
          if (end + 1 < row.size() && row[end + 1] == '"') {
            ++end;
            continue;
          }
          break;
        }
      }
      ++end; // past the closing quote
      if (end < row.size() && row[end] != separator) {
        return false;
      }
    } else {
      end = row.find(separator, start);
      if (end == std::string_view::npos) {
        end = row.size();
      }
    }
    end = std::min(end, row.size());
    fields.push_back(row.substr(start, end - start));
    if (end >= row.size()) {
      return true;
    }
    start = end + 1;
  }
}

std::string_view FieldValue(std::string_view field, std::string& scratch) {
  if (field.size() < 2 || field.front() != '"') {
    return field;
  }
  const std::string_view inside = field.substr(1, field.size() - 2);
  if (inside.find('"') == std::string_view::npos) {
    return inside;
  }
  scratch.clear();
  for (std::size_t i = 0; i < inside.size(); ++i) {
    scratch += inside[i];
    if (inside[i] == '"') {
      ++i; // the second of a doubled quote
    }
  }
  return scratch;
}

std::string_view WithoutLineBreak(std::string_view row, std::string_view& lineBreak) {
  std::size_t size = row.size();
  if (size > 0 && row[size - 1] == '\n') {
    --size;
    if (size > 0 && row[size - 1] == '\r') {
      --size;
    }
  }
  lineBreak = row.substr(size);
  return row.substr(0, size);
}
