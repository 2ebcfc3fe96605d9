#include "ui/chart/axis_range.h"

#include <QValueAxis>

namespace vandrel::ui {

void SetNiceRange(QValueAxis& axis, double low, double high) {
  // An axis of no chart: its range changes lay nothing out. The shown axis's tick count is where
  // the rounding starts from, as it would be on the axis itself.
  QValueAxis rounding;
  rounding.setTickCount(axis.tickCount());
  rounding.setRange(low, high);
  rounding.applyNiceNumbers();
  axis.setRange(rounding.min(), rounding.max());
  axis.setTickCount(rounding.tickCount());
}

}  // namespace vandrel::ui
