#pragma once

#include "engine/lists/Country.h"
#include "engine/lists/PlaceFacts.h"
#include "engine/person/Record.h"
#include "engine/common/RecordBuffer.h"

#include <string_view>

// The value of each field (the table of fields at the end of RecordText.cpp names them). Fields whose value is one
// entry kept in memory (a list's, the place facts', a constant) give it as a view that lasts as
// long as the lists; the others append it, as plain bytes with nothing escaped.
inline std::string_view KeyOf(const Record& r) noexcept { return r.key; }
inline std::string_view SexOf(const Record& r) noexcept { return r.male ? "male" : "female"; }
inline std::string_view FirstNameOf(const Record& r) noexcept { return r.firstName; }
inline std::string_view LastNameOf(const Record& r) noexcept { return r.lastName; }
inline std::string_view CityOf(const Record& r) noexcept { return r.city; }
inline std::string_view AreaCodeOf(const Record& r) noexcept { return r.areaCode; }
// Where the country has titles by state, the record has its place (NeedsPlaces).
inline std::string_view TitleOf(const Record& r) noexcept {
  if (!r.country->stateTitles.empty()) {
    return r.country->TitleIn(r.place->State(), r.male);
  }
  return r.male ? r.country->maleTitle : r.country->femaleTitle;
}
std::string_view CardBrandOf(const Record& record) noexcept;
std::string_view CardNumberOf(const Record& record) noexcept;
// The place fields: only for records whose place is set.
inline std::string_view CityNameOf(const Record& r) noexcept { return r.place->CityName(); }
inline std::string_view StateOf(const Record& r) noexcept { return r.place->State(); }
inline std::string_view StateNameOf(const Record& r) noexcept { return r.place->StateName(); }
inline std::string_view ZipOf(const Record& r) noexcept { return r.place->Zip(); }
inline std::string_view CountyOf(const Record& r) noexcept { return r.place->County(); }
inline std::string_view CountryOf(const Record& r) noexcept { return r.place->Country(); }
inline std::string_view LatitudeOf(const Record& r) noexcept { return r.place->Latitude(); }
inline std::string_view LongitudeOf(const Record& r) noexcept { return r.place->Longitude(); }
inline std::string_view TimeZoneOf(const Record& r) noexcept { return r.place->TimeZone(); }
inline std::string_view CountyCodeOf(const Record& r) noexcept { return r.place->CountyCode(); }

void AppendId(const Record& record, RecordBuffer& out) noexcept;
void AppendStreetAddress(const Record& record, RecordBuffer& out) noexcept;
void AppendPhone(const Record& record, RecordBuffer& out) noexcept;
void AppendEmail(const Record& record, RecordBuffer& out) noexcept;
void AppendIsoDate(const Record& record, RecordBuffer& out) noexcept;
void AppendUsDate(const Record& record, RecordBuffer& out) noexcept;
void AppendUsername(const Record& record, RecordBuffer& out) noexcept;
void AppendPassword(const Record& record, RecordBuffer& out) noexcept;
void AppendSsn(const Record& record, RecordBuffer& out) noexcept;
void AppendPhoneE164(const Record& record, RecordBuffer& out) noexcept;
void AppendUuid(const Record& record, RecordBuffer& out) noexcept;
void AppendAge(const Record& record, RecordBuffer& out) noexcept;
void AppendCardExpiry(const Record& record, RecordBuffer& out) noexcept;
void AppendCardCvv(const Record& record, RecordBuffer& out) noexcept;

// The characters of passwords, in four groups: each password has at least one of every group.
inline constexpr std::string_view kPasswordCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-=?@^_~";
inline constexpr std::string_view kPasswordGroups[] = {
    kPasswordCharacters.substr(0, 26), kPasswordCharacters.substr(26, 26),
    kPasswordCharacters.substr(52, 10), kPasswordCharacters.substr(62)};

// Appends the seven lines the window shows for the record: CR LF between them, none after.
void AppendWindowText(const Record& record, RecordBuffer& out) noexcept;
