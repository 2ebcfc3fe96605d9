#include "ui/chart/size_unit.h"

#include <array>

#include "model/messages/quoting.h"

namespace vandrel::ui {

SizeUnit UnitFor(int64_t largest) {
  static const std::array<QString, 6> kNames = {QStringLiteral("KiB"), QStringLiteral("MiB"),
                                                QStringLiteral("GiB"), QStringLiteral("TiB"),
                                                QStringLiteral("PiB"), QStringLiteral("EiB")};
  // The magnitude without negating INT64_MIN: its unit is that of INT64_MIN + 1.
  const int64_t magnitude = largest < 0 ? -(largest + 1) : largest;
  SizeUnit unit{kNames[0], int64_t{1} << 10};
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    const int64_t bytes = int64_t{1} << (10 * (i + 1));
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
  return QStringLiteral("%1 %2").arg(
      QString::number(static_cast<double>(bytes) / static_cast<double>(unit.bytes), 'g', 4),
      unit.name);
}

}  // namespace vandrel::ui
