#pragma once

// The plan the windows work on: its entries, each entry's figures, the file it came from or was
// saved as, and the undo stack that every change to it goes through. The stack's clean state
// is the plan as last opened or saved, so that "modified" is the stack not being clean.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/inputs_record.h"
#include "model/model_error.h"
#include "plan/plan.h"
#include "plan/plan_summary.h"

namespace vandrel::ui {

// Why a change, a save or an opening did not take place, in a sentence for the user.
struct PlanProblem {
  QString message;
};

// The plan of a plan file, read whole; a file larger than plan::kMostPlanBytes is refused
// before it is read.
Result<plan::Plan, PlanProblem> ReadPlanAt(const QString& path);

class PlanDocument : public QObject {
  Q_OBJECT

 public:
  explicit PlanDocument(QObject* parent = nullptr);
  ~PlanDocument() override;
  Q_DISABLE_COPY_MOVE(PlanDocument)

  const plan::Plan& plan() const { return plan_; }
  int entryCount() const { return static_cast<int>(plan_.entries.size()); }
  const plan::PlanEntry& entry(int index) const;
  // The entry's figures, sized when the entry last changed.
  const plan::EntrySize& size(int index) const;
  // The total of the entries' figures.
  plan::PlanTotal total() const;
  // The entry of this name, or -1.
  int IndexNamed(const QString& name) const;

  // The file of the plan; empty for a plan never saved.
  const QString& path() const { return path_; }
  // The file's name without its folder, or "Untitled".
  QString FileName() const;
  bool IsModified() const { return !undo_.isClean(); }
  QUndoStack& undoStack() { return undo_; }

  // Adds an entry at the end; refused when its name is empty or taken, or when the plan file
  // would not read it back (a number that is none for its estimate). The entry's index.
  Result<int, PlanProblem> Add(const plan::PlanEntry& entry);
  // Gives the entry other inputs, refused as Add refuses them; its name and growth stay.
  Result<int, PlanProblem> UpdateInputs(int index, const InputsRecord& inputs);
  void Remove(int index);
  // Gives the entry the growth typed, as the plan file reads it: empty for none, else a whole
  // number of records; refused with the reader's own message.
  Result<int, PlanProblem> SetGrowth(int index, const QString& text);

  // Writes the plan's file at path, whole or not at all: the old file stays as it was when
  // writing fails. On success the plan is that file's, and unmodified. The bytes written.
  Result<int64_t, PlanProblem> Save(const QString& path);
  // The plan of the file at path takes the place of this one, with an empty undo stack; a file
  // that cannot be read leaves the plan as it was.
  Result<int, PlanProblem> Open(const QString& path);
  // An empty plan, never saved.
  void New();

  // What an undo step does: the entry at index goes from `from` to `to` (nothing: no entry).
  void Apply(int index, const std::optional<plan::PlanEntry>& from,
             const std::optional<plan::PlanEntry>& to);

 signals:
  void EntryAboutToBeInserted(int index);
  void EntryInserted(int index);
  void EntryAboutToBeRemoved(int index);
  void EntryRemoved(int index);
  void EntryChanged(int index);
  void PlanAboutToBeReset();
  void PlanReset();
  // The file or the modified state has changed: the caption follows.
  void CaptionChanged();

 private:
  // The entry as the plan file reads it back, or the reader's message.
  Result<plan::PlanEntry, PlanProblem> ReadBack(const plan::PlanEntry& entry) const;
  // Entry index changed as the reader reads it back, one step named by `step` with the entry's
  // name for its %1; no step where it reads back as it was.
  Result<int, PlanProblem> Change(int index, const plan::PlanEntry& changed, const QString& step);
  void Replace(plan::Plan plan, QString path);
  void Push(int index, std::optional<plan::PlanEntry> from, std::optional<plan::PlanEntry> to,
            const QString& text);

  plan::Plan plan_;
  std::vector<plan::EntrySize> sizes_;
  QString path_;
  QUndoStack undo_;
};

}  // namespace vandrel::ui
