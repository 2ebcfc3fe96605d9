// The one number reader through which every numeric field is read.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/arithmetic/number_reader.h"

namespace vandrel {
namespace {

struct ReadCase {
  std::string text;
  std::optional<double> expected;  // nothing: too large to read
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  out << '"';
  for (unsigned char ch : c.text) {
    if (ch < 0x20 || ch >= 0x7f) {
      static const char* kHex = "0123456789ABCDEF";
      out << "\\x" << kHex[ch >> 4] << kHex[ch & 15];
    } else {
      out << ch;
    }
  }
  out << "\" -> ";
  if (c.expected) {
    out << *c.expected;
  } else {
    out << "nothing";
  }
  return out;
}

void ExpectRead(const ReadCase& c) {
  const std::optional<double> read = ReadNumber(c.text);
  ASSERT_EQ(read.has_value(), c.expected.has_value()) << c;
  if (read) {
    EXPECT_EQ(*read, *c.expected) << c;  // exact: every expected value is the nearest double
  }
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheExpectedValue) {
  ExpectRead(GetParam());
}

// Blanks, tabs and line feeds are skipped wherever they stand.
INSTANTIATE_TEST_SUITE_P(SkippedCharacters, ReadNumberTest,
                         ::testing::Values(ReadCase{"1 000", 1000}, ReadCase{"  42  ", 42},
                                           ReadCase{"\t7\t", 7}, ReadCase{"\n9\n", 9},
                                           ReadCase{"1\n2\t3 4", 1234}, ReadCase{"- 5", -5},
                                           ReadCase{"+\t5", 5}, ReadCase{"1 . 5", 1.5},
                                           ReadCase{"1 e 3", 1000}, ReadCase{"1e - 2", 0.01},
                                           ReadCase{"& H F F", 255}, ReadCase{" \t\n", 0}));

// Sign, digits and at most one decimal point.
INSTANTIATE_TEST_SUITE_P(
    SignDigitsPoint, ReadNumberTest,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"42", 42}, ReadCase{"-42", -42},
                      ReadCase{"+42", 42}, ReadCase{"007", 7}, ReadCase{"-0", 0},
                      ReadCase{"3.25", 3.25}, ReadCase{"-3.25", -3.25}, ReadCase{".5", 0.5},
                      ReadCase{"-.5", -0.5}, ReadCase{"5.", 5}, ReadCase{".", 0}, ReadCase{"-", 0},
                      ReadCase{"+", 0}, ReadCase{"-.", 0}, ReadCase{"--5", 0}, ReadCase{"+-5", 0},
                      ReadCase{"1.2.3", 1.2}, ReadCase{"1..2", 1},
                      ReadCase{"123456789012345678901234567890",
                               123456789012345678901234567890.0}));

// The exponent: E or D in either case, an optional sign and digits; without digits it is not part
// of the number.
INSTANTIATE_TEST_SUITE_P(
    Exponent, ReadNumberTest,
    ::testing::Values(ReadCase{"1e3", 1000}, ReadCase{"1E3", 1000}, ReadCase{"1d3", 1000},
                      ReadCase{"1D3", 1000}, ReadCase{"1e+3", 1000}, ReadCase{"1E-3", 0.001},
                      ReadCase{"2.5D-1", 0.25}, ReadCase{"-1.5e2", -150}, ReadCase{".5e1", 5},
                      ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1D-", 1}, ReadCase{"1ex", 1},
                      ReadCase{"1e+-3", 1}, ReadCase{"1e3.5", 1000}, ReadCase{"1e3e4", 1000},
                      ReadCase{"1f3", 1}, ReadCase{"e3", 0},
                      ReadCase{"1e0000000000000000000003", 1000}, ReadCase{"0e999", 0}));

// The first character that does not fit ends the number; no number at the start reads as 0.
INSTANTIATE_TEST_SUITE_P(EndOfNumber, ReadNumberTest,
                         ::testing::Values(ReadCase{"1,000", 1}, ReadCase{"12abc", 12},
                                           ReadCase{"12-3", 12}, ReadCase{"12+3", 12},
                                           ReadCase{"abc", 0}, ReadCase{"x12", 0},
                                           ReadCase{"$5", 0}, ReadCase{"(5)", 0}));

// Only blank, tab and line feed are skipped: CR, no-break space and other white space end the
// number.
const std::string kNoBreakSpace = "\xC2\xA0";  // U+00A0 in UTF-8

INSTANTIATE_TEST_SUITE_P(OtherWhiteSpace, ReadNumberTest,
                         ::testing::Values(ReadCase{"1\r2", 1}, ReadCase{"\r5", 0},
                                           ReadCase{"5\r\n", 5},
                                           ReadCase{"1" + kNoBreakSpace + "2", 1},
                                           ReadCase{kNoBreakSpace + "5", 0}, ReadCase{"\v5", 0},
                                           ReadCase{"\f5", 0}, ReadCase{"7\v8", 7}));

// "&H" and "&O" at the very start, either case; a value that fits in 16 bits wraps to a 16-bit
// signed number, a wider one is taken as it is.
INSTANTIATE_TEST_SUITE_P(
    HexAndOctal, ReadNumberTest,
    ::testing::Values(ReadCase{"&HFFFF", -1}, ReadCase{"&H7FFF", 32767}, ReadCase{"&H8000", -32768},
                      ReadCase{"&H10000", 65536}, ReadCase{"&HFFFFF", 1048575}, ReadCase{"&H0", 0},
                      ReadCase{"&Hff", 255}, ReadCase{"&h1f", 31}, ReadCase{"&H1E3", 483},
                      ReadCase{"&H1D", 29}, ReadCase{"&H1G", 1}, ReadCase{"&HG", 0},
                      ReadCase{"&H1.5", 1}, ReadCase{"&H-1", 0}, ReadCase{"&H", 0},
                      ReadCase{"&O777", 511}, ReadCase{"&o17", 15}, ReadCase{"&O77777", 32767},
                      ReadCase{"&O100000", -32768}, ReadCase{"&O177777", -1},
                      ReadCase{"&O200000", 65536}, ReadCase{"&O78", 7}, ReadCase{"&O8", 0},
                      ReadCase{"&O", 0}, ReadCase{"-&H10", 0}, ReadCase{"+&H10", 0},
                      ReadCase{"&", 0}, ReadCase{"&X1", 0}, ReadCase{" &H10", 16}));

// Texts of digits alone, the most common, read the same whichever way the reader takes: up to
// fifteen digits they are read directly, from sixteen on like every other text, with the nearest
// double (9007199254740993 is 2^53 + 1, which a double cannot hold).
INSTANTIATE_TEST_SUITE_P(DigitsAlone, ReadNumberTest,
                         ::testing::Values(ReadCase{"0", 0}, ReadCase{"7", 7},
                                           ReadCase{"000000000000000", 0},
                                           ReadCase{"999999999999999", 999999999999999.0},
                                           ReadCase{"1000000000000000", 1e15},
                                           ReadCase{"0000000000000001", 1},
                                           ReadCase{"9007199254740993", 9007199254740992.0},
                                           ReadCase{"12345678901234567890", 12345678901234567890.0},
                                           ReadCase{"12a", 12}, ReadCase{"1000 ", 1000}));

TEST(ReadNumberDigits, DigitsAloneReadAsWithALeadingPlus) {
  for (const char* digits : {"1", "42", "1000", "32767", "32768", "2147483648", "99999999999999",
                             "999999999999999", "123456789012345"}) {
    const std::optional<double> plain = ReadNumber(digits);
    const std::optional<double> signed_ = ReadNumber(std::string("+") + digits);
    ASSERT_TRUE(plain && signed_) << digits;
    EXPECT_EQ(*plain, *signed_) << digits;
  }
}

// The entire rule reads digits alone by a shorter way than other texts: it must read them as it
// reads them with a blank before, which takes the longer way.
TEST(ReadEntireNumberDigits, DigitsAloneReadAsWithABlankBefore) {
  for (const char* digits : {"0", "7", "007", "1000", "32768", "999999999999999", "000000000000001",
                             "1000000000000000", "9007199254740993"}) {
    const EntireNumber plain = ReadEntireNumber(digits);
    const EntireNumber blank = ReadEntireNumber(std::string(" ") + digits);
    EXPECT_TRUE(plain.isNumber) << digits;
    EXPECT_EQ(plain.isNumber, blank.isNumber) << digits;
    EXPECT_EQ(plain.text, blank.text) << digits;
    EXPECT_EQ(plain.value, blank.value) << digits;
    EXPECT_EQ(plain.whole, blank.whole) << digits;
  }
}

// The empty text is no number, as blanks alone are none.
TEST(ReadEntireNumberDigits, TheEmptyTextIsNoNumberAsBlanksAreNone) {
  const EntireNumber empty = ReadEntireNumber("");
  const EntireNumber blanks = ReadEntireNumber("  ");
  EXPECT_FALSE(empty.isNumber);
  EXPECT_EQ(empty.isNumber, blanks.isNumber);
  EXPECT_EQ(empty.text, blanks.text);
  EXPECT_EQ(empty.value, blanks.value);
  EXPECT_EQ(empty.whole, blanks.whole);
  EXPECT_EQ(ReadNumber(""), ReadNumber("  "));
}

// The floating-point range: beyond it there is no value, below it the value is 0.
INSTANTIATE_TEST_SUITE_P(Range, ReadNumberTest,
                         ::testing::Values(ReadCase{"1e999", std::nullopt},
                                           ReadCase{"-1e999", std::nullopt},
                                           ReadCase{"1D999", std::nullopt},
                                           ReadCase{"1e308", 1e308},
                                           ReadCase{"1.7976931348623157e308", DBL_MAX},
                                           ReadCase{"1.8e308", std::nullopt}, ReadCase{"1e-999", 0},
                                           ReadCase{"-1e-999", 0}, ReadCase{"1e-320", 1e-320}));

// The edges of the range, each read to the double that the C library's strtod gives: the largest
// double and the first text beyond it; the smallest subnormal double and the largest text that
// rounds to 0 below it (2^-1075 lies between these two); numbers whose digits alone would fit but
// whose exponent takes them out of range, and back in.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, ReadNumberTest,
    ::testing::Values(
        ReadCase{"1.7976931348623158e308", DBL_MAX},
        ReadCase{"1.7976931348623159e308", std::nullopt},
        ReadCase{"-1.7976931348623159e308", std::nullopt},
        ReadCase{"2.4703282292062328e-324", 4.9406564584124654e-324},
        ReadCase{"2.4703282292062327e-324", 0}, ReadCase{"3e-324", 4.9406564584124654e-324},
        ReadCase{"2e-324", 0}, ReadCase{"+1e999", std::nullopt}, ReadCase{"+1e-999", 0},
        ReadCase{"10000e305", std::nullopt}, ReadCase{"1000e305", 1e308},
        ReadCase{"0.0000001e316", std::nullopt}, ReadCase{"0.00000001e316", 1e308},
        ReadCase{"1000000e-330", 0}, ReadCase{"0.001e-321", 0}, ReadCase{"0.001e-318", 1e-321},
        ReadCase{"1e99999999999999999999", std::nullopt}, ReadCase{"1e-99999999999999999999", 0},
        ReadCase{"0e-99999999999999999999", 0}, ReadCase{"0.000e99999999999999999999", 0}));

// Below the range the number is 0 with the sign of the text, as strtod gives it.
TEST(ReadNumberRange, UnderflowKeepsTheSign) {
  for (const char* text : {"-1e-999", "-2e-324", "-0.001e-321"}) {
    const std::optional<double> read = ReadNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_EQ(*read, 0) << text;
    EXPECT_TRUE(std::signbit(*read)) << text;
  }
  for (const char* text : {"1e-999", "+2e-324"}) {
    const std::optional<double> read = ReadNumber(text);
    ASSERT_TRUE(read) << text;
    EXPECT_FALSE(std::signbit(*read)) << text;
  }
}

TEST(ReadNumberLongTexts, HundredThousandDigits) {
  const std::string ones = "1" + std::string(99'999, '0');
  const std::string zeros = std::string(99'999, '0') + "7";
  const std::string nines = std::string(100'000, '9');
  ExpectRead({ones, std::nullopt});
  ExpectRead({zeros, 7});
  ExpectRead({"-" + nines, std::nullopt});
  ExpectRead({"0." + std::string(99'998, '0') + "1", 0});
  ExpectRead({std::string(100'000, ' ') + "5", 5});
  ExpectRead({"12" + std::string(100'000, 'x'), 12});
  ExpectRead({"&H" + std::string(100'000, '0') + "FFFF", -1});
  ExpectRead({"&H" + std::string(300, 'F'), std::nullopt});
}

TEST(ReadNumberLongTexts, FourHundredDigitsAfterThePoint) {
  ExpectRead({"0." + std::string(400, '3'), 1.0 / 3.0});
  ExpectRead({"1." + std::string(400, '0'), 1});
  ExpectRead({"2.5" + std::string(399, '0'), 2.5});
  ExpectRead({"-0." + std::string(399, '0') + "1", 0});  // 1e-400 is below the double range
}

// Sets LC_NUMERIC for the life of the object and puts the old one back.
class NumericLocale {
 public:
  explicit NumericLocale(const char* name) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    old_ = old ? old : "C";
    active_ = std::setlocale(LC_NUMERIC, name) != nullptr;
  }
  ~NumericLocale() { std::setlocale(LC_NUMERIC, old_.c_str()); }
  bool active() const { return active_; }

 private:
  std::string old_;
  bool active_ = false;
};

TEST(ReadNumberLocale, DecimalPointIsAPointWhateverTheLocale) {
  std::optional<NumericLocale> locale;
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "German_Germany.1252"}) {
    locale.emplace(name);
    if (locale->active()) {
      break;
    }
    locale.reset();
  }
  if (!locale) {
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  ExpectRead({"1.5", 1.5});
  ExpectRead({"1,5", 1});
  ExpectRead({"2.5D-1", 0.25});
  ExpectRead({"-1 000.25", -1000.25});
}

// The number at the start of a text in the digits it was typed in: what ReadNumber reads, and
// nothing of what it skips or stops at.
TEST(TypedDecimal, KeepsTheTypedDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"9007199254740993", "9007199254740993"},
      {" - 1 0.50D3x", "-10.50e3"},
      {"+1e-31", "1e-31"},
      {"1E+5", "1e+5"},
      {".5", ".5"},
      {"12abc", "12"},
      {"1e", "1"},
      {"1,000", "1"},
      {"&H10", ""},
      {"&o7", ""},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& [text, typed] : cases) {
    EXPECT_EQ(TypedDecimal(text), typed) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace vandrel
