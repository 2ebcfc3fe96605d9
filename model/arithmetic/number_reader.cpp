#include "model/arithmetic/number_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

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

// The decimal number at the start of a text, as std::from_chars reads it: without its sign, and
// with E as the exponent letter. A text that does not start with a number has no digits.
struct DecimalPrefix {
  bool negative = false;
  std::string digits;  // digits, point and exponent; empty when there is no number
  // The power of ten of the first digit that is not 0 (0 when every digit is), saturated far
  // beyond the range of a double.
  int64_t order = 0;
};

constexpr int64_t kOrderBound = int64_t{1} << 40;

int64_t Saturated(int64_t value) {
  return value > kOrderBound ? kOrderBound : (value < -kOrderBound ? -kOrderBound : value);
}

// The exponent of a number: its end in the text, and its value, saturated.
struct Exponent {
  std::size_t end = 0;
  int64_t value = 0;
};

// The exponent that starts at text[at], when one does: E or D (either case), an optional sign
// and at least one digit.
std::optional<Exponent> ReadExponent(std::string_view text, std::size_t at) {
  const std::size_t n = text.size();
  if (at >= n || (text[at] != 'e' && text[at] != 'E' && text[at] != 'd' && text[at] != 'D')) {
    return std::nullopt;
  }
  std::size_t j = at + 1;
  const bool negative = j < n && text[j] == '-';
  if (j < n && (text[j] == '+' || text[j] == '-')) {
    ++j;
  }
  const std::size_t digits = j;
  int64_t value = 0;
  for (; j < n && IsDigit(text[j]); ++j) {
    value = Saturated(value * 10 + (text[j] - '0'));
  }
  if (j == digits) {
    return std::nullopt;
  }
  return Exponent{j, negative ? -value : value};
}

DecimalPrefix ReadDecimalPrefix(const std::string& text) {
  DecimalPrefix prefix;
  std::size_t i = 0;
  const std::size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    prefix.negative = text[i] == '-';
    ++i;
  }
  const std::size_t start = i;
  std::optional<int64_t> firstNonZero;  // counted as a power of ten once the point is known
  int64_t integerDigits = 0;
  while (i < n && IsDigit(text[i])) {
    if (!firstNonZero && text[i] != '0') {
      firstNonZero = integerDigits;
    }
    ++i;
    integerDigits = Saturated(integerDigits + 1);
  }
  if (firstNonZero) {
    firstNonZero = integerDigits - 1 - *firstNonZero;
  }
  int64_t fractionDigits = 0;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) {
      fractionDigits = Saturated(fractionDigits + 1);
      if (!firstNonZero && text[i] != '0') {
        firstNonZero = -fractionDigits;
      }
      ++i;
    }
  }
  if (integerDigits == 0 && fractionDigits == 0) {
    return {};
  }
  prefix.digits = text.substr(start, i - start);
  int64_t exponent = 0;
  if (const std::optional<Exponent> read = ReadExponent(text, i)) {
    prefix.digits += 'e';
    prefix.digits.append(text, i + 1, read->end - i - 1);
    exponent = read->value;
  }
  prefix.order = firstNonZero ? Saturated(*firstNonZero + exponent) : 0;
  return prefix;
}

// The value of a text of one to fifteen digits and nothing else, the text of nearly every field:
// exact in a double, read without the copies that other texts need.
std::optional<double> PlainDigits(std::string_view text) {
  if (text.empty() || text.size() > 15) {
    return std::nullopt;
  }
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  return static_cast<double>(value);
}

// The radix of a text that starts with "&H" or "&O" (either case), else 0.
int RadixOf(const std::string& compact) {
  if (compact.size() < 2 || compact[0] != '&') {
    return 0;
  }
  const char kind = compact[1];
  return kind == 'H' || kind == 'h' ? 16 : (kind == 'O' || kind == 'o' ? 8 : 0);
}

// Digits grouped by commas: one to three digits that do not start with 0, then groups of three.
bool ProperlyGrouped(std::string_view digits) {
  const std::size_t first = digits.find(',');
  if (first == 0 || first > 3 || digits[0] == '0') {
    return false;
  }
  for (std::size_t at = first; at < digits.size(); at += 4) {
    if (digits[at] != ',' || digits.size() - at < 4 ||
        digits.substr(at + 1, 3).find(',') != std::string_view::npos) {
      return false;
    }
  }
  return true;
}

// A decimal number of the whole compact text; see ReadEntireNumber.
EntireNumber ReadEntireDecimal(const std::string& compact) {
  EntireNumber number;
  std::size_t i = 0;
  const std::size_t n = compact.size();
  if (i < n && (compact[i] == '+' || compact[i] == '-')) {
    ++i;
  }
  const std::size_t integerStart = i;
  while (i < n && (IsDigit(compact[i]) || compact[i] == ',')) {
    ++i;
  }
  const std::string_view integer = std::string_view(compact).substr(integerStart, i - integerStart);
  if (integer.find(',') != std::string_view::npos && !ProperlyGrouped(integer)) {
    return number;
  }
  std::string digits;  // the digits of the number, before and after its point
  for (char c : integer) {
    if (c != ',') {
      digits.push_back(c);
    }
  }
  const int64_t integerDigits = static_cast<int64_t>(digits.size());
  if (i < n && compact[i] == '.') {
    ++i;
    while (i < n && IsDigit(compact[i])) {
      digits.push_back(compact[i++]);
    }
  }
  if (digits.empty()) {
    return number;
  }
  int64_t exponent = 0;
  if (const std::optional<Exponent> read = ReadExponent(compact, i)) {
    exponent = read->value;
    i = read->end;
  }
  if (i != n) {
    return number;  // an exponent letter without digits, or anything else after the number
  }
  number.isNumber = true;
  number.text = compact.substr(0, integerStart);
  number.text.append(digits, 0, static_cast<std::size_t>(integerDigits));
  number.text.append(compact, integerStart + integer.size(), n - integerStart - integer.size());
  number.value = ReadNumber(number.text);
  // Whole when the last digit that is not 0 stands at a power of ten of 0 or more.
  const std::size_t last = digits.find_last_not_of('0');
  number.whole =
      last == std::string::npos || integerDigits - 1 - static_cast<int64_t>(last) + exponent >= 0;
  return number;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  if (const std::optional<double> plain = PlainDigits(text)) {
    return plain;
  }
  const std::string compact = Compact(text);
  if (const int radix = RadixOf(compact); radix != 0) {
    return ReadRadix(std::string_view(compact).substr(2), radix);
  }
  const DecimalPrefix prefix = ReadDecimalPrefix(compact);
  if (prefix.digits.empty()) {
    return 0.0;
  }
  // from_chars reads "." as the decimal point whatever the locale, and rounds to the nearest
  // double as strtod does.
  double magnitude = 0;
  const char* const first = prefix.digits.data();
  const std::from_chars_result read =
      std::from_chars(first, first + prefix.digits.size(), magnitude);
  if (read.ec == std::errc::result_out_of_range) {
    // Beyond the range of a double there is no value; below it the number is 0, as strtod
    // gives it. Out of range means a power of ten beyond +-300, so the order tells which.
    if (prefix.order > 0) {
      return std::nullopt;
    }
    magnitude = 0;
  }
  return prefix.negative ? -magnitude : magnitude;
}

std::string TypedDecimal(std::string_view text) {
  const std::string compact = Compact(text);
  if (RadixOf(compact) != 0) {
    return {};
  }
  const DecimalPrefix prefix = ReadDecimalPrefix(compact);
  if (prefix.digits.empty()) {
    return {};
  }
  return (prefix.negative ? "-" : "") + prefix.digits;
}

EntireNumber ReadEntireNumber(std::string_view text) {
  if (const std::optional<double> plain = PlainDigits(text)) {
    return {true, std::string(text), plain, true};
  }
  const std::string compact = Compact(text);
  if (const int radix = RadixOf(compact); radix != 0) {
    const std::string_view digits = std::string_view(compact).substr(2);
    EntireNumber number;
    number.isNumber = !digits.empty() && std::all_of(digits.begin(), digits.end(), [radix](char c) {
      return DigitValue(c, radix) >= 0;
    });
    if (number.isNumber) {
      number.text = compact;
      number.value = ReadRadix(digits, radix);
      number.whole = true;
    }
    return number;
  }
  return ReadEntireDecimal(compact);
}

}  // namespace vandrel
