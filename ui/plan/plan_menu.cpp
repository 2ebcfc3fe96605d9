/*
 * Carries out the plan commands of the menus: it asks the user what is needed, calls the
 * PlanDocument and shows a warning when that refuses. The constructor makes the document and the
 * actions once; AddFileItems and AddPlanMenu then place the same actions in the menus, and the
 * input window and plan window take some of them for their shortcuts. Commands that replace the
 * plan pass MayDiscardPlan first. The steps that need no dialog to start, such as OpenPlanAt,
 * SavePlanTo and AddInputsAs, are apart from the commands that ask for a path or a name, and
 * report success as a bool.
 */
#include "ui/plan/plan_menu.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <string>

#include "plan/plan.h"
#include "ui/plan/plan_document.h"
#include "ui/plan/plan_settings.h"
#include "ui/plan/plan_window.h"
#include "ui/windows/input_window.h"
#include "ui/windows/warning_box.h"

namespace vandrel::ui {
namespace {

const QString kPlanFilter = QStringLiteral("Vandrel plans (*.vandrel)");

void ShowPlanProblem(QWidget& over, const QString& message) {
  ShowWarning(over, message, QStringLiteral("PlanMessage"), Qt::WindowModal);
}

// A file dialog of the toolkit's own on every desktop, whose file name field takes a whole path.
QFileDialog* NewPlanDialog(QWidget& owner, const QString& title, const QString& name) {
  // The input window becomes the parent, so a dialog not deleted by its caller would live as long
  // as that window; OpenPlan and AskSavePath delete theirs after RunDialog.
  auto* dialog = new QFileDialog(&owner, title, LastFolder());
  dialog->setObjectName(name);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilters({kPlanFilter, QStringLiteral("All files (*)")});
  return dialog;
}

// The path a dialog was run to, or empty when it was cancelled.
QString RunDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  // A copy, which stays valid when the caller deletes the dialog. A cancelled dialog does not get
  // this far, so it leaves the remembered folder as it was.
  QString path = dialog.selectedFiles().constFirst();
  RememberFolderOf(path);
  return path;
}

}  // namespace

PlanMenu::PlanMenu(InputWindow& owner)
    : QObject(&owner), owner_(owner), document_(new PlanDocument(this)) {
  setObjectName(QStringLiteral("PlanMenu"));
  new_ = new QAction(QStringLiteral("&New Plan"), this);
  new_->setObjectName(QStringLiteral("NewPlanAction"));
  connect(new_, &QAction::triggered, this, &PlanMenu::NewPlan);
  open_ = new QAction(QStringLiteral("&Open Plan…"), this);
  open_->setObjectName(QStringLiteral("OpenPlanAction"));
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(open_, &QAction::triggered, this, &PlanMenu::OpenPlan);
  save_ = new QAction(QStringLiteral("Save P&lan"), this);
  save_->setObjectName(QStringLiteral("SavePlanAction"));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save_, &QAction::triggered, this, [this] { static_cast<void>(SavePlan()); });
  saveAs_ = new QAction(QStringLiteral("Save Plan &As…"), this);
  saveAs_->setObjectName(QStringLiteral("SavePlanAsAction"));
  saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveAs_, &QAction::triggered, this, &PlanMenu::SavePlanAs);

  add_ = new QAction(QStringLiteral("&Add to Plan…"), this);
  add_->setObjectName(QStringLiteral("AddToPlanAction"));
  add_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  connect(add_, &QAction::triggered, this, &PlanMenu::AddToPlan);
  update_ = new QAction(QStringLiteral("&Update Entry…"), this);
  update_->setObjectName(QStringLiteral("UpdateEntryAction"));
  connect(update_, &QAction::triggered, this, &PlanMenu::UpdateEntry);
  show_ = new QAction(QStringLiteral("&Show Plan"), this);
  show_->setObjectName(QStringLiteral("ShowPlanAction"));
  show_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  connect(show_, &QAction::triggered, this, [this] { static_cast<void>(ShowPlan()); });
  // The shortcuts work from the input window as from the menus.
  owner.addActions({open_, save_, saveAs_, add_, show_});
}

PlanMenu::~PlanMenu() = default;

void PlanMenu::AddFileItems(QMenu& file) {
  file.addAction(new_);
  file.addAction(open_);
  // recent_ is null until this line, so recentMenu() and FillRecent need AddFileItems to have run.
  recent_ = file.addMenu(QStringLiteral("Open &Recent"));
  recent_->setObjectName(QStringLiteral("RecentPlansMenu"));
  connect(recent_, &QMenu::aboutToShow, this, &PlanMenu::FillRecent);
  FillRecent();
  file.addAction(save_);
  file.addAction(saveAs_);
}

void PlanMenu::AddPlanMenu(QMenuBar& bar) {
  QMenu* menu = bar.addMenu(QStringLiteral("&Plan"));
  menu->setObjectName(QStringLiteral("PlanMenuItems"));
  menu->addAction(add_);
  menu->addAction(update_);
  menu->addSeparator();
  menu->addAction(show_);
}

void PlanMenu::FillRecent() {
  // clear() deletes the items made by the last filling, as the menu owns them, so the list does
  // not grow with each opening.
  recent_->clear();
  const QStringList recent = RecentPlans();
  for (int i = 0; i < recent.size(); ++i) {
    const QString& path = recent.at(i);
    // The number is the item's access key: the first path becomes "&1" and the path, the second
    // "&2". The lambda holds its own copy of the path because the list ends with this call.
    QAction* item =
        recent_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)),
                           this, [this, path] { static_cast<void>(OpenPlanAt(path)); });
    item->setData(path);
  }
  recent_->setEnabled(!recent.isEmpty());
}

PlanWindow& PlanMenu::ShowPlan() {
  // window_ is a QPointer and becomes null when the window is destroyed, so the next call makes a
  // new one instead of using a dead pointer.
  if (!window_) {
    window_ = new PlanWindow(owner_, *document_);
    connect(window_, &PlanWindow::LoadEntry, this, &PlanMenu::Load);
    // The plan's file commands work from its window too.
    window_->addActions({open_, save_, saveAs_});
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
  return *window_;
}

void PlanMenu::CloseWindow() {
  if (window_) {
    window_->close();
  }
}

void PlanMenu::Load(int entry) {
  // The index arrives by signal from the plan window, and entry() would throw for one outside the
  // plan.
  if (entry < 0 || entry >= document_->entryCount()) {
    return;
  }
  owner_.LoadInputs(document_->entry(entry).inputs);
}

bool PlanMenu::MayDiscardPlan() {
  if (!document_->IsModified()) {
    return true;
  }
  QMessageBox question(
      QMessageBox::Question, QStringLiteral("Vandrel - Plan Not Saved"),
      QStringLiteral("The plan %1 has changes that are not saved.").arg(document_->FileName()),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &owner_);
  question.setObjectName(QStringLiteral("UnsavedPlanQuestion"));
  question.setInformativeText(QStringLiteral("Save them before the plan closes?"));
  question.setDefaultButton(QMessageBox::Save);
  question.setEscapeButton(QMessageBox::Cancel);
  switch (question.exec()) {
    case QMessageBox::Save:
      // False when the user cancels the Save dialog or the writing fails, so the caller keeps the
      // plan in both cases.
      return SavePlan();
    case QMessageBox::Discard:
      // Nothing is dropped here: the plan stays modified until the caller replaces it, and if the
      // caller does not, the next call asks again.
      return true;
    default:
      return false;
  }
}

void PlanMenu::NewPlan() {
  if (MayDiscardPlan()) {
    document_->New();
  }
}

void PlanMenu::OpenPlan() {
  if (!MayDiscardPlan()) {
    return;
  }
  QFileDialog* dialog =
      NewPlanDialog(owner_, QStringLiteral("Open Plan"), QStringLiteral("OpenPlanDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  const QString path = RunDialog(*dialog);
  delete dialog;
  if (!path.isEmpty()) {
    // The question was answered before the dialog opened. With ask left true, a user who chose
    // Discard would be asked a second time, as the plan still counts as modified.
    static_cast<void>(OpenPlanAt(path, false));
  }
}

bool PlanMenu::OpenPlanAt(const QString& path, bool ask) {
  if (ask && !MayDiscardPlan()) {
    return false;
  }
  const Result<int, PlanProblem> opened = document_->Open(path);
  if (!opened.ok()) {
    ShowPlanProblem(owner_, opened.error().message);
    return false;
  }
  // Reached only once the plan was read, so a path that failed is not put among the recent ones.
  AddRecentPlan(path);
  PlanWindow& window = ShowPlan();
  // An empty plan is valid and has no entry 0 to choose.
  if (document_->entryCount() > 0) {
    window.ChooseEntry(0);
  }
  return true;
}

QString PlanMenu::AskSavePath() {
  QFileDialog* dialog =
      NewPlanDialog(owner_, QStringLiteral("Save Plan As"), QStringLiteral("SavePlanDialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // Added when the name typed has no suffix: "budget" becomes "budget.vandrel".
  dialog->setDefaultSuffix(QStringLiteral("vandrel"));
  dialog->selectFile(document_->path().isEmpty() ? QStringLiteral("plan.vandrel")
                                                 : QFileInfo(document_->path()).fileName());
  QString path = RunDialog(*dialog);
  delete dialog;
  return path;
}

bool PlanMenu::SavePlan() {
  // A plan never saved has no path and must ask for one; cancelling gives an empty path and so
  // false, which MayDiscardPlan relies on.
  if (document_->path().isEmpty()) {
    const QString path = AskSavePath();
    return !path.isEmpty() && SavePlanTo(path);
  }
  return SavePlanTo(document_->path());
}

void PlanMenu::SavePlanAs() {
  const QString path = AskSavePath();
  if (!path.isEmpty()) {
    static_cast<void>(SavePlanTo(path));
  }
}

bool PlanMenu::SavePlanTo(const QString& path) {
  const Result<int64_t, PlanProblem> saved = document_->Save(path);
  if (!saved.ok()) {
    // Saving works from both windows, so the message goes over the plan window when that is the
    // active one. The casts give both branches the one type that the conditional needs.
    ShowPlanProblem(window_ && window_->isActiveWindow() ? static_cast<QWidget&>(*window_)
                                                         : static_cast<QWidget&>(owner_),
                    saved.error().message);
    return false;
  }
  AddRecentPlan(path);
  return true;
}

void PlanMenu::AddToPlan() {
  auto* dialog = new QInputDialog(&owner_);
  dialog->setObjectName(QStringLiteral("AddToPlanDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QStringLiteral("Add to Plan"));
  dialog->setLabelText(QStringLiteral("Name of the entry:"));
  dialog->setTextValue(QString::fromStdString(plan::NextFreeName(document_->plan())));
  // Emitted only when the dialog is accepted, so cancelling adds nothing.
  connect(dialog, &QInputDialog::textValueSelected, this,
          [this](const QString& name) { static_cast<void>(AddInputsAs(name)); });
  dialog->setWindowModality(Qt::WindowModal);
  // open() returns at once, unlike exec(), so the dialog must outlive this method: it is on the
  // heap and deletes itself on closing.
  dialog->open();
}

bool PlanMenu::AddInputsAs(const QString& name) {
  const Result<int, PlanProblem> added =
      document_->Add(plan::EntryOf(name.toStdString(), owner_.Inputs()));
  if (!added.ok()) {
    ShowPlanProblem(owner_, added.error().message);
    return false;
  }
  // The new entry is chosen if the plan window exists; adding does not open it.
  if (window_) {
    window_->ChooseEntry(added.value());
  }
  return true;
}

void PlanMenu::UpdateEntry() {
  // A choice in a hidden window does not count, so that the user does not overwrite an entry they
  // cannot see chosen. -1 stands for no choice.
  const int entry = window_ && window_->isVisible() ? window_->ChosenEntry() : -1;
  if (entry < 0) {
    ShowPlanProblem(owner_, QStringLiteral("Choose the entry to update in the plan window "
                                           "first (Plan > Show Plan)."));
    return;
  }
  const QString name = QString::fromStdString(document_->entry(entry).name);
  QMessageBox question(QMessageBox::Question, QStringLiteral("Vandrel"),
                       QStringLiteral("Replace the inputs of \"%1\" with those of the input "
                                      "window?")
                           .arg(name),
                       QMessageBox::Yes | QMessageBox::Cancel, &owner_);
  question.setObjectName(QStringLiteral("UpdateEntryQuestion"));
  question.setDefaultButton(QMessageBox::Yes);
  // exec() blocks the other windows while the question is open, so the index still means the entry
  // named in it.
  if (question.exec() == QMessageBox::Yes) {
    static_cast<void>(UpdateEntryWithInputs(entry));
  }
}

bool PlanMenu::UpdateEntryWithInputs(int entry) {
  // Inputs equal to those of the entry succeed too: the document then adds no undo step, and this
  // returns true.
  const Result<int, PlanProblem> updated = document_->UpdateInputs(entry, owner_.Inputs());
  if (!updated.ok()) {
    ShowPlanProblem(owner_, updated.error().message);
    return false;
  }
  return true;
}

}  // namespace vandrel::ui
