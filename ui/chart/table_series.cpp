#include "ui/chart/table_series.h"

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <algorithm>
#include <limits>

#include "ui/chart/axis_range.h"
#include "ui/chart/chart_palette.h"

namespace vandrel::ui {
namespace {

// Room above the tallest bar for its mark.
constexpr double kHeadroom = 1.1;
// The largest file is part of the size axis while the tallest bar keeps a quarter of its
// height; further up, the bars would shrink to slivers, and the legend says where it lies.
constexpr int64_t kLargestFileReach = 4;

QScatterSeries* NewMarks(const QString& mark, const QString& name) {
  auto* marks = new QScatterSeries;
  marks->setName(name);
  // Only the mark shows, above the bar's top: the point itself is invisible.
  marks->setMarkerSize(1);
  marks->setColor(Qt::transparent);
  marks->setBorderColor(Qt::transparent);
  marks->setPointLabelsFormat(mark);
  marks->setPointLabelsVisible(true);
  marks->setPointLabelsClipping(false);
  QFont font = marks->pointLabelsFont();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * 1.3);
  marks->setPointLabelsFont(font);
  return marks;
}

// The values of a bar set, each changed only where it differs.
void SetValues(QBarSet& set, const QList<qreal>& values) {
  const int count = static_cast<int>(values.size());  // a page size each: at most 8
  if (set.count() != count) {
    set.remove(0, set.count());
    set.append(values);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (set.at(i) != values[i]) {
      set.replace(i, values[i]);
    }
  }
}

QString BytesName(int64_t RecordLength) {
  return QStringLiteral("%1 bytes").arg(RecordLength);
}

// The largest file of a format at a cell: that of its records a page when it fits.
int64_t LargestFileOf(const FormatFacts& facts, int64_t PageSize, const TableCell& cell) {
  return cell.fits ? LargestFileAt(facts, PageSize, cell.RecordsPerPage) : facts.largestFile;
}

}  // namespace

TableSeries::TableSeries(QChart& chart)
    : chart_(chart),
      pageSizes_(new QBarCategoryAxis),
      sizes_(new QCategoryAxis),
      best_(NewMarks(QStringLiteral("#"), QStringLiteral("# best page size of its length"))),
      smallest_(NewMarks(QStringLiteral("*"), QStringLiteral("* smallest file of the table"))),
      hatched_(new QScatterSeries),
      largest_(new QLineSeries) {
  chart.addAxis(pageSizes_, Qt::AlignBottom);
  chart.addAxis(sizes_, Qt::AlignLeft);
  pageSizes_->setTitleText(QStringLiteral("Page size (bytes)"));
  for (int j = 0; j < kColumns; ++j) {
    const QColor color = ChartColors()[static_cast<std::size_t>(j)];
    within_[j] = new QBarSet(QString());
    within_[j]->setColor(color);
    within_[j]->setBorderColor(color);
    beyond_[j] = new QBarSet(QString());
    beyond_[j]->setBrush(QBrush(color, Qt::BDiagPattern));
    beyond_[j]->setBorderColor(color);
    // One stacked series for each length, so that its two sets share the place of one bar and
    // the five lengths stand side by side.
    columns_[j] = new QStackedBarSeries;
    columns_[j]->append(within_[j]);
    columns_[j]->append(beyond_[j]);
    chart.addSeries(columns_[j]);
    columns_[j]->attachAxis(pageSizes_);
    columns_[j]->attachAxis(sizes_);
  }
  QPen limit(Qt::black);
  limit.setStyle(Qt::DashLine);
  limit.setWidthF(1.5);
  largest_->setPen(limit);
  // The hatching has one entry in the legend for all the hatched bars: a series of no points
  // after the marks, drawn as a hatched square.
  hatched_->setName(QStringLiteral("hatched: beyond the largest file"));
  hatched_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  hatched_->setBrush(QBrush(Qt::black, Qt::BDiagPattern));
  hatched_->setBorderColor(Qt::black);
  // The legend in the order of the series: the lengths, the marks, the hatching, the largest
  // file.
  for (QAbstractSeries* series :
       std::initializer_list<QAbstractSeries*>{best_, smallest_, hatched_, largest_}) {
    chart.addSeries(series);
    series->attachAxis(pageSizes_);
    series->attachAxis(sizes_);
  }
  // Round markers, so that a bar and its legend entry are never mistaken for each other; the
  // hatching a square as its bars are, the largest file a dashed line as it is drawn.
  chart.legend()->setMarkerShape(QLegend::MarkerShapeCircle);
  for (QLegendMarker* marker : chart.legend()->markers(hatched_)) {
    marker->setShape(QLegend::MarkerShapeFromSeries);
  }
  for (QLegendMarker* marker : chart.legend()->markers(largest_)) {
    marker->setShape(QLegend::MarkerShapeFromSeries);
  }
}

double TableSeries::BarCentre(int row, int column) {
  // Each category is one unit wide; its bars share it in equal parts, as Qt places the bars of
  // series side by side.
  return row - 0.5 + (column + 0.5) / kColumns;
}

void TableSeries::Show(const SizeTable& table) {
  RecordLength_ = table.RecordLength;
  QStringList categories;
  int64_t highest = 0;
  int64_t lowest = 0;  // below 0 only for negative inputs
  for (int r = 0; r < table.rowCount; ++r) {
    PageSize_[r] = table.rows[r].PageSize;
    categories.append(QString::number(table.rows[r].PageSize));
    for (int j = 0; j < kColumns; ++j) {
      const TableCell& cell = table.rows[r].cells[j];
      cells_[j][r] = cell;
      if (cell.fits) {
        highest = std::max(highest, cell.FileSize);
        lowest = std::min(lowest, cell.FileSize);
      }
    }
  }
  int64_t top = highest;
  int64_t limitLow = std::numeric_limits<int64_t>::max();
  int64_t limitHigh = 0;
  if (table.rules->hasLargestFile) {
    const FormatFacts& facts = FactsOf(table.rules->format);
    for (int r = 0; r < table.rowCount; ++r) {
      for (int j = 0; j < kColumns; ++j) {
        const int64_t limit = LargestFileOf(facts, PageSize_[r], cells_[j][r]);
        limitLow = std::min(limitLow, limit);
        limitHigh = std::max(limitHigh, limit);
      }
    }
    if (highest <= 0 || limitHigh / kLargestFileReach <= highest) {
      top = std::max(top, limitHigh);
    }
  }
  unit_ = UnitFor(std::max(top, -lowest));
  const double unit = static_cast<double>(unit_.bytes);

  // Each change lays the chart out anew: only what differs from the table before is set.
  if (pageSizes_->categories() != categories) {
    pageSizes_->setCategories(categories);
  }
  QList<QPointF> best;
  QList<QPointF> smallest;
  bool anyHatched = false;
  for (int j = 0; j < kColumns; ++j) {
    QList<qreal> within;
    QList<qreal> beyond;
    for (int r = 0; r < table.rowCount; ++r) {
      const TableCell& cell = cells_[j][r];
      const double value = static_cast<double>(cell.FileSize) / unit;
      // A cell that does not fit has no bar: 0 in both sets draws nothing.
      within.append(cell.fits && cell.withinLimit ? value : 0.0);
      beyond.append(cell.fits && !cell.withinLimit ? value : 0.0);
      anyHatched = anyHatched || (cell.fits && !cell.withinLimit);
      const char marker = cell.fits ? CellMarker(table, j, cell) : ' ';
      if (marker == '#') {
        best.append({BarCentre(r, j), value});
      } else if (marker == '*') {
        smallest.append({BarCentre(r, j), value});
      }
    }
    within_[j]->setLabel(BytesName(table.RecordLength[j]));
    SetValues(*within_[j], within);
    SetValues(*beyond_[j], beyond);
  }
  best_->replace(best);
  smallest_->replace(smallest);

  const double high = top > 0 ? static_cast<double>(top) / unit * kHeadroom : 1.0;
  const double low = static_cast<double>(lowest) / unit * kHeadroom;
  SetRoundAxis(*sizes_, RoundRange({.low = low, .high = high}, AxisNumbers::Any),
               AxisLabels::Numbers);
  sizes_->setTitleText(QStringLiteral("File size (%1)").arg(unit_.name));
  ShowLargestFile(table, static_cast<double>(top));

  // The hatched sets have the one entry of the hatching, there only when a bar is hatched.
  for (int j = 0; j < kColumns; ++j) {
    for (QLegendMarker* marker : chart_.legend()->markers(columns_[j])) {
      auto* bar = qobject_cast<QBarLegendMarker*>(marker);
      if (bar != nullptr && bar->barset() == beyond_[j]) {
        marker->setVisible(false);
      }
    }
  }
  for (QLegendMarker* marker : chart_.legend()->markers(hatched_)) {
    marker->setVisible(anyHatched);
  }
}

void TableSeries::ShowLargestFile(const SizeTable& table, double top) {
  if (!table.rules->hasLargestFile) {
    largest_->clear();
    largest_->setVisible(false);
    return;
  }
  const FormatFacts& facts = FactsOf(table.rules->format);
  const double unit = static_cast<double>(unit_.bytes);
  QList<QPointF> line;
  int64_t low = std::numeric_limits<int64_t>::max();
  int64_t high = 0;
  // In 9.5 the largest file depends on the records of a page: a step over each bar.
  for (int r = 0; r < table.rowCount; ++r) {
    for (int j = 0; j < kColumns; ++j) {
      const int64_t limit = LargestFileOf(facts, PageSize_[r], cells_[j][r]);
      low = std::min(low, limit);
      high = std::max(high, limit);
      const double left = r - 0.5 + static_cast<double>(j) / kColumns;
      line.append({left, static_cast<double>(limit) / unit});
      line.append({left + 1.0 / kColumns, static_cast<double>(limit) / unit});
    }
  }
  largest_->replace(line);
  QString name =
      low == high
          ? QStringLiteral("largest file: %1").arg(ReadableSize(high))
          : QStringLiteral("largest file: %1 to %2").arg(ReadableSize(low), ReadableSize(high));
  if (static_cast<double>(low) > top) {
    name += QStringLiteral(", above the chart");
  }
  largest_->setName(name);
  largest_->setVisible(true);
}

QString TableSeries::ToolTip(int column, int row) const {
  const TableCell& cell = cells_[column][row];
  QString tip = QStringLiteral("%1 at page size %2: ")
                    .arg(BytesName(RecordLength_[column]))
                    .arg(PageSize_[row]);
  if (!cell.fits) {
    return tip + QStringLiteral("does not fit");
  }
  tip += ExactBytes(cell.FileSize);
  if (!cell.withinLimit) {
    tip += QStringLiteral(", beyond the largest file");
  }
  return tip;
}

}  // namespace vandrel::ui
