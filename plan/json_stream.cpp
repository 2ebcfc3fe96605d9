#include "plan/json_stream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace vandrel::plan {
namespace {

using Kind = JsonValue::Kind;

constexpr std::string_view kEnd = "unexpected end of the text";

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A byte as a message shows it: 0xFF.
std::string Hex(unsigned char byte) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string hex = "0x";
  hex += kDigits[byte >> 4];
  hex += kDigits[byte & 0xfu];
  return hex;
}

// A \u escape as a message shows it: \uD83D.
std::string Escape(uint32_t code) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    escape += kDigits[(code >> shift) & 0xfu];
  }
  return escape;
}

void AppendUtf8(uint32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// Makes the value one of `kind`, with nothing left of what it held but the room of its strings
// and lists: each streamed element is read into the same value, so that once the first entry of
// a plan is read, the next ones of the same shape take no new memory.
void Become(JsonValue& value, Kind kind) {
  value.kind = kind;
  value.boolean = false;
  if (kind != Kind::String && kind != Kind::Number) {
    value.text.clear();
  }
  if (kind != Kind::Array) {
    value.elements.clear();
  }
  if (kind != Kind::Object) {
    value.members.clear();
  }
}

// A recursive-descent reader over the text, one byte at a time from the start. Each Read
// function starts at the first byte of what it reads and stops after its last; on a fault it
// returns false, with the fault kept in fault().
class Reader {
 public:
  Reader(std::string_view text, std::string_view streamed,
         const std::function<bool(const JsonValue&)>& takeElement)
      : text_(text), streamed_(streamed), takeElement_(takeElement) {}

  bool ReadDocument(JsonValue& root) {
    // A byte order mark at the start is taken as UTF-8's and passed over.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
      at_ = 3;
    }
    SkipSpace();
    if (!ReadValue(root, 0)) {
      return false;
    }
    SkipSpace();
    if (at_ < text_.size()) {
      return Fail(at_, "text after the end of the document");
    }
    return true;
  }

  JsonSyntaxError fault() const { return fault_; }

 private:
  // Keeps the fault at the byte `at` of the text; always false.
  bool Fail(std::size_t at, std::string_view reason) {
    const std::string_view before = text_.substr(0, at);
    const std::size_t lineStart = before.rfind('\n');
    fault_.line = 1 + static_cast<int64_t>(std::count(before.begin(), before.end(), '\n'));
    fault_.column =
        static_cast<int64_t>(lineStart == std::string_view::npos ? at + 1 : at - lineStart);
    fault_.reason = std::string(reason);
    return false;
  }

  // What was wanted where the reader stands was not there.
  bool Expected(std::string_view what) {
    return Fail(at_, at_ == text_.size() ? std::string(kEnd) : "expected " + std::string(what));
  }

  bool At(char c) const { return at_ < text_.size() && text_[at_] == c; }
  bool AtDigit() const { return at_ < text_.size() && IsDigit(text_[at_]); }

  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) {
      ++at_;
    }
  }

  void SkipDigits() {
    while (AtDigit()) {
      ++at_;
    }
  }

  // A value inside `depth` arrays and objects.
  bool ReadValue(JsonValue& value, int depth) {
    if (at_ == text_.size()) {
      return Fail(at_, kEnd);
    }
    switch (text_[at_]) {
      case '{':
        return ReadObject(value, depth + 1);
      case '[':
        return ReadArray(value, depth + 1, /*streamed=*/false);
      case '"':
        Become(value, Kind::String);
        return ReadString(value.text);
      case 't':
        Become(value, Kind::Boolean);
        value.boolean = true;
        return ReadWord("true");
      case 'f':
        Become(value, Kind::Boolean);
        value.boolean = false;
        return ReadWord("false");
      case 'n':
        Become(value, Kind::Null);
        return ReadWord("null");
      default:
        if (At('-') || AtDigit()) {
          return ReadNumber(value);
        }
        return Fail(at_, "expected a value");
    }
  }

  bool ReadWord(std::string_view word) {
    for (const char c : word) {
      if (!At(c)) {
        return Expected("true, false or null");
      }
      ++at_;
    }
    return true;
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, kept as written.
  bool ReadNumber(JsonValue& value) {
    const std::size_t start = at_;
    if (At('-')) {
      ++at_;
    }
    if (At('0')) {
      ++at_;
      if (AtDigit()) {
        return Fail(at_, "a number has no leading zeros");
      }
    } else if (AtDigit()) {
      SkipDigits();
    } else {
      return Expected("a digit after '-'");
    }
    if (At('.')) {
      ++at_;
      if (!AtDigit()) {
        return Expected("a digit after '.'");
      }
      SkipDigits();
    }
    if (At('e') || At('E')) {
      ++at_;
      if (At('+') || At('-')) {
        ++at_;
      }
      if (!AtDigit()) {
        return Expected("a digit in the exponent");
      }
      SkipDigits();
    }
    Become(value, Kind::Number);
    value.text.assign(text_.substr(start, at_ - start));
    return true;
  }

  // The error of a container that would be nested `depth` deep, if that is too deep.
  bool TooDeep(int depth) {
    if (depth <= kMostJsonDepth) {
      return false;
    }
    Fail(at_, "arrays and objects nest deeper than " + std::to_string(kMostJsonDepth) + " levels");
    return true;
  }

  bool ReadObject(JsonValue& value, int depth) {
    if (TooDeep(depth)) {
      return false;
    }
    Become(value, Kind::Object);
    ++at_;
    SkipSpace();
    std::size_t count = 0;  // the members read; any after are left from a value read before
    if (!At('}')) {
      while (true) {
        if (!At('"')) {
          return Expected("a member name in quotes");
        }
        if (count == value.members.size()) {
          value.members.emplace_back();
        }
        JsonMember& member = value.members[count];
        ++count;
        if (!ReadString(member.name)) {
          return false;
        }
        SkipSpace();
        if (!At(':')) {
          return Expected("':' after a member name");
        }
        ++at_;
        SkipSpace();
        // The streamed array is a member of the top object.
        if (depth == 1 && At('[') && member.name == streamed_) {
          if (!ReadArray(member.value, depth + 1, /*streamed=*/true)) {
            return false;
          }
        } else if (!ReadValue(member.value, depth)) {
          return false;
        }
        SkipSpace();
        if (!At(',')) {
          break;
        }
        ++at_;
        SkipSpace();
      }
      if (!At('}')) {
        return Expected("',' or '}' after a member");
      }
    }
    ++at_;
    value.members.resize(count);
    return true;
  }

  // An array; a streamed one hands each element on as it is read and keeps none.
  bool ReadArray(JsonValue& value, int depth, bool streamed) {
    if (TooDeep(depth)) {
      return false;
    }
    Become(value, Kind::Array);
    ++at_;
    SkipSpace();
    std::size_t count = 0;  // the elements kept; any after are left from a value read before
    JsonValue element;      // each streamed one in turn
    if (!At(']')) {
      while (true) {
        if (streamed) {
          if (!ReadValue(element, depth)) {
            return false;
          }
          if (taking_) {
            taking_ = takeElement_(element);
          }
        } else {
          if (count == value.elements.size()) {
            value.elements.emplace_back();
          }
          if (!ReadValue(value.elements[count], depth)) {
            return false;
          }
          ++count;
        }
        SkipSpace();
        if (!At(',')) {
          break;
        }
        ++at_;
        SkipSpace();
      }
      if (!At(']')) {
        return Expected("',' or ']' after an element");
      }
    }
    ++at_;
    value.elements.resize(count);
    return true;
  }

  // A string from its opening quote, its escapes undone: each run of bytes between escapes is
  // appended whole.
  bool ReadString(std::string& out) {
    stringStart_ = at_;
    ++at_;
    out.clear();
    std::size_t run = at_;
    while (true) {
      if (at_ == text_.size()) {
        return Fail(stringStart_, "a string is not closed");
      }
      const auto byte = static_cast<unsigned char>(text_[at_]);
      if (byte == '"' || byte == '\\') {
        out.append(text_.substr(run, at_ - run));
        if (byte == '"') {
          ++at_;
          return true;
        }
        if (!ReadEscape(out)) {
          return false;
        }
        run = at_;
      } else if (byte < 0x20) {
        return Fail(at_, "control character " + Hex(byte) + " in a string, which must be escaped");
      } else if (byte < 0x80) {
        ++at_;
      } else if (!SkipUtf8()) {
        return false;
      }
    }
  }

  // One character of two to four bytes of UTF-8, from its lead byte: no overlong form, no
  // surrogate, nothing beyond U+10FFFF.
  bool SkipUtf8() {
    const auto lead = static_cast<unsigned char>(text_[at_]);
    std::size_t length = 0;
    unsigned char least = 0x80;  // the range of the byte after the lead
    unsigned char most = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
      length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      length = 3;
      least = lead == 0xe0 ? 0xa0 : 0x80;  // below: overlong
      most = lead == 0xed ? 0x9f : 0xbf;   // above: a surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      length = 4;
      least = lead == 0xf0 ? 0x90 : 0x80;  // below: overlong
      most = lead == 0xf4 ? 0x8f : 0xbf;   // above: beyond U+10FFFF
    } else {
      return Fail(at_, "invalid UTF-8 byte " + Hex(lead));
    }
    for (std::size_t k = 1; k < length; ++k) {
      if (at_ + k == text_.size()) {
        return Fail(stringStart_, "a string is not closed");
      }
      const auto byte = static_cast<unsigned char>(text_[at_ + k]);
      if (byte < least || byte > most) {
        std::string reason = "invalid UTF-8 byte " + Hex(byte) + " after";
        for (std::size_t before = 0; before < k; ++before) {
          reason += " " + Hex(static_cast<unsigned char>(text_[at_ + before]));
        }
        return Fail(at_ + k, reason);
      }
      least = 0x80;
      most = 0xbf;
    }
    at_ += length;
    return true;
  }

  // An escape from its backslash, appended undone; a \u escape of a high surrogate must be
  // followed by one of a low surrogate, and the two stand for one character.
  bool ReadEscape(std::string& out) {
    const std::size_t backslash = at_;
    ++at_;
    if (at_ == text_.size()) {
      return Fail(stringStart_, "a string is not closed");
    }
    const char kind = text_[at_];
    ++at_;
    switch (kind) {
      case '"':
      case '\\':
      case '/':
        out += kind;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return Fail(backslash + 1,
                    "invalid escape: a backslash comes before one of \" \\ / b f n r t u");
    }
    uint32_t code = 0;
    if (!ReadHex(code)) {
      return false;
    }
    if (code >= 0xdc00 && code <= 0xdfff) {
      return Fail(backslash, Escape(code) + " is a low surrogate without a high one before it");
    }
    if (code >= 0xd800 && code <= 0xdbff) {
      const std::size_t second = at_;
      if (second == text_.size()) {
        return Fail(stringStart_, "a string is not closed");
      }
      uint32_t low = 0;
      const std::string reason =
          Escape(code) + " is a high surrogate without a low one (\\uDC00 to \\uDFFF) after it";
      if (!At('\\') || second + 1 == text_.size() || text_[second + 1] != 'u') {
        return Fail(second, reason);
      }
      at_ += 2;
      if (!ReadHex(low)) {
        return false;
      }
      if (low < 0xdc00 || low > 0xdfff) {
        return Fail(second, reason);
      }
      code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
    }
    AppendUtf8(code, out);
    return true;
  }

  // The four hex digits of a \u escape.
  bool ReadHex(uint32_t& code) {
    for (int k = 0; k < 4; ++k) {
      if (at_ == text_.size()) {
        return Fail(stringStart_, "a string is not closed");
      }
      const char c = text_[at_];
      uint32_t digit = 0;
      if (c >= '0' && c <= '9') {
        digit = static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        digit = static_cast<uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        digit = static_cast<uint32_t>(c - 'A' + 10);
      } else {
        return Fail(at_, "expected four hex digits after \\u");
      }
      code = code << 4 | digit;
      ++at_;
    }
    return true;
  }

  std::string_view text_;
  std::string_view streamed_;
  const std::function<bool(const JsonValue&)>& takeElement_;
  std::size_t at_ = 0;           // the byte read next
  std::size_t stringStart_ = 0;  // the opening quote of the string being read
  bool taking_ = true;           // whether the streamed elements are still wanted
  JsonSyntaxError fault_;
};

}  // namespace

Result<JsonValue, JsonSyntaxError> ReadJsonDocument(
    std::string_view text, std::string_view streamed,
    const std::function<bool(const JsonValue& element)>& takeElement) {
  Reader reader(text, streamed, takeElement);
  JsonValue root;
  if (!reader.ReadDocument(root)) {
    return reader.fault();
  }
  return root;
}

}  // namespace vandrel::plan
