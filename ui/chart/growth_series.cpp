/*
 * Draws one record length of a size table as file size against record count, with a curve for each
 * row whose cell fits. The constructor makes the axes and a fixed set of series once, and Show
 * refills those series for each table rather than adding or removing them. Show gathers points and
 * limits in bytes first, because the unit of the size axis depends on the extremes of them all,
 * then scales them and rounds the axes around them.
 */
#include "ui/chart/growth_series.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <algorithm>
#include <vector>

#include "model/messages/quoting.h"
#include "ui/chart/axis_range.h"
#include "ui/chart/chart_palette.h"
#include "ui/chart/growth_curve.h"

namespace vandrel::ui {
namespace {

constexpr double kHeadroom = 1.05;

// An axis can be attached only to a series that is already in the chart, so addSeries comes first;
// the constructor adds both axes before its first call here.
void Attach(QChart& chart, QLineSeries* series, QCategoryAxis* x, QCategoryAxis* y) {
  chart.addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

QPen Dashed(const QColor& color, Qt::PenStyle style) {
  QPen pen(color);
  pen.setStyle(style);
  pen.setWidthF(1.5);
  return pen;
}

}  // namespace

GrowthSeries::GrowthSeries(QChart& chart)
    : records_(new QCategoryAxis), sizes_(new QCategoryAxis), count_(new QLineSeries) {
  chart.addAxis(records_, Qt::AlignBottom);
  chart.addAxis(sizes_, Qt::AlignLeft);
  records_->setTitleText(QStringLiteral("Records"));
  for (int r = 0; r < kMostPageSizes; ++r) {
    curves_[r] = new QLineSeries;
    QPen pen(ChartColors()[static_cast<std::size_t>(r)]);
    pen.setWidthF(2);
    curves_[r]->setPen(pen);
    Attach(chart, curves_[r], records_, sizes_);
  }
  for (QLineSeries*& line : largest_) {
    line = new QLineSeries;
    line->setPen(Dashed(Qt::black, Qt::DashLine));
    Attach(chart, line, records_, sizes_);
  }
  count_->setPen(Dashed(QColor(0xd5, 0x5e, 0x00), Qt::DotLine));
  Attach(chart, count_, records_, sizes_);
  chart.legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
}

void GrowthSeries::Show(const SizeTable& table, const Estimate& estimate, int column, int pixels) {
  const bool format = table.rules->hasLargestFile;
  last_ = format ? table.mostRecords[column].value_or(table.RecordCount) : table.RecordCount;
  std::array<QList<QPointF>, kMostPageSizes> curves;
  double highest = 0;
  double lowest = 0;
  std::vector<int64_t> limits;
  for (int r = 0; r < table.rowCount; ++r) {
    const TableCell& cell = table.rows[r].cells[column];
    if (!cell.fits) {
      // The row's list of points stays empty, so the loop below clears and hides what its series
      // drew for the table before.
      continue;
    }
    curves[r] = GrowthCurve(CellGrowth(table, estimate, r, column), last_, pixels);
    for (const QPointF& point : curves[r]) {
      highest = std::max(highest, point.y());
      lowest = std::min(lowest, point.y());
    }
    if (format) {
      const int64_t limit =
          LargestFileAt(FactsOf(table.rules->format), table.rows[r].PageSize, cell.RecordsPerPage);
      // Rows with the same limit share one line. Each row adds at most one limit, so the
      // kMostPageSizes lines of largest_ are enough.
      if (std::find(limits.begin(), limits.end(), limit) == limits.end()) {
        limits.push_back(limit);
      }
    }
  }
  for (int64_t limit : limits) {
    highest = std::max(highest, static_cast<double>(limit));
  }
  // lowest starts at 0 and only falls, so -lowest is its magnitude. With a highest of 3,145,728
  // bytes and nothing below 0, the unit is MiB and that point is drawn at 3.
  unit_ = UnitFor(static_cast<int64_t>(std::max(highest, -lowest)));
  const double unit = static_cast<double>(unit_.bytes);

  for (int r = 0; r < kMostPageSizes; ++r) {
    QList<QPointF>& points = curves[r];
    for (QPointF& point : points) {
      point.setY(point.y() / unit);
    }
    curves_[r]->replace(points);
    const QString name = r < table.rowCount ? QString::number(table.rows[r].PageSize) : QString();
    // A new name lays the legend out anew.
    if (curves_[r]->name() != name) {
      curves_[r]->setName(name);
    }
    curves_[r]->setVisible(!points.isEmpty());
  }
  // The range takes in the Max Record Count even where the curves end before it: with last_ 400
  // and a count of 1,000 it is 0 to 1,000 before rounding. The 1 gives the range a width when both
  // are 0.
  const int64_t lo = std::min<int64_t>(0, last_);
  const int64_t hi = std::max<int64_t>({1, last_, table.RecordCount});
  const AxisRange records = RoundRange(
      {.low = static_cast<double>(lo), .high = static_cast<double>(hi)}, AxisNumbers::Whole);
  for (std::size_t i = 0; i < largest_.size(); ++i) {
    QLineSeries& line = *largest_[i];
    if (i < limits.size()) {
      const double y = static_cast<double>(limits[i]) / unit;
      line.replace({{records.Low(), y}, {records.High(), y}});
      line.setName(QStringLiteral("largest file: %1").arg(ReadableSize(limits[i])));
      line.setVisible(true);
    } else {
      line.clear();
      line.setVisible(false);
    }
  }
  const AxisRange sizes = RoundRange(
      {.low = lowest / unit * kHeadroom, .high = highest / unit * kHeadroom}, AxisNumbers::Any);
  const double top = sizes.High();
  const double bottom = sizes.Low();
  const auto count = static_cast<double>(table.RecordCount);
  // An upright line over the whole height of the chart, so it has to wait until the size axis is
  // rounded.
  count_->replace({{count, bottom}, {count, top}});
  count_->setName(QStringLiteral("Max Record Count: %1")
                      .arg(QString::fromStdString(Grouped(table.RecordCount))));
  SetRoundAxis(*records_, records, AxisLabels::Counts);
  SetRoundAxis(*sizes_, sizes, AxisLabels::Numbers);
  sizes_->setTitleText(QStringLiteral("File size (%1)").arg(unit_.name));
}

}  // namespace vandrel::ui
