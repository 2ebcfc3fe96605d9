// A report in a file format: every table in the format it was opened in, Next moving on in it,
// and a table refused by its inputs, by the arithmetic or by its sink leaving the report as it
// was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "model/text/report_writer.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::ExpectSameTable;
using test_support::FormatInputsWithKey;
using test_support::InputsWithKey;
using test_support::LatestTable;
using ::testing::HasSubstr;

// The lines of the first 9.5 table of 1,000 records of 100 bytes with a key of 10 bytes that
// this test reads: its inputs line and its header (worked out beside the whole table in
// format_table_test.cpp).
const std::string kFormatLine =
    "\r\nFile format 9.5: 1,000 records of 100 bytes, fixed length; key 10\r\n";
const std::string kHeader100 =
    "Block             100                  101                  102                  103"
    "                  104      \r\n";
const std::string kHeader105 =
    "Block             105                  106                  107                  108"
    "                  109      \r\n";
constexpr std::size_t kTableChars95 = 975;  // 2 + 67 + 2 + 8 lines of 111 and their line ends

TEST(FormatReport, EveryTableInTheFormatItWasOpenedIn) {
  const InputsRecord fields = FormatInputsWithKey(FileFormat::Format95, "1000", "100");
  Report report(ReadInputs(fields));
  EXPECT_EQ(report.format(), FileFormat::Format95);
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  ASSERT_TRUE(report.AddTable(sink).ok());
  ASSERT_EQ(answer.size(), kTableChars95);
  EXPECT_EQ(answer.substr(0, kFormatLine.size() + kHeader100.size()), kFormatLine + kHeader100);

  // A report of other inputs, opened meanwhile, is a report of its own: a classic table.
  InputsRecord classic = fields;
  classic.fileFormat = FileFormat::Classic;
  Report other(ReadInputs(classic));
  std::string otherAnswer;
  TextSink otherSink(otherAnswer, LineEnd::CrLf);
  ASSERT_TRUE(other.AddTable(otherSink).ok());
  EXPECT_EQ(other.format(), FileFormat::Classic);
  EXPECT_EQ(otherAnswer.size(), kTableChars);
  EXPECT_EQ(otherAnswer.substr(0, 7), "\r\nBlock");

  // Next in the first report moves on in 9.5, with the inputs line of its opening.
  ASSERT_TRUE(report.AddTable(sink).ok());
  ASSERT_EQ(answer.size(), 2 * kTableChars95);
  EXPECT_EQ(answer.substr(kTableChars95, kFormatLine.size() + kHeader105.size()),
            kFormatLine + kHeader105);
  EXPECT_EQ(report.tables(), 2);
  EXPECT_EQ(report.LengthOffset(), 5);
}

// Inputs beyond the limits refuse the report when it opens: no table, however often tried.
TEST(FormatReport, RefusedInputsMakeNoTable) {
  InputsRecord fields = FormatInputsWithKey(FileFormat::Format8x, "400", "100");
  fields.keys[1] = {"8", DuplicateKind::Linked};
  fields.keyDistinct[1] = "500";  // more distinct values than records
  Report report(ReadInputs(fields));
  EXPECT_EQ(report.estimate(), nullptr);
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status refused = report.AddTable(sink);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().input, Input::KeyDistinct);
    EXPECT_EQ(refused.error().keyRow, 1);
    EXPECT_EQ(refused.error().message,
              "Distinct of Index 2 (500) must be a whole number between 1 and the Max Record "
              "Count (400).");
    EXPECT_EQ(report.tables(), 0);
    EXPECT_EQ(answer, "");
  }
}

// Two billion records of 95 bytes with a key of 4 fit a file; the next five lengths need more
// pages than a file can count. The refused Next leaves the report as it was, however often
// tried. (A format counts in 64 bits up to the most records of a file, so none of its tables
// after the first is refused.)
TEST(Report, ARefusedNextKeepsTheLatestTable) {
  Report report(ReadInputs(InputsWithKey("2000000000", "95", "4")));
  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  ASSERT_TRUE(report.AddTable(sink).ok());
  const std::string first = answer;
  const SizeTable firstTable = report.latestTable();
  ASSERT_EQ(firstTable.RecordLength[0], 95);

  for (int attempt = 0; attempt < 2; ++attempt) {
    const Status refused = report.AddTable(sink);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().input, Input::RecordCount);
    EXPECT_THAT(refused.error().message,
                HasSubstr("Max Record Count (2000000000) needs more than 536,870,911 data and "
                          "key pages at page size 512 and record length 100"));
    EXPECT_EQ(answer, first);
    EXPECT_EQ(report.tables(), 1);
    EXPECT_EQ(report.LengthOffset(), 0);
    ExpectSameTable(report.latestTable(), firstTable);
  }
}

// More records than a file of the format holds: every table is built, no cell fits and none is
// best, and Next goes on.
TEST(FormatReport, ACountBeyondTheMostRecordsOfAFileMakesTables) {
  Report report(ReadInputs(FormatInputsWithKey(FileFormat::Format7x, "4294967296", "100")));
  for (int table = 1; table <= 2; ++table) {
    LatestTable latest;
    ASSERT_TRUE(report.AddTable(latest).ok());
    for (int r = 0; r < latest.table.rowCount; ++r) {
      for (const TableCell& cell : latest.table.rows[r].cells) {
        EXPECT_FALSE(cell.fits);
        EXPECT_EQ(cell.fault, FitFault::RecordCount);
      }
    }
    EXPECT_FALSE(latest.table.MinimumSize);
    EXPECT_TRUE(latest.table.beyondFormat);
  }
  EXPECT_EQ(report.LengthOffset(), 5);
}

// In every format a file holds 4,294,967,295 records and no more: at that count the cells are
// computed, one more and every cell is refused for it; no most is ever more.
TEST(FormatReport, TheMostRecordsOfAFileInEveryFormat) {
  for (const FileFormat format : {FileFormat::Format6x, FileFormat::Format7x, FileFormat::Format8x,
                                  FileFormat::Format90, FileFormat::Format95}) {
    for (const auto& [count, refused] :
         {std::pair<const char*, bool>{"4294967295", false}, {"4294967296", true}}) {
      Report report(ReadInputs(FormatInputsWithKey(format, count, "4")));
      LatestTable latest;
      ASSERT_TRUE(report.AddTable(latest).ok()) << count;
      const SizeTable& table = latest.table;
      for (int r = 0; r < table.rowCount; ++r) {
        for (const TableCell& cell : table.rows[r].cells) {
          EXPECT_EQ(cell.fault == FitFault::RecordCount, refused)
              << FileFormatName(format) << " " << count << " row " << r;
        }
      }
      for (const std::optional<int64_t>& most : table.mostRecords) {
        ASSERT_TRUE(most) << FileFormatName(format) << " " << count;
        EXPECT_LE(*most, 4294967295);
      }
      EXPECT_EQ(table.beyondFormat, refused || !table.MinimumSize);
    }
  }
}

// Refuses every table it is handed.
class RefusingSink : public TableSink {
 public:
  bool Take(const TableView& /*view*/) override {
    ++offered;
    return false;
  }
  int offered = 0;
};

// A table its sink does not take leaves the report as it was, and the next sink gets that table.
TEST(FormatReport, ATableTheSinkRefusesIsBuiltAgain) {
  Report report(ReadInputs(FormatInputsWithKey(FileFormat::Format95, "1000", "100")));
  LatestTable latest;
  ASSERT_TRUE(report.AddTable(latest).ok());
  const SizeTable firstTable = report.latestTable();

  RefusingSink refusing;
  EXPECT_TRUE(report.AddTable(refusing).ok());
  EXPECT_EQ(refusing.offered, 1);
  EXPECT_EQ(report.tables(), 1);
  EXPECT_EQ(report.LengthOffset(), 0);
  ExpectSameTable(report.latestTable(), firstTable);

  std::string answer;
  TextSink sink(answer, LineEnd::CrLf);
  ASSERT_TRUE(report.AddTable(sink).ok());
  EXPECT_EQ(report.tables(), 2);
  EXPECT_EQ(report.LengthOffset(), 5);
  EXPECT_EQ(answer.substr(0, kFormatLine.size() + kHeader105.size()), kFormatLine + kHeader105);
}

// WriteReport ends where the sink refuses: the tables it took, and that it refused one.
TEST(FormatReport, WriteReportStopsAtARefusingSink) {
  const ReportInputs inputs = ReadInputs(FormatInputsWithKey(FileFormat::Format95, "1000", "100"));
  RefusingSink refusing;
  const ReportOutcome refused = WriteReport(inputs, 3, refusing);
  EXPECT_TRUE(refused.failure.ok());
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.tables, 0);
  EXPECT_EQ(refusing.offered, 1);

  LatestTable latest;
  const ReportOutcome written = WriteReport(inputs, 3, latest);
  EXPECT_TRUE(written.failure.ok());
  EXPECT_FALSE(written.refused);
  EXPECT_EQ(written.tables, 4);
  EXPECT_EQ(latest.tables, 4);
  EXPECT_EQ(latest.table.RecordLength[0], 115);
}

// WriteReport ends at the first table beyond the limits, with the tables before it.
TEST(Report, WriteReportStopsAtARefusedTable) {
  LatestTable latest;
  const ReportOutcome outcome =
      WriteReport(ReadInputs(InputsWithKey("2000000000", "95", "4")), 2, latest);
  ASSERT_FALSE(outcome.failure.ok());
  EXPECT_THAT(outcome.failure.error().message, HasSubstr("record length 100"));
  EXPECT_FALSE(outcome.refused);
  EXPECT_EQ(outcome.tables, 1);
  EXPECT_EQ(latest.tables, 1);
}

}  // namespace
}  // namespace vandrel
