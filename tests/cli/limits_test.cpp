// Tables beyond the limits of the arithmetic, through the command line: exit status 3, the
// tables before the failing one written in full, then one line on stderr that names the input
// at fault and its limit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/run_report.h"

namespace vandrel::test {
namespace {

using Args = std::vector<std::string>;

struct LimitCase {
  const char* name;
  Args args;                              // with --next where a later table is the first to fail
  std::size_t tablesKept;                 // complete tables before the failing one
  std::vector<const char*> messageParts;  // the input at fault and its limit
};

class LimitTest : public testing::TestWithParam<LimitCase> {};

// The same arguments with --next N in place of any --next given.
Args WithNext(const Args& args, std::size_t next) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--next") {
      ++i;
      continue;
    }
    out.push_back(args[i]);
  }
  out.insert(out.end(), {"--next", std::to_string(next)});
  return out;
}

std::string Joined(const Args& args) {
  std::string text;
  for (const std::string& arg : args) {
    text += (text.empty() ? "" : " ") + arg;
  }
  return text;
}

TEST_P(LimitTest, TablesBeforeKeptThenOneLine) {
  const LimitCase& c = GetParam();
  Args args = c.args;
  args.push_back("--crlf");
  const RunResult run = RunReport(args);
  EXPECT_EQ(run.exitCode, 3);

  ASSERT_EQ(run.out.size(), 825 * c.tablesKept);
  if (c.tablesKept > 0) {
    // Exactly what the same inputs give when the report stops before the failing table.
    const RunResult good = RunReport(WithNext(args, c.tablesKept - 1));
    ASSERT_EQ(good.exitCode, 0);
    EXPECT_EQ(run.out, good.out);
  }

  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
  EXPECT_EQ(run.err.rfind("vandrel-report: ", 0), 0u) << run.err;
  for (const char* part : c.messageParts) {
    EXPECT_NE(run.err.find(part), std::string::npos) << "no \"" << part << "\" in " << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    testing::Values(
        LimitCase{"CountTooLargeToRead",
                  {"--count", "1e999", "--size", "100", "--key", "10"},
                  0,
                  {"Max Record Count", "too large to read", "2,147,483,647"}},
        LimitCase{"SizeTooLargeToRead",
                  {"--count", "1000", "--size", "1e999"},
                  0,
                  {"Default Record Size", "too large to read", "32,767"}},
        LimitCase{"KeyTooLargeToRead",
                  {"--count", "1000", "--size", "100", "--key", "-1e999"},
                  0,
                  {"Index 1", "too large to read", "32,767"}},
        LimitCase{"CountAbove32Bits",
                  {"--count", "2147483648", "--size", "100"},
                  0,
                  {"Max Record Count", "2,147,483,647"}},
        LimitCase{"CountBelow32Bits",
                  {"--count", "-2147483649", "--size", "100"},
                  0,
                  {"Max Record Count", "-2,147,483,648"}},
        // 32767.5 rounds to 32768, the even neighbour.
        LimitCase{"SizeAbove16Bits",
                  {"--count", "1000", "--size", "32767.5"},
                  0,
                  {"Default Record Size", "32,767"}},
        LimitCase{"SizeBelow16Bits",
                  {"--count", "1000", "--size", "-32769"},
                  0,
                  {"Default Record Size", "-32,768"}},
        LimitCase{"KeyLengthAbove16Bits",
                  {"--count", "1000", "--size", "100", "--key", "10", "--dup-key", "32768"},
                  0,
                  {"Index 2", "32,767"}},
        LimitCase{"UniqueKeyEntryTooLongForAPage",
                  {"--count", "1000", "--size", "100", "--key", "493"},
                  0,
                  {"Index 1", "512-byte key page", "without duplicates", "at most 492"}},
        LimitCase{"DuplicateKeyEntryTooLongForAPage",
                  {"--count", "1000", "--size", "100", "--dup-key", "489"},
                  0,
                  {"Index 1", "512-byte key page", "with duplicates", "at most 488"}},
        LimitCase{"UniqueKeyEntryOverflows16Bits",
                  {"--count", "1000", "--size", "100", "--key", "32767"},
                  0,
                  {"Index 1", "16-bit", "at most 492"}},
        LimitCase{"DuplicateKeyEntryOverflows16Bits",
                  {"--count", "1000", "--size", "100", "--key", "8", "--dup-key", "32760"},
                  0,
                  {"Index 2", "16-bit", "at most 488"}},
        LimitCase{"UniqueKeyEntryOfZeroBytes",
                  {"--count", "1000", "--size", "100", "--key", "-8"},
                  0,
                  {"Index 1", "0 bytes", "8 bytes"}},
        LimitCase{"DuplicateKeyEntryOfZeroBytes",
                  {"--count", "1000", "--size", "100", "--dup-key", "-12"},
                  0,
                  {"Index 1", "0 bytes", "12 bytes"}},
        LimitCase{"TooManyPagesInTheFirstTable",
                  {"--count", "2000000000", "--size", "500"},
                  0,
                  {"Max Record Count", "536,870,911", "512", "500"}},
        // 500,000,000 data pages at 512 for lengths up to 124 (4 records a page); length 125
        // leaves 3 a page and needs 666,666,667.
        LimitCase{"TooManyPagesInTheSixthTable",
                  {"--count", "2000000000", "--size", "100", "--next", "9"},
                  5,
                  {"Max Record Count", "536,870,911", "record length 125"}},
        LimitCase{"EmptySlotInTheFirstTable",
                  {"--count", "1000", "--size", "-2", "--key", "10"},
                  0,
                  {"Default Record Size", "-2", "at least 1"}},
        // Lengths -12 to -3 leave slots of -10 to -1 bytes, which the arithmetic still
        // computes; the third table reaches length -2 and a slot of 0 bytes.
        LimitCase{"EmptySlotInTheThirdTable",
                  {"--count", "1000", "--size", "-12", "--key", "10", "--next", "4"},
                  2,
                  {"Default Record Size", "-2", "at least 1"}}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The last values inside the limits give a table.
TEST(Limits, LongestKeysThatFit) {
  for (const Args& args : {Args{"--count", "1000", "--size", "100", "--key", "492"},
                           Args{"--count", "1000", "--size", "100", "--dup-key", "488"},
                           Args{"--count", "2147483647", "--size", "32767"},
                           Args{"--count", "-2147483648", "--size", "0"}}) {
    const RunResult run = RunReport(args);
    EXPECT_EQ(run.exitCode, 0) << Joined(args) << ": " << run.err;
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace vandrel::test
