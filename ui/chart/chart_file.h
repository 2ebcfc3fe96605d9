#pragma once

// Save Chart As: the pictures of some widgets as they are shown, one under the other, written to
// a file as PNG or SVG.

#include <QSize>
#include <QString>
#include <optional>
#include <span>

class QWidget;

namespace vandrel::ui {

// The size of the picture of parts: as wide as the widest, as high as all of them together.
QSize PictureSize(std::span<QWidget* const> parts);

// Writes parts as the window shows them, one under the other with nothing between them, to
// path: a PNG image of their pixels when the name ends in ".png", an SVG drawing of their shapes
// when it ends in ".svg" (either in any case). Returns why it could not: another ending, or the
// file could not be written.
std::optional<QString> SaveChartPicture(std::span<QWidget* const> parts, const QString& path);

}  // namespace vandrel::ui
