#pragma once

// A window opens at its design size only where that fits the screen: on a small screen, or with
// a large scale factor, its frame and title-bar buttons would stand beyond the screen's edge.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace vandrel::ui {

// The client size a window of design size `design` opens at, with `frame` drawn around it by the
// window system, on a screen whose free area is `available`: the design size, or in each
// direction in which the framed window would not fit, the most that does (at least one pixel).
QSize FittedClientSize(QSize design, QMargins frame, QRect available);

// The frame the window system draws around a window that it has shown: no margins before that.
QMargins FrameMargins(const QWidget& window);

// The margins of a frame around a client rectangle; none where the frame does not hold the
// client: a window system that is still building a window's frame may tell of a frame of one
// pixel, or of one at the window's last place, and such a frame is not yet the window's.
QMargins FrameAround(QRect frame, QRect client);

// The free area of the screen the window opens on; empty when there is no screen.
QRect AvailableArea(const QWidget& window);

}  // namespace vandrel::ui
