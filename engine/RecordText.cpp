#include "engine/RecordText.h"

#include <charconv>

namespace {

// Any number, by the library. Kept out of line: its digit array would otherwise make every
// caller set up a stack frame in memory, which WebAssembly's code pays for on each call.
template <typename Number> [[gnu::noinline]] void AppendAnyNumber(Number value, RecordBuffer& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// The generator's numbers have one to four digits; those are written without a library call.
void AppendNumber(std::int32_t value, RecordBuffer& out) {
  if (value < 0 || value > 9999) {
    AppendAnyNumber(value, out);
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

void AppendTwoDigits(std::int32_t value, RecordBuffer& out) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

void AppendStreetAddress(const Record& r, RecordBuffer& out) {
  AppendNumber(r.houseNumber, out);
  out += ' ';
  out += r.street;
}

// A fictional number is 555-0100 to 555-0199, the range North America sets aside for fiction;
// its last two digits are those of the drawn last number.
void AppendPhone(const Record& r, RecordBuffer& out) {
  out += r.areaCode;
  out += ' ';
  if (r.style.fictionalPhones) {
    out += "555-01";
    AppendTwoDigits(r.lastNumber % 100, out);
    return;
  }
  AppendNumber(r.middleNumber, out);
  out += '-';
  AppendNumber(r.lastNumber, out);
}

// Appends value in exactly width decimal digits, leading zeros included.
void AppendDigits(std::uint64_t value, std::size_t width, RecordBuffer& out) {
  char digits[20];
  for (std::size_t i = width; i-- > 0;) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out += std::string_view(digits, width);
}

// The digits that make an address unique: the index in k digits (k even, the fewest that hold
// it), scrambled by a one-to-one map of the k-digit numbers, (index * M + C) mod 10^k with M
// prime to 10, so that they look drawn; then one digit, k / 2 - 1, that says how many came
// before it. Read from the right, the digits give back the index, so no two identities share
// an address, whatever the names before them end in. Out of line, as AppendAnyNumber is.
[[gnu::noinline]] void AppendUniqueNumber(std::uint64_t index, RecordBuffer& out) {
  __extension__ using Wide = unsigned __int128;
  constexpr std::uint64_t kMultiplier = 2862933555777941757ULL; // odd, and not a multiple of 5
  constexpr std::uint64_t kIncrement = 3037000493ULL;
  constexpr std::uint64_t kTenTo8 = 100'000'000;
  if (index < kTenTo8) { // runs of up to 10^8, in 64 bits: the product fits
    std::size_t k = 2;
    std::uint64_t limit = 100;
    while (index >= limit) {
      k += 2;
      limit *= 100;
    }
    AppendDigits((index * (kMultiplier % kTenTo8) + kIncrement) % limit, k, out);
    out += static_cast<char>('0' + k / 2 - 1);
    return;
  }
  std::size_t k = 10;
  Wide limit = Wide{kTenTo8} * 100;
  while (index >= limit && k < 20) { // 2^64 < 10^20
    k += 2;
    limit *= 100;
  }
  const Wide scrambled = (Wide{index} * kMultiplier + kIncrement) % limit;
  AppendDigits(static_cast<std::uint64_t>(scrambled / kTenTo8), k - 8, out);
  AppendDigits(static_cast<std::uint64_t>(scrambled % kTenTo8), 8, out);
  out += static_cast<char>('0' + k / 2 - 1);
}

void AppendEmail(const Record& r, RecordBuffer& out) {
  const std::size_t mailbox = out.Size();
  out += r.initial;
  out += r.lastName;
  out.LowerCaseAsciiFrom(mailbox);
  if (r.style.uniqueEmails) {
    AppendUniqueNumber(r.id - 1, out);
  }
  out += '@';
  out += r.domain;
  out += r.extension;
}

void AppendUsDate(const Record& r, RecordBuffer& out) {
  AppendNumber(r.month, out);
  out += '/';
  AppendNumber(r.day, out);
  out += '/';
  AppendNumber(r.year, out);
}

} // namespace

void AppendColumnValue(Column column, const Record& r, RecordBuffer& out) {
  switch (column) {
  case Column::Id:
    AppendAnyNumber(r.id, out);
    break;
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
