// vandrel: the input window and the answer window of the size calculator.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/input_window.h"

namespace {

// Without a display Qt stops with a platform plugin error that tells a planner nothing; the
// check is made before Qt starts. A platform named in the environment or on the command line
// (offscreen, vnc, ...) is Qt's to judge.
bool HasDisplay(int argc, char* argv[]) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return true;
    }
  }
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) {
      return true;
    }
  }
  return false;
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
  QApplication application(argc, argv);
  // Lets Wayland desktops match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vandrel.Vandrel"));
  vandrel::ui::InputWindow form1;
  form1.show();
  return application.exec();
}
