/*
 * Writes single values as JSON, an empty optional as null; the library escapes strings and turns a
 * real that is not finite into null too.
 */
#include "writers/json_values.h"

#include <nlohmann/json.hpp>

namespace vandrel::report {

std::string JsonText(std::string_view text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string JsonNumber(const std::optional<int64_t>& value) {
  return value ? std::to_string(*value) : std::string("null");
}

std::string JsonReal(const std::optional<double>& value) {
  return value ? nlohmann::json(*value).dump() : std::string("null");
}

}  // namespace vandrel::report
