#pragma once

// The plan of a run and the commands on it: the File menu's New Plan, Open Plan..., Open
// Recent, Save Plan and Save Plan As..., and the Plan menu's Add to Plan, Update Entry and Show
// Plan. Nothing is lost: a plan with unsaved changes is saved or discarded, as the user says,
// before another takes its place or the input window closes; Cancel leaves everything as it was.

#include <QObject>
#include <QPointer>
#include <QString>

#include "ui/plan/plan_window.h"

class QAction;
class QMenu;
class QMenuBar;

namespace vandrel::ui {

class InputWindow;
class PlanDocument;

class PlanMenu : public QObject {
  Q_OBJECT

 public:
  explicit PlanMenu(InputWindow& owner);
  ~PlanMenu() override;
  Q_DISABLE_COPY_MOVE(PlanMenu)

  // The File menu's items of the plan, at its end.
  void AddFileItems(QMenu& file);
  // The Plan menu, at the end of the bar.
  void AddPlanMenu(QMenuBar& bar);

  PlanDocument& document() const { return *document_; }
  // The plan window, shown and raised.
  PlanWindow& ShowPlan();
  // The plan window while it exists.
  PlanWindow* window() const { return window_; }
  void CloseWindow();

  // Whether the plan may give way: unmodified, or saved or discarded as the user answers the
  // question; false on Cancel, or when saving fails.
  bool MayDiscardPlan();
  // Opens the plan at path in place of this one (after the question, when asked); a plan that
  // cannot be read opens nothing, shows why and leaves the plan as it was.
  bool OpenPlanAt(const QString& path, bool ask = true);
  // Saves the plan at path; a failure shows why, and the old file stays whole.
  bool SavePlanTo(const QString& path);
  // Adds the input window's inputs as the entry `name`; a name that is empty or taken shows why.
  bool AddInputsAs(const QString& name);
  // Gives the entry the input window's inputs, without asking.
  bool UpdateEntryWithInputs(int entry);

  QAction& newAction() const { return *new_; }
  QAction& openAction() const { return *open_; }
  QAction& saveAction() const { return *save_; }
  QAction& saveAsAction() const { return *saveAs_; }
  QAction& addAction() const { return *add_; }
  QAction& updateAction() const { return *update_; }
  QAction& showAction() const { return *show_; }
  QMenu& recentMenu() const { return *recent_; }

 private:
  void NewPlan();
  void OpenPlan();
  bool SavePlan();
  void SavePlanAs();
  void AddToPlan();
  void UpdateEntry();
  void FillRecent();
  void Load(int entry);
  // A Save dialog for the plan, run to its end: the path chosen, or empty.
  QString AskSavePath();

  InputWindow& owner_;
  PlanDocument* document_;
  QPointer<PlanWindow> window_;
  QAction* new_;
  QAction* open_;
  QMenu* recent_ = nullptr;
  QAction* save_;
  QAction* saveAs_;
  QAction* add_;
  QAction* update_;
  QAction* show_;
};

}  // namespace vandrel::ui
