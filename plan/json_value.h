#pragma once

// A JSON value as a plan file holds it, members in the order written. A number keeps its text
// as written, since a plan's numbers are read by the rules of their estimate, not as doubles.

#include <string>
#include <vector>

namespace vandrel::plan {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;                 // a string's value; a number's digits as written
  std::vector<JsonValue> elements;  // an array's
  std::vector<JsonMember> members;  // an object's, in the order written
};

struct JsonMember {
  std::string name;
  JsonValue value;
};

}  // namespace vandrel::plan
