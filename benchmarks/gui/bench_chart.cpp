// The chart window's cost: opening it, and Next with it open against Next without it, for a
// 9.5 table of ten keys (1,000,000 records of 100 bytes, keys of 10 to 100 bytes), with the real
// windows. The chart is drawn after the report's window has painted the table, so a Next is timed
// twice: until the answer window has painted, and until the chart window has painted too and
// nothing is left to the event loop.
// Goals: opening and each redraw on Next within 30 ms; Next with the chart open within 1.5
// times Next without it.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_gui_chart

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "benchmarks/gui/paint_clock.h"
#include "benchmarks/gui/report_session.h"
#include "ui/chart/chart_window.h"
#include "ui/menus/view_menu.h"
#include "ui/windows/input_window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 31;
// A bound on waiting for a window to paint, far above any Next.
constexpr auto kPaintBound = std::chrono::seconds(10);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Millis(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

using vandrel::bench::PaintClock;

const QString kReport = QStringLiteral("Form2");
const QString kChart = QStringLiteral("ChartWindow");

PaintClock& Painting() {
  return *static_cast<PaintClock*>(QCoreApplication::instance());
}

template <typename T>
T& Control(const QObject& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (control == nullptr) {
    std::fprintf(stderr, "no control %s\n", qPrintable(name));
    std::exit(EXIT_FAILURE);
  }
  return *control;
}

// Milliseconds of one action and the work it leaves to the event loop.
double TimeOf(const std::function<void()>& act) {
  const auto start = Clock::now();
  act();
  vandrel::bench::ReportSession::Settle();
  return Millis(start, Clock::now());
}

struct NextTimes {
  std::vector<double> report;  // until the answer window has painted the table
  std::vector<double> all;     // until the chart window too, and nothing is left to do
};

// Each Next until the answer window, and the chart window when `chart`, have painted, and a turn
// of the event loop has had nothing more to paint.
NextTimes TimeNexts(vandrel::ui::InputWindow& form1, bool chart) {
  NextTimes times;
  // The chart's own leftovers after it opened are no part of the first Next.
  vandrel::bench::ReportSession::Settle();
  times.report.reserve(kSamples);
  times.all.reserve(kSamples);
  auto& next = Control<QPushButton>(form1, QStringLiteral("NextCalculate"));
  PaintClock& painting = Painting();
  for (int i = 0; i < kSamples; ++i) {
    painting.Forget();
    const auto start = Clock::now();
    next.click();
    for (;;) {
      const int64_t before = painting.paints();
      vandrel::bench::ReportSession::Settle();
      if (painting.PaintedAt(kReport) && (!chart || painting.PaintedAt(kChart)) &&
          painting.paints() == before) {
        break;
      }
      if (Clock::now() - start > kPaintBound) {
        std::fprintf(stderr, "Next painted no %s\n",
                     painting.PaintedAt(kReport) ? "chart" : "report");
        std::exit(EXIT_FAILURE);
      }
    }
    times.report.push_back(Millis(start, *painting.PaintedAt(kReport)));
    times.all.push_back(Millis(start, Clock::now()));
  }
  return times;
}

void ChooseFormat95(vandrel::ui::InputWindow& form1) {
  for (QAction* entry : form1.menuBar().actions()) {
    for (QAction* item : entry->menu() != nullptr ? entry->menu()->actions() : QList<QAction*>{}) {
      if (item->isCheckable() && item->text().remove(QLatin1Char('&')) == QStringLiteral("9.5")) {
        item->trigger();
        return;
      }
    }
  }
  std::fprintf(stderr, "no 9.5 in the Format menu\n");
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char* argv[]) {
  PaintClock app(argc, argv);
  vandrel::ui::InputWindow form1;
  form1.show();
  vandrel::bench::ReportSession::Settle();
  ChooseFormat95(form1);
  Control<QLineEdit>(form1, QStringLiteral("Record_Count")).setText(QStringLiteral("1000000"));
  Control<QLineEdit>(form1, QStringLiteral("Record_Size")).setText(QStringLiteral("100"));
  for (int k = 0; k < vandrel::kKeyRows; ++k) {
    Control<QLineEdit>(form1, QStringLiteral("Length_%1").arg(k))
        .setText(QString::number(10 * (k + 1)));
  }
  Control<QPushButton>(form1, QStringLiteral("Calculate")).click();
  vandrel::bench::ReportSession::Settle();

  const NextTimes without = TimeNexts(form1, false);
  auto& view = Control<QAction>(form1, QStringLiteral("ViewChart"));
  const double opening = TimeOf([&view] { view.trigger(); });
  if (vandrel::ui::OpenChart(form1) == nullptr) {
    std::fprintf(stderr, "View > Chart opened no chart window\n");
    return EXIT_FAILURE;
  }
  const NextTimes with = TimeNexts(form1, true);

  const double withoutReport = Median(without.report);
  const double withoutAll = Median(without.all);
  const double withReport = Median(with.report);
  const double withAll = Median(with.all);
  std::printf("Chart of a 9.5 table of ten keys, in milliseconds (medians of %d Nexts):\n",
              kSamples);
  std::printf("  opening the chart window:              %7.2f (goal: at most 30)\n", opening);
  std::printf("  Next, chart closed, report painted:    %7.2f\n", withoutReport);
  std::printf("  Next, chart closed, all done:          %7.2f\n", withoutAll);
  std::printf("  Next, chart open, report painted:      %7.2f\n", withReport);
  std::printf("  Next, chart open, chart painted:       %7.2f (goal: at most 30)\n", withAll);
  std::printf("  ratio open / closed, report painted: %.2f (goal: at most 1.5)\n",
              withReport / withoutReport);
  std::printf("  ratio open / closed, all done:       %.2f\n", withAll / withoutAll);
  return 0;
}
