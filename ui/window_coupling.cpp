#include "window_coupling.h"

#include <QEvent>
#include <QWindowStateChangeEvent>

#include "answer_window.h"
#include "input_window.h"

namespace vandrel::ui {
namespace {

Qt::WindowStates QtStateOf(FormState state) {
  switch (state) {
    case FormState::Normal:
      return Qt::WindowNoState;
    case FormState::Minimized:
      return Qt::WindowMinimized;
    case FormState::Maximized:
      return Qt::WindowMaximized;
  }
  return Qt::WindowNoState;
}

// Sets a shown window's state; Qt runs its changeEvent nested in this call. Nothing happens when
// the window already is in that state. Whether it is the active window stays as it was.
void SetShownWindowState(QWidget& window, FormState state) {
  if (FormStateOf(window.windowState()) == state) {
    return;
  }
  window.setWindowState((window.windowState() & Qt::WindowActive) | QtStateOf(state));
}

}  // namespace

FormState FormStateOf(Qt::WindowStates states) {
  if (states.testFlag(Qt::WindowMinimized)) {
    return FormState::Minimized;
  }
  if (states.testFlag(Qt::WindowMaximized) || states.testFlag(Qt::WindowFullScreen)) {
    return FormState::Maximized;
  }
  return FormState::Normal;
}

bool IsFormStateChange(const QEvent& event, Qt::WindowStates now) {
  if (event.type() != QEvent::WindowStateChange) {
    return false;
  }
  const auto& change = static_cast<const QWindowStateChangeEvent&>(event);
  return FormStateOf(change.oldState()) != FormStateOf(now);
}

WindowCoupling::WindowCoupling(InputWindow& form1) : form1_(form1) {}

WindowCoupling::~WindowCoupling() {
  // An answer window still open when the input window goes (its Form_Unload has not run, as in
  // a test that drops the input window without closing it) goes with it.
  delete form2_.data();
}

AnswerWindow* WindowCoupling::Form2() const {
  return form2_;
}

FormState WindowCoupling::InputWindowState() const {
  return FormStateOf(form1_.windowState());
}

void WindowCoupling::SetInputWindowState(FormState state) {
  SetShownWindowState(form1_, state);
}

FormState WindowCoupling::AnswerWindowState() {
  AnswerWindow& window = Opened();
  return window.isVisible() ? FormStateOf(window.windowState()) : hiddenState_;
}

void WindowCoupling::SetAnswerWindowState(FormState state) {
  AnswerWindow& window = Opened();
  if (window.isVisible()) {
    SetShownWindowState(window, state);
  } else {
    hiddenState_ = state;
  }
}

Status WindowCoupling::ShowAnswerWindow() {
  if (!form2_) {
    const Status load = Open();
    if (!load.ok()) {
      CloseAnswerWindow();
      return load;
    }
  }
  AnswerWindow& window = *form2_;
  if (!window.isVisible() && hiddenState_ != FormState::Normal) {
    window.setWindowState(QtStateOf(hiddenState_));
  }
  window.show();
  return {};
}

void WindowCoupling::CloseAnswerWindow() {
  if (form2_) {
    form2_->close();
  }
}

void WindowCoupling::AnswerWindowClosed(const AnswerWindow& window) {
  if (form2_ == &window) {
    form2_ = nullptr;
  }
}

void WindowCoupling::InputForm_Resize() {
  const FormState input = InputWindowState();
  const FormState answer = AnswerWindowState();
  if (input != answer) {
    SetAnswerWindowState(input);
  }
}

void WindowCoupling::AnswerForm_Resize() {
  if (AnswerWindowState() == FormState::Minimized) {
    return;
  }
  if (InputWindowState() != AnswerWindowState()) {
    SetInputWindowState(FormState::Normal);
  }
}

Status WindowCoupling::Open() {
  form2_ = new AnswerWindow(*this);
  hiddenState_ = FormState::Normal;
  return form2_->Form_Load();
}

AnswerWindow& WindowCoupling::Opened() {
  if (!form2_) {
    // A window opened only to read or set its state stays hidden until the next Calculate
    // replaces it, so its report is never seen and a failed load has nothing to show.
    static_cast<void>(Open());
  }
  return *form2_;
}

}  // namespace vandrel::ui
