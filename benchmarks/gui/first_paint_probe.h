#pragma once

#include <QObject>

class QEvent;

namespace vandrel::bench {

// Watches one window; once its first paint has been handled and flushed to the screen, writes
// "painted" to standard output and ends the process at once. The start-up benchmark times a
// program from its start to that line.
class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool seen_ = false;
};

}  // namespace vandrel::bench
