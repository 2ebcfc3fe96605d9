// The chart window: its bars hold the table's cells, its curves the cell arithmetic at their
// counts; it follows Calculate, Next and a refused table, closes with the answer window, opens
// with Ctrl+G from both windows, and saves PNG and SVG.

#include <QAction>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

#include "tests/ui/ui_test_support.h"
#include "ui/chart/chart_file.h"
#include "ui/chart/chart_window.h"
#include "ui/chart/growth_curve.h"
#include "ui/chart/growth_series.h"
#include "ui/chart/table_series.h"
#include "ui/menus/view_menu.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;
using vandrel::FileFormat;

Q_DECLARE_METATYPE(vandrel::FileFormat)

namespace {

struct Typed {
  FileFormat format;
  TypedInputs inputs;
};

void ChooseFormat(InputWindow& form1, FileFormat format) {
  const QString caption =
      format == FileFormat::Classic
          ? QStringLiteral("Classic")
          : QString::fromLatin1(vandrel::FileFormatName(format).data(),
                                static_cast<qsizetype>(vandrel::FileFormatName(format).size()));
  for (QAction* entry : form1.menuBar().actions()) {
    if (entry->menu() == nullptr) {
      continue;
    }
    for (QAction* item : entry->menu()->actions()) {
      if (item->isCheckable() && Shown(item->text()) == caption) {
        item->trigger();
      }
    }
  }
}

vandrel::InputsRecord Record(const Typed& typed) {
  vandrel::InputsRecord inputs;
  inputs.recordCount = typed.inputs.count.toStdString();
  inputs.recordSize = typed.inputs.size.toStdString();
  inputs.keys[0].length = typed.inputs.length.toStdString();
  inputs.fileFormat = typed.format;
  return inputs;
}

// Keeps a copy of the latest table it is handed.
class Latest : public vandrel::TableSink {
 public:
  bool Take(const vandrel::TableView& view) override {
    table = view.table;
    return true;
  }
  vandrel::SizeTable table;
};

// The model's table for these inputs after `nexts` uses of Next.
std::optional<vandrel::SizeTable> TableOf(const vandrel::InputsRecord& inputs, int nexts = 0) {
  vandrel::Report report(vandrel::ReadInputs(inputs));
  Latest latest;
  for (int i = 0; i <= nexts; ++i) {
    if (!report.AddTable(latest).ok()) {
      return std::nullopt;
    }
  }
  return latest.table;
}

void Next(InputWindow& form1) {
  QTest::mouseClick(Command(form1, QStringLiteral("NextCalculate")), Qt::LeftButton);
}

void Calculate(InputWindow& form1) {
  QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
}

// The value a bar set holds at a row, in bytes.
double Bytes(const QBarSet& set, int row, const SizeUnit& unit) {
  return set.at(row) * static_cast<double>(unit.bytes);
}

QStringList TickLabels(QCategoryAxis& axis) {
  return axis.categoriesLabels();
}

// The entries the legend of a chart shows, in its order.
QStringList LegendEntries(const QChartView& view) {
  QStringList entries;
  for (const QLegendMarker* marker : view.chart()->legend()->markers()) {
    if (marker->isVisible()) {
      entries << marker->label();
    }
  }
  return entries;
}

QStringList BarLabels(ChartWindow& chart) {
  QStringList labels;
  for (int j = 0; j < vandrel::kColumns; ++j) {
    labels << chart.tableSeries().Within(j).label();
  }
  return labels;
}

// Closes the message box a refused table shows, as soon as it shows.
void DismissMessages(InputWindow& form1) {
  QTimer::singleShot(0, &form1, [&form1] {
    for (QMessageBox* box : form1.findChildren<QMessageBox*>()) {
      box->done(QMessageBox::Ok);
    }
  });
}

const Typed kFirstExample{FileFormat::Classic, FirstExampleTyped()};
// 6.x, 28,000,000 records of 100 bytes with a key of 10 bytes: the 512-byte row lies beyond the
// largest file of 4 GiB, the others within it.
const Typed kBeyondLimit{FileFormat::Format6x,
                         {QStringLiteral("28000000"), QStringLiteral("100"), QStringLiteral("10")}};
// 9.5, records of 4000 bytes: no record fits a page of 1024 or 2048 bytes.
const Typed kNotFitting{FileFormat::Format95,
                        {QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("10")}};

}  // namespace

class ChartWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void barsHoldTheCells_data();
  void barsHoldTheCells();
  void sizesOfTheFirstExample();
  void curvesAreTheCellArithmetic_data();
  void curvesAreTheCellArithmetic();
  void curveShowsEveryStepOrOneCountAPixel();
  void followsCalculateNextAndRefusedTables();
  void nextSetsEachSizeAxisOnceAtMost();
  void nextsInARowDrawTheLatestOnce();
  void sameDataSameAxes();
  void legendInOrder_data();
  void legendInOrder();
  void captionNamesFormatAndInputs_data();
  void captionNamesFormatAndInputs();
  void staleChartSaysSo();
  void closesWithTheAnswerWindowOnly();
  void ctrlGInBothWindows();
  void tooltipGivesTheExactSize();
  void savesPngOfTheChartsSize();
  void savesSvgWithOneShapePerBar();
  void savesSvgWithWholeLabels();
  void refusesOtherEndings();

 private:
  // Shows the input window, types and calculates, and opens the chart by the View menu.
  ChartWindow* CalculateAndChart(const Typed& typed);

  std::unique_ptr<InputWindow> form1_;
};

void ChartWindowTest::init() {
  form1_ = std::make_unique<InputWindow>();
}

void ChartWindowTest::cleanup() {
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

ChartWindow* ChartWindowTest::CalculateAndChart(const Typed& typed) {
  ChooseFormat(*form1_, typed.format);
  if (ShowAndCalculate(*form1_, typed.inputs) == nullptr) {
    return nullptr;
  }
  QAction* item = form1_->findChild<QAction*>(QStringLiteral("ViewChart"));
  if (item == nullptr) {
    return nullptr;
  }
  item->trigger();
  ChartWindow* chart = OpenChart(*form1_);
  return chart != nullptr && QTest::qWaitForWindowExposed(chart) ? chart : nullptr;
}

void ChartWindowTest::barsHoldTheCells_data() {
  QTest::addColumn<int>("which");
  QTest::newRow("classic") << 0;
  QTest::newRow("6.x, beyond the largest file") << 1;
  QTest::newRow("9.5, cells that do not fit") << 2;
}

void ChartWindowTest::barsHoldTheCells() {
  QFETCH(int, which);
  const Typed typed = std::array{kFirstExample, kBeyondLimit, kNotFitting}[which];
  ChartWindow* chart = CalculateAndChart(typed);
  QVERIFY(chart != nullptr);
  QVERIFY(chart->windowTitle().startsWith(QStringLiteral("Vandrel - Chart")));
  const std::optional<vandrel::SizeTable> table = TableOf(Record(typed));
  QVERIFY(table.has_value());
  const TableSeries& bars = chart->tableSeries();
  int within = 0;
  int beyond = 0;
  int missing = 0;
  for (int j = 0; j < vandrel::kColumns; ++j) {
    QCOMPARE(bars.Within(j).count(), table->rowCount);
    QCOMPARE(bars.Beyond(j).count(), table->rowCount);
    QCOMPARE(bars.Within(j).label(), QStringLiteral("%1 bytes").arg(table->RecordLength[j]));
    for (int r = 0; r < table->rowCount; ++r) {
      const vandrel::TableCell& cell = table->rows[r].cells[j];
      const double size = static_cast<double>(cell.FileSize);
      if (!cell.fits) {
        // No bar at all: neither set holds a size.
        QCOMPARE(bars.Within(j).at(r), 0.0);
        QCOMPARE(bars.Beyond(j).at(r), 0.0);
        ++missing;
      } else if (cell.withinLimit) {
        QCOMPARE(Bytes(bars.Within(j), r, bars.unit()), size);
        QCOMPARE(bars.Beyond(j).at(r), 0.0);
        ++within;
      } else {
        QCOMPARE(Bytes(bars.Beyond(j), r, bars.unit()), size);
        QCOMPARE(bars.Within(j).at(r), 0.0);
        ++beyond;
      }
    }
  }
  // Each case has the kinds of cells it is there for.
  const std::array<std::array<int, 3>, 3> kinds = {{{40, 0, 0}, {35, 5, 0}, {15, 0, 10}}};
  QCOMPARE((std::array<int, 3>{within, beyond, missing}), kinds[which]);
  // The marks stand over the bars the report marks, at their sizes.
  for (const auto& [series, mark] :
       {std::pair{&bars.BestMarks(), '#'}, std::pair{&bars.SmallestMarks(), '*'}}) {
    QList<QPointF> expected;
    for (int j = 0; j < vandrel::kColumns; ++j) {
      for (int r = 0; r < table->rowCount; ++r) {
        const vandrel::TableCell& cell = table->rows[r].cells[j];
        if (cell.fits && vandrel::CellMarker(*table, j, cell) == mark) {
          expected.append(
              {TableSeries::BarCentre(r, j),
               static_cast<double>(cell.FileSize) / static_cast<double>(bars.unit().bytes)});
        }
      }
    }
    QList<QPointF> drawn = series->points();
    const auto byPlace = [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); };
    std::sort(expected.begin(), expected.end(), byPlace);
    std::sort(drawn.begin(), drawn.end(), byPlace);
    QCOMPARE(drawn, expected);
  }
  QCOMPARE(bars.LargestFile().isVisible(), typed.format != FileFormat::Classic);
}

// The unit follows the largest size; a few sizes written out.
void ChartWindowTest::sizesOfTheFirstExample() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  const TableSeries& bars = chart->tableSeries();
  QCOMPARE(bars.unit().name, QStringLiteral("KiB"));
  QCOMPARE(bars.Within(0).at(2), 148992.0 / 1024);  // "* 148992" at 1536
  QCOMPARE(bars.Within(1).at(2), 156672.0 / 1024);  // "# 156672"
  QCOMPARE(bars.Within(4).at(7), 176128.0 / 1024);
  QCOMPARE(bars.SmallestMarks().count(), 1);
  QCOMPARE(bars.BestMarks().count(), 4);
  ChartWindow* beyond = nullptr;
  cleanup();
  init();
  beyond = CalculateAndChart(kBeyondLimit);
  QVERIFY(beyond != nullptr);
  QCOMPARE(beyond->tableSeries().unit().name, QStringLiteral("GiB"));
  QCOMPARE(beyond->tableSeries().LargestFile().name(), QStringLiteral("largest file: 4 GiB"));
}

void ChartWindowTest::curvesAreTheCellArithmetic_data() {
  QTest::addColumn<int>("which");
  QTest::addColumn<int>("column");
  QTest::newRow("classic, 100 bytes") << 0 << 0;
  QTest::newRow("classic, 103 bytes") << 0 << 3;
  QTest::newRow("6.x, beyond the largest file") << 1 << 0;
  QTest::newRow("9.5, cells that do not fit") << 2 << 4;
}

// Every point of every curve is the cell of a table built for its record count, and the curves
// end at the Max Record Count, or in a format at the most records of the length's best cells.
void ChartWindowTest::curvesAreTheCellArithmetic() {
  QFETCH(int, which);
  QFETCH(int, column);
  const Typed typed = std::array{kFirstExample, kBeyondLimit, kNotFitting}[which];
  ChartWindow* chart = CalculateAndChart(typed);
  QVERIFY(chart != nullptr);
  auto* length = chart->findChild<QComboBox*>(QStringLiteral("Length"));
  QVERIFY(length != nullptr);
  length->setCurrentIndex(column);
  emit length->activated(column);
  const std::optional<vandrel::SizeTable> table = TableOf(Record(typed));
  QVERIFY(table.has_value());
  const GrowthSeries& growth = chart->growthSeries();
  const int64_t last = typed.format == FileFormat::Classic
                           ? table->RecordCount
                           : table->mostRecords[column].value_or(table->RecordCount);
  QCOMPARE(growth.lastCount(), last);
  int curves = 0;
  for (int r = 0; r < table->rowCount; ++r) {
    const QList<QPointF> points = growth.Curve(r).points();
    if (!table->rows[r].cells[column].fits) {
      QVERIFY(points.isEmpty());
      continue;
    }
    ++curves;
    QVERIFY(points.size() >= 2);
    QCOMPARE(points.constFirst().x(), 0.0);
    QCOMPARE(points.constLast().x(), static_cast<double>(last));
    // Some 40 of the points, the last among them: a table each.
    QList<QPointF> sample;
    const qsizetype step = std::max<qsizetype>(1, points.size() / 40);
    for (qsizetype i = 0; i < points.size(); i += step) {
      sample.append(points[i]);
    }
    sample.append(points.constLast());
    for (const QPointF& point : sample) {
      vandrel::InputsRecord inputs = Record(typed);
      inputs.recordCount = QString::number(static_cast<qint64>(point.x())).toStdString();
      const std::optional<vandrel::SizeTable> at = TableOf(inputs);
      QVERIFY2(at.has_value(), qPrintable(QString::number(point.x())));
      QCOMPARE(point.y() * static_cast<double>(growth.unit().bytes),
               static_cast<double>(at->rows[r].cells[column].FileSize));
    }
  }
  QVERIFY(curves > 0);
  // The Max Record Count is marked where it is.
  QCOMPARE(growth.MaxRecordCount().points().constFirst().x(),
           static_cast<double>(table->RecordCount));
  QCOMPARE(growth.LargestFile(0).isVisible(), typed.format != FileFormat::Classic);
}

// Few steps: every step and the count before it; many: one count at each pixel of the plot.
void ChartWindowTest::curveShowsEveryStepOrOneCountAPixel() {
  const std::optional<vandrel::SizeTable> table = TableOf(Record(kFirstExample));
  QVERIFY(table.has_value());
  const vandrel::Result<std::shared_ptr<const vandrel::Estimate>> estimate =
      vandrel::OpenEstimate(vandrel::ReadInputs(Record(kFirstExample)));
  QVERIFY(estimate.ok());
  // 1536-byte pages, 100-byte records: 15 records a page, 84 key entries a page. Up to 1000
  // records the data pages grow at 1, 16, ... 991 (67 counts), the key pages at 1, 85, ... 925
  // (12), both at 1, 421 and 841: 76 counts. The run of 0 records has one point, each of the 76
  // runs after it two, its first count and its last.
  const vandrel::CellGrowth growth(*table, *estimate.value(), 2, 0);
  const QList<QPointF> steps = GrowthCurve(growth, 1000, 600);
  QCOMPARE(steps.size(), 1 + 2 * 76);
  for (qsizetype i = 1; i < steps.size(); ++i) {
    const auto count = static_cast<int64_t>(steps[i].x());
    vandrel::TableCell before;
    vandrel::TableCell at;
    QVERIFY(!growth.CellAt(count - 1, before) && !growth.CellAt(count, at));
    // A point at a count where the file grows comes right after the count before it.
    if (before.FileSize != at.FileSize) {
      QCOMPARE(steps[i - 1].x(), static_cast<double>(count - 1));
    }
  }
  // 2,000,000 records at 600 pixels: far more steps than pixels.
  const QList<QPointF> pixels = GrowthCurve(growth, 2000000, 600);
  QCOMPARE(pixels.size(), 601);
  for (qsizetype p = 0; p < pixels.size(); ++p) {
    QCOMPARE(pixels[p].x(), std::floor(2000000.0 * static_cast<double>(p) / 600));
  }
}

void ChartWindowTest::followsCalculateNextAndRefusedTables() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  QPointer<ChartWindow> same = chart;
  QCOMPARE(BarLabels(*chart),
           (QStringList{"100 bytes", "101 bytes", "102 bytes", "103 bytes", "104 bytes"}));
  Next(*form1_);
  // The chart follows once the report has painted.
  QTRY_COMPARE_WITH_TIMEOUT(
      BarLabels(*chart),
      (QStringList{"105 bytes", "106 bytes", "107 bytes", "108 bytes", "109 bytes"}), 5000);
  const std::optional<vandrel::SizeTable> second = TableOf(Record(kFirstExample), 1);
  QVERIFY(second.has_value());
  QCOMPARE(Bytes(chart->tableSeries().Within(0), 2, chart->tableSeries().unit()),
           static_cast<double>(second->rows[2].cells[0].FileSize));
  // A refused Calculate leaves the chart as it was.
  Retype(TextBox(*form1_, QStringLiteral("Record_Count")), QStringLiteral("3000000000"));
  DismissMessages(*form1_);
  Calculate(*form1_);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(BarLabels(*chart),
           (QStringList{"105 bytes", "106 bytes", "107 bytes", "108 bytes", "109 bytes"}));
  // Calculate draws its first table in the same window. 2,147,483,647 records of 75 bytes: the
  // first table fits, the second would need 536,870,912 pages at 512 bytes.
  Retype(TextBox(*form1_, QStringLiteral("Record_Count")), QStringLiteral("2147483647"));
  Retype(TextBox(*form1_, QStringLiteral("Record_Size")), QStringLiteral("75"));
  Calculate(*form1_);
  DeleteClosedWindows();
  QCoreApplication::processEvents();
  QVERIFY(!same.isNull());
  QVERIFY(same->isVisible());
  QTRY_COMPARE_WITH_TIMEOUT(BarLabels(*chart).first(), QStringLiteral("75 bytes"), 5000);
  // A Next beyond the limits leaves the chart as it was.
  QVERIFY(Command(*form1_, QStringLiteral("NextCalculate"))->isEnabled());
  DismissMessages(*form1_);
  Next(*form1_);
  QVERIFY(form1_->findChild<QMessageBox*>(QStringLiteral("LimitMessage")) != nullptr);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(BarLabels(*chart),
           (QStringList{"75 bytes", "76 bytes", "77 bytes", "78 bytes", "79 bytes"}));
}

// The size axes have ticks at round numbers and hold all that is drawn; as Qt Charts lays a chart
// out anew at each change of an axis, Next changes each at most once.
void ChartWindowTest::nextSetsEachSizeAxisOnceAtMost() {
  ChartWindow* chart = CalculateAndChart(kBeyondLimit);
  QVERIFY(chart != nullptr);
  std::vector<const QValueAxis*> axes;
  std::vector<std::unique_ptr<QSignalSpy>> changes;
  for (const QChartView* view : {&chart->tableView(), &chart->growthView()}) {
    auto* sizes = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
    QVERIFY(sizes != nullptr);
    axes.push_back(sizes);
    changes.push_back(std::make_unique<QSignalSpy>(sizes, &QValueAxis::rangeChanged));
  }
  Next(*form1_);
  QTRY_COMPARE_WITH_TIMEOUT(chart->tableSeries().Within(0).label(), QStringLiteral("105 bytes"),
                            5000);
  double tallest = 0;
  for (int j = 0; j < vandrel::kColumns; ++j) {
    for (int r = 0; r < chart->tableSeries().Within(j).count(); ++r) {
      tallest = std::max(
          {tallest, chart->tableSeries().Within(j).at(r), chart->tableSeries().Beyond(j).at(r)});
    }
  }
  double highest = 0;
  for (int r = 0; r < vandrel::kMostPageSizes; ++r) {
    for (const QPointF& point : chart->growthSeries().Curve(r).points()) {
      highest = std::max(highest, point.y());
    }
  }
  QVERIFY(tallest > 0 && highest > 0);
  const std::array<double, 2> drawn{tallest, highest};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    QVERIFY2(changes[i]->count() <= 1, qPrintable(QString::number(changes[i]->count())));
    auto* sizes = qobject_cast<QCategoryAxis*>(const_cast<QValueAxis*>(axes[i]));
    QVERIFY(sizes != nullptr);
    QVERIFY(sizes->max() >= drawn[i] && sizes->min() <= 0);
    // A step between ticks of 1, 2 or 5 times a power of ten.
    const QStringList ticks = sizes->categoriesLabels();
    QVERIFY(ticks.size() >= 2);
    const double step = sizes->endValue(ticks[1]) - sizes->endValue(ticks[0]);
    const double leading = step / std::pow(10.0, std::floor(std::log10(step)));
    QVERIFY2(std::abs(leading - 1) < 1e-9 || std::abs(leading - 2) < 1e-9 ||
                 std::abs(leading - 5) < 1e-9 || std::abs(leading - 10) < 1e-9,
             qPrintable(QString::number(step)));
  }
}

// Tables that come faster than the chart is drawn are drawn once, the latest.
void ChartWindowTest::nextsInARowDrawTheLatestOnce() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  QSignalSpy relabelled(&chart->tableSeries().Within(0), &QBarSet::labelChanged);
  AnswerWindow* form2 = ShownAnswerWindow(*form1_);
  QVERIFY(form2 != nullptr);
  QVERIFY(form2->ShowNext().ok());
  QVERIFY(form2->ShowNext().ok());
  QTRY_COMPARE_WITH_TIMEOUT(BarLabels(*chart).first(), QStringLiteral("110 bytes"), 5000);
  QCoreApplication::sendPostedEvents();
  QCOMPARE(relabelled.count(), 1);
}

// The same table gives the same axes, whatever was drawn before it.
void ChartWindowTest::sameDataSameAxes() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  // 148,992 to 176,128 bytes, 172 KiB and a tenth above it in steps of 50 KiB; in the growth
  // chart, 1,000 records in steps of 200.
  const QStringList sizes{"0", "50", "100", "150", "200"};
  const QStringList records{"0", "200", "400", "600", "800", "1,000"};
  QCOMPARE(TickLabels(chart->tableSeries().SizeAxis()), sizes);
  QCOMPARE(TickLabels(chart->growthSeries().SizeAxis()), sizes);
  QCOMPARE(TickLabels(chart->growthSeries().RecordAxis()), records);
  QCOMPARE(chart->tableSeries().SizeAxis().max(), 200.0);
  // 2,000,000 records: steps of 500,000, and sizes in MiB.
  Retype(TextBox(*form1_, QStringLiteral("Record_Count")), QStringLiteral("2000000"));
  Calculate(*form1_);
  QTRY_COMPARE_WITH_TIMEOUT(TickLabels(chart->growthSeries().RecordAxis()),
                            (QStringList{"0", "500,000", "1,000,000", "1,500,000", "2,000,000"}),
                            5000);
  QCOMPARE(chart->tableSeries().SizeAxis().titleText(), QStringLiteral("File size (MiB)"));
  for (const QString& label : TickLabels(chart->tableSeries().SizeAxis())) {
    QVERIFY2(!label.contains(QLatin1Char('e')), qPrintable(label));
  }
  Retype(TextBox(*form1_, QStringLiteral("Record_Count")), QStringLiteral("1000"));
  Calculate(*form1_);
  QTRY_COMPARE_WITH_TIMEOUT(TickLabels(chart->growthSeries().RecordAxis()), records, 5000);
  QCOMPARE(TickLabels(chart->tableSeries().SizeAxis()), sizes);
  QCOMPARE(TickLabels(chart->growthSeries().SizeAxis()), sizes);
  QCOMPARE(chart->tableSeries().SizeAxis().max(), 200.0);
}

void ChartWindowTest::legendInOrder_data() {
  QTest::addColumn<int>("which");
  QTest::addColumn<QStringList>("entries");
  const QString best = QStringLiteral("# best page size of its length");
  const QString smallest = QStringLiteral("* smallest file of the table");
  QTest::newRow("classic: no hatching, no largest file")
      << 0 << QStringList{"100 bytes", "101 bytes", "102 bytes", "103 bytes",
                          "104 bytes", best,        smallest};
  QTest::newRow("6.x: hatched bars")
      << 1
      << QStringList{
             "100 bytes",          "101 bytes", "102 bytes", "103 bytes",
             "104 bytes",          best,        smallest,    "hatched: beyond the largest file",
             "largest file: 4 GiB"};
  QTest::newRow("9.5: a largest file, no bar beyond it")
      << 2 << QStringList{"4000 bytes", "4001 bytes", "4002 bytes", "4003 bytes",
                          "4004 bytes", best,         smallest,     "largest file"};
}

// The lengths together, then the marks, the hatching where a bar is hatched, the largest file.
void ChartWindowTest::legendInOrder() {
  QFETCH(int, which);
  QFETCH(QStringList, entries);
  ChartWindow* chart =
      CalculateAndChart(std::array{kFirstExample, kBeyondLimit, kNotFitting}[which]);
  QVERIFY(chart != nullptr);
  QStringList shown = LegendEntries(chart->tableView());
  // The largest files of 9.5 depend on the records of a page: only the start of that entry.
  if (which == 2 && !shown.isEmpty() && shown.constLast().startsWith(entries.constLast())) {
    shown.last() = entries.constLast();
  }
  QCOMPARE(shown, entries);
  for (const QLegendMarker* marker : chart->tableView().chart()->legend()->markers()) {
    if (marker->label() == QStringLiteral("hatched: beyond the largest file")) {
      QCOMPARE(marker->shape(), QLegend::MarkerShapeFromSeries);
      QCOMPARE(marker->brush().style(), Qt::BDiagPattern);
    }
    if (marker->label().startsWith(QStringLiteral("largest file"))) {
      // A line as the series draws it, dashed.
      QCOMPARE(marker->shape(), QLegend::MarkerShapeFromSeries);
      QCOMPARE(chart->tableSeries().LargestFile().pen().style(), Qt::DashLine);
    }
  }
}

void ChartWindowTest::captionNamesFormatAndInputs_data() {
  QTest::addColumn<int>("which");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("title");
  QTest::newRow("classic") << 0
                           << "Classic estimate: 1,000 records of 100 bytes, fixed length; key 10"
                           << "Vandrel - Chart";
  QTest::newRow("6.x") << 1
                       << "File format 6.x: 28,000,000 records of 100 bytes, fixed length; key 10"
                       << "Vandrel - Chart - 6.x";
  QTest::newRow("9.5") << 2 << "File format 9.5: 1,000 records of 4,000 bytes, fixed length; key 10"
                       << "Vandrel - Chart - 9.5";
}

void ChartWindowTest::captionNamesFormatAndInputs() {
  QFETCH(int, which);
  QFETCH(QString, caption);
  QFETCH(QString, title);
  ChartWindow* chart =
      CalculateAndChart(std::array{kFirstExample, kBeyondLimit, kNotFitting}[which]);
  QVERIFY(chart != nullptr);
  QCOMPARE(chart->caption().text(), caption);
  QVERIFY(chart->caption().isVisible());
  QCOMPARE(chart->windowTitle(), title);
}

// After another format is chosen, the chart says it is not of it, as the answer window does,
// until the chart's own format is chosen again or Calculate draws the new one.
void ChartWindowTest::staleChartSaysSo() {
  ChartWindow* chart = CalculateAndChart(kNotFitting);
  QVERIFY(chart != nullptr);
  const QString caption = chart->caption().text();
  ChooseFormat(*form1_, FileFormat::Format6x);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart - 9.5 (not the chosen format)"));
  QVERIFY(ShownAnswerWindow(*form1_)->windowTitle().endsWith(
      QStringLiteral(" (not the chosen format)")));
  QCOMPARE(chart->caption().text(), caption);
  // A chart window opened anew is as stale.
  chart->close();
  DeleteClosedWindows();
  chart = &ShowChart(*form1_);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart - 9.5 (not the chosen format)"));
  ChooseFormat(*form1_, FileFormat::Format95);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart - 9.5"));
  ChooseFormat(*form1_, FileFormat::Classic);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart - 9.5 (not the chosen format)"));
  Calculate(*form1_);
  QTRY_COMPARE_WITH_TIMEOUT(chart->caption().text(),
                            QStringLiteral("Classic estimate: 1,000 records of 4,000 bytes, fixed "
                                           "length; key 10"),
                            5000);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart"));
  ChooseFormat(*form1_, FileFormat::Format95);
  QCOMPARE(chart->windowTitle(), QStringLiteral("Vandrel - Chart (not the chosen format)"));
}

void ChartWindowTest::closesWithTheAnswerWindowOnly() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  QPointer<ChartWindow> open = chart;
  ShownAnswerWindow(*form1_)->close();
  QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
  DeleteClosedWindows();
  QVERIFY(open.isNull());
  QVERIFY(OpenChart(*form1_) == nullptr);
}

void ChartWindowTest::ctrlGInBothWindows() {
  AnswerWindow* form2 = ShowAndCalculate(*form1_, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  for (QWidget* window : {static_cast<QWidget*>(form1_.get()), static_cast<QWidget*>(form2)}) {
    if (ChartWindow* open = OpenChart(*form1_)) {
      open->close();
      DeleteClosedWindows();
    }
    QVERIFY(OpenChart(*form1_) == nullptr);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier);
    ChartWindow* chart = OpenChart(*form1_);
    QVERIFY2(chart != nullptr, qPrintable(window->windowTitle()));
    QVERIFY(chart->isVisible());
    QCOMPARE(BarLabels(*chart).first(), QStringLiteral("100 bytes"));
  }
}

void ChartWindowTest::tooltipGivesTheExactSize() {
  ChartWindow* chart = CalculateAndChart(kBeyondLimit);
  QVERIFY(chart != nullptr);
  emit chart->tableSeries().Within(0).hovered(true, 5);
  QCOMPARE(QToolTip::text(), QStringLiteral("100 bytes at page size 3072: 3,881,702,400 bytes"));
  emit chart->tableSeries().Beyond(1).hovered(true, 0);
  QCOMPARE(
      QToolTip::text(),
      QStringLiteral("101 bytes at page size 512: 4,664,365,568 bytes, beyond the largest file"));
}

// The picture is the caption and the two charts one under the other, without the record length
// between them: each part's pixels as the window shows them.
void ChartWindowTest::savesPngOfTheChartsSize() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("chart.PNG"));
  QCOMPARE(SaveChartPicture(chart->pictureParts(), path), std::optional<QString>());
  const QImage image(path, "PNG");
  QVERIFY(!image.isNull());
  if (const QByteArray keep = qgetenv("VANDREL_CHART_PNG"); !keep.isEmpty()) {
    image.save(QString::fromLocal8Bit(keep));
  }
  QLabel& caption = chart->caption();
  QChartView& table = chart->tableView();
  QChartView& growth = chart->growthView();
  const QWidget* length = chart->findChild<QComboBox*>(QStringLiteral("Length"));
  QVERIFY(length != nullptr && length->isVisible());
  const qreal scale = chart->devicePixelRatio();
  QCOMPARE(image.size(),
           QSize(table.width(), caption.height() + table.height() + growth.height()) * scale);
  QVERIFY(caption.height() > 0);
  // Less than the charts' area by the record length's row at least.
  QVERIFY(image.height() <= (chart->charts().height() - length->height()) * scale);
  int top = 0;
  for (QWidget* part : std::initializer_list<QWidget*>{&caption, &table, &growth}) {
    const QImage shown = part->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect place(QPoint(0, static_cast<int>(top * scale)), shown.size());
    QCOMPARE(image.copy(place).convertToFormat(QImage::Format_RGB32), shown);
    top += part->height();
  }
}

// One shape a drawn bar, in the colour of its record length (solid or hatched), and none for a
// cell that does not fit.
void ChartWindowTest::savesSvgWithOneShapePerBar() {
  for (const Typed& typed : {kFirstExample, kBeyondLimit, kNotFitting}) {
    cleanup();
    init();
    ChartWindow* chart = CalculateAndChart(typed);
    QVERIFY(chart != nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.svg"));
    QCOMPARE(SaveChartPicture(chart->pictureParts(), path), std::optional<QString>());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const std::optional<vandrel::SizeTable> table = TableOf(Record(typed));
    QVERIFY(table.has_value());
    for (int j = 0; j < vandrel::kColumns; ++j) {
      int solid = 0;
      int hatched = 0;
      for (int r = 0; r < table->rowCount; ++r) {
        const vandrel::TableCell& cell = table->rows[r].cells[j];
        solid += cell.fits && cell.withinLimit ? 1 : 0;
        hatched += cell.fits && !cell.withinLimit ? 1 : 0;
      }
      const QString color = chart->tableSeries().Within(j).color().name();
      // A group of one fill holds the rectangles drawn with it.
      const QRegularExpression group(
          QStringLiteral("<g fill=\"(%1|url\\(#fillpattern\\d+_%2\\))\"[^>]*>\\s*<rect ")
              .arg(color, color.mid(1)));
      int solidFound = 0;
      int hatchedFound = 0;
      for (auto match = group.globalMatch(svg); match.hasNext();) {
        (match.next().captured(1).startsWith(QLatin1Char('#')) ? solidFound : hatchedFound) += 1;
      }
      QCOMPARE(solidFound, solid);
      QCOMPARE(hatchedFound, hatched);
    }
  }
}

// The labels of the drawing are whole texts, each in one element.
void ChartWindowTest::savesSvgWithWholeLabels() {
  ChartWindow* chart = CalculateAndChart(kBeyondLimit);
  QVERIFY(chart != nullptr);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.svg"));
  QCOMPARE(SaveChartPicture(chart->pictureParts(), path), std::optional<QString>());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  QStringList texts;
  const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
  for (auto match = text.globalMatch(svg); match.hasNext();) {
    texts << match.next().captured(1).trimmed();
  }
  const QStringList whole{
      "File format 6.x: 28,000,000 records of 100 bytes, fixed length; key 10",
      "The file at each page size",
      "The file as it grows, records of 100 bytes",
      "Page size (bytes)",
      "File size (GiB)",
      "100 bytes",
      "104 bytes",
      "# best page size of its length",
      "hatched: beyond the largest file",
      "largest file: 4 GiB",
      "Max Record Count: 28,000,000",
      "Records",
      "3584",
  };
  for (const QString& label : whole) {
    QVERIFY2(texts.contains(label), qPrintable(label + QStringLiteral(" in ") + texts.join('|')));
  }
  // The record length between the charts is not part of the picture.
  QVERIFY(!texts.contains(QStringLiteral("Growth for records of length")));
  QVERIFY(!svg.contains(QStringLiteral("Growth for records")));
}

void ChartWindowTest::refusesOtherEndings() {
  ChartWindow* chart = CalculateAndChart(kFirstExample);
  QVERIFY(chart != nullptr);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.jpg"));
  const std::optional<QString> failure = SaveChartPicture(chart->pictureParts(), path);
  QVERIFY(failure.has_value());
  QVERIFY(failure->contains(QStringLiteral(".png")) && failure->contains(path));
  QVERIFY(!QFile::exists(path));
  const QString nowhere = folder.filePath(QStringLiteral("no/such/folder/chart.png"));
  const std::optional<QString> unwritten = SaveChartPicture(chart->pictureParts(), nowhere);
  QVERIFY(unwritten.has_value());
  QVERIFY(unwritten->contains(nowhere));
}

QTEST_MAIN(ChartWindowTest)
#include "chart_window_test.moc"
