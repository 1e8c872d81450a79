/*
 * Resolves a country code given as an option to one of the shipped countries, and finds the folder
 * that holds that country's lists.
 */
#include "engine/ShippedCountries.h"

#include "engine/OptionError.h"

#include <algorithm>

const std::vector<ShippedCountry>& ShippedCountries() {
  static const std::vector<ShippedCountry> countries = {
      {"us", "the United States", ""},
      {"fr", "France", "fr"},
      {"de", "Germany", "de"},
  };
  return countries;
}

const ShippedCountry& ParseCountry(std::string_view code) {
  // Only ASCII capitals are lowered, so "FR" and "Fr" both match fr, and every other byte is
  // compared as it stands.
  std::string lower(code);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  std::string known;
  for (const ShippedCountry& country : ShippedCountries()) {
    if (country.code == lower) {
      return country;
    }
    // The list of known codes is built up as the loop runs, so the error can name every shipped
    // country.
    known += (known.empty() ? "" : ", ") + std::string(country.code) + " (" +
             std::string(country.name) + ")";
  }
  throw EOptionError("country", "'" + std::string(code) + "' is not a country Varnex ships; they are " + known);
}

std::string ShippedCountryFolder(const std::string& shippedLists, const ShippedCountry& country) {
  // An empty folder means the country's lists sit directly in the shipped lists folder.
  return country.folder.empty() ? shippedLists : shippedLists + "/" + std::string(country.folder);
}
