// The input window's font: the toolkit's own where the captions fit, smaller where they do not.

#include <QFontInfo>
#include <QtTest>

#include "ui/windows/caption_fit.h"

using namespace vandrel::ui;

class CaptionFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fontThatFits_data();
  void fontThatFits();
  void fontGivenInPixelsShrinksToo();
};

namespace {

QFont DejaVuSans(double points) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSizeF(points);
  return font;
}

}  // namespace

void CaptionFitTest::fontThatFits_data() {
  // The room, in pixels, beyond the width that the caption takes at 9 points.
  QTest::addColumn<int>("extra");
  QTest::addColumn<bool>("shrinks");
  QTest::newRow("ample room keeps the font") << 80 << false;
  QTest::newRow("just enough keeps the font") << 0 << false;
  QTest::newRow("one pixel short shrinks it") << -1 << true;
  QTest::newRow("a tenth short shrinks it") << -12 << true;
}

void CaptionFitTest::fontThatFits() {
  QFETCH(int, extra);
  QFETCH(bool, shrinks);
  const QFont font = DejaVuSans(9);
  if (QFontInfo(font).family() != QStringLiteral("DejaVu Sans")) {
    QSKIP("DejaVu Sans is not installed");
  }
  const QString caption = QStringLiteral("Default Record Size");
  const int room = CaptionWidth(font, caption) + extra;
  const std::vector<CaptionRoom> captions{{QStringLiteral("Length"), 60}, {caption, room}};
  const QFont fitting = FontThatFits(font, captions);
  QCOMPARE(fitting.family(), font.family());
  QCOMPARE(fitting.pointSizeF() < 9, shrinks);
  QVERIFY(CaptionWidth(fitting, caption) <= room);
  // No smaller than it has to be: a quarter point more would not fit.
  if (shrinks) {
    QVERIFY(CaptionWidth(DejaVuSans(fitting.pointSizeF() + 0.25), caption) > room);
  }
}

void CaptionFitTest::fontGivenInPixelsShrinksToo() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(12);
  if (QFontInfo(font).family() != QStringLiteral("DejaVu Sans")) {
    QSKIP("DejaVu Sans is not installed");
  }
  const QString caption = QStringLiteral("Default Record Size");
  const QFont fitting = FontThatFits(font, {{caption, 105}});
  QVERIFY(CaptionWidth(fitting, caption) <= 105);
  QVERIFY(QFontInfo(fitting).pixelSize() < 12);
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
