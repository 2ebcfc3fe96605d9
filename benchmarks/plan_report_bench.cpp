// vandrel-report --plan of a plan of many entries, against `--next N-1` of one of its entries
// given as options, which builds as many tables: both run by turns in the same process, so that
// both see the same machine, wall and CPU time and their ratios. The plan mixes the classic
// estimate and every format, a third of its entries with growth; the single entry is timed once
// in the classic estimate and once in 9.5, whose tables are wider. Run it on one CPU (taskset -c
// N). Goal: --plan within 3 times --next N-1 of either. Then the plan of one entry, whose time
// is the start-up's, and from it the time an entry takes.
//
// Usage: bench_plan_report [runs] [entries]   (defaults 11, 1000)

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "benchmarks/bench_plan.h"
#include "benchmarks/process_run.h"
#include "model/file_format.h"
#include "plan/plan.h"
#include "plan/plan_file.h"

namespace {

using vandrel::bench::Median;
using vandrel::bench::Run;

// Runs a program with its standard output sent to /dev/null; exits on any failure (a plan with
// an entry that cannot be sized included), since figures from a failed run would mislead.
Run Spawn(const std::vector<std::string>& command) {
  return vandrel::bench::Spawn(command, "/dev/null");
}

// The options that give the same inputs.
std::vector<std::string> EntryOptions(long i) {
  const vandrel::InputsRecord inputs = vandrel::bench::PlanEntryInputs(i);
  return {"--file-format", std::string(vandrel::FileFormatName(inputs.fileFormat)),
          "--count",       inputs.recordCount,
          "--size",        inputs.recordSize,
          "--key",         "10",
          "--dup-key",     "20"};
}

// Writes the plan of `entries` entries to a new file, and gives its path.
std::string WritePlan(long entries) {
  char path[] = "/tmp/bench_plan_report_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    std::perror("mkstemp");
    std::exit(1);
  }
  close(fd);
  std::ofstream(path, std::ios::binary)
      << vandrel::plan::PlanText(vandrel::bench::BenchmarkPlan(entries));
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const long entries = argc > 2 ? std::max(1L, std::atol(argv[2])) : 1000;
  const std::string program = VANDREL_REPORT_PATH;
  const std::string planPath = WritePlan(entries);
  const std::vector<std::string> planCommand = {program, "--plan", planPath};
  // Entry 0 is classic, entry 5 in 9.5.
  struct Single {
    const char* name;
    std::vector<std::string> command;
    std::vector<double> wall, cpu, wallRatio, cpuRatio;
  };
  std::vector<Single> singles = {{"classic (entry 0)", {}, {}, {}, {}, {}},
                                 {"9.5 (entry 5)", {}, {}, {}, {}, {}}};
  for (std::size_t s = 0; s < singles.size(); ++s) {
    singles[s].command = {program};
    const std::vector<std::string> options = EntryOptions(s == 0 ? 0 : 5);
    singles[s].command.insert(singles[s].command.end(), options.begin(), options.end());
    singles[s].command.insert(singles[s].command.end(), {"--next", std::to_string(entries - 1)});
  }
  std::vector<double> planWall, planCpu;
  for (int i = 0; i < runs; ++i) {
    const Run plan = Spawn(planCommand);
    planWall.push_back(plan.seconds);
    planCpu.push_back(plan.cpuSeconds);
    for (Single& single : singles) {
      const Run run = Spawn(single.command);
      single.wall.push_back(run.seconds);
      single.cpu.push_back(run.cpuSeconds);
      single.wallRatio.push_back(plan.seconds / run.seconds);
      single.cpuRatio.push_back(plan.cpuSeconds / std::max(run.cpuSeconds, 1e-4));
    }
  }
  // What one entry costs: the plan of one entry, for the start-up and the reading of a file.
  const std::string onePath = WritePlan(1);
  std::vector<double> oneWall;
  oneWall.reserve(static_cast<std::size_t>(runs));
  for (int i = 0; i < runs; ++i) {
    oneWall.push_back(Spawn({program, "--plan", onePath}).seconds);
  }
  unlink(onePath.c_str());
  unlink(planPath.c_str());
  std::printf(
      "--plan of %ld entries against --next %ld of one entry, median of %d runs by turns:\n",
      entries, entries - 1, runs);
  std::printf("  %-36s %9s %9s %11s %11s\n", "", "wall ms", "CPU ms", "wall ratio", "CPU ratio");
  std::printf("  %-36s %9.1f %9.1f\n", "--plan", 1e3 * Median(planWall), 1e3 * Median(planCpu));
  for (const Single& single : singles) {
    std::printf("  %-36s %9.1f %9.1f %11.2f %11.2f\n",
                (std::string("--next ") + std::to_string(entries - 1) + ", " + single.name).c_str(),
                1e3 * Median(single.wall), 1e3 * Median(single.cpu), Median(single.wallRatio),
                Median(single.cpuRatio));
  }
  std::printf("  (ratios: medians of the per-run ratios of --plan to --next; goal: 3 or less)\n");
  std::printf(
      "--plan of 1 entry: %.2f ms wall, so %.2f us an entry of the %ld\n", 1e3 * Median(oneWall),
      1e6 * (Median(planWall) - Median(oneWall)) / static_cast<double>(std::max(1L, entries - 1)),
      entries);
  return 0;
}
