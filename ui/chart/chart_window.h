#pragma once

// The chart window, "Vandrel - Chart": above, the latest table of the report as bars; below, the
// file as it grows for one of the table's record lengths, under a caption that names the format
// and the inputs. Save Chart As writes the caption and both charts as the window shows them,
// without the record length between them. Before the report has a table, one line stands in
// their place. The window's caption names the format, and says so when another one is chosen
// in the input window. The window opens no larger than the screen, can be resized, and closes
// with Escape or Ctrl+W.

#include <QMargins>
#include <QWidget>
#include <array>
#include <memory>

#include "model/size_model.h"

class QChart;
class QChartView;
class QAction;
class QComboBox;
class QLabel;
class QMenuBar;

namespace vandrel::ui {

class GrowthSeries;
class TableSeries;

// A table of the report and the estimate that built it, which its growth needs.
struct ChartTable {
  SizeTable table;
  std::shared_ptr<const Estimate> estimate;
};

// The caption over the charts of a table: its format and the inputs it was built from, in words,
// as a format's table writes them in its first line: "File format 9.5: 1,000 records of 100
// bytes, fixed length; key 10"; "Classic estimate: ..." for the classic estimate.
QString ChartCaption(const SizeTable& table, const TableInputs& inputs);

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // A window of its own over owner, which closes it when it goes; deleted when closed.
  explicit ChartWindow(QWidget& owner);
  ~ChartWindow() override;
  Q_DISABLE_COPY_MOVE(ChartWindow)

  // Draws both charts of chart, which must stay as it is until the next call or the window's
  // end; nothing keeps the growth chart's record length when it has no table.
  void ShowTable(const ChartTable& chart);
  // The format chosen in the input window now: the caption says when the chart is of another.
  void ShowChosenFormat(FileFormat chosen);

  // Both charts and the record length between them: what Save Chart As writes.
  QWidget& charts() const { return *charts_; }
  // What Save Chart As draws, top to bottom: the caption and the two charts.
  std::array<QWidget*, 3> pictureParts() const;
  QLabel& caption() const { return *caption_; }
  TableSeries& tableSeries() const { return *tableSeries_; }
  GrowthSeries& growthSeries() const { return *growthSeries_; }
  QChartView& tableView() const { return *tableView_; }
  QChartView& growthView() const { return *growthView_; }

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void SaveChartAs();
  void Length_Click(int index);

 private:
  void CreateMenus();
  // Once the window system has framed the window, it is made smaller where the frame would
  // stand beyond the screen.
  void FitToFrame();
  // The growth chart for the chosen record length, sampled at the plot's width in pixels.
  void DrawGrowth();
  int PlotPixels() const;
  void ShowBarToolTips();

  QMenuBar* menuBar_;
  QWidget* charts_;
  QLabel* caption_;
  QChart* tableChart_;
  QChartView* tableView_;
  QComboBox* Length_;
  QChart* growthChart_;
  QChartView* growthView_;
  QLabel* noReport_;
  QAction* saveAction_ = nullptr;
  std::unique_ptr<TableSeries> tableSeries_;
  std::unique_ptr<GrowthSeries> growthSeries_;
  const ChartTable* shown_ = nullptr;
  FileFormat chosen_ = FileFormat::Classic;
  QMargins fittedFrame_;   // the frame the window was last fitted to the screen with
  int sampledPixels_ = 0;  // the plot width the growth chart was last sampled at
};

}  // namespace vandrel::ui
