#include "ui/chart/size_unit.h"

#include <array>
#include <cmath>

#include "model/messages/quoting.h"

namespace vandrel::ui {

SizeUnit UnitFor(int64_t largest) {
  static const std::array<QString, 5> kNames = {QStringLiteral("bytes"), QStringLiteral("KiB"),
                                                QStringLiteral("MiB"), QStringLiteral("GiB"),
                                                QStringLiteral("TiB")};
  // The magnitude without negating INT64_MIN: its unit is that of INT64_MIN + 1.
  const int64_t magnitude = largest < 0 ? -(largest + 1) : largest;
  SizeUnit unit{kNames[0], 1};
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    const int64_t bytes = int64_t{1} << (10 * i);
    if (magnitude < bytes) {
      break;
    }
    unit = {kNames[i], bytes};
  }
  return unit;
}

QString ExactBytes(int64_t bytes) {
  return QString::fromStdString(Grouped(bytes)) + QStringLiteral(" bytes");
}

QString ReadableSize(int64_t bytes) {
  const SizeUnit unit = UnitFor(bytes);
  const double value = static_cast<double>(bytes) / static_cast<double>(unit.bytes);
  // Below 1,000 four digits never need an exponent; from there on, whole numbers grouped.
  const QString number =
      std::abs(value) < 1000
          ? QString::number(value, 'g', 4)
          : QString::fromStdString(Grouped(static_cast<int64_t>(std::llround(value))));
  return QStringLiteral("%1 %2").arg(number, unit.name);
}

}  // namespace vandrel::ui
