#pragma once

#include <QIcon>

namespace vandrel::ui {

// The program's 32 x 32, 16-colour icon, shown by both windows.
QIcon VandrelIcon();

}  // namespace vandrel::ui
