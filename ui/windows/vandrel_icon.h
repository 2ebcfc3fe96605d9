#pragma once

#include <QIcon>

namespace vandrel::ui {

// The program's icon, shown by its windows: the 32 x 32, 16-colour picture, and for a scale
// factor of 2 or a larger icon the scalable icon's drawing at 64 x 64.
QIcon VandrelIcon();

}  // namespace vandrel::ui
