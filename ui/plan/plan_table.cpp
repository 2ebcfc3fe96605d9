/*
 * Adapts a plan document to Qt's model interface and orders its rows for a view. The document's
 * signals are passed on as row, data and reset notifications, while data() checks the index and
 * role and then asks EntryData or TotalData for the cell. No figures are stored here: each request
 * reads the document. An edit goes the other way, through setData into the document. The sort
 * proxy relies on SortRole and TotalRole rather than on the displayed text.
 */
#include "ui/plan/plan_table.h"

#include <QtGlobal>
#include <array>
#include <string_view>

#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"
#include "ui/menus/format_menu.h"
#include "ui/plan/plan_document.h"
#include "writers/comparison_writer.h"
#include "writers/text_columns.h"

namespace vandrel::ui {
namespace {

// Indexed by column number, so the order must match the Column enum.
const std::array<QString, PlanTable::kColumnCount> kHeadings = {
    QStringLiteral("Name"),         QStringLiteral("Format"),    QStringLiteral("Record count"),
    QStringLiteral("Record size"),  QStringLiteral("Page size"), QStringLiteral("File size"),
    QStringLiteral("Most records"), QStringLiteral("Share"),     QStringLiteral("Years until full"),
    QStringLiteral("Growth a year")};

QString GroupedText(int64_t value) {
  return QString::fromStdString(Grouped(value));
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// A cell's text and what it sorts by.
struct Shown {
  QString text;
  QVariant sortValue;
};

Shown Number(int64_t value) {
  // The plain number goes along for sorting, since as text 10 would come before 9.
  return {GroupedText(value), QVariant::fromValue(qlonglong{value})};
}

}  // namespace

// The "about to" signals must reach the model before the document's count changes, because Qt
// needs the begin calls made while the old rows still stand and the end calls once the new ones
// do.
PlanTable::PlanTable(PlanDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
  // The view follows each change of one entry; the total row changes with every one of them.
  connect(&document_, &PlanDocument::EntryAboutToBeInserted, this,
          [this](int row) { beginInsertRows(QModelIndex(), row, row); });
  connect(&document_, &PlanDocument::EntryInserted, this, [this] {
    endInsertRows();
    // totalRow() follows the new entry count here, so with 3 entries grown to 4 this refreshes row
    // 4, where the total now stands.
    emit dataChanged(index(totalRow(), 0), index(totalRow(), kColumnCount - 1));
  });
  connect(&document_, &PlanDocument::EntryAboutToBeRemoved, this,
          [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
  connect(&document_, &PlanDocument::EntryRemoved, this, [this] {
    endRemoveRows();
    emit dataChanged(index(totalRow(), 0), index(totalRow(), kColumnCount - 1));
  });
  connect(&document_, &PlanDocument::EntryChanged, this, [this](int row) {
    emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
    emit dataChanged(index(totalRow(), 0), index(totalRow(), kColumnCount - 1));
  });
  connect(&document_, &PlanDocument::PlanAboutToBeReset, this, [this] { beginResetModel(); });
  connect(&document_, &PlanDocument::PlanReset, this, [this] { endResetModel(); });
}

// Rows count from 0, so the entry count is also the index of the row after the last entry; in an
// empty plan the total is row 0.
int PlanTable::totalRow() const {
  return document_.entryCount();
}

int PlanTable::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells have no children in a flat table. An empty plan still has
  // one row, the total.
  return parent.isValid() ? 0 : document_.entryCount() + 1;
}

int PlanTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant PlanTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < kColumnCount) {
    return kHeadings[static_cast<std::size_t>(section)];
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PlanTable::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (index.isValid() && index.row() < totalRow() && index.column() == GrowthColumn) {
    flags |= Qt::ItemIsEditable;
  }
  return flags;
}

QVariant PlanTable::data(const QModelIndex& index, int role) const {
  // A row equal to totalRow() is let through, since it is the total; only rows past it are turned
  // away before the document is asked.
  if (!index.isValid() || index.row() < 0 || index.row() > totalRow() || index.column() < 0 ||
      index.column() >= kColumnCount) {
    return {};
  }
  if (role == TotalRole) {
    return index.row() == totalRow();
  }
  if (role == Qt::TextAlignmentRole) {
    const bool text = index.column() == NameColumn || index.column() == FormatColumn;
    return QVariant::fromValue(Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight));
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole && role != SortRole &&
      role != Qt::ToolTipRole) {
    return {};
  }
  return index.row() == totalRow() ? TotalData(index.column(), role)
                                   : EntryData(index.row(), index.column(), role);
}

QVariant PlanTable::EntryData(int row, int column, int role) const {
  const plan::PlanEntry& entry = document_.entry(row);
  const plan::EntrySize& size = document_.size(row);
  const FormatComparison& best = size.best;
  const bool largestFile = RulesOf(entry.inputs.fileFormat).hasLargestFile;
  if (role == Qt::EditRole) {
    // The editor gets the entry's own growth text rather than the grouped figure, and an empty
    // string where no growth is set.
    return column == GrowthColumn ? Text(entry.growthPerYear.value_or(std::string())) : QVariant();
  }
  Shown shown;
  // A case that leaves `shown` untouched gives an empty cell with no sort value, which lessThan
  // places before the rows with a figure.
  switch (column) {
    case NameColumn:
      shown = {Text(entry.name), Text(entry.name)};
      break;
    case FormatColumn:
      // Formats sort by their enum value, not alphabetically by caption.
      shown = {FormatCaption(entry.inputs.fileFormat),
               QVariant::fromValue(static_cast<int>(entry.inputs.fileFormat))};
      break;
    case RecordCountColumn:
      // Without usable inputs the cell falls back to the entry's raw text and carries no sort
      // value, so that text is not compared with numbers.
      shown = size.inputs ? Number(size.inputs->RecordCount)
                          : Shown{Text(entry.inputs.recordCount), {}};
      break;
    case RecordSizeColumn:
      shown =
          size.inputs ? Number(size.inputs->RecordSize) : Shown{Text(entry.inputs.recordSize), {}};
      break;
    case PageSizeColumn:
      shown = size.sized() ? Number(best.PageSize) : Shown{QStringLiteral("-"), {}};
      break;
    case FileSizeColumn:
      if (size.sized()) {
        shown = Number(best.cell.FileSize);
      } else {
        const std::string_view reason = report::RowReason(best);
        // The reason takes the place of the size; the same text is returned as the tooltip below,
        // where a narrow column would cut it off.
        shown = {QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size())), {}};
      }
      break;
    case MostRecordsColumn:
      if (size.sized() && best.mostRecords) {
        shown = Number(*best.mostRecords);
      }
      break;
    case ShareColumn:
      // A share is shown only for a format whose rules have a largest file.
      if (size.sized() && largestFile) {
        shown = {Text(report::ShareText(best.share)), best.share};
      }
      break;
    case FullInYearsColumn:
      if (size.fullInYears) {
        // Sorting uses the unrounded figure: 2.01 and 2.04 years both read "2.0" but still keep
        // their order.
        shown = {QString::asprintf("%.1f", *size.fullInYears), *size.fullInYears};
      }
      break;
    case GrowthColumn:
      if (size.growthPerYear) {
        shown = Number(*size.growthPerYear);
      }
      break;
    default:
      break;
  }
  if (role == SortRole) {
    return shown.sortValue;
  }
  if (role == Qt::ToolTipRole) {
    return column == FileSizeColumn && !size.sized() ? shown.text : QVariant();
  }
  return shown.text;
}

QVariant PlanTable::TotalData(int column, int role) const {
  if (role == Qt::ToolTipRole || role == Qt::EditRole) {
    return {};
  }
  const int64_t files = document_.entryCount();
  Shown shown;
  if (column == NameColumn) {
    shown.text = QStringLiteral("Total");
  } else if (column == FormatColumn) {
    shown.text =
        files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(GroupedText(files));
  } else if (column == FileSizeColumn) {
    const std::optional<int64_t> total = document_.total().FileSize;
    shown.text = total ? GroupedText(*total) : QStringLiteral("beyond 2^63 - 1 bytes");
  }
  // The total needs no sort value, because lessThan settles its place by TotalRole before reading
  // SortRole.
  return role == SortRole ? QVariant() : QVariant(shown.text);
}

// Takes edits to the growth of an entry only. No dataChanged is emitted here: the views are
// refreshed when the document reports EntryChanged. A text the document refuses leaves through
// EditRefused, and false tells the view that the edit was not taken.
bool PlanTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.column() != GrowthColumn ||
      index.row() >= totalRow()) {
    return false;
  }
  const Result<int, PlanProblem> set = document_.SetGrowth(index.row(), value.toString());
  if (!set.ok()) {
    emit EditRefused(set.error().message);
    return false;
  }
  return true;
}

PlanSortProxy::PlanSortProxy(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(PlanTable::SortRole);
  // Rows are sorted again as the source changes, so an edited growth can move its row while that
  // column is the sorted one.
  setDynamicSortFilter(true);
}

bool PlanSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  // The total row comes last in either order: the view reverses the comparison for a
  // descending sort.
  const bool leftTotal = left.data(PlanTable::TotalRole).toBool();
  const bool rightTotal = right.data(PlanTable::TotalRole).toBool();
  if (leftTotal || rightTotal) {
    // Ascending, an entry is less than the total; descending, the total is less than each entry,
    // which the reversed order turns into last place. Comparing the total with itself gives false
    // either way, as a strict ordering requires.
    return sortOrder() == Qt::AscendingOrder ? rightTotal && !leftTotal : leftTotal && !rightTotal;
  }
  const QVariant a = left.data(PlanTable::SortRole);
  const QVariant b = right.data(PlanTable::SortRole);
  // A row without the figure comes before every row with one.
  if (!a.isValid() || !b.isValid()) {
    // Two rows without the figure count as equal. In a descending sort such rows end up after
    // those with one, just above the total.
    return !a.isValid() && b.isValid();
  }
  if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
    // This compares character codes, so upper case sorts before lower case: "Zeta" comes before
    // "alpha".
    return a.toString() < b.toString();
  }
  if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double) {
    return a.toDouble() < b.toDouble();
  }
  // Whole numbers are compared as 64-bit integers, because a double no longer tells neighbours
  // apart above 2^53.
  return a.toLongLong() < b.toLongLong();
}

}  // namespace vandrel::ui
