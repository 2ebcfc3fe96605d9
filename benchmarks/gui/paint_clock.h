#pragma once

// When each top-level window of the benchmarks' last finished painting, and how many paints there
// were: a top-level window paints on its update request.

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

namespace vandrel::bench {

class PaintClock : public QApplication {
 public:
  using Clock = std::chrono::steady_clock;
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const bool update = event->type() == QEvent::UpdateRequest;
    const bool done = QApplication::notify(receiver, event);
    if (update) {
      ++paints_;
      painted_.insert(receiver->objectName(), Clock::now());
    }
    return done;
  }

  // When the window of this object name last painted since Forget; nothing if it has not.
  std::optional<Clock::time_point> PaintedAt(const QString& name) const {
    const auto at = painted_.constFind(name);
    return at == painted_.constEnd() ? std::nullopt : std::optional(*at);
  }
  // Forgets when every window painted, so that the next paint of each is seen.
  void Forget() { painted_.clear(); }
  // The paints of any window so far.
  int64_t paints() const { return paints_; }

 private:
  QHash<QString, Clock::time_point> painted_;
  int64_t paints_ = 0;
};

}  // namespace vandrel::bench
