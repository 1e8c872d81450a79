#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Rows of comma- or tab-separated text. CSV fields may be quoted (RFC 4180: a quote inside is
// doubled, and a quoted field may hold separators and line breaks); a quote in a field that does
// not start with one is an ordinary byte, as Python's csv reads it. TSV fields are never quoted.
struct DelimitedText {
  char separator = ',';
  bool quotes = true;

  // Where the first whole row of text ends (just past its LF), or npos when text holds none. At
  // the end of the input (last), the rest is a row even without a line break; a quoted field
  // still open there makes it npos, an unterminated quote.
  std::size_t RowEnd(std::string_view text, bool last) const;

  // Cuts a row (its line break left off) into its fields, as they are written. Returns false for
  // a quoted field that goes on after its closing quote.
  bool Fields(std::string_view row, std::vector<std::string_view>& fields) const;
};

// A field's value: a quoted field without its quotes and with its doubled quotes single.
std::string_view FieldValue(std::string_view field, std::string& scratch);

// The row without its line break (LF or CR LF), and the break.
std::string_view WithoutLineBreak(std::string_view row, std::string_view& lineBreak);
