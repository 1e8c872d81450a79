/*
 * Converts between calendar dates and day counts from 1970-01-01, and parses and prints dates for
 * the options that take them. Both conversions count in 400-year eras of 146097 days, with years
 * starting in March so that the leap day falls at the end of a year.
 */
#include "engine/person/CivilDate.h"

#include "engine/common/OptionError.h"

#include <charconv>
#include <chrono>

// The day counts are Howard Hinnant's algorithms for the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(const CivilDate& date) {
  // Example, 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 4 *
  // 146097 + 135080 - 719468 = 0.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t month = date.month;
  const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  // Subtracting 146096 from a negative count makes the division round toward minus infinity, so
  // days before the epoch of the count land in a negative era.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
  const std::int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  // shifted counts months from March, 0 to 11, so 10 and 11 become January and February of the
  // following year.
  const std::int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
          static_cast<std::int32_t>(day)};
}

std::int32_t DaysInMonth(std::int32_t year, std::int32_t month) {
  static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

std::int32_t AgeOn(const CivilDate& birth, const CivilDate& date) noexcept {
  // A birthday not yet reached in the date's year takes one off the difference; a 29 February
  // birth is still before on 28 February.
  const bool before = date.month < birth.month ||
                      (date.month == birth.month && date.day < birth.day);
  return date.year - birth.year - (before ? 1 : 0);
}

CivilDate TodayUtc() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return CivilFromDays(std::chrono::duration_cast<std::chrono::seconds>(now).count() / 86400);
}

CivilDate ParseCivilDate(std::string_view text, const std::string& option) {
  const auto number = [&](std::size_t at, std::size_t width) {
    std::int32_t value = -1;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    return error == std::errc() && end == first + width ? value : -1;
  };
  const auto fail = [&] {
    return EOptionError(option, "'" + std::string(text) +
                                    "' is not a day written YYYY-MM-DD, from 1900 to 9999");
  };
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    throw fail();
  }
  const CivilDate date{number(0, 4), number(5, 2), number(8, 2)};
  // The month tests run before DaysInMonth so that its table is never indexed out of range; a part
  // that failed to read is -1 and fails here.
  if (date.year < 1900 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    throw fail();
  }
  return date;
}

std::string CivilDateText(const CivilDate& date) {
  char text[11];
  const auto put = [&](std::size_t at, std::size_t width, std::int32_t value) {
    // Digits are written right to left, padding with zeros: month 3 becomes "03".
    for (std::size_t i = at + width; i-- > at;) {
      text[i] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  };
  put(0, 4, date.year);
  text[4] = '-';
  put(5, 2, date.month);
  text[7] = '-';
  put(8, 2, date.day);
  return std::string(text, 10);
}
