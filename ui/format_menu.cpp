#include "ui/format_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace vandrel::ui {

QString FormatCaption(FileFormat format) {
  if (format == FileFormat::Classic) {
    return QStringLiteral("Classic");
  }
  const std::string_view name = FileFormatName(format);
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

FormatMenu::FormatMenu(QMenuBar& bar, QObject* parent)
    : QObject(parent),
      menu_(bar.addMenu(QStringLiteral("&Format"))),
      formats_(new QActionGroup(this)) {
  menu_->setObjectName(QStringLiteral("FormatMenu"));
  formats_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (FileFormat format : {FileFormat::Classic, FileFormat::Format6x, FileFormat::Format7x,
                            FileFormat::Format8x, FileFormat::Format90, FileFormat::Format95}) {
    QAction* item = menu_->addAction(FormatCaption(format));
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

}  // namespace vandrel::ui
