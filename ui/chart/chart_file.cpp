#include "ui/chart/chart_file.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

namespace vandrel::ui {
namespace {

std::optional<QString> Unwritten(const QString& path, const QString& reason) {
  return QStringLiteral("The chart could not be written to %1: %2.").arg(path, reason);
}

}  // namespace

std::optional<QString> SaveChartPicture(QWidget& widget, const QString& path) {
  const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
  const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  if (!png && !svg) {
    return QStringLiteral(
               "The chart's file name (%1) must end in .png for an image or .svg for a drawing.")
        .arg(path);
  }
  // Written beside the file and renamed over it at the end: a failed save leaves no half file.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return Unwritten(path, file.errorString());
  }
  if (png) {
    // The widget's own pixels, as the screen shows them.
    if (!widget.grab().save(&file, "PNG")) {
      file.cancelWriting();
      return Unwritten(path, QStringLiteral("the image could not be encoded"));
    }
  } else {
    QSvgGenerator drawing;
    drawing.setOutputDevice(&file);
    drawing.setSize(widget.size());
    drawing.setViewBox(QRect(QPoint(0, 0), widget.size()));
    drawing.setTitle(widget.window()->windowTitle());
    QPainter painter(&drawing);
    widget.render(&painter);
    painter.end();
  }
  if (!file.commit()) {
    return Unwritten(path, file.errorString());
  }
  return std::nullopt;
}

}  // namespace vandrel::ui
