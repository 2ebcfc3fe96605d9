#include "tools/usage_quote.h"

#include <cstddef>

namespace vandrel::report {
namespace {

// Characters of a text beyond these are left out of a quote.
constexpr std::size_t kMostQuotedCharacters = 30;

}  // namespace

std::string UsageQuote(std::string_view text) {
  std::string out = "\"";
  std::size_t characters = 0;
  for (const char byte : text) {
    const auto c = static_cast<unsigned char>(byte);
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
      out += byte;
    }
  }
  return out + "\"";
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      out += i + 1 == texts.size() ? " and " : ", ";
    }
    out += UsageQuote(texts[i]);
  }
  return out;
}

}  // namespace vandrel::report
