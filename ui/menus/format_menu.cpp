#include "ui/menus/format_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace vandrel::ui {

QString FormatCaption(FileFormat format) {
  const std::string_view name = FileFormatName(format);
  QString caption = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  caption[0] = caption[0].toUpper();  // "Classic"; a format's name begins with its digit
  return caption;
}

namespace {

// The item's text, with its access key marked: the first letter or digit that no other item
// has.
QString MenuText(FileFormat format) {
  switch (format) {
    case FileFormat::Classic:
      return QStringLiteral("&Classic");
    case FileFormat::Format6x:
      return QStringLiteral("&6.x");
    case FileFormat::Format7x:
      return QStringLiteral("&7.x");
    case FileFormat::Format8x:
      return QStringLiteral("&8.x");
    case FileFormat::Format90:
      return QStringLiteral("9.&0");
    case FileFormat::Format95:
      return QStringLiteral("9.&5");
  }
  return FormatCaption(format);
}

}  // namespace

FormatMenu::FormatMenu(QMenuBar& bar, QObject* parent)
    : QObject(parent),
      menu_(bar.addMenu(QStringLiteral("F&ormat"))),
      formats_(new QActionGroup(this)) {
  menu_->setObjectName(QStringLiteral("FormatMenu"));
  formats_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (FileFormat format : {FileFormat::Classic, FileFormat::Format6x, FileFormat::Format7x,
                            FileFormat::Format8x, FileFormat::Format90, FileFormat::Format95}) {
    QAction* item = menu_->addAction(MenuText(format));
    item->setCheckable(true);
    item->setChecked(format == FileFormat::Classic);
    item->setData(static_cast<int>(format));
    formats_->addAction(item);
    // Only the newly checked item reports: the group unchecks the one before without a click.
    connect(item, &QAction::toggled, this, [this, format](bool checked) {
      if (checked) {
        emit Changed(format);
      }
    });
  }
}

FileFormat FormatMenu::Chosen() const {
  const QAction* checked = formats_->checkedAction();
  return checked == nullptr ? FileFormat::Classic
                            : static_cast<FileFormat>(checked->data().toInt());
}

void FormatMenu::Choose(FileFormat format) {
  for (QAction* item : formats_->actions()) {
    if (static_cast<FileFormat>(item->data().toInt()) == format) {
      item->trigger();
    }
  }
}

}  // namespace vandrel::ui
