// The report of a table: fixed-width fields, markers, CR LF line ends, 825 characters per table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/arithmetic/format_facts.h"
#include "model/inputs/table_inputs.h"
#include "model/inputs_record.h"
#include "model/report/report.h"
#include "model/table/classic_estimate.h"
#include "model/table/estimate.h"
#include "model/table/size_table.h"
#include "model/text/report_field.h"
#include "model/text/report_writer.h"
#include "tests/model/test_inputs.h"

namespace vandrel {
namespace {

using test_support::BuiltTable;
using test_support::Inputs;
using test_support::InputsWithKey;

// A classic table's text has 12 lines: each is one character shorter with LF.
constexpr std::size_t kTableLines = 12;

// The lines of one table, without their CR LF.
struct TableLines {
  std::string header;
  std::array<std::string, kPageSizes> rows;
  std::string answerLine;
};

// A table's text: an empty line, the header, eight size rows, an empty line, the "Answer" line.
std::string TableText(const TableLines& lines, const std::string& lineEnd = "\r\n") {
  // The leading line end is the empty first line of the table and also what separates it from the
  // table before. Together with the header, eight rows, the second empty line and the "Answer"
  // line this makes 12 line ends, which is why the LF form of the same lines is exactly 12
  // characters shorter.
  std::string text = lineEnd + lines.header + lineEnd;
  for (const std::string& row : lines.rows) {
    text += row + lineEnd;
  }
  return text + lineEnd + lines.answerLine + lineEnd;
}

// The answer text of a window that loaded with these inputs and then took `nexts` uses of Next.
std::string AnswerText(const InputsRecord& inputs, int nexts) {
  const Result<std::string> text = test_support::ReportText(inputs, nexts);
  // EXPECT rather than ASSERT, because an ASSERT can only leave a function that returns void.
  // After a failure the function returns an empty string, and the callers' checks of size or line
  // count then stop the test before anything is indexed.
  EXPECT_TRUE(text.ok()) << text.error().message;
  return text.ok() ? text.value() : std::string();
}

// A classic table set by hand: its eight page sizes, every cell 0.
SizeTable HandTable() {
  SizeTable table;
  table.rowCount = kPageSizes;
  for (int row = 0; row < kPageSizes; ++row) {
    // Only the page sizes are set. A test that needs record lengths, best values or cells assigns
    // them afterwards, and whatever it leaves alone keeps the defaults of SizeTable.
    table.rows[row].PageSize = kClassicPageSizes[static_cast<std::size_t>(row)];
  }
  return table;
}

// The text of a classic table, which shows no inputs line: its view needs no inputs.
std::size_t WriteClassicTable(const SizeTable& table, LineEnd lineEnd, std::span<char> text) {
  const TableInputs inputs;
  // The writer returns how many characters it wrote, so callers can hand in a full CR LF buffer
  // even for LF text and read back just that part.
  return WriteTableText({.table = table, .inputs = inputs, .inputsLine = {}, .number = 1}, lineEnd,
                        text);
}

struct ReportCase {
  const char* what;
  InputsRecord inputs;
  int nexts;
  // Each row is a 5-character page size followed by five cells, each an 11-character file size and
  // a 4-character spare field: 5 + 5 * 15 = 80. The "Answer" line is 6 + 5 * (10 + 4 + 1) = 81,
  // with a blank that must stay behind its last number.
  TableLines expected;  // the last table
};

// GoogleTest prints the parameter with this operator when a case fails. It has to be in the
// namespace of ReportCase so that argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const ReportCase& c) {
  return out << c.what;
}

// The fixture holds no state. It ties the two tests below to the one list of cases, so each case
// is checked with CR LF and with LF line ends.
class ReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportTest, WritesTheTableExactly) {
  const ReportCase& c = GetParam();
  const std::string answer = AnswerText(c.inputs, c.nexts);
  // Each use of Next adds one table behind the first: 200 uses give 825 * 201 = 165825 characters.
  // This must be an ASSERT, since substr below throws when its start lies beyond the end of the
  // text.
  ASSERT_EQ(answer.size(), kTableChars * (c.nexts + 1));
  EXPECT_EQ(answer.substr(kTableChars * c.nexts), TableText(c.expected));
}

TEST_P(ReportTest, WritesTheSameTableWithLineFeeds) {
  const ReportCase& c = GetParam();
  // The table is built without going through a report and given straight to the writer, so a
  // failure in this half points at the table or its layout and not at how tables are joined.
  const SizeTable table = BuiltTable(c.inputs, c.nexts);
  // Left uninitialized: only the first `written` characters are read, 825 - 12 = 813 of them.
  std::array<char, kTableChars> text;
  const std::size_t written = WriteClassicTable(table, LineEnd::Lf, text);
  ASSERT_EQ(written, kTableChars - kTableLines);
  EXPECT_EQ(std::string(text.data(), written), TableText(c.expected, "\n"));
  // A report written with LF line ends, as the answer window keeps it, ends in that table.
  std::string answer;
  TextSink sink(answer, LineEnd::Lf);
  const ReportOutcome outcome = WriteReport(ReadInputs(c.inputs), c.nexts, sink);
  ASSERT_TRUE(outcome.failure.ok()) << outcome.failure.error().message;
  // The count includes the first table, which needs no use of Next.
  EXPECT_EQ(outcome.tables, c.nexts + 1);
  ASSERT_EQ(answer.size(), (kTableChars - kTableLines) * (c.nexts + 1));
  EXPECT_EQ(answer.substr((kTableChars - kTableLines) * c.nexts), TableText(c.expected, "\n"));
}

// Columns move on by five record sizes per Next, so 200 uses from 1 start at 1 + 5 * 200 = 1001. A
// marked column answers its record size plus the marked spare bytes, then the difference from the
// size entered: 108 + 3 = 111 and 111 - 100 = 11; -504 - 4 = -508 and -508 + 505 = -3. A column
// without a mark answers its own size. "*" belongs to one table: 156672 is "#" in the first and
// "*" after Next. Tied cells are all marked. Fields that are full run together, as 1016 and 1015
// do.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReportTest,
    ::testing::Values(
        ReportCase{
            "1000 records of 100 bytes, one 10-byte key",
            InputsWithKey("1000", "100", "10"),
            0,
            {"Block        100            101            102            103            104    ",
             {"  512     169984  24     169984  23     169984  22     169984  21     169984  20",
              " 1024     157696  11     157696  10     157696   9     157696   8     157696   7",
              " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3",
              " 2048     151552   0     157696   4     157696   3     157696   2     157696   1",
              " 2560     158720   0     163840   3     163840   2     163840   1     163840   0",
              " 3072     159744   0     162816   2     162816   1     162816   0     165888   3",
              " 3584     168448   0     172032   2     172032   1     172032   0     175616   2",
              " 4096     167936   0     172032   1     172032   0     176128   2     176128   1"},
             "Answer       100   0        107   7        107   7        107   7        107   7 "}},
        ReportCase{
            "the same after one Next",
            InputsWithKey("1000", "100", "10"),
            1,
            {"Block        105            106            107            108            109    ",
             {"  512     169984  19     169984  18     169984  17     169984  16     169984  15",
              " 1024     157696   6     157696   5     157696   4   # 157696   3   # 157696   2",
              " 1536   * 156672   2   * 156672   1   * 156672   0     164352   7     164352   6",
              " 2048     157696   0     163840   5     163840   4     163840   3     163840   2",
              " 2560     168960   4     168960   3     168960   2     168960   1     168960   0",
              " 3072     165888   2     165888   1     165888   0     172032   3     172032   2",
              " 3584     175616   1     175616   0     179200   2     179200   1     179200   0",
              " 4096     176128   0     180224   2     180224   1     180224   0     180224   2"},
             "Answer       107   7        107   7        107   7        111  11        111  11 "}},
        ReportCase{
            "2000 records of 1 byte: ties at 512 and 1024",
            InputsWithKey("2000", "1", "10"),
            0,
            {"Block          1              2              3              4              5    ",
             {"  512    * 86016   0    # 88064   0    # 90112   0    # 92160   0    # 94208   0",
              " 1024    * 86016   0    # 88064   0    # 90112   0    # 92160   0    # 94208   0",
              " 1536      89088   0      92160   0      93696   0      95232   0      98304   0",
              " 2048      92160   0      94208   0      96256   0      98304   0     100352   0",
              " 2560      99840   0     102400   0     102400   0     104960   0     107520   0",
              " 3072      98304   0     101376   0     104448   0     104448   0     107520   0",
              " 3584     107520   0     111104   0     111104   0     114688   0     114688   0",
              " 4096     106496   0     106496   0     110592   0     110592   0     114688   0"},
             "Answer         1   0          2   1          3   2          4   3          5   4 "}},
        ReportCase{
            "record size 0: a first column that never fits",
            InputsWithKey("1000", "0", "10"),
            0,
            {"Block          0              1              2              3              4    ",
             {"  512          0   0    * 45056   0    # 46080   0    # 47104   0    # 48128   0",
              " 1024          0   0      46080   0      47104   0      48128   0      49152   0",
              " 1536          0   0      49152   0      50688   0      52224   0      52224   0",
              " 2048          0   0      53248   0      53248   0      55296   0      55296   0",
              " 2560          0   0      61440   0      61440   0      61440   0      64000   0",
              " 3072          0   0      58368   0      61440   0      61440   0      61440   0",
              " 3584          0   0      68096   0      71680   0      71680   0      71680   0",
              " 4096          0   0      69632   0      69632   0      73728   0      73728   0"},
             "Answer         0   0          1   1          2   2          3   3          4   4 "}},
        ReportCase{
            "2,000,000 records of 3000 bytes: ten-digit sizes and four-digit spares",
            InputsWithKey("2000000", "3000", "10"),
            0,
            {"Block       3000           3001           3002           3003           3004    ",
             {"  512          0   0          0   0          0   0          0   0          0   0",
              " 1024          0   0          0   0          0   0          0   0          0   0",
              " 1536          0   0          0   0          0   0          0   0          0   0",
              " 2048          0   0          0   0          0   0          0   0          0   0",
              " 2560          0   0          0   0          0   0          0   0          0   0",
              " 3072 6220354560  64 6220354560  63 6220354560  62 6220354560  61 6220354560  60",
              " 3584 7244475392 576 7244475392 575 7244475392 574 7244475392 573 7244475392 572",
              " 4096 82685624321088 82685624321087 82685624321086 82685624321085 82685624321084"},
             "Answer      3000   0       3001   1       3002   2       3003   3       3004   4 "}},
        ReportCase{
            "record size -505: negative numbers in every field",
            Inputs("0", "-505"),
            0,
            {"Block       -505           -504           -503           -502           -501    ",
             {"  512     * 2560  -3     * 2560  -4     * 2560  -5     * 2560  -6     * 2560  -7",
              " 1024       5120  -6       5120  -7       5120  -8       5120  -9       5120 -10",
              " 1536       7680  -7       7680  -8       7680  -9       7680 -10       7680 -11",
              " 2048      10240  -7      10240  -8      10240  -9      10240 -10      10240 -11",
              " 2560      12800  -7      12800  -8      12800  -9      12800 -10      12800 -11",
              " 3072      15360  -8      15360  -9      15360 -10      15360 -11      15360 -12",
              " 3584      17920  -8      17920  -9      17920 -10      17920 -11      17920 -12",
              " 4096      20480  -8      20480  -9      20480 -10      20480 -11      20480 -12"},
             "Answer      -508  -3       -508  -3       -508  -3       -508  -3       -508  -3 "}},
        ReportCase{
            "536,870,911 records of 4088 bytes: a 13-digit size cut to 11",
            Inputs("536870911", "4088"),
            0,
            {"Block       4088           4089           4090           4091           4092    ",
             {"  512          0   0          0   0          0   0          0   0          0   0",
              " 1024          0   0          0   0          0   0          0   0          0   0",
              " 1536          0   0          0   0          0   0          0   0          0   0",
              " 2048          0   0          0   0          0   0          0   0          0   0",
              " 2560          0   0          0   0          0   0          0   0          0   0",
              " 3072          0   0          0   0          0   0          0   0          0   0",
              " 3584          0   0          0   0          0   0          0   0          0   0",
              " 409600099110912   0          0   0          0   0          0   0          0   0"},
             "Answer      4088   0       4089   1       4090   2       4091   3       4092   4 "}},
        ReportCase{
            "200 uses of Next: four-digit differences",
            InputsWithKey("1000", "1", "10"),
            200,
            {"Block       1001           1002           1003           1004           1005    ",
             {"  512          0   0          0   0          0   0          0   0          0   0",
              " 1024  * 1068032  15  * 1068032  14  * 1068032  13  * 1068032  12  * 1068032  11",
              " 1536    1582080 527    1582080 526    1582080 525    1582080 524    1582080 523",
              " 2048    1073152  18    1073152  17    1073152  16    1073152  15    1073152  14",
              " 2560    1336320 274    1336320 273    1336320 272    1336320 271    1336320 270",
              " 3072    1081344  19    1081344  18    1081344  17    1081344  16    1081344  15",
              " 3584    1261568 189    1261568 188    1261568 187    1261568 186    1261568 185",
              " 4096    1089536  19    1089536  18    1089536  17    1089536  16    1089536  15"},
             "Answer      10161015       10161015       10161015       10161015       "
             "10161015 "}}));

// Splits a text at its CR LF line ends; a CR or LF anywhere else stays in its line.
std::vector<std::string> CrLfLines(const std::string& text) {
  // The text behind the last CR LF is kept as a line of its own, so a text that ends in CR LF
  // gives one more, empty, entry: 12 line ends make 13 entries.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The search starts again two characters on, behind both CR and LF. Two line ends in a row
  // therefore give an empty line, which is how the empty lines of a table show up.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(ReportLayoutTest, EveryTableHasTwelveLinesOfFixedLength) {
  // The inputs range from empty strings to negative sizes and sizes that overflow their fields.
  // The line lengths must come out the same for all of them, because fields are padded or cut but
  // do not grow.
  for (const InputsRecord& inputs :
       {InputsWithKey("1000", "100", "10"), Inputs("", ""), InputsWithKey("2000000", "3000", "10"),
        Inputs("0", "-505"), InputsWithKey("1000", "32767", "0", DuplicateKind::Linked)}) {
    const std::string answer = AnswerText(inputs, 0);
    const std::vector<std::string> lines = CrLfLines(answer);
    // Stops the test before the fixed indexes 1 and 11 are used. If the report failed, the text is
    // empty and there is only one line.
    ASSERT_EQ(lines.size(), 13u);  // twelve lines, then nothing behind the last CR LF
    std::vector<std::size_t> lengths;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
      lengths.push_back(line.size());
    }
    // The sum is nine lines of 80 and one of 81, 801 characters, plus 12 line ends of two
    // characters: 825.
    EXPECT_EQ(lengths, (std::vector<std::size_t>{0, 80, 80, 80, 80, 80, 80, 80, 80, 80, 0, 81, 0}));
    EXPECT_EQ(lines[1].substr(0, 5), "Block");
    EXPECT_EQ(lines[11].substr(0, 6), "Answer");
    EXPECT_EQ(lines[11].back(), ' ');
  }
}

// These inputs have no ties, so the counts are exact: one "*" for the smallest file of the table
// and one "#" in each of the other four columns. Inputs with tied page sizes would give more marks
// than columns.
TEST(ReportLayoutTest, FirstTableMarksOneSmallestCellAndFourBestCells) {
  const std::string answer = AnswerText(InputsWithKey("1000", "100", "10"), 0);
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '*'), 1);
  EXPECT_EQ(std::count(answer.begin(), answer.end(), '#'), 4);
  EXPECT_EQ(answer.substr(0, 7), "\r\nBlock");
}

TEST(ReportLayoutTest, TablesFollowEachOtherWithOneEmptyLineBetween) {
  const std::string answer = AnswerText(InputsWithKey("1000", "100", "10"), 2);
  // Two uses of Next make three tables, 3 * 825. The joints checked below lie at 825 and 1650, and
  // the text ends at 2475.
  ASSERT_EQ(answer.size(), 2475u);
  const std::string joint = "   7 \r\n\r\nBlock        105";
  // Starting 7 characters before the joint takes in the last difference, its trailing blank and
  // the CR LF. The next CR LF is the empty line that opens the second table, so exactly one empty
  // line stands between them.
  EXPECT_EQ(answer.substr(825 - 7, joint.size()), joint);
  EXPECT_EQ(answer.substr(1650 - 7, 14), "  11 \r\n\r\nBlock");
  // The third table covers record sizes 110 to 114, and its last answer lies 15 above the 100 that
  // was entered.
  EXPECT_EQ(answer.substr(2475 - 7), "  15 \r\n");
}

TEST(ReportLayoutTest, TableIsAppendedBehindTheTextAlreadyThere) {
  Report report(ReadInputs(InputsWithKey("1000", "100", "10")));
  std::string answer = "text already there";
  TextSink sink(answer, LineEnd::CrLf);
  ASSERT_TRUE(report.AddTable(sink).ok());
  ASSERT_EQ(answer.size(), 18u + 825u);
  // The text has no line end of its own, so the table's opening CR LF ends that line instead of
  // showing as an empty one. 18 characters and the CR LF make the 20 compared here.
  EXPECT_EQ(answer.substr(0, 20), "text already there\r\n");
}

// Numbers of every length in every kind of field, up to the 64-bit limits, written from a table
// set by hand: each field keeps its last characters, and a marker stands before a sign.
TEST(ReportFieldsTest, NumbersOfAnyLengthKeepTheirLastCharacters) {
  SizeTable table = HandTable();
  // The header keeps 7 characters of each number, so 100000000 shows as 0000000 and -INT64_MAX as
  // 4775807, its sign cut away.
  table.RecordLength = {INT64_MAX - 10, -INT64_MAX, 0, 99999999, 100000000};
  table.BestSize[3] = 1234567;
  table.MinimumSize = 12345678;
  std::array<TableCell, kColumns>& cells = table.rows[0].cells;
  cells[0].FileSize = 12345678901234567;
  // Four characters are left for spare bytes: -1234567 becomes 4567 and loses its sign as well as
  // its leading digits.
  cells[0].SpareBytes = -1234567;
  // Nine digits, the sign and the marker's place fill the 11 characters exactly, so this is the
  // longest negative size shown whole.
  cells[1].FileSize = -123456789;
  cells[2].FileSize = 12345678;  // the smallest file: "*"
  cells[3].FileSize = 1234567;   // the best of its column: "#"
  cells[4].FileSize = INT64_MAX;
  cells[4].SpareBytes = INT64_MIN;

  std::array<char, kTableChars> text;
  const std::size_t written = WriteClassicTable(table, LineEnd::CrLf, text);
  // The length must hold even though several numbers are longer than their fields: a field that
  // overflowed instead of being cut would shift everything behind it.
  ASSERT_EQ(written, kTableChars);
  const std::vector<std::string> lines = CrLfLines(std::string(text.data(), written));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1],
            "Block    4775797        4775807              0        9999999        0000000    ");
  // Read it as "  512", then pairs of 11 and 4 characters: 78901234567 with 4567, -123456789 with
  // 0, and so on to 36854775807 with 5808. Where a size is cut, no blank separates it from its
  // neighbour.
  EXPECT_EQ(lines[2],
            "  51278901234567"
            "4567 -123456789   0 * 12345678   0  # 1234567   036854775807"
            "5808");
  EXPECT_EQ(lines[3],
            " 1024          0   0          0   0          0   0          0   0          0   0");
  // Each column is 10 characters of the answer, 4 of the difference and a blank. Here both come
  // from the same number: 99999999 is shown whole and then as 9999.
  EXPECT_EQ(lines[11],
            "Answer68547757975797 68547758075807          0   0   99999999"
            "9999  100000000"
            "0000 ");
}

// A field as the layout defines it, built the plain way: blanks, the marker, a blank or "-", the
// digits; then the last Width characters of that.
std::string PlainField(int width, int64_t value, char marker) {
  // Negating in unsigned arithmetic keeps INT64_MIN defined: its magnitude, 9223372036854775808,
  // does not fit in int64_t, so a plain -value would overflow.
  const uint64_t magnitude =
      value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = std::string(1, marker) + (value < 0 ? "-" : " ") + std::to_string(magnitude);
  // Padding goes in front of the marker, so the marker stays next to the number. With width 5, the
  // value 7 and "*" the text "* 7" becomes "  * 7".
  if (static_cast<int>(text.size()) < width) {
    text.insert(0, width - text.size(), ' ');
  }
  // The text is at least `width` long by now, so the start cannot wrap below zero. The cut takes
  // the marker first, then the sign, then leading digits: -1234567 with "*" at width 4 leaves
  // 4567.
  return text.substr(text.size() - width);
}

// The width is a template parameter because it sizes the array, which needs a constant.
template <int Width>
std::string WrittenField(int64_t value, char marker) {
  std::array<char, Width> field;
  // The field starts out blank, so the comparison also holds if WriteField leaves the places in
  // front of the marker untouched.
  field.fill(' ');
  char* const end = WriteField(field.data(), Width, value, marker);
  // The returned pointer must stand just behind the field, even when the number was cut, so that
  // the next field can be written from there.
  EXPECT_EQ(end, field.data() + Width);
  return std::string(field.data(), Width);
}

// Every width the reports use, for numbers of every count of digits and both signs, each just
// below, at and above a power of ten, with and without a marker.
TEST(ReportFieldsTest, EveryFieldIsItsNumberTextRightAligned) {
  // The limits are listed by hand because the loop below does not reach them; its largest value is
  // 2 * 10^18 + 3.
  std::vector<int64_t> values = {std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max(), 0};
  int64_t power = 1;
  for (int digits = 1; digits <= 19; ++digits) {
    // `power` has `digits` digits, so power - 1 is the longest number with one digit fewer. These
    // are the places where a wrong digit count would move the number by one character.
    for (int64_t value : {power - 1, power, power + 1, 2 * power + 3}) {
      values.push_back(value);
      values.push_back(-value);
    }
    // After the last round the power stays at 10^18, since 10^19 is beyond int64_t and the
    // multiplication would overflow.
    if (digits < 19) {
      power *= 10;
    }
  }
  for (const int64_t value : values) {
    for (const char marker : {' ', '*', '#', '!'}) {
      // One line per width instead of a loop, because WrittenField takes the width as a template
      // argument.
      EXPECT_EQ(WrittenField<4>(value, marker), PlainField(4, value, marker)) << value;
      EXPECT_EQ(WrittenField<5>(value, marker), PlainField(5, value, marker)) << value;
      EXPECT_EQ(WrittenField<6>(value, marker), PlainField(6, value, marker)) << value;
      EXPECT_EQ(WrittenField<7>(value, marker), PlainField(7, value, marker)) << value;
      EXPECT_EQ(WrittenField<10>(value, marker), PlainField(10, value, marker)) << value;
      EXPECT_EQ(WrittenField<11>(value, marker), PlainField(11, value, marker)) << value;
      EXPECT_EQ(WrittenField<15>(value, marker), PlainField(15, value, marker)) << value;
      EXPECT_EQ(WrittenField<16>(value, marker), PlainField(16, value, marker)) << value;
    }
  }
}

// Cells of 0 and 0 take their marks by the same rule as every other cell: here the smallest file
// is 0 bytes, so such a cell with its column's best spare bytes is marked "*"; a column whose
// best cell is 0 bytes marks it "#".
TEST(ReportFieldsTest, CellsOfZeroAreMarkedByTheSameRule) {
  SizeTable table = HandTable();
  // The columns separate the two comparisons. With a smallest file of 0, columns 0, 2 and 4 are
  // marked "*" because their best spare bytes are 0, even though column 2 has a best size of 5 and
  // column 4 has none. Columns 1 and 3 want 1 spare byte and stay blank.
  table.BestSize = {0, 0, 5, 5, std::nullopt};
  table.BestSpare = {0, 1, 0, 1, 0};
  table.MinimumSize = 0;
  std::array<char, kTableChars> text;
  const std::size_t written = WriteClassicTable(table, LineEnd::CrLf, text);
  const std::vector<std::string> lines = CrLfLines(std::string(text.data(), written));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[2],
            "  512        * 0   0          0   0        * 0   0          0   0        * 0   0");
  // With the smallest file at 7 no cell of 0 bytes can be "*", so the best size of the column
  // decides. Only column 0 has both best values at 0 and gets "#"; column 4 has no best size,
  // which does not count as 0.
  table.MinimumSize = 7;
  const std::size_t rewritten = WriteClassicTable(table, LineEnd::CrLf, text);
  EXPECT_EQ(CrLfLines(std::string(text.data(), rewritten))[9],
            " 4096        # 0   0          0   0          0   0          0   0          0   0");
}

// The best values of a column and of the table that the marker tests compare with.
SizeTable Best(std::optional<int64_t> MinimumSize, std::optional<int64_t> BestSize,
               int64_t BestSpare) {
  SizeTable table = HandTable();
  table.MinimumSize = MinimumSize;
  // Every column gets the same best values, so the result does not depend on which column a test
  // passes to CellMarker.
  table.BestSize.fill(BestSize);
  table.BestSpare.fill(BestSpare);
  return table;
}

TableCell Cell(bool fits, int64_t FileSize, int64_t SpareBytes) {
  TableCell cell;
  cell.fits = fits;
  // A cell that does not fit is not within the limit either. It must still not be marked "!",
  // which is for cells that fit.
  cell.withinLimit = fits;
  cell.FileSize = FileSize;
  cell.SpareBytes = SpareBytes;
  return cell;
}

TableCell BeyondLimit(int64_t FileSize, int64_t SpareBytes) {
  TableCell cell = Cell(true, FileSize, SpareBytes);
  // Fitting while outside the limit is the one combination that Cell cannot make, and the one that
  // asks for "!".
  cell.withinLimit = false;
  return cell;
}

struct MarkerCase {
  const char* what;
  SizeTable table;
  TableCell cell;
  char expected;
};

std::ostream& operator<<(std::ostream& out, const MarkerCase& c) {
  return out << c.what;
}

class CellMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(CellMarkerTest, MarksExactlyAsTheTestsSay) {
  const MarkerCase& c = GetParam();
  EXPECT_EQ(CellMarker(c.table, 2, c.cell), c.expected);
}

// Where several marks could apply, the cases fix the order. "!" comes first: in the last case size
// and spare bytes equal the best values, which alone would give "*". Then "*" goes before "#", as
// in the first case, where 148992 is the smallest of both the table and the column. Both need
// equal spare bytes too, so 5 against 6 leaves a blank. Without any best size a cell of 0 bytes
// matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellMarkerTest,
    ::testing::Values(MarkerCase{"smallest file, best spare", Best(148992, 148992, 0),
                                 Cell(true, 148992, 0), '*'},
                      MarkerCase{"smallest file, other spare", Best(148992, 148992, 6),
                                 Cell(true, 148992, 0), ' '},
                      MarkerCase{"best of the column, not of the table", Best(148992, 156672, 6),
                                 Cell(true, 156672, 6), '#'},
                      MarkerCase{"best size of the column, fewer spare bytes",
                                 Best(148992, 156672, 6), Cell(true, 156672, 5), ' '},
                      MarkerCase{"larger than the best", Best(148992, 156672, 6),
                                 Cell(true, 157696, 6), ' '},
                      MarkerCase{"a cell that does not fit, nothing fits",
                                 Best(std::nullopt, std::nullopt, 0), Cell(false, 0, 0), ' '},
                      MarkerCase{"a cell that does not fit takes part as 0 bytes", Best(0, 0, 0),
                                 Cell(false, 0, 0), '*'},
                      MarkerCase{"negative spare bytes compared exactly", Best(2560, 2560, -3),
                                 Cell(true, 2560, -3), '*'},
                      MarkerCase{"a cell that fits beyond the largest file",
                                 Best(std::nullopt, std::nullopt, 0), BeyondLimit(2560, 0), '!'},
                      MarkerCase{"beyond the largest file, whatever its size and spare bytes",
                                 Best(2560, 2560, 0), BeyondLimit(2560, 0), '!'}));

}  // namespace
}  // namespace vandrel
