#pragma once

// How the user learns that Calculate or Next met inputs beyond the limits of the arithmetic.

#include "model/model_error.h"

class QWidget;

namespace vandrel::ui {

// A warning box on top of `over`, with the model's own message: which input is at fault and its
// limit. It does not wait: the handler that raised it returns at once, and the box goes when the
// user closes it.
void ShowLimitWarning(QWidget& over, const ModelError& error);

}  // namespace vandrel::ui
