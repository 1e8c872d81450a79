#include "engine/person/RecordText.h"

#include "engine/person/Columns.h"
#include "engine/person/FieldRandom.h"

#include <array>
#include <charconv>

namespace {

// Any number, by the library. Kept out of line: its digit array would otherwise make every
// caller set up a stack frame in memory, which WebAssembly's code pays for on each call.
template <typename Number> [[gnu::noinline]] void AppendAnyNumber(Number value, RecordBuffer& out) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// The generator's numbers have one to four digits; those are written without a library call.
void AppendNumber(std::int32_t value, RecordBuffer& out) {
  if (value < 0 || value > 9999) {
    AppendAnyNumber(value, out);
    return;
  }
  if (value >= 1000) {
    out += static_cast<char>('0' + value / 1000);
  }
  if (value >= 100) {
    out += static_cast<char>('0' + value / 100 % 10);
  }
  if (value >= 10) {
    out += static_cast<char>('0' + value / 10 % 10);
  }
  out += static_cast<char>('0' + value % 10);
}

void AppendTwoDigits(std::int32_t value, RecordBuffer& out) {
  out += static_cast<char>('0' + value / 10);
  out += static_cast<char>('0' + value % 10);
}

// Appends value in exactly width decimal digits, leading zeros included.
void AppendDigits(std::uint64_t value, std::size_t width, RecordBuffer& out) {
  char digits[20];
  for (std::size_t i = width; i-- > 0;) {
    digits[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out += std::string_view(digits, width);
}

// The digits that make an address unique: the index in k digits (k even, the fewest that hold
// it), scrambled by a one-to-one map of the k-digit numbers, (index * M + C) mod 10^k with M
// prime to 10, so that they look drawn; then one digit, k / 2 - 1, that says how many came
// before it. Read from the right, the digits give back the index, so no two identities share
// an address, whatever the names before them end in. Out of line, as AppendAnyNumber is.
[[gnu::noinline]] void AppendUniqueNumber(std::uint64_t index, RecordBuffer& out) {
  __extension__ using Wide = unsigned __int128;
  constexpr std::uint64_t kMultiplier = 2862933555777941757ULL; // odd, and not a multiple of 5
  constexpr std::uint64_t kIncrement = 3037000493ULL;
  constexpr std::uint64_t kTenTo8 = 100'000'000;
  if (index < kTenTo8) { // runs of up to 10^8, in 64 bits: the product fits
    std::size_t k = 2;
    std::uint64_t limit = 100;
    while (index >= limit) {
      k += 2;
      limit *= 100;
    }
    AppendDigits((index * (kMultiplier % kTenTo8) + kIncrement) % limit, k, out);
    out += static_cast<char>('0' + k / 2 - 1);
    return;
  }
  std::size_t k = 10;
  Wide limit = Wide{kTenTo8} * 100;
  while (index >= limit && k < 20) { // 2^64 < 10^20
    k += 2;
    limit *= 100;
  }
  const Wide scrambled = (Wide{index} * kMultiplier + kIncrement) % limit;
  AppendDigits(static_cast<std::uint64_t>(scrambled / kTenTo8), k - 8, out);
  AppendDigits(static_cast<std::uint64_t>(scrambled % kTenTo8), 8, out);
  out += static_cast<char>('0' + k / 2 - 1);
}

// The phone number after the area code, its two parts joined by a dash or by nothing. A
// fictional number is 555-0100 to 555-0199, the range North America sets aside for fiction; its
// last two digits are those of the drawn last number.
void AppendLocalNumber(const Record& r, bool dash, RecordBuffer& out) {
  if (r.style->fictionalPhones && r.country->phones.empty()) {
    out += dash ? std::string_view("555-01") : std::string_view("55501");
    AppendTwoDigits(r.lastNumber % 100, out);
    return;
  }
  AppendNumber(r.middleNumber, out);
  if (dash) {
    out += '-';
  }
  AppendNumber(r.lastNumber, out);
}

// A number from the country's blocks set aside for fiction: the block (where the place's area has
// several), then which of its numbers, the same draws for every phone field. Written as the
// country writes it, or in E.164: the block's form, then the drawn digits in place of its #.
void AppendBlockNumber(const Record& r, bool e164, RecordBuffer& out) {
  const Country& country = *r.country;
  Pcg32Random random = FieldRandom(r, kPhoneKey);
  const auto [first, count] = country.blocksOfLine[static_cast<std::size_t>(r.cityIndex)];
  const PhoneBlock& block =
      country.phones[first + static_cast<std::uint32_t>(random.Draw(static_cast<std::int32_t>(count)))];
  const std::size_t start = out.Size();
  out += e164 ? std::string_view(block.e164) : std::string_view(block.pattern);
  const std::uint8_t* at = e164 ? block.e164At : block.patternAt;
  std::int32_t n = random.Draw(block.numbers);
  for (std::size_t i = block.drawn; i-- > 0; n /= 10) {
    out.Put(start + at[i], static_cast<char>('0' + n % 10));
  }
}

// The part of the address before the at sign: the initial and the last name, in ASCII by the
// country's mailbox letters (the window's keeps their bytes), A to Z lower-cased; then the
// unique digits when the run asks for them.
void AppendMailbox(const Record& r, bool windows, RecordBuffer& out) {
  if (windows || r.country->mailboxLetters.empty()) {
    const std::size_t mailbox = out.Size();
    out += r.initial;
    out += r.lastName;
    out.LowerCaseAsciiFrom(mailbox);
  } else {
    out += r.mailboxInitial;
    out += r.mailboxLastName;
  }
  if (r.style->uniqueEmails) {
    AppendUniqueNumber(r.id - 1, out);
  }
}

// Cards whose numbers payment processors publish for tests (Stripe's documentation among
// them): they pass the Luhn check and are no one's card.
struct TestCard {
  std::string_view brand;
  std::string_view number;
};
constexpr TestCard kTestCards[] = {
    {"Visa", "4242424242424242"},          {"Visa", "4000056655665556"},
    {"Visa", "4012888888881881"},          {"Mastercard", "5555555555554444"},
    {"Mastercard", "2223003122003222"},    {"Mastercard", "5105105105105100"},
    {"Mastercard", "5200828282828210"},    {"American Express", "378282246310005"},
    {"American Express", "371449635398431"}, {"Discover", "6011111111111117"},
    {"Discover", "6011000990139424"},      {"Diners Club", "3056930009020004"},
    {"Diners Club", "36227206271667"},     {"JCB", "3566002020360505"},
    {"UnionPay", "6200000000000005"},
};

// A person's card: which test card, how many months past the reference month it expires (1 to
// 60), and its security code (four digits for American Express, three for the others), drawn in
// that order by every card field alike.
struct CardDraws {
  const TestCard* card;
  std::int32_t monthsAhead;
  std::size_t codeDigits;
  std::int32_t code;
};
CardDraws DrawCard(const Record& r) noexcept {
  Pcg32Random random = FieldRandom(r, kCardKey);
  const TestCard& card = kTestCards[random.Draw(static_cast<std::int32_t>(std::size(kTestCards)))];
  const std::int32_t monthsAhead = 1 + random.Draw(60);
  const bool amex = card.brand == "American Express";
  return {&card, monthsAhead, amex ? 4u : 3u, random.Draw(amex ? 10000 : 1000)};
}

constexpr char kHex[] = "0123456789abcdef";

} // namespace

void AppendId(const Record& r, RecordBuffer& out) noexcept { AppendAnyNumber(r.id, out); }

// In the country's order, with its house numbers: the window's number (1000 to 9999) brought
// into the country's range, so that the street address takes no draw of its own. The window's
// own form (the United States') is written the short way: it is the common case.
void AppendStreetAddress(const Record& r, RecordBuffer& out) noexcept {
  const Country& c = *r.country;
  if (c.windowsStreet) {
    AppendNumber(r.houseNumber, out);
    out += ' ';
    out += r.street;
    return;
  }
  const std::int32_t span = c.highestHouse - c.lowestHouse + 1;
  const std::int32_t house = c.lowestHouse + (r.houseNumber - 1000) % span;
  out += c.streetParts[0];
  if (c.numberFirst) {
    AppendNumber(house, out);
    out += c.streetParts[1];
    out += r.street;
  } else {
    out += r.street;
    out += c.streetParts[1];
    AppendNumber(house, out);
  }
  out += c.streetParts[2];
}

void AppendPhone(const Record& r, RecordBuffer& out) noexcept {
  if (!r.country->phones.empty()) {
    AppendBlockNumber(r, false, out);
    return;
  }
  out += r.areaCode;
  out += ' ';
  AppendLocalNumber(r, true, out);
}

namespace {

// The address; the window's keeps the names' bytes, whatever the country's mailbox letters.
[[gnu::always_inline]] inline void AppendAddress(const Record& r, bool windows, RecordBuffer& out) {
  AppendMailbox(r, windows, out);
  out += '@';
  out += r.domain;
  out += r.extension;
}

} // namespace

void AppendEmail(const Record& r, RecordBuffer& out) noexcept { AppendAddress(r, false, out); }

void AppendIsoDate(const Record& r, RecordBuffer& out) noexcept {
  AppendTwoDigits(r.year / 100, out); // a year of four digits, as every birth year is
  AppendTwoDigits(r.year % 100, out);
  out += '-';
  AppendTwoDigits(r.month, out);
  out += '-';
  AppendTwoDigits(r.day, out);
}

void AppendUsDate(const Record& r, RecordBuffer& out) noexcept {
  AppendNumber(r.month, out);
  out += '/';
  AppendNumber(r.day, out);
  out += '/';
  AppendTwoDigits(r.year % 100, out);
}

void AppendUsername(const Record& r, RecordBuffer& out) noexcept { AppendMailbox(r, false, out); }

// 12 to 16 characters: one of each group, the rest from all of them, in a shuffled order.
void AppendPassword(const Record& r, RecordBuffer& out) noexcept {
  Pcg32Random random = FieldRandom(r, kPasswordKey);
  char password[16];
  const std::int32_t length = 12 + random.Draw(5);
  for (std::int32_t i = 0; i < length; ++i) {
    const std::string_view group = i < 4 ? kPasswordGroups[i] : kPasswordCharacters;
    password[i] = group[static_cast<std::size_t>(random.Draw(static_cast<std::int32_t>(group.size())))];
  }
  for (std::int32_t i = length - 1; i > 0; --i) { // Fisher and Yates
    std::swap(password[i], password[random.Draw(i + 1)]);
  }
  out += std::string_view(password, static_cast<std::size_t>(length));
}

// 9XX-GG-SSSS: no Social Security number starts with 9, and the groups left out are those the
// IRS gives such numbers as ITINs (50-65, 70-88, 90-92, 94-99) and ATINs (93); group 00 and
// serial 0000 are never issued either.
void AppendSsn(const Record& r, RecordBuffer& out) noexcept {
  static constexpr std::int32_t kGroups[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                             12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                             23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                             34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44,
                                             45, 46, 47, 48, 49, 66, 67, 68, 69, 89};
  Pcg32Random random = FieldRandom(r, kSsnKey);
  out += '9';
  AppendTwoDigits(random.Draw(100), out);
  out += '-';
  AppendTwoDigits(kGroups[random.Draw(static_cast<std::int32_t>(std::size(kGroups)))], out);
  out += '-';
  AppendDigits(static_cast<std::uint64_t>(1 + random.Draw(9999)), 4, out);
}

// Without blocks, the calling code, then the digits of the area code entry and of the number.
void AppendPhoneE164(const Record& r, RecordBuffer& out) noexcept {
  if (!r.country->phones.empty()) {
    AppendBlockNumber(r, true, out);
    return;
  }
  out += '+';
  out += r.country->callingCode;
  for (const char c : r.areaCode) {
    if (c >= '0' && c <= '9') {
      out += c;
    }
  }
  AppendLocalNumber(r, false, out);
}

// A version 4 UUID (RFC 9562): 122 drawn bits, the version and the variant.
void AppendUuid(const Record& r, RecordBuffer& out) noexcept {
  Pcg32Random random = FieldRandom(r, kUuidKey);
  std::uint32_t words[4];
  for (std::uint32_t& word : words) {
    word = random.Next();
  }
  words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u; // version 4
  words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u; // variant 10
  char text[36];
  std::size_t at = 0;
  for (std::size_t nibble = 0; nibble < 32; ++nibble) {
    if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20) {
      text[at++] = '-';
    }
    text[at++] = kHex[(words[nibble / 8] >> (28 - 4 * (nibble % 8))) & 15u];
  }
  out += std::string_view(text, sizeof text);
}

void AppendAge(const Record& r, RecordBuffer& out) noexcept {
  AppendNumber(AgeOn({r.year, r.month, r.day}, r.style->asOf), out);
}

std::string_view CardBrandOf(const Record& r) noexcept { return DrawCard(r).card->brand; }

std::string_view CardNumberOf(const Record& r) noexcept { return DrawCard(r).card->number; }

// MM/YY, 1 to 60 months after the reference date's month: always after the reference date.
void AppendCardExpiry(const Record& r, RecordBuffer& out) noexcept {
  const std::int32_t months = r.style->asOf.year * 12 + r.style->asOf.month - 1 + DrawCard(r).monthsAhead;
  AppendTwoDigits(months % 12 + 1, out);
  out += '/';
  AppendTwoDigits(months / 12 % 100, out);
}

void AppendCardCvv(const Record& r, RecordBuffer& out) noexcept {
  const CardDraws draws = DrawCard(r);
  AppendDigits(static_cast<std::uint64_t>(draws.code), draws.codeDigits, out);
}


namespace {

using enum FieldType;

template <std::string_view (*Entry)(const Record&) noexcept>
[[gnu::always_inline]] inline void AppendEntry(const Record& record, RecordBuffer& out) noexcept {
  out += Entry(record);
}

// The fields, in the order of Column.
constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {"id", "id", Integer, false, false, AppendId, nullptr},
    {"sex", "sex", Text, true, false, AppendEntry<SexOf>, SexOf},
    {"first_name", "firstName", Text, false, false, AppendEntry<FirstNameOf>, FirstNameOf},
    {"last_name", "lastName", Text, false, false, AppendEntry<LastNameOf>, LastNameOf},
    {"street_address", "streetAddress", Text, false, false, AppendStreetAddress, nullptr},
    {"city", "city", Text, false, false, AppendEntry<CityOf>, CityOf},
    {"area_code", "areaCode", Text, false, false, AppendEntry<AreaCodeOf>, AreaCodeOf},
    {"phone", "phone", Text, false, false, AppendPhone, nullptr},
    {"email", "email", Text, false, false, AppendEmail, nullptr},
    {"birth_date", "birthDate", Date, false, false, AppendIsoDate, nullptr},
    {"birth_date_us", "birthDateUs", Text, false, false, AppendUsDate, nullptr},
    {"title", "title", Text, true, false, AppendEntry<TitleOf>, TitleOf},
    {"username", "username", Text, false, false, AppendUsername, nullptr},
    {"password", "password", Text, false, false, AppendPassword, nullptr},
    {"age", "age", Integer, false, false, AppendAge, nullptr},
    {"ssn", "ssn", Text, false, false, AppendSsn, nullptr},
    {"phone_e164", "phoneE164", Text, false, false, AppendPhoneE164, nullptr},
    {"uuid", "uuid", Uuid, false, false, AppendUuid, nullptr},
    {"card_brand", "cardBrand", Text, true, false, AppendEntry<CardBrandOf>, CardBrandOf},
    {"card_number", "cardNumber", Text, false, false, AppendEntry<CardNumberOf>, CardNumberOf},
    {"card_expiry", "cardExpiry", Text, false, false, AppendCardExpiry, nullptr},
    {"card_cvv", "cardCvv", Text, false, false, AppendCardCvv, nullptr},
    {"city_name", "cityName", Text, false, true, AppendEntry<CityNameOf>, CityNameOf},
    {"state", "state", Text, true, true, AppendEntry<StateOf>, StateOf},
    {"state_name", "stateName", Text, true, true, AppendEntry<StateNameOf>, StateNameOf},
    {"zip", "zip", Text, false, true, AppendEntry<ZipOf>, ZipOf},
    {"county", "county", Text, false, true, AppendEntry<CountyOf>, CountyOf},
    {"country", "country", Text, true, true, AppendEntry<CountryOf>, CountryOf},
    {"latitude", "latitude", Decimal, false, true, AppendEntry<LatitudeOf>, LatitudeOf},
    {"longitude", "longitude", Decimal, false, true, AppendEntry<LongitudeOf>, LongitudeOf},
    {"time_zone", "timeZone", Text, true, true, AppendEntry<TimeZoneOf>, TimeZoneOf},
    {"county_code", "countyCode", Text, true, true, AppendEntry<CountyCodeOf>, CountyCodeOf},
    {"key", "key", Text, false, false, AppendEntry<KeyOf>, KeyOf},
}};

} // namespace

const FieldInfo& FieldOf(Column column) noexcept { return kFields[static_cast<std::size_t>(column)]; }

bool FieldHasValue(Column column, const Record& record) noexcept {
  if (TakesPlace(*record.country, column)) {
    return record.place != nullptr;
  }
  return !CountryLacks(*record.country, column);
}
void AppendColumnValue(Column column, const Record& record, RecordBuffer& out) noexcept {
  switch (column) {
#define VARNEX_FIELD(c)                                                                            \
  case Column::c:                                                                                  \
    kFields[static_cast<std::size_t>(Column::c)].append(record, out);                              \
    return;
    VARNEX_FIELD(Id)
    VARNEX_FIELD(Sex)
    VARNEX_FIELD(FirstName)
    VARNEX_FIELD(LastName)
    VARNEX_FIELD(StreetAddress)
    VARNEX_FIELD(City)
    VARNEX_FIELD(AreaCode)
    VARNEX_FIELD(Phone)
    VARNEX_FIELD(Email)
    VARNEX_FIELD(BirthDate)
    VARNEX_FIELD(BirthDateUs)
  default:
    kFields[static_cast<std::size_t>(column)].append(record, out);
  }
#undef VARNEX_FIELD
}

// The window's own rules, whatever the country's conventions.
void AppendWindowText(const Record& r, RecordBuffer& out) noexcept {
  out += r.firstName;
  out += ' ';
  out += r.lastName;
  out += "\r\n";
  AppendNumber(r.houseNumber, out);
  out += ' ';
  out += r.street;
  out += "\r\n";
  out += r.city;
  out += "\r\n\r\nPhone: ";
  out += r.areaCode;
  out += ' ';
  AppendLocalNumber(r, true, out);
  out += "\r\nE-Mail: ";
  AppendAddress(r, true, out);
  out += "\r\nD.0.B. ";
  AppendUsDate(r, out);
}
