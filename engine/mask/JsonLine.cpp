/*
 * Cuts a line holding one JSON object into its top-level members and decodes the inside of a JSON
 * string into UTF-8. A Scanner walks the line with a single cursor: Take and Blanks skip
 * whitespace, String finds a string's closing quote without decoding it, and Value skips any value
 * whole by recursion. JsonObjectMembers records each member's name as written and the offsets of
 * its value. DecodeJsonString later turns such an inside into bytes, joining surrogate pairs
 * through Hex4 and AppendUtf8.
 */
#include "engine/mask/JsonLine.h"

#include <cstdint>

namespace {

// A cursor into one line; a method that fails may leave the cursor part way through what it
// rejected.
class Scanner {
public:
  explicit Scanner(std::string_view text) : text_(text) {}

  void Blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\r' || text_[at_] == '\n')) {
      ++at_;
    }
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool AtEnd() const { return at_ == text_.size(); }
  std::size_t At() const { return at_; }

  // A string from its opening quote; its inside.
  bool String(std::string_view& inside) {
    if (at_ >= text_.size() || text_[at_] != '"') {
      return false;
    }
    const std::size_t begin = ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (static_cast<unsigned char>(text_[at_]) < 0x20) {
        return false;
      }
      // A backslash skips the byte after it, so an escaped quote does not end the string; a
      // backslash as the last byte puts at_ past the end, which the check below turns into false.
      at_ += text_[at_] == '\\' ? 2 : 1;
    }
    if (at_ >= text_.size()) {
      return false;
    }
    // The inside excludes both quotes, and the cursor moves past the closing one.
    inside = text_.substr(begin, at_++ - begin);
    return true;
  }

  // Any value, skipped whole.
  bool Value(int depth = 0) {
    Blanks();
    // The depth cap bounds the recursion on deeply nested arrays or objects.
    if (at_ >= text_.size() || depth > 512) {
      return false;
    }
    const char c = text_[at_];
    std::string_view inside;
    if (c == '"') {
      return String(inside);
    }
    if (c == '{' || c == '[') {
      const char close = c == '{' ? '}' : ']';
      ++at_;
      // Take skips blanks first, so "[ ]" and "{}" are both empty.
      if (Take(close)) {
        return true;
      }
      do {
        if (c == '{') {
          Blanks();
          if (!String(inside) || !Take(':')) {
            return false;
          }
        }
        if (!Value(depth + 1)) {
          return false;
        }
      } while (Take(','));
      return Take(close);
    }
    for (const std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(at_, word.size()) == word) {
        at_ += word.size();
        return true;
      }
    }
    return Number();
  }

private:
  bool Number() {
    const std::size_t begin = at_;
    const auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
        ++at_;
      }
      return at_ > from;
    };
    if (at_ < text_.size() && text_[at_] == '-') {
      ++at_;
    }
    if (!digits()) {
      return false;
    }
    // Rejects more than one integer digit starting with 0: "012" and "-01" fail, while "0" and
    // "-0" pass.
    if (text_[begin + (text_[begin] == '-' ? 1 : 0)] == '0' &&
        at_ - begin > (text_[begin] == '-' ? 2u : 1u)) {
      return false; // a leading zero
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) {
        return false;
      }
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) {
        ++at_;
      }
      if (!digits()) {
        return false;
      }
    }
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Writes a code point as one to four UTF-8 bytes; for example 0xE9 gives 0xC0|3 = C3, then
// 0x80|0x29 = A9.
void AppendUtf8(std::uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Reads exactly four hex digits of either case starting at at; false if fewer remain or one is not
// hex. "00e9" gives 0xE9.
bool Hex4(std::string_view text, std::size_t at, std::uint32_t& value) {
  if (at + 4 > text.size()) {
    return false;
  }
  value = 0;
  for (std::size_t i = at; i < at + 4; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) {
      return false;
    }
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return true;
}

} // namespace

std::string JsonObjectMembers(std::string_view line, std::vector<JsonMember>& members) {
  members.clear();
  Scanner scan(line);
  if (!scan.Take('{')) {
    return "not a JSON object";
  }
  if (!scan.Take('}')) {
    do {
      scan.Blanks();
      JsonMember member;
      if (!scan.String(member.name) || !scan.Take(':')) {
        return "not a JSON object: a member without a name in quotes and a colon";
      }
      scan.Blanks();
      // Blanks first, so the value's span starts at its first byte; it ends right after the value,
      // leaving out any blanks before the comma.
      member.valueBegin = scan.At();
      if (!scan.Value()) {
        return "not a JSON object: a value that is not JSON";
      }
      member.valueEnd = scan.At();
      members.push_back(member);
    } while (scan.Take(','));
    if (!scan.Take('}')) {
      return "not a JSON object: no } where it should end";
    }
  }
  scan.Blanks();
  // Only blanks may follow the closing brace; an empty string means the line is one object.
  return scan.AtEnd() ? std::string() : "more than one JSON object on the line";
}

bool DecodeJsonString(std::string_view inside, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i] != '\\') {
      out += inside[i];
      continue;
    }
    // A backslash as the last byte is not an escape.
    if (++i >= inside.size()) {
      return false;
    }
    switch (inside[i]) {
    case '"':
    case '\\':
    case '/':
      out += inside[i];
      break;
    case 'b':
      out += '\b';
      break;
    case 'f':
      out += '\f';
      break;
    case 'n':
      out += '\n';
      break;
    case 'r':
      out += '\r';
      break;
    case 't':
      out += '\t';
      break;
    case 'u': {
      std::uint32_t code = 0;
      if (!Hex4(inside, i + 1, code)) {
        return false;
      }
      // Leaves i on the last hex digit; the loop's ++i steps past it.
      i += 4;
      std::uint32_t low = 0;
      if (code >= 0xD800 && code < 0xDC00 && i + 2 < inside.size() && inside[i + 1] == '\\' &&
          inside[i + 2] == 'u' && Hex4(inside, i + 3, low) && low >= 0xDC00 && low < 0xE000) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        i += 6;
      } else if (code >= 0xD800 && code < 0xE000) {
        code = 0xFFFD; // a lone surrogate, as JavaScript's TextEncoder writes it
      }
      AppendUtf8(code, out);
      break;
    }
    default:
      return false;
    }
  }
  return true;
}
