// Runs vandrel-report.exe with CreateProcess, its output in temporary files.

#include "tests/cli/run_report.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace vandrel::test {
namespace {

// An open file handle, closed when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (valid()) {
      CloseHandle(handle_);
    }
  }
  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

// A file the child can inherit as a standard stream; a temporary one when path is null.
Handle OpenForChild(const char* path) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  if (path != nullptr) {
    return Handle(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
  char folder[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  if (GetTempPathA(sizeof folder, folder) == 0 || GetTempFileNameA(folder, "vrt", 0, name) == 0) {
    return Handle(INVALID_HANDLE_VALUE);
  }
  return Handle(CreateFileA(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            &inherit, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
}

std::string ReadAll(const Handle& file) {
  std::string text;
  if (SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) {
    throw std::runtime_error("cannot read back the output of vandrel-report");
  }
  char chunk[1 << 14];
  DWORD got = 0;
  while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) {
    text.append(chunk, got);
  }
  return text;
}

// One argument as the C runtime of the child splits its command line: in quotes, with the
// backslashes before a quote doubled and the quote escaped.
void AppendQuoted(std::string& line, const std::string& arg) {
  line += '"';
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, '\\');
  line += '"';
}

}  // namespace

RunResult RunReport(const std::vector<std::string>& args, const char* stdoutPath) {
  const Handle out = OpenForChild(stdoutPath);
  const Handle err = OpenForChild(nullptr);
  if (!out.valid() || !err.valid()) {
    throw std::runtime_error("no file for the output of vandrel-report");
  }
  std::string line;
  AppendQuoted(line, VANDREL_REPORT_PATH);
  for (const std::string& arg : args) {
    line += ' ';
    AppendQuoted(line, arg);
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION process{};
  // Wine, which runs these tests on Linux, has once in many thousands of runs refused to start
  // the program; starting it is no part of what a test checks, so a refusal is tried again,
  // a bounded number of times, and the errors of every try reach the message.
  constexpr int kTries = 3;
  std::string errors;
  for (int tries = 1;; ++tries) {
    if (CreateProcessA(VANDREL_REPORT_PATH, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                       nullptr, nullptr, &startup, &process)) {
      break;
    }
    errors += (errors.empty() ? "" : ", ") + std::to_string(GetLastError());
    if (tries == kTries) {
      throw std::runtime_error(std::string("cannot start ") + VANDREL_REPORT_PATH +
                               " (Windows errors " + errors + ")");
    }
  }
  const Handle thread(process.hThread);
  const Handle child(process.hProcess);
  WaitForSingleObject(child.get(), INFINITE);
  DWORD code = 0;
  RunResult result;
  // An exception (an access violation, say) ends the process with its NTSTATUS, 0xC0000000 on.
  const bool exited = GetExitCodeProcess(child.get(), &code) && code < 0xC0000000;
  result.exitCode = exited ? static_cast<int>(code) : -1;
  if (stdoutPath == nullptr) {
    result.out = ReadAll(out);
  }
  result.err = ReadAll(err);
  return result;
}

}  // namespace vandrel::test
