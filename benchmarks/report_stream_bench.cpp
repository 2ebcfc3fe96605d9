// vandrel-report streaming many tables to /dev/null, against `head -c` writing the same number of
// bytes from /dev/zero, run by turns in the same process so that both see the same machine: wall
// and CPU time, and their ratios. Then the program's threads, and its peak memory for a short
// and a very long report, to show that it does not grow. Run it on one CPU (taskset -c N).
// Goals: both ratios 3 or less; the same stream in 9.5 within 1.6 times the classic stream; one
// thread, peak memory at 1,000,000 tables within 1 MiB of one table's.
//
// Usage: bench_report_stream [runs] [tables] [other vandrel-report...]   (defaults 11, 100000)
// Other programs given (an older build, say) are timed by turns with the built one.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks/process_run.h"

namespace {

using vandrel::bench::Median;
using vandrel::bench::Run;
using vandrel::bench::Spawn;

std::vector<std::string> ReportCommand(const std::string& program, long tables, bool crlf,
                                       const char* fileFormat = nullptr) {
  std::vector<std::string> command = {program,  "--count", "1000",
                                      "--size", "100",     "--key",
                                      "10",     "--next",  std::to_string(tables - 1)};
  if (crlf) {
    command.push_back("--crlf");
  }
  if (fileFormat != nullptr) {
    command.insert(command.end(), {"--file-format", fileFormat});
  }
  return command;
}

// The size of the report, measured by writing it once to a file.
long long ReportBytes(const std::string& program, long tables, bool crlf) {
  char path[] = "/tmp/bench_report_stream_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    std::perror("mkstemp");
    std::exit(1);
  }
  close(fd);
  Spawn(ReportCommand(program, tables, crlf), path);
  struct stat info {};
  stat(path, &info);
  unlink(path);
  return static_cast<long long>(info.st_size);
}

struct Figures {
  std::vector<double> wall, cpu, wallRatio, cpuRatio;
};

void CompareWithHead(const std::vector<std::string>& programs, long tables, bool crlf, int runs) {
  const long long bytes = ReportBytes(programs[0], tables, crlf);
  const std::vector<std::string> head = {"head", "-c", std::to_string(bytes), "/dev/zero"};
  std::vector<Figures> figures(programs.size());
  std::vector<double> headWall, headCpu;
  for (int i = 0; i < runs; ++i) {
    const Run h = Spawn(head, "/dev/null");
    headWall.push_back(h.seconds);
    headCpu.push_back(h.cpuSeconds);
    for (std::size_t p = 0; p < programs.size(); ++p) {
      const Run r = Spawn(ReportCommand(programs[p], tables, crlf), "/dev/null");
      figures[p].wall.push_back(r.seconds);
      figures[p].cpu.push_back(r.cpuSeconds);
      figures[p].wallRatio.push_back(r.seconds / h.seconds);
      figures[p].cpuRatio.push_back(r.cpuSeconds / std::max(h.cpuSeconds, 1e-4));
    }
  }
  std::printf("%ld tables, %s, %lld bytes, median of %d runs by turns:\n", tables,
              crlf ? "--crlf" : "LF", bytes, runs);
  std::printf("  %-40s %9s %9s %11s %11s\n", "", "wall ms", "CPU ms", "wall ratio", "CPU ratio");
  std::printf("  %-40s %9.1f %9.1f\n", "head -c", 1e3 * Median(headWall), 1e3 * Median(headCpu));
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::printf("  %-40s %9.1f %9.1f %11.2f %11.2f\n", programs[p].c_str(),
                1e3 * Median(figures[p].wall), 1e3 * Median(figures[p].cpu),
                Median(figures[p].wallRatio), Median(figures[p].cpuRatio));
  }
  std::printf("  (ratios: medians of the per-run ratios to head -c; goal: 3 or less)\n");
}

// The same stream in the 9.5 format against the classic stream, by turns: wall and CPU time and
// their ratios. Its tables are wider and open with the inputs line, so it writes more bytes.
void CompareFormatWithClassic(const std::string& program, long tables, int runs) {
  std::vector<double> classicCpu, formatCpu, wallRatio, cpuRatio;
  for (int i = 0; i < runs; ++i) {
    const Run classic = Spawn(ReportCommand(program, tables, false), "/dev/null");
    const Run format = Spawn(ReportCommand(program, tables, false, "9.5"), "/dev/null");
    classicCpu.push_back(classic.cpuSeconds);
    formatCpu.push_back(format.cpuSeconds);
    wallRatio.push_back(format.seconds / classic.seconds);
    cpuRatio.push_back(format.cpuSeconds / std::max(classic.cpuSeconds, 1e-4));
  }
  std::printf("%ld tables in 9.5 against classic, median of %d runs by turns:\n", tables, runs);
  std::printf("  classic %.1f CPU ms, 9.5 %.1f CPU ms; wall ratio %.2f, CPU ratio %.2f\n",
              1e3 * Median(classicCpu), 1e3 * Median(formatCpu), Median(wallRatio),
              Median(cpuRatio));
  std::printf("  (goal: 1.6 or less)\n");
}

void ThreadsAndMemory(const std::vector<std::string>& programs, int runs) {
  std::printf("threads at most, and peak memory (max RSS, median of %d runs):\n", runs);
  for (const std::string& program : programs) {
    std::printf("  %s\n", program.c_str());
    std::printf("    threads at most over 100000 tables: %d\n",
                Spawn(ReportCommand(program, 100000, false), "/dev/null", true).mostThreads);
    long oneTable = 0;
    for (const long tables : {1L, 1000L, 100000L, 1000000L}) {
      std::vector<long> rss;
      rss.reserve(static_cast<std::size_t>(runs));
      for (int i = 0; i < runs; ++i) {
        rss.push_back(Spawn(ReportCommand(program, tables, false), "/dev/null").maxRssKb);
      }
      const long median = Median(rss);
      oneTable = tables == 1 ? median : oneTable;
      std::printf("    %7ld tables   %6ld KiB   (%+ld KiB on one table; goal: within 1024)\n",
                  tables, median, median - oneTable);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const long tables = argc > 2 ? std::max(1L, std::atol(argv[2])) : 100000;
  std::vector<std::string> programs = {VANDREL_REPORT_PATH};
  programs.insert(programs.end(), argv + std::min(argc, 3), argv + argc);
  CompareWithHead(programs, tables, false, runs);
  CompareWithHead(programs, tables, true, runs);
  CompareFormatWithClassic(programs[0], tables, runs);
  for (const std::string& program : programs) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
      times.push_back(Spawn(ReportCommand(program, 1, false), "/dev/null").seconds);
    }
    std::printf("one table, start-up included: %.2f ms  %s\n", 1e3 * Median(times),
                program.c_str());
  }
  ThreadsAndMemory(programs, std::max(1, runs / 3));
  return 0;
}
