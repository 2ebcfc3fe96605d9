/*
 * Builds the icon from two embedded resources, between which Qt chooses by size.
 */
#include "ui/windows/vandrel_icon.h"

namespace vandrel::ui {

QIcon VandrelIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/vandrel/vandrel.xpm"), QSize(32, 32));
  icon.addFile(QStringLiteral(":/vandrel/vandrel-64.png"), QSize(64, 64));
  return icon;
}

}  // namespace vandrel::ui
