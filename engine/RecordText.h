#pragma once

#include "engine/Record.h"
#include "engine/RecordBuffer.h"

// The value of each field, as plain bytes with nothing escaped (the field table in Columns.cpp
// names them).
void AppendId(const Record& record, RecordBuffer& out);
void AppendSex(const Record& record, RecordBuffer& out);
void AppendFirstName(const Record& record, RecordBuffer& out);
void AppendLastName(const Record& record, RecordBuffer& out);
void AppendStreetAddress(const Record& record, RecordBuffer& out);
void AppendCity(const Record& record, RecordBuffer& out);
void AppendAreaCode(const Record& record, RecordBuffer& out);
void AppendPhone(const Record& record, RecordBuffer& out);
void AppendEmail(const Record& record, RecordBuffer& out);
void AppendIsoDate(const Record& record, RecordBuffer& out);
void AppendUsDate(const Record& record, RecordBuffer& out);
void AppendTitle(const Record& record, RecordBuffer& out);
void AppendUsername(const Record& record, RecordBuffer& out);
void AppendPassword(const Record& record, RecordBuffer& out);
void AppendSsn(const Record& record, RecordBuffer& out);
void AppendPhoneE164(const Record& record, RecordBuffer& out);
void AppendUuid(const Record& record, RecordBuffer& out);
void AppendAge(const Record& record, RecordBuffer& out);
void AppendCardBrand(const Record& record, RecordBuffer& out);
void AppendCardNumber(const Record& record, RecordBuffer& out);
void AppendCardExpiry(const Record& record, RecordBuffer& out);
void AppendCardCvv(const Record& record, RecordBuffer& out);
// The place fields: only for records whose place is set.
void AppendCityName(const Record& record, RecordBuffer& out);
void AppendState(const Record& record, RecordBuffer& out);
void AppendStateName(const Record& record, RecordBuffer& out);
void AppendZip(const Record& record, RecordBuffer& out);
void AppendCounty(const Record& record, RecordBuffer& out);
void AppendCountry(const Record& record, RecordBuffer& out);
void AppendLatitude(const Record& record, RecordBuffer& out);
void AppendLongitude(const Record& record, RecordBuffer& out);
void AppendTimeZone(const Record& record, RecordBuffer& out);

// The characters of passwords: each has at least one of every group.
inline constexpr char kPasswordUpper[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr char kPasswordLower[] = "abcdefghijklmnopqrstuvwxyz";
inline constexpr char kPasswordDigits[] = "0123456789";
inline constexpr char kPasswordSymbols[] = "!#$%&*+-=?@^_~";

// Appends the seven lines the window shows for the record: CR LF between them, none after.
void AppendWindowText(const Record& record, RecordBuffer& out);
