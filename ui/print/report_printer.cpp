/*
 * Measures a printer's paper and font, then draws the laid-out report on it. FitOnPrinter passes
 * both measures, taken in the printer's own pixels, to FitPage and leaves the page layout as it
 * is. PrintReportPages uses that fit to turn the paper, lay out the pages and place each line by
 * computed row. It returns the number of pages, or a message naming the printer and the step that
 * failed.
 */
#include "ui/print/report_printer.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QPrinter>
#include <QRectF>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vandrel::ui {
namespace {

// The size the font is measured at: large, so that the advance per point comes out exact.
constexpr qreal kMeasuredPointSize = 100.0;

QString PrinterName(const QPrinter& printer) {
  // PDF output goes to a file, so the message names that file instead of a printer.
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                       : printer.printerName();
}

QString NotPrinted(const QPrinter& printer, const QString& reason) {
  return QStringLiteral("The report could not be printed on \"%1\": %2.")
      .arg(PrinterName(printer), reason);
}

}  // namespace

PaperRoom PaperRoomOf(const QPrinter& printer) {
  // Only copies of the layout are turned, so both rooms are measured without changing the printer.
  QPageLayout upright = printer.pageLayout();
  upright.setOrientation(QPageLayout::Portrait);
  QPageLayout onSide = upright;
  onSide.setOrientation(QPageLayout::Landscape);
  const int resolution = printer.resolution();
  return {QSizeF(upright.paintRectPixels(resolution).size()),
          QSizeF(onSide.paintRectPixels(resolution).size())};
}

FontScale FontScaleOn(const QFont& font, QPrinter& printer) {
  QFont measured(font);
  measured.setPointSizeF(kMeasuredPointSize);
  const QFontMetricsF metrics(measured, &printer);
  // An advance of 500 pixels at 100 points gives 5 per point, hence 40 pixels a character at 8
  // points. One digit can stand for all characters because the pitch is fixed.
  return {metrics.horizontalAdvance(QLatin1Char('0')) / kMeasuredPointSize,
          metrics.lineSpacing() / kMeasuredPointSize};
}

PageFit FitOnPrinter(const PrintedReport& report, const QFont& font, QPrinter& printer) {
  return FitPage(WidestLine(report.lines), font.pointSizeF(), printer.pageLayout().orientation(),
                 PaperRoomOf(printer), FontScaleOn(font, printer));
}

Result<int32_t, QString> PrintReportPages(const PrintedReport& report, const QFont& font,
                                          QPrinter& printer) {
  const FontScale scale = FontScaleOn(font, printer);
  const PageFit fit = FitOnPrinter(report, font, printer);
  // The paper is turned before painting begins, so that the first page already has the orientation
  // the fit was made for.
  if (printer.pageLayout().orientation() != fit.orientation &&
      !printer.setPageOrientation(fit.orientation)) {
    return NotPrinted(printer, QStringLiteral("its paper cannot be turned on its side"));
  }
  const std::vector<ReportPage> pages = LayOutReport(report, fit);

  QPainter painter;
  if (!painter.begin(&printer)) {
    return NotPrinted(printer, QStringLiteral("the printer did not start"));
  }
  QFont printed(font);
  printed.setPointSizeF(fit.pointSize);
  painter.setFont(printed);
  // Every line is placed by the same measures the fit was worked out with.
  const qreal advance = scale.advance * fit.pointSize;
  const qreal step = scale.lineHeight * fit.pointSize;
  // drawText takes the y of the baseline, so the ascent is added to keep the top of row 0 on the
  // page.
  const qreal ascent = QFontMetricsF(printed, &printer).ascent();
  const qreal width = advance * fit.columns;
  auto draw = [&](int32_t row, qreal x, const QString& text) {
    painter.drawText(QPointF(x, step * row + ascent), text);
  };
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // begin() already opened the first page, so three pages need only two calls to newPage().
    if (index > 0 && !printer.newPage()) {
      painter.end();
      return NotPrinted(printer, QStringLiteral("the printer took no further page"));
    }
    const ReportPage& page = pages[index];
    int32_t row = 0;
    for (const QString& line : page.header) {
      draw(row++, 0, line);
    }
    // A rule in the blank line under the header.
    const qreal rule = step * (static_cast<qreal>(row) + 0.5);
    painter.drawLine(QPointF(0, rule), QPointF(width, rule));
    ++row;
    for (const QString& line : page.body) {
      draw(row++, 0, line);
    }
    // In 80 columns the 11 characters of "page 1 of 3" are indented by 34; a footer wider than the
    // line starts at 0.
    const qsizetype indent = std::max<qsizetype>(0, (fit.columns - page.footer.size()) / 2);
    // The footer stays on the last row of the page, however short the body is.
    draw(fit.lines - 1, advance * static_cast<qreal>(indent), page.footer);
  }
  // Ended explicitly, because the painter's destructor would discard this last report of failure.
  if (!painter.end()) {
    return NotPrinted(printer, QStringLiteral("the printer did not finish"));
  }
  return static_cast<int32_t>(pages.size());
}

}  // namespace vandrel::ui
