// vandrel: the input window and the answer window of the size calculator; a plan file named
// on the command line opens at start.

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "app/display_opening.h"
#include "app/display_request.h"
#include "ui/plan/plan_menu.h"
#include "ui/windows/input_window.h"

namespace {

// The value of an environment variable, or "" when it is not set.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace

int main(int argc, char* argv[]) {
  // Without a display Qt stops with a platform plugin error that tells a planner nothing; the
  // check is made before Qt starts.
  const vandrel::app::DisplayRequest display = vandrel::app::ReadDisplayRequest(
      std::span<const char* const>(argv + 1, argc > 1 ? static_cast<size_t>(argc - 1) : 0),
      {.platform = Variable("QT_QPA_PLATFORM"),
       .xDisplay = Variable("DISPLAY"),
       .waylandDisplay = Variable("WAYLAND_DISPLAY")});
  if (!vandrel::app::NamesADisplay(display)) {
    std::fputs(
        "vandrel: no display to open its windows on (DISPLAY and WAYLAND_DISPLAY are not set, "
        "and neither -display nor -platform is given); vandrel-report prints the same tables on "
        "a terminal.\n",
        stderr);
    return EXIT_FAILURE;
  }
  vandrel::app::DisplayOpening opening("vandrel: the display cannot be opened (" +
                                       vandrel::app::DisplayTried(display) +
                                       "); vandrel-report prints the same tables on a terminal.\n");
  QApplication application(argc, argv);
  opening.Opened();
  // Lets Wayland desktops match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.vandrel.Vandrel"));
  vandrel::ui::InputWindow form1;
  form1.show();
  // "vandrel PLAN.vandrel": the plan opens at start, in the plan window; Qt has taken its own
  // options out of the arguments.
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() > 1) {
    static_cast<void>(form1.planMenu().OpenPlanAt(arguments.at(1), false));
  }
  return application.exec();
}
