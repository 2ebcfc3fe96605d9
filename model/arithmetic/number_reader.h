#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

// Reads the number at the start of a field's text, the one way every numeric input is read:
//  - blanks, tabs and line feeds are skipped wherever they stand ("1 000" is 1000);
//  - then an optional sign, digits, at most one decimal point with further digits, and an
//    optional exponent (E or D, either case, an optional sign and digits); the first character
//    that does not fit ends the number ("1,000" is 1, "12abc" is 12, "1e" is 1);
//  - "&H" or "&O" (either case) at the start reads hexadecimal or octal digits; a value that fits
//    in 16 bits is taken as a 16-bit signed number ("&HFFFF" is -1);
//  - a text with no number at its start, or the empty text, reads as 0.
// Returns nothing only for a number too large for a double ("1e999").
std::optional<double> ReadNumber(std::string_view text);

// The decimal number at the start of a text in the digits it was typed in, for a message to
// quote: "-" when negative, the digits with their point, and "e" with the exponent's sign and
// digits when it has one; blanks, a "+" sign and the exponent letter's case dropped ("- 1 0.50D3"
// is "-10.50e3"). Empty for a hexadecimal or octal number and for a text with no number.
std::string TypedDecimal(std::string_view text);

// A field's text read as a file format reads it: the whole text must be one number.
//  - The blanks, tabs and line feeds that ReadNumber skips are skipped here too, wherever they
//    stand; every other character must belong to the number.
//  - A decimal number is an optional sign, digits with at most one decimal point, and an
//    optional exponent (E or D, an optional sign and digits), as ReadNumber reads it; the digits
//    before the point may be grouped in threes by commas ("1,000,000"), the first group of one to
//    three digits and not starting with 0.
//  - "&H" or "&O" and one or more of their digits is a number too, of the value ReadNumber gives.
// Anything else is no number: "1.000.000", "1,00,000", "0,500", "20abc", "abc", "1e", "&H",
// the empty text.
struct EntireNumber {
  bool isNumber = false;
  std::string text;             // the number without blanks and commas, for ReadNumber and quotes
  std::optional<double> value;  // ReadNumber(text); nothing when too large for a double
  bool whole = false;           // its digits, with the exponent, make a whole number
};
EntireNumber ReadEntireNumber(std::string_view text);

}  // namespace vandrel
