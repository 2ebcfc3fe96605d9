// The report's font: 9.75 points and of fixed pitch, whatever "Courier" resolves to, with lines
// short enough for a whole table in the first view.

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QtTest>

#include "ui/windows/answer_font.h"

using namespace vandrel::ui;

class AnswerFontTest : public QObject {
  Q_OBJECT

 private slots:
  void fixedPitchIsMeasured_data();
  void fixedPitchIsMeasured();
  void answerFontIsFixedPitchAt975Points();
  void aProportionalFontGivesWayToTheSystemsFixedFont();
  void lineHeight_data();
  void lineHeight();
  void answerFontFitsTheRoom_data();
  void answerFontFitsTheRoom();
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

namespace {

// The room of the first view at the opening size on Qt's own style: the text box's viewport of
// 664 x 177 pixels less the 4-pixel margin before the first column.
const QSizeF kOpeningRoom(660, 177);

// The face a font resolves to, without the foundry that fontconfig adds ("Nimbus Mono PS [urw]").
QString FaceOf(const QFont& font) {
  return QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
}

QFont Installed(const QString& family) {
  QFont font(family);
  font.setPointSizeF(kAnswerPointSize);
  return FaceOf(font) == family ? font : QFont();
}

}  // namespace

void AnswerFontTest::answerFontIsFixedPitchAt975Points() {
  const QFont font = AnswerFont(kOpeningRoom);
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

// Heights at 9.75 points (13 pixels): the face's ascent and descent, each rounded up.
void AnswerFontTest::lineHeight_data() {
  QTest::addColumn<QString>("family");
  QTest::addColumn<qreal>("height");
  QTest::newRow("Liberation Mono") << "Liberation Mono" << 15.0;
  QTest::newRow("DejaVu Sans Mono") << "DejaVu Sans Mono" << 16.0;
  QTest::newRow("Nimbus Mono PS, what Courier resolves to") << "Nimbus Mono PS" << 18.0;
}

void AnswerFontTest::lineHeight() {
  QFETCH(QString, family);
  QFETCH(qreal, height);
  const QFont font = Installed(family);
  if (font == QFont()) {
    QSKIP(qPrintable(family + QStringLiteral(" is not installed")));
  }
  QCOMPARE(LineHeight(font), height);
  // Eleven lines, "Block" to "Answer", and 81 columns.
  QCOMPARE(TableFits(font, QSizeF(660, 11 * height)), true);
  QCOMPARE(TableFits(font, QSizeF(660, 11 * height - 1)), false);
  QCOMPARE(TableFits(font, QSizeF(81 * 7.8 - 1, 200)), false);
}

// Courier comes first where its lines are short enough; else a face of Courier's widths with
// shorter lines; where none fits, the one with the shortest lines.
void AnswerFontTest::answerFontFitsTheRoom_data() {
  QTest::addColumn<QSizeF>("room");
  QTest::addColumn<QString>("face");
  QTest::newRow("opening size: Courier's 18-pixel lines do not fit")
      << kOpeningRoom << "Liberation Mono";
  QTest::newRow("room for eleven 18-pixel lines: Courier") << QSizeF(660, 198) << "Nimbus Mono PS";
  QTest::newRow("room for no face: the shortest lines") << QSizeF(660, 100) << "Liberation Mono";
}

void AnswerFontTest::answerFontFitsTheRoom() {
  QFETCH(QSizeF, room);
  QFETCH(QString, face);
  if (FaceOf(QFont(QStringLiteral("Courier"))) != QStringLiteral("Nimbus Mono PS") ||
      Installed(QStringLiteral("Liberation Mono")) == QFont()) {
    QSKIP("Courier does not resolve to Nimbus Mono PS, or Liberation Mono is not installed");
  }
  const QFont font = AnswerFont(room);
  QCOMPARE(FaceOf(font), face);
  QCOMPARE(font.pointSizeF(), 9.75);
  QVERIFY(IsFixedPitch(font));
}

QTEST_MAIN(AnswerFontTest)
#include "answer_font_test.moc"
