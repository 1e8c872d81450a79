/*
 * Appends each column's text for a record into a RecordBuffer, building small numbers digit by
 * digit, and builds the multi-line CR LF text of a whole identity.
 */
#include "batch/RecordText.h"

#include <charconv>

namespace {

// The generator's numbers have one to four digits; those are written without a library call.
void AppendNumber(std::int32_t value, RecordBuffer& out) {
  // Negative or five-digit values go through to_chars; 0 to 9999 skip it, e.g. 472 gives '4', '7',
  // '2' with no leading zeros.
  if (value < 0 || value > 9999) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += std::string_view(digits, static_cast<std::size_t>(end - digits));
    return;
  }
  if (value >= 1000) {
    out += static_cast<char>('0' + value / 1000);
  }
  if (value >= 100) {
    out += static_cast<char>('0' + value / 100 % 10);
  }
  if (value >= 10) {
    out += static_cast<char>('0' + value / 10 % 10);
  }
  out += static_cast<char>('0' + value % 10);
}

// Always two digits, so 7 becomes 07; the value must be 0 to 99.
void AppendTwoDigits(std::int32_t value, RecordBuffer& out) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

void AppendStreetAddress(const Record& r, RecordBuffer& out) {
  AppendNumber(r.houseNumber, out);
  out += ' ';
  out += r.street;
}

void AppendPhone(const Record& r, RecordBuffer& out) {
  out += r.areaCode;
  out += ' ';
  AppendNumber(r.middleNumber, out);
  out += '-';
  AppendNumber(r.lastNumber, out);
}

void AppendEmail(const Record& r, RecordBuffer& out) {
  // Only the initial and last name are lower-cased, from the remembered start; the domain keeps
  // its case, e.g. J + Smith gives jsmith@.
  const std::size_t mailbox = out.Size();
  out += r.initial;
  out += r.lastName;
  out.LowerCaseAsciiFrom(mailbox);
  out += '@';
  out += r.domain;
  out += r.extension;
}

void AppendUsDate(const Record& r, RecordBuffer& out) {
  // No padding here: year 65, month 3, day 7 gives 3/7/65.
  AppendNumber(r.month, out);
  out += '/';
  AppendNumber(r.day, out);
  out += '/';
  AppendNumber(r.year, out);
}

} // namespace

void AppendColumnValue(Column column, const Record& r, RecordBuffer& out) {
  switch (column) {
  case Column::Id: {
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, r.id).ptr;
    out += std::string_view(digits, static_cast<std::size_t>(end - digits));
    break;
  }
  case Column::Sex:
    out += r.male ? "male" : "female";
    break;
  case Column::FirstName:
    out += r.firstName;
    break;
  case Column::LastName:
    out += r.lastName;
    break;
  case Column::StreetAddress:
    AppendStreetAddress(r, out);
    break;
  case Column::City:
    out += r.city;
    break;
  case Column::AreaCode:
    out += r.areaCode;
    break;
  case Column::Phone:
    AppendPhone(r, out);
    break;
  case Column::Email:
    AppendEmail(r, out);
    break;
  case Column::BirthDate:
    // The year field holds two digits, so the same date gives 1965-03-07.
    out += "19";
    AppendTwoDigits(r.year, out);
    out += '-';
    AppendTwoDigits(r.month, out);
    out += '-';
    AppendTwoDigits(r.day, out);
    break;
  case Column::BirthDateUs:
    AppendUsDate(r, out);
    break;
  }
}

// The window text: name, street, city, a blank line, then phone, e-mail and birth date on lines
// ended by CR LF, with no break after the last.
void AppendWindowText(const Record& r, RecordBuffer& out) {
  out += r.firstName;
  out += ' ';
  out += r.lastName;
  out += "\r\n";
  AppendStreetAddress(r, out);
  out += "\r\n";
  out += r.city;
  out += "\r\n\r\nPhone: ";
  AppendPhone(r, out);
  out += "\r\nE-Mail: ";
  AppendEmail(r, out);
  out += "\r\nD.0.B. ";
  AppendUsDate(r, out);
}
