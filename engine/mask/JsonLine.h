#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One member of a JSON object on a line: its name as written (between the quotes, escapes
// left in) and where its value stands in the line.
struct JsonMember {
  std::string_view name;
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

// Cuts a line holding one JSON object into its members (nested values are skipped whole).
// Returns what is wrong with it, or nothing. The line is UTF-8, checked by the caller.
std::string JsonObjectMembers(std::string_view line, std::vector<JsonMember>& members);

// The text of a JSON string's inside (between its quotes), its escapes decoded into UTF-8;
// false for an escape that is not JSON's.
bool DecodeJsonString(std::string_view inside, std::string& out);
