/*
 * Lists the countries whose lists ship, maps a code in any case to one of them, and gives its
 * lists' folder.
 */
#include "engine/lists/ShippedCountries.h"

#include "engine/common/OptionError.h"

#include "classlib/core/Text.h"

const std::vector<ShippedCountry>& ShippedCountries() {
  // Built once on first call; the references handed out stay valid for the whole run.
  static const std::vector<ShippedCountry> countries = {
      {"us", "the United States", ""},
      {"fr", "France", "fr"},
      {"de", "Germany", "de"},
      {"it", "Italy", "it"},
      {"au", "Australia", "au"},
      {"in", "India", "in"},
      {"ch", "Switzerland", "ch"},
  };
  return countries;
}

const ShippedCountry& ParseCountry(std::string_view code) {
  // Codes are stored lower case, so "FR" and "fr" both find France.
  const std::string lower = LowerCaseAscii(code);
  std::string known;
  for (const ShippedCountry& country : ShippedCountries()) {
    if (country.code == lower) {
      return country;
    }
    // Reached only past non-matching countries, so on a failed lookup it names every shipped one.
    known += (known.empty() ? "" : ", ") + std::string(country.code) + " (" +
             std::string(country.name) + ")";
  }
  throw EOptionError("country", "'" + std::string(code) + "' is not a country Varnex ships; they are " + known);
}

std::string ShippedCountryFolder(const std::string& shippedLists, const ShippedCountry& country) {
  // An empty folder means the shipped lists' folder itself.
  return country.folder.empty() ? shippedLists : shippedLists + "/" + std::string(country.folder);
}
