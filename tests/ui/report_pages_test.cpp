// The pages of a printed report, without a printer: the font size and orientation that let the
// widest line fit, the report's lines onto pages with each table kept whole where it fits on a
// page, and the header and footer of each page.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/print/report_pages.h"

using namespace vandrel;
using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

Q_DECLARE_METATYPE(std::vector<int32_t>)
Q_DECLARE_METATYPE(std::optional<vandrel::TableInputs>)

namespace {

// The lines of the report that a page's body holds, from and to.
using Spans = QList<QPair<int, int>>;

// A font whose characters advance 0.6 of its size and whose lines are 1.2 of it apart, as
// Courier's are, on paper of 500 x 700 units within its margins.
constexpr FontScale kCourierLike{0.6, 1.2};
const PaperRoom kPaper{QSizeF(500, 700), QSizeF(700, 500)};

// Tables of `sizes` lines each, the first of every table blank and the others named by the
// table's letter and the line's number: {3, 2} gives "", "a1", "a2", "", "b1".
QStringList TableLines(const std::vector<int32_t>& sizes, std::vector<int32_t>& starts) {
  QStringList lines;
  for (std::size_t table = 0; table < sizes.size(); ++table) {
    starts.push_back(static_cast<int32_t>(lines.size()));
    lines << QString();
    for (int32_t line = 1; line < sizes[table]; ++line) {
      lines << QStringLiteral("%1%2").arg(QChar(u'a' + static_cast<char16_t>(table))).arg(line);
    }
  }
  return lines;
}

// A page's lines in one string, a blank line shown as "_".
QString Shown(const QStringList& page) {
  QStringList shown;
  for (const QString& line : page) {
    shown << (line.isEmpty() ? QStringLiteral("_") : line);
  }
  return shown.join(QLatin1Char(' '));
}

// 1,000,000 records of 100 bytes with keys of 10 bytes and of 20 with linked duplicates, in the
// 9.5 format.
InputsRecord Format95Inputs() {
  InputsRecord inputs;
  inputs.recordCount = "1000000";
  inputs.recordSize = "100";
  inputs.keys[0] = {"10", DuplicateKind::None};
  inputs.keys[1] = {"20", DuplicateKind::Linked};
  inputs.fileFormat = FileFormat::Format95;
  return inputs;
}

InputsRecord ClassicInputs() {
  InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0] = {"10", DuplicateKind::None};
  return inputs;
}

// The inputs as the report's estimate checked them; nothing where it refused them.
std::optional<TableInputs> CheckedInputs(const InputsRecord& inputs) {
  const vandrel::Report report(ReadInputs(inputs));
  if (!report.estimate()) {
    return std::nullopt;
  }
  return report.estimate()->inputs();
}

const QDate kDay(2027, 1, 2);

}  // namespace

class ReportPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void fitsTheWidestLine_data();
  void fitsTheWidestLine();
  void keepsTablesWhole_data();
  void keepsTablesWhole();
  void headerNamesTheProgramTheInputsAndTheDay_data();
  void headerNamesTheProgramTheInputsAndTheDay();
  void aFormatReportOnPages_data();
  void aFormatReportOnPages();
};

void ReportPagesTest::fitsTheWidestLine_data() {
  QTest::addColumn<int32_t>("widest");
  QTest::addColumn<QPageLayout::Orientation>("current");
  QTest::addColumn<QSizeF>("portrait");
  QTest::addColumn<qreal>("pointSize");
  QTest::addColumn<QPageLayout::Orientation>("orientation");
  QTest::addColumn<int32_t>("columns");
  QTest::addColumn<int32_t>("lines");
  const QPageLayout::Orientation up = QPageLayout::Portrait;
  const QPageLayout::Orientation side = QPageLayout::Landscape;
  const QSizeF paper = kPaper.portrait;
  // 81 x 0.6 x 9.75 = 473.85 of 500: the report's own size; 500 / 5.85 = 85.5, 700 / 11.7 = 59.8.
  QTest::newRow("classic upright") << 81 << up << paper << 9.75 << up << 85 << 59;
  // 500 / 66.6 = 7.51: 7.5 points; 500 / 4.5 = 111.1, 700 / 9 = 77.8.
  QTest::newRow("9.5 upright, smaller") << 111 << up << paper << 7.5 << up << 111 << 77;
  // Upright 500 / 90 = 5.6 points, below 7; on its side 700 / 90 = 7.78: 7.75; 700 / 4.65 =
  // 150.5, 500 / 9.3 = 53.8.
  QTest::newRow("too wide upright") << 150 << up << paper << 7.75 << side << 150 << 53;
  // On its side 700 / 150 = 4.67: 4.5, below 7 but the largest that fits; 700 / 2.7 = 259.3,
  // 500 / 5.4 = 92.6.
  QTest::newRow("too wide for 7 points") << 250 << up << paper << 4.5 << side << 259 << 92;
  // 700 / 48.6 = 14.4, kept at 9.75; 700 / 5.85 = 119.7, 500 / 11.7 = 42.7.
  QTest::newRow("paper on its side stays") << 81 << side << paper << 9.75 << side << 119 << 42;
  // 468 / (80 x 0.6) = 9.75 exactly, and 468 / 5.85 = 80 exactly.
  QTest::newRow("exactly the width") << 80 << up << QSizeF(468, 700) << 9.75 << up << 80 << 59;
  QTest::newRow("no lines") << 0 << up << paper << 9.75 << up << 85 << 59;
}

void ReportPagesTest::fitsTheWidestLine() {
  QFETCH(int32_t, widest);
  QFETCH(QPageLayout::Orientation, current);
  QFETCH(QSizeF, portrait);
  const PageFit fit = FitPage(widest, 9.75, current, {portrait, kPaper.landscape}, kCourierLike);
  QTEST(fit.pointSize, "pointSize");
  QTEST(fit.orientation, "orientation");
  QTEST(fit.columns, "columns");
  QTEST(fit.lines, "lines");
  QVERIFY(fit.columns >= widest);
}

void ReportPagesTest::keepsTablesWhole_data() {
  QTest::addColumn<std::vector<int32_t>>("tables");
  QTest::addColumn<int32_t>("bodyLines");
  QTest::addColumn<QStringList>("pages");
  QTest::newRow("two tables a page")
      << std::vector<int32_t>{4, 4, 4} << 7
      << QStringList{QStringLiteral("a1 a2 a3 _ b1 b2 b3"), QStringLiteral("c1 c2 c3")};
  QTest::newRow("all on one page") << std::vector<int32_t>{4, 4, 4} << 11
                                   << QStringList{QStringLiteral("a1 a2 a3 _ b1 b2 b3 _ c1 c2 c3")};
  QTest::newRow("a table that fills a page, without its blank line")
      << std::vector<int32_t>{5, 7} << 6
      << QStringList{QStringLiteral("a1 a2 a3 a4"), QStringLiteral("b1 b2 b3 b4 b5 b6")};
  QTest::newRow("a table longer than a page goes on where there is room")
      << std::vector<int32_t>{4, 10} << 6
      << QStringList{QStringLiteral("a1 a2 a3 _ b1 b2"), QStringLiteral("b3 b4 b5 b6 b7 b8"),
                     QStringLiteral("b9")};
  QTest::newRow("a page of no lines holds one")
      << std::vector<int32_t>{3} << 0 << QStringList{QStringLiteral("a1"), QStringLiteral("a2")};
  QTest::newRow("no tables") << std::vector<int32_t>{} << 5 << QStringList{QString()};
}

void ReportPagesTest::keepsTablesWhole() {
  QFETCH(std::vector<int32_t>, tables);
  QFETCH(int32_t, bodyLines);
  std::vector<int32_t> starts;
  const QStringList lines = TableLines(tables, starts);
  QStringList shown;
  for (const QStringList& page : LayOutLines(lines, starts, bodyLines)) {
    shown << Shown(page);
  }
  QTEST(shown, "pages");
}

void ReportPagesTest::headerNamesTheProgramTheInputsAndTheDay_data() {
  QTest::addColumn<std::optional<TableInputs>>("inputs");
  QTest::addColumn<int32_t>("columns");
  QTest::addColumn<QStringList>("header");
  QTest::newRow("classic")
      << CheckedInputs(ClassicInputs()) << 81
      << QStringList{QStringLiteral("Vandrel") + QString(64, u' ') + QStringLiteral("2027-01-02"),
                     QStringLiteral("Classic estimate: 1,000 records of 100 bytes, fixed length; "
                                    "key 10")};
  QTest::newRow("9.5, wrapped")
      << CheckedInputs(Format95Inputs()) << 60
      << QStringList{QStringLiteral("Vandrel") + QString(43, u' ') + QStringLiteral("2027-01-02"),
                     QStringLiteral("File format 9.5: 1,000,000 records of 100 bytes,"),
                     QStringLiteral("fixed length; keys 10, 20 (linked, all distinct)")};
  // A report without a table has no inputs to tell.
  QTest::newRow("no table") << std::optional<TableInputs>() << 40
                            << QStringList{QStringLiteral("Vandrel") + QString(23, u' ') +
                                           QStringLiteral("2027-01-02")};
  QTest::newRow("narrow") << CheckedInputs(ClassicInputs()) << 12
                          << QStringList{QStringLiteral("Vandrel 2027-01-02"),
                                         QStringLiteral("Classic estimate:"),
                                         QStringLiteral("1,000 records of 100 bytes,"),
                                         QStringLiteral("fixed length;"), QStringLiteral("key 10")};
}

void ReportPagesTest::headerNamesTheProgramTheInputsAndTheDay() {
  QFETCH(std::optional<TableInputs>, inputs);
  QFETCH(int32_t, columns);
  QTEST(PageHeader(inputs, kDay, columns), "header");
}

void ReportPagesTest::aFormatReportOnPages_data() {
  QTest::addColumn<int32_t>("pageLines");
  // The report's lines each page's body holds, from and to.
  QTest::addColumn<Spans>("spans");
  // The three tables have 11 lines each: 0-10, 11-21 and 22-32, their first one blank. The
  // header takes 2 lines (its inputs fit on one), the page 5 with the footer: 40 lines leave 35.
  QTest::newRow("one page") << 40 << Spans{{1, 32}};
  // 25 lines a page: 10 and 11 lines fill 21, the third table's 11 do not go into 4.
  QTest::newRow("two pages") << 30 << Spans{{1, 21}, {23, 32}};
  // 15 lines a page: one table each.
  QTest::newRow("three pages") << 20 << Spans{{1, 10}, {12, 21}, {23, 32}};
}

void ReportPagesTest::aFormatReportOnPages() {
  QFETCH(int32_t, pageLines);
  QFETCH(Spans, spans);
  const InputsRecord inputs = Format95Inputs();
  const QStringList lines = ModelReport(inputs, 2).split(u'\n');
  PrintedReport report{.lines = lines.first(33),
                       .tableStarts = {0, 11, 22},
                       .inputs = CheckedInputs(inputs),
                       .date = kDay};
  QCOMPARE(lines.size(), 34);  // the last line end opens an empty line
  const PageFit fit{
      .pointSize = 7.5, .orientation = QPageLayout::Portrait, .columns = 111, .lines = pageLines};
  const std::vector<ReportPage> pages = LayOutReport(report, fit);
  QCOMPARE(static_cast<qsizetype>(pages.size()), spans.size());
  const QStringList header{
      QStringLiteral("Vandrel") + QString(94, u' ') + QStringLiteral("2027-01-02"),
      QStringLiteral("File format 9.5: 1,000,000 records of 100 bytes, fixed length; keys 10, 20 "
                     "(linked, all distinct)")};
  for (qsizetype page = 0; page < spans.size(); ++page) {
    const ReportPage& laid = pages[static_cast<std::size_t>(page)];
    QCOMPARE(laid.header, header);
    QCOMPARE(laid.footer, QStringLiteral("page %1 of %2").arg(page + 1).arg(spans.size()));
    const auto [from, to] = spans[page];
    QCOMPARE(laid.body, lines.mid(from, to - from + 1));
    for (const QString& line : laid.body + laid.header) {
      QVERIFY2(line.size() <= fit.columns, qPrintable(line));
    }
  }
}

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
