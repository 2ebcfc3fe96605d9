#pragma once

// The font of the report. Its columns stand aligned only in a font of fixed pitch, and "Courier"
// may resolve to a proportional face or to none on a Linux desktop.

#include <QFont>

namespace vandrel::ui {

inline constexpr double kAnswerPointSize = 9.75;

// True when every character that the report writes advances by the same width in this font.
bool IsFixedPitch(const QFont& font);

// The requested font at 9.75 points when it is of fixed pitch, else the system's fixed font at
// 9.75 points.
QFont AnswerFontFrom(const QFont& requested);

// "Courier", 9.75 points, regular weight, or the system's fixed font instead.
QFont AnswerFont();

}  // namespace vandrel::ui
