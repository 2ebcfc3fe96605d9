// vandrel: the input window and the answer window of the size calculator.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/display_opening.h"
#include "ui/input_window.h"

namespace {

// The environment variables that name a display or a platform for Qt.
constexpr const char* kDisplayVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

// The value of an environment variable, or nullptr when it is not set or empty.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The platform named on the command line, "-platform NAME" (or "--platform NAME", which Qt reads
// the same way), or nullptr.
const char* PlatformArgument(int argc, char* argv[]) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return argv[i + 1];
    }
  }
  return nullptr;
}

// Without a display Qt stops with a platform plugin error that tells a planner nothing; the
// check is made before Qt starts. A platform named in the environment or on the command line
// (offscreen, vnc, ...) is Qt's to judge.
bool HasDisplay(int argc, char* argv[]) {
  for (const char* name : kDisplayVariables) {
    if (Variable(name) != nullptr) {
      return true;
    }
  }
  return PlatformArgument(argc, argv) != nullptr;
}

// The display that Qt was to open, as the user named it.
std::string DisplayNamed(int argc, char* argv[]) {
  if (const char* platform = PlatformArgument(argc, argv)) {
    return std::string("-platform ") + platform;
  }
  std::string named;
  for (const char* name : kDisplayVariables) {
    if (const char* value = Variable(name)) {
      named += (named.empty() ? "" : ", ") + std::string(name) + "=" + value;
    }
  }
  return named;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "vandrel: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "vandrel-report prints the same tables on a terminal.\n",
        stderr);
    return EXIT_FAILURE;
  }
  vandrel::app::DisplayOpening opening("vandrel: the display cannot be opened (" +
                                       DisplayNamed(argc, argv) +
                                       "); vandrel-report prints the same tables on a terminal.\n");
  QApplication application(argc, argv);
  opening.Opened();
  // Lets Wayland desktops match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vandrel.Vandrel"));
  vandrel::ui::InputWindow form1;
  form1.show();
  return application.exec();
}
