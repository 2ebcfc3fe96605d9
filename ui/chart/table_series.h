#pragma once

// The chart of one size table: the page sizes along the bottom, the file size up the side, and
// for each of the five record lengths a bar at each page size. A cell within the largest file is
// a solid bar, one beyond it a hatched bar, and one that does not fit no bar at all; "#" and "*"
// stand over the bars the report marks so, and in a file format a line shows the largest file.
// Drawn from the table's values, never from its text.

#include <QString>
#include <array>
#include <cstdint>

#include "model/size_model.h"
#include "ui/chart/size_unit.h"

class QBarCategoryAxis;
class QBarSet;
class QCategoryAxis;
class QChart;
class QLineSeries;
class QScatterSeries;
class QStackedBarSeries;

namespace vandrel::ui {

class TableSeries {
 public:
  // Adds the axes and the series to chart, which owns them.
  explicit TableSeries(QChart& chart);

  // Draws table in place of the one before.
  void Show(const SizeTable& table);

  // The bars of a record length, in the unit of the size axis: one value a page size, 0 where
  // the other set has the bar or the cell does not fit.
  QBarSet& Within(int column) const { return *within_[column]; }
  QBarSet& Beyond(int column) const { return *beyond_[column]; }
  QScatterSeries& BestMarks() const { return *best_; }
  QScatterSeries& SmallestMarks() const { return *smallest_; }
  QLineSeries& LargestFile() const { return *largest_; }
  QCategoryAxis& SizeAxis() const { return *sizes_; }
  const SizeUnit& unit() const { return unit_; }
  // What a bar's tooltip says: its record length and page size and the file's exact size.
  QString ToolTip(int column, int row) const;

  // The middle of the bar of a column at a row, along the page size axis.
  static double BarCentre(int row, int column);

 private:
  void ShowLargestFile(const SizeTable& table, double top);

  QChart& chart_;
  QBarCategoryAxis* pageSizes_;
  QCategoryAxis* sizes_;
  std::array<QStackedBarSeries*, kColumns> columns_{};
  std::array<QBarSet*, kColumns> within_{};
  std::array<QBarSet*, kColumns> beyond_{};
  QScatterSeries* best_;
  QScatterSeries* smallest_;
  QScatterSeries* hatched_;  // no points: the hatching's entry in the legend
  QLineSeries* largest_;
  SizeUnit unit_;
  // What the tooltips tell, of the table shown.
  std::array<int64_t, kColumns> RecordLength_{};
  std::array<int64_t, kMostPageSizes> PageSize_{};
  std::array<std::array<TableCell, kMostPageSizes>, kColumns> cells_{};
};

}  // namespace vandrel::ui
