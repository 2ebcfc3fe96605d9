// vandrel-report --plan of a plan of many entries, against `--next N-1` of one of its entries
// given as options, which builds as many tables: both run by turns in the same process, so that
// both see the same machine, wall and CPU time and their ratios. The plan mixes the classic
// estimate and every format, a third of its entries with growth; the single entry is timed once
// in the classic estimate and once in 9.5, whose tables are wider. Run it on one CPU (taskset -c
// N). Goal: --plan within 3 times --next N-1 of either. Then the plan of one entry, whose time
// is the start-up's, and from it the time an entry takes.
//
// Usage: bench_plan_report [runs] [entries]   (defaults 11, 1000)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "model/file_format.h"
#include "plan/plan.h"
#include "plan/plan_file.h"

extern char** environ;

namespace {

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system
};

// Runs a program with its standard output sent to /dev/null; exits on any failure (a plan with
// an entry that cannot be sized included), since figures from a failed run would mislead.
Run Spawn(const std::vector<std::string>& command) {
  std::vector<std::string> text = command;
  std::vector<char*> argv;
  argv.reserve(text.size() + 1);
  for (std::string& arg : text) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(1);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  Run run;
  run.seconds = elapsed.count();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  return run;
}

constexpr std::array<vandrel::FileFormat, 6> kFormats = {
    vandrel::FileFormat::Classic,  vandrel::FileFormat::Format6x, vandrel::FileFormat::Format7x,
    vandrel::FileFormat::Format8x, vandrel::FileFormat::Format90, vandrel::FileFormat::Format95};

// The inputs of entry i: every format in turn, counts from a thousand to a million records
// of 50 to 449 bytes (within the classic estimate's 999,999,999-byte files), a key without
// duplicates and one with, all of which every format sizes.
vandrel::InputsRecord EntryInputs(long i) {
  vandrel::InputsRecord inputs;
  inputs.fileFormat = kFormats[static_cast<std::size_t>(i) % kFormats.size()];
  inputs.recordCount = std::to_string(1000 + i * 2311 % 1000000);
  inputs.recordSize = std::to_string(50 + i % 400);
  inputs.keys[0] = {"10", vandrel::DuplicateKind::None};
  inputs.keys[1] = {"20", vandrel::DuplicateKind::Linked};
  return inputs;
}

// The options that give the same inputs.
std::vector<std::string> EntryOptions(long i) {
  const vandrel::InputsRecord inputs = EntryInputs(i);
  return {"--file-format", std::string(vandrel::FileFormatName(inputs.fileFormat)),
          "--count",       inputs.recordCount,
          "--size",        inputs.recordSize,
          "--key",         "10",
          "--dup-key",     "20"};
}

// Writes the plan of `entries` entries to a new file, and gives its path.
std::string WritePlan(long entries) {
  vandrel::plan::Plan plan;
  plan.name = "Benchmark";
  for (long i = 0; i < entries; ++i) {
    std::optional<std::string> growth;
    if (i % 3 == 0) {
      growth = std::to_string(100 + i * 10);
    }
    plan.entries.push_back(
        vandrel::plan::EntryOf("FILE" + std::to_string(i), EntryInputs(i), growth));
  }
  char path[] = "/tmp/bench_plan_report_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    std::perror("mkstemp");
    std::exit(1);
  }
  close(fd);
  std::ofstream(path, std::ios::binary) << vandrel::plan::PlanText(plan);
  return path;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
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
