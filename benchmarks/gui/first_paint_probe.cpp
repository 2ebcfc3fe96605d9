#include "benchmarks/gui/first_paint_probe.h"

#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vandrel::bench {

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !seen_) {
    seen_ = true;
    // The filter runs before the paint; a zero timer fires after the paint event and the
    // backing-store flush that follows it in the same turn of the event loop.
    QTimer::singleShot(0, [] {
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      std::_Exit(EXIT_SUCCESS);
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vandrel::bench
