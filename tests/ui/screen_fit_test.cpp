// The opening size of a window on a screen too small for it. The program runs here with
// QT_SCALE_FACTOR=2 on Qt's offscreen platform, on a screen of 900 x 800 pixels that is then
// 450 x 400: lower than the input window, and wide enough for the answer window beside it.

#include <QChartView>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include "tests/ui/ui_test_support.h"
#include "ui/chart/chart_window.h"
#include "ui/menus/help_menu.h"
#include "ui/menus/view_menu.h"
#include "ui/windows/screen_fit.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void fittedClientSize_data();
  void fittedClientSize();
  void frameAround_data();
  void frameAround();
  void answerWindowOpensBesideTheInputWindowWithinTheScreen();
  void helpWindowOpensNoLargerThanTheScreen();
  void chartWindowOpensNoLargerThanTheScreen();
  void aboutIconIsDrawnForTheScreensPixels();
};

void ScreenFitTest::fittedClientSize_data() {
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("fitted");
  const QMargins openbox(1, 21, 1, 1);
  QTest::newRow("room to spare") << openbox << QRect(0, 0, 1280, 1024) << QSize(680, 193);
  QTest::newRow("just room with the frame") << openbox << QRect(0, 0, 682, 215) << QSize(680, 193);
  QTest::newRow("a scale factor of 2 on 1280 pixels")
      << openbox << QRect(0, 0, 640, 512) << QSize(638, 193);
  QTest::newRow("too low") << openbox << QRect(0, 30, 1280, 150) << QSize(680, 128);
  QTest::newRow("too narrow and too low") << QMargins() << QRect(0, 0, 400, 100) << QSize(400, 100);
  QTest::newRow("no screen") << openbox << QRect() << QSize(680, 193);
  QTest::newRow("a frame larger than the screen")
      << QMargins(10, 10, 10, 10) << QRect(0, 0, 15, 15) << QSize(1, 1);
}

void ScreenFitTest::fittedClientSize() {
  QFETCH(QMargins, frame);
  QFETCH(QRect, available);
  QFETCH(QSize, fitted);
  QCOMPARE(FittedClientSize(QSize(680, 193), frame, available), fitted);
}

void ScreenFitTest::frameAround_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QMargins>("margins");
  const QRect client(100, 120, 680, 193);
  QTest::newRow("openbox's frame") << QRect(99, 100, 682, 214) << QMargins(1, 20, 1, 1);
  QTest::newRow("no frame") << client << QMargins();
  // openbox under load: the frame at the window's place, but not yet of its size.
  QTest::newRow("a frame of one pixel") << QRect(99, 100, 1, 1) << QMargins();
  QTest::newRow("a frame of the window's last place") << QRect(500, 300, 682, 214) << QMargins();
  QTest::newRow("a frame a pixel too narrow") << QRect(99, 100, 680, 214) << QMargins();
}

// What the answer, chart and help windows fit themselves to once they are shown: a frame that
// does not hold the window is none, or they would take the room of its negative margins.
void ScreenFitTest::frameAround() {
  QFETCH(QRect, frame);
  QFETCH(QMargins, margins);
  QCOMPARE(FrameAround(frame, QRect(100, 120, 680, 193)), margins);
}

void ScreenFitTest::answerWindowOpensBesideTheInputWindowWithinTheScreen() {
  QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 450, 400));
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  // The offscreen platform frames a window with 2 screen pixels on each side.
  QCOMPARE(FrameMargins(form1), QMargins(1, 1, 1, 1));
  QCOMPARE(FrameMargins(*form2), QMargins(1, 1, 1, 1));
  // The input window, 262 pixels wide with its frame at the top left corner, leaves 188 of the
  // screen's 450 on its right and none below it, as it is higher than the screen: the answer
  // window goes right of it, level with its top. At a scale factor it counts a pixel more of
  // frame on each side: 188 - 4 = 184 wide, more than the least 160, from 262 + 2 = 264, 2
  // pixels down.
  QCOMPARE(form1.frameGeometry(), QRect(0, 0, 262, 403 + form1.menuBar().height()));
  QCOMPARE(form2->geometry(), QRect(264, 2, 184, 193));
  QCOMPARE(AnswerBox(form2)->geometry(), QRect(0, 0, 184, 193));
  // The input window's controls stand at fixed places: it keeps its size, its client area below
  // the menu bar.
  QCOMPARE(form1.clientArea().size(), QSize(260, 401));
  QCOMPARE(form1.size(), QSize(260, 401 + form1.menuBar().height()));
}

// The help window, larger than the screen at its opening size, opens as large as the screen
// allows with its frame.
void ScreenFitTest::helpWindowOpensNoLargerThanTheScreen() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  QTest::keyClick(&form1, Qt::Key_F1);
  auto* help = form1.findChild<QTextBrowser*>(QStringLiteral("ReadingTheReport"));
  QVERIFY(help != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(help));
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QCOMPARE(help->size(), QSize(448, 398));
  QCOMPARE(FrameMargins(*help), QMargins(1, 1, 1, 1));
}

// The chart window, 820 x 860 where there is room, opens as large as the screen allows with its
// frame, its charts within it.
void ScreenFitTest::chartWindowOpensNoLargerThanTheScreen() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  ChartWindow& chart = ShowChart(form1);
  QVERIFY(QTest::qWaitForWindowExposed(&chart));
  QCOMPARE(chart.size(), QSize(448, 398));
  QCOMPARE(FrameMargins(chart), QMargins(1, 1, 1, 1));
  QVERIFY(chart.growthView().isVisible());
  const QRect lower(chart.growthView().mapTo(&chart, QPoint(0, 0)), chart.growthView().size());
  QVERIFY(chart.rect().contains(lower));
  chart.close();
}

// At a scale factor of 2 the About box's 32-pixel icon is the icon's 64 x 64 picture, pixel for
// pixel, not the 32 x 32 one blown up.
void ScreenFitTest::aboutIconIsDrawnForTheScreensPixels() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&form1));
  ShowAboutVandrel(form1);
  auto* box = form1.findChild<QDialog*>(QStringLiteral("AboutVandrel"));
  QVERIFY(box != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(box));
  const auto* icon = box->findChild<QLabel*>(QStringLiteral("AboutIcon"));
  QVERIFY(icon != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  const QPixmap shown = icon->pixmap();
  QCOMPARE(shown.devicePixelRatio(), 2.0);
  QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
  QImage picture(QStringLiteral(":/vandrel/vandrel-64.png"));
  QCOMPARE(picture.size(), QSize(64, 64));
  picture.setDevicePixelRatio(2);
  QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32),
           picture.convertToFormat(QImage::Format_ARGB32));
  box->close();
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
