/*
 * Measures the free screen area and a window's frame, the figures by which FittedClientSize cuts a
 * design size down.
 */
#include "ui/windows/screen_fit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vandrel::ui {

QSize FittedClientSize(QSize design, QMargins frame, QRect available) {
  if (available.isEmpty()) {
    return design;
  }
  const int width = available.width() - frame.left() - frame.right();
  const int height = available.height() - frame.top() - frame.bottom();
  // std::clamp needs a design of at least 1 by 1. With 800 pixels free and side margins of 4 each,
  // a design width of 900 becomes 792.
  return {std::clamp(width, 1, design.width()), std::clamp(height, 1, design.height())};
}

QMargins FrameMargins(const QWidget& window) {
  return FrameAround(window.frameGeometry(), window.geometry());
}

QMargins FrameAround(QRect frame, QRect client) {
  if (!frame.contains(client)) {
    return {};
  }
  // QRect's right() and bottom() lie one pixel inside the true edge; subtracting two of them
  // cancels that.
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  return screen == nullptr ? QRect() : screen->availableGeometry();
}

}  // namespace vandrel::ui
