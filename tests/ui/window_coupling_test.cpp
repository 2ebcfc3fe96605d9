// The coupling of the two windows' states, with the user's actions coming from the platform as
// the window manager would send them, and the hidden answer window.

#include <QMessageBox>
#include <QWindow>
#include <QtTest>
#include <chrono>

#include "tests/ui/ui_test_support.h"
#include "ui/windows/window_coupling.h"

using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

Q_DECLARE_METATYPE(vandrel::ui::FormState)

namespace {

QString Name(FormState state) {
  switch (state) {
    case FormState::Normal:
      return QStringLiteral("normal");
    case FormState::Minimized:
      return QStringLiteral("minimised");
    case FormState::Maximized:
      return QStringLiteral("maximised");
  }
  return {};
}

// Both states as the joint-behaviour table writes them: input window / answer window.
QString JointState(InputWindow& form1) {
  WindowCoupling& coupling = form1.coupling();
  return Name(coupling.InputWindowState()) + QStringLiteral(" / ") +
         Name(coupling.AnswerWindowState());
}

// What the window manager does when the user clicks a title-bar button or the taskbar entry.
void UserSets(QWidget& window, Qt::WindowStates states) {
  window.windowHandle()->setWindowStates(states);
}

bool UserDoes(InputWindow& form1, const QString& action) {
  QWidget* form2 = form1.coupling().Form2();
  if (action == QStringLiteral("minimises the input window")) {
    UserSets(form1, Qt::WindowMinimized);
  } else if (action == QStringLiteral("restores the input window")) {
    UserSets(form1, Qt::WindowNoState);
  } else if (action == QStringLiteral("minimises the answer window")) {
    UserSets(*form2, Qt::WindowMinimized);
  } else if (action == QStringLiteral("restores the answer window")) {
    UserSets(*form2, Qt::WindowNoState);
  } else if (action == QStringLiteral("maximises the answer window")) {
    UserSets(*form2, Qt::WindowMaximized);
  } else {
    return false;
  }
  return true;
}

}  // namespace

class WindowCouplingTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void qtStatesReadAsThreeStates_data();
  void qtStatesReadAsThreeStates();
  void hiddenAnswerWindowOpensWhenTheInputWindowIsShown();
  void jointBehaviour_data();
  void jointBehaviour();
  void stepsOfTheProgramsOwnRequestAreNotTheUsers();
  void requestNeverConfirmedIsForgottenAfterTwoSeconds_data();
  void requestNeverConfirmedIsForgottenAfterTwoSeconds();
  void answerFillsTheWindowAtEveryResize();
  void hiddenAnswerWindowStaysHidden();
  void minimiseAfterClosingTheAnswerWindowOpensAHiddenOneAgain();
  void hiddenLoadBeyondTheLimitsShowsNothing();
  void answerWindowKeepsThePlaceTheUserGaveIt();
};

void WindowCouplingTest::cleanup() {
  DeleteClosedWindows();
}

void WindowCouplingTest::qtStatesReadAsThreeStates_data() {
  QTest::addColumn<Qt::WindowStates>("qt");
  QTest::addColumn<FormState>("state");
  QTest::newRow("no state") << Qt::WindowStates(Qt::WindowNoState) << FormState::Normal;
  QTest::newRow("active") << Qt::WindowStates(Qt::WindowActive) << FormState::Normal;
  QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << FormState::Minimized;
  QTest::newRow("maximised") << Qt::WindowStates(Qt::WindowMaximized) << FormState::Maximized;
  QTest::newRow("full screen") << Qt::WindowStates(Qt::WindowFullScreen) << FormState::Maximized;
  QTest::newRow("minimised from maximised")
      << (Qt::WindowMinimized | Qt::WindowMaximized) << FormState::Minimized;
  QTest::newRow("maximised and active")
      << (Qt::WindowMaximized | Qt::WindowActive) << FormState::Maximized;
}

void WindowCouplingTest::qtStatesReadAsThreeStates() {
  QFETCH(Qt::WindowStates, qt);
  QFETCH(FormState, state);
  QCOMPARE(FormStateOf(qt), state);
}

// Start-up: the input window's first Form_Resize reads the answer window's state and so opens
// it hidden, its Form_Load running on the empty fields.
void WindowCouplingTest::hiddenAnswerWindowOpensWhenTheInputWindowIsShown() {
  InputWindow form1;
  QVERIFY(form1.coupling().Form2() == nullptr);
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  AnswerWindow* form2 = form1.coupling().Form2();
  QVERIFY(form2 != nullptr);
  // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): QVERIFY returned if it was null
  QVERIFY(!form2->isVisible());
  QVERIFY(form2->windowHandle() == nullptr);  // never given to the window system
  QCOMPARE(AnswerText(form2), ModelReport(vandrel::InputsRecord{}, 0));
  // With every text box empty the first column, of length 0, never fits.
  QVERIFY(AnswerText(form2).contains(
      QStringLiteral("\n  512          0   0     * 2560   0     * 2560   0     * 2560   0")));
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
}

// The joint-behaviour table: each row is a list of user actions, each followed by the states of
// input window / answer window it leads to.
void WindowCouplingTest::jointBehaviour_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::newRow("normal / normal: minimise the input window")
      << QStringList{"minimises the input window", "minimised / minimised"};
  QTest::newRow("normal / maximised: minimise the input window")
      << QStringList{"maximises the answer window", "normal / maximised",
                     "minimises the input window", "minimised / minimised"};
  QTest::newRow("minimised / minimised: restore the input window")
      << QStringList{"minimises the input window", "minimised / minimised",
                     "restores the input window", "normal / normal"};
  QTest::newRow("minimised / minimised, answer maximised before: restore the input window")
      << QStringList{"maximises the answer window", "normal / maximised",
                     "minimises the input window",  "minimised / minimised",
                     "restores the input window",   "normal / normal"};
  QTest::newRow("normal / normal: minimise the answer window")
      << QStringList{"minimises the answer window", "normal / minimised"};
  QTest::newRow("normal / minimised: restore the answer window")
      << QStringList{"minimises the answer window", "normal / minimised",
                     "restores the answer window", "normal / normal"};
  QTest::newRow("normal / normal: maximise the answer window")
      << QStringList{"maximises the answer window", "normal / maximised"};
  QTest::newRow("normal / minimised: maximise the answer window")
      << QStringList{"minimises the answer window", "normal / minimised",
                     "maximises the answer window", "normal / maximised"};
  QTest::newRow("minimised / minimised: restore the answer window")
      << QStringList{"minimises the input window", "minimised / minimised",
                     "restores the answer window", "normal / normal"};
  QTest::newRow("minimised / minimised: maximise the answer window")
      << QStringList{"minimises the input window", "minimised / minimised",
                     "maximises the answer window", "normal / normal"};
  QTest::newRow("maximised answer window minimised alone, then the input window")
      << QStringList{"maximises the answer window", "normal / maximised",
                     "minimises the answer window", "normal / minimised",
                     "minimises the input window",  "minimised / minimised",
                     "restores the input window",   "normal / normal"};
}

void WindowCouplingTest::jointBehaviour() {
  QFETCH(QStringList, steps);
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QCOMPARE(JointState(form1), QStringLiteral("normal / normal"));
  for (int i = 0; i + 1 < steps.size(); i += 2) {
    QVERIFY2(UserDoes(form1, steps[i]), qPrintable(steps[i]));
    QTRY_COMPARE(JointState(form1), steps[i + 1]);
    // Qt's own view of both windows agrees with the coupling's.
    QCOMPARE(JointState(form1), Name(FormStateOf(form1.windowHandle()->windowStates())) +
                                    QStringLiteral(" / ") +
                                    Name(FormStateOf(form2->windowHandle()->windowStates())));
  }
  // The states hold once the platform has delivered every state event it still had queued.
  QCoreApplication::processEvents();
  QCOMPARE(JointState(form1), steps.last());
  QCOMPARE(ShownAnswerWindow(form1), form2);
}

namespace {

// Stands in for a window manager that carries out "minimise" on a maximised window in two steps,
// as openbox does: it holds back the window system's report that the window is minimised, and
// reports instead that it is normal, then that it is minimised.
class StepwiseMinimise : public QObject {
 public:
  explicit StepwiseMinimise(QWindow& window) : window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.windowStates().testFlag(Qt::WindowMinimized)) {
      done_ = true;
      window_.setWindowStates(Qt::WindowNoState);
      window_.setWindowStates(Qt::WindowMinimized);
      return true;
    }
    return false;
  }

 private:
  QWindow& window_;
  bool done_ = false;
};

}  // namespace

// Minimising the input window while the answer window is maximised: the program minimises the
// answer window, and the window manager reports it normal on the way. That report must not
// restore the input window.
void WindowCouplingTest::stepsOfTheProgramsOwnRequestAreNotTheUsers() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  UserSets(*form2, Qt::WindowMaximized);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / maximised"));

  StepwiseMinimise windowManager(*form2->windowHandle());
  UserSets(form1, Qt::WindowMinimized);
  QTRY_VERIFY(FormStateOf(form2->windowHandle()->windowStates()) == FormState::Minimized &&
              form1.isMinimized());
  QCoreApplication::processEvents();
  QCOMPARE(JointState(form1), QStringLiteral("minimised / minimised"));
  QCOMPARE(FormStateOf(form1.windowHandle()->windowStates()), FormState::Minimized);

  // The user's own actions count again at once.
  UserSets(*form2, Qt::WindowNoState);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / normal"));
}

namespace {

// Stands in for a window manager that, asked to minimise a maximised window, restores it instead
// and never reports it minimised, so that the program's request is never confirmed.
class MinimiseRefused : public QObject {
 public:
  explicit MinimiseRefused(QWindow& window) : window_(window) { window.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        window_.windowStates().testFlag(Qt::WindowMinimized)) {
      window_.setWindowStates(Qt::WindowNoState);
      return true;
    }
    return false;
  }

 private:
  QWindow& window_;
};

}  // namespace

void WindowCouplingTest::requestNeverConfirmedIsForgottenAfterTwoSeconds_data() {
  QTest::addColumn<int>("milliseconds");
  QTest::addColumn<QString>("states");
  QTest::newRow("at once") << 0 << QStringLiteral("minimised / normal");
  QTest::newRow("1999 ms later") << 1999 << QStringLiteral("minimised / normal");
  QTest::newRow("2000 ms later") << 2000 << QStringLiteral("normal / normal");
  QTest::newRow("a minute later") << 60000 << QStringLiteral("normal / normal");
}

// The program asks for the answer window to be minimised and the window manager restores it
// instead. While the request waits, the answer window's Form_Resize (here from a resize) leaves
// the states alone; once the request is forgotten, the restored answer window restores the input
// window, as the user's own restore would. The coupling's clock stands still unless moved.
void WindowCouplingTest::requestNeverConfirmedIsForgottenAfterTwoSeconds() {
  QFETCH(int, milliseconds);
  QFETCH(QString, states);
  InputWindow form1;
  std::chrono::steady_clock::time_point now{};
  form1.coupling().SetClock([&now] { return now; });
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  UserSets(*form2, Qt::WindowMaximized);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / maximised"));

  MinimiseRefused windowManager(*form2->windowHandle());
  UserSets(form1, Qt::WindowMinimized);
  QTRY_VERIFY(form1.isMinimized() &&
              FormStateOf(form2->windowHandle()->windowStates()) == FormState::Normal &&
              FormStateOf(form2->windowState()) == FormState::Normal);
  QCoreApplication::processEvents();
  QCOMPARE(JointState(form1), QStringLiteral("minimised / normal"));

  now += std::chrono::milliseconds(milliseconds);
  form2->windowHandle()->resize(900, 400);
  QTRY_COMPARE(form2->size(), QSize(900, 400));
  QTRY_COMPARE(JointState(form1), states);
  QCoreApplication::processEvents();
  QCOMPARE(JointState(form1), states);
}

// Resizing by the border leaves the states alone; Answer fills every new client area, also the
// one the window comes back to after being maximised.
void WindowCouplingTest::answerFillsTheWindowAtEveryResize() {
  InputWindow form1;
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  QPlainTextEdit* answer = AnswerBox(form2);
  QCOMPARE(answer->geometry(), QRect(0, 0, 680, 193));

  form2->windowHandle()->resize(900, 400);
  QTRY_COMPARE(form2->size(), QSize(900, 400));
  QCOMPARE(answer->geometry(), QRect(0, 0, 900, 400));
  QCOMPARE(JointState(form1), QStringLiteral("normal / normal"));

  UserSets(*form2, Qt::WindowMaximized);
  QTRY_VERIFY(form2->size() != QSize(900, 400));
  QCOMPARE(answer->geometry(), form2->rect());
  UserSets(*form2, Qt::WindowNoState);
  QTRY_COMPARE(form2->size(), QSize(900, 400));
  QCOMPARE(answer->geometry(), QRect(0, 0, 900, 400));
}

// The window system never hears of the hidden answer window's state, so that it cannot map it.
void WindowCouplingTest::hiddenAnswerWindowStaysHidden() {
  InputWindow form1;
  form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form1));
  AnswerWindow* hidden = form1.coupling().Form2();
  QVERIFY(hidden != nullptr);
  UserSets(form1, Qt::WindowMinimized);
  QTRY_COMPARE(JointState(form1), QStringLiteral("minimised / minimised"));
  QVERIFY(!hidden->isVisible());
  QCOMPARE(hidden->windowState(), Qt::WindowStates(Qt::WindowNoState));
  QVERIFY(hidden->windowHandle() == nullptr);
  UserSets(form1, Qt::WindowNoState);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / normal"));
  QVERIFY(!hidden->isVisible());
  QCOMPARE(form1.coupling().Form2(), hidden);
}

// After the user has closed the answer window, the next minimise of the input window opens a
// hidden one again, loaded with the inputs as they then stand; the next Calculate replaces it.
void WindowCouplingTest::minimiseAfterClosingTheAnswerWindowOpensAHiddenOneAgain() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  ShownAnswerWindow(form1)->close();
  QVERIFY(form1.coupling().Form2() == nullptr);
  Retype(TextBox(form1, QStringLiteral("Record_Size")), QStringLiteral("200"));

  UserSets(form1, Qt::WindowMinimized);
  QTRY_VERIFY(form1.isMinimized());
  QPointer<AnswerWindow> hidden = form1.coupling().Form2();
  QVERIFY(!hidden.isNull());
  QVERIFY(!hidden->isVisible());
  vandrel::InputsRecord now;
  now.recordCount = "1000";
  now.recordSize = "200";
  now.keys[0].length = "10";
  QCOMPARE(AnswerText(hidden), ModelReport(now, 0));
  QVERIFY(!Command(form1, QStringLiteral("NextCalculate"))->isEnabled());
  UserSets(form1, Qt::WindowNoState);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / normal"));
  QVERIFY(!hidden->isVisible());

  QTest::mouseClick(Command(form1, QStringLiteral("Calculate")), Qt::LeftButton);
  AnswerWindow* shown = ShownAnswerWindow(form1);
  QVERIFY(shown != nullptr);
  DeleteClosedWindows();
  QVERIFY(hidden.isNull());
  QCOMPARE(AnswerText(shown), ModelReport(now, 0));
}

void WindowCouplingTest::hiddenLoadBeyondTheLimitsShowsNothing() {
  InputWindow form1;
  QVERIFY(ShowAndCalculate(form1, FirstExampleTyped()) != nullptr);
  ShownAnswerWindow(form1)->close();
  Retype(TextBox(form1, QStringLiteral("Record_Count")), QStringLiteral("3000000000"));

  UserSets(form1, Qt::WindowMinimized);
  QTRY_VERIFY(form1.isMinimized());
  AnswerWindow* hidden = form1.coupling().Form2();
  QVERIFY(hidden != nullptr);
  QVERIFY(!hidden->isVisible());
  QCOMPARE(AnswerText(hidden), QString());
  // The message of a refused table is raised inside the handler that meets it; none was.
  QVERIFY(form1.findChildren<QMessageBox*>().isEmpty());
  UserSets(form1, Qt::WindowNoState);
  QTRY_COMPARE(JointState(form1), QStringLiteral("normal / normal"));
  QVERIFY(form1.findChildren<QMessageBox*>().isEmpty());
}

// Each Calculate opens a new answer window: next to the input window until the user moves or
// resizes one, then where the user last had one, its normal place when it was maximised.
void WindowCouplingTest::answerWindowKeepsThePlaceTheUserGaveIt() {
  InputWindow form1;
  QPushButton* calculate = Command(form1, QStringLiteral("Calculate"));
  const auto calculateAgain = [&form1, calculate]() -> AnswerWindow* {
    QTest::mouseClick(calculate, Qt::LeftButton);
    AnswerWindow* shown = ShownAnswerWindow(form1);
    return shown != nullptr && QTest::qWaitForWindowExposed(shown) ? shown : nullptr;
  };
  AnswerWindow* form2 = ShowAndCalculate(form1, FirstExampleTyped());
  QVERIFY(form2 != nullptr);
  // The offscreen platform's screen of 800 x 800 pixels frames a window with 2 pixels on each
  // side: the input window, 260 x 420 with its menu bar, at the top left corner.
  QCOMPARE(form1.frameGeometry(), QRect(0, 0, 264, 424));
  // Right of it 800 - 264 = 536 pixels, less than the 684 of the framed answer window; below it
  // 800 - 424 = 376, more than its 197: below, level with the input window's left edge.
  QCOMPARE(form2->geometry(), QRect(2, 426, 680, 193));

  // Not moved by the user, the next one opens next to the input window where that now is:
  // right of it 800 - 564 = 236 pixels, below it 800 - 524 = 276, room for the whole frame: below
  // it, from 100 + 424, its frame moved left to 800 - 684 = 116.
  form1.move(300, 100);
  QTRY_COMPARE(form1.frameGeometry().topLeft(), QPoint(300, 100));
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->geometry(), QRect(118, 526, 680, 193));

  // Moved and resized by the user, as the window manager does it.
  const QRect moved(40, 300, 500, 150);
  form2->windowHandle()->setGeometry(moved);
  QTRY_COMPARE(form2->geometry(), moved);
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->geometry(), moved);

  // Resized again, maximised and restored: the place and size it came back to count.
  const QRect resized(60, 320, 450, 140);
  form2->windowHandle()->setGeometry(resized);
  QTRY_COMPARE(form2->geometry(), resized);
  UserSets(*form2, Qt::WindowMaximized);
  QTRY_VERIFY(form2->isMaximized());
  UserSets(*form2, Qt::WindowNoState);
  QTRY_COMPARE(form2->geometry(), resized);
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->geometry(), resized);

  // Resized and left maximised: the next one opens normal, where the one before was kept.
  form2->windowHandle()->setGeometry(moved);
  QTRY_COMPARE(form2->geometry(), moved);
  UserSets(*form2, Qt::WindowMaximized);
  QTRY_VERIFY(form2->isMaximized());
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QVERIFY(!form2->isMaximized());
  QCOMPARE(form2->geometry(), resized);

  // Left alone, and closed by the user: the place stays for the next one.
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->geometry(), resized);
  form2->close();
  form2 = calculateAgain();
  QVERIFY(form2 != nullptr);
  QCOMPARE(form2->geometry(), resized);
}

QTEST_MAIN(WindowCouplingTest)
#include "window_coupling_test.moc"
