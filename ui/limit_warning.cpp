#include "ui/limit_warning.h"

#include <QMessageBox>

namespace vandrel::ui {

void ShowLimitWarning(QWidget& over, const ModelError& error) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vandrel"),
                              QString::fromStdString(error.message), QMessageBox::Ok, &over);
  box->setObjectName(QStringLiteral("LimitMessage"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Modal, so that no second Calculate or Next runs before the user has read it.
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

}  // namespace vandrel::ui
