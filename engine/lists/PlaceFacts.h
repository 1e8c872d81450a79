#pragma once

#include "classlib/core/StringList.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The file of place facts, line for line beside cities.txt.
inline constexpr const char* kPlaceFactsName = "places.txt";

// One line of the place facts: nine fields, tab-separated, that describe the same line of
// cities.txt ("Springfield, IL 62701"), and a tenth where the place's county has a code. Kept
// small (the line and where its fields end), so that a country's thousands of lines stay in the
// processor's cache.
struct PlaceFacts {
  static constexpr std::size_t kFields = 10;
  static constexpr std::size_t kRequiredFields = 9;
  const char* line = nullptr;
  std::uint16_t ends[kFields] = {}; // the offset of each field's tab, or of the line's end

  std::string_view Field(std::size_t i) const {
    const std::size_t from = i == 0 ? 0 : ends[i - 1] + 1u;
    return std::string_view(line + from, ends[i] - from);
  }
  std::string_view CityName() const { return Field(0); }  // Springfield
  std::string_view State() const { return Field(1); }     // IL
  std::string_view StateName() const { return Field(2); } // Illinois
  std::string_view Zip() const { return Field(3); }       // 62701
  std::string_view County() const { return Field(4); }    // Sangamon
  std::string_view Country() const { return Field(5); }   // US
  std::string_view Latitude() const { return Field(6); }  // 39.80000, decimal degrees
  std::string_view Longitude() const { return Field(7); } // -89.64950
  std::string_view TimeZone() const { return Field(8); }  // America/Chicago
  // RM: the county's code as the post writes it (Italy's province); empty in a line without it.
  std::string_view CountyCode() const { return ends[9] == ends[8] ? std::string_view() : Field(9); }
};

// The place facts of a set of lists, cut and checked against cities.txt and the country's
// conventions once: this is the check that ties the two. A run that needs none of the place
// fields never asks whether they could be made: users' own folders may leave the file out, or
// let it fall behind an edited cities.txt.
class PlaceTable {
public:
  PlaceTable() = default;
  // placesBytes: the file's bytes, or nothing; the names are those messages give the files.
  // Each line's city line, by the country's pattern, is that line of cities.txt; with
  // ownCountryOnly, its country is the country's code.
  PlaceTable(const std::string* placesBytes, const std::string& placesName,
             const TStringList& cities, const std::string& citiesName, const class Country& country,
             bool ownCountryOnly);
  PlaceTable(const PlaceTable&) = delete;
  PlaceTable& operator=(const PlaceTable&) = delete;

  bool Usable() const { return problem_.empty(); }
  // Raises EWordListError saying why the place fields cannot be made, if they cannot.
  void Require() const;
  // The facts of each line of cities.txt, in its order; none when not Usable().
  std::span<const PlaceFacts> Rows() const { return rows_; }

private:
  void Fail(std::string problem, std::int64_t line = 0);

  TStringList lines_;
  std::vector<PlaceFacts> rows_;
  std::string problem_;
  std::int64_t problemLine_ = 0;
};
