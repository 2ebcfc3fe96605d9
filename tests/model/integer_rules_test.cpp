// Conversions of read numbers to integer fields, and the checked 16- and 32-bit arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "model/arithmetic/integer_rules.h"

namespace vandrel {
namespace {

// Runs number conversions and integer arithmetic against tables of cases: a parameterised suite
// reads one row, makes one call and compares the result with the row's expectation, while Mul32 is
// checked by direct calls. A result that does not fit its width is expected as std::nullopt, so
// many edge rows come in pairs, the last value that fits beside the first that does not. Division
// appears under two rules: Div16 cuts toward 0 and FloorDiv rounds down. The tests share nothing
// but constants, so their order does not matter.
constexpr double kInf = std::numeric_limits<double>::infinity();
// Comparisons with NaN are false, so a check that merely rejects values below or above the range
// would let it through; the NaN rows demand std::nullopt.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Int16Case {
  double value;
  // std::nullopt stands for a value with no 16-bit result; it is distinct from an expected 0.
  std::optional<int16_t> expected;
};

class ToInt16Test : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ToInt16Test, RoundsHalfToEvenWithinSixteenBits) {
  const Int16Case& c = GetParam();
  EXPECT_EQ(ToInt16(c.value), c.expected) << "value " << c.value;
}

// In doubles, 0.49999999999999994 + 0.5 gives 1, so adding a half and cutting would fail that row.
// At the edges, 32767.5 ties to the even 32768 and drops out, while -32768.5 ties to -32768 and
// stays.
INSTANTIATE_TEST_SUITE_P(Cases, ToInt16Test,
                         ::testing::Values(
                             // Ties go to the even neighbour, on both sides of 0.
                             Int16Case{2.5, 2}, Int16Case{3.5, 4}, Int16Case{-2.5, -2},
                             Int16Case{-3.5, -4}, Int16Case{0.5, 0}, Int16Case{1.5, 2},
                             Int16Case{-0.5, 0}, Int16Case{-1.5, -2}, Int16Case{100.5, 100},
                             Int16Case{101.5, 102},
                             // Next to a tie the nearest integer wins.
                             Int16Case{0.49999999999999994, 0}, Int16Case{0.5000000000000001, 1},
                             Int16Case{2.4999, 2}, Int16Case{2.5000001, 3}, Int16Case{-2.6, -3},
                             Int16Case{0.4, 0}, Int16Case{-0.0, 0}, Int16Case{10, 10},
                             // The edges of the 16-bit range, judged after rounding.
                             Int16Case{32767, 32767}, Int16Case{32767.4, 32767},
                             Int16Case{32766.5, 32766}, Int16Case{32767.5, std::nullopt},
                             Int16Case{32768, std::nullopt}, Int16Case{-32768, -32768},
                             Int16Case{-32767.5, -32768}, Int16Case{-32768.5, -32768},
                             Int16Case{-32768.6, std::nullopt}, Int16Case{-32769.5, std::nullopt},
                             Int16Case{1e300, std::nullopt}, Int16Case{kInf, std::nullopt},
                             Int16Case{-kInf, std::nullopt}, Int16Case{kNaN, std::nullopt}));

struct Int32Case {
  double value;
  std::optional<int32_t> expected;
};

class ToInt32Test : public ::testing::TestWithParam<Int32Case> {};

TEST_P(ToInt32Test, RoundsHalfToEvenWithinThirtyTwoBits) {
  const Int32Case& c = GetParam();
  EXPECT_EQ(ToInt32(c.value), c.expected) << "value " << c.value;
}

// The same rule at the wider limits: 2147483647.5 ties to the even 2147483648, which is out, but
// -2147483648.5 ties to INT32_MIN, which fits. The row 40000.5 would fail if the value passed
// through 16 bits on the way.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToInt32Test,
    ::testing::Values(Int32Case{2.5, 2}, Int32Case{3.5, 4}, Int32Case{-2.5, -2},
                      Int32Case{1000, 1000}, Int32Case{40000.5, 40000},
                      Int32Case{2147483647, 2147483647}, Int32Case{2147483647.4, 2147483647},
                      Int32Case{2147483646.5, 2147483646}, Int32Case{2147483647.5, std::nullopt},
                      Int32Case{2147483648, std::nullopt}, Int32Case{-2147483648.0, INT32_MIN},
                      Int32Case{-2147483648.5, INT32_MIN}, Int32Case{-2147483647.5, INT32_MIN},
                      Int32Case{-2147483649.0, std::nullopt}, Int32Case{1e10, std::nullopt},
                      Int32Case{kInf, std::nullopt}, Int32Case{kNaN, std::nullopt}));

struct Op16Case {
  const char* op;
  int16_t a;
  int16_t b;
  std::optional<int16_t> expected;
};

class Arithmetic16Test : public ::testing::TestWithParam<Op16Case> {};

TEST_P(Arithmetic16Test, StaysInSixteenBitsOrSaysSo) {
  const Op16Case& c = GetParam();
  // Held as a std::string so that == compares the characters; on two const char pointers it would
  // compare addresses.
  const std::string op = c.op;
  std::optional<int16_t> result;
  if (op == "+") {
    result = Add16(c.a, c.b);
  } else if (op == "-") {
    result = Sub16(c.a, c.b);
  } else if (op == "*") {
    result = Mul16(c.a, c.b);
  } else {
    // Takes an operator that is none of the three above, so a mistyped op in a row would be tested
    // as a division.
    result = Div16(c.a, c.b);
  }
  EXPECT_EQ(result, c.expected) << c.a << ' ' << op << ' ' << c.b;
}

// The quotient is cut toward 0: 500 / -3 is -166, where rounding down would give -167. Division
// can leave the range too, since -32768 / -1 is 32768. A zero divisor gives std::nullopt rather
// than a fault.
INSTANTIATE_TEST_SUITE_P(
    Cases, Arithmetic16Test,
    ::testing::Values(Op16Case{"+", 10, 8, 18}, Op16Case{"+", 32759, 8, 32767},
                      Op16Case{"+", 32760, 8, std::nullopt}, Op16Case{"+", 32767, 12, std::nullopt},
                      Op16Case{"+", -32768, -1, std::nullopt}, Op16Case{"+", -8, 8, 0},
                      Op16Case{"-", 512, 12, 500}, Op16Case{"-", -32768, 1, std::nullopt},
                      Op16Case{"-", 0, -32768, std::nullopt}, Op16Case{"*", 2, 4088, 8176},
                      Op16Case{"*", 2, 16384, std::nullopt}, Op16Case{"*", -2, 16384, -32768},
                      Op16Case{"/", 7, 2, 3}, Op16Case{"/", -7, 2, -3}, Op16Case{"/", 7, -2, -3},
                      Op16Case{"/", 500, -3, -166}, Op16Case{"/", 500, 501, 0},
                      Op16Case{"/", -32768, -1, std::nullopt}, Op16Case{"/", 1, 0, std::nullopt}));

// The range is not symmetric: 4 * 536870912 is 2147483648, one too many, while 4 * -536870912 is
// exactly INT32_MIN. Page counts may therefore reach one further below 0 than above it.
TEST(Mul32Test, FourTimesThePageCountWithinThirtyTwoBits) {
  EXPECT_EQ(Mul32(4, 536870911), 2147483644);
  EXPECT_EQ(Mul32(4, 536870912), std::nullopt);
  EXPECT_EQ(Mul32(4, -536870912), INT32_MIN);
  EXPECT_EQ(Mul32(4, -536870913), std::nullopt);
  EXPECT_EQ(Mul32(-1, INT32_MIN), std::nullopt);
  EXPECT_EQ(Mul32(4, 326), 1304);
}

struct FloorCase {
  int64_t a;
  int64_t b;
  int64_t expected;
};

class FloorDivTest : public ::testing::TestWithParam<FloorCase> {};

TEST_P(FloorDivTest, RoundsTheQuotientDown) {
  const FloorCase& c = GetParam();
  EXPECT_EQ(FloorDiv(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

// Signs that differ with a remainder move the quotient one down: -1000 / 27 is -37.03..., so -38.
// Exact quotients such as -6 / 2 stay put. The last row's 2147483648 fits because the result has
// 64 bits.
INSTANTIATE_TEST_SUITE_P(Cases, FloorDivTest,
                         ::testing::Values(FloorCase{7, 2, 3}, FloorCase{-7, 2, -4},
                                           FloorCase{7, -2, -4}, FloorCase{-7, -2, 3},
                                           FloorCase{-6, 2, -3}, FloorCase{0, 5, 0},
                                           FloorCase{1000, 27, 37}, FloorCase{-1000, 27, -38},
                                           FloorCase{1000, -500, -2},
                                           FloorCase{-2147483648, -1, 2147483648}));

}  // namespace
}  // namespace vandrel
