#pragma once

// Printing a report: its pages, as LayOutReport lays them out, drawn on a printer, a PDF file or
// the pages of Print Preview alike.

#include <QFont>
#include <QString>
#include <cstdint>

#include "model/model_error.h"
#include "ui/print/report_pages.h"

class QPrinter;

namespace vandrel::ui {

// The room of the printer's paper within its margins, upright and on its side, in the printer's
// pixels.
PaperRoom PaperRoomOf(const QPrinter& printer);

// What a character of `font` takes on the printer per point of the font's size.
FontScale FontScaleOn(const QFont& font, QPrinter& printer);

// The fit of the report on the printer's paper: in the family of `font`, at most at its size.
PageFit FitOnPrinter(const PrintedReport& report, const QFont& font, QPrinter& printer);

// Turns the printer's paper as the fit of the report needs and prints its pages. The number of
// pages printed, or why the printer printed none.
Result<int32_t, QString> PrintReportPages(const PrintedReport& report, const QFont& font,
                                          QPrinter& printer);

}  // namespace vandrel::ui
