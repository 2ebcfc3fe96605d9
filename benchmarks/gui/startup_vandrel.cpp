// The program's own start-up, timed by the start-up benchmark: the input window created and
// shown as the program does it (its first showing opens the hidden answer window and builds a
// table on the empty fields), ended at the input window's first paint.

#include <QApplication>

#include "benchmarks/gui/first_paint_probe.h"
#include "ui/windows/input_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  vandrel::ui::InputWindow window;
  vandrel::bench::FirstPaintProbe probe;
  window.installEventFilter(&probe);
  window.show();
  return app.exec();
}
