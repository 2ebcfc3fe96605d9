// The report's font: 9.75 points and of fixed pitch, whatever "Courier" resolves to.

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtTest>

#include "ui/answer_font.h"

using namespace vandrel::ui;

class AnswerFontTest : public QObject {
  Q_OBJECT

 private slots:
  void fixedPitchIsMeasured_data();
  void fixedPitchIsMeasured();
  void answerFontIsFixedPitchAt975Points();
  void aProportionalFontGivesWayToTheSystemsFixedFont();
};

void AnswerFontTest::fixedPitchIsMeasured_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<bool>("fixedPitch");
  QTest::newRow("DejaVu Sans Mono") << "DejaVu Sans Mono" << true;
  QTest::newRow("Liberation Mono") << "Liberation Mono" << true;
  QTest::newRow("DejaVu Sans") << "DejaVu Sans" << false;
  QTest::newRow("Liberation Serif") << "Liberation Serif" << false;
}

void AnswerFontTest::fixedPitchIsMeasured() {
  QFETCH(QString, family);
  QFETCH(bool, fixedPitch);
  QFont font(family);
  font.setPointSizeF(kAnswerPointSize);
  if (QFontInfo(font).family() != family) {
    QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
  }
  QCOMPARE(IsFixedPitch(font), fixedPitch);
}

void AnswerFontTest::answerFontIsFixedPitchAt975Points() {
  const QFont font = AnswerFont();
  QCOMPARE(font.pointSizeF(), 9.75);
  QCOMPARE(font.weight(), QFont::Normal);
  const QFontMetricsF metrics(font);
  QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')),
           metrics.horizontalAdvance(QLatin1Char('W')));
  QCOMPARE(metrics.horizontalAdvance(QStringLiteral("Block        100    ")),
           20 * metrics.horizontalAdvance(QLatin1Char('0')));
}

void AnswerFontTest::aProportionalFontGivesWayToTheSystemsFixedFont() {
  QFont proportional(QStringLiteral("DejaVu Sans"));
  if (QFontInfo(proportional).family() != QStringLiteral("DejaVu Sans")) {
    QSKIP("DejaVu Sans is not installed");
  }
  const QFont chosen = AnswerFontFrom(proportional);
  QCOMPARE(chosen.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  QCOMPARE(chosen.pointSizeF(), 9.75);
  QVERIFY(IsFixedPitch(chosen));

  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  QCOMPARE(AnswerFontFrom(mono).family(), QStringLiteral("DejaVu Sans Mono"));
}

QTEST_MAIN(AnswerFontTest)
#include "answer_font_test.moc"
