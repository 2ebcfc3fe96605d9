// The chart window on a screen of 800 x 600 pixels: it opens within the screen, follows the
// user's resizing, closes with Escape and Ctrl+W, passes Next and Quit to the run, and before
// any Calculate shows one line in place of the charts.

#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/table_series.h"
#include "ui/menus/view_menu.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// Opens the chart as the user does from the input window, with Ctrl+G.
ChartWindow* OpenByKey(InputWindow& form1) {
  form1.activateWindow();
  if (!QTest::qWaitForWindowActive(&form1)) {
    return nullptr;
  }
  QTest::keyClick(&form1, Qt::Key_G, Qt::ControlModifier);
  ChartWindow* chart = OpenChart(form1);
  if (chart == nullptr || !QTest::qWaitForWindowExposed(chart)) {
    return nullptr;
  }
  // The keys that follow go to the chart, not to the input window behind it.
  const bool active =
      QTest::qWaitFor([chart] { return QApplication::activeWindow() == chart; }, 5000);
  return active ? chart : nullptr;
}

QLabel* NoReportLine(ChartWindow& chart) {
  return chart.findChild<QLabel*>(QStringLiteral("NoReport"));
}

// Where a widget of the window stands on the screen.
QRect OnScreen(const QWidget& widget) {
  return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

}  // namespace

class ChartScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void opensWithinTheScreen();
  void chartsFollowTheWindowsSize();
  void closesByKey_data();
  void closesByKey();
  void nextFromTheChart();
  void quitFromTheChart();
  void oneLineBeforeAnyCalculate();

 private:
  std::unique_ptr<InputWindow> form1_;
};

void ChartScreenTest::init() {
  form1_ = std::make_unique<InputWindow>();
}

void ChartScreenTest::cleanup() {
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

void ChartScreenTest::opensWithinTheScreen() {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QCOMPARE(screen, QRect(0, 0, 800, 600));
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  // The offscreen platform frames a window with 2 pixels on each side: 820 x 860 less the frame
  // in both directions.
  QCOMPARE(chart->size(), QSize(796, 596));
  QVERIFY2(screen.contains(chart->frameGeometry()),
           qPrintable(QStringLiteral("frame at %1,%2 %3 x %4")
                          .arg(chart->frameGeometry().x())
                          .arg(chart->frameGeometry().y())
                          .arg(chart->frameGeometry().width())
                          .arg(chart->frameGeometry().height())));
  // Both charts, the lower one whole, stand on the screen.
  QVERIFY(chart->tableView().isVisible());
  QVERIFY(chart->growthView().isVisible());
  QVERIFY(screen.contains(OnScreen(chart->tableView())));
  QVERIFY(screen.contains(OnScreen(chart->growthView())));
  QVERIFY(chart->growthView().height() > 200);
}

void ChartScreenTest::chartsFollowTheWindowsSize() {
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  const QSize table = chart->tableView().size();
  const QSize growth = chart->growthView().size();
  // As small as the screen of 800 x 600 at a scale of 2 has room for.
  chart->resize(400, 300);
  QTRY_COMPARE_WITH_TIMEOUT(chart->size(), QSize(400, 300), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(
      chart->tableView().width() < table.width() && chart->tableView().height() < table.height(),
      5000);
  QVERIFY(chart->growthView().width() < growth.width());
  QVERIFY(chart->growthView().height() < growth.height());
  QVERIFY(chart->rect().contains(
      QRect(chart->growthView().mapTo(chart, QPoint(0, 0)), chart->growthView().size())));
  // And back larger than it opened: the charts share the height.
  const QSize small = chart->growthView().size();
  chart->resize(790, 590);
  QTRY_VERIFY_WITH_TIMEOUT(chart->growthView().height() > small.height(), 5000);
  QVERIFY(chart->growthView().width() > small.width());
  QVERIFY(chart->tableView().height() > small.height());
}

void ChartScreenTest::closesByKey_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Escape") << int{Qt::Key_Escape} << int{Qt::NoModifier};
  QTest::newRow("Ctrl+W") << int{Qt::Key_W} << int{Qt::ControlModifier};
}

void ChartScreenTest::closesByKey() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  QPointer<ChartWindow> open = chart;
  QTest::keyClick(chart, static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
  QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
  DeleteClosedWindows();
  QVERIFY(open.isNull());
  // The report stays.
  QVERIFY(ShownAnswerWindow(*form1_) != nullptr);
  QVERIFY(form1_->isVisible());
}

void ChartScreenTest::nextFromTheChart() {
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  QCOMPARE(chart->tableSeries().Within(0).label(), QStringLiteral("100 bytes"));
  QTest::keyClick(chart, Qt::Key_N, Qt::ControlModifier);
  vandrel::InputsRecord inputs;
  inputs.recordCount = "1000";
  inputs.recordSize = "100";
  inputs.keys[0].length = "10";
  QCOMPARE(AnswerText(ShownAnswerWindow(*form1_)), ModelReport(inputs, 1));
  // The next table has records 5 bytes longer.
  QTRY_COMPARE_WITH_TIMEOUT(chart->tableSeries().Within(0).label(), QStringLiteral("105 bytes"),
                            5000);
}

void ChartScreenTest::quitFromTheChart() {
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  QPointer<ChartWindow> open = chart;
  QTest::keyClick(chart, Qt::Key_Q, Qt::ControlModifier);
  QTRY_VERIFY_WITH_TIMEOUT(!form1_->isVisible(), 5000);
  QTRY_VERIFY_WITH_TIMEOUT(ShownAnswerWindow(*form1_) == nullptr, 5000);
  QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
}

void ChartScreenTest::oneLineBeforeAnyCalculate() {
  form1_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
  ChartWindow* chart = OpenByKey(*form1_);
  QVERIFY(chart != nullptr);
  QLabel* line = NoReportLine(*chart);
  QVERIFY(line != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(line->isVisible());
  QCOMPARE(line->text(), QStringLiteral("Calculate a report to see its chart"));
  // No axes, legend or record length box: the charts are not shown at all.
  QVERIFY(!chart->charts().isVisible());
  QVERIFY(!chart->tableView().isVisible());
  QVERIFY(!chart->growthView().isVisible());
  auto* save = chart->findChild<QAction*>(QStringLiteral("SaveChartAs"));
  QVERIFY(save != nullptr);
  QVERIFY(!save->isEnabled());
  QCOMPARE(chart->size(), QSize(796, 596));

  // Calculate draws the report's table in the same window, in place of the line.
  TypeInputs(*form1_, FirstExampleTyped());
  QTest::mouseClick(Command(*form1_, QStringLiteral("Calculate")), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(chart->charts().isVisible(), 5000);
  QCOMPARE(OpenChart(*form1_), chart);
  QVERIFY(!line->isVisible());
  QVERIFY(save->isEnabled());
  QCOMPARE(chart->tableSeries().Within(0).label(), QStringLiteral("100 bytes"));
}

QTEST_MAIN(ChartScreenTest)
#include "chart_screen_test.moc"
