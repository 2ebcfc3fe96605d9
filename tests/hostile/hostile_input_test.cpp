// Bad input, nothing lost: each class of hostile text typed into each numeric field of the input
// window, after a first Calculate has opened a report. A text that reads as a number gives the
// same windows, report and Next as the plain number it reads as, typed into the same field; a
// text too large to read is refused with the message written out below and the open report
// keeps its table; the empty text disables Calculate and changes nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"

namespace {

using vandrel::ui::AnswerWindow;
using vandrel::ui::InputWindow;

const QString kCount = QStringLiteral("Record_Count");
const QString kSize = QStringLiteral("Record_Size");
const QString kLength = QStringLiteral("Length_0");

enum class Expect { CalculateDisabled, ReadsAs, Refused };

}  // namespace

Q_DECLARE_METATYPE(Expect)

namespace {

// What the user sees after a step.
struct Outcome {
  QString message;  // the text of the limit message, empty when none was raised
  QString report;   // the text of Answer, or "<none>" when no answer window is shown
  bool nextEnabled = false;
};

QLineEdit* Field(InputWindow& form1, const QString& name) {
  return form1.findChild<QLineEdit*>(name);
}
QPushButton* Command(InputWindow& form1, const QString& name) {
  return form1.findChild<QPushButton*>(name);
}

Outcome Seen(InputWindow& form1) {
  Outcome seen;
  const QList<QMessageBox*> boxes =
      form1.findChildren<QMessageBox*>(QStringLiteral("LimitMessage"));
  if (!boxes.isEmpty()) {
    seen.message = boxes.front()->text();
    for (QMessageBox* box : boxes) {
      box->close();  // the user reads it and closes it
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  AnswerWindow* form2 = form1.coupling().Form2();
  seen.report = form2 != nullptr && form2->isVisible()
                    ? form2->findChild<QPlainTextEdit*>(QStringLiteral("Answer"))->toPlainText()
                    : QStringLiteral("<none>");
  seen.nextEnabled = Command(form1, QStringLiteral("NextCalculate"))->isEnabled();
  return seen;
}

// The first example's inputs, then Calculate: one table in a shown answer window.
void OpenFirstReport(InputWindow& form1) {
  form1.show();
  Field(form1, kCount)->setText(QStringLiteral("1000"));
  Field(form1, kSize)->setText(QStringLiteral("100"));
  Field(form1, kLength)->setText(QStringLiteral("10"));
  Command(form1, QStringLiteral("Calculate"))->click();
}

// Puts text into the field as a paste would, then Calculate and Next, as far as they are
// enabled; returns what is seen after Calculate and after Next.
std::pair<Outcome, Outcome> CalculateAndNext(InputWindow& form1, const QString& field,
                                             const QString& text) {
  Field(form1, field)->setText(text);
  Command(form1, QStringLiteral("Calculate"))->click();
  const Outcome calculated = Seen(form1);
  Command(form1, QStringLiteral("NextCalculate"))->click();
  return {calculated, Seen(form1)};
}

QString Repeated(char c, int n) {
  return QString(n, QLatin1Char(c));
}

}  // namespace

class HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void HostileTextLosesNothing_data();
  void HostileTextLosesNothing();
};

void HostileInputTest::HostileTextLosesNothing_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<Expect>("expect");
  QTest::addColumn<QString>("readsAs");  // for ReadsAs: the plain number typed for comparison
  QTest::addColumn<QString>("message");  // for Refused

  // The message of a number too large to read, which quotes its first 30 characters.
  const auto tooLarge = [](const char* name, const char* quoted, const char* range) {
    return QStringLiteral("%1 (%2) is too large to read as a number; it must lie between %3.")
        .arg(QString::fromUtf8(name), QString::fromUtf8(quoted), QString::fromUtf8(range));
  };
  const char* const countRange = "-2,147,483,648 and 2,147,483,647";
  const char* const sizeRange = "-32,768 and 32,767";
  // 400 digits after the point: 100.5 and a 1 in the 400th place, read as the double 100.5,
  // which rounds to the even 100.
  const QString longFraction = QStringLiteral("100.5") + Repeated('0', 398) + QStringLiteral("1");

  struct FieldCase {
    const char* tag;
    QString name;
    const char* named;  // as the message names it
    const char* range;
  };
  for (const FieldCase& field :
       {FieldCase{"count", kCount, "Max Record Count", countRange},
        FieldCase{"size", kSize, "Default Record Size", sizeRange},
        FieldCase{"length", kLength, "The key length of Index 1", sizeRange}}) {
    const auto row = [&field](const char* what) {
      return &QTest::newRow(QByteArray(field.tag).append(": ").append(what).constData());
    };
    const QString none;
    *row("empty") << field.name << QString() << Expect::CalculateDisabled << none << none;
    *row("blanks only") << field.name << QStringLiteral(" \t ") << Expect::ReadsAs
                        << QStringLiteral("0") << none;
    *row("letters") << field.name << QStringLiteral("abc") << Expect::ReadsAs << QStringLiteral("0")
                    << none;
    *row("1,000") << field.name << QStringLiteral("1,000") << Expect::ReadsAs << QStringLiteral("1")
                  << none;
    *row("&H") << field.name << QStringLiteral("&H") << Expect::ReadsAs << QStringLiteral("0")
               << none;
    *row("&HFFFF") << field.name << QStringLiteral("&HFFFF") << Expect::ReadsAs
                   << QStringLiteral("-1") << none;
    *row("&O") << field.name << QStringLiteral("&O") << Expect::ReadsAs << QStringLiteral("0")
               << none;
    *row("1e") << field.name << QStringLiteral("1e") << Expect::ReadsAs << QStringLiteral("1")
               << none;
    *row("1e999999") << field.name << QStringLiteral("1e999999") << Expect::Refused << none
                     << tooLarge(field.named, "1e999999", field.range);
    *row("-0") << field.name << QStringLiteral("-0") << Expect::ReadsAs << QStringLiteral("0")
               << none;
    *row("100,000 digits") << field.name << Repeated('9', 100000) << Expect::Refused << none
                           << tooLarge(field.named, "999999999999999999999999999999...",
                                       field.range);
    // Past the 32,767 characters at which a line edit would cut a text by default.
    *row("40,000 blanks, then a digit") << field.name << Repeated(' ', 40000) + QStringLiteral("5")
                                        << Expect::ReadsAs << QStringLiteral("5") << none;
    *row("control characters") << field.name << QStringLiteral("4\x1b[2J5\x07") << Expect::ReadsAs
                               << QStringLiteral("4") << none;
    *row("tab and line feed") << field.name << QStringLiteral("\t1\n2") << Expect::ReadsAs
                              << QStringLiteral("12") << none;
    *row("non-ASCII letters") << field.name << QStringLiteral("Größe") << Expect::ReadsAs
                              << QStringLiteral("0") << none;
    *row("digits, then a non-ASCII letter")
        << field.name << QStringLiteral("12ñ3") << Expect::ReadsAs << QStringLiteral("12") << none;
    *row("400 digits after the point")
        << field.name << longFraction << Expect::ReadsAs << QStringLiteral("100") << none;
  }
}

void HostileInputTest::HostileTextLosesNothing() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(Expect, expect);
  QFETCH(QString, readsAs);
  QFETCH(QString, message);

  InputWindow form1;
  OpenFirstReport(form1);
  const Outcome first = Seen(form1);
  QVERIFY(first.message.isEmpty());
  QVERIFY(first.nextEnabled);
  AnswerWindow* const firstWindow = form1.coupling().Form2();

  Field(form1, field)->setText(text);
  // Every edit disables Next; Calculate needs a text, whatever it holds.
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  QCOMPARE(Command(form1, QStringLiteral("Calculate"))->isEnabled(), !text.isEmpty());
  // The field holds the text as put in, however long.
  QCOMPARE(Field(form1, field)->text(), text);

  const auto [calculated, nexted] = CalculateAndNext(form1, field, text);
  switch (expect) {
    case Expect::CalculateDisabled:
    case Expect::Refused:
      // Nothing lost: the first report stays open with its one table, Next stays disabled.
      QCOMPARE(calculated.message, message);
      QCOMPARE(calculated.report, first.report);
      QVERIFY(!calculated.nextEnabled);
      QVERIFY(form1.coupling().Form2() == firstWindow);
      QVERIFY(nexted.message.isEmpty());
      QCOMPARE(nexted.report, first.report);
      break;
    case Expect::ReadsAs: {
      InputWindow plain;
      OpenFirstReport(plain);
      static_cast<void>(Seen(plain));
      const auto [plainCalculated, plainNexted] = CalculateAndNext(plain, field, readsAs);
      QCOMPARE(calculated.message, plainCalculated.message);
      QCOMPARE(calculated.report, plainCalculated.report);
      QCOMPARE(calculated.nextEnabled, plainCalculated.nextEnabled);
      QCOMPARE(nexted.message, plainNexted.message);
      QCOMPARE(nexted.report, plainNexted.report);
      // A fresh report of one table, then two: the plain number gives a table here.
      QVERIFY(calculated.message.isEmpty());
      QCOMPARE(calculated.report.size(), 813);
      QCOMPARE(nexted.report.size(), 2 * 813);
      break;
    }
  }
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
