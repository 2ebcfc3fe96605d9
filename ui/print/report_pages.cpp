/*
 * Works out how a report fits its paper and splits it into pages of text, without drawing. FitPage
 * turns the widest line and the measured room into a font size, an orientation, and the columns
 * and lines a page holds. LayOutReport then builds the header first, because the number of its
 * wrapped lines decides how much room BodyLines leaves for LayOutLines to fill.
 */
#include "ui/print/report_pages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "model/table/estimate_rules.h"
#include "model/text/inputs_line.h"

namespace vandrel::ui {
namespace {

// Room and sizes are measured; a count that comes out whole by arithmetic must not lose one to
// rounding.
constexpr qreal kRoundingSlack = 1e-9;

// How many `each` go into `room`, from 0 to the largest int32_t.
int32_t CountIn(qreal room, qreal each) {
  // Written as negations so that a NaN measure also gives 0.
  if (!(each > 0) || !(room > 0)) {
    return 0;
  }
  // In floating point 0.3 / 0.1 comes out just under 3, and floor alone would make it 2; the slack
  // brings it back to 3.
  const qreal count = std::floor(room / each + kRoundingSlack);
  // Checked before the cast, since converting a value outside the range of int32_t is undefined.
  if (count >= static_cast<qreal>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  return static_cast<int32_t>(count);
}

// The largest size, in steps of kPrintPointStep and at most pointSize, at which `widest`
// characters fit in `width`; one step where not even that fits.
qreal LargestSize(int32_t widest, qreal pointSize, qreal width, qreal advance) {
  if (widest <= 0 || !(advance > 0)) {
    return pointSize;
  }
  const qreal fits = width / (static_cast<qreal>(widest) * advance);
  // For 100 characters in a width of 500 at an advance of 0.6, 8.33 points would fit; that is 33
  // whole steps, so 8.25.
  const qreal stepped = std::floor(fits / kPrintPointStep + kRoundingSlack) * kPrintPointStep;
  // std::clamp needs its lower bound not above its upper one, hence the max for a pointSize
  // smaller than a step.
  return std::clamp(stepped, kPrintPointStep, std::max(pointSize, kPrintPointStep));
}

PageFit FitIn(qreal pointSize, QPageLayout::Orientation orientation, QSizeF room, FontScale scale) {
  return {.pointSize = pointSize,
          .orientation = orientation,
          .columns = CountIn(room.width(), scale.advance * pointSize),
          .lines = CountIn(room.height(), scale.lineHeight * pointSize)};
}

int32_t CountOf(qsizetype size) {
  return static_cast<int32_t>(
      std::min<qsizetype>(size, static_cast<qsizetype>(std::numeric_limits<int32_t>::max())));
}

}  // namespace

PageFit FitPage(int32_t widest, qreal pointSize, QPageLayout::Orientation current, PaperRoom room,
                FontScale scale) {
  const qreal upright = LargestSize(widest, pointSize, room.portrait.width(), scale.advance);
  if (current == QPageLayout::Portrait && upright >= kSmallestPrintPointSize) {
    return FitIn(upright, QPageLayout::Portrait, room.portrait, scale);
  }
  const qreal onSide = LargestSize(widest, pointSize, room.landscape.width(), scale.advance);
  // Turning the paper must gain size: if 5 points fit upright and 7.25 on its side, the page is
  // turned, but if both come out equal it stays upright.
  if (current == QPageLayout::Portrait && onSide <= upright) {
    return FitIn(upright, QPageLayout::Portrait, room.portrait, scale);
  }
  return FitIn(onSide, QPageLayout::Landscape, room.landscape, scale);
}

int32_t WidestLine(const QStringList& lines) {
  qsizetype widest = 0;
  for (const QString& line : lines) {
    widest = std::max(widest, line.size());
  }
  return CountOf(widest);
}

std::vector<QStringList> LayOutLines(const QStringList& lines,
                                     const std::vector<int32_t>& tableStarts, int32_t bodyLines) {
  const int32_t count = CountOf(lines.size());
  const int32_t room = std::max<int32_t>(bodyLines, 1);
  // The spans to keep whole: what comes before the first table, then each table.
  std::vector<int32_t> starts{0};
  for (const int32_t start : tableStarts) {
    if (start > starts.back() && start < count) {
      starts.push_back(start);
    }
  }
  starts.push_back(count);

  std::vector<QStringList> pages(1);
  for (std::size_t span = 0; span + 1 < starts.size(); ++span) {
    const int32_t begin = starts[span];
    const int32_t end = starts[span + 1];
    int32_t firstText = begin;
    while (firstText < end && lines[firstText].isEmpty()) {
      ++firstText;
    }
    const int32_t left = room - CountOf(pages.back().size());
    // With room for 10 lines and 6 used, a span of 5 lines opening with a blank exceeds the 4
    // left, and its 4 lines from the first text on fit a page, so it moves to a new one. The
    // second test leaves out the opening blanks because they are dropped at the head of a page.
    if (!pages.back().isEmpty() && end - begin > left && end - firstText <= room) {
      pages.emplace_back();
    }
    for (int32_t line = begin; line < end; ++line) {
      if (CountOf(pages.back().size()) >= room) {
        pages.emplace_back();
      }
      if (line < firstText && pages.back().isEmpty()) {
        continue;
      }
      pages.back().append(lines[line]);
    }
  }
  return pages;
}

QStringList PageHeader(const std::optional<TableInputs>& inputs, QDate date, int32_t columns) {
  const QString program = QStringLiteral("Vandrel");
  const QString day = date.toString(Qt::ISODate);
  // At 40 columns, 7 letters and a 10-character date leave 23 spaces. At least one space stays on
  // narrow paper, even if the line then runs over.
  const qsizetype gap = std::max<qsizetype>(1, columns - program.size() - day.size());
  QStringList header{program + QString(gap, QLatin1Char(' ')) + day};
  if (!inputs) {
    return header;
  }
  const int width = std::max<int32_t>(columns, 1);
  const std::string words = RulesOf(inputs->format).namesFormat
                                ? InputsLine(*inputs, width)
                                : InputsLine(*inputs, width, "Classic estimate:");
  header += QString::fromStdString(words).split(QLatin1Char('\n'));
  return header;
}

QString PageFooter(int32_t page, int32_t pages) {
  return QStringLiteral("page %1 of %2").arg(page).arg(pages);
}

int32_t BodyLines(const PageFit& fit, int32_t headerLines) {
  // The 3 stands for the two blank lines and the footer: 60 lines under a header of 3 leave 54. At
  // least one line is returned, however tall the header.
  const int64_t body = int64_t{fit.lines} - headerLines - 3;
  return body < 1 ? 1 : static_cast<int32_t>(body);
}

std::vector<ReportPage> LayOutReport(const PrintedReport& report, const PageFit& fit) {
  const QStringList header = PageHeader(report.inputs, report.date, fit.columns);
  const std::vector<QStringList> bodies =
      LayOutLines(report.lines, report.tableStarts, BodyLines(fit, CountOf(header.size())));
  const int32_t count = CountOf(static_cast<qsizetype>(bodies.size()));
  std::vector<ReportPage> pages;
  pages.reserve(bodies.size());
  for (int32_t page = 0; page < count; ++page) {
    // Footers are made only after the split, since each one names the total number of pages.
    pages.push_back({header, bodies[static_cast<std::size_t>(page)], PageFooter(page + 1, count)});
  }
  return pages;
}

}  // namespace vandrel::ui
