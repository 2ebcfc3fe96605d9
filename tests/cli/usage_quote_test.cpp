// How a usage error quotes a text the user gave: in double quotes, control characters escaped,
// cut after 30 characters; and how it lists several.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/usage_quote.h"

namespace vandrel::report {
namespace {

TEST(UsageQuote, EscapesControlCharactersAndCutsLongTexts) {
  const struct {
    std::string text;
    const char* quoted;
  } cases[] = {
      {"", "\"\""},
      {"fixed", "\"fixed\""},
      {"--count 5", "\"--count 5\""},
      // Quotes, backslashes and other printable characters stand as given.
      {"a\"b\\c", "\"a\"b\\c\""},
      {"a\tb", "\"a\\tb\""},
      {"a\nb", "\"a\\nb\""},
      {"a\rb", "\"a\\rb\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\x01\x1f", "\"\\x01\\x1f\""},
      {"\x1b[31m", "\"\\x1b[31m\""},
      {"\x7f", "\"\\x7f\""},
      // 30 characters stay whole; the 31st and after are cut.
      {"123456789012345678901234567890", "\"123456789012345678901234567890\""},
      {"1234567890123456789012345678901", "\"123456789012345678901234567890...\""},
      {"12345678901234567890123456789\n", "\"12345678901234567890123456789\\n\""},
      {"12345678901234567890123456789\n\n", "\"12345678901234567890123456789\\n...\""},
      // A character of UTF-8 counts once, whatever its bytes: 30 of two bytes each stay whole.
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
       "\"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
       "\u00e9"
       "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
       "\""},
      {"12345678901234567890123456789\u20ac\u20ac", "\"12345678901234567890123456789\u20ac...\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UsageQuote(c.text), c.quoted) << c.quoted;
  }
}

TEST(UsageQuote, ListsTextsWithAndBeforeTheLast) {
  const struct {
    std::vector<std::string> texts;
    const char* list;
  } cases[] = {
      {{}, ""},
      {{"5"}, "\"5\""},
      {{"5", "6"}, "\"5\" and \"6\""},
      {{"5", "", "7"}, "\"5\", \"\" and \"7\""},
      {{"1", "2", "3", "a\tb"}, "\"1\", \"2\", \"3\" and \"a\\tb\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuotedList(c.texts), c.list) << c.list;
  }
}

}  // namespace
}  // namespace vandrel::report
