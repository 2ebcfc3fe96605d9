// The File menu: Save Report As... writes the report as text or as vandrel-report's JSON, Print...
// prints it with every column of every table on the page, Print Preview... shows the same pages,
// Quit ends the program; Save, Print and the preview are offered only while a report is shown.

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QMarginsF>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/menus/file_menu.h"
#include "ui/menus/report_file.h"
#include "ui/print/report_pages.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// The menu object must be a descendant of the window: findChild gives null otherwise, and the
// result is dereferenced at once.
FileMenu& FileMenuOf(InputWindow& form1) {
  return *form1.findChild<FileMenu*>();
}

// The text of a PDF file as pdftotext lays it out, its pages parted by form feeds; empty when
// pdftotext fails.
QString PdfText(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral(VANDREL_PDFTOTEXT),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
    return {};
  }
  return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A line with its words parted by one blank each, as a text taken from a page can be compared.
QString Words(const QString& line) {
  static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
  return line.split(kBlanks, Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

QStringList WordLines(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
    if (!Words(line).isEmpty()) {
      lines << Words(line);
    }
  }
  return lines;
}

// A 9.5 report of 1,000,000 records of 100 bytes with a key of 10 bytes, its first table and
// `nexts` more; the answer window that shows it.
AnswerWindow* ShowFormat95Report(InputWindow& form1, int nexts) {
  if (!ChooseFormat(form1, QStringLiteral("9.5"))) {
    return nullptr;
  }
  AnswerWindow* answer = ShowAndCalculate(
      form1, {QStringLiteral("1000000"), QStringLiteral("100"), QStringLiteral("10")});
  for (int next = 0; answer != nullptr && next < nexts; ++next) {
    QTest::mouseClick(Command(form1, QStringLiteral("NextCalculate")), Qt::LeftButton);
  }
  return answer;
}

// A printer of PDF files on paper of that size, upright, with margins of 15 mm.
void PrintToPdf(QPrinter& printer, const QString& path, QPageSize::PageSizeId paper) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(paper));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

}  // namespace

class FileMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void itemsShortcutsAndAccessKeys();
  void saveAndPrintOnlyWhileAReportIsShown();
  void savesTheReportAsText();
  void savesTheReportAsVandrelReportsJson();
  void aFileThatCannotBeWrittenKeepsTheReport();
  void jsonOfTablesThatCannotBeBuiltIsRefused();
  void theDialogTakesAWholePath();
  void printsEveryColumnOfEveryTable();
  void previewShowsThePagesPrinted();
  void quitClosesBothWindows();

 private:
  std::unique_ptr<InputWindow> form1_;
  // Replaced in init(), and the old QTemporaryDir removes its folder and the saved files when it
  // is destroyed, so no test finds another's report.
  std::unique_ptr<QTemporaryDir> folder_;
};

void FileMenuTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  form1_ = std::make_unique<InputWindow>();
  form1_->show();
  // Waits for activation because tests here send shortcuts such as Ctrl+N, which Qt delivers only
  // in an active window.
  QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void FileMenuTest::cleanup() {
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

void FileMenuTest::itemsShortcutsAndAccessKeys() {
  const QMenu* menu = Menu(*form1_, QStringLiteral("File"));
  QVERIFY(menu != nullptr);
  QCOMPARE(form1_->menuBar().actions().first()->menu(), menu);
  QStringList texts;
  QStringList shortcuts;
  for (const QAction* item : menu->actions()) {
    if (!item->isSeparator()) {
      texts << item->text();
      shortcuts << item->shortcut().toString();
    }
  }
  QCOMPARE(texts, (QStringList{QStringLiteral("&New Plan"), QStringLiteral("&Open Plan…"),
                               QStringLiteral("Open &Recent"), QStringLiteral("Save P&lan"),
                               QStringLiteral("Save Plan &As…"), QStringLiteral("&Save Report As…"),
                               QStringLiteral("&Print…"), QStringLiteral("Print Pre&view…"),
                               QStringLiteral("&Quit")}));
  QCOMPARE(shortcuts, (QStringList{"", "Ctrl+O", "", "Ctrl+S", "Ctrl+Shift+S", "Ctrl+Shift+E",
                                   "Ctrl+P", "", "Ctrl+Q"}));
}

void FileMenuTest::saveAndPrintOnlyWhileAReportIsShown() {
  FileMenu& file = FileMenuOf(*form1_);
  QVERIFY(!file.saveAction().isEnabled());
  QVERIFY(!file.printAction().isEnabled());
  QVERIFY(!file.previewAction().isEnabled());
  QVERIFY(file.quitAction().isEnabled());
  AnswerWindow* answer = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(answer != nullptr);
  QVERIFY(file.saveAction().isEnabled());
  QVERIFY(file.printAction().isEnabled());
  QVERIFY(file.previewAction().isEnabled());
  answer->close();
  QVERIFY(!file.saveAction().isEnabled());
  QVERIFY(!file.printAction().isEnabled());
  QVERIFY(!file.previewAction().isEnabled());
}

void FileMenuTest::savesTheReportAsText() {
  AnswerWindow* answer = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(answer != nullptr);
  // One use of Next, matched by the 1 passed to ModelReport below. The file is compared with the
  // window's text and then with the model's, so an error shared by the window and the file still
  // shows.
  QTest::mouseClick(Command(*form1_, QStringLiteral("NextCalculate")), Qt::LeftButton);
  const QString path = folder_->filePath(QStringLiteral("report.txt"));
  QVERIFY(FileMenuOf(*form1_).SaveReportTo(path));
  const QByteArray saved = FileBytes(path);
  QCOMPARE(saved, AnswerText(answer).toUtf8());
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  QCOMPARE(saved, ModelReport(inputs, 1).toUtf8());
}

// The same document as vandrel-report writes for the same inputs and uses of Next.
void FileMenuTest::savesTheReportAsVandrelReportsJson() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QTest::keyClicks(Length(*form1_, 1), "6");
  ChooseItem(Duplicate(*form1_, 1), QStringLiteral("Yes"));
  QTest::keyClicks(TextBox(*form1_, QStringLiteral("Distinct_1")), "40");
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  QTest::keyClick(form1_.get(), Qt::Key_N, Qt::ControlModifier);
  QTest::keyClick(form1_.get(), Qt::Key_N, Qt::ControlModifier);
  const QString path = folder_->filePath(QStringLiteral("report.JSON"));
  QVERIFY(FileMenuOf(*form1_).SaveReportTo(path));

  QProcess report;
  report.start(QStringLiteral(VANDREL_REPORT_PROGRAM),
               {"--count", "1000", "--size", "100", "--key", "10", "--dup-key", "6", "--distinct",
                "40", "--file-format", "9.5", "--next", "2", "--output", "json"});
  QVERIFY(report.waitForFinished(30000));
  QCOMPARE(report.exitCode(), 0);
  const QByteArray expected = report.readAllStandardOutput();
  QVERIFY(expected.contains("\"tables\""));
  const QByteArray saved = FileBytes(path);
  QCOMPARE(saved, expected);

  // Each table carries the inputs it was built from, as the estimate checked them.
  const QJsonObject inputs{
      {"fileFormat", "9.5"},
      {"RecordCount", 1000},
      {"RecordSize", 100},
      {"RecordType", "fixed"},
      {"keys",
       QJsonArray{QJsonObject{{"KeyLength", 10}, {"duplicates", "none"}, {"KeyDistinct", {}}},
                  QJsonObject{{"KeyLength", 6}, {"duplicates", "linked"}, {"KeyDistinct", 40}}}},
      {"SystemData", false},
      {"ReservedDuplicatePointers", 0},
      {"BlankTruncation", false},
      {"VariableTailAllocationTables", false},
      {"AlternateCollatingSequences", 0},
      {"ReferentialIntegrity", false}};
  QJsonParseError parsed{};
  const QJsonDocument document = QJsonDocument::fromJson(saved, &parsed);
  QCOMPARE(parsed.error, QJsonParseError::NoError);
  const QJsonArray tables = document.object().value(QStringLiteral("tables")).toArray();
  QCOMPARE(tables.size(), 3);
  // Written after the table's number and format, before its cells.
  QCOMPARE(saved.count("\"FileFormat\":\"9.5\",\"inputs\":{\"fileFormat\":\"9.5\""), 3);
  for (qsizetype t = 0; t < tables.size(); ++t) {
    const QJsonObject table = tables[t].toObject();
    QCOMPARE(table.value(QStringLiteral("table")).toInteger(), t + 1);
    QCOMPARE(table.value(QStringLiteral("inputs")).toObject(), inputs);
  }
}

void FileMenuTest::aFileThatCannotBeWrittenKeepsTheReport() {
  AnswerWindow* answer = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(answer != nullptr);
  const QString report = AnswerText(answer);
  const QString path = folder_->filePath(QStringLiteral("no such folder/report.txt"));
  QVERIFY(!FileMenuOf(*form1_).SaveReportTo(path));
  // The box is looked up after SaveReportTo has returned, so the message must not block the call;
  // a modal exec() there would hang the test.
  auto* box = form1_->findChild<QMessageBox*>(QStringLiteral("FileMessage"));
  QVERIFY(box != nullptr);
  QVERIFY2(box->text().contains(QStringLiteral("no such folder")), qPrintable(box->text()));
  QVERIFY(!QFile::exists(path));
  QCOMPARE(AnswerText(ShownAnswerWindow(*form1_)), report);
  box->close();
}

// The JSON of a report is built anew from its inputs; a report that claims a table its inputs
// cannot build gets no document at all, rather than one that stops short of the text.
void FileMenuTest::jsonOfTablesThatCannotBeBuiltIsRefused() {
  vandrel::InputsRecord inputs;
  inputs.recordCount = "2000000000";
  inputs.recordSize = "95";
  inputs.keys[0].length = "4";
  const vandrel::ReportInputs read = vandrel::ReadInputs(inputs);
  const vandrel::Result<QByteArray, QString> one = ReportBytes({read, 1, {}}, ReportKind::Json);
  QVERIFY(one.ok());
  QVERIFY(one.value().startsWith("{\"tables\":[\n{\"table\":1,"));
  // Two billion records of 95 bytes fit; the next five lengths need more pages than a file
  // can count.
  const vandrel::Result<QByteArray, QString> two = ReportBytes({read, 2, {}}, ReportKind::Json);
  QVERIFY(!two.ok());
  QCOMPARE(two.error(), QStringLiteral("The report could not be made as JSON: it holds 2 tables, "
                                       "and 1 of them could be built again."));
}

void FileMenuTest::theDialogTakesAWholePath() {
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  FileMenuOf(*form1_).saveAction().trigger();
  auto* dialog = form1_->findChild<QFileDialog*>(QStringLiteral("SaveReportDialog"));
  QVERIFY(dialog != nullptr);
  QCOMPARE(dialog->nameFilters().size(), 2);
  // Qt's own dialog is required, since the test fills it in and accepts it through its widget
  // object.
  QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
  const QString path = folder_->filePath(QStringLiteral("typed.txt"));
  dialog->selectFile(path);
  // QFileDialog declares accept() protected, while in QDialog it is public and virtual; the cast
  // makes the call compile and still runs the file dialog's version.
  static_cast<QDialog*>(dialog)->accept();  // as the Save button does
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
  QCOMPARE(FileBytes(path), AnswerText(ShownAnswerWindow(*form1_)).toUtf8());
}

void FileMenuTest::printsEveryColumnOfEveryTable() {
  AnswerWindow* answer = ShowFormat95Report(*form1_, 2);
  QVERIFY(answer != nullptr);
  // Three tables of 11 lines: a blank one, the inputs, "Block", five page sizes, a blank line,
  // "Answer" and "Most".
  const PrintedReport report = answer->Printed(QDate(2027, 1, 2));
  QCOMPARE(report.lines.size(), 33);
  QCOMPARE(report.tableStarts, (std::vector<int32_t>{0, 11, 22}));
  QCOMPARE(report.lines[11], QString());
  QCOMPARE(report.lines[13].left(5), QStringLiteral("Block"));
  QVERIFY(report.inputs.has_value());
  QPrinter printer;
  const QString path = folder_->filePath(QStringLiteral("report.pdf"));
  PrintToPdf(printer, path, QPageSize::A4);
  QVERIFY(FileMenuOf(*form1_).PrintReportOn(printer));
  QVERIFY(FileBytes(path).startsWith("%PDF"));
  // 111 characters fit across A4 upright in a smaller font.
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
  const QString text = PdfText(path);
  const QStringList printed = WordLines(text);
  // The header, and the footer of the one page the three tables take.
  QVERIFY2(printed.first().startsWith(QStringLiteral("Vandrel ")), qPrintable(printed.first()));
  QVERIFY(printed.contains(
      QStringLiteral("File format 9.5: 1,000,000 records of 100 bytes, fixed length; key 10")));
  QCOMPARE(printed.last(), QStringLiteral("page 1 of 1"));
  QCOMPARE(text.count(QLatin1Char('\f')), 1);
  // The heads of the columns and the page sizes of every table.
  for (const QString& head :
       {QStringLiteral("Block 100 101 102 103 104"), QStringLiteral("Block 105 106 107 108 109"),
        QStringLiteral("Block 110 111 112 113 114")}) {
    QVERIFY2(printed.contains(head), qPrintable(head));
  }
  for (const QString& size :
       {QStringLiteral("1024"), QStringLiteral("2048"), QStringLiteral("4096"),
        QStringLiteral("8192"), QStringLiteral("16384")}) {
    // A row of a page size holds it and five cells of a size and its spare bytes, perhaps with
    // a mark.
    const QRegularExpression row(QStringLiteral("^%1( [*#]? ?\\d+ \\d+){5}$").arg(size));
    QCOMPARE(printed.filter(row).size(), 3);
  }
  // And every line of the report, whole, in its order.
  qsizetype at = 0;
  for (const QString& line : WordLines(AnswerText(answer))) {
    at = printed.indexOf(line, at);
    QVERIFY2(at >= 0, qPrintable(line));
  }
}

void FileMenuTest::previewShowsThePagesPrinted() {
  // Enough tables for more than one page of A5. Across its 118 mm within the margins, 111
  // characters of 0.6 em need a font of 118 / 25.4 x 72 / 66.6 = 5.0 points, below 7: the paper
  // turns on its side, where 180 mm give 7.5 points.
  AnswerWindow* answer = ShowFormat95Report(*form1_, 9);
  QVERIFY(answer != nullptr);
  QPrinter printer;
  const QString path = folder_->filePath(QStringLiteral("report.pdf"));
  PrintToPdf(printer, path, QPageSize::A5);
  QVERIFY(FileMenuOf(*form1_).PrintReportOn(printer));
  QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
  const QString text = PdfText(path);
  const qsizetype pages = text.count(QLatin1Char('\f'));
  QVERIFY2(pages >= 2, qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("page 1 of %1").arg(pages)));
  QVERIFY(text.contains(QStringLiteral("page %1 of %1").arg(pages)));

  FileMenuOf(*form1_).previewAction().trigger();
  auto* dialog = form1_->findChild<QPrintPreviewDialog*>(QStringLiteral("PrintPreviewDialog"));
  QVERIFY(dialog != nullptr);
  auto* preview = dialog->findChild<QPrintPreviewWidget*>();
  QVERIFY(preview != nullptr);
  PrintToPdf(*dialog->printer(), folder_->filePath(QStringLiteral("preview.pdf")), QPageSize::A5);
  preview->updatePreview();
  QTRY_COMPARE_WITH_TIMEOUT(preview->pageCount(), static_cast<int>(pages), 10000);
  QCOMPARE(preview->orientation(), QPageLayout::Landscape);
  dialog->close();
}

void FileMenuTest::quitClosesBothWindows() {
  AnswerWindow* answer = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(answer != nullptr);
  // The key goes to the answer window's text box, so the shortcut must work there too and not just
  // in the input window.
  QTest::keyClick(AnswerBox(answer), Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!form1_->isVisible());
  DeleteClosedWindows();
  QVERIFY(form1_->coupling().Form2() == nullptr);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// for the test slots to be found.
QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
