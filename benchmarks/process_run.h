#pragma once

// A program run as the benchmarks of vandrel-report run it, a child process at a time: its
// wall and CPU time, its peak memory and, when asked, its most threads. POSIX only.

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace vandrel::bench {

struct Run {
  double seconds = 0;
  double cpuSeconds = 0;  // user and system
  long maxRssKb = 0;
  int mostThreads = 0;  // only when counted
};

// The threads a running process has now.
inline int ThreadsOf(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) {
    return 0;
  }
  int threads = 0;
  while (const dirent* entry = readdir(dir)) {
    threads += entry->d_name[0] != '.';
  }
  closedir(dir);
  return threads;
}

// Runs a program with its standard output sent to outPath; exits on any failure, since figures
// from a failed run would mislead. With countThreads, polls the program's threads while it runs
// (which costs time: such runs are not timed).
inline Run Spawn(const std::vector<std::string>& command, const char* outPath,
                 bool countThreads = false) {
  std::vector<std::string> text = command;
  std::vector<char*> argv;
  argv.reserve(text.size() + 1);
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
  Run run;
  int status = 0;
  rusage usage{};
  pid_t waited = 0;
  while (countThreads && (waited = wait4(pid, &status, WNOHANG, &usage)) == 0) {
    run.mostThreads = std::max(run.mostThreads, ThreadsOf(pid));
  }
  if (!countThreads) {
    waited = wait4(pid, &status, 0, &usage);
  }
  if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", argv[0]);
    std::exit(1);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  run.seconds = elapsed.count();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  run.maxRssKb = usage.ru_maxrss;
  return run;
}

// The middle of the values.
template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace vandrel::bench
