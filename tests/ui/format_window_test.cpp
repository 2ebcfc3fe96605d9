// The input window in a file format: its own inputs, the captions that name the format, key
// rows that Classic keeps aside, and the answer window that shows a format's whole table.

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <functional>
#include <memory>

#include "tests/ui/ui_test_support.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;
using vandrel::DuplicateKind;
using vandrel::FileFormat;

namespace {

// Searches the whole widget tree below form1 by object name and gives null when no check box
// matches. The data rows use the result at once, so the names given there must be those set in the
// window.
QCheckBox* Option(QWidget& form1, const QString& name) {
  return form1.findChild<QCheckBox*>(name);
}

// A format's inputs as a test sets them, and what the model reads from them.
struct FormatCase {
  // Runs after format 9.5 is chosen and the first example is typed, so it makes just the one
  // change that its row is about.
  std::function<void(InputWindow&)> set;
  // Must describe the same change as `set`, on a record that starts as FirstExampleIn(); the
  // window's report and the model's are compared whole.
  std::function<void(vandrel::InputsRecord&)> expect;
};

// Has to hold the same values that FirstExampleTyped() types into the window, 1000 records of 100
// bytes with a key of 10, or the reports compared below differ for a reason no test is about.
vandrel::InputsRecord FirstExampleIn(FileFormat format) {
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  inputs.fileFormat = format;
  return inputs;
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry a FormatCase in a QVariant. It stands at global scope,
// after the complete type, as the macro requires.
Q_DECLARE_METATYPE(FormatCase)

class FormatWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function, and before each data row of one.
  void init();
  void cleanup();

  void aFormatWidensTheWindowAndClassicRestoresIt();
  // Qt Test pairs this with the function of the same name without `_data` and doesn't run it as a
  // test of its own.
  void formatInputsReachTheReport_data();
  void formatInputsReachTheReport();
  void formatInputsOutOfRangeGetTheModelsMessage();
  void distinctValuesOnlyForLinkedRows();
  void blankTruncationAndVatsOnlyForVariableRecords();
  void everyFormatInputDisablesNext_data();
  void everyFormatInputDisablesNext();
  void classicKeepsRowsTwoToTenForTheNextFormat();
  void answerCaptionNamesTheReportsFormat();
  void answerWindowShowsAFormatsWholeTable();

 private:
  // Made anew by init() for each test or row, so neither the chosen format nor key rows kept aside
  // pass from one to the next.
  std::unique_ptr<InputWindow> form1_;
};

void FormatWindowTest::init() {
  form1_ = std::make_unique<InputWindow>();
  form1_->show();
  // Activation comes from the window system after show() has returned. If it doesn't come in time,
  // the failure here makes Qt Test skip the test function.
  QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void FormatWindowTest::cleanup() {
  // The input window is closed and destroyed first; DeleteClosedWindows() comes last so that
  // windows closed on the way are gone before the next test makes its own.
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

void FormatWindowTest::aFormatWidensTheWindowAndClassicRestoresIt() {
  // Taken before a format is chosen, while the window is still in Classic. It is the measure for
  // what follows: a format may add width but no height, and Classic must bring back exactly this
  // size.
  const QSize classic = form1_->size();
  QWidget* area = form1_->findChild<QWidget*>(QStringLiteral("FormatArea"));
  QVERIFY(area != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(!area->isVisible());
  QCOMPARE(form1_->windowTitle(), QStringLiteral("Vandrel"));

  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QCOMPARE(form1_->windowTitle(), QStringLiteral("Vandrel - 9.5"));
  QVERIFY(area->isVisible());
  QCOMPARE(form1_->height(), classic.height());
  QVERIFY(form1_->width() > classic.width());
  // Every control of the area lies inside the window.
  for (const QWidget* control : area->findChildren<QWidget*>()) {
    // A control's position is relative to its parent, and findChildren() also yields nested
    // controls, so the origin is mapped to the window first. A control at (10, 20) in a box at
    // (200, 50) is checked at (210, 70).
    const QRect placed(control->mapTo(form1_.get(), QPoint(0, 0)), control->size());
    QVERIFY2(form1_->rect().contains(placed), qPrintable(control->objectName()));
  }
  // Goes straight from one format to another, without Classic between, so the caption must be
  // replaced and not only set or cleared.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("6.x")));
  QCOMPARE(form1_->windowTitle(), QStringLiteral("Vandrel - 6.x"));

  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QCOMPARE(form1_->size(), classic);
  QCOMPARE(form1_->windowTitle(), QStringLiteral("Vandrel"));
  QVERIFY(!area->isVisible());
}

// Each input that only a format has gives the report that the model gives for it.
void FormatWindowTest::formatInputsReachTheReport_data() {
  QTest::addColumn<FormatCase>("inputs");
  QTest::newRow("distinct values of a linked key")
      << FormatCase{[](InputWindow& w) {
                      // Must come before the typing: the box for distinct values is enabled only
                      // while its row is linked, and a disabled widget ignores keys.
                      ChooseItem(Duplicate(w, 0), QStringLiteral("Yes"));
                      QTest::keyClicks(TextBox(w, QStringLiteral("Distinct_0")), "12");
                    },
                    [](vandrel::InputsRecord& r) {
                      r.keys[0].duplicate = DuplicateKind::Linked;
                      r.keyDistinct[0] = "12";
                    }};
  QTest::newRow("distinct values of row 3")
      << FormatCase{[](InputWindow& w) {
                      // Controls and `keys` count from 0, so row 3 has index 2. Row 2 stays blank,
                      // which also shows that a gap between the keys doesn't shift the third row's
                      // values.
                      QTest::keyClicks(Length(w, 2), "4");
                      ChooseItem(Duplicate(w, 2), QStringLiteral("Yes"));
                      QTest::keyClicks(TextBox(w, QStringLiteral("Distinct_2")), "7");
                    },
                    [](vandrel::InputsRecord& r) {
                      r.keys[2] = {"4", DuplicateKind::Linked};
                      r.keyDistinct[2] = "7";
                    }};
  QTest::newRow("system data") << FormatCase{
      [](InputWindow& w) { Option(w, QStringLiteral("System_Data"))->click(); },
      [](vandrel::InputsRecord& r) { r.systemData = true; }};
  QTest::newRow("reserved duplicate pointers")
      << FormatCase{[](InputWindow& w) {
                      QTest::keyClicks(TextBox(w, QStringLiteral("Reserved_Pointers")), "3");
                    },
                    [](vandrel::InputsRecord& r) { r.reservedDuplicatePointers = "3"; }};
  QTest::newRow("blank truncation with VATs") << FormatCase{
      [](InputWindow& w) {
        // Variable comes first because both boxes are disabled for fixed records, and click() does
        // nothing on a disabled box.
        ChooseItem(List(w, QStringLiteral("Record_Type")), QStringLiteral("Variable"));
        Option(w, QStringLiteral("Blank_Truncation"))->click();
        Option(w, QStringLiteral("Vats"))->click();
      },
      [](vandrel::InputsRecord& r) {
        r.recordType = vandrel::RecordType::Variable;
        r.blankTruncation = true;
        r.variableTailAllocationTables = true;
      }};
  QTest::newRow("ACS pages") << FormatCase{
      [](InputWindow& w) {
        QTest::keyClicks(TextBox(w, QStringLiteral("Collating_Sequences")), "1");
      },
      [](vandrel::InputsRecord& r) { r.alternateCollatingSequences = "1"; }};
  QTest::newRow("referential integrity") << FormatCase{
      [](InputWindow& w) { Option(w, QStringLiteral("Referential_Integrity"))->click(); },
      [](vandrel::InputsRecord& r) { r.referentialIntegrity = true; }};
}

void FormatWindowTest::formatInputsReachTheReport() {
  QFETCH(FormatCase, inputs);
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  TypeInputs(*form1_, FirstExampleTyped());
  inputs.set(*form1_);
  vandrel::InputsRecord expected = FirstExampleIn(FileFormat::Format95);
  inputs.expect(expected);
  // The first table alone, without the input under test. If the longer report below began with
  // this text, the input would have had no effect on that table and a match with the window would
  // prove nothing.
  const QString plain = ModelReport(FirstExampleIn(FileFormat::Format95), 0);
  const QString report = ModelReport(expected, 1);
  QVERIFY(!report.startsWith(plain));  // the input changes the report

  // One Calculate and one Next give two tables, which is what the 1 passed to ModelReport() stands
  // for. The second table shows that Next carries the input on too.
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  QTest::mouseClick(Command(*form1_, QStringLiteral("NextCalculate")), Qt::LeftButton);
  QCOMPARE(AnswerText(ShownAnswerWindow(*form1_)), report);
}

void FormatWindowTest::formatInputsOutOfRangeGetTheModelsMessage() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("8.x")));
  TypeInputs(*form1_, FirstExampleTyped());
  // One sequence is accepted in the data row for ACS pages above; two is past the limit for this
  // format.
  QTest::keyClicks(TextBox(*form1_, QStringLiteral("Collating_Sequences")), "2");
  vandrel::InputsRecord expected = FirstExampleIn(FileFormat::Format8x);
  expected.alternateCollatingSequences = "2";
  // The full wording is taken from the model, so this test pins only the field's name and value at
  // its start.
  const QString message = ModelMessage(expected, 0);
  // The field by its name in the window, not by vandrel-report's option.
  QVERIFY2(message.startsWith(QStringLiteral("Alternate Collating Sequences (2)")),
           qPrintable(message));
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  // The click has already returned while the box is still open, so the box can be looked up as a
  // child of the window. It is closed at the end, before cleanup() destroys its parent.
  auto* box = form1_->findChild<QMessageBox*>(QStringLiteral("LimitMessage"));
  QVERIFY(box != nullptr);
  QCOMPARE(box->text(), message);
  QVERIFY(ShownAnswerWindow(*form1_) == nullptr);
  box->close();
}

void FormatWindowTest::distinctValuesOnlyForLinkedRows() {
  // Found before any format is chosen: the box exists in Classic too, and the same pointer stays
  // good through every change of format below.
  QLineEdit* distinct = TextBox(*form1_, QStringLiteral("Distinct_4"));
  QVERIFY(distinct != nullptr);
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.0")));
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(!distinct->isEnabled());
  ChooseItem(Duplicate(*form1_, 4), QStringLiteral("Yes"));
  QVERIFY(distinct->isEnabled());
  // "Repeating" allows duplicates as well, but only "Yes", the linked kind, takes a number of
  // distinct values.
  ChooseItem(Duplicate(*form1_, 4), QStringLiteral("Repeating"));
  QVERIFY(!distinct->isEnabled());
  ChooseItem(Duplicate(*form1_, 4), QStringLiteral("Yes"));
  // Classic closes the row, and its distinct values with it.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QVERIFY(!distinct->isEnabled());
  // The row gets its kept "Yes" back, so the box must open again without a new choice in the list.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.0")));
  QVERIFY(distinct->isEnabled());
}

void FormatWindowTest::blankTruncationAndVatsOnlyForVariableRecords() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("7.x")));
  for (const char* name : {"Blank_Truncation", "Vats"}) {
    QCheckBox* option = Option(*form1_, QString::fromLatin1(name));
    QVERIFY(option != nullptr);
    QVERIFY2(!option->isEnabled(), name);
    ChooseItem(List(*form1_, QStringLiteral("Record_Type")), QStringLiteral("Variable"));
    QVERIFY2(option->isEnabled(), name);
    // Puts the record type back, so that the second box is also seen disabled before it is
    // enabled.
    ChooseItem(List(*form1_, QStringLiteral("Record_Type")), QStringLiteral("Fixed"));
  }
}

void FormatWindowTest::everyFormatInputDisablesNext_data() {
  QTest::addColumn<QString>("control");
  for (const char* name :
       {"Duplicate_3", "Distinct_0", "System_Data", "Reserved_Pointers", "Blank_Truncation", "Vats",
        "Collating_Sequences", "Referential_Integrity"}) {
    // The object name serves both as the row's name in the test log and as the value that finds
    // the control.
    QTest::newRow(name) << name;
  }
}

void FormatWindowTest::everyFormatInputDisablesNext() {
  QFETCH(QString, control);
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  TypeInputs(*form1_, FirstExampleTyped());
  // This and the variable record type are set before Calculate because Distinct_0,
  // Blank_Truncation and Vats would otherwise be disabled and could not be changed afterwards.
  ChooseItem(Duplicate(*form1_, 0), QStringLiteral("Yes"));
  ChooseItem(List(*form1_, QStringLiteral("Record_Type")), QStringLiteral("Variable"));
  QPushButton* next = Command(*form1_, QStringLiteral("NextCalculate"));
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  QVERIFY(next->isEnabled());
  QWidget* changed = form1_->findChild<QWidget*>(control);
  QVERIFY(changed != nullptr);
  QVERIFY2(changed->isEnabled(), qPrintable(control));
  // The kind of widget decides how it is changed: a check box is clicked, a list is set to "Yes",
  // and anything else is typed into. Duplicate_3 thus becomes linked, while Distinct_0 gets "1".
  if (auto* option = qobject_cast<QCheckBox*>(changed)) {
    option->click();
  } else if (auto* list = qobject_cast<QComboBox*>(changed)) {
    ChooseItem(list, QStringLiteral("Yes"));
  } else {
    QTest::keyClicks(changed, "1");
  }
  QVERIFY(!next->isEnabled());
  // A Next that still reaches the answer window goes on with the inputs of the Calculate.
  vandrel::InputsRecord calculated = FirstExampleIn(FileFormat::Format95);
  // Holds what was set before Calculate and leaves out the control changed since. For the
  // System_Data row, systemData stays false here although its box is now ticked.
  calculated.keys[0].duplicate = DuplicateKind::Linked;
  calculated.recordType = vandrel::RecordType::Variable;
  AnswerWindow* answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  // Called directly because the button is disabled and a click on it would do nothing.
  QVERIFY(answer->ShowNext().ok());
  QCOMPARE(AnswerText(answer), ModelReport(calculated, 1));
}

void FormatWindowTest::classicKeepsRowsTwoToTenForTheNextFormat() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QTest::keyClicks(Length(*form1_, 0), "10");
  // The window must give this choice up in Classic and bring it back with the next format, unlike
  // a length, which the first row keeps in both.
  ChooseItem(Duplicate(*form1_, 0), QStringLiteral("Repeating"));
  QTest::keyClicks(Length(*form1_, 1), "20");
  ChooseItem(Duplicate(*form1_, 1), QStringLiteral("Yes"));
  QTest::keyClicks(TextBox(*form1_, QStringLiteral("Distinct_1")), "50");
  QTest::keyClicks(Length(*form1_, 9), "30");
  ChooseItem(Duplicate(*form1_, 9), QStringLiteral("Repeating"));

  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  const vandrel::InputsRecord classic = form1_->Inputs();
  // Starts at 1 because the first row belongs to Classic as well. Both the record and the text box
  // are checked: a row must be gone from the screen, not merely left out of Inputs().
  for (int k = 1; k < vandrel::kKeyRows; ++k) {
    QCOMPARE(QString::fromStdString(classic.keys[k].length), QString());
    QCOMPARE(classic.keys[k].duplicate, DuplicateKind::None);
    QCOMPARE(Length(*form1_, k)->text(), QString());
  }
  QCOMPARE(classic.keys[0].duplicate, DuplicateKind::None);

  QVERIFY(ChooseFormat(*form1_, QStringLiteral("8.x")));
  const vandrel::InputsRecord back = form1_->Inputs();
  // Nothing touched the first row while Classic was chosen, so its earlier "Repeating" returns;
  // the last part of this test covers the other case.
  QCOMPARE(back.keys[0].duplicate, DuplicateKind::Repeating);
  QCOMPARE(QString::fromStdString(back.keys[1].length), QStringLiteral("20"));
  QCOMPARE(back.keys[1].duplicate, DuplicateKind::Linked);
  QCOMPARE(QString::fromStdString(back.keyDistinct[1]), QStringLiteral("50"));
  QVERIFY(TextBox(*form1_, QStringLiteral("Distinct_1"))->isEnabled());
  QCOMPARE(QString::fromStdString(back.keys[9].length), QStringLiteral("30"));
  QCOMPARE(back.keys[9].duplicate, DuplicateKind::Repeating);
  // From one format to another the rows stay as they are.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.0")));
  QCOMPARE(QString::fromStdString(form1_->Inputs().keys[9].length), QStringLiteral("30"));

  // A first row changed in Classic keeps what Classic gave it.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  // The format left "Repeating" in this row. A choice made in Classic outranks it, so going back
  // to 9.5 must show "Yes".
  ChooseItem(Duplicate(*form1_, 0), QStringLiteral("Yes"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QCOMPARE(Duplicate(*form1_, 0)->currentText(), QStringLiteral("Yes"));
}

void FormatWindowTest::answerCaptionNamesTheReportsFormat() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  AnswerWindow* answer = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(answer != nullptr);
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer - 9.5"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  // The report itself stays as calculated; only the caption changes, and it drops the addition
  // again when the report's format is chosen once more.
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer - 9.5 (not the chosen format)"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer - 9.5"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  // Fetched again after Calculate, so the test doesn't rely on the earlier pointer still being the
  // window shown.
  answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("6.x")));
  // A Classic report has no format name in its caption, so the addition follows "Answer" directly.
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer (not the chosen format)"));
}

// On a screen large enough, the first view holds the whole first table of every format: no line
// is cut at the right, and no line is below the view.
void FormatWindowTest::answerWindowShowsAFormatsWholeTable() {
  for (const char* format : {"6.x", "7.x", "8.x", "9.0", "9.5"}) {
    QVERIFY(ChooseFormat(*form1_, QString::fromLatin1(format)));
    TypeInputs(*form1_, FirstExampleTyped());
    QTest::keyClicks(Length(*form1_, 1), "8");
    QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
    AnswerWindow* answer = ShownAnswerWindow(*form1_);
    QVERIFY(answer != nullptr);
    // The scroll ranges depend on the size of the view, so they are read only once the window is
    // on screen.
    QVERIFY(QTest::qWaitForWindowExposed(answer));
    QPlainTextEdit* box = AnswerBox(answer);
    // A maximum of 0 means that there is nothing to scroll to, so the widest line fits.
    QVERIFY2(box->horizontalScrollBar()->maximum() == 0, format);
    QVERIFY2(
        box->verticalScrollBar()->maximum() == 0,
        qPrintable(QStringLiteral("%1: %2 lines, scroll bar to %3, view %4 x %5, window %6 x %7")
                       .arg(QString::fromLatin1(format))
                       .arg(box->document()->blockCount())
                       .arg(box->verticalScrollBar()->maximum())
                       .arg(box->viewport()->width())
                       .arg(box->viewport()->height())
                       .arg(answer->width())
                       .arg(answer->height())));
    // Keeps the two scroll bar checks from passing on an empty or very short text, which would fit
    // in any view.
    QVERIFY2(box->document()->blockCount() > 11, format);
    // The same window serves all five formats, and keyClicks() adds to the text already in a box:
    // without this the second format would get a key length of "88".
    Retype(Length(*form1_, 1), QString());
  }
}

// Supplies main() with the application object that widgets need and runs the private slots in the
// order of their declaration. The .moc file is included after it because the Q_OBJECT class is
// defined in a source file, not in a header.
QTEST_MAIN(FormatWindowTest)
#include "format_window_test.moc"
