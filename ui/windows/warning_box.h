#pragma once

// The one warning box of the windows: the limits of the arithmetic met by Calculate or Next,
// and a report that could not be saved.

#include <QString>
#include <Qt>

#include "model/model_error.h"

class QWidget;

namespace vandrel::ui {

// A warning box on top of `over`, captioned "Vandrel", with the object name `name`. It does not
// wait: the handler that raised it returns at once, and the box goes when the user closes it.
void ShowWarning(QWidget& over, const QString& message, const QString& name,
                 Qt::WindowModality modality);

// The model's own message: which input is at fault and its limit. Modal to the application, so
// that no second Calculate or Next runs before the user has read it.
void ShowLimitWarning(QWidget& over, const ModelError& error);

}  // namespace vandrel::ui
