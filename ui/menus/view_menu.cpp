#include "ui/menus/view_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <optional>

#include "ui/chart/chart_window.h"
#include "ui/compare/compare_window.h"
#include "ui/compare/comparison_table.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"

namespace vandrel::ui {
namespace {

const QKeySequence kChartKey(Qt::CTRL | Qt::Key_G);
// Not Ctrl+K, which a text field of a Linux desktop takes to delete to the end of the line.
const QKeySequence kFormatsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
const auto kRedraw = static_cast<QEvent::Type>(QEvent::User);

// The latest table of the report and the chart window that draws it; one for each input window,
// a child of it, found by its name.
class ChartCoupling : public QObject {
  Q_OBJECT

 public:
  explicit ChartCoupling(InputWindow& form1) : QObject(&form1), form1_(form1) {
    setObjectName(QStringLiteral("ChartCoupling"));
  }

  ChartWindow& Show() {
    if (!window_) {
      window_ = new ChartWindow(form1_);
      // Next and Quit reach the run from the chart as from the other windows; its own Ctrl+S
      // saves the chart, so the report's Save and Print stay with the report.
      window_->addActions(form1_.RunActions());
      window_->ShowChosenFormat(form1_.ChosenFormat());
      if (const ChartTable* table = Drawable()) {
        window_->ShowTable(*table);
      }
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
  }

  ChartWindow* window() const { return window_; }

  void FollowFormat(FileFormat chosen) {
    if (window_) {
      window_->ShowChosenFormat(chosen);
    }
  }

  void Take(const Report& report) {
    // A copy: the report's room is taken by its next table, in part even when that is refused.
    latest_ = ChartTable{report.latestTable(), report.estimate()};
    // The chart is drawn once the report's window has painted the table: its paint request is
    // posted at low priority before this one. Tables taken meanwhile are drawn once, the latest.
    if (window_ && !redrawPosted_) {
      redrawPosted_ = true;
      QCoreApplication::postEvent(this, new QEvent(kRedraw), Qt::LowEventPriority);
    }
  }

  bool event(QEvent* event) override {
    if (event->type() != kRedraw) {
      return QObject::event(event);
    }
    redrawPosted_ = false;
    if (const ChartTable* table = Drawable(); window_ && table != nullptr) {
      window_->ShowChosenFormat(form1_.ChosenFormat());
      window_->ShowTable(*table);
    }
    return true;
  }

  void LoseReport() {
    // Calculate closes the answer window and then shows a new one; the chart goes only when
    // the command that closed it has shown none.
    QMetaObject::invokeMethod(
        this,
        [this] {
          const AnswerWindow* answer = form1_.coupling().Form2();
          if (answer != nullptr && answer->isVisible()) {
            return;
          }
          if (window_) {
            window_->close();
          }
          latest_.reset();
        },
        Qt::QueuedConnection);
  }

 private:
  // The latest table of a report the user sees. The input window keeps a hidden answer window
  // with a report of its fields from the start; until Calculate shows it, there is no chart.
  const ChartTable* Drawable() const {
    return latest_ && form1_.coupling().ShownForm2() != nullptr ? &*latest_ : nullptr;
  }

  InputWindow& form1_;
  QPointer<ChartWindow> window_;
  // Where the chart window draws from: it stays as it is until the next table.
  std::optional<ChartTable> latest_;
  bool redrawPosted_ = false;
};

// The window of the formats side by side of one input window, a child of it, found by its name.
class FormatsCoupling : public QObject {
  Q_OBJECT

 public:
  explicit FormatsCoupling(InputWindow& form1) : QObject(&form1), form1_(form1) {
    setObjectName(QStringLiteral("FormatsCoupling"));
  }

  CompareWindow& Show() {
    if (!window_) {
      window_ = new CompareWindow(form1_);
      // A format chosen in the window is chosen in the Format menu, as the user would.
      connect(window_, &CompareWindow::FormatChosen, &form1_, [this](FileFormat format) {
        form1_.ChooseFormat(format);
        form1_.raise();
        form1_.activateWindow();
      });
    }
    Compare();
    window_->show();
    window_->raise();
    window_->activateWindow();
    return *window_;
  }

  CompareWindow* window() const { return window_; }

  void FollowCalculate() {
    if (window_) {
      Compare();
    }
  }

  void Close() {
    if (window_) {
      window_->close();
    }
  }

 private:
  void Compare() { window_->ShowComparison(CompareFormats(ComparedInputs(form1_.Inputs()))); }

  InputWindow& form1_;
  QPointer<CompareWindow> window_;
};

FormatsCoupling& FormatsOf(InputWindow& form1) {
  auto* coupling = form1.findChild<FormatsCoupling*>(QStringLiteral("FormatsCoupling"),
                                                     Qt::FindDirectChildrenOnly);
  return coupling != nullptr ? *coupling : *new FormatsCoupling(form1);
}

ChartCoupling& CouplingOf(InputWindow& form1) {
  auto* coupling =
      form1.findChild<ChartCoupling*>(QStringLiteral("ChartCoupling"), Qt::FindDirectChildrenOnly);
  return coupling != nullptr ? *coupling : *new ChartCoupling(form1);
}

}  // namespace

QMenu& AddViewMenu(QMenuBar& bar, InputWindow& form1) {
  QMenu* menu = bar.addMenu(QStringLiteral("&View"));
  menu->setObjectName(QStringLiteral("ViewMenu"));
  QAction* chart = menu->addAction(QStringLiteral("&Chart"));
  chart->setObjectName(QStringLiteral("ViewChart"));
  chart->setShortcut(kChartKey);
  QObject::connect(chart, &QAction::triggered, &form1, [&form1] { ShowChart(form1); });
  QAction* formats = menu->addAction(QStringLiteral("Compare &Formats"));
  formats->setObjectName(QStringLiteral("ViewFormats"));
  formats->setShortcut(kFormatsKey);
  QObject::connect(formats, &QAction::triggered, &form1, [&form1] { ShowFormats(form1); });
  CouplingOf(form1);
  FormatsOf(form1);
  return *menu;
}

void AddChartShortcut(QWidget& window, InputWindow& form1) {
  auto* shortcut = new QShortcut(kChartKey, &window);
  QObject::connect(shortcut, &QShortcut::activated, &form1, [&form1] { ShowChart(form1); });
  auto* formats = new QShortcut(kFormatsKey, &window);
  QObject::connect(formats, &QShortcut::activated, &form1, [&form1] { ShowFormats(form1); });
}

ChartWindow& ShowChart(InputWindow& form1) {
  return CouplingOf(form1).Show();
}

ChartWindow* OpenChart(const InputWindow& form1) {
  const auto* coupling = form1.findChild<const ChartCoupling*>(QStringLiteral("ChartCoupling"),
                                                               Qt::FindDirectChildrenOnly);
  return coupling != nullptr ? coupling->window() : nullptr;
}

CompareWindow& ShowFormats(InputWindow& form1) {
  return FormatsOf(form1).Show();
}

CompareWindow* OpenFormats(const InputWindow& form1) {
  const auto* coupling = form1.findChild<const FormatsCoupling*>(QStringLiteral("FormatsCoupling"),
                                                                 Qt::FindDirectChildrenOnly);
  return coupling != nullptr ? coupling->window() : nullptr;
}

void FormatsFollowCalculate(InputWindow& form1) {
  FormatsOf(form1).FollowCalculate();
}

void CloseFormats(InputWindow& form1) {
  FormatsOf(form1).Close();
}

void ChartTakesTable(InputWindow& form1, const Report& report) {
  CouplingOf(form1).Take(report);
}

void ChartFollowsFormat(InputWindow& form1, FileFormat chosen) {
  CouplingOf(form1).FollowFormat(chosen);
}

void ChartLosesReport(InputWindow& form1) {
  CouplingOf(form1).LoseReport();
}

}  // namespace vandrel::ui

#include "view_menu.moc"
