// The JSON reader of plan files: each rule of the grammar accepted and refused, with the line,
// the column and the reason of each refusal, and the elements of the streamed array handed on.

#include "plan/json_stream.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "plan/json_value.h"

namespace vandrel::plan {
namespace {

using namespace std::string_literals;

// A value in one line: strings in quotes with their bytes as read (no escapes), numbers as
// their text, members in order.
std::string Shown(const JsonValue& value) {
  // Only the fields that belong to the kind are shown, so a value with leftovers in its other
  // fields looks the same as one without; HoldsOnlyItsKind looks for those. The switch has no
  // default, and the last return serves a kind outside the enumeration.
  switch (value.kind) {
    case JsonValue::Kind::Null:
      return "null";
    case JsonValue::Kind::Boolean:
      return value.boolean ? "true" : "false";
    case JsonValue::Kind::Number:
      // The text is kept as it was written, so 1E+5 and -0 come out unchanged and integers beyond
      // 64 bits lose nothing.
      return value.text;
    case JsonValue::Kind::String:
      // The bytes go in as they are, even a NUL or a quote, so an expected text has to hold the
      // character read and not its escape.
      return "\"" + value.text + "\"";
    case JsonValue::Kind::Array: {
      std::string shown = "[";
      for (std::size_t i = 0; i < value.elements.size(); ++i) {
        // The comma goes before each element but the first, so an empty array gives [] without a
        // special case.
        shown += (i == 0 ? "" : ",") + Shown(value.elements[i]);
      }
      return shown + "]";
    }
    case JsonValue::Kind::Object: {
      std::string shown = "{";
      for (std::size_t i = 0; i < value.members.size(); ++i) {
        // Members are shown by position and not looked up by name, so a name that occurs twice
        // appears twice.
        shown +=
            (i == 0 ? "\"" : ",\"") + value.members[i].name + "\":" + Shown(value.members[i].value);
      }
      return shown + "}";
    }
  }
  return "?";
}

// Whether the value, and each inside it, holds only what its kind has.
bool HoldsOnlyItsKind(const JsonValue& value) {
  using Kind = JsonValue::Kind;
  // Strings and numbers share the text field, so text is a leftover only in a value that is
  // neither.
  if ((value.kind != Kind::Boolean && value.boolean) ||
      (value.kind != Kind::String && value.kind != Kind::Number && !value.text.empty()) ||
      (value.kind != Kind::Array && !value.elements.empty()) ||
      (value.kind != Kind::Object && !value.members.empty())) {
    return false;
  }
  // Leftovers can sit at any depth, so the check goes down through elements and members and stops
  // at the first one found.
  for (const JsonValue& element : value.elements) {
    if (!HoldsOnlyItsKind(element)) {
      return false;
    }
  }
  for (const JsonMember& member : value.members) {
    if (!HoldsOnlyItsKind(member.value)) {
      return false;
    }
  }
  return true;
}

// Reads a text with nothing streamed.
Result<JsonValue, JsonSyntaxError> Read(const std::string& text) {
  // The texts read through this function have no top member of the name given here, so a call of
  // the callback is itself a failure. ADD_FAILURE does not end the test, and returning true lets
  // the reading go on to its normal result.
  return ReadJsonDocument(text, "streamed", [](const JsonValue&) {
    ADD_FAILURE() << "an element handed on";
    return true;
  });
}

struct GoodJson {
  const char* what;
  std::string text;
  std::string shown;
};

std::ostream& operator<<(std::ostream& out, const GoodJson& good) {
  return out << good.what;
}

class GoodJsonTexts : public testing::TestWithParam<GoodJson> {};

TEST_P(GoodJsonTexts, ReadAsWritten) {
  const Result<JsonValue, JsonSyntaxError> value = Read(GetParam().text);
  // The error is read only when there is no value, since the message after an ASSERT is evaluated
  // only on failure. The ASSERT also keeps the next line from asking a failed result for its
  // value.
  ASSERT_TRUE(value.ok()) << value.error().line << ":" << value.error().column << ": "
                          << value.error().reason;
  EXPECT_EQ(Shown(value.value()), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodJsonTexts,
    testing::Values(
        GoodJson{"a number alone", "  7 ", "7"}, GoodJson{"a string alone", "\"\"", "\"\""},
        GoodJson{"words", "[true,false,null]", "[true,false,null]"},
        GoodJson{"empty containers", "[{},[],\"\",[[]]]", "[{},[],\"\",[[]]]"},
        GoodJson{"white space", " \t\r\n{ \"a\" :\t[ 1 ,\r\n2 ] }\n", "{\"a\":[1,2]}"},
        GoodJson{"members in order, twice named", "{\"b\":1,\"a\":2,\"b\":3}",
                 "{\"b\":1,\"a\":2,\"b\":3}"},
        GoodJson{"numbers as written", "[0,-0,12,-3.25,1e5,1E+5,2.50e-007,10.0,0.0e0]",
                 "[0,-0,12,-3.25,1e5,1E+5,2.50e-007,10.0,0.0e0]"},
        GoodJson{"integers beyond 64 bits", "[18446744073709551616,-9223372036854775809]",
                 "[18446744073709551616,-9223372036854775809]"},
        GoodJson{"short escapes", R"("\"\\\/\b\f\n\r\t")", "\"\"\\/\b\f\n\r\t\""},
        GoodJson{"\\u escapes", R"("\u0041\u00e9\u20AC\u0000")", "\"A\xC3\xA9\xE2\x82\xAC\0\""s},
        GoodJson{"a surrogate pair", R"(["\uD83D\uDE00","\ud800\udc00","\uDBFF\uDFFF"])",
                 "[\"\xF0\x9F\x98\x80\",\"\xF0\x90\x80\x80\",\"\xF4\x8F\xBF\xBF\"]"},
        GoodJson{"escapes among text", R"("a\nb\u0020c")", "\"a\nb c\""},
        GoodJson{"UTF-8 at the edges of each length",
                 "\"\x7F|\xC2\x80|\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80|\xEF\xBF\xBF|"
                 "\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF\"",
                 "\"\x7F|\xC2\x80|\xDF\xBF|\xE0\xA0\x80|\xED\x9F\xBF|\xEE\x80\x80|\xEF\xBF\xBF|"
                 "\xF0\x90\x80\x80|\xF4\x8F\xBF\xBF\""},
        GoodJson{"a byte order mark", "\xEF\xBB\xBF{}", "{}"},
        GoodJson{"64 levels", std::string(64, '[') + std::string(64, ']'),
                 std::string(64, '[') + std::string(64, ']')}));

// A text and the one error it must give. Line and column count from 1, and the column counts
// bytes: in the last UTF-8 case the bad byte comes after a bracket, a quote and a character of
// three bytes, and has column 6.
struct BadJson {
  const char* what;
  std::string text;
  int64_t line;
  int64_t column;
  std::string reason;
};

std::ostream& operator<<(std::ostream& out, const BadJson& bad) {
  return out << bad.what;
}

class BadJsonTexts : public testing::TestWithParam<BadJson> {};

TEST_P(BadJsonTexts, SayWhereAndWhy) {
  const Result<JsonValue, JsonSyntaxError> value = Read(GetParam().text);
  // If a text is accepted after all, the message shows what was read from it.
  ASSERT_FALSE(value.ok()) << Shown(value.value());
  EXPECT_EQ(value.error().line, GetParam().line);
  EXPECT_EQ(value.error().column, GetParam().column);
  EXPECT_EQ(value.error().reason, GetParam().reason);
}

// Reported one place past the last byte, at the spot where the missing part should begin.
const std::string kEnd = "unexpected end of the text";
// Given when a complete value has been read and anything but white space comes next.
const std::string kAfter = "text after the end of the document";
// Given at the first byte that cannot begin a value, which includes a closing bracket after a
// comma.
const std::string kValue = "expected a value";
// Reported at the opening quote and not at the end of the text, and it comes before other
// complaints about a string that the end cuts short, such as half an escape.
const std::string kOpen = "a string is not closed";
const std::string kEscape = "invalid escape: a backslash comes before one of \" \\ / b f n r t u";
// Reported at the first character that is no hex digit.
const std::string kHex = "expected four hex digits after \\u";
const std::string kHigh =
    "\\uD800 is a high surrogate without a low one (\\uDC00 to \\uDFFF) after it";
// Reported at the bracket or brace that would open level 65.
const std::string kDeep = "arrays and objects nest deeper than 64 levels";

INSTANTIATE_TEST_SUITE_P(
    Document, BadJsonTexts,
    testing::Values(BadJson{"empty", "", 1, 1, kEnd},
                    BadJson{"white space only", "  \n ", 2, 2, kEnd},
                    BadJson{"text after", "{} x", 1, 4, kAfter},
                    BadJson{"two values", "1 2", 1, 3, kAfter},
                    BadJson{"a NUL after", "{}\0"s, 1, 3, kAfter},
                    BadJson{"a byte order mark after space", " \xEF\xBB\xBF{}", 1, 2, kValue},
                    BadJson{"half a byte order mark", "\xEF\xBB{}", 1, 1, kValue},
                    BadJson{"form feed is no space", "\f1", 1, 1, kValue},
                    BadJson{"vertical tab is no space", "[1,\v2]", 1, 4, kValue},
                    BadJson{"no-break space is no space",
                            "\xC2\xA0"
                            "1",
                            1, 1, kValue},
                    BadJson{"a line further down", "{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7,
                            "expected ':' after a member name"},
                    BadJson{"lines of CR LF", "[\r\n1,\r\n,2]", 3, 1, kValue},
                    BadJson{"65 arrays", std::string(65, '['), 1, 65, kDeep},
                    BadJson{"65 objects",
                            [] {
                              // Each level takes the five characters {"a": and so the brace of
                              // level 65 stands at 64 * 5 + 1 = 321. The text is left unclosed,
                              // and the depth has to be reported before the missing end.
                              std::string text;
                              for (int i = 0; i < 65; ++i) {
                                text += "{\"a\":";
                              }
                              return text;
                            }(),
                            1, 321, kDeep}));

// What is expected depends on the place. After an opening bracket or a comma in an array it is a
// value, after a value a comma or the matching close, and in an object a name in quotes and then a
// colon. A text that ends at one of these places gives the end as its reason instead.
INSTANTIATE_TEST_SUITE_P(
    Containers, BadJsonTexts,
    testing::Values(
        BadJson{"array cut short", "[1", 1, 3, kEnd},
        BadJson{"object cut short", "{\"a\":1", 1, 7, kEnd},
        BadJson{"a name cut short", "{\"a\"", 1, 5, kEnd},
        BadJson{"comma after the last element", "[1,]", 1, 4, kValue},
        BadJson{"comma after the last member", "{\"a\":1,}", 1, 8,
                "expected a member name in quotes"},
        BadJson{"a name without quotes", "{a:1}", 1, 2, "expected a member name in quotes"},
        BadJson{"a number as a name", "{1:1}", 1, 2, "expected a member name in quotes"},
        BadJson{"no colon", "{\"a\" 1}", 1, 6, "expected ':' after a member name"},
        BadJson{"no value of a member", "{\"a\":}", 1, 6, kValue},
        BadJson{"no comma between elements", "[1 2]", 1, 4, "expected ',' or ']' after an element"},
        BadJson{"no comma between members", "{\"a\":1 \"b\":2}", 1, 8,
                "expected ',' or '}' after a member"},
        BadJson{"array closed by a brace", "[1}", 1, 3, "expected ',' or ']' after an element"},
        BadJson{"a close alone", "]", 1, 1, kValue}));

// The first letter decides whether a word is tried at all: True and undefined fail as values at
// column 1, while tru fails at the byte where the next letter should be. A finished word is not
// checked for what follows it, so the y of falsey is seen as a missing comma.
INSTANTIATE_TEST_SUITE_P(Words, BadJsonTexts,
                         testing::Values(BadJson{"a word misspelt", "[tru]", 1, 5,
                                                 "expected true, false or null"},
                                         BadJson{"a word cut short", "nul", 1, 4, kEnd},
                                         BadJson{"a word in capitals", "True", 1, 1, kValue},
                                         BadJson{"a word run on", "[falsey]", 1, 7,
                                                 "expected ',' or ']' after an element"},
                                         BadJson{"another word", "undefined", 1, 1, kValue}));

// A number ends at the first byte that cannot continue it, and that byte is then judged by its
// surroundings. In 0x10 the 0 is a whole number and the x is text after the document. After a
// minus, a point or an exponent a digit is required, so there the number itself is refused, at the
// place where the digit is missing.
INSTANTIATE_TEST_SUITE_P(
    Numbers, BadJsonTexts,
    testing::Values(
        BadJson{"a leading zero", "01", 1, 2, "a number has no leading zeros"},
        BadJson{"a leading zero after minus", "[-01]", 1, 4, "a number has no leading zeros"},
        BadJson{"minus alone", "-", 1, 2, kEnd},
        BadJson{"minus before a letter", "-a", 1, 2, "expected a digit after '-'"},
        BadJson{"a plus sign", "+1", 1, 1, kValue}, BadJson{"a point first", ".5", 1, 1, kValue},
        BadJson{"a point last", "[1.]", 1, 4, "expected a digit after '.'"},
        BadJson{"a point at the end", "1.", 1, 3, kEnd},
        BadJson{"a point before the exponent", "1.e5", 1, 3, "expected a digit after '.'"},
        BadJson{"an exponent without digits", "1ex", 1, 3, "expected a digit in the exponent"},
        BadJson{"an exponent sign without digits", "[1e+]", 1, 5,
                "expected a digit in the exponent"},
        BadJson{"an exponent cut short", "1E-", 1, 4, kEnd},
        BadJson{"two points", "1.5.", 1, 4, kAfter}, BadJson{"hexadecimal", "0x10", 1, 2, kAfter},
        BadJson{"infinity", "-Infinity", 1, 2, "expected a digit after '-'"}));

INSTANTIATE_TEST_SUITE_P(
    Strings, BadJsonTexts,
    testing::Values(BadJson{"not closed", "[\"abc", 1, 2, kOpen},
                    BadJson{"a line feed", "\"a\nb\"", 1, 3,
                            "control character 0x0A in a string, which must be escaped"},
                    BadJson{"a tab", "\"\t\"", 1, 2,
                            "control character 0x09 in a string, which must be escaped"},
                    BadJson{"a NUL", "\"\0\""s, 1, 2,
                            "control character 0x00 in a string, which must be escaped"},
                    BadJson{"0x1F", "\"\x1F\"", 1, 2,
                            "control character 0x1F in a string, which must be escaped"},
                    BadJson{"a name with a line feed", "{\"a\nb\":1}", 1, 4,
                            "control character 0x0A in a string, which must be escaped"},
                    BadJson{"single quotes", "['a']", 1, 2, kValue},
                    BadJson{"an unknown escape", R"("\q")", 1, 3, kEscape},
                    BadJson{"an escaped apostrophe", R"("\'")", 1, 3, kEscape},
                    BadJson{"a capital U", R"("\U0041")", 1, 3, kEscape},
                    BadJson{"an escaped byte beyond ASCII", "\"\\\xC3\xA9\"", 1, 3, kEscape},
                    BadJson{"a backslash at the end", "\"\\", 1, 1, kOpen},
                    BadJson{"\\u of two digits", R"("\u12")", 1, 6, kHex},
                    BadJson{"\\u with a letter beyond F", R"("\u12G4")", 1, 6, kHex},
                    BadJson{"\\u cut short", "\"\\u00", 1, 1, kOpen},
                    BadJson{"a low surrogate alone", R"("\uDC00")", 1, 2,
                            "\\uDC00 is a low surrogate without a high one before it"},
                    BadJson{"a low surrogate first", R"("\uDFFF\uD800")", 1, 2,
                            "\\uDFFF is a low surrogate without a high one before it"},
                    BadJson{"a high surrogate alone", R"("\uD800")", 1, 8, kHigh},
                    BadJson{"a high surrogate before a letter", R"("\uD800A")", 1, 8, kHigh},
                    BadJson{"a high surrogate before another escape", R"("\uD800\n")", 1, 8, kHigh},
                    BadJson{"a high surrogate before a character", R"("\uD800\u0041")", 1, 8,
                            kHigh},
                    BadJson{"two high surrogates", R"("\uD800\uD800")", 1, 8, kHigh},
                    BadJson{"a high surrogate at the end", "\"\\uD800", 1, 1, kOpen},
                    BadJson{"a low surrogate's digits bad", R"("\uD800\uDCx0")", 1, 12, kHex}));

// The reason names the first byte that breaks the sequence, with the bytes before it that were
// still valid. C0, C1 and F5 cannot begin a sequence and are refused on their own. E0, ED, F0 and
// F4 are valid leads that narrow the range of the second byte, so there the error falls one column
// later. A closing quote that comes too early is itself the bad byte, shown as 0x22.
INSTANTIATE_TEST_SUITE_P(
    Utf8, BadJsonTexts,
    testing::Values(
        BadJson{"0xFF", "\"\xFF\"", 1, 2, "invalid UTF-8 byte 0xFF"},
        BadJson{"a continuation byte alone", "\"\x80\"", 1, 2, "invalid UTF-8 byte 0x80"},
        BadJson{"overlong of two bytes", "\"\xC0\xAF\"", 1, 2, "invalid UTF-8 byte 0xC0"},
        BadJson{"overlong of two bytes, highest", "\"\xC1\xBF\"", 1, 2, "invalid UTF-8 byte 0xC1"},
        BadJson{"overlong of three bytes", "\"\xE0\x9F\xBF\"", 1, 3,
                "invalid UTF-8 byte 0x9F after 0xE0"},
        BadJson{"overlong of four bytes", "\"\xF0\x8F\xBF\xBF\"", 1, 3,
                "invalid UTF-8 byte 0x8F after 0xF0"},
        BadJson{"a surrogate in UTF-8", "\"\xED\xA0\x80\"", 1, 3,
                "invalid UTF-8 byte 0xA0 after 0xED"},
        BadJson{"beyond U+10FFFF", "\"\xF4\x90\x80\x80\"", 1, 3,
                "invalid UTF-8 byte 0x90 after 0xF4"},
        BadJson{"a lead beyond 0xF4", "\"\xF5\x80\x80\x80\"", 1, 2, "invalid UTF-8 byte 0xF5"},
        BadJson{"a second byte missing", "\"\xC3(\"", 1, 3, "invalid UTF-8 byte 0x28 after 0xC3"},
        BadJson{"a third byte missing", "\"\xE2\x82(\"", 1, 4,
                "invalid UTF-8 byte 0x28 after 0xE2 0x82"},
        BadJson{"a fourth byte missing", "\"\xF0\x9F\x98\"", 1, 5,
                "invalid UTF-8 byte 0x22 after 0xF0 0x9F 0x98"},
        BadJson{"cut short by the end", "\"\xE2\x82", 1, 1, kOpen},
        BadJson{"beyond ASCII outside a string", "\xC3\xA9", 1, 1, kValue},
        BadJson{"after a character of three bytes", "[\"\xE2\x82\xAC\xFF\"]", 1, 6,
                "invalid UTF-8 byte 0xFF"}));

// Two members are called files: the one inside a is an ordinary part of the document, and only the
// one at the top is streamed.
TEST(JsonStream, HandsOnTheElementsOfTheTopMemberOnly) {
  std::vector<std::string> elements;
  const Result<JsonValue, JsonSyntaxError> document = ReadJsonDocument(
      R"({"a": {"files": [1]}, "files": [{"x": [true]}, "s", 2], "b": 3, "c": [[]]})", "files",
      [&elements](const JsonValue& element) {
        // The element is turned into text at once, so nothing here depends on how long the
        // reference stays valid after the call.
        elements.push_back(Shown(element));
        return true;
      });
  ASSERT_TRUE(document.ok()) << document.error().reason;
  EXPECT_EQ(elements, (std::vector<std::string>{"{\"x\":[true]}", "\"s\"", "2"}));
  // The streamed member keeps its place among the others as an empty array, and the members after
  // it are read as usual.
  EXPECT_EQ(Shown(document.value()), "{\"a\":{\"files\":[1]},\"files\":[],\"b\":3,\"c\":[[]]}");
}

// Neighbouring elements differ in kind, size or members, so something left from one would show in
// the next: an object with two members comes before one with a single member, and a long string
// before a number.
TEST(JsonStream, EachElementHandedOnHoldsNothingOfTheOneBefore) {
  std::vector<std::string> elements;
  const Result<JsonValue, JsonSyntaxError> document = ReadJsonDocument(
      R"({"files": [{"a": [1, 2], "b": "x"}, {"a": "y"}, {"c": {}}, [3, [4]], [5], {"a": [6]},
                    "long text beyond the room of a short string", 7, {}, true, null]})",
      "files", [&elements](const JsonValue& element) {
        elements.push_back(Shown(element));
        // Checked in addition to the shown text, which would hide a leftover in a field that the
        // new kind does not use.
        EXPECT_TRUE(HoldsOnlyItsKind(element)) << elements.back();
        return true;
      });
  ASSERT_TRUE(document.ok()) << document.error().reason;
  EXPECT_EQ(elements, (std::vector<std::string>{"{\"a\":[1,2],\"b\":\"x\"}", "{\"a\":\"y\"}",
                                                "{\"c\":{}}", "[3,[4]]", "[5]", "{\"a\":[6]}",
                                                "\"long text beyond the room of a short string\"",
                                                "7", "{}", "true", "null"}));
}

TEST(JsonStream, KeepsAStreamedMemberThatIsNoArray) {
  const Result<JsonValue, JsonSyntaxError> document =
      ReadJsonDocument(R"({"files": {"a": [1]}})", "files", [](const JsonValue&) {
        // Neither text has an array as its top member files, so no call is expected in either half
        // of this test.
        ADD_FAILURE() << "an element handed on";
        return true;
      });
  ASSERT_TRUE(document.ok()) << document.error().reason;
  EXPECT_EQ(Shown(document.value()), "{\"files\":{\"a\":[1]}}");
  // At the top, an array is no member.
  const Result<JsonValue, JsonSyntaxError> array =
      ReadJsonDocument("[[1]]", "files", [](const JsonValue&) {
        ADD_FAILURE() << "an element handed on";
        return true;
      });
  ASSERT_TRUE(array.ok()) << array.error().reason;
  EXPECT_EQ(Shown(array.value()), "[[1]]");
}

// Returning false ends the handing on but not the reading: the elements left are still parsed, and
// errors behind the array are still found.
TEST(JsonStream, ReadsToTheEndOnceNoMoreElementsAreTaken) {
  std::vector<std::string> elements;
  // The list is captured by reference, so both readings below add to the same one.
  const auto takeOne = [&elements](const JsonValue& element) {
    elements.push_back(Shown(element));
    return false;
  };
  const Result<JsonValue, JsonSyntaxError> good =
      ReadJsonDocument(R"({"files": [1, [2], 3], "x": 4})", "files", takeOne);
  ASSERT_TRUE(good.ok()) << good.error().reason;
  EXPECT_EQ(elements, std::vector<std::string>{"1"});
  // The elements that were not taken are dropped as well; they do not appear in the document.
  EXPECT_EQ(Shown(good.value()), "{\"files\":[],\"x\":4}");

  // Without this the 1 of the first reading would stand before that of the second.
  elements.clear();
  const Result<JsonValue, JsonSyntaxError> bad =
      ReadJsonDocument(R"({"files": [1, 2, 3], "x": })", "files", takeOne);
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(elements, std::vector<std::string>{"1"});
  EXPECT_EQ(bad.error().line, 1);
  // The closing brace where the value of x should be, well behind the point at which the callback
  // gave up.
  EXPECT_EQ(bad.error().column, 27);
  EXPECT_EQ(bad.error().reason, kValue);
}

TEST(JsonStream, TheStreamedArrayCountsInTheDepth) {
  // Makes a callback that counts its calls. The pointer is copied into the inner function, so the
  // int has to outlive the reading.
  const auto count = [](int* elements) {
    return [elements](const JsonValue&) {
      ++*elements;
      return true;
    };
  };
  int elements = 0;
  // The top object and the streamed array are two of the 64 levels.
  const std::string deepest = "{\"files\":[" + std::string(62, '[') + std::string(62, ']') + "]}";
  // 1 + 1 + 62 = 64 levels, just within the limit.
  EXPECT_TRUE(ReadJsonDocument(deepest, "files", count(&elements)).ok());
  // The 62 arrays lie one inside the other, so they are a single element of the streamed array.
  EXPECT_EQ(elements, 1);
  const Result<JsonValue, JsonSyntaxError> deeper =
      ReadJsonDocument("{\"files\":[" + std::string(63, '[') + std::string(63, ']') + "]}", "files",
                       count(&elements));
  ASSERT_FALSE(deeper.ok());
  // The text before the nested arrays is ten characters long, so the 63rd of them, which opens
  // level 65, stands at 10 + 63 = 73.
  EXPECT_EQ(deeper.error().column, 73);
  EXPECT_EQ(deeper.error().reason, kDeep);
}

}  // namespace
}  // namespace vandrel::plan
