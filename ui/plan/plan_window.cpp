/*
 * Shows a plan document through a chain of table model, sort proxy and view, and turns keys and
 * double clicks into actions on entries. View indexes are proxy indexes: with a sort on, view row
 * 0 may be entry 5, so each index is mapped to the source before its row is used as an entry
 * number. Loading is only asked for, by the LoadEntry signal, while removal, undo and redo act on
 * the document directly.
 */
#include "ui/plan/plan_window.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

#include "ui/plan/plan_document.h"
#include "ui/plan/plan_table.h"
#include "ui/windows/vandrel_icon.h"
#include "ui/windows/warning_box.h"

namespace vandrel::ui {

PlanWindow::PlanWindow(QWidget& owner, PlanDocument& document)
    : QWidget(&owner, Qt::Window),
      document_(document),
      table_(new PlanTable(document, this)),
      sorted_(new PlanSortProxy(this)),
      view_(new QTableView(this)) {
  setObjectName(QStringLiteral("PlanWindow"));
  setWindowIcon(VandrelIcon());
  sorted_->setSourceModel(table_);

  view_->setObjectName(QStringLiteral("PlanEntries"));
  view_->setModel(sorted_);
  view_->setSortingEnabled(true);
  view_->sortByColumn(-1, Qt::AscendingOrder);  // the plan's own order until a heading is clicked
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  // A double click loads the entry; the growth is edited by typing into it, or with F2.
  view_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                         QAbstractItemView::SelectedClicked);
  view_->verticalHeader()->hide();
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->installEventFilter(this);
  connect(view_, &QAbstractItemView::doubleClicked, this, &PlanWindow::Activated);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  resize(960, 420);

  undo_ = document_.undoStack().createUndoAction(this, QStringLiteral("&Undo"));
  undo_->setObjectName(QStringLiteral("PlanUndoAction"));
  undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  redo_ = document_.undoStack().createRedoAction(this, QStringLiteral("&Redo"));
  redo_->setObjectName(QStringLiteral("PlanRedoAction"));
  redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  // A shortcut works only while its action belongs to a widget; adding both actions here makes the
  // keys active in this window.
  addActions({undo_, redo_});

  connect(table_, &PlanTable::EditRefused, this, [this](const QString& message) {
    ShowWarning(*this, message, QStringLiteral("GrowthMessage"), Qt::WindowModal);
  });
  connect(&document_, &PlanDocument::CaptionChanged, this, &PlanWindow::ShowCaption);
  // Each column as wide as its texts, for the plan as opened.
  connect(&document_, &PlanDocument::PlanReset, view_, &QTableView::resizeColumnsToContents);
  view_->resizeColumnsToContents();
  // CaptionChanged covers later changes only, so the first caption is set by hand.
  ShowCaption();
}

int PlanWindow::ChosenEntry() const {
  // With no current row the mapped index is invalid, which gives -1 just as the total row does.
  const QModelIndex current = sorted_->mapToSource(view_->currentIndex());
  if (!current.isValid() || current.row() >= table_->totalRow()) {
    return -1;
  }
  return current.row();
}

void PlanWindow::ChooseEntry(int entry) {
  const QModelIndex shown = sorted_->mapFromSource(table_->index(entry, 0));
  view_->setCurrentIndex(shown);
}

void PlanWindow::ShowCaption() {
  // Qt replaces "[*]" with its mark for unsaved changes while the window is flagged as modified,
  // and with nothing otherwise.
  setWindowTitle(QStringLiteral("Vandrel - Plan - %1[*]").arg(document_.FileName()));
  setWindowModified(document_.IsModified());
}

void PlanWindow::Activated(const QModelIndex& index) {
  const QModelIndex source = sorted_->mapToSource(index);
  if (!source.isValid() || source.row() >= table_->totalRow()) {
    return;
  }
  if (source.column() == PlanTable::GrowthColumn) {
    // Double click is not among the view's edit triggers, so the growth editor is opened here. It
    // takes the view's own index, not the source index.
    view_->edit(index);
    return;
  }
  emit LoadEntry(source.row());
}

bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
  // Keys the view would otherwise take as editing: Enter loads, Delete removes. While the growth
  // is edited its editor has the focus, and its Enter, which ends the edit, reaches the view too.
  if (watched == view_ && event->type() == QEvent::KeyPress && view_->hasFocus()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // On the total row or without a current row this is -1, and both keys go on to the view.
    const int entry = ChosenEntry();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && entry >= 0) {
      emit LoadEntry(entry);
      return true;
    }
    if (key == Qt::Key_Delete && entry >= 0) {
      document_.Remove(entry);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vandrel::ui
