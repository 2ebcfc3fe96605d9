#pragma once

// Reads a JSON document whose top is an object, handing the elements of one of its array
// members on one by one as each is read, so that a long array is never held whole: a plan of
// a hundred thousand files takes the memory of its entries, not of their JSON.
//
// The reading is strict JSON (RFC 8259): strings of valid UTF-8 (no overlong form, no
// surrogate, nothing beyond U+10FFFF) with no control character unescaped, and with the escapes
// \" \\ \/ \b \f \n \r \t and \uXXXX only (a surrogate pair for one character, never half of
// one); numbers by the grammar exactly, kept as written; true, false and null; white space of
// space, tab, LF and CR only; nothing after the document but white space. A UTF-8 byte order
// mark at the start is passed over.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/model_error.h"
#include "plan/json_value.h"

namespace vandrel::plan {

// Where the text stops being JSON: the line and the column (in bytes, from 1) of the character
// at fault (the opening quote of a string not closed; the end of the text where it ends before
// the document does), and what is wrong there.
struct JsonSyntaxError {
  int64_t line = 0;
  int64_t column = 0;
  std::string reason;
};

// The deepest nesting of arrays and objects read; deeper is an error, so that no text can make
// the reader's stack grow without bound.
inline constexpr int kMostJsonDepth = 64;

// The document, with the elements of the top-level member `streamed` (when it is an array)
// handed to takeElement in order instead of kept: that member's value in the result is an empty
// array. An element lasts only as long as the call it is handed to (the next is read into the
// same value). Once takeElement returns false, the elements after are read to the end of the
// text, for its syntax, and dropped unseen.
Result<JsonValue, JsonSyntaxError> ReadJsonDocument(
    std::string_view text, std::string_view streamed,
    const std::function<bool(const JsonValue& element)>& takeElement);

}  // namespace vandrel::plan
