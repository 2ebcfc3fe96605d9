#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrel::report {

// A text the user gave, as a usage error quotes it: in double quotes, a tab, a line feed and a
// carriage return written as \t, \n and \r and every other control character as \xNN, so that
// the message stays one line; after 30 characters (of UTF-8) the rest is left out and the quote
// ends in "...": the size model's QuotedText, as its messages quote a field's text.
std::string UsageQuote(std::string_view text);

// Texts quoted and listed: "5"; "5" and "6"; "5", "6" and "7".
std::string QuotedList(const std::vector<std::string>& texts);

}  // namespace vandrel::report
