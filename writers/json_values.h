#pragma once

// The values of the JSON that vandrel-report writes a member at a time: the formats side by side
// and a plan's summary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel::report {

// A JSON string of the text; a byte that is not UTF-8 becomes U+FFFD.
std::string JsonText(std::string_view text);

// A JSON number, or null for none.
std::string JsonNumber(const std::optional<int64_t>& value);
std::string JsonReal(const std::optional<double>& value);

}  // namespace vandrel::report
