// The yardstick of the start-up benchmark: a Qt Widgets program with one empty window, ended at
// its first paint.

#include <QApplication>
#include <QWidget>

#include "benchmarks/gui/first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  vandrel::bench::FirstPaintProbe probe;
  window.installEventFilter(&probe);
  window.show();
  return app.exec();
}
