#pragma once

// The "About Vandrel" box: the program's version, what it does, the copyright line of its
// LICENSE, the licence, and a button for Qt's own About box.

class QDialog;
class QWidget;

namespace vandrel::ui {

// Opens a new box over `owner`, modal to it, not yet shown; it is deleted when closed.
QDialog* OpenAboutBox(QWidget& owner);

}  // namespace vandrel::ui
