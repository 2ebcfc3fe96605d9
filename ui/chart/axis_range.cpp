#include "ui/chart/axis_range.h"

#include <QCategoryAxis>
#include <QStringList>
#include <array>
#include <cmath>
#include <string>

namespace vandrel::ui {
namespace {

// The mantissas of the steps, smallest first.
constexpr std::array<int32_t, 3> kMantissas = {1, 2, 5};
// A hair of a step: a value a rounding error above a tick still lies on it.
constexpr double kHair = 1e-9;

double PowerOfTen(int32_t exponent) {
  return std::pow(10.0, static_cast<double>(exponent));
}

double Finite(double value) {
  return std::isfinite(value) ? value : 0.0;
}

// The next larger step: 1, 2, 5, 10, 20, ...
void Widen(AxisRange& range) {
  if (range.mantissa == 1) {
    range.mantissa = 2;
  } else if (range.mantissa == 2) {
    range.mantissa = 5;
  } else {
    range.mantissa = 1;
    ++range.exponent;
  }
}

// Digits grouped in threes from the right, after a sign where there is one.
std::string GroupDigits(const std::string& digits) {
  std::string grouped;
  const std::size_t count = digits.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[i];
  }
  return grouped;
}

// tick x mantissa x 10^shift, written exactly: digits, then zeros or a decimal point. The
// product of tick and mantissa stays far inside 64 bits: a tick is at most a few steps from 0.
QString Written(int64_t tick, int32_t mantissa, int32_t shift) {
  const int64_t product = tick * mantissa;
  const bool negative = product < 0;
  std::string digits = std::to_string(negative ? -product : product);
  std::string fraction;
  if (product != 0) {
    for (int32_t i = 0; i < shift; ++i) {
      digits += '0';
    }
  }
  if (shift < 0) {
    const auto decimals = static_cast<std::size_t>(-static_cast<int64_t>(shift));
    while (digits.size() <= decimals) {  // at least one digit before the point
      digits.insert(digits.begin(), '0');
    }
    const std::size_t point = digits.size() - decimals;
    fraction = '.' + digits.substr(point);
    digits.resize(point);
  }
  const std::string text = (negative ? "-" : "") + GroupDigits(digits) + fraction;
  return QString::fromStdString(text);
}

}  // namespace

double AxisRange::Step() const {
  return static_cast<double>(mantissa) * PowerOfTen(exponent);
}

AxisRange RoundRange(AxisSpan span, AxisNumbers numbers) {
  const double low = std::min(Finite(span.low), 0.0);
  double high = std::max(Finite(span.high), 0.0);
  if (high - low <= 0) {
    high = 1;
  }
  const double least = (high - low) / kMostAxisSteps;
  AxisRange range;
  range.exponent = static_cast<int32_t>(std::floor(std::log10(least)));
  range.mantissa = kMantissas[0];
  if (numbers == AxisNumbers::Whole && range.exponent < 0) {
    range.exponent = 0;
  }
  for (;;) {
    const double step = range.Step();
    range.first = static_cast<int64_t>(std::floor(low / step + kHair));
    range.last = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(high / step - kHair)));
    if (range.last - range.first <= kMostAxisSteps) {
      return range;
    }
    Widen(range);
  }
}

QString TickNumber(const AxisRange& range, int64_t tick) {
  return Written(tick, range.mantissa, range.exponent);
}

QString CountTick(const AxisRange& range, int64_t tick) {
  constexpr int32_t kMillion = 6;
  if (range.exponent < kMillion || tick == 0) {
    return TickNumber(range, tick);
  }
  return Written(tick, range.mantissa, range.exponent - kMillion) + QStringLiteral(" M");
}

void SetRoundAxis(QCategoryAxis& axis, const AxisRange& range, AxisLabels labels) {
  QStringList texts;
  for (int64_t tick = range.first; tick <= range.last; ++tick) {
    texts.append(labels == AxisLabels::Counts ? CountTick(range, tick) : TickNumber(range, tick));
  }
  axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  if (axis.min() != range.Low() || axis.max() != range.High()) {
    axis.setRange(range.Low(), range.High());
  }
  const double step = range.Step();
  bool same = axis.categoriesLabels() == texts && axis.startValue() == range.Low();
  for (qsizetype i = 0; same && i < texts.size(); ++i) {
    same = axis.endValue(texts[i]) == static_cast<double>(range.first + i) * step;
  }
  if (same) {
    return;
  }
  for (const QString& text : axis.categoriesLabels()) {
    axis.remove(text);
  }
  axis.setStartValue(range.Low());
  for (qsizetype i = 0; i < texts.size(); ++i) {
    axis.append(texts[i], static_cast<double>(range.first + i) * step);
  }
}

}  // namespace vandrel::ui
