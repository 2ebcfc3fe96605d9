// Memory as the report grows: the peak resident size (VmHWM) and the resident size (VmRSS) of the
// process after the first table and after 10,000 tables, with the real windows. Goal: the peak
// after 10,000 tables less than 100 MB above the peak after the first table.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen bench_gui_report_memory [tables]

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "benchmarks/gui/report_session.h"

namespace {

// A "Vm...:  1234 kB" line of /proc/self/status, in kB; -1 when absent.
int64_t StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::strtoll(line.c_str() + field.size() + 1, nullptr, 10);
    }
  }
  return -1;
}

struct Memory {
  int64_t peak = StatusKilobytes("VmHWM");
  int64_t resident = StatusKilobytes("VmRSS");
};

double Megabytes(int64_t kilobytes) {
  return static_cast<double>(kilobytes) / 1024.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int tables = argc > 1 ? std::max(2, std::atoi(argv[1])) : 10000;

  vandrel::bench::ReportSession session(QStringLiteral("1000"), QStringLiteral("100"),
                                        QStringLiteral("10"));
  session.Calculate();
  const Memory first;
  while (session.Tables() < tables) {
    session.Next();
  }
  const Memory grown;

  std::printf("memory in MB (peak VmHWM, resident VmRSS):\n");
  std::printf("  after the first table:      peak %7.1f  resident %7.1f\n", Megabytes(first.peak),
              Megabytes(first.resident));
  std::printf("  after %lld tables (%.2f MB): peak %7.1f  resident %7.1f\n",
              static_cast<long long>(session.Tables()),
              static_cast<double>(session.ReportCharacters()) / 1e6, Megabytes(grown.peak),
              Megabytes(grown.resident));
  std::printf("  peak growth: %.1f MB (goal: under 100)\n", Megabytes(grown.peak - first.peak));
  return 0;
}
