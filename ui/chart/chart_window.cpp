#include "ui/chart/chart_window.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>

#include "model/text/inputs_line.h"
#include "ui/chart/chart_file.h"
#include "ui/chart/growth_series.h"
#include "ui/chart/table_series.h"
#include "ui/menus/format_menu.h"
#include "ui/plan/plan_settings.h"
#include "ui/windows/screen_fit.h"
#include "ui/windows/vandrel_icon.h"

namespace vandrel::ui {
namespace {

// The size the window opens at where the screen has room for it, and the least it can be made,
// at which the charts still show their titles and some bars.
constexpr QSize kOpeningSize(820, 860);
constexpr QSize kLeastChartSize(160, 110);

QChartView* NewView(QChart* chart, const QString& name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  chart->setMinimumSize(kLeastChartSize);
  chart->legend()->setAlignment(Qt::AlignRight);
  return view;
}

}  // namespace

ChartWindow::ChartWindow(QWidget& owner)
    : QWidget(&owner, Qt::Window),
      menuBar_(new QMenuBar(this)),
      charts_(new QWidget(this)),
      caption_(new QLabel(charts_)),
      tableChart_(new QChart),
      tableView_(NewView(tableChart_, QStringLiteral("TableChart"), charts_)),
      Length_(new QComboBox(charts_)),
      growthChart_(new QChart),
      growthView_(NewView(growthChart_, QStringLiteral("GrowthChart"), charts_)),
      noReport_(new QLabel(QStringLiteral("Calculate a report to see its chart"), this)),
      tableSeries_(std::make_unique<TableSeries>(*tableChart_)),
      growthSeries_(std::make_unique<GrowthSeries>(*growthChart_)) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(QStringLiteral("Vandrel - Chart"));
  setWindowIcon(VandrelIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  CreateMenus();

  tableChart_->setTitle(QStringLiteral("The file at each page size"));
  growthChart_->setTitle(QStringLiteral("The file as it grows"));
  charts_->setObjectName(QStringLiteral("Charts"));
  caption_->setObjectName(QStringLiteral("ChartCaption"));
  caption_->setTextFormat(Qt::PlainText);
  caption_->setWordWrap(true);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The charts paint their own background; the picker between them stands on the window's.
  charts_->setAutoFillBackground(true);
  Length_->setObjectName(QStringLiteral("Length"));
  auto* label = new QLabel(QStringLiteral("Growth for records of &length"), charts_);
  label->setBuddy(Length_);
  auto* picker = new QHBoxLayout;
  picker->addWidget(label);
  picker->addWidget(Length_);
  picker->addStretch();
  auto* layout = new QVBoxLayout(charts_);
  // The charts' parts lie flush, so that their picture is the charts alone.
  layout->setSpacing(0);
  layout->addWidget(caption_);
  layout->addWidget(tableView_, 1);
  layout->addLayout(picker);
  layout->addWidget(growthView_, 1);
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setMenuBar(menuBar_);
  window->addWidget(charts_, 1);
  // Until the report has a table there is nothing to draw: one line says so instead of the
  // charts' empty axes.
  noReport_->setObjectName(QStringLiteral("NoReport"));
  noReport_->setAlignment(Qt::AlignCenter);
  window->addWidget(noReport_, 1);
  charts_->hide();
  saveAction_->setEnabled(false);
  // The owner is framed already; the window system frames this one the same way.
  resize(FittedClientSize(kOpeningSize, FrameMargins(owner), AvailableArea(owner)));

  connect(Length_, &QComboBox::activated, this, &ChartWindow::Length_Click);
  // The growth chart has a point for each pixel of its plot: a new width, new points.
  connect(growthChart_, &QChart::plotAreaChanged, this, [this] {
    if (shown_ != nullptr && PlotPixels() != sampledPixels_) {
      DrawGrowth();
    }
  });
  ShowBarToolTips();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitToFrame();
}

void ChartWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitToFrame();
}

void ChartWindow::FitToFrame() {
  // The window opened with the owner's frame for its own; a window system frames a window that
  // can be resized with more (a grip at the bottom), known once it is shown.
  const QMargins frame = FrameMargins(*this);
  if (frame == fittedFrame_) {
    return;
  }
  fittedFrame_ = frame;
  const QSize fitted = FittedClientSize(size(), frame, AvailableArea(*this));
  if (fitted != size()) {
    resize(fitted);
  }
}

void ChartWindow::CreateMenus() {
  menuBar_->setObjectName(QStringLiteral("ChartMenuBar"));
  menuBar_->setNativeMenuBar(false);
  QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
  saveAction_ = file->addAction(QStringLiteral("&Save Chart As…"));
  saveAction_->setObjectName(QStringLiteral("SaveChartAs"));
  saveAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(saveAction_, &QAction::triggered, this, &ChartWindow::SaveChartAs);
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("&Close"));
  close->setObjectName(QStringLiteral("CloseChart"));
  close->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
  connect(close, &QAction::triggered, this, &QWidget::close);
}

void ChartWindow::ShowBarToolTips() {
  for (int j = 0; j < kColumns; ++j) {
    for (QBarSet* set : {&tableSeries_->Within(j), &tableSeries_->Beyond(j)}) {
      connect(set, &QBarSet::hovered, this, [this, j](bool entered, int row) {
        if (entered) {
          QToolTip::showText(QCursor::pos(), tableSeries_->ToolTip(j, row), tableView_);
        } else {
          QToolTip::hideText();
        }
      });
    }
  }
}

std::array<QWidget*, 3> ChartWindow::pictureParts() const {
  return {caption_, tableView_, growthView_};
}

QString ChartCaption(const SizeTable& table, const TableInputs& inputs) {
  const FileFormat format = table.rules->format;
  // One line: the label wraps it to the window's width.
  const auto width = static_cast<int>(kMostInputsLineChars);
  const std::string line = RulesOf(format).namesFormat
                               ? InputsLine(inputs, width)
                               : InputsLine(inputs, width, "Classic estimate:");
  return QString::fromStdString(line);
}

void ChartWindow::ShowChosenFormat(FileFormat chosen) {
  chosen_ = chosen;
  QString caption = QStringLiteral("Vandrel - Chart");
  if (shown_ == nullptr) {
    setWindowTitle(caption);
    return;
  }
  const FileFormat format = shown_->table.rules->format;
  if (RulesOf(format).namesFormat) {
    caption += QStringLiteral(" - ") + FormatCaption(format);
  }
  // Until the next Calculate, the chart stays of the format its report was made in.
  if (chosen != format) {
    caption += QStringLiteral(" (not the chosen format)");
  }
  setWindowTitle(caption);
}

void ChartWindow::ShowTable(const ChartTable& chart) {
  shown_ = &chart;
  caption_->setText(chart.estimate != nullptr ? ChartCaption(chart.table, chart.estimate->inputs())
                                              : QString());
  ShowChosenFormat(chosen_);
  noReport_->hide();
  charts_->show();
  saveAction_->setEnabled(true);
  tableSeries_->Show(chart.table);
  const int column = std::max(0, Length_->currentIndex());
  Length_->clear();
  for (int j = 0; j < kColumns; ++j) {
    Length_->addItem(QStringLiteral("%1 bytes").arg(chart.table.RecordLength[j]));
  }
  Length_->setCurrentIndex(column);
  DrawGrowth();
}

void ChartWindow::Length_Click(int /*index*/) {
  if (shown_ != nullptr) {
    DrawGrowth();
  }
}

int ChartWindow::PlotPixels() const {
  // Device pixels: a screen of scale 2 shows twice as many steps.
  const double width = growthChart_->plotArea().width() * devicePixelRatioF();
  return std::max(1, static_cast<int>(std::lround(width)));
}

void ChartWindow::DrawGrowth() {
  const int column = std::max(0, Length_->currentIndex());
  sampledPixels_ = PlotPixels();
  growthSeries_->Show(shown_->table, *shown_->estimate, column, sampledPixels_);
  growthChart_->setTitle(QStringLiteral("The file as it grows, records of %1 bytes")
                             .arg(shown_->table.RecordLength[column]));
}

void ChartWindow::SaveChartAs() {
  QFileDialog dialog(this, QStringLiteral("Save Chart As"), LastFolder(),
                     QStringLiteral("PNG image (*.png);;SVG drawing (*.svg)"));
  dialog.setObjectName(QStringLiteral("SaveChartDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  dialog.selectFile(QStringLiteral("chart.png"));
  // A name without an ending takes that of the kind chosen in the list.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
    dialog.setDefaultSuffix(filter.contains(QStringLiteral("svg")) ? QStringLiteral("svg")
                                                                   : QStringLiteral("png"));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return;
  }
  RememberFolderOf(dialog.selectedFiles().constFirst());
  if (const std::optional<QString> failure =
          SaveChartPicture(pictureParts(), dialog.selectedFiles().constFirst())) {
    QMessageBox::warning(this, QStringLiteral("Save Chart As"), *failure);
  }
}

}  // namespace vandrel::ui
