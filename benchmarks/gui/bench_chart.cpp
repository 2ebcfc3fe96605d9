// The chart window's cost: opening it, and Next with it open against Next without it, for a
// 9.5 table of ten keys (1,000,000 records of 100 bytes, keys of 10 to 100 bytes), each press
// timed to the end of the layout and painting it starts in every window, with the real windows.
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
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "benchmarks/gui/report_session.h"
#include "ui/chart_window.h"
#include "ui/input_window.h"
#include "ui/view_menu.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 31;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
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
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::vector<double> TimeNexts(vandrel::ui::InputWindow& form1) {
  std::vector<double> millis;
  millis.reserve(kSamples);
  auto& next = Control<QPushButton>(form1, QStringLiteral("NextCalculate"));
  for (int i = 0; i < kSamples; ++i) {
    millis.push_back(TimeOf([&next] { next.click(); }));
  }
  return millis;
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
  QApplication app(argc, argv);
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

  const std::vector<double> without = TimeNexts(form1);
  auto& view = Control<QAction>(form1, QStringLiteral("ViewChart"));
  const double opening = TimeOf([&view] { view.trigger(); });
  if (vandrel::ui::OpenChart(form1) == nullptr) {
    std::fprintf(stderr, "View > Chart opened no chart window\n");
    return EXIT_FAILURE;
  }
  const std::vector<double> with = TimeNexts(form1);

  const double withoutMedian = Median(without);
  const double withMedian = Median(with);
  std::printf("Chart of a 9.5 table of ten keys, in milliseconds:\n");
  std::printf("  opening the chart window:        %7.2f (goal: at most 30)\n", opening);
  std::printf("  Next, chart closed (median of %d): %7.2f\n", kSamples, withoutMedian);
  std::printf("  Next, chart open (median of %d):   %7.2f (goal: at most 30)\n", kSamples,
              withMedian);
  std::printf("  ratio open / closed: %.2f (goal: at most 1.5)\n", withMedian / withoutMedian);
  return 0;
}
