#pragma once

// The joint window states of the input window and the answer window, and the one place where
// they are adapted to Qt.
//
// The two Form_Resize handlers keep the windows together: minimising the input window minimises
// the answer window, restoring either brings the other back to normal. They call each other
// through the state changes they make, and rely on three things: a state change runs the
// window's handler at once, nested; setting the state a window already has does nothing;
// setting the state of a hidden window keeps it hidden. On Qt 6 with X11:
//
// - Qt's states are flags (a window minimised from maximised carries both); they are read here
//   as one of normal, minimised and maximised, and a state is set only when it differs.
// - QWidget::setWindowState sends the window its changeEvent at once, nested, as the handlers
//   expect; what the window manager then reports back arrives later, spontaneously.
// - Setting the state of a hidden window maps it. The state of the hidden answer window is
//   kept here instead and handed to Qt only when the window is shown.
// - The window manager carries out a request in steps and Qt reports each step: a maximised
//   window that is asked to minimise is first reported normal, then minimised. Such a report
//   from the middle of the program's own request is not the user's doing, and acting on it would
//   restore the other window. So each request is remembered until the window system reports
//   the requested state; until then the window's handler leaves the states alone, whether a
//   state report or the resize of a step woke it. A request that the window system never
//   confirms is forgotten after a while, so that the user's next action on that window counts
//   again.
//
// Every handler reads the states as they are now, so a stale report that does get through finds
// nothing to do, or does again what is already done.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

#include "model/model_error.h"

class QEvent;

namespace vandrel::ui {

class AnswerWindow;
struct FirstTable;
class InputWindow;

enum class FormState { Normal, Minimized, Maximized };

// A window minimised from maximised carries both flags in Qt; it counts as minimised.
FormState FormStateOf(Qt::WindowStates states);

// The program-wide reference to the answer window, the states of both windows, and the state
// logic of both Form_Resize handlers. The input window owns it.
class WindowCoupling : public QObject {
  Q_OBJECT

 public:
  // What the coupling reads the time from, to forget a request that was never confirmed.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit WindowCoupling(InputWindow& form1);
  ~WindowCoupling() override;
  Q_DISABLE_COPY_MOVE(WindowCoupling)

  InputWindow& Form1() const { return form1_; }
  // The open answer window, shown or hidden; nullptr when none is open.
  AnswerWindow* Form2() const;
  // The answer window the user sees; nullptr when none is shown.
  AnswerWindow* ShownForm2() const;

  FormState InputWindowState() const;
  void SetInputWindowState(FormState state);
  // Both open the answer window hidden, with its Form_Load, when none is open; the result of
  // that load is never seen, so its failure shows nothing.
  FormState AnswerWindowState();
  void SetAnswerWindowState(FormState state);

  // Shows the answer window, not modal and without owner, with the report's first table built
  // already: a window opened for it takes the table, and its Form_Load cannot fail.
  void ShowAnswerWindow(FirstTable first);
  // Closes the open answer window, shown or hidden; its Form_Unload runs before this returns.
  void CloseAnswerWindow();
  // Called by the answer window while it closes, whoever closed it. Where the user moved or
  // resized it, the next answer window of the run opens there.
  void AnswerWindowClosed(const AnswerWindow& window);
  // The client rectangle the user last gave an answer window in this run; none before that.
  std::optional<QRect> KeptAnswerGeometry() const { return keptGeometry_; }

  // The input window has been shown for the first time: from now on its state reports count.
  void InputWindowShown();
  // Whether a changeEvent of one of the two windows tells of a change of its state, and so
  // runs its Form_Resize: Qt raises no resize event for minimise and restore.
  static bool IsFormStateChange(const QEvent& event);

  // The steady clock unless a test sets one of its own.
  void SetClock(Clock clock);

  // The state logic of the two Form_Resize handlers. Each does nothing while its window is on
  // the way to a state the program asked for.
  void InputForm_Resize();
  void AnswerForm_Resize();

 signals:
  // An answer window has been shown or has closed.
  void AnswerWindowChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A state the program asked the window system for and that it has not yet reported.
  struct Request {
    std::optional<FormState> state;
    std::chrono::steady_clock::time_point since;
  };

  // Opens the answer window hidden and runs its Form_Load.
  Status Open();
  // Opens it hidden, without a Form_Load of its own.
  void Create();
  // Displays the open answer window.
  void Display();
  // The open answer window, opened hidden when none is.
  AnswerWindow& Opened();
  // Sets a shown window's state; Qt runs its changeEvent nested in this call.
  void SetShownWindowState(QWidget& window, Request& request, FormState state);
  // Watches the reports of the window system for a window that has just been shown.
  void Watch(QWidget& window);
  Request* RequestOf(const QObject& window);
  // Whether the window is still on the way to the state last requested for it.
  bool InTransit(const QWidget& window, Request& request) const;

  InputWindow& form1_;
  QPointer<AnswerWindow> form2_;
  // The state of the answer window while it is hidden; Qt is told only when it is shown.
  FormState hiddenState_ = FormState::Normal;
  std::optional<QRect> keptGeometry_;
  Request inputRequest_;
  Request answerRequest_;
  Clock clock_ = std::chrono::steady_clock::now;
};

}  // namespace vandrel::ui
