#include "engine/mask/DelimitedRows.h"

#include "engine/formats/ByteScan.h"

std::size_t DelimitedText::RowEnd(std::string_view text, bool last) const {
  const std::size_t none = std::string_view::npos;
  // Only a quote that starts a field opens a quoted one.
  for (std::size_t from = 0;;) {
    const std::size_t at = quotes ? FindAny<false, '\n', '"'>(text, from) : text.find('\n', from);
    if (at == none || text[at] == '\n') {
      return at != none ? at + 1 : last && !text.empty() ? text.size() : none;
    }
    if (at > 0 && text[at - 1] != separator) {
      from = at + 1; // a quote inside an unquoted field is an ordinary byte
      continue;
    }
    std::size_t close = at;
    for (;;) { // the closing quote: one not doubled
      close = text.find('"', close + 1);
      if (close == none) {
        return none; // the row goes on past what was read, or never ends
      }
      if (close + 1 == text.size() && !last) {
        return none; // a doubled quote may follow in the next read
      }
      if (close + 1 < text.size() && text[close + 1] == '"') {
        ++close;
        continue;
      }
      break;
    }
    from = close + 1;
  }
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
