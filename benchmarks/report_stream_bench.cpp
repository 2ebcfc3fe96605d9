// vandrel-report streaming many tables to /dev/null, against `head -c` writing the same number of
// bytes from /dev/zero, run by turns in the same process so that both see the same machine; and
// the program's peak memory for a short and a long report, to show that it does not grow.
//
// Usage: bench_report_stream [runs] [tables]   (defaults 11 and 100000)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double seconds = 0;
  long maxRssKb = 0;
};

// Runs a program with its standard output sent to outPath; exits on any failure, since figures
// from a failed run would mislead.
Run Spawn(const std::vector<std::string>& command, const char* outPath) {
  std::vector<std::string> text = command;
  std::vector<char*> argv;
  for (std::string& arg : text) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath, O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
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
  return {elapsed.count(), usage.ru_maxrss};
}

std::vector<std::string> ReportCommand(long tables, bool crlf) {
  std::vector<std::string> command = {
      VANDREL_REPORT_PATH,       "--count", "1000", "--size", "100", "--key", "10", "--next",
      std::to_string(tables - 1)};
  if (crlf) {
    command.push_back("--crlf");
  }
  return command;
}

// The size of the report, measured by writing it once to a file.
long long ReportBytes(long tables, bool crlf) {
  char path[] = "/tmp/bench_report_stream_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    std::perror("mkstemp");
    std::exit(1);
  }
  close(fd);
  Spawn(ReportCommand(tables, crlf), path);
  struct stat info {};
  stat(path, &info);
  unlink(path);
  return static_cast<long long>(info.st_size);
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void CompareWithHead(long tables, bool crlf, int runs) {
  const long long bytes = ReportBytes(tables, crlf);
  const std::vector<std::string> head = {"head", "-c", std::to_string(bytes), "/dev/zero"};
  std::vector<double> report, copy, ratio;
  for (int i = 0; i < runs; ++i) {
    const double r = Spawn(ReportCommand(tables, crlf), "/dev/null").seconds;
    const double h = Spawn(head, "/dev/null").seconds;
    report.push_back(r);
    copy.push_back(h);
    ratio.push_back(r / h);
  }
  std::printf("%ld tables, %s, %lld bytes, median of %d runs by turns:\n", tables,
              crlf ? "--crlf" : "LF", bytes, runs);
  std::printf("  vandrel-report   %8.1f ms  (%.2f us a table)\n", 1e3 * Median(report),
              1e6 * Median(report) / static_cast<double>(tables));
  std::printf("  head -c          %8.1f ms\n", 1e3 * Median(copy));
  std::printf("  ratio            %8.1f    (median of the per-run ratios; goal: 3 or less)\n",
              Median(ratio));
}

void PeakMemory(int runs) {
  std::printf("peak memory (max RSS, median of %d runs):\n", runs);
  for (const long tables : {1L, 1000L, 100000L}) {
    std::vector<long> rss;
    for (int i = 0; i < runs; ++i) {
      rss.push_back(Spawn(ReportCommand(tables, false), "/dev/null").maxRssKb);
    }
    std::printf("  %7ld tables   %6ld KiB\n", tables, Median(rss));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  const long tables = argc > 2 ? std::max(1L, std::atol(argv[2])) : 100000;
  CompareWithHead(tables, false, runs);
  CompareWithHead(tables, true, runs);
  const double startUp = Median([&] {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
      times.push_back(Spawn(ReportCommand(1, false), "/dev/null").seconds);
    }
    return times;
  }());
  std::printf("one table, start-up included: %.2f ms\n", 1e3 * startUp);
  PeakMemory(runs);
  return 0;
}
