#pragma once

// The colours of the charts: one for each record length of a table and for each page size of the
// growth chart, told apart also by readers who see red and green alike.

#include <QColor>
#include <array>

namespace vandrel::ui {

inline const std::array<QColor, 8>& ChartColors() {
  static const std::array<QColor, 8> kColors = {QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00),
                                                QColor(0x00, 0x9e, 0x73), QColor(0xcc, 0x79, 0xa7),
                                                QColor(0x56, 0xb4, 0xe9), QColor(0xd5, 0x5e, 0x00),
                                                QColor(0x7f, 0x7f, 0x7f), QColor(0x00, 0x00, 0x00)};
  return kColors;
}

}  // namespace vandrel::ui
