#include "ui/windows/answer_place.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "ui/windows/screen_fit.h"

namespace vandrel::ui {
namespace {

// Coordinates and sizes come from the window system and Qt, which keeps them within 2^24
// (QWIDGETSIZE_MAX): a sum or difference of two of them stays far within an int.

enum class Side { Right, Below, Left, Above };

constexpr std::array<Side, 4> kSides{Side::Right, Side::Below, Side::Left, Side::Above};

// The part of the free area on one side of `clear`, the whole height or width of the free area;
// none when `clear` reaches the free area's edge there.
std::optional<QRect> RoomBeside(QRect clear, QRect available, Side side) {
  int left = available.left();
  int top = available.top();
  int right = available.right();
  int bottom = available.bottom();
  switch (side) {
    case Side::Right:
      left = std::max(left, clear.right() + 1);
      break;
    case Side::Below:
      top = std::max(top, clear.bottom() + 1);
      break;
    case Side::Left:
      right = std::min(right, clear.left() - 1);
      break;
    case Side::Above:
      bottom = std::min(bottom, clear.top() - 1);
      break;
  }
  if (left > right || top > bottom) {
    return std::nullopt;
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// `start` moved as little as it takes for `length` from it to lie within [low, high]; `low`
// where the length is longer than that.
int Within(int start, int length, int low, int high) {
  return std::max(low, std::min(start, high + 1 - length));
}

// The client rectangle in a room next to `clear`: the opening size or as much of it as the room
// holds with the frame, its frame against `clear`; none when the room holds no client pixel.
std::optional<QRect> PlaceIn(QRect room, QRect clear, Side side, const AnswerPlacing& placing) {
  const QMargins& frame = placing.frame;
  const int width = std::min(placing.opening.width(), room.width() - frame.left() - frame.right());
  const int height =
      std::min(placing.opening.height(), room.height() - frame.top() - frame.bottom());
  if (width < 1 || height < 1) {
    return std::nullopt;
  }
  const int framedWidth = width + frame.left() + frame.right();
  const int framedHeight = height + frame.top() + frame.bottom();
  int left = Within(clear.left(), framedWidth, room.left(), room.right());
  int top = Within(clear.top(), framedHeight, room.top(), room.bottom());
  switch (side) {
    case Side::Right:
      left = room.left();
      break;
    case Side::Below:
      top = room.top();
      break;
    case Side::Left:
      left = room.right() + 1 - framedWidth;
      break;
    case Side::Above:
      top = room.bottom() + 1 - framedHeight;
      break;
  }
  return QRect(left + frame.left(), top + frame.top(), width, height);
}

int64_t Area(QSize size) {
  return int64_t{size.width()} * int64_t{size.height()};
}

// The place in the room beside `clear` that shows most of the window; the first side in
// kSides' order among equals.
std::optional<QRect> BestBeside(QRect clear, const AnswerPlacing& placing) {
  std::optional<QRect> best;
  for (const Side side : kSides) {
    const std::optional<QRect> room = RoomBeside(clear, placing.available, side);
    if (!room) {
      continue;
    }
    const std::optional<QRect> placed = PlaceIn(*room, clear, side, placing);
    if (placed && (!best || Area(placed->size()) > Area(best->size()))) {
      best = placed;
    }
  }
  return best;
}

bool HoldsLeastSize(const std::optional<QRect>& placed, QSize opening) {
  const QSize least = kLeastAnswerSize.boundedTo(opening);
  return placed && placed->width() >= least.width() && placed->height() >= least.height();
}

}  // namespace

QRect AnswerClientRect(const AnswerPlacing& placing) {
  const QMargins& frame = placing.frame;
  if (placing.available.isEmpty()) {
    return {QPoint(placing.input.right() + 1 + frame.left(), placing.input.top() + frame.top()),
            placing.opening};
  }
  std::optional<QRect> best = BestBeside(placing.input, placing);
  if (!HoldsLeastSize(best, placing.opening)) {
    const std::optional<QRect> byCommands = BestBeside(placing.commands, placing);
    if (byCommands && (!best || Area(byCommands->size()) > Area(best->size()))) {
      best = byCommands;
    }
  }
  if (best) {
    return *best;
  }
  const QSize fitted = FittedClientSize(placing.opening, frame, placing.available);
  return {placing.available.topLeft() + QPoint(frame.left(), frame.top()), fitted};
}

}  // namespace vandrel::ui
