// The plan in the windows: the File menu's plan items and the Plan menu with their shortcuts
// (also with the focus in a text field), the plan window (caption, Delete, undo, Enter loading
// an entry into the input window), the question before unsaved changes are lost, failed saves
// and bad plans, the recent plans and the folder the dialogs start in.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "plan/plan.h"
#include "plan/plan_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/plan/plan_document.h"
#include "ui/plan/plan_menu.h"
#include "ui/plan/plan_settings.h"
#include "ui/plan/plan_table.h"
#include "ui/plan/plan_window.h"

using namespace vandrel;
using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// In milliseconds. A Catcher starts its clock before the command that opens its window, so its
// search ends no later than a check that begins waiting this long afterwards, and found() then
// tells why the test failed.
constexpr int kWaitMs = 5000;

// The visible top-level window of this name, or nullptr.
QWidget* ShownWindow(const QString& name) {
  // topLevelWidgets() lists hidden windows too. Without the isVisible() check, a closed window
  // that still awaits deletion would match by its name.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == name) {
      return window;
    }
  }
  return nullptr;
}

// Looks for the window named `name` in whatever event loop runs (a dialog's exec() too), every
// few milliseconds and for at most kWaitMs, and hands it to `act` once it is shown. It never
// waits inside the loop, so that the loop it runs in can end. done() tells whether the search
// has ended, found() whether the window came.
class Catcher {
 public:
  // The search starts at once, so a Catcher has to be made before the command that opens the
  // window: a dialog's exec() holds up the caller until it is answered. What `act` captures by
  // reference must live as long as the Catcher. The timer is a member, so destroying the Catcher
  // ends a search still under way.
  Catcher(const QString& name, std::function<void(QWidget&)> act) {
    clock_.start();
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, name, act = std::move(act)] {
      if (QWidget* window = ShownWindow(name)) {
        // The timer stops and the flags are set before `act` runs, since `act` may start an event
        // loop of its own, and a further tick there could find the same window and act on it
        // twice.
        timer_.stop();
        found_ = true;
        done_ = true;
        act(*window);
      } else if (clock_.hasExpired(kWaitMs)) {
        // The time is up without the window: done() turns true while found() stays false, and
        // `act` is not called.
        timer_.stop();
        done_ = true;
      }
    });
    timer_.start();
  }
  bool done() const { return done_; }
  bool found() const { return found_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  bool done_ = false;
  bool found_ = false;
};

// A dialog is cancelled, which also ends its exec(); a window of another kind is closed instead.
void Reject(QWidget& window) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) {
    dialog->reject();
  } else {
    window.close();
  }
}

// Answers a message box with one of its buttons.
std::function<void(QWidget&)> Answer(QMessageBox::StandardButton button) {
  // The click takes the same path as a user's press. A window that is no message box, or a box
  // without this button, is left open and unanswered.
  return [button](QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (box != nullptr && box->button(button) != nullptr) {
      box->button(button)->click();
    }
  };
}

// Runs a file dialog to the path given, as typing it into its file name field and pressing Save
// or Open would.
std::function<void(QWidget&)> ChoosePath(const QString& path) {
  // The field is looked up by the name it has in Qt's own file dialog. In a dialog without that
  // field nothing is typed or accepted, and the dialog stays open.
  return [path](QWidget& window) {
    auto* dialog = qobject_cast<QFileDialog*>(&window);
    QLineEdit* name = window.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (dialog != nullptr && name != nullptr) {
      name->setText(path);
      // QFileDialog overrides accept() as a protected method, so the call goes through QDialog,
      // where it is public. It is virtual, so the file dialog's own version still runs, with its
      // checks of the name.
      static_cast<QDialog*>(dialog)->accept();
    }
  };
}

// 1,000 records of 100 bytes in 9.5 with a second key of linked duplicates, 50 distinct values,
// system data and 2 reserved duplicate pointers.
InputsRecord EntryInputs() {
  // The load test compares these inputs with what the input window gives back. A field lost on the
  // way shows there only if its value here differs from the default, so a new field of
  // InputsRecord needs a telling value here too.
  InputsRecord inputs;
  inputs.fileFormat = FileFormat::Format95;
  inputs.recordCount = "1,000";
  inputs.recordSize = "100";
  inputs.recordType = RecordType::Variable;
  inputs.keys[0] = {"10", DuplicateKind::None};
  inputs.keys[1] = {"20", DuplicateKind::Linked};
  // The index is that of the key: this count belongs to the linked second key, and the window
  // shows it in the field Distinct_1.
  inputs.keyDistinct[1] = "50";
  inputs.keys[2] = {"8", DuplicateKind::Repeating};
  inputs.systemData = true;
  inputs.reservedDuplicatePointers = "2";
  inputs.blankTruncation = true;
  inputs.alternateCollatingSequences = "1";
  return inputs;
}

}  // namespace

// Qt Test runs the private slots as tests, except those with a special role: initTestCase() runs
// once at the start, init() and cleanup() around each test and each of its data rows, and a slot
// ending in _data supplies the rows for the test of that name. Every test therefore starts with a
// new input window, a new folder and empty settings, and none may rely on what another left
// behind.
class PlanMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void shortcutsWorkInATextField_data();
  void shortcutsWorkInATextField();
  void addToPlanOffersTheNextFreeName();
  void planWindowDeletesUndoesAndShowsItsCaption();
  void enterLoadsTheEntryAndCalculates();
  void enterEndsAGrowthEditWithoutLoading();
  void updateEntryAsks();
  void unsavedChangesAreAskedAbout_data();
  void unsavedChangesAreAskedAbout();
  void savingWithoutAFileAsksForOne();
  void aFailedSaveSaysWhyAndKeepsTheFile();
  void aBadPlanOpensNothingAndSaysWhy();
  void recentPlansAreTheLastEight();
  void dialogsStartInTheFolderLastUsed();

 private:
  // The menu and its document are reached through the input window, so both references hold only
  // between init() and the reset in cleanup().
  PlanMenu& Plans() { return form1_->planMenu(); }
  PlanDocument& Document() { return form1_->planMenu().document(); }

  // Kept for the whole run, while folder_ and form1_ are renewed for each test.
  std::unique_ptr<QTemporaryDir> settings_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<InputWindow> form1_;
};

// QSettings takes up a new path only for objects made afterwards, so this has to happen before the
// first window or settings object exists. It covers the INI format in user scope, the pair that
// init() clears and the test of the recent plans reads.
void PlanMenuTest::initTestCase() {
  settings_ = std::make_unique<QTemporaryDir>();
  QVERIFY(settings_->isValid());
  // Whatever the program keeps goes to a folder of the test's own.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_->path());
}

// Clearing comes before the window is made, so that the recent plans and the last folder of an
// earlier test cannot reach it.
void PlanMenuTest::init() {
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vandrel"),
            QStringLiteral("Vandrel"))
      .clear();
  // The assignment destroys the previous test's folder object, which removes that folder and its
  // files from the disk.
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  form1_ = std::make_unique<InputWindow>();
  form1_->show();
  // Focus and shortcuts work only in an active window, so the tests may not start before the
  // window system has made it so.
  QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
}

void PlanMenuTest::cleanup() {
  // Nothing to ask about when the window closes.
  Document().undoStack().setClean();
  // An ordinary close comes before the destruction, so the window goes through its closing steps,
  // which also take the plan window with them.
  form1_->close();
  form1_.reset();
  DeleteClosedWindows();
}

// Each row gives the text field that has the focus, the keys sent to it and the name of the window
// they must bring up.
void PlanMenuTest::shortcutsWorkInATextField_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<QString>("window");
  QTest::newRow("Ctrl+O, Open Plan")
      << "Record_Count" << QKeySequence("Ctrl+O") << "OpenPlanDialog";
  // The plan is new in every row and has no file, so Save has to ask for one. With a file it would
  // write without a dialog, and the catcher would wait in vain.
  QTest::newRow("Ctrl+S, Save Plan of a plan without a file")
      << "Record_Size" << QKeySequence("Ctrl+S") << "SavePlanDialog";
  QTest::newRow("Ctrl+Shift+S, Save Plan As")
      << "Length_0" << QKeySequence("Ctrl+Shift+S") << "SavePlanDialog";
  QTest::newRow("Ctrl+Shift+E, Save Report As")
      << "Record_Count" << QKeySequence("Ctrl+Shift+E") << "SaveReportDialog";
  QTest::newRow("Ctrl+P, Print") << "Length_0" << QKeySequence("Ctrl+P") << "PrintDialog";
  QTest::newRow("Ctrl+D in Max Record Count, Add to Plan")
      << "Record_Count" << QKeySequence("Ctrl+D") << "AddToPlanDialog";
  QTest::newRow("Ctrl+D in Length, Add to Plan")
      << "Length_0" << QKeySequence("Ctrl+D") << "AddToPlanDialog";
  QTest::newRow("Ctrl+L, Show Plan") << "Record_Size" << QKeySequence("Ctrl+L") << "PlanWindow";
}

void PlanMenuTest::shortcutsWorkInATextField() {
  QFETCH(QString, field);
  QFETCH(QKeySequence, keys);
  QFETCH(QString, window);
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  QLineEdit* box = TextBox(*form1_, field);
  QVERIFY(box != nullptr);
  // The calculation has opened an answer window, which may now be the active one, and a field has
  // the focus only while its window is active.
  form1_->activateWindow();
  box->setFocus();
  QTRY_VERIFY(box->hasFocus());
  // A known cursor position lets the checks at the end notice keys that only move the cursor, as
  // well as keys that change the text.
  box->setCursorPosition(1);
  const QString before = box->text();
  // The catcher has to be there before the keys are sent: a dialog with its own event loop would
  // keep keySequence() from returning until something closed it.
  Catcher catcher(window, Reject);
  QTest::keySequence(box, keys);
  QTRY_VERIFY_WITH_TIMEOUT(catcher.done(), kWaitMs);
  QVERIFY(catcher.found());
  // The field took nothing of the keys.
  QCOMPARE(box->text(), before);
  QCOMPARE(box->cursorPosition(), 1);
}

// "File 1" is taken without the dialog, through AddInputsAs(), so the command must offer "File 2".
// The catcher notes that offer before it types another name over it.
void PlanMenuTest::addToPlanOffersTheNextFreeName() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("File 1")));
  QCOMPARE(Document().entryCount(), 1);
  QString offered;
  Catcher catcher(QStringLiteral("AddToPlanDialog"), [&offered](QWidget& window) {
    auto* dialog = qobject_cast<QInputDialog*>(&window);
    offered = dialog->textValue();
    dialog->setTextValue(QStringLiteral("ORDERS"));
    dialog->accept();
  });
  Plans().addAction().trigger();
  QTRY_VERIFY_WITH_TIMEOUT(catcher.done(), kWaitMs);
  QCOMPARE(offered, QStringLiteral("File 2"));
  QCOMPARE(Document().entryCount(), 2);
  QCOMPARE(Document().entry(1), plan::EntryOf("ORDERS", form1_->Inputs()));
  // A name taken is refused with a message; the plan stays.
  QVERIFY(!Plans().AddInputsAs(QStringLiteral("ORDERS")));
  QWidget* message = nullptr;
  // AddInputsAs() has already returned false by now, so the message must not hold up its caller.
  // That is why a plain search is enough here and no Catcher has to be set up beforehand.
  QTRY_VERIFY((message = ShownWindow(QStringLiteral("PlanMessage"))) != nullptr);
  QVERIFY(qobject_cast<QMessageBox*>(message)->text().contains(QStringLiteral("\"ORDERS\"")));
  message->close();
  QCOMPARE(Document().entryCount(), 2);
}

void PlanMenuTest::planWindowDeletesUndoesAndShowsItsCaption() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  QVERIFY(Plans().AddInputsAs(QStringLiteral("B")));
  PlanWindow& window = Plans().ShowPlan();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // Qt puts an asterisk in place of [*] while the window is marked as modified. windowTitle()
  // returns the text with the marker still in it, so the caption and the mark are checked
  // separately.
  QCOMPARE(window.windowTitle(), QStringLiteral("Vandrel - Plan - Untitled[*]"));
  QVERIFY(window.isWindowModified());
  const QString path = folder_->filePath(QStringLiteral("orders.vandrel"));
  QVERIFY(Plans().SavePlanTo(path));
  QCOMPARE(window.windowTitle(), QStringLiteral("Vandrel - Plan - orders.vandrel[*]"));
  QVERIFY(!window.isWindowModified());

  QTableView& view = window.view();
  // The window itself active, not only the one it belongs to, for its shortcuts.
  window.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  view.setFocus();
  window.ChooseEntry(0);
  // Deleting "A" at index 0 moves "B" up into its place, and the undo below must put "A" back in
  // front.
  QTest::keyClick(&view, Qt::Key_Delete);
  QCOMPARE(Document().entryCount(), 1);
  QCOMPARE(Document().entry(0).name, std::string("B"));
  QVERIFY(window.isWindowModified());
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(Document().entryCount(), 2);
  QCOMPARE(Document().entry(0).name, std::string("A"));
  // The undo leads back to the very state that was saved, so the plan counts as unmodified again,
  // though two commands have run since.
  QVERIFY(!window.isWindowModified());
  // Ctrl+Shift+Z redoes the deletion, which leaves "B" as the one entry, at index 0, and the total
  // in row 1.
  QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(Document().entryCount(), 1);
  // The total row is not an entry: Delete leaves it.
  window.ChooseEntry(1);
  QCOMPARE(window.ChosenEntry(), -1);
  QTest::keyClick(&view, Qt::Key_Delete);
  QCOMPARE(Document().entryCount(), 1);
  // It closes with the input window, once the changes are discarded.
  Catcher discard(QStringLiteral("UnsavedPlanQuestion"), Answer(QMessageBox::Discard));
  // The redo left the plan different from its file, so closing asks. The checks below do not wait,
  // so they rely on close() returning only after the question has been answered.
  form1_->close();
  QVERIFY(discard.found());
  QVERIFY(!form1_->isVisible());
  QVERIFY(!window.isVisible());
}

void PlanMenuTest::enterLoadsTheEntryAndCalculates() {
  const InputsRecord inputs = EntryInputs();
  // The entries go straight into the document, past the input window, so what the window shows
  // later can only have come from loading them.
  QVERIFY(Document().Add(plan::EntryOf("CUSTOMER", inputs)).ok());
  QVERIFY(Document().Add(plan::EntryOf("OTHER", InputsRecord{})).ok());
  QCOMPARE(form1_->ChosenFormat(), FileFormat::Classic);
  PlanWindow& window = Plans().ShowPlan();
  window.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  window.view().setFocus();
  QTRY_VERIFY(window.view().hasFocus());
  window.ChooseEntry(0);
  QTest::keyClick(&window.view(), Qt::Key_Return);
  QCOMPARE(form1_->ChosenFormat(), FileFormat::Format95);
  // Both sides carry the name "CUSTOMER", so the comparison turns on the inputs alone.
  QCOMPARE(plan::EntryOf("CUSTOMER", form1_->Inputs()), Document().entry(0));
  QCOMPARE(TextBox(*form1_, QStringLiteral("Distinct_1"))->text(), QStringLiteral("50"));
  QCOMPARE(Duplicate(*form1_, 2)->currentText(), QStringLiteral("Repeating"));
  AnswerWindow* answer = ShownAnswerWindow(*form1_);
  QVERIFY(answer != nullptr);
  QCOMPARE(AnswerText(answer), ModelReport(Document().entry(0).inputs, 0));

  // A classic entry: the format goes back to Classic, and the rows beyond the first close.
  InputsRecord classic;
  classic.recordCount = "20000";
  classic.recordSize = "100";
  classic.keys[0] = {"10", DuplicateKind::Linked};
  QVERIFY(Document().UpdateInputs(1, classic).ok());
  // The view shows the sorted model, so the row of the table has to be translated into the row on
  // screen; entry 1 need not stand second there.
  const QModelIndex row = window.sorted().mapFromSource(window.table().index(1, 0));
  // Made after the load by Enter, so it counts only what the double click brings about.
  QSignalSpy loads(&window, &PlanWindow::LoadEntry);
  // A double click as the window system reports it: a click, then the second press.
  const QPoint centre = window.view().visualRect(row).center();
  // An item view gets its mouse events through its viewport, and visualRect() is in the viewport's
  // coordinates too.
  QTest::mouseClick(window.view().viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(window.view().viewport(), Qt::LeftButton, {}, centre);
  // One load for the whole gesture: a load on the first click as well would make it 2.
  QCOMPARE(loads.count(), 1);
  QCOMPARE(form1_->ChosenFormat(), FileFormat::Classic);
  QCOMPARE(plan::EntryOf("OTHER", form1_->Inputs()), Document().entry(1));
  // The entry loaded before put "20" here. The classic entry has one key, so the leftover length
  // must be gone, or it would count in the next calculation.
  QCOMPARE(Length(*form1_, 1)->text(), QString());
  QCOMPARE(AnswerText(ShownAnswerWindow(*form1_)), ModelReport(classic, 0));
}

void PlanMenuTest::enterEndsAGrowthEditWithoutLoading() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  PlanWindow& window = Plans().ShowPlan();
  window.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &window);
  QSignalSpy loads(&window, &PlanWindow::LoadEntry);
  const QModelIndex growth =
      window.sorted().mapFromSource(window.table().index(0, PlanTable::GrowthColumn));
  window.view().setCurrentIndex(growth);
  window.view().setFocus();
  QTRY_VERIFY(window.view().hasFocus());
  // Typing into the cell opens its editor; Enter ends the edit, and only that.
  QTest::keyClicks(&window.view(), QStringLiteral("7"));
  QLineEdit* editor = nullptr;
  // The editor opens with the first character and then takes the focus. Until then the cast yields
  // nullptr and the check tries again; the rest of the text goes to the editor itself, which makes
  // "7,500".
  QTRY_VERIFY((editor = qobject_cast<QLineEdit*>(QApplication::focusWidget())) != nullptr);
  QTest::keyClicks(editor, QStringLiteral(",500"));
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_COMPARE(Document().entry(0).growthPerYear, std::optional<std::string>("7,500"));
  // The Enter that ends the edit must not also count as Enter on the entry. No load was asked for,
  // so no answer window has opened either.
  QCOMPARE(loads.count(), 0);
  QVERIFY(ShownAnswerWindow(*form1_) == nullptr);
}

void PlanMenuTest::updateEntryAsks() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  const plan::PlanEntry before = Document().entry(0);
  PlanWindow& window = Plans().ShowPlan();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  window.ChooseEntry(0);
  // From here on the inputs in the window differ from those in the entry, so the test can tell a
  // refused update from one carried out.
  Retype(TextBox(*form1_, QStringLiteral("Record_Count")), QStringLiteral("5000"));
  {
    Catcher no(QStringLiteral("UpdateEntryQuestion"), Answer(QMessageBox::Cancel));
    Plans().updateAction().trigger();
    QTRY_VERIFY_WITH_TIMEOUT(no.done(), kWaitMs);
    QVERIFY(no.found());
  }
  // The copy was taken before the question, so this shows that Cancel changed nothing, although
  // the window already holds 5000.
  QCOMPARE(Document().entry(0), before);
  Catcher yes(QStringLiteral("UpdateEntryQuestion"), Answer(QMessageBox::Yes));
  Plans().updateAction().trigger();
  QTRY_VERIFY_WITH_TIMEOUT(yes.done(), kWaitMs);
  QCOMPARE(Document().entry(0).inputs.recordCount, std::string("5000"));
  QCOMPARE(Document().entry(0).name, std::string("A"));
}

// Four commands with three answers each make 12 rows. The answer travels as an int, a type Qt Test
// knows without registration, and the test casts it back to a button.
void PlanMenuTest::unsavedChangesAreAskedAbout_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("answer");
  for (const char* command : {"Quit", "New", "Open", "Close"}) {
    QTest::addRow("%s, Cancel", command) << command << int{QMessageBox::Cancel};
    QTest::addRow("%s, Discard", command) << command << int{QMessageBox::Discard};
    QTest::addRow("%s, Save", command) << command << int{QMessageBox::Save};
  }
}

// When the question comes, the file holds "A" and the document "A" and "B". The number of entries
// read back from the file therefore tells a save (2) from a discard (1).
void PlanMenuTest::unsavedChangesAreAskedAbout() {
  QFETCH(QString, command);
  QFETCH(int, answer);
  const QString saved = folder_->filePath(QStringLiteral("saved.vandrel"));
  const QString other = folder_->filePath(QStringLiteral("other.vandrel"));
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  QVERIFY(Plans().SavePlanTo(saved));
  const QByteArray savedBytes = FileBytes(saved);
  QVERIFY(Plans().AddInputsAs(QStringLiteral("B")));
  QVERIFY(Document().IsModified());
  {
    // The other plan, of one entry "C".
    PlanDocument another;
    // Written through a document of its own, so the window's plan keeps its path and its unsaved
    // change.
    QVERIFY(another.Add(plan::EntryOf("C", form1_->Inputs())).ok());
    QVERIFY(another.Save(other).ok());
  }

  const auto button = static_cast<QMessageBox::StandardButton>(answer);
  Catcher question(QStringLiteral("UnsavedPlanQuestion"), Answer(button));
  // Open's dialog, after the question, if it comes.
  std::unique_ptr<Catcher> dialog;
  if (command == QStringLiteral("Quit")) {
    QTest::keyClick(TextBox(*form1_, QStringLiteral("Record_Count")), Qt::Key_Q,
                    Qt::ControlModifier);
  } else if (command == QStringLiteral("New")) {
    Plans().newAction().trigger();
  } else if (command == QStringLiteral("Open")) {
    // Set up before the command, because Open brings both the question and the file dialog in one
    // run.
    dialog = std::make_unique<Catcher>(QStringLiteral("OpenPlanDialog"), ChoosePath(other));
    Plans().openAction().trigger();
  } else {
    form1_->close();
  }
  QTRY_VERIFY_WITH_TIMEOUT(question.done(), kWaitMs);
  QVERIFY(question.found());
  if (dialog) {
    // After Cancel this lasts the full kWaitMs, since only the end of the search shows that no
    // dialog came.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->done(), kWaitMs);
  }
  // Quit and Close end with the window gone; New and Open keep it and put another plan in it.
  const bool closes = command == QStringLiteral("Quit") || command == QStringLiteral("Close");
  if (button == QMessageBox::Cancel) {
    // Everything as it was.
    QVERIFY(form1_->isVisible());
    QCOMPARE(Document().entryCount(), 2);
    QVERIFY(Document().IsModified());
    QCOMPARE(Document().path(), saved);
    QCOMPARE(FileBytes(saved), savedBytes);
    QVERIFY(!dialog || !dialog->found());
    return;
  }
  // Saved: the file has both entries; discarded: it has the one saved before.
  PlanDocument reread;
  // Read from the disk into a fresh document, so the count does not depend on what the window
  // holds by now.
  QVERIFY(reread.Open(saved).ok());
  QCOMPARE(reread.entryCount(), button == QMessageBox::Save ? 2 : 1);
  QCOMPARE(form1_->isVisible(), !closes);
  if (command == QStringLiteral("New")) {
    QCOMPARE(Document().entryCount(), 0);
    QVERIFY(Document().path().isEmpty());
  } else if (command == QStringLiteral("Open")) {
    QVERIFY(dialog->found());
    QCOMPARE(Document().path(), other);
    QCOMPARE(Document().entry(0).name, std::string("C"));
  }
  // The plan in the window is the one on disk, unless it was discarded as the window closed.
  QCOMPARE(Document().IsModified(), closes && button == QMessageBox::Discard);
}

void PlanMenuTest::savingWithoutAFileAsksForOne() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  const QString path = folder_->filePath(QStringLiteral("chosen"));
  Catcher dialog(QStringLiteral("SavePlanDialog"), ChoosePath(path));
  Plans().saveAction().trigger();
  QTRY_VERIFY_WITH_TIMEOUT(dialog.done(), kWaitMs);
  QVERIFY(dialog.found());
  // The dialog adds the plan's extension.
  const QString saved = path + QStringLiteral(".vandrel");
  QCOMPARE(Document().path(), saved);
  QCOMPARE(FileBytes(saved), QByteArray::fromStdString(plan::PlanText(Document().plan())));
  QVERIFY(!Document().IsModified());
  // Once it has a file, Save writes there without asking.
  QVERIFY(Plans().AddInputsAs(QStringLiteral("B")));
  Plans().saveAction().trigger();
  // Checked without a wait: a plan that has a file must be written by the time the command
  // returns.
  QVERIFY(!Document().IsModified());
  QVERIFY(ShownWindow(QStringLiteral("SavePlanDialog")) == nullptr);
  QCOMPARE(FileBytes(saved), QByteArray::fromStdString(plan::PlanText(Document().plan())));
}

void PlanMenuTest::aFailedSaveSaysWhyAndKeepsTheFile() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  QDir folder(folder_->path());
  // A folder stands where the file should go, so the save fails without any change to access
  // rights.
  QVERIFY(folder.mkdir(QStringLiteral("plan.vandrel")));
  const QString path = folder.filePath(QStringLiteral("plan.vandrel"));
  QVERIFY(!Plans().SavePlanTo(path));
  QWidget* message = nullptr;
  QTRY_VERIFY((message = ShownWindow(QStringLiteral("PlanMessage"))) != nullptr);
  const QString text = qobject_cast<QMessageBox*>(message)->text();
  // Only the start of the message is fixed. The reason after the colon may differ between systems
  // and is left unchecked.
  QVERIFY2(text.startsWith(QStringLiteral("The plan could not be saved as %1: ")
                               .arg(QDir::toNativeSeparators(path))),
           qPrintable(text));
  message->close();
  QVERIFY(QFileInfo(path).isDir());
  QVERIFY(Document().IsModified());
  // A plan that could not be saved must not enter the recent plans; the list was empty when the
  // test began.
  QVERIFY(RecentPlans().isEmpty());
}

void PlanMenuTest::aBadPlanOpensNothingAndSaysWhy() {
  TypeInputs(*form1_, FirstExampleTyped());
  QVERIFY(Plans().AddInputsAs(QStringLiteral("A")));
  const QString bad = folder_->filePath(QStringLiteral("bad.vandrel"));
  // This is well-formed JSON, so the refusal has to come from the entry "X", which has a name and
  // nothing else. The message must name both the file and that entry.
  QVERIFY(WriteFile(bad, "{\"vandrelPlan\": 1, \"files\": [{\"name\": \"X\"}]}"));
  QVERIFY(!Plans().OpenPlanAt(bad, false));
  QWidget* message = nullptr;
  QTRY_VERIFY((message = ShownWindow(QStringLiteral("PlanMessage"))) != nullptr);
  const QString text = qobject_cast<QMessageBox*>(message)->text();
  QVERIFY2(text.startsWith(QStringLiteral("bad.vandrel")) && text.contains(QStringLiteral("\"X\"")),
           qPrintable(text));
  message->close();
  // The plan that was open stays as it was, with its unsaved change.
  QCOMPARE(Document().entryCount(), 1);
  QCOMPARE(Document().entry(0).name, std::string("A"));
  QVERIFY(Document().IsModified());
  QVERIFY(RecentPlans().isEmpty());
}

void PlanMenuTest::recentPlansAreTheLastEight() {
  QStringList paths;
  // Nine files are one more than the list keeps, so opening them all must push one out.
  for (int i = 1; i <= 9; ++i) {
    PlanDocument saved;
    paths << folder_->filePath(QStringLiteral("plan%1.vandrel").arg(i));
    QVERIFY(saved.Save(paths.last()).ok());
  }
  for (const QString& path : paths) {
    QVERIFY(Plans().OpenPlanAt(path));
  }
  // Opening one again puts it first, once.
  QVERIFY(Plans().OpenPlanAt(paths.at(4)));
  // The nine openings leave plan9 down to plan2, with plan1 dropped. Opening plan5, at index 4,
  // moves it to the front without a second copy, which gives 5, 9, 8, 7, 6, 4, 3, 2.
  const QStringList expected{paths.at(4), paths.at(8), paths.at(7), paths.at(6),
                             paths.at(5), paths.at(3), paths.at(2), paths.at(1)};
  QCOMPARE(RecentPlans(), expected);
  // The menu offers them in that order, and opens the one chosen.
  QMenu& menu = Plans().recentMenu();
  // The signal is sent by hand, as Qt sends it before a menu opens, so no popup has to be shown
  // and closed again.
  emit menu.aboutToShow();
  QStringList offered;
  for (const QAction* item : menu.actions()) {
    offered << item->data().toString();
  }
  QCOMPARE(offered, expected);
  // The eighth and last item is plan2, at index 1 of `paths`. Opening it moves it to the front,
  // and the list stays at eight.
  menu.actions().at(7)->trigger();
  QCOMPARE(Document().path(), paths.at(1));
  // Kept between runs: another window finds them.
  QCOMPARE(RecentPlans().first(), paths.at(1));
  QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vandrel"),
                     QStringLiteral("Vandrel"))
               .value(QStringLiteral("recentPlans"))
               .toStringList()
               .size(),
           kMostRecentPlans);
}

void PlanMenuTest::dialogsStartInTheFolderLastUsed() {
  QVERIFY(ShowAndCalculate(*form1_, FirstExampleTyped()) != nullptr);
  QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("reports")));
  const QString reports = folder_->filePath(QStringLiteral("reports"));
  // A report saved in one folder...
  Catcher report(QStringLiteral("SaveReportDialog"),
                 ChoosePath(reports + QStringLiteral("/report.txt")));
  form1_->activateWindow();
  Item(*form1_, QStringLiteral("File"), QStringLiteral("Save Report As…"))->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(report.done(), kWaitMs);
  QVERIFY(report.found());
  QTRY_VERIFY(QFileInfo::exists(reports + QStringLiteral("/report.txt")));
  QCOMPARE(LastFolder(), reports);
  // ...and the plan's dialog starts there.
  QString start;
  Catcher plan(QStringLiteral("SavePlanDialog"), [&start](QWidget& window) {
    // The folder is read while the dialog is still open, and the dialog is then cancelled, so no
    // plan is saved there.
    start = qobject_cast<QFileDialog*>(&window)->directory().absolutePath();
    Reject(window);
  });
  Plans().saveAsAction().trigger();
  QTRY_VERIFY_WITH_TIMEOUT(plan.done(), kWaitMs);
  QCOMPARE(start, reports);
  // A plan opened from elsewhere moves the start.
  QString reportStart;
  Catcher again(QStringLiteral("SaveReportDialog"), [&reportStart](QWidget& window) {
    reportStart = qobject_cast<QFileDialog*>(&window)->directory().absolutePath();
    Reject(window);
  });
  // The file x.vandrel does not exist; only the folder part of the path matters here.
  RememberFolderOf(folder_->filePath(QStringLiteral("x.vandrel")));
  Item(*form1_, QStringLiteral("File"), QStringLiteral("Save Report As…"))->trigger();
  QTRY_VERIFY_WITH_TIMEOUT(again.done(), kWaitMs);
  QCOMPARE(reportStart, QDir(folder_->path()).absolutePath());
}

QTEST_MAIN(PlanMenuTest)
#include "plan_menu_test.moc"
