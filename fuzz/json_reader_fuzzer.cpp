// The JSON reader of plan files against nlohmann-json's parser on any bytes: the two accept the
// same texts, and read the same strings, names and numbers in the same order. Two refusals are
// the reader's own: nesting deeper than kMostJsonDepth (nlohmann-json has no bound), and, the
// other way round, a number beyond the range of a double, which nlohmann-json refuses and the
// reader keeps as written. nlohmann-json also takes a NUL byte for the end of the text, where
// the reader reads on, so a text it reads up to a NUL is compared up to that byte. A refusal names
// a line and a column within the text and gives a reason in plain ASCII. And the elements the
// reader hands on are those it keeps when it hands on none.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "plan/json_stream.h"
#include "plan/json_value.h"

namespace {

using vandrel::plan::JsonValue;
using Json = nlohmann::json;

// One step of reading a document: an opening or a closing, a member's name, or a scalar with
// its text ("-0" stands for itself, nlohmann-json's integers for their values).
struct Event {
  char kind = 0;  // { } [ ] k(ey) s(tring) n(umber) t(rue) f(alse) z (null)
  std::string text;
  bool operator==(const Event&) const = default;
};

void EventsOf(const JsonValue& value, std::vector<Event>& events) {
  switch (value.kind) {
    case JsonValue::Kind::Null:
      events.push_back({'z', ""});
      return;
    case JsonValue::Kind::Boolean:
      events.push_back({value.boolean ? 't' : 'f', ""});
      return;
    case JsonValue::Kind::Number:
      // nlohmann-json gives -0 as the integer 0.
      events.push_back({'n', value.text == "-0" ? "0" : value.text});
      return;
    case JsonValue::Kind::String:
      events.push_back({'s', value.text});
      return;
    case JsonValue::Kind::Array:
      events.push_back({'[', ""});
      for (const JsonValue& element : value.elements) {
        EventsOf(element, events);
      }
      events.push_back({']', ""});
      return;
    case JsonValue::Kind::Object:
      events.push_back({'{', ""});
      for (const vandrel::plan::JsonMember& member : value.members) {
        events.push_back({'k', member.name});
        EventsOf(member.value, events);
      }
      events.push_back({'}', ""});
      return;
  }
}

// nlohmann-json's events, and the id of its error when it refuses the text.
class Recorder : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add('z', ""); }
  bool boolean(bool value) override { return Add(value ? 't' : 'f', ""); }
  bool number_integer(number_integer_t value) override { return Add('n', std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add('n', std::to_string(value)); }
  bool number_float(number_float_t, const string_t& text) override { return Add('n', text); }
  bool string(string_t& value) override { return Add('s', value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Add('{', ""); }
  bool key(string_t& name) override { return Add('k', name); }
  bool end_object() override { return Add('}', ""); }
  bool start_array(std::size_t) override { return Add('[', ""); }
  bool end_array() override { return Add(']', ""); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    errorId = error.id;
    return false;
  }

  std::vector<Event> events;
  int errorId = 0;

 private:
  bool Add(char kind, std::string text) {
    events.push_back({kind, std::move(text)});
    return true;
  }
};

// The id of nlohmann-json's error for a number beyond the range of a double.
constexpr int kNumberOverflow = 406;

// The byte of the text at the line and column of a fault, checked to lie within the text or
// just past its end.
std::size_t FaultAt(std::string_view text, const vandrel::plan::JsonSyntaxError& error) {
  FUZZ_CHECK(error.line >= 1 && error.column >= 1, "at line %lld, column %lld",
             static_cast<long long>(error.line), static_cast<long long>(error.column));
  std::size_t lineStart = 0;
  for (int64_t line = 1; line < error.line; ++line) {
    lineStart = text.find('\n', lineStart);
    FUZZ_CHECK(lineStart != std::string_view::npos, "line %lld of a text of fewer",
               static_cast<long long>(error.line));
    ++lineStart;
  }
  const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
  const std::size_t at = lineStart + static_cast<std::size_t>(error.column) - 1;
  FUZZ_CHECK(at <= lineEnd, "column %lld beyond its line", static_cast<long long>(error.column));
  return at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  // No name read from JSON is ever invalid UTF-8, so nothing is streamed.
  const auto none = [](const JsonValue&) {
    FUZZ_CHECK(false, "an element handed on");
    return true;
  };
  Recorder theirs;
  const bool theirsRead = Json::sax_parse(text.begin(), text.end(), &theirs,
                                          Json::input_format_t::json, /*strict=*/true,
                                          /*ignore_comments=*/false);
  vandrel::Result<JsonValue, vandrel::plan::JsonSyntaxError> ours =
      vandrel::plan::ReadJsonDocument(text, "\xff", none);
  if (!ours.ok() && theirsRead) {
    const std::size_t at = FaultAt(text, ours.error());
    if (at < text.size() && text[at] == '\0') {
      text = text.substr(0, at);
      ours = vandrel::plan::ReadJsonDocument(text, "\xff", none);
    }
  }
  if (!ours.ok()) {
    const vandrel::plan::JsonSyntaxError& error = ours.error();
    FaultAt(text, error);
    FUZZ_CHECK(!error.reason.empty(), "no reason");
    for (const char c : error.reason) {
      FUZZ_CHECK(c >= 0x20 && c < 0x7f, "a reason not plain ASCII: %s", error.reason.c_str());
    }
    const bool deep = error.reason.find("nest deeper than") != std::string::npos;
    FUZZ_CHECK(!theirsRead || deep, "refused what nlohmann-json reads: %lld:%lld: %s",
               static_cast<long long>(error.line), static_cast<long long>(error.column),
               error.reason.c_str());
    return 0;
  }
  if (!theirsRead) {
    FUZZ_CHECK(theirs.errorId == kNumberOverflow, "read what nlohmann-json refuses (error %d)",
               theirs.errorId);
    return 0;
  }
  std::vector<Event> events;
  EventsOf(ours.value(), events);
  FUZZ_CHECK(events == theirs.events, "read otherwise than nlohmann-json");

  // Read again with the elements of "files" handed on: the same elements, in order, and the
  // same document with those arrays left empty.
  std::vector<JsonValue> handed;
  const vandrel::Result<JsonValue, vandrel::plan::JsonSyntaxError> streamed =
      vandrel::plan::ReadJsonDocument(text, "files", [&handed](const JsonValue& element) {
        handed.push_back(element);
        return true;
      });
  FUZZ_CHECK(streamed.ok(), "refused when streamed: %s",
             streamed.ok() ? "" : streamed.error().reason.c_str());
  JsonValue kept = ours.value();
  std::vector<JsonValue> expected;
  if (kept.kind == JsonValue::Kind::Object) {
    for (vandrel::plan::JsonMember& member : kept.members) {
      if (member.name == "files" && member.value.kind == JsonValue::Kind::Array) {
        for (JsonValue& element : member.value.elements) {
          expected.push_back(std::move(element));
        }
        member.value.elements.clear();
      }
    }
  }
  FUZZ_CHECK(handed.size() == expected.size(), "%zu elements handed on of %zu", handed.size(),
             expected.size());
  for (std::size_t i = 0; i < handed.size(); ++i) {
    std::vector<Event> a;
    std::vector<Event> b;
    EventsOf(handed[i], a);
    EventsOf(expected[i], b);
    FUZZ_CHECK(a == b, "element %zu handed on differs", i);
  }
  std::vector<Event> a;
  std::vector<Event> b;
  EventsOf(streamed.value(), a);
  EventsOf(kept, b);
  FUZZ_CHECK(a == b, "the document read streamed differs");
  return 0;
}
