#include "model/number_reader.h"

#include <locale.h>
#include <stdlib.h>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vandrel {
namespace {

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text with every skipped character removed.
std::string Compact(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (!IsSkipped(c)) {
      out.push_back(c);
    }
  }
  return out;
}

int DigitValue(char c, int radix) {
  int value = -1;
  if (IsDigit(c)) {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < radix ? value : -1;
}

std::optional<double> ReadRadix(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, radix);
    if (digit < 0) {
      break;
    }
    value = value * radix + digit;
  }
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  // A value that fits in 16 bits is a 16-bit pattern: 0x8000 to 0xFFFF are negative.
  if (value >= 32768 && value <= 65535) {
    value -= 65536;
  }
  return value;
}

// The longest prefix of text that forms a decimal number, rewritten for strtod (D becomes E).
// Empty when the text does not start with a number.
std::string DecimalPrefix(const std::string& text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    ++i;
  }
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) {
    ++i;
    ++digits;
  }
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++digits;
    }
  }
  if (digits == 0) {
    return {};
  }
  std::string prefix = text.substr(0, i);
  if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) {
      ++j;
    }
    const std::size_t exponentDigits = j;
    while (j < n && IsDigit(text[j])) {
      ++j;
    }
    if (j > exponentDigits) {
      prefix += 'e';
      prefix.append(text, i + 1, j - i - 1);
    }
  }
  return prefix;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  const std::string compact = Compact(text);
  if (compact.size() >= 2 && compact[0] == '&') {
    const char kind = compact[1];
    if (kind == 'H' || kind == 'h') {
      return ReadRadix(std::string_view(compact).substr(2), 16);
    }
    if (kind == 'O' || kind == 'o') {
      return ReadRadix(std::string_view(compact).substr(2), 8);
    }
  }
  const std::string prefix = DecimalPrefix(compact);
  if (prefix.empty()) {
    return 0.0;
  }
  // The decimal point is "." whatever locale the program runs in.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
  errno = 0;
  const double value = strtod_l(prefix.c_str(), nullptr, cLocale);
  if (errno == ERANGE && std::isinf(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace vandrel
