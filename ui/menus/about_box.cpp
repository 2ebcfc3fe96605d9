#include "ui/menus/about_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/windows/vandrel_icon.h"
#include "vandrel/copyright.h"
#include "vandrel/version.h"

namespace vandrel::ui {
namespace {

// The icon's size in the box, before the screen's scale factor.
constexpr QSize kIconSize(32, 32);

QLabel* NewText(QWidget& box, const QString& name, const QString& text) {
  auto* label = new QLabel(text, &box);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

QDialog* OpenAboutBox(QWidget& owner) {
  auto* box = new QDialog(&owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(QStringLiteral("About Vandrel"));
  // Modal to the input window, so that a second one cannot pile up on it.
  box->setWindowModality(Qt::WindowModal);

  auto* icon = new QLabel(box);
  icon->setObjectName(QStringLiteral("AboutIcon"));
  // Taken at the screen's pixel ratio, so that a scale factor of 2 shows the icon's larger
  // picture rather than the small one blown up.
  icon->setPixmap(VandrelIcon().pixmap(kIconSize, box->devicePixelRatioF()));
  icon->setAlignment(Qt::AlignTop);

  QLabel* version =
      NewText(*box, QStringLiteral("AboutVersion"), QStringLiteral("Vandrel " VANDREL_VERSION));
  QFont bold = version->font();
  bold.setBold(true);
  version->setFont(bold);
  auto* texts = new QVBoxLayout;
  texts->addWidget(version);
  QLabel* copyright =
      NewText(*box, QStringLiteral("AboutCopyright"), QStringLiteral(VANDREL_COPYRIGHT));
  QLabel* purpose = NewText(*box, QStringLiteral("AboutPurpose"),
                            QStringLiteral("Estimates how large a data file of the Btrieve record "
                                           "manager will be, for each page size and record "
                                           "length."));
  // The purpose wraps at the width of the copyright line, which stays on one line.
  purpose->setWordWrap(true);
  purpose->setMinimumWidth(copyright->sizeHint().width());
  texts->addWidget(purpose);
  texts->addWidget(copyright);
  texts->addWidget(NewText(*box, QStringLiteral("AboutLicence"), QStringLiteral("Licence: MIT")));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
  QPushButton* aboutQt =
      buttons->addButton(QStringLiteral("About &Qt"), QDialogButtonBox::ActionRole);
  aboutQt->setObjectName(QStringLiteral("AboutQt"));
  QObject::connect(aboutQt, &QPushButton::clicked, box, [box] { QMessageBox::aboutQt(box); });
  QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addLayout(texts, 1);
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(top);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  return box;
}

}  // namespace vandrel::ui
