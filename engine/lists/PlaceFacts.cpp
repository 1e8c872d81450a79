/*
 * Cuts each line of the place facts into its field ends and checks it against the same line of
 * cities.txt and the country's conventions. The first problem found is stored and the rows
 * cleared, not thrown, so a run that never needs place fields is not stopped; Require raises it
 * when one does. IsDegrees checks the latitude and longitude text.
 */
#include "engine/lists/PlaceFacts.h"

#include "engine/lists/Country.h"
#include "engine/lists/WordListError.h"

#include "classlib/core/Text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::size_t kPlaceFields = PlaceFacts::kFields;

// Decimal degrees, as -89.64950: digits, a point and one to six places, within the limit.
bool IsDegrees(std::string_view text, std::int32_t limit) {
  const std::size_t point = text.find('.');
  // A leading minus is skipped for the digit checks, so "-89.64950" gives digitsFrom 1 and point
  // 3.
  const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
  // Rejects a missing point, no whole digits (".5", "-.5"), more than three whole digits, zero or
  // more than six places, any byte other than digits and the point after the sign, and a second
  // point.
  if (point == std::string_view::npos || point == digitsFrom || point > digitsFrom + 3 ||
      text.size() - point - 1 < 1 || text.size() - point - 1 > 6 ||
      !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digitsFrom), text.end(),
                   [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) ||
      text.find('.', point + 1) != std::string_view::npos) {
    return false;
  }
  std::int32_t whole = 0;
  // The digits are checked above and number at most three, so the parse succeeds and fits.
  std::from_chars(text.data() + digitsFrom, text.data() + point, whole);
  const std::string_view places = text.substr(point + 1);
  // The limit itself passes only with zero places: with limit 90, "90.000" passes and "90.5"
  // fails; "-89.64950" gives 89 < 180 for longitude.
  return whole < limit ||
         (whole == limit && places.find_first_not_of('0') == std::string_view::npos);
}

} // namespace

PlaceTable::PlaceTable(const std::string* placesBytes, const std::string& placesName,
                       const TStringList& cities, const std::string& citiesName,
                       const Country& country, bool ownCountryOnly) {
  if (placesBytes == nullptr) {
    Fail(placesName +
         " is missing: the place fields (city_name, state, state_name, zip, county, country, "
         "latitude, longitude, time_zone, county_code) need it, line for line beside " +
         citiesName);
    return;
  }
  // Each row keeps a pointer into the text lines_ holds, so lines_ must live as long as rows_.
  lines_.SetText(*placesBytes);
  if (lines_.Count() != cities.Count()) {
    Fail(placesName + " has " + IntToStr(lines_.Count()) + " lines but " + citiesName + " has " +
         IntToStr(cities.Count()) + ": line N of the one gives the facts of line N of the other");
    return;
  }
  for (std::int32_t i = 0; i < lines_.Count(); ++i) {
    const std::string_view line = lines_.Get(i);
    const std::string where = placesName + ", line " + IntToStr(std::int64_t{i} + 1);
    if (FirstInvalidUtf8Byte(line) != std::string_view::npos ||
        std::any_of(line.begin(), line.end(), [](char c) {
          return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F;
        })) {
      Fail(where + ": not UTF-8 text, or a control character other than the tabs", i + 1);
      return;
    }
    // The field ends are stored as 16-bit offsets, so no offset may pass 65,535.
    if (line.size() > 0xFFFF) {
      Fail(where + ": longer than 65,535 bytes", i + 1);
      return;
    }
    PlaceFacts row;
    row.line = line.data();
    std::size_t count = 0;
    // Each tab ends a field and the last field ends at the line's end; "a\tb" gives ends 1 and 3
    // and a count of 2. Counting stops one past ten, so a line with too many tabs shows as 11.
    for (std::size_t start = 0; start <= line.size() && count <= kPlaceFields;) {
      const std::size_t tab = std::min(line.find('\t', start), line.size());
      if (count < kPlaceFields) {
        row.ends[count] = static_cast<std::uint16_t>(tab);
      }
      ++count;
      start = tab + 1;
    }
    if (count != kPlaceFields && count != PlaceFacts::kRequiredFields) {
      Fail(where + ": " + IntToStr(static_cast<std::int64_t>(count)) +
               " fields where 9 are wanted, tab-separated: city, state, state name, ZIP, "
               "county, country, latitude, longitude, time zone (and a tenth, the county's "
               "code, where it has one)",
           i + 1);
      return;
    }
    // Setting the tenth end equal to the ninth makes CountyCode return empty for a nine-field
    // line.
    if (count == PlaceFacts::kRequiredFields) { // no county code: the tenth field is empty
      row.ends[9] = row.ends[8];
    }
    if (!IsDegrees(row.Latitude(), 90) || !IsDegrees(row.Longitude(), 180)) {
      Fail(where + ": '" + std::string(row.Latitude()) + "' and '" + std::string(row.Longitude()) +
               "' are not decimal degrees with one to six places, as 39.80000 and -89.64950",
           i + 1);
      return;
    }
    if (ownCountryOnly && row.Country() != country.code) {
      Fail(where + ": the country is '" + std::string(row.Country()) + "' but " +
               country.shownName + " is for " + country.code,
           i + 1);
      return;
    }
    // The place's city line is rebuilt by the country's pattern and must match cities.txt byte for
    // byte.
    const std::string cityLine =
        country.CityLine(row.CityName(), row.State(), row.Zip(), row.CountyCode());
    if (cityLine != cities.Get(i)) {
      Fail(where + " (\"" + cityLine + "\") and " + citiesName + ", line " +
               IntToStr(std::int64_t{i} + 1) + " (\"" + std::string(cities.Get(i)) +
               "\") differ: line N of the one gives the facts of line N of the other",
           i + 1);
      return;
    }
    rows_.push_back(row);
  }
}

// Clearing the rows keeps Rows() empty whenever Usable() is false, even after some lines passed.
void PlaceTable::Fail(std::string problem, std::int64_t line) {
  problem_ = std::move(problem);
  problemLine_ = line;
  rows_.clear();
}

void PlaceTable::Require() const {
  if (!Usable()) {
    // The file named is always the bare places.txt; the line is 0 for a problem of the whole file.
    throw EWordListError(problem_, kPlaceFactsName, problemLine_);
  }
}
