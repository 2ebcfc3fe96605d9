#pragma once

// The font of the report. Its columns stand aligned only in a font of fixed pitch, and "Courier"
// may resolve to a proportional face or to none on a Linux desktop. The answer window opens at a
// size drawn for short lines: a new table shows whole in its first view only in a face whose
// lines are no taller than that.

#include <QFont>
#include <QSizeF>

namespace vandrel::ui {

inline constexpr double kAnswerPointSize = 9.75;

// What the first view of a new table holds: its lines from "Block" to "Answer", and the width of
// the longest of them, the "Answer" line, in characters.
inline constexpr int kTableViewLines = 11;
inline constexpr int kTableViewColumns = 81;

// True when every character that the report writes advances by the same width in this font.
bool IsFixedPitch(const QFont& font);

// The height, in pixels, of one report line in this font, as a plain text box stacks its lines.
qreal LineHeight(const QFont& font);

// Whether a table, from its "Block" line to its "Answer" line, fits in `room` pixels.
bool TableFits(const QFont& font, QSizeF room);

// The requested font at 9.75 points when it is of fixed pitch, else the system's fixed font at
// 9.75 points.
QFont AnswerFontFrom(const QFont& requested);

// The report's font for a first view of `room` pixels: at 9.75 points and regular weight, the
// first of "Courier", the faces with Courier's widths and shorter lines ("Courier New",
// "Liberation Mono", "Cousine") and the system's fixed font that is of fixed pitch and shows a
// whole table in the room; when none does, the one of them with the shortest lines.
QFont AnswerFont(QSizeF room);

}  // namespace vandrel::ui
