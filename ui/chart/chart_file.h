#pragma once

// Save Chart As: the picture of a widget as it is shown, written to a file as PNG or SVG.

#include <QString>
#include <optional>

class QWidget;

namespace vandrel::ui {

// Writes widget as the window shows it to path: a PNG image of its pixels when the name ends in
// ".png", an SVG drawing of its shapes when it ends in ".svg" (either in any case). Returns why
// it could not: another ending, or the file could not be written.
std::optional<QString> SaveChartPicture(QWidget& widget, const QString& path);

}  // namespace vandrel::ui
