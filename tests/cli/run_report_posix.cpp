// Runs vandrel-report with posix_spawn, its output in temporary files.

#include "tests/cli/run_report.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>

extern char** environ;

namespace vandrel::test {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char chunk[1 << 14];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text.append(chunk, got);
  }
  return text;
}

// Starts vandrel-report with these arguments and these file actions, and waits for it; returns
// its wait status.
int SpawnAndWait(const std::vector<std::string>& args, const posix_spawn_file_actions_t& actions,
                 const posix_spawnattr_t* attributes) {
  std::vector<std::string> argvText = {VANDREL_REPORT_PATH};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argvText.size() + 1);
  for (std::string& arg : argvText) {
    argv.push_back(arg.data());
  }
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, attributes, argv.data(), environ) != 0) {
    throw std::runtime_error(std::string("cannot start ") + VANDREL_REPORT_PATH);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

ClosedPipeRun RunReportIntoClosedPipe(const std::vector<std::string>& args, bool ignoreSigpipe) {
  TempFile err(std::tmpfile());
  int ends[2];
  if (!err || pipe(ends) != 0) {
    throw std::runtime_error("no pipe or temporary file for the report");
  }
  close(ends[0]);  // nobody reads: the first write breaks the pipe
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
  // A child inherits an ignored signal; one at its default action is set so explicitly, since
  // the test runner may ignore SIGPIPE itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t sigpipe;
  sigemptyset(&sigpipe);
  sigaddset(&sigpipe, SIGPIPE);
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  if (ignoreSigpipe) {
    sigaction(SIGPIPE, &ignore, &before);
  } else {
    posix_spawnattr_setsigdefault(&attributes, &sigpipe);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  const int status = SpawnAndWait(args, actions, &attributes);
  if (ignoreSigpipe) {
    sigaction(SIGPIPE, &before, nullptr);
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  close(ends[1]);
  ClosedPipeRun run;
  run.endedBySigpipe = WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadAll(err.get());
  return run;
}

RunResult RunReport(const std::vector<std::string>& args, const char* stdoutPath) {
  // Files rather than pipes, so that a large report cannot block the child.
  TempFile out(std::tmpfile()), err(std::tmpfile());
  if (!out || !err) {
    throw std::runtime_error("no temporary file for the report");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutPath != nullptr) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutPath, O_WRONLY, 0);
  } else {
    posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);
  const int status = SpawnAndWait(args, actions, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  RunResult result;
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = ReadAll(out.get());
  result.err = ReadAll(err.get());
  return result;
}

}  // namespace vandrel::test
