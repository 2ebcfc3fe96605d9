#include "model/limit_messages.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace vandrel {
namespace {

// 1234567 as "1,234,567".
std::string Grouped(int64_t value) {
  const std::string digits = std::to_string(value < 0 ? -(value + 1) + uint64_t{1} : value);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      out += ',';
    }
    out += digits[i];
  }
  return out;
}

std::string InputName(Input input, int keyRow) {
  switch (input) {
    case Input::RecordCount:
      return "Max Record Count";
    case Input::RecordSize:
      return "Default Record Size";
    case Input::KeyLength:
      return "The key length of Index " + std::to_string(keyRow + 1);
  }
  return {};
}

std::string RangeOf(Input input) {
  return input == Input::RecordCount ? "-2,147,483,648 and 2,147,483,647" : "-32,768 and 32,767";
}

// The shortest text that reads back as value, with "." whatever the locale: plain digits while
// they stay short, an exponent beyond.
std::string ShortNumber(double value) {
  char text[32];
  const std::chars_format format =
      std::fabs(value) < 1e15 ? std::chars_format::fixed : std::chars_format::general;
  const std::to_chars_result written =
      std::to_chars(std::begin(text), std::end(text), value, format);
  return std::string(text, written.ptr);
}

}  // namespace

ModelError UnreadableNumber(Input input, int keyRow) {
  return {input, keyRow,
          InputName(input, keyRow) + " is too large to read as a number; it must lie between " +
              RangeOf(input) + "."};
}

ModelError OutOfRange(Input input, int keyRow, double value) {
  return {input, keyRow,
          InputName(input, keyRow) + " (" + ShortNumber(value) + ") must lie between " +
              RangeOf(input) + "."};
}

ModelError KeyEntryFault(ArithmeticFault fault, int keyRow, int16_t KeyLength, bool duplicates,
                         int16_t PageSize) {
  const std::string name =
      InputName(Input::KeyLength, keyRow) + " (" + std::to_string(KeyLength) + ")";
  const int overhead = duplicates ? kDuplicateEntryOverhead : kUniqueEntryOverhead;
  const std::string kind = duplicates ? "with duplicates" : "without duplicates";
  const int longest = PageSize - 12 - overhead;
  const int shortest = -(PageSize - 12) - overhead;
  std::string message;
  if (fault == ArithmeticFault::KeyEntryZero) {
    message = name + " gives a key entry of 0 bytes: a key " + kind + " adds " +
              std::to_string(overhead) + " bytes to its length, and the sum must not be 0.";
  } else if (fault == ArithmeticFault::NoKeyEntryFits && KeyLength < 0) {
    message = name + " leaves no whole key entry in a " + std::to_string(PageSize) +
              "-byte key page: a key " + kind + " must be at least " + std::to_string(shortest) +
              " bytes long.";
  } else if (fault == ArithmeticFault::NoKeyEntryFits) {
    message = name + " does not fit in a " + std::to_string(PageSize) + "-byte key page: a key " +
              kind + " can be at most " + std::to_string(longest) + " bytes long.";
  } else {
    message = name + " overflows the 16-bit key entry arithmetic: a key " + kind +
              " can be at most " + std::to_string(longest) + " bytes long.";
  }
  return {Input::KeyLength, keyRow, message};
}

ModelError CellFault(ArithmeticFault fault, int32_t RecordCount, int64_t RecordLength,
                     int16_t PageSize) {
  const std::string where = "at page size " + std::to_string(PageSize);
  if (fault == ArithmeticFault::TooManyPages || fault == ArithmeticFault::TooFewPages) {
    const bool few = fault == ArithmeticFault::TooFewPages;
    return {Input::RecordCount, -1,
            "Max Record Count (" + Grouped(RecordCount) + ") needs " +
                (few ? "fewer than -536,870,912" : "more than 536,870,911") +
                " data and key pages " + where + " and record length " + Grouped(RecordLength) +
                (few ? ", the fewest" : ", the most") + " a file can count."};
  }
  return {Input::RecordSize, -1,
          "Default Record Size gives the record length " + Grouped(RecordLength) +
              ", which leaves no usable record slot " + where +
              ": a slot must take at least 1 byte and fit in the page."};
}

ModelError LengthsExhausted() {
  return {Input::RecordSize, -1,
          "Next cannot move the record lengths on any further: they would pass "
          "9,223,372,036,854,775,807 bytes."};
}

}  // namespace vandrel
