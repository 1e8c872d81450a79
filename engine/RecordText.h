#pragma once

#include "engine/PlaceFacts.h"
#include "engine/Record.h"
#include "engine/RecordBuffer.h"

#include <string_view>

// The value of each field (the field table in Columns.cpp names them). Fields whose value is one
// entry kept in memory (a list's, the place facts', a constant) give it as a view that lasts as
// long as the lists; the others append it, as plain bytes with nothing escaped.
inline std::string_view SexOf(const Record& r) { return r.male ? "male" : "female"; }
inline std::string_view FirstNameOf(const Record& r) { return r.firstName; }
inline std::string_view LastNameOf(const Record& r) { return r.lastName; }
inline std::string_view CityOf(const Record& r) { return r.city; }
inline std::string_view AreaCodeOf(const Record& r) { return r.areaCode; }
inline std::string_view TitleOf(const Record& r) { return r.male ? "Mr." : "Ms."; }
std::string_view CardBrandOf(const Record& record);
std::string_view CardNumberOf(const Record& record);
// The place fields: only for records whose place is set.
inline std::string_view CityNameOf(const Record& r) { return r.place->cityName; }
inline std::string_view StateOf(const Record& r) { return r.place->state; }
inline std::string_view StateNameOf(const Record& r) { return r.place->stateName; }
inline std::string_view ZipOf(const Record& r) { return r.place->zip; }
inline std::string_view CountyOf(const Record& r) { return r.place->county; }
inline std::string_view CountryOf(const Record& r) { return r.place->country; }
inline std::string_view LatitudeOf(const Record& r) { return r.place->latitude; }
inline std::string_view LongitudeOf(const Record& r) { return r.place->longitude; }
inline std::string_view TimeZoneOf(const Record& r) { return r.place->timeZone; }

void AppendId(const Record& record, RecordBuffer& out);
void AppendStreetAddress(const Record& record, RecordBuffer& out);
void AppendPhone(const Record& record, RecordBuffer& out);
void AppendEmail(const Record& record, RecordBuffer& out);
void AppendIsoDate(const Record& record, RecordBuffer& out);
void AppendUsDate(const Record& record, RecordBuffer& out);
void AppendUsername(const Record& record, RecordBuffer& out);
void AppendPassword(const Record& record, RecordBuffer& out);
void AppendSsn(const Record& record, RecordBuffer& out);
void AppendPhoneE164(const Record& record, RecordBuffer& out);
void AppendUuid(const Record& record, RecordBuffer& out);
void AppendAge(const Record& record, RecordBuffer& out);
void AppendCardExpiry(const Record& record, RecordBuffer& out);
void AppendCardCvv(const Record& record, RecordBuffer& out);

// The characters of passwords: each has at least one of every group.
inline constexpr char kPasswordUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char kPasswordLower[] = "abcdefghijklmnopqrstuvwxyz";
inline constexpr char kPasswordDigits[] = "0123456789";
inline constexpr char kPasswordSymbols[] = "!#$%&*+-=?@^_~";

// Appends the seven lines the window shows for the record: CR LF between them, none after.
void AppendWindowText(const Record& record, RecordBuffer& out);
