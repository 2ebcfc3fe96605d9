// The soak of the two windows: 1,000 Calculates with random inputs, valid and beyond the
// limits, over 10,000 Nexts that append a table, 1,000 window state changes of both windows and 100
// closings of the answer window, in a random order fixed by the seed. Alongside, the size model
// writes the report that the open answer window must hold; the soak checks it every few hundred
// steps and at the end, and checks the commands, the messages and the joint window states after
// every step.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/size_model.h"
#include "tests/soak/soak_inputs.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/input_window.h"

namespace {

using vandrel::InputsRecord;
using vandrel::Report;
using vandrel::Status;
using vandrel::ui::AnswerWindow;
using vandrel::ui::InputWindow;

constexpr unsigned kSeed = 20261220;
constexpr int kCalculates = 1000;
constexpr int kNexts = 16500;  // about two in three find Next enabled
constexpr int kStateChanges = 1000;
constexpr int kClosings = 100;
constexpr int kTypeChoices = 200;
constexpr int kCheckEvery = 250;  // steps between two comparisons of the whole report

enum class Step { Calculate, Next, StateChange, CloseAnswer, ChooseType };

// The report that the open answer window must hold, kept by the size model itself.
struct ExpectedReport {
  bool open = false;
  std::optional<Report> report;
  std::string text;
};

QString AsShown(const std::string& report) {
  QString text = QString::fromStdString(report);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

Qt::WindowStates WithState(Qt::WindowStates states, Qt::WindowState state) {
  return (states & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) | state;
}

bool IsMinimized(const QWidget& window) {
  return window.windowState().testFlag(Qt::WindowMinimized);
}
bool IsMaximized(const QWidget& window) {
  return !IsMinimized(window) && window.windowState().testFlag(Qt::WindowMaximized);
}

class Soak {
 public:
  Soak() : random_(kSeed) {
    form1_.show();
    count_ = form1_.findChild<QLineEdit*>(QStringLiteral("Record_Count"));
    size_ = form1_.findChild<QLineEdit*>(QStringLiteral("Record_Size"));
    length_ = form1_.findChild<QLineEdit*>(QStringLiteral("Length_0"));
    type_ = form1_.findChild<QComboBox*>(QStringLiteral("Record_Type"));
    duplicate_ = form1_.findChild<QComboBox*>(QStringLiteral("Duplicate_0"));
    calculate_ = form1_.findChild<QPushButton*>(QStringLiteral("Calculate"));
    next_ = form1_.findChild<QPushButton*>(QStringLiteral("NextCalculate"));
    // The first showing of the input window opens a hidden answer window on the empty fields.
    NoteHiddenOpening();
  }

  bool FoundControls() const {
    return count_ && size_ && length_ && type_ && duplicate_ && calculate_ && next_;
  }

  std::vector<Step> Steps() {
    std::vector<Step> steps;
    steps.insert(steps.end(), kCalculates, Step::Calculate);
    steps.insert(steps.end(), kNexts, Step::Next);
    steps.insert(steps.end(), kStateChanges, Step::StateChange);
    steps.insert(steps.end(), kClosings, Step::CloseAnswer);
    steps.insert(steps.end(), kTypeChoices, Step::ChooseType);
    std::shuffle(steps.begin(), steps.end(), random_);
    // Nexts before the first Calculate would all be refused: begin with a Calculate.
    std::iter_swap(steps.begin(), std::find(steps.begin(), steps.end(), Step::Calculate));
    return steps;
  }

  void Run(Step step) {
    // Only a shown input window takes typing and clicks: the user restores it first.
    if (step != Step::StateChange && step != Step::CloseAnswer && IsMinimized(form1_)) {
      SetInputWindowState(false);
      if (QTest::currentTestFailed()) {
        return;
      }
    }
    switch (step) {
      case Step::Calculate:
        return Calculate();
      case Step::Next:
        return Next();
      case Step::StateChange:
        return ChangeState();
      case Step::CloseAnswer:
        return CloseAnswer();
      case Step::ChooseType:
        return ChooseType();
    }
  }

  // One turn of the event loop between two steps of the user, as in the running program. What
  // the window system delivers late may run the input window's resize handler, and that may
  // open a hidden answer window.
  void Settle() {
    QCoreApplication::processEvents();
    NoteHiddenOpening();
  }

  // The open answer window holds the model's report, or none is open.
  void CheckReport() {
    AnswerWindow* form2 = form1_.coupling().Form2();
    QCOMPARE(form2 != nullptr, expected_.open);
    if (form2 == nullptr) {
      return;
    }
    const QPlainTextEdit* answer = form2->findChild<QPlainTextEdit*>(QStringLiteral("Answer"));
    QVERIFY(answer != nullptr);
    QCOMPARE(answer->toPlainText(), AsShown(expected_.text));
  }

  // The input window closes and takes the answer window with it.
  void CloseAll() {
    form1_.close();
    QVERIFY(form1_.coupling().Form2() == nullptr);
    FlushDeletions();
  }

  InputWindow& form1() { return form1_; }

  int calculated = 0, refusedCalculates = 0, disabledCalculates = 0;
  int nexted = 0, refusedNexts = 0, disabledNexts = 0;
  int stateChanges = 0, closings = 0, hiddenOpenings = 0;
  std::size_t longestReport = 0;

 private:
  InputsRecord CurrentInputs() const {
    InputsRecord inputs;
    inputs.recordCount = texts_.recordCount;
    inputs.recordSize = texts_.recordSize;
    inputs.recordType =
        texts_.variable ? vandrel::RecordType::Variable : vandrel::RecordType::Fixed;
    inputs.keys[0].length = texts_.length;
    inputs.keys[0].duplicate =
        texts_.duplicates ? vandrel::DuplicateKind::Linked : vandrel::DuplicateKind::None;
    return inputs;
  }

  static void FlushDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The limit message the last step must have raised, or none; the user reads and closes it.
  void CheckMessage(const std::string* message) {
    const QList<QMessageBox*> boxes =
        form1_.findChildren<QMessageBox*>(QStringLiteral("LimitMessage"));
    QCOMPARE(boxes.size(), message != nullptr ? 1 : 0);
    if (message != nullptr) {
      QCOMPARE(boxes.front()->text(), QString::fromStdString(*message));
      boxes.front()->close();
      FlushDeletions();
    }
  }

  // A step other than Calculate opened a hidden answer window: its load ran on the inputs as
  // they stand, and the window is never shown.
  void NoteHiddenOpening() {
    AnswerWindow* form2 = form1_.coupling().Form2();
    if (expected_.open || form2 == nullptr) {
      return;
    }
    QVERIFY(!form2->isVisible());
    ++hiddenOpenings;
    expected_ = ExpectedReport{};
    expected_.open = true;
    expected_.report.emplace(vandrel::ReadInputs(CurrentInputs()));
    vandrel::TextSink sink(expected_.text, vandrel::LineEnd::CrLf);
    if (!expected_.report->AddTable(sink).ok()) {
      expected_.text.clear();
    }
    expectNext_ = false;
  }

  void Calculate() {
    const vandrel::soak::FieldTexts texts = vandrel::soak::RandomFieldTexts(random_);
    // Any change of the form disables Next: of a text, or of a list's choice.
    const bool edited = texts.recordCount != texts_.recordCount ||
                        texts.recordSize != texts_.recordSize || texts.length != texts_.length ||
                        texts.variable != texts_.variable || texts.duplicates != texts_.duplicates;
    texts_ = texts;
    count_->setText(QString::fromStdString(texts.recordCount));
    size_->setText(QString::fromStdString(texts.recordSize));
    length_->setText(QString::fromStdString(texts.length));
    type_->setCurrentIndex(texts.variable ? 1 : 0);
    duplicate_->setCurrentIndex(texts.duplicates ? 1 : 0);
    if (edited) {
      expectNext_ = false;
    }
    QCOMPARE(next_->isEnabled(), expectNext_);
    const bool filled =
        !texts.recordCount.empty() && !texts.recordSize.empty() && !texts.length.empty();
    QCOMPARE(calculate_->isEnabled(), filled);
    calculate_->click();
    if (!filled) {
      ++disabledCalculates;
      return CheckMessage(nullptr);
    }
    ExpectedReport fresh;
    fresh.open = true;
    fresh.report.emplace(vandrel::ReadInputs(CurrentInputs()));
    vandrel::TextSink sink(fresh.text, vandrel::LineEnd::CrLf);
    const Status built = fresh.report->AddTable(sink);
    if (!built.ok()) {
      // Refused before the open report is touched: it keeps every table it had.
      ++refusedCalculates;
      CheckMessage(&built.error().message);
      QCOMPARE(next_->isEnabled(), false);
      return;
    }
    ++calculated;
    expected_ = std::move(fresh);
    expectNext_ = true;
    CheckMessage(nullptr);
    AnswerWindow* form2 = form1_.coupling().Form2();
    QVERIFY(form2 != nullptr && form2->isVisible());
    QCOMPARE(next_->isEnabled(), true);
    FlushDeletions();  // the window that Calculate replaced
  }

  void Next() {
    QCOMPARE(next_->isEnabled(), expectNext_);
    next_->click();
    if (!expectNext_) {
      ++disabledNexts;
      return CheckMessage(nullptr);
    }
    // Next goes on with the inputs of the report's Calculate, which the form still shows: any
    // change would have disabled it.
    vandrel::TextSink sink(expected_.text, vandrel::LineEnd::CrLf);
    const Status built = expected_.report->AddTable(sink);
    if (built.ok()) {
      ++nexted;
      longestReport = std::max(longestReport, expected_.text.size());
      CheckMessage(nullptr);
    } else {
      ++refusedNexts;
      CheckMessage(&built.error().message);
    }
  }

  void ChooseType() {
    texts_.variable = !texts_.variable;
    type_->setCurrentIndex(texts_.variable ? 1 : 0);
    // The report no longer shows the inputs: a list choice disables Next, as a change of text
    // does.
    expectNext_ = false;
    QCOMPARE(next_->isEnabled(), false);
  }

  // One state change that a user can make: the input window minimised or restored, or, when it
  // is shown, the answer window minimised, restored or maximised; then the joint states.
  void ChangeState() {
    AnswerWindow* form2 = form1_.coupling().Form2();
    const bool answerShown = form2 != nullptr && form2->isVisible();
    if (!answerShown || std::bernoulli_distribution(0.5)(random_)) {
      return SetInputWindowState(!IsMinimized(form1_));
    }
    static constexpr Qt::WindowState kStates[] = {Qt::WindowMinimized, Qt::WindowNoState,
                                                  Qt::WindowMaximized};
    const Qt::WindowState state = kStates[std::uniform_int_distribution<int>(0, 2)(random_)];
    ++stateChanges;
    const bool inputWasMinimized = IsMinimized(form1_);
    const bool wasMinimized = IsMinimized(*form2);
    form2->setWindowState(WithState(form2->windowState(), state));
    if (state == Qt::WindowMinimized) {
      QCOMPARE(IsMinimized(form1_), inputWasMinimized);  // the input window is left alone
      return;
    }
    // Restoring or maximising the answer window brings the input window back to normal; from
    // minimised and minimised both end normal.
    QVERIFY(!IsMinimized(form1_));
    QCOMPARE(IsMaximized(*form2),
             state == Qt::WindowMaximized && !(inputWasMinimized && wasMinimized));
  }

  // The input window minimised or restored by the user, and what that does to the answer
  // window: minimising the input window minimises it, restoring the input window restores it.
  void SetInputWindowState(bool minimise) {
    ++stateChanges;
    form1_.setWindowState(
        WithState(form1_.windowState(), minimise ? Qt::WindowMinimized : Qt::WindowNoState));
    QCOMPARE(IsMinimized(form1_), minimise);
    NoteHiddenOpening();
    AnswerWindow* form2 = form1_.coupling().Form2();
    if (form2 != nullptr && form2->isVisible()) {
      QCOMPARE(IsMinimized(*form2), minimise);
      QVERIFY(minimise || !IsMaximized(*form2));
    }
  }

  void CloseAnswer() {
    AnswerWindow* form2 = form1_.coupling().Form2();
    if (form2 == nullptr || !form2->isVisible()) {
      return;  // a hidden answer window cannot be closed by the user
    }
    ++closings;
    form2->close();
    QVERIFY(form1_.coupling().Form2() == nullptr);
    QCOMPARE(next_->isEnabled(), false);
    expected_ = ExpectedReport{};
    expectNext_ = false;
    FlushDeletions();
  }

  InputWindow form1_;
  std::mt19937 random_;
  vandrel::soak::FieldTexts texts_;
  ExpectedReport expected_;
  bool expectNext_ = false;
  QLineEdit* count_ = nullptr;
  QLineEdit* size_ = nullptr;
  QLineEdit* length_ = nullptr;
  QComboBox* type_ = nullptr;
  QComboBox* duplicate_ = nullptr;
  QPushButton* calculate_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace

class WindowSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryReportIsTheModelsAndNothingIsLost();
};

void WindowSoakTest::EveryReportIsTheModelsAndNothingIsLost() {
  QElapsedTimer timer;
  timer.start();
  Soak soak;
  QVERIFY(soak.FoundControls());
  const std::vector<Step> steps = soak.Steps();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    soak.Run(steps[i]);
    soak.Settle();
    if (QTest::currentTestFailed()) {
      qWarning("step %zu of %zu failed (seed %u)", i + 1, steps.size(), kSeed);
      return;
    }
    if (i % kCheckEvery == 0) {
      soak.CheckReport();
      if (QTest::currentTestFailed()) {
        qWarning("report wrong after step %zu (seed %u)", i + 1, kSeed);
        return;
      }
    }
  }
  soak.CheckReport();
  QVERIFY(soak.form1().isVisible());  // still alive and shown after everything
  soak.CloseAll();
  qInfo(
      "seed %u, %zu steps in %lld ms: %d Calculates (%d refused, %d with Calculate disabled), "
      "%d Nexts (%d refused, %d with Next disabled), %d state changes, %d closings, "
      "%d hidden openings, longest report %zu characters",
      kSeed, steps.size(), static_cast<long long>(timer.elapsed()), soak.calculated,
      soak.refusedCalculates, soak.disabledCalculates, soak.nexted, soak.refusedNexts,
      soak.disabledNexts, soak.stateChanges, soak.closings, soak.hiddenOpenings,
      soak.longestReport);
  // The soak must have done what it claims: most Calculates and 10,000 Nexts reached the model.
  QVERIFY(soak.calculated > kCalculates / 2);
  QVERIFY(soak.nexted >= 10000);
  QVERIFY(soak.refusedCalculates > 0);
}

QTEST_MAIN(WindowSoakTest)
#include "window_soak_test.moc"
