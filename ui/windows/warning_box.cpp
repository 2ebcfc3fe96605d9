/*
 * Raises warning boxes that do not block their caller, with model errors passing through the same
 * function as other messages.
 */
#include "ui/windows/warning_box.h"

#include <QMessageBox>

namespace vandrel::ui {

void ShowWarning(QWidget& over, const QString& message, const QString& name,
                 Qt::WindowModality modality) {
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vandrel"), message,
                              QMessageBox::Ok, &over);
  box->setObjectName(name);
  // Nothing waits for the box to delete it, so closing must; `over`, its parent, deletes it if
  // destroyed first.
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Must precede show(): Qt ignores a modality change on a visible window.
  box->setWindowModality(modality);
  box->show();
}

void ShowLimitWarning(QWidget& over, const ModelError& error) {
  ShowWarning(over, QString::fromStdString(error.message), QStringLiteral("LimitMessage"),
              Qt::ApplicationModal);
}

}  // namespace vandrel::ui
