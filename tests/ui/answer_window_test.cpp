// The answer window: its text box, the report after Calculate and Next, the message for inputs
// beyond the limits, and the close cascade.

#include <QClipboard>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "tests/ui/ui_test_support.h"
#include "ui/windows/answer_font.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// The first table of the report for 1000 records of 100 bytes, fixed, one key of 10 bytes
// without duplicates.
const QString kFirstExampleTable = QStringLiteral(
    "\n"
    "Block        100            101            102            103            104    \n"
    "  512     169984  24     169984  23     169984  22     169984  21     169984  20\n"
    " 1024     157696  11     157696  10     157696   9     157696   8     157696   7\n"
    " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3\n"
    " 2048     151552   0     157696   4     157696   3     157696   2     157696   1\n"
    " 2560     158720   0     163840   3     163840   2     163840   1     163840   0\n"
    " 3072     159744   0     162816   2     162816   1     162816   0     165888   3\n"
    " 3584     168448   0     172032   2     172032   1     172032   0     175616   2\n"
    " 4096     167936   0     172032   1     172032   0     176128   2     176128   1\n"
    "\n"
    "Answer       100   0        107   7        107   7        107   7        107   7 \n");

// Its second table, after one Next.
const QString kFirstExampleSecondTable = QStringLiteral(
    "\n"
    "Block        105            106            107            108            109    \n"
    "  512     169984  19     169984  18     169984  17     169984  16     169984  15\n"
    " 1024     157696   6     157696   5     157696   4   # 157696   3   # 157696   2\n"
    " 1536   * 156672   2   * 156672   1   * 156672   0     164352   7     164352   6\n"
    " 2048     157696   0     163840   5     163840   4     163840   3     163840   2\n"
    " 2560     168960   4     168960   3     168960   2     168960   1     168960   0\n"
    " 3072     165888   2     165888   1     165888   0     172032   3     172032   2\n"
    " 3584     175616   1     175616   0     179200   2     179200   1     179200   0\n"
    " 4096     176128   0     180224   2     180224   1     180224   0     180224   2\n"
    "\n"
    "Answer       107   7        107   7        107   7        111  11        111  11 \n");

void Calculate(InputWindow& form1) {
  QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
}

void Next(InputWindow& form1) {
  QTest::mouseClick(Command(form1, QStringLiteral("NextCalculate")), Qt::LeftButton);
}

QMessageBox* LimitMessage(InputWindow& form1) {
  return form1.findChild<QMessageBox*>(QStringLiteral("LimitMessage"));
}

// Runs the application's event loop, does `act` in it, and tells whether the loop then ended by
// itself, as the program's does when its last window closes; it is given 10 seconds.
bool EventLoopEndsAfter(const std::function<void()>& act) {
  bool timedOut = false;
  QTimer::singleShot(0, qApp, act);
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, qApp, [&timedOut] {
    timedOut = true;
    QCoreApplication::quit();
  });
  bound.start(10000);
  QCoreApplication::exec();
  return !timedOut;
}

vandrel::InputsRecord FirstExample() {
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  return inputs;
}

}  // namespace

class AnswerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void windowAndTextBoxSettings();
  void calculateShowsTheFirstTable();
  void nextAppendsOneTable();
  void calculateAfterNextStartsAgainFromOneTable();
  void calculateTwiceLeavesOneWindowWithTheSameReport();
  void aChangeOfAnyListDisablesNext_data();
  void aChangeOfAnyListDisablesNext();
  void nextAfterAChangeGoesOnWithTheInputsOfCalculate_data();
  void nextAfterAChangeGoesOnWithTheInputsOfCalculate();
  void nextShortcutWorksInBothWindows();
  void reportCanBeCopiedButNotChanged();
  void nextBringsTheNewTableIntoView();
  void firstViewShowsEachNewTableWhole();
  void calculateBeyondTheLimitsKeepsTheOpenReport();
  void nextBeyondTheLimitsKeepsTheReport();
  void calculateBeyondTheLimitsAtStartOpensNoWindow();
  void closingTheAnswerWindowDisablesNextOnly();
  void closingTheInputWindowClosesTheAnswerWindow_data();
  void closingTheInputWindowClosesTheAnswerWindow();
};

void AnswerWindowTest::cleanup() {
  DeleteClosedWindows();
}

void AnswerWindowTest::windowAndTextBoxSettings() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->objectName(), QStringLiteral("Form2"));
  QCOMPARE(form2->windowTitle(), QStringLiteral("Vandrel - Answer"));
  // Client area 10200 x 2895 twips when opened; sizable, with a maximise button.
  QCOMPARE(form2->size(), QSize(680, 193));
  // Qt's whole set of title-bar buttons, maximise among them.
  QVERIFY(!form2->windowFlags().testFlag(Qt::CustomizeWindowHint));
  QCOMPARE(form2->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  QCOMPARE(form2->windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
  QVERIFY(form2->parentWidget() == nullptr);  // no owner window

  QPlainTextEdit* answer = AnswerBox(form2);
  QVERIFY(answer != nullptr);
  QCOMPARE(answer->geometry(), QRect(QPoint(0, 0), form2->size()));
  QVERIFY(answer->isReadOnly());
  QCOMPARE(answer->lineWrapMode(), QPlainTextEdit::NoWrap);
  QCOMPARE(answer->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(answer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QVERIFY(answer->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  QVERIFY(answer->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
  QVERIFY(!answer->textInteractionFlags().testFlag(Qt::TextEditable));
  QCOMPARE(answer->font().pointSizeF(), 9.75);
  QVERIFY(IsFixedPitch(answer->font()));
}

void AnswerWindowTest::calculateShowsTheFirstTable() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), kFirstExampleTable);
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), ModelReport(FirstExample(), 0));
  QVERIFY(Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
}

void AnswerWindowTest::nextAppendsOneTable() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  Next(form1);
  QCOMPARE(ShownAnswerWindow(form1), form2);
  QCOMPARE(AnswerText(form2), kFirstExampleTable + kFirstExampleSecondTable);
  Next(form1);
  Next(form1);
  QCOMPARE(AnswerText(form2), ModelReport(FirstExample(), 3));
  // 825 characters a table in the model's text; the text box keeps one LF for each CR LF.
  QCOMPARE(AnswerText(form2).size(), 4 * (825 - 12));
}

void AnswerWindowTest::calculateAfterNextStartsAgainFromOneTable() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  QPointer<AnswerWindow> first = ShownAnswerWindow(form1);
  Next(form1);
  Next(form1);
  Calculate(form1);
  AnswerWindow* second = ShownAnswerWindow(form1);
  QVERIFY(second != nullptr);
  QCOMPARE(AnswerText(second), kFirstExampleTable);
  DeleteClosedWindows();
  QVERIFY(first.isNull());
}

void AnswerWindowTest::calculateTwiceLeavesOneWindowWithTheSameReport() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, {QStringLiteral("2000"), QStringLiteral("1"),
                                   QStringLiteral("10")}) != nullptr);
  const QString firstReport = AnswerText(ShownAnswerWindow(form1));
  Calculate(form1);
  DeleteClosedWindows();
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), firstReport);
  int answerWindows = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    answerWindows += window->objectName() == QStringLiteral("Form2") ? 1 : 0;
  }
  QCOMPARE(answerWindows, 1);
}

// A report goes on only with the inputs it shows: choosing in a list disables Next, as typing
// does, and neither the button nor its shortcut in the answer window appends a table then.
void AnswerWindowTest::aChangeOfAnyListDisablesNext_data() {
  QTest::addColumn<QString>("list");
  QTest::newRow("Duplicate_0") << "Duplicate_0";
  QTest::newRow("Record_Type") << "Record_Type";
}

void AnswerWindowTest::aChangeOfAnyListDisablesNext() {
  QFETCH(QString, list);
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QVERIFY(Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  QTest::keyClick(List(form1, list), Qt::Key_Down);
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  Next(form1);
  QTest::keyClick(AnswerBox(form2), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(AnswerText(ShownAnswerWindow(form1)), kFirstExampleTable);
  // Choosing the list's first item again does not bring Next back: Calculate does.
  QTest::keyClick(List(form1, list), Qt::Key_Up);
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  Calculate(form1);
  QVERIFY(Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
}

// A report is made of the inputs its Calculate read: after any change of the form Next is
// disabled, and a Next that still reaches the answer window appends the table of those inputs,
// not of the form as it stands.
void AnswerWindowTest::nextAfterAChangeGoesOnWithTheInputsOfCalculate_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("typed");  // typed into a text box; empty for a list
  QTest::newRow("Record_Count retyped") << "Record_Count"
                                        << "5000";
  QTest::newRow("Record_Size retyped") << "Record_Size"
                                       << "200";
  QTest::newRow("Length_0 retyped") << "Length_0"
                                    << "20";
  QTest::newRow("Variable chosen in Record_Type") << "Record_Type"
                                                  << "";
  QTest::newRow("Yes chosen in Duplicate_0") << "Duplicate_0"
                                             << "";
}

void AnswerWindowTest::nextAfterAChangeGoesOnWithTheInputsOfCalculate() {
  QFETCH(QString, control);
  QFETCH(QString, typed);
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QPushButton* next = Command(form1, QStringLiteral("NextCalculate"));
  QVERIFY(next->isEnabled());
  if (typed.isEmpty()) {
    QTest::keyClick(List(form1, control), Qt::Key_Down);
  } else {
    Retype(TextBox(form1, control), typed);
  }
  QVERIFY(!next->isEnabled());
  // The form as it now stands makes another report.
  const QString ofTheForm = ModelReport(form1.Inputs(), 1);
  QVERIFY(!ofTheForm.startsWith(QStringLiteral("<model refused")));
  QVERIFY(ofTheForm != kFirstExampleTable + kFirstExampleSecondTable);

  QVERIFY(form2->ShowNext().ok());
  QCOMPARE(AnswerText(form2), kFirstExampleTable + kFirstExampleSecondTable);
  QCOMPARE(form2->Report().tables, 2);
  // The form keeps the change, and Next stays disabled until the next Calculate.
  QVERIFY(!next->isEnabled());
  QCOMPARE(ModelReport(form1.Inputs(), 1), ofTheForm);
}

// Ctrl+N is Next from either window.
void AnswerWindowTest::nextShortcutWorksInBothWindows() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QTest::keyClick(AnswerBox(form2), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(AnswerText(form2), kFirstExampleTable + kFirstExampleSecondTable);
  QTest::keyClick(TextBox(form1, QStringLiteral("Record_Count")), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(AnswerText(form2).count(QStringLiteral("Block")), 3);
}

void AnswerWindowTest::reportCanBeCopiedButNotChanged() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  QPlainTextEdit* answer = AnswerBox(ShownAnswerWindow(form1));
  QTest::keyClicks(answer, QStringLiteral("typed"));
  QTest::keyClick(answer, Qt::Key_Backspace);
  QTest::keyClick(answer, Qt::Key_Delete);
  QCOMPARE(answer->toPlainText(), kFirstExampleTable);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), kFirstExampleTable);
  QTest::keyClick(answer, Qt::Key_X, Qt::ControlModifier);
  QTest::keyClick(answer, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(answer->toPlainText(), kFirstExampleTable);
}

// Lines 0 to 11 hold the first table; Next shows the second from its "Block" line on.
void AnswerWindowTest::nextBringsTheNewTableIntoView() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  QPlainTextEdit* answer = AnswerBox(ShownAnswerWindow(form1));
  QVERIFY(QTest::qWaitForWindowExposed(answer->window()));
  Next(form1);
  Next(form1);
  QCOMPARE(answer->verticalScrollBar()->value(), 25);
  QCOMPARE(answer->cursorForPosition(QPoint(4, 4)).block().text().left(5), QStringLiteral("Block"));
}

// After Calculate and after each Next, the view at the opening size holds the new table from its
// "Block" line to the end of its "Answer" line, with nothing of it cut off.
void AnswerWindowTest::firstViewShowsEachNewTableWhole() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->size(), QSize(680, 193));
  QPlainTextEdit* answer = AnswerBox(form2);
  const QRect view = answer->viewport()->rect();
  for (int table = 0; table < 3; ++table) {
    if (table > 0) {
      Next(form1);
    }
    // Each table takes 12 lines, the first of them empty.
    const QTextBlock block = answer->document()->findBlockByNumber(1 + 12 * table);
    const QTextBlock last = answer->document()->findBlockByNumber(11 + 12 * table);
    QCOMPARE(block.text().left(5), QStringLiteral("Block"));
    QCOMPARE(last.text().left(6), QStringLiteral("Answer"));
    QTextCursor end(last);
    end.movePosition(QTextCursor::EndOfBlock);
    const QRect top = answer->cursorRect(QTextCursor(block));
    const QRect bottom = answer->cursorRect(end);
    const QString where = QStringLiteral("table %1: Block at %2, Answer ends at %3, view %4 x %5")
                              .arg(table + 1)
                              .arg(top.top())
                              .arg(bottom.bottom())
                              .arg(view.width())
                              .arg(view.height());
    QVERIFY2(top.top() >= 0 && top.top() < top.height(), qPrintable(where));
    QVERIFY2(view.contains(bottom), qPrintable(where));
  }
}

void AnswerWindowTest::calculateBeyondTheLimitsKeepsTheOpenReport() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  Next(form1);
  AnswerWindow* form2 = ShownAnswerWindow(form1);
  Retype(TextBox(form1, QStringLiteral("Record_Size")), QStringLiteral("40000"));
  QTest::keyClick(TextBox(form1, QStringLiteral("Record_Size")), Qt::Key_Return);

  QMessageBox* box = LimitMessage(form1);
  QVERIFY(box != nullptr);
  QTRY_VERIFY(box->isVisible());
  vandrel::InputsRecord refused = FirstExample();
  refused.recordSize = "40000";
  QCOMPARE(box->text(), ModelMessage(refused, 0));
  QVERIFY(box->text().startsWith(QStringLiteral("Default Record Size (40000)")));
  QCOMPARE(box->icon(), QMessageBox::Warning);
  QCOMPARE(box->windowTitle(), QStringLiteral("Vandrel"));
  QVERIFY(box->isModal());
  // The report and its window stay as they were; Next stays disabled by the edit.
  QCOMPARE(ShownAnswerWindow(form1), form2);
  QCOMPARE(AnswerText(form2), kFirstExampleTable + kFirstExampleSecondTable);
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  QVERIFY(Command(form1, QStringLiteral("Calculate"))->isEnabled());
  QTest::keyClick(box, Qt::Key_Return);
  QTRY_VERIFY(LimitMessage(form1) == nullptr);
}

void AnswerWindowTest::nextBeyondTheLimitsKeepsTheReport() {
  InputWindow form1;
  // The first table fits; the second would need 536,870,912 pages at 512 bytes.
  AnswerWindow* form2 = ShowAndCalculate(
      form1, {QStringLiteral("2147483647"), QStringLiteral("75"), QStringLiteral("10")});
  QVERIFY(form2 != nullptr);
  const QString oneTable = AnswerText(form2);
  QCOMPARE(oneTable.size(), 825 - 12);
  vandrel::InputsRecord inputs = FirstExample();
  inputs.recordCount = "2147483647";
  inputs.recordSize = "75";
  QCOMPARE(ModelMessage(inputs, 0), QString());
  const QString expected = ModelMessage(inputs, 1);
  QVERIFY(expected.startsWith(QStringLiteral("Max Record Count (2147483647)")));
  for (int attempt = 0; attempt < 2; ++attempt) {
    Next(form1);
    QMessageBox* box = LimitMessage(form1);
    QVERIFY(box != nullptr);
    QCOMPARE(box->text(), expected);
    QCOMPARE(AnswerText(form2), oneTable);
    QVERIFY(Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
    box->accept();
    QTRY_VERIFY(LimitMessage(form1) == nullptr);
  }
}

void AnswerWindowTest::calculateBeyondTheLimitsAtStartOpensNoWindow() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  TypeInputs(form1, {QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("600")});
  Calculate(form1);
  QMessageBox* box = LimitMessage(form1);
  QVERIFY(box != nullptr);
  vandrel::InputsRecord refused = FirstExample();
  refused.keys[0].length = "600";
  QCOMPARE(box->text(), ModelMessage(refused, 0));
  QVERIFY(box->text().startsWith(QStringLiteral("The key length of Index 1 (600)")));
  QVERIFY(ShownAnswerWindow(form1) == nullptr);
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  box->accept();
  QTRY_VERIFY(LimitMessage(form1) == nullptr);
}

void AnswerWindowTest::closingTheAnswerWindowDisablesNextOnly() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  QPointer<AnswerWindow> form2 = ShownAnswerWindow(form1);
  QVERIFY(form2->close());
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  QVERIFY(Command(form1, QStringLiteral("Calculate"))->isEnabled());
  QVERIFY(form1.coupling().Form2() == nullptr);
  QVERIFY(form1.isVisible());
  DeleteClosedWindows();
  QVERIFY(form2.isNull());
}

void AnswerWindowTest::closingTheInputWindowClosesTheAnswerWindow_data() {
  QTest::addColumn<QString>("answerWindow");
  QTest::newRow("hidden, from start-up") << "hidden";
  QTest::newRow("shown, normal") << "normal";
  QTest::newRow("shown, minimised by the user") << "minimised";
  QTest::newRow("shown, maximised by the user") << "maximised";
}

void AnswerWindowTest::closingTheInputWindowClosesTheAnswerWindow() {
  QFETCH(QString, answerWindow);
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  if (answerWindow != QStringLiteral("hidden")) {
    TypeInputs(form1, FirstExampleTyped());
    Calculate(form1);
    AnswerWindow* shown = ShownAnswerWindow(form1);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (answerWindow == QStringLiteral("minimised")) {
      shown->windowHandle()->setWindowStates(Qt::WindowMinimized);
      QTRY_VERIFY(shown->isMinimized());
    } else if (answerWindow == QStringLiteral("maximised")) {
      shown->windowHandle()->setWindowStates(Qt::WindowMaximized);
      QTRY_VERIFY(shown->isMaximized());
    }
  }
  QPointer<AnswerWindow> form2 = form1.coupling().Form2();
  QVERIFY(!form2.isNull());
  // The program ends as it does outside the test: its event loop returns once the last window
  // has closed.
  QVERIFY(EventLoopEndsAfter([&form1] { form1.close(); }));
  QVERIFY(form1.coupling().Form2() == nullptr);
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  DeleteClosedWindows();
  QVERIFY(form2.isNull());
}

QTEST_MAIN(AnswerWindowTest)
#include "answer_window_test.moc"
