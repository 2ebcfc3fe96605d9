#pragma once

// The chart of the file as it grows: for one record length of a table, the file at each page
// size against the record count, from 0 to the Max Record Count, or in a file format to the most
// records that the length's best cells hold within the largest file. In a format the largest
// file is a line, and the Max Record Count is marked in both.

#include <array>
#include <cstdint>

#include "model/size_model.h"
#include "ui/chart/size_unit.h"

class QChart;
class QLineSeries;
class QCategoryAxis;

namespace vandrel::ui {

class GrowthSeries {
 public:
  // Adds the axes and the series to chart, which owns them.
  explicit GrowthSeries(QChart& chart);

  // Draws the cells of column in table, for a plot `pixels` wide, as the estimate that built
  // table grows them. A page size whose cell does not fit has no curve.
  void Show(const SizeTable& table, const Estimate& estimate, int column, int pixels);

  // The curve of a row's page size, in records and the unit of the size axis.
  QLineSeries& Curve(int row) const { return *curves_[row]; }
  // The largest files of the format, one line for each different one; the Max Record Count.
  QLineSeries& LargestFile(int index) const { return *largest_[index]; }
  QLineSeries& MaxRecordCount() const { return *count_; }
  const SizeUnit& unit() const { return unit_; }
  QCategoryAxis& RecordAxis() const { return *records_; }
  QCategoryAxis& SizeAxis() const { return *sizes_; }
  // The last record count the curves reach.
  int64_t lastCount() const { return last_; }

 private:
  QCategoryAxis* records_;
  QCategoryAxis* sizes_;
  std::array<QLineSeries*, kMostPageSizes> curves_{};
  std::array<QLineSeries*, kMostPageSizes> largest_{};
  QLineSeries* count_;
  SizeUnit unit_;
  int64_t last_ = 0;
};

}  // namespace vandrel::ui
