// The lines that say where a classic table meets a limit of the classic estimate: a text read as
// less than it says, a fraction rounded, a negative input, a column without a best cell and a
// file size too wide for its field.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/inputs_record.h"
#include "model/report/classic_warnings.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::Inputs;
using test_support::InputsWithKey;
using test_support::LatestTable;

// The ending that window inputs get, with its leading space, so a case joins it straight onto its
// sentence. Records named for the command line end differently, as VandrelReportNamesItsOption
// checks.
constexpr const char* kMenu =
    " (to see the real figures, choose a file format from the Format menu)";
// Fits only a text whose leading digits are just 1, as in "1,000,000" and "1.000.000": reading
// ends at the comma or the point. It finishes with "; " because each case adds what a file format
// makes of the same text.
constexpr const char* kStops =
    " was read as 1: the classic estimate stops at the first character that is not a digit; ";

// One set of inputs with the full list of lines it must give, in order. An empty list says that no
// line may appear.
struct WarningCase {
  const char* name;
  InputsRecord inputs;
  std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const WarningCase& c) {
  return out << c.name;
}

// The length is passed as the line prints it, without grouping: "4000", not "4,000". HugeFile
// needs this line once for each of its five columns, 4000 to 4004, before the single line about
// the field width.
std::string Column(const std::string& length) {
  return "Record length " + length +
         ": its files are all 999,999,999 bytes or more, so the classic estimate marks none of "
         "them and its Answer proposes " +
         length + " itself; a file format marks the best of them" + kMenu;
}

// The first four cases use small files, so their lines come from the typed texts alone; the last
// has plain texts and gets its lines from the size of the computed table.
std::vector<WarningCase> Cases() {
  std::vector<WarningCase> cases;
  cases.push_back({"PlainInputs", InputsWithKey("1000", "100", "10"), {}});
  cases.push_back({"GroupedCount",
                   InputsWithKey("1,000,000", "100", "10"),
                   {std::string("Max Record Count \"1,000,000\"") + kStops +
                    "in a file format the whole text is one number, it reads 1,000,000" + kMenu}});
  cases.push_back(
      {"DottedKeyLength",
       InputsWithKey("1000", "100", "1.000.000"),
       {std::string("The key length of Index 1 \"1.000.000\"") + kStops +
        "a file format reads the whole text as one number and refuses this one" + kMenu}});
  cases.push_back({"RoundedSize",
                   InputsWithKey("1000", "100.6", "10"),
                   {std::string("Default Record Size \"100.6\" was rounded to 101: the classic "
                                "estimate rounds a fraction to the nearest whole number; a file "
                                "format takes whole numbers only") +
                    kMenu}});
  cases.push_back({"NegativeCount",
                   InputsWithKey("-5", "100", "10"),
                   {std::string("Max Record Count \"-5\" is negative: the classic estimate "
                                "computes with -5 as typed and its figures mean nothing; a file "
                                "format refuses it") +
                    kMenu}});
  // One record a page of 4096 bytes, the only page size the records fit: 500,000,000 data
  // pages, 244,619 allocation pages (4 x 500,000,000 / 8,176, rounded up), 2 fixed pages and
  // one more, 500,244,622 pages of 4096 bytes.
  cases.push_back({"HugeFile",
                   Inputs("500000000", "4000"),
                   {Column("4000"), Column("4001"), Column("4002"), Column("4003"), Column("4004"),
                    std::string("5 file sizes have 11 digits or more, the first "
                                "2,049,001,971,712 bytes at page size 4096 and record length "
                                "4000: the classic report's 11-character field cuts such a "
                                "number on the left or runs it into the number before it; a file "
                                "format shows it whole") +
                        kMenu}});
  return cases;
}

class ClassicWarningsTest : public ::testing::TestWithParam<WarningCase> {};

// The vectors are compared whole, so an extra line, a lost line or a changed order fails as surely
// as a wrong word. The table has to be added before the warnings are asked for, because they are
// worked out from the inputs and report.latestTable() together.
TEST_P(ClassicWarningsTest, NamesEachLimitTheTableMeets) {
  const WarningCase& c = GetParam();
  Report report(ReadInputs(c.inputs));
  LatestTable latest;
  const Status built = report.AddTable(latest);
  // Without a table there is nothing to warn about, so the test stops here and prints the reason.
  ASSERT_TRUE(built.ok()) << built.error().message;
  EXPECT_EQ(ClassicWarnings(report.inputs(), report.latestTable()), c.lines);
}

// The case name becomes part of the test name, so it must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, ClassicWarningsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& param) { return std::string(param.param.name); });

// The inputs are those of RoundedSize, so one line is due; only the advice at its end changes with
// the naming.
TEST(ClassicWarnings, VandrelReportNamesItsOption) {
  InputsRecord inputs = InputsWithKey("1000", "100.6", "10");
  inputs.naming = InputNaming::CommandLine;
  Report report(ReadInputs(inputs));
  LatestTable latest;
  ASSERT_TRUE(report.AddTable(latest).ok());
  const std::vector<std::string> lines = ClassicWarnings(report.inputs(), report.latestTable());
  // This has to stop the test on a wrong count, since lines[0] of an empty vector would be out of
  // bounds.
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_TRUE(lines[0].ends_with(
      "; a file format takes whole numbers only (to see the real figures, give a file format "
      "with --file-format)"))
      << lines[0];
}

// The grouped count gives a line in the classic table, where it reads as 1. With a file format set
// the whole text counts as 1,000,000, and the list must be empty.
TEST(ClassicWarnings, NoneForAFormatsTable) {
  InputsRecord inputs = InputsWithKey("1,000,000", "100", "10");
  inputs.fileFormat = FileFormat::Format95;
  Report report(ReadInputs(inputs));
  LatestTable latest;
  ASSERT_TRUE(report.AddTable(latest).ok());
  EXPECT_EQ(ClassicWarnings(report.inputs(), report.latestTable()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vandrel
