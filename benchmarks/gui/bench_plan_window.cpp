// The plan window's cost: opening a plan file of 1,000 entries (9.5, 6.x and classic files of
// one to ten keys, each with a growth a year) until the plan window has painted its table, with
// the real windows: reading the file, sizing every entry, the table's columns fitted to their
// texts and the first paint.
// Goal: within 300 ms of opening.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_gui_plan_window

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "benchmarks/gui/paint_clock.h"
#include "plan/plan.h"
#include "plan/plan_file.h"
#include "ui/plan/plan_document.h"
#include "ui/plan/plan_menu.h"
#include "ui/windows/input_window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 1000;
constexpr int kSamples = 15;
constexpr double kGoalMs = 300;
// A bound on waiting for the window to paint, far above the goal.
constexpr auto kPaintBound = std::chrono::seconds(10);

using vandrel::bench::PaintClock;

const QString kPlanWindow = QStringLiteral("PlanWindow");

// A plan such as a database has: files of every kind and size, each with its own inputs.
vandrel::plan::Plan ThousandEntries() {
  using vandrel::FileFormat;
  constexpr FileFormat kFormats[] = {FileFormat::Format95, FileFormat::Format6x,
                                     FileFormat::Classic};
  vandrel::plan::Plan plan;
  plan.name = "A thousand files";
  for (int i = 0; i < kEntries; ++i) {
    vandrel::InputsRecord inputs;
    inputs.fileFormat = kFormats[i % 3];
    inputs.recordCount = std::to_string(1000 + int64_t{i} * 9973);
    inputs.recordSize = std::to_string(20 + (i * 37) % 2000);
    const int keys = inputs.fileFormat == FileFormat::Classic ? 1 : 1 + i % 10;
    for (int k = 0; k < keys; ++k) {
      inputs.keys[static_cast<std::size_t>(k)].length = std::to_string(4 + (i + k) % 60);
    }
    plan.entries.push_back(
        vandrel::plan::EntryOf("FILE" + std::to_string(i), inputs, std::to_string(100 + i * 11)));
  }
  return plan;
}

}  // namespace

int main(int argc, char* argv[]) {
  PaintClock application(argc, argv);
  QTemporaryDir folder;
  if (!folder.isValid()) {
    std::fputs("no temporary folder\n", stderr);
    return EXIT_FAILURE;
  }
  // The recent plans go to the benchmark's own folder, never to the user's settings.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
  const QString path = folder.filePath(QStringLiteral("thousand.vandrel"));
  {
    vandrel::ui::PlanDocument written;
    for (const vandrel::plan::PlanEntry& entry : ThousandEntries().entries) {
      if (!written.Add(entry).ok()) {
        std::fputs("an entry of the plan was refused\n", stderr);
        return EXIT_FAILURE;
      }
    }
    if (!written.Save(path).ok()) {
      std::fputs("the plan could not be written\n", stderr);
      return EXIT_FAILURE;
    }
  }

  vandrel::ui::InputWindow form1;
  form1.show();
  std::vector<double> samples;
  for (int sample = 0; sample < kSamples; ++sample) {
    application.Forget();
    const Clock::time_point start = Clock::now();
    if (!form1.planMenu().OpenPlanAt(path, false)) {
      std::fputs("the plan did not open\n", stderr);
      return EXIT_FAILURE;
    }
    while (!application.PaintedAt(kPlanWindow) && Clock::now() - start < kPaintBound) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const std::optional<Clock::time_point> painted = application.PaintedAt(kPlanWindow);
    if (!painted) {
      std::fputs("the plan window never painted\n", stderr);
      return EXIT_FAILURE;
    }
    samples.push_back(std::chrono::duration<double, std::milli>(*painted - start).count());
    if (form1.planMenu().document().entryCount() != kEntries) {
      std::fputs("the plan window does not show every entry\n", stderr);
      return EXIT_FAILURE;
    }
  }
  const double first = samples.front();
  std::sort(samples.begin(), samples.end());
  const double median = samples[samples.size() / 2];
  std::printf(
      "plan window, %d entries: opened and painted in %.1f ms (median of %d; first "
      "%.1f ms, fastest %.1f ms, slowest %.1f ms); goal %.0f ms: %s\n",
      kEntries, median, kSamples, first, samples.front(), samples.back(), kGoalMs,
      median <= kGoalMs ? "met" : "MISSED");
  return EXIT_SUCCESS;
}
