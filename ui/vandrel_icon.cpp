#include "ui/vandrel_icon.h"

namespace vandrel::ui {

QIcon VandrelIcon() {
  return QIcon(QStringLiteral(":/vandrel/vandrel.xpm"));
}

}  // namespace vandrel::ui
