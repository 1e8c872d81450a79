#pragma once

#include <string>
#include <string_view>
#include <vector>

// A country whose lists ship with Varnex, in a folder of the shipped lists: the United States'
// are that folder itself, the others' its subfolder named by the country's code.
struct ShippedCountry {
  std::string_view code; // lower case, as the options take it
  std::string_view name;
  std::string_view folder; // under the shipped lists; empty for the United States
};

const std::vector<ShippedCountry>& ShippedCountries();

// The country of a code in any case ("FR", "fr"). Raises EOptionError naming the countries.
const ShippedCountry& ParseCountry(std::string_view code);

// The folder of a country's lists, under the folder of the shipped lists.
std::string ShippedCountryFolder(const std::string& shippedLists, const ShippedCountry& country);
