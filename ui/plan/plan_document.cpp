/*
 * Keeps a plan in memory, reads it from and writes it to disk, and makes each edit of an entry an
 * undo step. Add, UpdateInputs and SetGrowth first pass the entry through ReadBack, so that what
 * goes into the plan is what the plan reader makes of it. Push then hands an EntryStep to the undo
 * stack, whose redo() and undo() come back to Apply, where entries are inserted, erased or
 * overwritten. Open and New go through Replace instead, which swaps the whole plan and empties the
 * stack. plan_.entries and sizes_ are parallel: Apply and Replace change both, so an index means
 * the same entry in each.
 */
#include "ui/plan/plan_document.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUndoCommand>
#include <string>
#include <utility>

#include "plan/plan_file.h"

namespace vandrel::ui {
namespace {

// One change of one entry: added (from nothing), removed (to nothing) or replaced.
class EntryStep : public QUndoCommand {
 public:
  EntryStep(PlanDocument& document, int index, std::optional<plan::PlanEntry> from,
            std::optional<plan::PlanEntry> to, const QString& text)
      : QUndoCommand(text),
        document_(document),
        index_(index),
        from_(std::move(from)),
        to_(std::move(to)) {}

  // QUndoStack::push calls redo(), so this also makes the change the first time. For an entry
  // added at index 3, redo inserts it there and undo, with the two states swapped, erases it
  // again.
  void redo() override { document_.Apply(index_, from_, to_); }
  void undo() override { document_.Apply(index_, to_, from_); }

 private:
  PlanDocument& document_;
  // The position when the step was made. It still fits at each undo and redo because the stack
  // runs its steps strictly in order.
  int index_;
  std::optional<plan::PlanEntry> from_;
  std::optional<plan::PlanEntry> to_;
};

QString Native(const QString& path) {
  return QDir::toNativeSeparators(path);
}

}  // namespace

Result<plan::Plan, PlanProblem> ReadPlanAt(const QString& path) {
  QFile file(path);
  const QFileInfo info(path);
  // Asked before opening, so that a folder gets a sentence of its own and not the system's error.
  if (info.isDir()) {
    return PlanProblem{QStringLiteral("%1 is a folder, not a plan.").arg(Native(path))};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    return PlanProblem{QStringLiteral("The plan %1 could not be opened: %2.")
                           .arg(Native(path), file.errorString())};
  }
  if (file.size() > plan::kMostPlanBytes) {
    return PlanProblem{QStringLiteral("The plan %1 has %2 bytes: a plan has at most %3.")
                           .arg(Native(path))
                           .arg(file.size())
                           .arg(plan::kMostPlanBytes)};
  }
  // The file can grow after its size was asked. Reading one byte past the limit shows this:
  // exactly kMostPlanBytes bytes pass, one more is refused below.
  const QByteArray bytes = file.read(plan::kMostPlanBytes + 1);
  // read() returns an empty array on an error as well as for an empty file; only error() tells
  // them apart.
  if (file.error() != QFileDevice::NoError) {
    return PlanProblem{
        QStringLiteral("The plan %1 could not be read: %2.").arg(Native(path), file.errorString())};
  }
  if (bytes.size() > plan::kMostPlanBytes) {
    return PlanProblem{QStringLiteral("The plan %1 has more than %2 bytes: the most a plan has.")
                           .arg(Native(path))
                           .arg(plan::kMostPlanBytes)};
  }
  Result<plan::Plan, plan::PlanError> read =
      plan::ReadPlan(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                     info.fileName().toStdString());
  if (!read.ok()) {
    return PlanProblem{QString::fromStdString(read.error().message)};
  }
  return std::move(read).value();
}

PlanDocument::PlanDocument(QObject* parent) : QObject(parent) {
  connect(&undo_, &QUndoStack::cleanChanged, this, &PlanDocument::CaptionChanged);
}

PlanDocument::~PlanDocument() {
  // The steps refer to the document: they go before it.
  undo_.clear();
}

// at() throws std::out_of_range for a wrong index, and -1, as IndexNamed returns it, becomes a
// huge std::size_t and throws too. The reference points into the vector, so it must not be kept
// across a change of the plan.
const plan::PlanEntry& PlanDocument::entry(int index) const {
  return plan_.entries.at(static_cast<std::size_t>(index));
}

const plan::EntrySize& PlanDocument::size(int index) const {
  return sizes_.at(static_cast<std::size_t>(index));
}

plan::PlanTotal PlanDocument::total() const {
  plan::PlanTotal total;
  for (const plan::EntrySize& entrySize : sizes_) {
    total.Add(entrySize);
  }
  return total;
}

int PlanDocument::IndexNamed(const QString& name) const {
  const std::string wanted = name.toStdString();
  for (std::size_t i = 0; i < plan_.entries.size(); ++i) {
    if (plan_.entries[i].name == wanted) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QString PlanDocument::FileName() const {
  return path_.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path_).fileName();
}

Result<int, PlanProblem> PlanDocument::Add(const plan::PlanEntry& entry) {
  if (entry.name.empty()) {
    return PlanProblem{QStringLiteral("An entry needs a name.")};
  }
  if (plan::EntryNamed(plan_, entry.name) != nullptr) {
    return PlanProblem{QStringLiteral("The plan has an entry named \"%1\" already: each entry "
                                      "takes a name of its own.")
                           .arg(QString::fromStdString(entry.name))};
  }
  Result<plan::PlanEntry, PlanProblem> read = ReadBack(entry);
  if (!read.ok()) {
    return read.error();
  }
  // Taken before Push, which inserts at once. With three entries the new one gets index 3, the
  // end, while entryCount() is 4 afterwards.
  const int index = entryCount();
  const QString text = QStringLiteral("Add %1").arg(QString::fromStdString(entry.name));
  Push(index, std::nullopt, std::move(read).value(), text);
  return index;
}

Result<int, PlanProblem> PlanDocument::UpdateInputs(int index, const InputsRecord& inputs) {
  const plan::PlanEntry& old = entry(index);
  return Change(index, plan::EntryOf(old.name, inputs, old.growthPerYear),
                QStringLiteral("Update %1"));
}

Result<int, PlanProblem> PlanDocument::Change(int index, const plan::PlanEntry& changed,
                                              const QString& step) {
  const plan::PlanEntry& old = entry(index);
  Result<plan::PlanEntry, PlanProblem> read = ReadBack(changed);
  if (!read.ok()) {
    return read.error();
  }
  // The entry read back is compared, not the one passed in, so a value that differs only in how it
  // was written leaves no step and does not mark the plan modified.
  if (read.value() != old) {
    Push(index, old, std::move(read).value(), step.arg(QString::fromStdString(old.name)));
  }
  return index;
}

Result<plan::PlanEntry, PlanProblem> PlanDocument::ReadBack(const plan::PlanEntry& entry) const {
  // The entry is written as a plan of its own, so a clash with another entry's name cannot show
  // here; Add looks for that itself.
  const plan::Plan alone{std::nullopt, {entry}};
  Result<plan::Plan, plan::PlanError> read =
      plan::ReadPlan(plan::PlanText(alone), FileName().toStdString());
  if (!read.ok()) {
    return PlanProblem{QString::fromStdString(read.error().message)};
  }
  return std::move(read).value().entries.at(0);
}

void PlanDocument::Remove(int index) {
  const plan::PlanEntry& old = entry(index);
  // old is copied into the step before the entry it refers to is erased, and undo puts that copy
  // back at the same index.
  Push(index, old, std::nullopt, QStringLiteral("Delete %1").arg(QString::fromStdString(old.name)));
}

Result<int, PlanProblem> PlanDocument::SetGrowth(int index, const QString& text) {
  plan::PlanEntry changed = entry(index);
  changed.growthPerYear = text.toStdString();
  // The reader's own judgement, and its normal form: an empty growth is none.
  return Change(index, changed, QStringLiteral("Growth of %1"));
}

Result<int64_t, PlanProblem> PlanDocument::Save(const QString& path) {
  const std::string text = plan::PlanText(plan_);
  // QSaveFile writes to a temporary file that takes the place of path only in commit(), so each
  // return before that leaves the old file alone.
  QSaveFile file(path);
  const auto failure = [&path, &file] {
    return PlanProblem{QStringLiteral("The plan could not be saved as %1: %2.")
                           .arg(Native(path), file.errorString())};
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return failure();
  }
  const qint64 written = file.write(text.data(), static_cast<qint64>(text.size()));
  if (written != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return failure();
  }
  if (!file.commit()) {
    return failure();
  }
  const bool newPath = path != path_;
  // Set before setClean(), whose signal reaches CaptionChanged: a listener that asks for
  // FileName() then gets the new name.
  path_ = path;
  undo_.setClean();
  // setClean() signals nothing when the plan was clean already, as when an unmodified plan is
  // saved under another name; the caption must still follow.
  if (newPath) {
    emit CaptionChanged();
  }
  return int64_t{written};
}

Result<int, PlanProblem> PlanDocument::Open(const QString& path) {
  Result<plan::Plan, PlanProblem> read = ReadPlanAt(path);
  if (!read.ok()) {
    return read.error();
  }
  Replace(std::move(read).value(), path);
  return entryCount();
}

void PlanDocument::New() {
  Replace(plan::Plan{}, QString());
}

void PlanDocument::Replace(plan::Plan plan, QString path) {
  emit PlanAboutToBeReset();
  // The steps hold indexes and entries of the old plan, so they go before it is replaced. clear()
  // drops them without undoing them.
  undo_.clear();
  plan_ = std::move(plan);
  // Sized from plan_, since the parameter has just been moved from.
  sizes_ = plan::SizePlan(plan_).entries;
  path_ = std::move(path);
  emit PlanReset();
  emit CaptionChanged();
}

void PlanDocument::Push(int index, std::optional<plan::PlanEntry> from,
                        std::optional<plan::PlanEntry> to, const QString& text) {
  // The stack takes ownership of the step and runs its redo(), so the plan has changed when this
  // returns. Steps that were undone and not redone are dropped.
  undo_.push(new EntryStep(*this, index, std::move(from), std::move(to), text));
}

// Whether from and to hold a value picks the case, and the contents of from are not looked at. The
// signals before and after an insertion or removal enclose the change to both vectors, so the
// count differs between the two.
void PlanDocument::Apply(int index, const std::optional<plan::PlanEntry>& from,
                         const std::optional<plan::PlanEntry>& to) {
  const auto at = static_cast<std::size_t>(index);
  if (!from && to) {
    emit EntryAboutToBeInserted(index);
    plan_.entries.insert(plan_.entries.begin() + index, *to);
    sizes_.insert(sizes_.begin() + index, plan::SizeEntry(*to));
    emit EntryInserted(index);
  } else if (from && !to) {
    emit EntryAboutToBeRemoved(index);
    plan_.entries.erase(plan_.entries.begin() + index);
    sizes_.erase(sizes_.begin() + index);
    emit EntryRemoved(index);
  } else if (from && to) {
    plan_.entries.at(at) = *to;
    sizes_.at(at) = plan::SizeEntry(*to);
    emit EntryChanged(index);
  }
}

}  // namespace vandrel::ui
