// The window of the formats side by side: View > Compare Formats and Ctrl+Shift+F open it, also
// with the focus in a text field; its rows are the comparison of the input window's inputs (in
// Classic with the format's own inputs at their defaults and linked duplicates), made again at
// each Calculate; Enter or a double click on a row chooses that format; Ctrl+C copies the chosen
// rows; Save writes what vandrel-report --compare writes; it closes with the input window, with
// Escape and with Ctrl+W.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>
#include <string>

#include "model/report/format_comparison.h"
#include "tests/ui/ui_test_support.h"
#include "ui/compare/compare_window.h"
#include "ui/compare/comparison_table.h"
#include "ui/menus/view_menu.h"
#include "writers/comparison_writer.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;
using vandrel::Comparison;
using vandrel::DuplicateKind;
using vandrel::FileFormat;
using vandrel::FormatComparison;
using vandrel::InputsRecord;

// Checks a window's table of formats against the comparison the model makes from the same inputs,
// cell by cell and through copying, saving and printing. Each test starts with a new input window
// and a new temporary folder from init, and most open the table through OpenWith, which shows the
// input window, chooses a format, types the inputs and triggers the menu item, in that order. One
// example has its figures written out; elsewhere CompareFormats gives the expected rows and
// ExpectedCells turns them into the shown texts. Rows 0 to 4 follow kFormats and row 5 is 13.0.
// The macro lets FileFormat be a column of test data.
Q_DECLARE_METATYPE(vandrel::FileFormat)

namespace {

// A whole number in threes, written here apart from the program's own grouping.
QString InThrees(int64_t value) {
  QString digits = QString::number(value);
  // Goes from the right, so an inserted comma does not move the places still to come: 1234567 gets
  // one at 4, then one at 1, and becomes 1,234,567. The loop ends at 0, which keeps 123456 from
  // starting with a comma.
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, QLatin1Char(','));
  }
  return digits;
}

// The fields of a format's report, written out.
InputsRecord Fields(const TypedInputs& typed, FileFormat format) {
  // What is not set here keeps the record's defaults; a test with more inputs sets them on the
  // returned record.
  InputsRecord fields;
  fields.recordCount = typed.count.toStdString();
  fields.recordSize = typed.size.toStdString();
  fields.keys[0].length = typed.length.toStdString();
  fields.fileFormat = format;
  return fields;
}

// What a row of the window shows, cell by cell, for a format's row of the comparison.
QStringList ExpectedCells(const FormatComparison& row, const QString& format) {
  // Two cells instead of eight mark a row without figures. Callers pass the list's size to
  // ShownCells as the number of columns to read, and one of them counts the lists of two as
  // reasons.
  if (row.refused || !row.bestRow) {
    return {format, QStringLiteral("-")};  // and the reason, checked on its own
  }
  // In the order of the window's eight columns. The mark for the smallest file is part of the file
  // size's text, and the share has one decimal, so 0.0035 is shown as 0.0%.
  return {format,
          InThrees(row.PageSize),
          (row.smallest ? QStringLiteral("* ") : QString()) + InThrees(row.cell.FileSize),
          InThrees(row.cell.SpareBytes),
          InThrees(row.cell.TotalPages),
          row.mostRecords ? InThrees(*row.mostRecords) : QStringLiteral("-"),
          InThrees(row.largestFile),
          QString::number(row.share, 'f', 1) + QLatin1Char('%')};
}

// Reads the first columns only, as many as the caller asks for, from the model behind the view;
// cells that the view joins still have their own index here.
QStringList ShownCells(const CompareWindow& window, int row, int columns) {
  QStringList cells;
  for (int column = 0; column < columns; ++column) {
    cells << window.rows().index(row, column).data().toString();
  }
  return cells;
}

QStringList Lines(const std::string& text) {
  QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
  // The text ends with a line end, so "a\nb\n" splits into "a", "b" and an empty string. Without
  // this step each index counted from the end of the list would be off by one.
  lines.removeLast();  // after the last line end
  return lines;
}

// In the order of the window's rows and of Comparison::formats, since one row number indexes all
// three. 13.0 is not in the list, which is why the loops over it stop at 5.
const QStringList kFormats = {QStringLiteral("6.x"), QStringLiteral("7.x"), QStringLiteral("8.x"),
                              QStringLiteral("9.0"), QStringLiteral("9.5")};

}  // namespace

// The tests share only the two members set up by init. The window of the formats is not kept here:
// it is looked up through the input window each time with OpenFormats.
class CompareWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensByMenuAndShortcut_data();
  void opensByMenuAndShortcut();
  void rowsOfTheFirstExample();
  void rowsAreTheComparison_data();
  void rowsAreTheComparison();
  void classicTakesDefaultsAndLinkedDuplicates();
  void followsCalculate();
  void enterOrDoubleClickChoosesTheFormat_data();
  void enterOrDoubleClickChoosesTheFormat();
  void copiesTheChosenRows();
  void savesTextAndJsonAsTheWriter();
  void savesWhatVandrelReportWrites();
  void printsToAPdfFile();
  void closesWithTheInputWindowEscapeAndCtrlW_data();
  void closesWithTheInputWindowEscapeAndCtrlW();

 private:
  // Shows the input window in a format, types the inputs and opens the window of the formats
  // by the View menu; nullptr when a step failed.
  CompareWindow* OpenWith(FileFormat format, const TypedInputs& typed);

  // Owned here and made anew for each data row. It outlives its own close(), so a test can still
  // ask it for its windows afterwards.
  std::unique_ptr<InputWindow> form1_;
  // Takes the saved and printed files. The folder and its contents are removed when the next init
  // replaces it or the test object is destroyed.
  std::unique_ptr<QTemporaryDir> folder_;
};

// Runs before each data row, not just once for each test function, so a format or a text set in
// one row is not there in the next.
void CompareWindowTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  form1_ = std::make_unique<InputWindow>();
}

void CompareWindowTest::cleanup() {
  // Closed before it is destroyed, because a destructor alone sends no close event and whatever
  // the windows do on closing would be left out.
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

// Reports a failed step as nullptr, since QVERIFY returns without a value and cannot be used in a
// function with a result. The caller has to check the pointer before it goes on.
CompareWindow* CompareWindowTest::OpenWith(FileFormat format, const TypedInputs& typed) {
  form1_->show();
  if (!QTest::qWaitForWindowExposed(form1_.get())) {
    return nullptr;
  }
  form1_->ChooseFormat(format);
  TypeInputs(*form1_, typed);
  QAction* item = Item(*form1_, QStringLiteral("View"), QStringLiteral("Compare Formats"));
  if (item == nullptr) {
    return nullptr;
  }
  // trigger() runs the connected slots before it returns, so the window is looked up at once; only
  // its appearance on the screen is waited for.
  item->trigger();
  CompareWindow* window = OpenFormats(*form1_);
  return window != nullptr && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void CompareWindowTest::opensByMenuAndShortcut_data() {
  // Empty for the menu item, "Answer" for the answer window's text box, otherwise the object name
  // of the widget in the input window that gets the keys.
  QTest::addColumn<QString>("how");
  QTest::newRow("the menu item") << QString();
  QTest::newRow("Ctrl+Shift+F in Max Record Count") << QStringLiteral("Record_Count");
  QTest::newRow("Ctrl+Shift+F in the first key's Length") << QStringLiteral("Length_0");
  QTest::newRow("Ctrl+Shift+F in Record Type") << QStringLiteral("Record_Type");
  QTest::newRow("Ctrl+Shift+F in the answer window") << QStringLiteral("Answer");
}

void CompareWindowTest::opensByMenuAndShortcut() {
  QFETCH(QString, how);
  AnswerWindow* form2 = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  // Calculate alone does not open the window, so the one found later comes from the menu item or
  // the keys.
  QVERIFY(OpenFormats(*form1_) == nullptr);
  if (how.isEmpty()) {
    Item(*form1_, QStringLiteral("View"), QStringLiteral("Compare Formats"))->trigger();
  } else {
    QWidget* target = how == QStringLiteral("Answer") ? static_cast<QWidget*>(AnswerBox(form2))
                                                      : form1_->findChild<QWidget*>(how);
    QVERIFY(target != nullptr);
    // A widget gets the keyboard focus only in the active window, and activation can come later
    // from the window system. The check of the focus therefore waits instead of looking once.
    target->window()->activateWindow();
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // Stays empty for a target that is not a QLineEdit; the comparison after the key press is then
    // skipped.
    const QString before = qobject_cast<QLineEdit*>(target) != nullptr
                               ? qobject_cast<QLineEdit*>(target)->text()
                               : QString();
    QTest::keyClick(target, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    // A text field takes nothing of the keys.
    if (auto* field = qobject_cast<QLineEdit*>(target)) {
      QCOMPARE(field->text(), before);
    }
  }
  CompareWindow* window = OpenFormats(*form1_);
  QVERIFY(window != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QCOMPARE(window->windowTitle(), QStringLiteral("Vandrel - Formats"));
  // Five formats with an estimate and the row of 13.0.
  QCOMPARE(window->rows().rowCount(), 6);
  QCOMPARE(window->rows().columnCount(), 8);
  QStringList headings;
  for (int column = 0; column < 8; ++column) {
    headings << window->rows().headerData(column, Qt::Horizontal).toString();
  }
  QCOMPARE(headings, (QStringList{"Format", "Page size", "File size", "Spare", "Total pages",
                                  "Most records", "Largest file", "Share"}));
  // Opening it again shows the same window.
  Item(*form1_, QStringLiteral("View"), QStringLiteral("Compare Formats"))->trigger();
  // The same pointer and a single child together show that opening again neither replaces the
  // window nor adds a second one.
  QCOMPARE(OpenFormats(*form1_), window);
  QCOMPARE(form1_->findChildren<CompareWindow*>().size(), 1);
}

void CompareWindowTest::rowsOfTheFirstExample() {
  // 1,000 records of 100 bytes with a key of 10 bytes. 6.x: 97 pages of 1,536 bytes, 148,992
  // bytes, the smallest file of the rows with 7.x's (a tie: both marked), in a largest file of
  // 4 GiB, 0.0035%. 9.5: 156 pages of 1,024 bytes, 159,744 bytes, in 256 GiB.
  CompareWindow* window = OpenWith(FileFormat::Classic, FirstExampleTyped());
  QVERIFY(window != nullptr);
  // The share is the file size in the largest file, 148,992 of 4,294,967,296 bytes, which one
  // decimal shows as 0.0%.
  QCOMPARE(ShownCells(*window, 0, 8), (QStringList{"6.x", "1,536", "* 148,992", "0", "97",
                                                   "30,864,930", "4,294,967,296", "0.0%"}));
  QCOMPARE(ShownCells(*window, 1, 3), (QStringList{"7.x", "1,536", "* 148,992"}));
  QCOMPARE(ShownCells(*window, 4, 8), (QStringList{"9.5", "1,024", "159,744", "10", "156",
                                                   "1,824,671,184", "274,877,906,944", "0.0%"}));
  for (int row = 0; row < 5; ++row) {
    QCOMPARE(window->rows().index(row, 0).data().toString(), kFormats[row]);
  }
  // 13.0 has no figures. Its reason starts in column 2 and spans 6 columns, 2 to 7, so it fills
  // the row to the last of the eight.
  QCOMPARE(window->rows().index(5, 0).data().toString(), QStringLiteral("13.0"));
  QCOMPARE(window->rows().index(5, 1).data().toString(), QStringLiteral("-"));
  QVERIFY(window->rows().index(5, 2).data().toString().startsWith(
      QStringLiteral("not estimated by Vandrel")));
  QCOMPARE(window->view().columnSpan(5, 2), 6);
  // Every format takes the inputs, each row has its figures.
  for (int row = 0; row < 5; ++row) {
    // The loop runs inside one test, so the message has to name the format whose row failed.
    QVERIFY2(window->rows().index(row, 1).data().toString() != QStringLiteral("-"),
             qPrintable(kFormats[row]));
    QCOMPARE(window->view().columnSpan(row, 2), 1);
  }
}

void CompareWindowTest::rowsAreTheComparison_data() {
  QTest::addColumn<FileFormat>("format");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("size");
  QTest::addColumn<QString>("length");
  // Counts among the five formats only, so 4 leaves one format with figures and 5 leaves none. The
  // row of 13.0 has a reason in any case and is not counted.
  QTest::addColumn<int>("reasons");  // rows of formats that give a reason instead of figures
  QTest::newRow("9.5, the first example") << FileFormat::Format95 << "1000"
                                          << "100"
                                          << "10" << 0;
  QTest::newRow("8.x, a file beyond 4 GiB at small pages") << FileFormat::Format8x << "28000000"
                                                           << "100"
                                                           << "10" << 0;
  QTest::newRow("7.x, records of 5000 bytes: only 9.5 has pages for them")
      << FileFormat::Format7x << "1000"
      << "5000"
      << "10" << 4;
  QTest::newRow("9.5, records of 20000 bytes: no format has pages for them")
      << FileFormat::Format95 << "1000"
      << "20000"
      << "10" << 5;
  QTest::newRow("6.x, a key longer than the record") << FileFormat::Format6x << "1000"
                                                     << "100"
                                                     << "300" << 5;
  QTest::newRow("9.0, no number") << FileFormat::Format90 << "1000"
                                  << "abc"
                                  << "10" << 5;
}

void CompareWindowTest::rowsAreTheComparison() {
  QFETCH(FileFormat, format);
  QFETCH(QString, count);
  QFETCH(QString, size);
  QFETCH(QString, length);
  QFETCH(int, reasons);
  const TypedInputs typed{count, size, length};
  CompareWindow* window = OpenWith(format, typed);
  QVERIFY(window != nullptr);
  // The same comparison whatever format the window had chosen.
  const Comparison expected = vandrel::CompareFormats(Fields(typed, FileFormat::Format6x));
  // The text ends with the heading of the columns and six rows. With 12 lines, row 0 is at index
  // 6, the heading at 5 and the inputs at 0 to 4; the offsets 6 and 7 below come from this.
  const std::string text = vandrel::report::ComparisonText(expected, vandrel::LineEnd::Lf);
  const QStringList lines = Lines(text);
  int shownReasons = 0;
  int smallest = 0;
  for (int row = 0; row < 5; ++row) {
    const FormatComparison& compared = expected.formats[static_cast<std::size_t>(row)];
    const QStringList cells = ExpectedCells(compared, kFormats[row]);
    QCOMPARE(ShownCells(*window, row, static_cast<int>(cells.size())), cells);
    if (cells.size() == 2) {
      ++shownReasons;
      QCOMPARE(window->view().columnSpan(row, 2), 6);
      // The reason in the words of the text: what follows "-" in the row's line.
      const QString reason = window->rows().index(row, 2).data().toString();
      QVERIFY(!reason.isEmpty());
      QVERIFY2(lines.at(lines.size() - 6 + row).endsWith(QStringLiteral("-  ") + reason),
               qPrintable(reason));
      // A row can also lack figures without being refused, when it has no best row. There is no
      // message to compare then, and the line of the text alone checks the reason.
      if (compared.refused) {
        QCOMPARE(reason, QString::fromStdString(compared.refused->message));
      }
    }
    smallest += compared.smallest ? 1 : 0;
    // The row with the smallest file also has a font of its own in the File size column; the other
    // rows must give none, so that the view's font holds for them.
    QCOMPARE(window->rows().index(row, 2).data(Qt::FontRole).isValid(), compared.smallest);
  }
  QCOMPARE(shownReasons, reasons);
  // One row at least carries the mark while any has figures.
  QCOMPARE(smallest > 0, reasons < 5);
  // The inputs above the table: the text's lines before the heading of its columns.
  const QLabel* inputs = window->findChild<QLabel*>(QStringLiteral("ComparedInputs"));
  QVERIFY(inputs != nullptr);
  QCOMPARE(inputs->text(), lines.mid(0, lines.size() - 7).join(QLatin1Char('\n')));
  QVERIFY(inputs->text().startsWith(QStringLiteral("Formats side by side:")));
}

void CompareWindowTest::classicTakesDefaultsAndLinkedDuplicates() {
  // In 9.5 the format's own inputs are set, then Classic is chosen again: they stay in their
  // hidden fields, and the comparison does not read them.
  form1_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
  // The format comes first because the inputs set next belong to it; going back to Classic
  // afterwards is what hides them.
  form1_->ChooseFormat(FileFormat::Format95);
  TypeInputs(*form1_, FirstExampleTyped());
  ChooseItem(Duplicate(*form1_, 0), QStringLiteral("Yes"));
  Retype(TextBox(*form1_, QStringLiteral("Distinct_0")), QStringLiteral("40"));
  form1_->findChild<QCheckBox*>(QStringLiteral("System_Data"))->setChecked(true);
  Retype(TextBox(*form1_, QStringLiteral("Reserved_Pointers")), QStringLiteral("3"));
  form1_->ChooseFormat(FileFormat::Classic);
  // Makes sure that the change of format kept both inputs. Had it reset them, the comparison below
  // would pass without showing that the window leaves the hidden one out.
  QCOMPARE(Duplicate(*form1_, 0)->currentText(), QStringLiteral("Yes"));
  QVERIFY(form1_->Inputs().systemData);
  CompareWindow& window = ShowFormats(*form1_);

  InputsRecord fields = Fields(FirstExampleTyped(), FileFormat::Classic);
  // The duplicate choice is a field of Classic too, so its "Yes" still counts and stands for
  // linked duplicates, unlike the three inputs added to the copy below.
  fields.keys[0].duplicate = DuplicateKind::Linked;
  const Comparison expected = vandrel::CompareFormats(fields);
  // The same record with the hidden inputs filled in: what the window would show if it did read
  // them.
  InputsRecord withOptions = fields;
  withOptions.keyDistinct[0] = "40";
  withOptions.systemData = true;
  withOptions.reservedDuplicatePointers = "3";
  const Comparison notExpected = vandrel::CompareFormats(withOptions);
  // The two make other files: the case tells them apart.
  QVERIFY(expected.formats[4].cell.FileSize != notExpected.formats[4].cell.FileSize);
  for (int row = 0; row < 5; ++row) {
    const QStringList cells =
        ExpectedCells(expected.formats[static_cast<std::size_t>(row)], kFormats[row]);
    QCOMPARE(ShownCells(window, row, static_cast<int>(cells.size())), cells);
  }
  // The whole text is compared as well as the cells, since it also holds the lines about the
  // inputs above the table.
  QCOMPARE(window.rows().text(),
           QString::fromStdString(vandrel::report::ComparisonText(expected, vandrel::LineEnd::Lf)));
}

void CompareWindowTest::followsCalculate() {
  CompareWindow* window = OpenWith(FileFormat::Format95, FirstExampleTyped());
  QVERIFY(window != nullptr);
  const TypedInputs larger{QStringLiteral("2000000"), QStringLiteral("250"), QStringLiteral("12")};
  // Only the row of 9.5 is followed, index 4 in the comparison, in kFormats and in the window.
  const QStringList before = ExpectedCells(
      vandrel::CompareFormats(Fields(FirstExampleTyped(), FileFormat::Format95)).formats[4],
      kFormats[4]);
  const QStringList after = ExpectedCells(
      vandrel::CompareFormats(Fields(larger, FileFormat::Format95)).formats[4], kFormats[4]);
  // If both inputs gave the same cells, the checks below could not tell an old table from a new
  // one.
  QVERIFY(before != after);
  QCOMPARE(ShownCells(*window, 4, 8), before);
  // Typing alone changes nothing; Calculate shows the inputs as they are then.
  TypeInputs(*form1_, larger);
  QCOMPARE(ShownCells(*window, 4, 8), before);
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  QTRY_VERIFY(ShownAnswerWindow(*form1_) != nullptr);
  // Calculate fills the window that is already open and does not make another, so the pointer from
  // the start is still good for the checks that follow.
  QCOMPARE(OpenFormats(*form1_), window);
  QCOMPARE(ShownCells(*window, 4, 8), after);
  QVERIFY(window->isVisible());
}

void CompareWindowTest::enterOrDoubleClickChoosesTheFormat_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("doubleClick");
  QTest::addColumn<FileFormat>("chosen");
  QTest::addColumn<QString>("caption");
  QTest::newRow("Enter on 6.x") << 0 << false << FileFormat::Format6x << "Vandrel - 6.x";
  QTest::newRow("Enter on 9.0") << 3 << false << FileFormat::Format90 << "Vandrel - 9.0";
  QTest::newRow("double click on 8.x") << 2 << true << FileFormat::Format8x << "Vandrel - 8.x";
  // The window is opened in Classic, so a row that chooses nothing leaves Classic and the plain
  // caption in place.
  QTest::newRow("Enter on 13.0 chooses nothing") << 5 << false << FileFormat::Classic << "Vandrel";
}

void CompareWindowTest::enterOrDoubleClickChoosesTheFormat() {
  QFETCH(int, row);
  QFETCH(bool, doubleClick);
  QFETCH(FileFormat, chosen);
  QFETCH(QString, caption);
  CompareWindow* window = OpenWith(FileFormat::Classic, FirstExampleTyped());
  QVERIFY(window != nullptr);
  QTableView& view = window->view();
  // Enter acts on the current row, so it is set first; the mouse path picks its row by the
  // position of the click.
  view.setCurrentIndex(window->rows().index(row, 0));
  if (doubleClick) {
    // visualRect gives coordinates of the viewport, so the clicks go to view.viewport() and not to
    // the view. The cell is in column 1, which shows that a double click need not hit the format's
    // name.
    const QRect cell = view.visualRect(window->rows().index(row, 1));
    // A double click as the window system reports it: a click, then the second press.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  } else {
    QTest::keyClick(&view, Qt::Key_Return);
  }
  QCOMPARE(form1_->ChosenFormat(), chosen);
  QCOMPARE(form1_->windowTitle(), caption);
  // As the menu does it: the item is checked, and a format opens every key row.
  const QString item = chosen == FileFormat::Classic
                           ? QStringLiteral("Classic")
                           : caption.mid(QStringLiteral("Vandrel - ").size());
  // The item's text is the caption without its first 10 characters: "Vandrel - 6.x" leaves "6.x".
  QVERIFY(Item(*form1_, QStringLiteral("Format"), item)->isChecked());
  // Index 9 is the tenth key row, closed in Classic and open in a format, so its state tells
  // whether the choice reached the fields too.
  QCOMPARE(Length(*form1_, 9)->isEnabled(), chosen != FileFormat::Classic);
}

void CompareWindowTest::copiesTheChosenRows() {
  CompareWindow* window = OpenWith(FileFormat::Format95, FirstExampleTyped());
  QVERIFY(window != nullptr);
  QTableView& view = window->view();
  QItemSelectionModel& selection = *view.selectionModel();
  // Chosen out of order: they are copied in the table's order.
  selection.select(window->rows().index(3, 0),
                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Select adds to the rows already chosen, while the first call used ClearAndSelect to drop
  // whatever was chosen when the window opened.
  selection.select(window->rows().index(0, 0),
                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection.select(window->rows().index(5, 0),
                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // Emptied first, so that a text left from before cannot pass for the copied rows.
  QGuiApplication::clipboard()->clear();
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
  const QStringList lines = Lines(vandrel::report::ComparisonText(
      vandrel::CompareFormats(Fields(FirstExampleTyped(), FileFormat::Format95)),
      vandrel::LineEnd::Lf));
  // The index of the 6.x line, the first of the last six. The expected copy is the heading at
  // first - 1, then rows 0, 3 and 5, each with a line end, the last one too.
  const qsizetype first = lines.size() - 6;
  const QString expected = lines.at(first - 1) + '\n' + lines.at(first) + '\n' +
                           lines.at(first + 3) + '\n' + lines.at(first + 5) + '\n';
  QCOMPARE(QGuiApplication::clipboard()->text(), expected);
  // These checks hold the offsets to the layout of the text: a line more or less at its end would
  // show here by name.
  QVERIFY(expected.startsWith(QStringLiteral("Format ")));
  QVERIFY(lines.at(first).startsWith(QStringLiteral("6.x ")));
  QVERIFY(lines.at(first + 3).startsWith(QStringLiteral("9.0 ")));
  QVERIFY(lines.at(first + 5).startsWith(QStringLiteral("13.0 ")));
}

void CompareWindowTest::savesTextAndJsonAsTheWriter() {
  CompareWindow* window =
      OpenWith(FileFormat::Format8x,
               {QStringLiteral("28000000"), QStringLiteral("100"), QStringLiteral("10")});
  QVERIFY(window != nullptr);
  const Comparison expected = vandrel::CompareFormats(
      Fields({QStringLiteral("28000000"), QStringLiteral("100"), QStringLiteral("10")},
             FileFormat::Format8x));
  const QString text = folder_->filePath(QStringLiteral("formats.txt"));
  const QString json = folder_->filePath(QStringLiteral("formats.JSON"));
  // The ending of the file name decides what is written, and capitals make no difference:
  // formats.txt gets the text and formats.JSON gets JSON.
  QVERIFY(window->SaveFormatsTo(text));
  QVERIFY(window->SaveFormatsTo(json));
  // Compared as bytes, so the line ends count as well: the saved text has a single LF on each
  // platform.
  QCOMPARE(FileBytes(text), QByteArray::fromStdString(
                                vandrel::report::ComparisonText(expected, vandrel::LineEnd::Lf)));
  QCOMPARE(FileBytes(json), QByteArray::fromStdString(vandrel::report::ComparisonJson(expected)));
  QVERIFY(FileBytes(json).startsWith("{\"compare\":"));
  // A folder that does not exist: a message, no file.
  const QString nowhere = folder_->filePath(QStringLiteral("no such folder/formats.txt"));
  // The failure comes back as false and is also shown to the user. The message is waited for, as
  // it need not be there when the call returns.
  QVERIFY(!window->SaveFormatsTo(nowhere));
  QTRY_VERIFY(window->findChild<QWidget*>(QStringLiteral("FileMessage")) != nullptr);
  QVERIFY(!QFile::exists(nowhere));
}

void CompareWindowTest::savesWhatVandrelReportWrites() {
  // 9.5 with a second key of linked duplicates, its distinct values and system data.
  form1_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
  form1_->ChooseFormat(FileFormat::Format95);
  TypeInputs(*form1_, FirstExampleTyped());
  // Key rows count from 0, so index 1 is the second key; Distinct_1 below belongs to the same row.
  Retype(Length(*form1_, 1), QStringLiteral("6"));
  ChooseItem(Duplicate(*form1_, 1), QStringLiteral("Yes"));
  Retype(TextBox(*form1_, QStringLiteral("Distinct_1")), QStringLiteral("40"));
  form1_->findChild<QCheckBox*>(QStringLiteral("System_Data"))->setChecked(true);
  CompareWindow& window = ShowFormats(*form1_);
  // Each pair is a file name and the value for --output; an empty value leaves the option out and
  // takes the program's default, the text.
  for (const auto& [name, output] :
       {std::pair{QStringLiteral("formats.txt"), QString()},
        std::pair{QStringLiteral("formats.json"), QStringLiteral("json")}}) {
    const QString path = folder_->filePath(name);
    QVERIFY(window.SaveFormatsTo(path));
    // The same inputs as typed above: the first example's 1000, 100 and 10, then the second key of
    // 6 with linked duplicates and 40 distinct values, and system data. A change on one side has
    // to be made on the other.
    QStringList arguments{"--compare", "--count",   "1000", "--size",     "100", "--key",
                          "10",        "--dup-key", "6",    "--distinct", "40",  "--system-data"};
    if (!output.isEmpty()) {
      arguments << "--output" << output;
    }
    QProcess report;
    // QStringLiteral takes only a string literal, so the build has to define the macro as the
    // quoted path of the program.
    report.start(QStringLiteral(VANDREL_REPORT_PROGRAM), arguments);
    // Waits up to 30 seconds, and also gives false when the program could not be started, so the
    // exit code is read only after a real run.
    QVERIFY(report.waitForFinished(30000));
    QCOMPARE(report.exitCode(), 0);
    const QByteArray expected = report.readAllStandardOutput();
    // Keeps an empty output from passing as equal to an empty file.
    QVERIFY(expected.contains("9.5"));
    QCOMPARE(FileBytes(path), expected);
  }
}

void CompareWindowTest::printsToAPdfFile() {
  CompareWindow* window = OpenWith(FileFormat::Classic, FirstExampleTyped());
  QVERIFY(window != nullptr);
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString path = folder_->filePath(QStringLiteral("formats.pdf"));
  printer.setOutputFileName(path);
  // The output format and the file name have to be set before this call, which paints on the
  // printer it is given. The file is read right after it returns, and only its PDF signature is
  // checked, not the page.
  window->PrintFormatsOn(printer);
  QVERIFY(FileBytes(path).startsWith("%PDF"));
}

void CompareWindowTest::closesWithTheInputWindowEscapeAndCtrlW_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("the input window closes") << QStringLiteral("input window");
  QTest::newRow("Escape") << QStringLiteral("Escape");
  QTest::newRow("Ctrl+W") << QStringLiteral("Ctrl+W");
}

void CompareWindowTest::closesWithTheInputWindowEscapeAndCtrlW() {
  QFETCH(QString, how);
  CompareWindow* window = OpenWith(FileFormat::Format95, FirstExampleTyped());
  QVERIFY(window != nullptr);
  // Becomes null when the window is deleted, so it can still be asked at the end, when the plain
  // pointer may no longer be used.
  const QPointer<CompareWindow> watched(window);
  if (how == QStringLiteral("input window")) {
    form1_->close();
  } else {
    window->activateWindow();
    window->view().setFocus();
    // The keys go to the table, where the focus is in normal use, so this also shows that the
    // table does not keep them from closing the window.
    QTest::keyClick(&window->view(), how == QStringLiteral("Escape") ? Qt::Key_Escape : Qt::Key_W,
                    how == QStringLiteral("Escape") ? Qt::NoModifier : Qt::ControlModifier);
    // Escape and Ctrl+W close the window of the formats alone; the input window stays open.
    QVERIFY(form1_->isVisible());
  }
  // Closing may delete the window or only hide it for now. The null check comes first, so a
  // deleted window is not asked whether it is visible.
  QTRY_VERIFY(watched.isNull() || !watched->isVisible());
  DeleteClosedWindows();
  QVERIFY(watched.isNull());
  // The input window must not go on offering the deleted window, or the next use of the menu item
  // would get a pointer to nothing.
  QVERIFY(OpenFormats(*form1_) == nullptr);
}

// Makes a main() with a QApplication, which the widgets need before the first of them is created.
// The moc file is included after it because the Q_OBJECT class is declared in this source and not
// in a header.
QTEST_MAIN(CompareWindowTest)
#include "compare_window_test.moc"
