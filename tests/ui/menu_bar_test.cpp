// The input window's menu bar: the Format menu, whose choice opens or closes key rows 2 to 10
// and offers repeating duplicates, and the Help menu (its windows: help_menu_test).

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <QtTest>

#include "tests/ui/ui_test_support.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;
using vandrel::DuplicateKind;
using vandrel::FileFormat;

// Qt Test passes table columns around as QVariant, so FileFormat has to be known to the meta-type
// system before addColumn<FileFormat>() and QFETCH can use it. The macro has to stand outside
// every namespace, hence its place up here. DuplicateKind needs no such line because Meaning()
// turns it into an int first.
Q_DECLARE_METATYPE(vandrel::FileFormat)

namespace {

// Returns the checked items as a list rather than the first one found, so a comparison with a
// one-item list fails both when nothing is checked and when two formats are checked at once.
QStringList CheckedFormats(InputWindow& form1) {
  QStringList checked;
  for (const QAction* item : Menu(form1, QStringLiteral("Format"))->actions()) {
    if (item->isChecked()) {
      checked << Shown(item->text());
    }
  }
  return checked;
}

QStringList ListItems(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) {
    items << list->itemText(i);
  }
  return items;
}

// What each item of a list means, as the model reads it: its data.
QList<QVariant> ListData(const QComboBox* list) {
  QList<QVariant> data;
  for (int i = 0; i < list->count(); ++i) {
    data << list->itemData(i);
  }
  return data;
}

// The lists are expected to carry the enum as a plain int in their item data, so the expected
// values are cast the same way.
QVariant Meaning(DuplicateKind kind) {
  return static_cast<int>(kind);
}

const QStringList kClassicItems{"No", "Yes"};
// The order matters beyond the comparison: classicEmptiesAndClosesRowsTwoToTen() picks "Yes" and
// "Repeating" out of this list by index 1 and 2.
const QStringList kFormatItems{"No", "Yes", "Repeating"};
const QList<QVariant> kClassicData{Meaning(DuplicateKind::None), Meaning(DuplicateKind::Linked)};
// Runs parallel to kFormatItems, entry by entry: "No" is None, "Yes" is Linked and "Repeating" is
// Repeating. A new choice has to be added to both lists at the same position.
const QList<QVariant> kFormatData{Meaning(DuplicateKind::None), Meaning(DuplicateKind::Linked),
                                  Meaning(DuplicateKind::Repeating)};

}  // namespace

// Drives a real InputWindow through its menu, keyboard and mouse, and compares the widgets and the
// record from Inputs() with what is expected. Qt Test calls init() and cleanup() around each test
// function and, where a _data() slot supplies a table, around each row of it. Every case therefore
// starts from a new window in its starting state, and no test may count on what another one chose
// or typed.
class MenuBarTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void menusAndTheirItems();
  void formatsAreExclusiveChoices_data();
  void formatsAreExclusiveChoices();
  void aFormatOpensEveryKeyRow();
  void formatsKeepTheRowsAsTheyStand();
  void classicEmptiesAndClosesRowsTwoToTen_data();
  void classicEmptiesAndClosesRowsTwoToTen();
  void classicMovesTheFocusOutOfAClosingRow();
  void anotherFormatDisablesNext_data();
  void anotherFormatDisablesNext();
  void answerShowsTheFormatChosenAtCalculate();

 private:
  std::unique_ptr<InputWindow> form1_;
};

// Waiting for the window to become active is needed by the focus tests:
// QApplication::focusWidget() is null while no window of the application has the keyboard focus,
// and the Tab presses are sent to that widget.
void MenuBarTest::init() {
  form1_ = std::make_unique<InputWindow>();
  form1_->show();
  QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void MenuBarTest::cleanup() {
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

void MenuBarTest::menusAndTheirItems() {
  QStringList titles;
  for (const QAction* entry : form1_->menuBar().actions()) {
    titles << Shown(entry->text());
  }
  QCOMPARE(titles, (QStringList{"File", "Format", "Plan", "View", "Help"}));
  const QMenu* format = Menu(*form1_, QStringLiteral("Format"));
  QCOMPARE(ItemTexts(format), (QStringList{"Classic", "6.x", "7.x", "8.x", "9.0", "9.5"}));
  // The group of the first item serves as the reference for the rest. It is checked for null
  // before it is used, and the loop below then proves that all formats share this one group,
  // without which they would not exclude each other.
  const QActionGroup* group = format->actions().first()->actionGroup();
  QVERIFY(group != nullptr);
  // Exclusive, unlike ExclusiveOptional, does not let the checked item be unchecked by choosing it
  // again, so one format is always in force.
  QCOMPARE(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
  for (const QAction* item : format->actions()) {
    QVERIFY(item->isCheckable());
    QCOMPARE(item->actionGroup(), group);
  }
  QCOMPARE(CheckedFormats(*form1_), QStringList{"Classic"});
  QCOMPARE(ItemTexts(Menu(*form1_, QStringLiteral("View"))),
           (QStringList{"Chart", "Compare Formats"}));
  QCOMPARE(Item(*form1_, QStringLiteral("View"), QStringLiteral("Chart"))->shortcut(),
           QKeySequence(QStringLiteral("Ctrl+G")));
  QCOMPARE(Item(*form1_, QStringLiteral("View"), QStringLiteral("Compare Formats"))->shortcut(),
           QKeySequence(QStringLiteral("Ctrl+Shift+F")));
  QCOMPARE(ItemTexts(Menu(*form1_, QStringLiteral("Plan"))),
           (QStringList{"Add to Plan…", "Update Entry…", "", "Show Plan"}));
  QCOMPARE(ItemTexts(Menu(*form1_, QStringLiteral("Help"))),
           (QStringList{"Reading the Report", "About Vandrel"}));
  // Alt with a letter of its own opens each menu.
  QCOMPARE(form1_->menuBar().actions().at(0)->text(), QStringLiteral("&File"));
  // "File" already uses F, so Format answers to Alt+O. The five letters F, O, P, V and H have to
  // stay different, or Alt with a shared letter would be ambiguous.
  QCOMPARE(form1_->menuBar().actions().at(1)->text(), QStringLiteral("F&ormat"));
  QCOMPARE(form1_->menuBar().actions().at(2)->text(), QStringLiteral("&Plan"));
  QCOMPARE(form1_->menuBar().actions().at(3)->text(), QStringLiteral("&View"));
  QCOMPARE(form1_->menuBar().actions().at(4)->text(), QStringLiteral("&Help"));
}

// Each choice in turn, from the one before it: what is checked and what Inputs() carries.
void MenuBarTest::formatsAreExclusiveChoices_data() {
  // The choices are made from left to right; the other two columns describe the state after the
  // last one. An empty list makes no choice at all and so checks how the window starts.
  QTest::addColumn<QStringList>("choices");
  QTest::addColumn<QString>("checked");
  QTest::addColumn<FileFormat>("fileFormat");
  QTest::newRow("nothing chosen") << QStringList{} << "Classic" << FileFormat::Classic;
  QTest::newRow("6.x") << QStringList{"6.x"} << "6.x" << FileFormat::Format6x;
  QTest::newRow("7.x") << QStringList{"7.x"} << "7.x" << FileFormat::Format7x;
  QTest::newRow("8.x") << QStringList{"8.x"} << "8.x" << FileFormat::Format8x;
  QTest::newRow("9.0") << QStringList{"9.0"} << "9.0" << FileFormat::Format90;
  QTest::newRow("9.5") << QStringList{"9.5"} << "9.5" << FileFormat::Format95;
  QTest::newRow("9.5 then 6.x") << QStringList{"9.5", "6.x"} << "6.x" << FileFormat::Format6x;
  // Choosing the checked item a second time must not uncheck it.
  QTest::newRow("9.5 twice") << QStringList{"9.5", "9.5"} << "9.5" << FileFormat::Format95;
  QTest::newRow("9.5 then Classic")
      << QStringList{"9.5", "Classic"} << "Classic" << FileFormat::Classic;
  QTest::newRow("Classic chosen again")
      << QStringList{"Classic"} << "Classic" << FileFormat::Classic;
}

void MenuBarTest::formatsAreExclusiveChoices() {
  QFETCH(QStringList, choices);
  QFETCH(QString, checked);
  QFETCH(FileFormat, fileFormat);
  for (const QString& choice : choices) {
    // The choice is given as the failure message, because a row may hold several and the row's
    // name alone would not tell which one failed.
    QVERIFY2(ChooseFormat(*form1_, choice), qPrintable(choice));
  }
  QCOMPARE(CheckedFormats(*form1_), QStringList{checked});
  QVERIFY(form1_->Inputs().fileFormat == fileFormat);
}

void MenuBarTest::aFormatOpensEveryKeyRow() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  for (int k = 0; k < vandrel::kKeyRows; ++k) {
    QVERIFY(Length(*form1_, k)->isEnabled());
    QVERIFY(Duplicate(*form1_, k)->isEnabled());
    QCOMPARE(ListItems(Duplicate(*form1_, k)), kFormatItems);
    QCOMPARE(ListData(Duplicate(*form1_, k)), kFormatData);
    // Opening a row must not select anything: the longer list still starts at "No".
    QCOMPARE(Duplicate(*form1_, k)->currentText(), QStringLiteral("No"));
  }
  // Tab goes on from the first row into the second, and the rows take what is typed.
  Duplicate(*form1_, 0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Length(*form1_, 1));
  QTest::keyClicks(Length(*form1_, 1), QStringLiteral("24"));
  ChooseItem(Duplicate(*form1_, 1), QStringLiteral("Repeating"));
  // Index 9 is row 10, the last one; with row 2 above, both ends of the opened range are typed
  // into. Row 6 (index 5) is left alone, so that a value stored in the wrong row or in all of them
  // would show below.
  QTest::keyClicks(Length(*form1_, 9), QStringLiteral("8"));
  ChooseItem(Duplicate(*form1_, 9), QStringLiteral("Yes"));
  const vandrel::InputsRecord inputs = form1_->Inputs();
  QCOMPARE(inputs.keys[1].length, std::string("24"));
  QCOMPARE(inputs.keys[1].duplicate, DuplicateKind::Repeating);
  QCOMPARE(inputs.keys[9].length, std::string("8"));
  QCOMPARE(inputs.keys[9].duplicate, DuplicateKind::Linked);
  QCOMPARE(inputs.keys[5].length, std::string());
  QCOMPARE(inputs.keys[5].duplicate, DuplicateKind::None);
}

// From one format to another, the rows stay as the user left them.
void MenuBarTest::formatsKeepTheRowsAsTheyStand() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  QTest::keyClicks(Length(*form1_, 3), QStringLiteral("12"));
  ChooseItem(Duplicate(*form1_, 3), QStringLiteral("Repeating"));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("6.x")));
  QCOMPARE(Length(*form1_, 3)->text(), QStringLiteral("12"));
  // "Repeating" exists only in the longer list, so this fails if a change of format refills the
  // list and loses the selection.
  QCOMPARE(Duplicate(*form1_, 3)->currentText(), QStringLiteral("Repeating"));
  for (int k = 0; k < vandrel::kKeyRows; ++k) {
    QVERIFY(Length(*form1_, k)->isEnabled());
    QCOMPARE(ListItems(Duplicate(*form1_, k)), kFormatItems);
  }
}

// Back to Classic after every row was filled in: the first row keeps its length and its
// choice unless that was "Repeating"; rows 2 to 10 are as at start.
void MenuBarTest::classicEmptiesAndClosesRowsTwoToTen_data() {
  QTest::addColumn<QString>("firstRowChoice");
  QTest::addColumn<QString>("firstRowAfter");
  QTest::newRow("first row No") << "No"
                                << "No";
  QTest::newRow("first row Yes") << "Yes"
                                 << "Yes";
  // The classic list has no "Repeating" to keep, so the choice falls back to "No".
  QTest::newRow("first row Repeating") << "Repeating"
                                       << "No";
}

void MenuBarTest::classicEmptiesAndClosesRowsTwoToTen() {
  QFETCH(QString, firstRowChoice);
  QFETCH(QString, firstRowAfter);
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.0")));
  for (int k = 0; k < vandrel::kKeyRows; ++k) {
    // Each row gets a length of its own, 10 in the first up to 19 in the last, so a length that
    // moved to another row would be noticed.
    QTest::keyClicks(Length(*form1_, k), QString::number(10 + k));
    // For k = 1 the index is 1 + 1 = 2, "Repeating"; for k = 2 it is 1 + 0 = 1, "Yes". Rows 2 to
    // 10 alternate in this way, so both choices are seen to be reset.
    ChooseItem(Duplicate(*form1_, k),
               k == 0 ? firstRowChoice : kFormatItems[1 + k % 2]);  // Yes, Repeating, ...
  }
  QCOMPARE(Duplicate(*form1_, 0)->currentText(), firstRowChoice);
  QCOMPARE(Duplicate(*form1_, 1)->currentText(), QStringLiteral("Repeating"));
  QCOMPARE(Duplicate(*form1_, 2)->currentText(), QStringLiteral("Yes"));

  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QCOMPARE(Length(*form1_, 0)->text(), QStringLiteral("10"));
  QCOMPARE(Duplicate(*form1_, 0)->currentText(), firstRowAfter);
  QVERIFY(Length(*form1_, 0)->isEnabled());
  QVERIFY(Duplicate(*form1_, 0)->isEnabled());
  for (int k = 0; k < vandrel::kKeyRows; ++k) {
    QCOMPARE(ListItems(Duplicate(*form1_, k)), kClassicItems);
    QCOMPARE(ListData(Duplicate(*form1_, k)), kClassicData);
  }
  // Read after the switch, so that the record is checked as well as the widgets: a closed row must
  // not hand on what was typed before.
  const vandrel::InputsRecord inputs = form1_->Inputs();
  for (int k = 1; k < vandrel::kKeyRows; ++k) {
    QVERIFY(!Length(*form1_, k)->isEnabled());
    QVERIFY(!Duplicate(*form1_, k)->isEnabled());
    QCOMPARE(Length(*form1_, k)->text(), QString());
    QCOMPARE(Duplicate(*form1_, k)->currentText(), QStringLiteral("No"));
    QCOMPARE(inputs.keys[k].length, std::string());
    QCOMPARE(inputs.keys[k].duplicate, DuplicateKind::None);
  }
  // The tab order is the one of the classic window again.
  Length(*form1_, 0)->setFocus();
  // The first Tab goes to the duplicate list of the first row, the second leaves the row. With
  // rows 2 to 10 closed it must pass over them.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QVERIFY(QApplication::focusWidget() != Length(*form1_, 1));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Record_Count"));
}

void MenuBarTest::classicMovesTheFocusOutOfAClosingRow() {
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  Duplicate(*form1_, 4)->setFocus();
  // Makes sure that the focus really is in row 5 before that row closes; otherwise the last check
  // could pass without anything having moved.
  QCOMPARE(QApplication::focusWidget(), Duplicate(*form1_, 4));
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QCOMPARE(QApplication::focusWidget(), Length(*form1_, 0));
}

// After a Calculate in the first format: a choice in the Format menu and whether Next is still
// enabled. Calculate stays enabled throughout.
void MenuBarTest::anotherFormatDisablesNext_data() {
  // Next stays enabled only where "chosen" equals "calculatedIn"; a change in either direction, to
  // Classic or away from it, disables it.
  QTest::addColumn<QString>("calculatedIn");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<bool>("nextEnabled");
  QTest::newRow("Classic, then 9.5") << "Classic"
                                     << "9.5" << false;
  QTest::newRow("Classic, then Classic again") << "Classic"
                                               << "Classic" << true;
  QTest::newRow("9.5, then 9.5 again") << "9.5"
                                       << "9.5" << true;
  QTest::newRow("9.5, then 8.x") << "9.5"
                                 << "8.x" << false;
  QTest::newRow("9.5, then Classic") << "9.5"
                                     << "Classic" << false;
}

void MenuBarTest::anotherFormatDisablesNext() {
  QFETCH(QString, calculatedIn);
  QFETCH(QString, chosen);
  QFETCH(bool, nextEnabled);
  QVERIFY(ChooseFormat(*form1_, calculatedIn));
  TypeInputs(*form1_, FirstExampleTyped());
  QPushButton* calculate = Command(*form1_, QStringLiteral("Calculate"));
  QPushButton* next = Command(*form1_, QStringLiteral("NextCalculate"));
  QTest::mouseClick(calculate, Qt::LeftButton);
  AnswerWindow* answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  // Without this check the rows that expect a disabled Next would also pass if Calculate had never
  // enabled it.
  QVERIFY(next->isEnabled());
  // Kept from before the switch, to show below that choosing a format leaves the text of the open
  // report alone.
  const QString report = AnswerText(answer);

  QVERIFY(ChooseFormat(*form1_, chosen));
  QCOMPARE(next->isEnabled(), nextEnabled);
  QVERIFY(calculate->isEnabled());
  // The open report stays as it was, in its window.
  QCOMPARE(ShownAnswerWindow(*form1_), answer);
  QCOMPARE(AnswerText(answer), report);
}

// The answer window holds the model's report for the format checked at Calculate, and Next
// appends a table of that format; its caption is the same in every format.
void MenuBarTest::answerShowsTheFormatChosenAtCalculate() {
  // The format has to come first: in Classic the second row is closed and the list offers no
  // "Repeating".
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("9.5")));
  TypeInputs(*form1_, FirstExampleTyped());
  ChooseItem(Duplicate(*form1_, 0), QStringLiteral("Repeating"));
  QTest::keyClicks(Length(*form1_, 1), QStringLiteral("20"));
  ChooseItem(Duplicate(*form1_, 1), QStringLiteral("Yes"));
  // Built by hand from the values typed above rather than taken from Inputs(), so an error in
  // reading the window cannot cancel itself out in the comparison.
  vandrel::InputsRecord expected;
  expected.recordCount = "1000";
  expected.recordSize = "100";
  expected.keys[0] = {"10", DuplicateKind::Repeating};
  expected.keys[1] = {"20", DuplicateKind::Linked};
  expected.fileFormat = FileFormat::Format95;

  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  AnswerWindow* answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  // The title ends in the format's name here, while the classic report further down has the title
  // without a suffix.
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer - 9.5"));
  QCOMPARE(AnswerText(answer), ModelReport(expected, 0));
  QTest::mouseClick(Command(*form1_, QStringLiteral("NextCalculate")), Qt::LeftButton);
  // The second argument of ModelReport() follows the presses of Next: 0 after Calculate, 1 after
  // one press. The same window is read again, since Next adds to it.
  QCOMPARE(AnswerText(answer), ModelReport(expected, 1));

  // Back in Classic the next Calculate shows the classic report of the first row alone.
  QVERIFY(ChooseFormat(*form1_, QStringLiteral("Classic")));
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  // Fetched anew, so the test does not depend on whether the second Calculate uses the same
  // window.
  answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  QCOMPARE(answer->windowTitle(), QStringLiteral("Vandrel - Answer"));
  vandrel::InputsRecord classic;
  classic.recordCount = "1000";
  classic.recordSize = "100";
  // The switch to Classic turned the first row's "Repeating" into "No" and emptied the second row,
  // so only the length 10 with None is left. The format is not set and stays at the record's
  // default, which has to mean Classic for the reports to match.
  classic.keys[0] = {"10", DuplicateKind::None};
  QCOMPARE(AnswerText(answer), ModelReport(classic, 0));
}

// Supplies main() with a QApplication, which the widgets need, and runs the private slots. The
// .moc file is included after it because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
