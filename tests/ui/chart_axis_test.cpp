// The charts' value axes and size units: round steps from 0, labels in grouped digits or
// millions, never an exponent; units from bytes to TiB. Every expected value is worked out by
// hand: the step is the first of 1, 2, 5, 10, 20, ... times the power of ten at or below a fifth
// of the span that holds the span in five steps at most.

#include <QCategoryAxis>
#include <QStringList>
#include <QtTest>
#include <cstdint>
#include <limits>

#include "ui/chart/axis_range.h"
#include "ui/chart/size_unit.h"

using namespace vandrel::ui;

// Lets the two enumerations be stored in a QVariant, which addColumn and QFETCH need. The macro
// has to stand outside any namespace and before the first use of the types in a test table.
Q_DECLARE_METATYPE(vandrel::ui::AxisNumbers)
Q_DECLARE_METATYPE(vandrel::ui::AxisLabels)

namespace {

// Gives the label of each tick from first to last, both included. Ticks are whole multiples of the
// step, so with a step of 50 the tick 3 is labelled "150", and counting in integers adds up no
// rounding error.
QStringList Labels(const AxisRange& range, AxisLabels labels) {
  QStringList texts;
  for (int64_t tick = range.first; tick <= range.last; ++tick) {
    texts << (labels == AxisLabels::Counts ? CountTick(range, tick) : TickNumber(range, tick));
  }
  return texts;
}

}  // namespace

// Most checks are tables of rows, each with a hand-worked result; two tests call the axis
// functions several times to show that nothing is carried over or signalled without need.
class ChartAxisTest : public QObject {
  Q_OBJECT

 private slots:
  void roundRanges_data();
  void roundRanges();
  void sameSpanSameAxis();
  void axisTakesTheTicks();
  void units_data();
  void units();
  void readableSizes_data();
  void readableSizes();
};

void ChartAxisTest::roundRanges_data() {
  QTest::addColumn<double>("low");
  QTest::addColumn<double>("high");
  QTest::addColumn<AxisNumbers>("numbers");
  QTest::addColumn<AxisLabels>("labels");
  QTest::addColumn<double>("step");
  QTest::addColumn<QStringList>("expected");
  const auto any = AxisNumbers::Any;
  const auto whole = AxisNumbers::Whole;
  const auto numbers = AxisLabels::Numbers;
  const auto counts = AxisLabels::Counts;
  // 172 KiB and a tenth above: 10 and 20 need more than five steps.
  QTest::newRow("189.2 KiB") << 0.0 << 189.2 << any << numbers << 50.0
                             << QStringList{"0", "50", "100", "150", "200"};
  // A fifth of 100 is 20, so the trial starts at 10, which needs ten steps; 20 needs exactly five.
  // As 100 lies on a tick, no further tick is added.
  QTest::newRow("100 on a tick") << 0.0 << 100.0 << any << numbers << 20.0
                                 << QStringList{"0", "20", "40", "60", "80", "100"};
  QTest::newRow("1,000 records") << 0.0 << 1000.0 << whole << counts << 200.0
                                 << QStringList{"0", "200", "400", "600", "800", "1,000"};
  // A fifth is 150,000 and the trial starts at 100,000, which needs eight steps; 200,000 needs
  // four. At this size the labels still have all their digits, while the next row changes to
  // millions.
  QTest::newRow("750,000 records") << 0.0 << 750000.0 << whole << counts << 200000.0
                                   << QStringList{"0", "200,000", "400,000", "600,000", "800,000"};
  QTest::newRow("9,000,000 records") << 0.0 << 9000000.0 << whole << counts << 2000000.0
                                     << QStringList{"0", "2 M", "4 M", "6 M", "8 M", "10 M"};
  QTest::newRow("250,000,000 records")
      << 0.0 << 250000000.0 << whole << counts << 50000000.0
      << QStringList{"0", "50 M", "100 M", "150 M", "200 M", "250 M"};
  // The largest 32-bit count. 100 M and 200 M need 22 and 11 steps, 500 M needs five, and the axis
  // ends above the data at 2,500 M. Millions are grouped too, not turned into a larger unit.
  QTest::newRow("2,147,483,647 records")
      << 0.0 << 2147483647.0 << whole << counts << 500000000.0
      << QStringList{"0", "500 M", "1,000 M", "1,500 M", "2,000 M", "2,500 M"};
  // A fifth of 1 would allow a step of 0.2, but whole numbers hold the step at 1.
  QTest::newRow("one record: no step below 1")
      << 0.0 << 1.0 << whole << counts << 1.0 << QStringList{"0", "1"};
  // A span of zero has no step of its own, so the axis falls back to 0 to 1. The labels share the
  // decimals of the step, hence "0.0" and "1.0".
  QTest::newRow("nothing: 0 to 1") << 0.0 << 0.0 << any << numbers << 0.2
                                   << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
  QTest::newRow("not a number: 0 to 1")
      << 0.0 << std::numeric_limits<double>::quiet_NaN() << any << numbers << 0.2
      << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
  // A fifth is 0.00074, so the trial starts at 0.0001. 0.0005 still needs eight steps; the next,
  // 0.001, needs four.
  QTest::newRow("0.0037") << 0.0 << 0.0037 << any << numbers << 0.001
                          << QStringList{"0.000", "0.001", "0.002", "0.003", "0.004"};
  QTest::newRow("1.3 GiB") << 0.0 << 1.3 << any << numbers << 0.5
                           << QStringList{"0.0", "0.5", "1.0", "1.5"};
  // 20 would take 8 steps from -40 to 120.
  QTest::newRow("-30 to 120") << -30.0 << 120.0 << any << numbers << 50.0
                              << QStringList{"-50", "0", "50", "100", "150"};
  // The low end is pulled down to 0, so the span is 90 and not 50: 10 would need nine steps, 20
  // needs five and ends at 100.
  QTest::newRow("above 0 only: from 0")
      << 40.0 << 90.0 << any << numbers << 20.0 << QStringList{"0", "20", "40", "60", "80", "100"};
  // The labels keep all their digits even at 19 digits, where a default conversion of a double
  // would turn to an exponent.
  QTest::newRow("5 x 10^18") << 0.0 << 5e18 << any << numbers << 1e18
                             << QStringList{"0",
                                            "1,000,000,000,000,000,000",
                                            "2,000,000,000,000,000,000",
                                            "3,000,000,000,000,000,000",
                                            "4,000,000,000,000,000,000",
                                            "5,000,000,000,000,000,000"};
}

void ChartAxisTest::roundRanges() {
  QFETCH(double, low);
  QFETCH(double, high);
  QFETCH(AxisNumbers, numbers);
  QFETCH(AxisLabels, labels);
  QFETCH(double, step);
  QFETCH(QStringList, expected);
  const AxisRange range = RoundRange({.low = low, .high = high}, numbers);
  QCOMPARE(range.Step(), step);
  QCOMPARE(Labels(range, labels), expected);
  // The difference counts the steps, which is one less than the number of labels: five steps carry
  // six labels.
  QVERIFY(range.last - range.first <= kMostAxisSteps);
  QCOMPARE(range.Low(), static_cast<double>(range.first) * step);
  // The labels were found equal to `expected` above, so a check of the expected texts also covers
  // the ones produced.
  for (const QString& label : expected) {
    QVERIFY2(!label.contains(QLatin1Char('e')), qPrintable(label));
  }
}

// The axis is a function of the span alone: whatever came before, the same span, the same axis.
void ChartAxisTest::sameSpanSameAxis() {
  // The two calls in between use other spans and, in one case, whole numbers. Anything remembered
  // from them would make the last range differ from the first.
  const AxisRange first = RoundRange({.low = 0, .high = 189.2}, AxisNumbers::Any);
  RoundRange({.low = -7, .high = 3e9}, AxisNumbers::Whole);
  RoundRange({.low = 0, .high = 0.0037}, AxisNumbers::Any);
  QCOMPARE(RoundRange({.low = 0, .high = 189.2}, AxisNumbers::Any), first);
}

// The axis shows the range with a label on each tick, and a second call with the same range
// changes nothing.
void ChartAxisTest::axisTakesTheTicks() {
  QCategoryAxis axis;
  SetRoundAxis(axis, RoundRange({.low = 0, .high = 2147483647.0}, AxisNumbers::Whole),
               AxisLabels::Counts);
  QCOMPARE(axis.min(), 0.0);
  QCOMPARE(axis.max(), 2500000000.0);
  QCOMPARE(axis.labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
  QCOMPARE(axis.categoriesLabels(),
           (QStringList{"0", "500 M", "1,000 M", "1,500 M", "2,000 M", "2,500 M"}));
  QCOMPARE(axis.endValue(QStringLiteral("0")), 0.0);
  // A category of QCategoryAxis is stored by the value where it ends, and with labels placed on
  // the value that is the position of the tick.
  QCOMPARE(axis.endValue(QStringLiteral("1,500 M")), 1500000000.0);
  // The spies are set up after the first call, so they count only what the later calls change.
  QSignalSpy ranges(&axis, &QValueAxis::rangeChanged);
  QSignalSpy categories(&axis, &QCategoryAxis::categoriesChanged);
  SetRoundAxis(axis, RoundRange({.low = 0, .high = 2100000000.0}, AxisNumbers::Whole),
               AxisLabels::Counts);
  // 2,100,000,000 also needs a step of 500 M and five steps, so the rounded range is the same as
  // before and the axis must stay silent.
  QCOMPARE(ranges.count(), 0);
  QCOMPARE(categories.count(), 0);
  // A smaller range: the labels of its own ticks only.
  SetRoundAxis(axis, RoundRange({.low = 0, .high = 189.2}, AxisNumbers::Any), AxisLabels::Numbers);
  QCOMPARE(axis.max(), 200.0);
  QCOMPARE(axis.categoriesLabels(), (QStringList{"0", "50", "100", "150", "200"}));
  // Both ends reach the axis in a single change, so a listener is not called with a half-updated
  // range.
  QCOMPARE(ranges.count(), 1);
  QVERIFY(categories.count() > 0);
}

// Rows stand on both sides of the limits: 1,023 is still in bytes and 1,024 is the first in KiB.
// The sign does not count, so -2,048 gets KiB as 2,048 would.
void ChartAxisTest::units_data() {
  QTest::addColumn<qint64>("largest");
  QTest::addColumn<QString>("name");
  QTest::addColumn<qint64>("bytes");
  QTest::newRow("0") << qint64{0} << "bytes" << qint64{1};
  QTest::newRow("1,023") << qint64{1023} << "bytes" << qint64{1};
  QTest::newRow("1,024") << qint64{1024} << "KiB" << qint64{1024};
  QTest::newRow("1,048,575") << qint64{1048575} << "KiB" << qint64{1024};
  QTest::newRow("1,048,576") << qint64{1048576} << "MiB" << qint64{1048576};
  QTest::newRow("4 GiB") << qint64{4294967296} << "GiB" << qint64{1073741824};
  QTest::newRow("1 TiB") << qint64{1099511627776} << "TiB" << qint64{1099511627776};
  QTest::newRow("2^63 - 1: no unit above TiB")
      << std::numeric_limits<qint64>::max() << "TiB" << qint64{1099511627776};
  QTest::newRow("-2,048") << qint64{-2048} << "KiB" << qint64{1024};
  // The lowest 64-bit value has no positive counterpart in the same type, so a plain change of
  // sign would overflow. It must still get the largest unit.
  QTest::newRow("-2^63") << std::numeric_limits<qint64>::min() << "TiB" << qint64{1099511627776};
}

void ChartAxisTest::units() {
  QFETCH(qint64, largest);
  QFETCH(QString, name);
  QFETCH(qint64, bytes);
  const SizeUnit unit = UnitFor(largest);
  QCOMPARE(unit.name, name);
  QCOMPARE(unit.bytes, bytes);
}

// The number is divided by its unit and shows a decimal only where there is one: 148,992 / 1,024
// is 145.5, while 4 GiB has no ".0". As TiB is the last unit, 2^53 / 2^40 gives 8,192, with its
// digits grouped.
void ChartAxisTest::readableSizes_data() {
  QTest::addColumn<qint64>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("512") << qint64{512} << "512 bytes";
  QTest::newRow("1,536") << qint64{1536} << "1.5 KiB";
  QTest::newRow("148,992") << qint64{148992} << "145.5 KiB";
  QTest::newRow("4 GiB") << qint64{4294967296} << "4 GiB";
  QTest::newRow("2^53: 8,192 TiB") << qint64{9007199254740992} << "8,192 TiB";
}

void ChartAxisTest::readableSizes() {
  QFETCH(qint64, bytes);
  QFETCH(QString, text);
  QCOMPARE(ReadableSize(bytes), text);
}

QTEST_MAIN(ChartAxisTest)
#include "chart_axis_test.moc"
