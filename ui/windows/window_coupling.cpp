#include "ui/windows/window_coupling.h"

#include <QEvent>
#include <QWindow>
#include <utility>

#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"

namespace vandrel::ui {
namespace {

// How long a request may wait for the window system to report it; far longer than a window
// manager takes, short enough that a request it ignored does not hide the user's next action.
constexpr std::chrono::milliseconds kRequestTime{2000};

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

WindowCoupling::WindowCoupling(InputWindow& form1) : form1_(form1) {}

WindowCoupling::~WindowCoupling() {
  // An answer window still open when the input window goes (its Form_Unload has not run, as in
  // a test that drops the input window without closing it) goes with it.
  delete form2_.data();
}

AnswerWindow* WindowCoupling::Form2() const {
  return form2_;
}

AnswerWindow* WindowCoupling::ShownForm2() const {
  return form2_ && form2_->isVisible() ? form2_.data() : nullptr;
}

FormState WindowCoupling::InputWindowState() const {
  return FormStateOf(form1_.windowState());
}

void WindowCoupling::SetInputWindowState(FormState state) {
  SetShownWindowState(form1_, inputRequest_, state);
}

FormState WindowCoupling::AnswerWindowState() {
  AnswerWindow& window = Opened();
  return window.isVisible() ? FormStateOf(window.windowState()) : hiddenState_;
}

void WindowCoupling::SetAnswerWindowState(FormState state) {
  AnswerWindow& window = Opened();
  if (window.isVisible()) {
    SetShownWindowState(window, answerRequest_, state);
  } else {
    hiddenState_ = state;
  }
}

void WindowCoupling::ShowAnswerWindow(FirstTable first) {
  if (!form2_) {
    Create();
    form2_->Form_Load(std::move(first));
  }
  Display();
}

void WindowCoupling::Display() {
  AnswerWindow& window = *form2_;
  if (!window.isVisible() && hiddenState_ != FormState::Normal) {
    window.setWindowState(QtStateOf(hiddenState_));
  }
  window.show();
  Watch(window);
  emit AnswerWindowChanged();
}

void WindowCoupling::CloseAnswerWindow() {
  if (form2_) {
    form2_->close();
  }
}

void WindowCoupling::AnswerWindowClosed(const AnswerWindow& window) {
  if (form2_ == &window) {
    if (const std::optional<QRect> moved = window.UserGeometry()) {
      keptGeometry_ = moved;
    }
    form2_ = nullptr;
    emit AnswerWindowChanged();
  }
}

void WindowCoupling::InputWindowShown() {
  Watch(form1_);
}

bool WindowCoupling::IsFormStateChange(const QEvent& event) {
  return event.type() == QEvent::WindowStateChange;
}

void WindowCoupling::SetClock(Clock clock) {
  clock_ = std::move(clock);
}

void WindowCoupling::InputForm_Resize() {
  if (InTransit(form1_, inputRequest_)) {
    return;
  }
  const FormState input = InputWindowState();
  const FormState answer = AnswerWindowState();
  if (input != answer) {
    SetAnswerWindowState(input);
  }
}

void WindowCoupling::AnswerForm_Resize() {
  if (form2_ && InTransit(*form2_, answerRequest_)) {
    return;
  }
  if (AnswerWindowState() == FormState::Minimized) {
    return;
  }
  if (InputWindowState() != AnswerWindowState()) {
    SetInputWindowState(FormState::Normal);
  }
}

bool WindowCoupling::eventFilter(QObject* watched, QEvent* event) {
  // Every report of the window system reaches the window's QWindow, also the one that merely
  // confirms what the program asked for and so changes nothing the widget would hear of.
  if (event->type() == QEvent::WindowStateChange) {
    Request* request = RequestOf(*watched);
    const auto* window = qobject_cast<const QWindow*>(watched);
    if (request != nullptr && window != nullptr && request->state &&
        FormStateOf(window->windowStates()) == *request->state) {
      request->state.reset();
    }
  }
  return QObject::eventFilter(watched, event);
}

Status WindowCoupling::Open() {
  Create();
  return form2_->Form_Load();
}

void WindowCoupling::Create() {
  form2_ = new AnswerWindow(*this);
  hiddenState_ = FormState::Normal;
  answerRequest_ = {};
}

AnswerWindow& WindowCoupling::Opened() {
  if (!form2_) {
    // A window opened only to read or set its state stays hidden until the next Calculate
    // replaces it, so its report is never seen and a failed load has nothing to show.
    static_cast<void>(Open());
  }
  return *form2_;
}

void WindowCoupling::SetShownWindowState(QWidget& window, Request& request, FormState state) {
  if (FormStateOf(window.windowState()) == state) {
    return;
  }
  request.state = state;
  request.since = clock_();
  // Whether it is the active window stays as it was.
  window.setWindowState((window.windowState() & Qt::WindowActive) | QtStateOf(state));
}

bool WindowCoupling::InTransit(const QWidget& window, Request& request) const {
  if (!request.state) {
    return false;
  }
  if (clock_() - request.since >= kRequestTime) {
    request.state.reset();
    return false;
  }
  return FormStateOf(window.windowState()) != *request.state;
}

void WindowCoupling::Watch(QWidget& window) {
  if (QWindow* handle = window.windowHandle()) {
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
  }
}

WindowCoupling::Request* WindowCoupling::RequestOf(const QObject& window) {
  if (&window == &form1_ || &window == form1_.windowHandle()) {
    return &inputRequest_;
  }
  if (form2_ && (&window == form2_.data() || &window == form2_->windowHandle())) {
    return &answerRequest_;
  }
  return nullptr;
}

}  // namespace vandrel::ui
