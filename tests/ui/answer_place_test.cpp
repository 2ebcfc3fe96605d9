// The answer window's first place: next to the input window, never over its Calculate and Next,
// within the free area of the screen. Every expected rectangle is worked out by hand from the
// rooms right of, below, left of and above the input window.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QtTest>

#include "ui/windows/answer_place.h"

using namespace vandrel::ui;

namespace {

// Openbox's frame: a 1-pixel border and a title bar of 20 pixels above it.
const QMargins kOpenbox(1, 21, 1, 1);
// The classic opening size, 10200 x 2895 twips.
const QSize kClassic(680, 193);
// The input window of 260 x 423 pixels (its controls and a menu bar of 22) with openbox's frame.
const QSize kInputFramed(262, 445);
// Calculate and Next, 129 x 17 pixels each, 40 pixels from the client area's left and 352 and
// 376 below it, under the menu bar.
QRect Commands(QPoint inputFrame, QMargins frame) {
  return {inputFrame + QPoint(frame.left() + 40, frame.top() + 22 + 352), QSize(129, 41)};
}

QRect Framed(QRect client, QMargins frame) {
  return client.marginsAdded(frame);
}

}  // namespace

class AnswerPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void placed_data();
  void placed();
};

void AnswerPlaceTest::placed_data() {
  QTest::addColumn<QRect>("input");
  QTest::addColumn<QRect>("commands");
  QTest::addColumn<QSize>("opening");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("client");

  const auto row = [](const char* name, QPoint inputAt, QSize opening, QMargins frame,
                      QRect available, QRect client) {
    QTest::newRow(name) << QRect(inputAt, kInputFramed) << Commands(inputAt, frame) << opening
                        << frame << available << client;
  };
  // 509 pixels right of the input window hold 507 of the 680; the 290 below it hold the whole
  // window (215 with its frame), level with the input window's left edge.
  row("1280 x 1024, input window in the middle: below it", QPoint(509, 289), kClassic, kOpenbox,
      QRect(0, 0, 1280, 1024), QRect(510, 755, 680, 193));
  // Right: 800 - 531 = 269, less the frame 267 wide, the whole height: 267 x 193 = 51531
  // pixels; below: 78 - 22 = 56 high, 680 x 56 = 38080; left as much as right, which comes
  // first.
  row("800 x 600, input window in the middle: beside it, narrower", QPoint(269, 77), kClassic,
      kOpenbox, QRect(0, 0, 800, 600), QRect(532, 98, 267, 193));
  // Scale 2 on 1280 x 1024: 640 x 512. Right: 640 - 451 = 189, less the frame 187; below: 27,
  // less the frame 5.
  row("scale 2 on 1280 x 1024: beside it", QPoint(189, 40), kClassic, kOpenbox,
      QRect(0, 0, 640, 512), QRect(452, 61, 187, 193));
  // Scale 2 on 1024 x 768: 512 x 384, lower than the input window. Right: 512 - 262 = 250,
  // less the frame 248.
  row("scale 2 on 1024 x 768: beside the input window that leaves the screen", QPoint(0, 0),
      kClassic, kOpenbox, QRect(0, 0, 512, 384), QRect(263, 21, 248, 193));
  // Scale 2 on 800 x 600: 400 x 300. Right of the input window 400 - 262 = 138, less the frame
  // 136, narrower than the least 160, and nothing below it: the rooms beside its commands, at
  // 41..169 x 395..435, below the screen. Above them the whole screen, 398 x 193 = 76814;
  // right of them 230 - 2 = 228 x 193. Its frame ends at the screen's bottom: 300 - 215 = 85.
  row("scale 2 on 800 x 600: no room beside the input window, above its commands", QPoint(0, 0),
      kClassic, kOpenbox, QRect(0, 0, 400, 300), QRect(1, 106, 398, 193));
  // Right: 800 - 262 = 538, less the frame 536 x 193 = 103448; below: 155 - 22 = 133 high,
  // 680 x 133 = 90440.
  row("input window at the top left corner", QPoint(0, 0), kClassic, kOpenbox,
      QRect(0, 0, 800, 600), QRect(263, 21, 536, 193));
  // No room on the right; below, the 682-pixel frame moves left from 1018 to 1280 - 682 = 598.
  row("input window at the right edge", QPoint(1018, 0), kClassic, kOpenbox,
      QRect(0, 0, 1280, 1024), QRect(599, 466, 680, 193));
  // Left and above hold it whole, left first: its frame ends where the input window's begins,
  // 1018 - 682 = 336, level with the input window's top, 579.
  row("input window at the bottom right corner", QPoint(1018, 579), kClassic, kOpenbox,
      QRect(0, 0, 1280, 1024), QRect(337, 600, 680, 193));
  // Above the input window, whose top is at 579: 579 - 215 = 364. Right of it only 1018 - 2 =
  // 1016 of the 1200.
  row("input window at the bottom, the room above it", QPoint(0, 579), QSize(1200, 193), kOpenbox,
      QRect(0, 0, 1280, 1024), QRect(1, 385, 1200, 193));
  // A panel of 30 pixels at the top and a frame of 4 pixels with a title bar of 20 more: below
  // the input window's bottom, 30 + 445 = 475, the frame of 688 x 221 fits whole.
  row("a panel and a wider frame", QPoint(509, 30), kClassic, QMargins(4, 24, 4, 4),
      QRect(0, 30, 1280, 994), QRect(513, 499, 680, 193));
  // A format's first view of 1000 x 400: right, 507 x 400 = 202800; below, 1000 x 268 =
  // 268000, its frame moved left to 1280 - 1002 = 278.
  row("a format's larger first view: below, lower", QPoint(509, 289), QSize(1000, 400), kOpenbox,
      QRect(0, 0, 1280, 1024), QRect(279, 755, 1000, 268));
  // No screen: the opening size, right of the input window, from 10 + 262 + 1.
  row("no screen", QPoint(10, 20), kClassic, kOpenbox, QRect(), QRect(273, 41, 680, 193));

  // The input window fills the free area: the rooms beside its commands, at 41..169 x 397..437.
  // Above them: 397 - 22 = 375 high, 638 x 193 = 123134; right of them: 470 - 2 = 468 x 193.
  QTest::newRow("input window as large as the screen: above its commands")
      << QRect(0, 0, 640, 480) << QRect(41, 397, 129, 41) << kClassic << kOpenbox
      << QRect(0, 0, 640, 480) << QRect(1, 203, 638, 193);
  // No room anywhere: the free area at its top left, as much of the window as it holds.
  QTest::newRow("no room at all") << QRect(0, 0, 100, 100) << QRect(0, 0, 100, 100) << kClassic
                                  << kOpenbox << QRect(0, 0, 100, 100) << QRect(1, 21, 98, 78);
}

void AnswerPlaceTest::placed() {
  QFETCH(QRect, input);
  QFETCH(QRect, commands);
  QFETCH(QSize, opening);
  QFETCH(QMargins, frame);
  QFETCH(QRect, available);
  QFETCH(QRect, client);
  const QRect placed = AnswerClientRect({.input = input,
                                         .commands = commands,
                                         .opening = opening,
                                         .frame = frame,
                                         .available = available});
  QCOMPARE(placed, client);
  if (!available.isEmpty()) {
    QVERIFY(available.contains(Framed(placed, frame)));
  }
  if (commands != available) {
    QVERIFY(!Framed(placed, frame).intersects(commands));
  }
}

QTEST_MAIN(AnswerPlaceTest)
#include "answer_place_test.moc"
