#pragma once

// How a message writes the numbers the program computes and quotes what the user typed.

#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel {

// A whole number as every message writes it, grouped in threes: 1234567 as "1,234,567".
std::string Grouped(int64_t value);

// A field's text as a message quotes it, in double quotes: a tab, a line feed, a carriage return
// and every other control character written as an escape, so that the message stays one line,
// and the text cut after 30 characters with "...".
std::string QuotedText(std::string_view text);

// The value a user gave for an input, as a message writes it in parentheses after the input's
// name: the text as typed, without the blanks, tabs and line feeds before and after it, escaped
// and cut as QuotedText does it. In double quotes only when the text is not one number, as a
// field of a file format reads it: "1999999999.6", "1,000,000" and "&H10" stand as they are,
// "3000000000abc" in quotes.
std::string QuotedValue(std::string_view text);

}  // namespace vandrel
