#pragma once

// The pages of a printed report, laid out as text before anything is drawn, so that Print and
// Print Preview show the same pages: the font size and the orientation that let the widest line
// of the report fit the width of the paper, a header on every page (Vandrel and the date, then
// the estimate or format and the inputs in words), the report's lines, and a footer "page N of
// M". A page break goes between tables; only a table longer than a page is split.

#include <QDate>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/inputs/table_inputs.h"

namespace vandrel::ui {

// The smallest font, in points, that a report is printed in upright; a report that needs a
// smaller one on upright paper is printed on its side.
inline constexpr qreal kSmallestPrintPointSize = 7.0;
// Font sizes are chosen in steps of a quarter point.
inline constexpr qreal kPrintPointStep = 0.25;

// What each character of a font of fixed pitch takes per point of the font's size, in the units
// of the room it is printed in: its advance and the distance from one line to the next.
struct FontScale {
  qreal advance = 0;
  qreal lineHeight = 0;
};

// The room within the paper's margins, upright and on its side, in the units of FontScale.
struct PaperRoom {
  QSizeF portrait;
  QSizeF landscape;
};

// The font size and orientation a report is printed in, and what a page then holds.
struct PageFit {
  qreal pointSize = 0;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  int32_t columns = 0;  // characters on a line
  int32_t lines = 0;    // lines on a page, header and footer included
};

// The fit for a report whose widest line has `widest` characters, printed at most at
// `pointSize`: upright at the largest size in steps of kPrintPointStep, not below
// kSmallestPrintPointSize, that lets the line fit; where none does, on its side at the largest
// size that fits. Paper set on its side stays on its side.
PageFit FitPage(int32_t widest, qreal pointSize, QPageLayout::Orientation current, PaperRoom room,
                FontScale scale);

// A report to print: its lines as the answer window shows them, where each of its tables
// begins, what its tables were built from (nothing for a report without a table) and the day it
// is printed.
struct PrintedReport {
  QStringList lines;
  std::vector<int32_t> tableStarts;  // the first line of each table, ascending
  std::optional<TableInputs> inputs;
  QDate date;
};

// The characters of the longest line.
int32_t WidestLine(const QStringList& lines);

// The lines of the report, table by table, onto pages of `bodyLines` lines each: a table that
// does not fit in what is left of a page starts the next page, unless it is longer than a page,
// in which case it goes on where the page has room. The blank lines that open a table are left
// out where the table opens a page. At least one page, empty for a report without lines.
std::vector<QStringList> LayOutLines(const QStringList& lines,
                                     const std::vector<int32_t>& tableStarts, int32_t bodyLines);

// The header of each page in lines of `columns` characters at most: "Vandrel" with the date at
// the right end of the line, then the estimate or format and the inputs in words, wrapped as
// the inputs line of a format's table is; without inputs, the first line alone.
QStringList PageHeader(const std::optional<TableInputs>& inputs, QDate date, int32_t columns);

// The footer of page `page` (from 1) of `pages`.
QString PageFooter(int32_t page, int32_t pages);

struct ReportPage {
  QStringList header;
  QStringList body;
  QString footer;
};

// The lines the body of a page holds under a header of `headerLines` lines: a page holds the
// header, a blank line, the body, a blank line and the footer.
int32_t BodyLines(const PageFit& fit, int32_t headerLines);

// The report's pages at this fit.
std::vector<ReportPage> LayOutReport(const PrintedReport& report, const PageFit& fit);

}  // namespace vandrel::ui
