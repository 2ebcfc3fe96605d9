#pragma once

// Where the answer window opens the first time in a run: next to the input window, so that it
// hides none of the input window's commands, and within the free area of the screen.

#include <QMargins>
#include <QRect>
#include <QSize>

namespace vandrel::ui {

// What the answer window's first place is found from, in the screen's coordinates.
struct AnswerPlacing {
  // The input window with its frame.
  QRect input;
  // The input window's Calculate and Next together.
  QRect commands;
  // The answer window's client size that shows its whole first view.
  QSize opening;
  // What the window system draws around a window.
  QMargins frame;
  // The free area of the screen; empty when there is no screen.
  QRect available;
};

// The least client size of an answer window worth opening in a room beside the input window.
inline constexpr QSize kLeastAnswerSize(160, 80);

// The answer window's client rectangle. Its frame goes into one of the rooms of the free area
// right of, below, left of and above the input window: the one where most of the opening size
// shows (the first of them in this order where it shows whole), the window made smaller where
// the room is, and placed against the input window, level with its edge where the room allows.
// Where no room beside the input window holds the least size, the rooms beside its commands
// count too; where there is no room at all, the window fits the free area at its top left.
// Without a screen it opens at its opening size right of the input window.
QRect AnswerClientRect(const AnswerPlacing& placing);

}  // namespace vandrel::ui
