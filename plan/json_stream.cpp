#include "plan/json_stream.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace vandrel::plan {
namespace {

using Json = nlohmann::json;

// The reason of a parse error, without the library's prefix and position, which the error gives
// as numbers of its own. What it quotes of the text may hold any byte: a control character or a
// byte beyond ASCII is written as \xHH, so that the message stays one line of valid UTF-8.
std::string ReasonOf(const nlohmann::detail::exception& error) {
  std::string_view what = error.what();
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string_view::npos ? column : what.find(": ", column);
  if (colon != std::string_view::npos) {
    what.remove_prefix(colon + 2);
  }
  std::string reason;
  for (const char c : what) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      constexpr const char* kDigits = "0123456789ABCDEF";
      reason += "\\x";
      reason += kDigits[byte >> 4];
      reason += kDigits[byte & 0xf];
    } else {
      reason += c;
    }
  }
  return reason;
}

// The line and column of the character at `position` bytes read, the character itself counted.
JsonSyntaxError ErrorAt(std::string_view text, std::size_t position, std::string reason) {
  const std::size_t at = std::min(position > 0 ? position - 1 : 0, text.size());
  const std::string_view before = text.substr(0, at);
  const std::size_t lineStart = before.rfind('\n');
  JsonSyntaxError error;
  error.line = 1 + static_cast<int64_t>(std::count(before.begin(), before.end(), '\n'));
  error.column =
      static_cast<int64_t>(lineStart == std::string_view::npos ? at + 1 : at - lineStart);
  error.reason = std::move(reason);
  return error;
}

// Builds the tree as the parser reports it, with a stack of the containers open.
class TreeBuilder : public nlohmann::json_sax<Json> {
 public:
  TreeBuilder(std::string_view text, std::string_view streamed,
              const std::function<bool(JsonValue&&)>& takeElement)
      : text_(text), streamed_(streamed), takeElement_(takeElement) {}

  bool null() override { return Place(JsonValue{}); }
  bool boolean(bool value) override {
    JsonValue v;
    v.kind = JsonValue::Kind::Boolean;
    v.boolean = value;
    return Place(std::move(v));
  }
  bool number_integer(number_integer_t value) override { return Number(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override { return Number(text); }
  bool string(string_t& value) override {
    JsonValue v;
    v.kind = JsonValue::Kind::String;
    v.text = std::move(value);
    return Place(std::move(v));
  }
  bool binary(binary_t&) override { return false; }  // JSON text has none
  bool start_object(std::size_t) override { return Open(JsonValue::Kind::Object); }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(JsonValue::Kind::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    error_ = ErrorAt(text_, position, ReasonOf(error));
    return false;
  }

  JsonValue& root() { return root_; }
  const std::optional<JsonSyntaxError>& error() const { return error_; }
  bool depthExceeded() const { return depthExceeded_; }

 private:
  bool Number(std::string text) {
    JsonValue v;
    v.kind = JsonValue::Kind::Number;
    v.text = std::move(text);
    return Place(std::move(v));
  }

  // Puts a value where the parser stands: at the top, at the end of the open array, or as the
  // member of the open object named by the last key. Returns where it stands now; a streamed
  // element stands nowhere once handed on.
  JsonValue* Put(JsonValue value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    JsonValue& parent = *open_.back();
    if (parent.kind == JsonValue::Kind::Array) {
      parent.elements.push_back(std::move(value));
      return &parent.elements.back();
    }
    parent.members.push_back({std::move(key_), std::move(value)});
    return &parent.members.back().value;
  }

  // A whole value: an element of the streamed array is handed on, any other is kept.
  bool Place(JsonValue value) {
    if (!open_.empty() && open_.back() == streamedArray_) {
      HandOn(std::move(value));
      return true;
    }
    Put(std::move(value));
    return true;
  }

  void HandOn(JsonValue&& element) {
    if (taking_) {
      taking_ = takeElement_(std::move(element));
    }
  }

  bool Open(JsonValue::Kind kind) {
    if (open_.size() >= static_cast<std::size_t>(kMostJsonDepth)) {
      depthExceeded_ = true;
      return false;
    }
    const bool streamedOpens = open_.size() == 1 && open_.front() == &root_ &&
                               root_.kind == JsonValue::Kind::Object && key_ == streamed_ &&
                               kind == JsonValue::Kind::Array;
    JsonValue value;
    value.kind = kind;
    JsonValue* placed = Put(std::move(value));
    open_.push_back(placed);
    if (streamedOpens) {
      streamedArray_ = placed;
    }
    return true;
  }

  bool Close() {
    open_.pop_back();
    // A container that is an element of the streamed array is handed on as it closes.
    if (!open_.empty() && open_.back() == streamedArray_) {
      JsonValue element = std::move(streamedArray_->elements.back());
      streamedArray_->elements.pop_back();
      HandOn(std::move(element));
    }
    return true;
  }

  std::string_view text_;
  std::string_view streamed_;
  const std::function<bool(JsonValue&&)>& takeElement_;
  JsonValue root_;
  std::vector<JsonValue*> open_;  // the containers open, the innermost last
  std::string key_;
  JsonValue* streamedArray_ = nullptr;
  bool taking_ = true;
  bool depthExceeded_ = false;
  std::optional<JsonSyntaxError> error_;
};

}  // namespace

Result<JsonValue, JsonSyntaxError> ReadJsonDocument(
    std::string_view text, std::string_view streamed,
    const std::function<bool(JsonValue&& element)>& takeElement) {
  TreeBuilder builder(text, streamed, takeElement);
  const bool read = Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/false);
  if (builder.error()) {
    return *builder.error();
  }
  if (!read || builder.depthExceeded()) {
    return JsonSyntaxError{
        0, 0, "arrays and objects nest deeper than " + std::to_string(kMostJsonDepth) + " levels"};
  }
  return std::move(builder.root());
}

}  // namespace vandrel::plan
