#pragma once

// The plan window: the plan's entries as a table with their figures and a total row, sorted by
// any column with the total row kept last. "Growth a year" is edited in place; Delete removes
// the chosen entry; Enter or a double click asks for the entry in the input window. Ctrl+Z and
// Ctrl+Shift+Z undo and redo every change to the plan. Its caption names the plan's file and
// marks a plan with unsaved changes.

#include <QWidget>

class QAction;
class QModelIndex;
class QTableView;

namespace vandrel::ui {

class PlanDocument;
class PlanSortProxy;
class PlanTable;

class PlanWindow : public QWidget {
  Q_OBJECT

 public:
  PlanWindow(QWidget& owner, PlanDocument& document);

  QTableView& view() const { return *view_; }
  PlanTable& table() const { return *table_; }
  PlanSortProxy& sorted() const { return *sorted_; }
  QAction& undoAction() const { return *undo_; }
  QAction& redoAction() const { return *redo_; }
  // The entry of the view's current row, or -1 (none, or the total row).
  int ChosenEntry() const;
  // Makes the entry the view's current row.
  void ChooseEntry(int entry);

 signals:
  // Enter or a double click on an entry.
  void LoadEntry(int entry);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowCaption();
  void Activated(const QModelIndex& index);

  PlanDocument& document_;
  PlanTable* table_;
  PlanSortProxy* sorted_;
  QTableView* view_;
  QAction* undo_;
  QAction* redo_;
};

}  // namespace vandrel::ui
