#pragma once

// Plain decimal numbers: an optional sign, digits with an optional fraction, and an optional
// exponent with E, with blanks (space, tab, line feed) anywhere. On these texts the number
// reader must agree with the C library's strtod of the text without its blanks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel::fuzz {

// The text without spaces, tabs and line feeds.
std::string WithoutBlanks(std::string_view text);

// True when the whole of text, blanks removed, is a plain decimal number: [+-] then digits with
// an optional "." and further digits, or "." and digits, then optionally E or e, [+-], digits.
bool IsPlainDecimal(std::string_view text);

// Builds a plain decimal number, blanks included, from fuzz bytes, so that the comparison with
// strtod runs on every input and not only on those that happen to be plain numbers.
std::string MakePlainDecimal(const uint8_t* data, std::size_t size);

}  // namespace vandrel::fuzz
