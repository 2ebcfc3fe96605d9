// Start-up to the first painted window: each program given on the command line is started
// again and again, in turns, and timed from just before it is spawned to the line "painted" it
// writes once its window has been painted (see first_paint_probe.h). Prints the median of each
// and the ratio of each median to the first program's.
//
// Usage: bench_startup [--runs N] label=program [label=program...]
// Needs an X display (DISPLAY), e.g. xvfb-run -a bench_startup ...

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string label;
  std::string path;
  std::vector<double> millis;
};

// Starts one program and returns the milliseconds until it wrote "painted", or nothing when it
// failed or took longer than the bound.
std::optional<double> TimeToFirstPaint(const std::string& path) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) {
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

  const auto start = Clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_fds[1]);
  if (spawned != 0) {
    close(pipe_fds[0]);
    std::fprintf(stderr, "cannot start %s: %s\n", path.c_str(), std::strerror(spawned));
    return std::nullopt;
  }

  std::string seen;
  std::optional<double> result;
  const auto deadline = start + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    pollfd fd{pipe_fds[0], POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (poll(&fd, 1, static_cast<int>(std::max<int64_t>(left, 1))) <= 0) {
      continue;
    }
    char buffer[64];
    const ssize_t got = read(pipe_fds[0], buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    seen.append(buffer, static_cast<size_t>(got));
    if (seen.find("painted\n") != std::string::npos) {
      result = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
  }
  close(pipe_fds[0]);
  if (!result) {
    kill(pid, SIGKILL);
    std::fprintf(stderr, "%s did not report its first paint\n", path.c_str());
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return result;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char* argv[]) {
  int runs = 15;
  std::vector<Program> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (const auto eq = arg.find('='); eq != std::string::npos) {
      programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), {}});
    } else {
      std::fprintf(stderr, "usage: bench_startup [--runs N] label=program [label=program...]\n");
      return 2;
    }
  }
  if (programs.empty() || std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "bench_startup needs programs to time and an X display (DISPLAY)\n");
    return 2;
  }

  // One warm-up start each, so that the first timed run does not pay for a cold file cache.
  for (auto& program : programs) {
    if (!TimeToFirstPaint(program.path)) {
      return 1;
    }
  }
  for (int run = 0; run < runs; ++run) {
    // Alternate the order, so that neither program always follows the other.
    for (size_t k = 0; k < programs.size(); ++k) {
      auto& program = programs[run % 2 == 0 ? k : programs.size() - 1 - k];
      const auto millis = TimeToFirstPaint(program.path);
      if (!millis) {
        return 1;
      }
      program.millis.push_back(*millis);
    }
  }

  const double base = Median(programs.front().millis);
  std::printf("start-up to first paint, %d runs each, median (min .. max) in ms:\n", runs);
  for (const auto& program : programs) {
    const auto [low, high] = std::minmax_element(program.millis.begin(), program.millis.end());
    const double median = Median(program.millis);
    std::printf("  %-10s %8.1f  (%.1f .. %.1f)  ratio to %s: %.2f\n", program.label.c_str(), median,
                *low, *high, programs.front().label.c_str(), median / base);
  }
  return 0;
}
