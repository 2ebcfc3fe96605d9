#pragma once

// The joint window states of the input window and the answer window, and the one place where
// they are adapted to Qt.
//
// The two Form_Resize handlers keep the windows together: minimising the input window minimises
// the answer window, restoring either brings the other back to normal. They call each other
// through the state changes they make and rely on three things: a state change runs the
// window's handler at once, nested; setting the state a window already has does nothing;
// setting the state of a hidden window keeps it hidden. Qt 6 gives the first two once its state
// flags are read as one of three states and only real changes of those are passed on. The third
// it does not give on X11, where setting the state of a hidden window maps it; so the state of
// the hidden answer window is kept here and handed to Qt only when the window is shown. The
// window system also replays stale state events after two changes in one turn of the event
// loop: every handler reads the states as they are now, never the event's, so a replay finds
// nothing to do or does again what is already done.

#include <QPointer>
#include <QWidget>

#include "model_error.h"

class QEvent;

namespace vandrel::ui {

class AnswerWindow;
class InputWindow;

enum class FormState { Normal, Minimized, Maximized };

// A window minimised from maximised carries both flags in Qt; it counts as minimised.
FormState FormStateOf(Qt::WindowStates states);

// True for a WindowStateChange event that moved a window, whose states are now `now`, from one
// FormState to another; false for any other event.
bool IsFormStateChange(const QEvent& event, Qt::WindowStates now);

// The program-wide reference to the answer window, the states of both windows, and the state
// logic of both Form_Resize handlers. The input window owns it.
class WindowCoupling {
 public:
  explicit WindowCoupling(InputWindow& form1);
  ~WindowCoupling();
  Q_DISABLE_COPY_MOVE(WindowCoupling)

  InputWindow& Form1() const { return form1_; }
  // The open answer window, shown or hidden; nullptr when none is open.
  AnswerWindow* Form2() const;

  FormState InputWindowState() const;
  void SetInputWindowState(FormState state);
  // Both open the answer window hidden, with its Form_Load, when none is open; the result of
  // that load is never seen, so its failure shows nothing.
  FormState AnswerWindowState();
  void SetAnswerWindowState(FormState state);

  // Shows the answer window, not modal and without owner. When none is open, one is opened
  // first and its Form_Load runs before it is displayed; when that load fails, the window is
  // closed again without being displayed and the failure returned.
  Status ShowAnswerWindow();
  // Closes the open answer window, shown or hidden; its Form_Unload runs before this returns.
  void CloseAnswerWindow();
  // Called by the answer window while it closes, whoever closed it.
  void AnswerWindowClosed(const AnswerWindow& window);

  // The state logic of the two Form_Resize handlers.
  void InputForm_Resize();
  void AnswerForm_Resize();

 private:
  // Opens the answer window hidden and runs its Form_Load.
  Status Open();
  // The open answer window, opened hidden when none is.
  AnswerWindow& Opened();

  InputWindow& form1_;
  QPointer<AnswerWindow> form2_;
  // The state of the answer window while it is hidden; Qt is told only when it is shown.
  FormState hiddenState_ = FormState::Normal;
};

}  // namespace vandrel::ui
