// Next stays instant however long the report grows: the time of one Next (the click, the new
// table appended to the text box, and the layout and painting that follow) near the start of the
// report and after 10,000 tables, in one run with the real windows. Goal: late within 1.5 times
// early.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_gui_next_append [tables]

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "benchmarks/gui/report_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 31;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Times kSamples presses of Next, one by one, in microseconds.
std::vector<double> TimeNexts(vandrel::bench::ReportSession& session) {
  std::vector<double> micros;
  for (int i = 0; i < kSamples; ++i) {
    const auto start = Clock::now();
    session.Next();
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return micros;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int tables = argc > 1 ? std::max(2 * kSamples + 1, std::atoi(argv[1])) : 10000;

  vandrel::bench::ReportSession session(QStringLiteral("1000"), QStringLiteral("100"),
                                        QStringLiteral("10"));
  session.Calculate();
  const std::vector<double> early = TimeNexts(session);
  while (session.Tables() < tables) {
    session.Next();
  }
  const int64_t grown = session.Tables();
  const int64_t grownCharacters = session.ReportCharacters();
  const std::vector<double> late = TimeNexts(session);

  const double earlyMedian = Median(early);
  const double lateMedian = Median(late);
  std::printf("Next, median of %d presses each, in microseconds:\n", kSamples);
  std::printf("  tables 2 to %d:          %9.1f\n", kSamples + 1, earlyMedian);
  std::printf("  after %lld tables (%.2f MB): %9.1f\n", static_cast<long long>(grown),
              static_cast<double>(grownCharacters) / 1e6, lateMedian);
  std::printf("  ratio late / early: %.2f (goal: at most 1.5)\n", lateMedian / earlyMedian);
  return 0;
}
