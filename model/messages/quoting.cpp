#include "model/messages/quoting.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/arithmetic/number_reader.h"

namespace vandrel {
namespace {

// Characters of a text beyond these are left out of a quote, which ends in "..." then.
constexpr std::size_t kMostQuotedCharacters = 30;

// The text of a quote, without its double quotes.
std::string Escaped(std::string_view text) {
  std::string out;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool startsCharacter = (c & 0xC0) != 0x80;  // not a continuation byte of UTF-8
    if (startsCharacter && ++characters > kMostQuotedCharacters) {
      out += "...";
      break;
    }
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      const char* const hex = "0123456789abcdef";
      out += std::string("\\x") + hex[c >> 4] + hex[c & 0xF];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// The characters that the number reader skips wherever they stand.
constexpr std::string_view kBlanks = " \t\n";

}  // namespace

std::string Grouped(int64_t value) {
  // The magnitude as unsigned: -(2^63) has none as a signed number.
  uint64_t magnitude =
      value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
  // Written from the last digit back: 2^63 has 19 digits, 6 commas between them, and a sign.
  std::array<char, 26> text{};
  std::size_t first = text.size();
  for (int digits = 0; magnitude > 0 || digits == 0; ++digits) {
    if (digits > 0 && digits % 3 == 0) {
      text[--first] = ',';
    }
    text[--first] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (value < 0) {
    text[--first] = '-';
  }
  return std::string(text.data() + first, text.size() - first);
}

std::string QuotedText(std::string_view text) {
  return "\"" + Escaped(text) + "\"";
}

std::string QuotedValue(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  const std::string_view typed =
      first == std::string_view::npos
          ? std::string_view()
          : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  return ReadEntireNumber(typed).isNumber ? Escaped(typed) : QuotedText(typed);
}

}  // namespace vandrel
