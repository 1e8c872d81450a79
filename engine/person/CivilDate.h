#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A day of the proleptic Gregorian calendar.
struct CivilDate {
  std::int32_t year = 1970;
  std::int32_t month = 1; // 1 to 12
  std::int32_t day = 1;   // 1 to 31

  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01, and back.
std::int64_t DaysFromCivil(const CivilDate& date);
CivilDate CivilFromDays(std::int64_t days);

// The number of days in a month of a year.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// Whole years from birth to the date: a birthday on 29 February counts from 1 March in other
// years.
std::int32_t AgeOn(const CivilDate& birth, const CivilDate& date) noexcept;

// Today, in UTC.
CivilDate TodayUtc();

// YYYY-MM-DD, a real day of the years 1900 to 9999; raises EOptionError(option) otherwise.
CivilDate ParseCivilDate(std::string_view text, const std::string& option);

// YYYY-MM-DD.
std::string CivilDateText(const CivilDate& date);
