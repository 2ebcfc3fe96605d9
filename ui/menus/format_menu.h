#pragma once

// The Format menu of the input window: Classic, the estimate of pages of 512 to 4096 bytes, or
// one of the record manager's file formats. Exactly one is checked at a time; Classic at start.

#include <QObject>

#include "model/file_format.h"

class QActionGroup;
class QMenu;
class QMenuBar;

namespace vandrel::ui {

class FormatMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to the end of `bar`.
  FormatMenu(QMenuBar& bar, QObject* parent);

  QMenu& menu() const { return *menu_; }
  // The format whose item is checked.
  FileFormat Chosen() const;
  // Chooses a format as a click on its item does.
  void Choose(FileFormat format);

 signals:
  // Another format than the one checked before has been chosen; choosing the checked one again
  // changes nothing and says nothing.
  void Changed(vandrel::FileFormat chosen);

 private:
  QMenu* menu_;
  QActionGroup* formats_;
};

// The text of a format's menu item: "Classic", "6.x", ... "9.5".
QString FormatCaption(FileFormat format);

}  // namespace vandrel::ui
