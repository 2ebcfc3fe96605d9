#pragma once

// The columns of the text tables that vandrel-report writes besides the report itself: the
// formats side by side and a plan's summary.

#include <string>
#include <string_view>

namespace vandrel::report {

// The text right-aligned in width characters; a longer text as it is.
void Right(std::string& line, std::string_view text, int width);

// The text left-aligned in width characters; a longer text as it is.
void Left(std::string& line, std::string_view text, int width);

// A share in percent with one decimal: "12.3%"; "-" where it has no such text.
std::string ShareText(double share);

}  // namespace vandrel::report
