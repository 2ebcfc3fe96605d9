// The answer window's line under the report: the first limit of the classic estimate that the
// latest table meets, the report's text untouched, and nothing in a format or without a limit.

#include <QLabel>
#include <QtTest>

#include "tests/ui/ui_test_support.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// Drives the input window and its answer window with typed texts and checks the label found here
// against a table of expected sentences. The data rows feed one test body, which compares the
// label's text, visibility and place, and then the report with the one the model makes from the
// same texts. A second test goes through a chosen format, where the label has to stay hidden and
// empty. Cleanup runs after each data row as well, so windows left by one row do not reach the
// next.
QLabel* LimitLine(QWidget* form2) {
  return form2->findChild<QLabel*>(QStringLiteral("ClassicLimit"));
}

// Starts with a space because it is joined straight to the sentence before it, and the label's
// text is compared whole.
constexpr const char* kMenu =
    " (to see the real figures, choose a file format from the Format menu)";

}  // namespace

class ClassicLimitTest : public QObject {
  Q_OBJECT

 private slots:
  // The input window is a local of each test and is already destroyed here, also after a check
  // that failed and returned early.
  void cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      window->close();
    }
    DeleteClosedWindows();
  }

  void showsTheFirstLimit_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("line");  // empty: the line is hidden
    QTest::newRow("no limit") << "1000"
                              << "100"
                              << "10" << QString();
    QTest::newRow("grouped count")
        << "1,000,000"
        << "100"
        << "10"
        << QStringLiteral(
               "Max Record Count \"1,000,000\" was read as 1: the classic estimate "
               "stops at the first character that is not a digit; in a file format "
               "the whole text is one number, it reads 1,000,000") +
               kMenu;
    QTest::newRow("rounded size")
        << "1000"
        << "100.6"
        << "10"
        << QStringLiteral(
               "Default Record Size \"100.6\" was rounded to 101: the classic "
               "estimate rounds a fraction to the nearest whole number; a file "
               "format takes whole numbers only") +
               kMenu;
    // Two limits: the first one is shown.
    QTest::newRow("negative count, then columns")
        << "-5"
        << "100"
        << "1.000.000"
        << QStringLiteral(
               "Max Record Count \"-5\" is negative: the classic estimate computes "
               "with -5 as typed and its figures mean nothing; a file format refuses "
               "it") +
               kMenu;
  }

  void showsTheFirstLimit() {
    QFETCH(QString, count);
    QFETCH(QString, size);
    QFETCH(QString, length);
    QFETCH(QString, line);
    InputWindow form1;
    AnswerWindow* form2 = ShowAndCalculate(form1, {count, size, length});
    QVERIFY(form2 != nullptr);
    QLabel* limit = LimitLine(form2);
    QVERIFY(limit != nullptr);
    QCOMPARE(limit->text(), line);
    // The default QString of the "no limit" row is empty, so there the label has to be hidden as
    // well as without text.
    QCOMPARE(limit->isVisible(), !line.isEmpty());
    // The report is the model's, to the byte; the line sits under the text box.
    vandrel::InputsRecord inputs;
    // The texts go to the model as typed, not as numbers, so the report compared below rests on
    // the model's own reading of them.
    inputs.recordCount = count.toStdString();
    inputs.recordSize = size.toStdString();
    inputs.keys[0].length = length.toStdString();
    QCOMPARE(AnswerText(form2), ModelReport(inputs, 0));
    QWidget* box = AnswerBox(form2);
    if (limit->isVisible()) {
      // QRect::bottom() is top + height - 1: a box at 0 with a height of 300 ends at 299, and the
      // line starts at 300.
      QCOMPARE(limit->geometry().top(), box->geometry().bottom() + 1);
      QCOMPARE(limit->geometry().bottom(), form2->height() - 1);
    } else {
      QCOMPARE(box->height(), form2->height());
    }
  }

  void noneInAFormat() {
    InputWindow form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QVERIFY(ChooseFormat(form1, QStringLiteral("9.5")));
    TypeInputs(form1, {"1,000,000", "100", "10"});
    QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
    AnswerWindow* form2 = ShownAnswerWindow(form1);
    QVERIFY(form2 != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(form2));
    QVERIFY(AnswerText(form2).contains(QStringLiteral("1,000,000")));
    // isHidden() is the label's own state; isVisible() would also be false if only the window were
    // not shown.
    QVERIFY(LimitLine(form2)->isHidden());
    QCOMPARE(LimitLine(form2)->text(), QString());
  }
};

QTEST_MAIN(ClassicLimitTest)
#include "classic_limit_test.moc"
