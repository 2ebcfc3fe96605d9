#include "ui/chart/chart_file.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace vandrel::ui {
namespace {

std::optional<QString> Unwritten(const QString& path, const QString& reason) {
  return QStringLiteral("The chart could not be written to %1: %2.").arg(path, reason);
}

// Paints parts one under the other on the window's background.
void PaintParts(QPainter& painter, std::span<QWidget* const> parts) {
  const QSize size = PictureSize(parts);
  painter.fillRect(QRect(QPoint(0, 0), size), parts.front()->palette().window());
  int top = 0;
  for (QWidget* part : parts) {
    part->render(&painter, QPoint(0, top));
    top += part->height();
  }
}

}  // namespace

QSize PictureSize(std::span<QWidget* const> parts) {
  QSize size(0, 0);
  for (const QWidget* part : parts) {
    size.setWidth(std::max(size.width(), part->width()));
    size.setHeight(size.height() + part->height());
  }
  return size;
}

std::optional<QString> SaveChartPicture(std::span<QWidget* const> parts, const QString& path) {
  const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
  const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  if (!png && !svg) {
    return QStringLiteral(
               "The chart's file name (%1) must end in .png for an image or .svg for a drawing.")
        .arg(path);
  }
  if (parts.empty()) {
    return Unwritten(path, QStringLiteral("there is no chart to draw"));
  }
  // Written beside the file and renamed over it at the end: a failed save leaves no half file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Unwritten(path, file.errorString());
  }
  const QSize size = PictureSize(parts);
  if (png) {
    // The widgets' own pixels, as the screen shows them: at its scale, in device pixels.
    const qreal scale = parts.front()->devicePixelRatioF();
    QImage image(QSize(static_cast<int>(std::lround(size.width() * scale)),
                       static_cast<int>(std::lround(size.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    PaintParts(painter, parts);
    painter.end();
    if (!image.save(&file, "PNG")) {
      file.cancelWriting();
      return Unwritten(path, QStringLiteral("the image could not be encoded"));
    }
  } else {
    QSvgGenerator drawing;
    drawing.setOutputDevice(&file);
    drawing.setSize(size);
    drawing.setViewBox(QRect(QPoint(0, 0), size));
    drawing.setTitle(parts.front()->window()->windowTitle());
    QPainter painter(&drawing);
    PaintParts(painter, parts);
    painter.end();
  }
  if (!file.commit()) {
    return Unwritten(path, file.errorString());
  }
  return std::nullopt;
}

}  // namespace vandrel::ui
