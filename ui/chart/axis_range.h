#pragma once

// The value axes of the charts: ticks at round steps (1, 2 or 5 times a power of ten) from 0,
// labelled in grouped digits and never with an exponent. The range is a function of the values
// drawn alone, so that the same table gives the same axes every time.

#include <QString>
#include <cstdint>

class QCategoryAxis;

namespace vandrel::ui {

// The most steps between ticks an axis has: six ticks at most.
inline constexpr int32_t kMostAxisSteps = 5;

// What an axis has to hold; it holds 0 as well.
struct AxisSpan {
  double low = 0;
  double high = 0;
};

// Whether an axis counts in whole numbers (records), so that its step is at least 1.
enum class AxisNumbers { Any, Whole };

// Ticks from first x step to last x step, the step being mantissa x 10^exponent.
struct AxisRange {
  int64_t first = 0;  // at most 0
  int64_t last = 1;   // at least 1
  int32_t mantissa = 1;
  int32_t exponent = 0;

  double Step() const;
  double Low() const { return static_cast<double>(first) * Step(); }
  double High() const { return static_cast<double>(last) * Step(); }
  friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

// The smallest round step that holds span and 0 in at most kMostAxisSteps steps; a span of
// nothing is taken as 0 to 1. Values that are not finite count as 0.
AxisRange RoundRange(AxisSpan span, AxisNumbers numbers);

// The number at a tick (first <= tick <= last) in grouped digits, with as many decimals as the
// step has: "1,500", "0.5", "-20".
QString TickNumber(const AxisRange& range, int64_t tick);

// A record count at a tick: in millions where the step is a million or more ("250 M"), else as
// TickNumber writes it.
QString CountTick(const AxisRange& range, int64_t tick);

// How the labels of an axis are written.
enum class AxisLabels { Numbers, Counts };

// Sets axis to range with a label at each tick, each changed only where it differs: Qt Charts
// lays the whole chart out anew at every change of an axis.
void SetRoundAxis(QCategoryAxis& axis, const AxisRange& range, AxisLabels labels);

}  // namespace vandrel::ui
