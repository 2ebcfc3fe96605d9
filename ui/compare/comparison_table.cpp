#include "ui/compare/comparison_table.h"

#include <QFont>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"
#include "model/text/text_out.h"
#include "writers/comparison_writer.h"
#include "writers/text_columns.h"

namespace vandrel::ui {
namespace {

const std::array<QString, ComparisonTable::kColumnCount> kHeadings = {
    QStringLiteral("Format"),       QStringLiteral("Page size"),   QStringLiteral("File size"),
    QStringLiteral("Spare"),        QStringLiteral("Total pages"), QStringLiteral("Most records"),
    QStringLiteral("Largest file"), QStringLiteral("Share")};

QString GroupedText(int64_t value) {
  return QString::fromStdString(Grouped(value));
}

}  // namespace

InputsRecord ComparedInputs(InputsRecord fields) {
  if (RulesOf(fields.fileFormat).ownInputs) {
    return fields;
  }
  InputsRecord defaults;
  fields.keyDistinct = defaults.keyDistinct;
  fields.systemData = defaults.systemData;
  fields.reservedDuplicatePointers = defaults.reservedDuplicatePointers;
  fields.blankTruncation = defaults.blankTruncation;
  fields.variableTailAllocationTables = defaults.variableTailAllocationTables;
  fields.alternateCollatingSequences = defaults.alternateCollatingSequences;
  fields.referentialIntegrity = defaults.referentialIntegrity;
  for (KeyRowText& key : fields.keys) {
    if (key.duplicate != DuplicateKind::None) {
      key.duplicate = DuplicateKind::Linked;
    }
  }
  return fields;
}

ComparisonTable::ComparisonTable(QObject* parent) : QAbstractTableModel(parent) {
  Show(Comparison{});
}

void ComparisonTable::Show(Comparison comparison) {
  beginResetModel();
  comparison_ = std::move(comparison);
  text_ = QString::fromStdString(report::ComparisonText(comparison_, LineEnd::Lf));
  lines_ = text_.split(QLatin1Char('\n'));
  if (!lines_.isEmpty() && lines_.constLast().isEmpty()) {
    lines_.removeLast();
  }
  endResetModel();
}

QStringList ComparisonTable::HeadLines() const {
  return lines_.mid(0, std::max<qsizetype>(0, lines_.size() - kRowCount));
}

QString ComparisonTable::RowLine(int row) const {
  // The rows are the last lines of the text, however many lines its inputs take.
  const qsizetype line = lines_.size() - kRowCount + row;
  return row >= 0 && row < kRowCount && line >= 0 ? lines_.at(line) : QString();
}

std::optional<FileFormat> ComparisonTable::FormatOfRow(int row) const {
  if (row < 0 || row >= static_cast<int>(kComparedFormats.size())) {
    return std::nullopt;
  }
  return kComparedFormats[static_cast<std::size_t>(row)];
}

bool ComparisonTable::HasReason(int row) const {
  if (!FormatOfRow(row)) {
    return row == kRowCount - 1;
  }
  const FormatComparison& compared = comparison_.formats[static_cast<std::size_t>(row)];
  return compared.refused || !compared.bestRow;
}

QString ComparisonTable::Reason(int row) const {
  // The words are the writer's, so that the window says what the saved text says.
  const std::string_view reason =
      FormatOfRow(row) ? report::RowReason(comparison_.formats[static_cast<std::size_t>(row)])
                       : report::UnestimatedReason();
  return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

QString ComparisonTable::CellText(int row, int column) const {
  if (column == FormatColumn) {
    const std::optional<FileFormat> format = FormatOfRow(row);
    if (!format) {
      return QStringLiteral("13.0");
    }
    const std::string_view name = FileFormatName(*format);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
  }
  if (HasReason(row)) {
    switch (column) {
      case PageSizeColumn:
        return QStringLiteral("-");
      case FileSizeColumn:
        return Reason(row);
      default:
        return QString();
    }
  }
  const FormatComparison& compared = comparison_.formats[static_cast<std::size_t>(row)];
  switch (column) {
    case PageSizeColumn:
      return GroupedText(compared.PageSize);
    case FileSizeColumn:
      // Marked as a size table marks the smallest file.
      return (compared.smallest ? QStringLiteral("* ") : QString()) +
             GroupedText(compared.cell.FileSize);
    case SpareColumn:
      return GroupedText(compared.cell.SpareBytes);
    case TotalPagesColumn:
      return GroupedText(compared.cell.TotalPages);
    case MostRecordsColumn:
      return compared.mostRecords ? GroupedText(*compared.mostRecords) : QStringLiteral("-");
    case LargestFileColumn:
      return GroupedText(compared.largestFile);
    case ShareColumn:
      return QString::fromStdString(report::ShareText(compared.share));
    default:
      return QString();
  }
}

int ComparisonTable::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kRowCount;
}

int ComparisonTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ComparisonTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= kRowCount || index.column() >= kColumnCount) {
    return {};
  }
  const int row = index.row();
  const int column = index.column();
  switch (role) {
    case Qt::DisplayRole:
      return CellText(row, column);
    case Qt::ToolTipRole:
      // A long reason may not show whole in its cells.
      return HasReason(row) && column == FileSizeColumn ? QVariant(Reason(row)) : QVariant();
    case Qt::TextAlignmentRole: {
      const bool left = column == FormatColumn || (HasReason(row) && column == FileSizeColumn);
      return QVariant::fromValue(Qt::AlignVCenter | (left ? Qt::AlignLeft : Qt::AlignRight));
    }
    case Qt::FontRole: {
      const std::optional<FileFormat> format = FormatOfRow(row);
      if (format && comparison_.formats[static_cast<std::size_t>(row)].smallest) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    }
    default:
      return {};
  }
}

QVariant ComparisonTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::DisplayRole) {
    return kHeadings[static_cast<std::size_t>(section)];
  }
  if (role == Qt::TextAlignmentRole) {
    return QVariant::fromValue(Qt::AlignVCenter |
                               (section == FormatColumn ? Qt::AlignLeft : Qt::AlignRight));
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace vandrel::ui
