#pragma once

// The plan as a table for a view: a row an entry with the figures of its Default Record Size
// (the best cell of its first table), then a total row. Numbers are shown grouped in threes and
// sorted as numbers (SortRole); an entry that cannot be sized shows "-" and the reason. The
// growth a year is edited in place, through the document's undo stack. PlanSortProxy sorts the
// rows by any column and keeps the total row last.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>

namespace vandrel::ui {

class PlanDocument;

class PlanTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    NameColumn,
    FormatColumn,
    RecordCountColumn,
    RecordSizeColumn,
    PageSizeColumn,
    FileSizeColumn,
    MostRecordsColumn,
    ShareColumn,
    FullInYearsColumn,
    GrowthColumn,
  };
  static constexpr int kColumnCount = GrowthColumn + 1;
  // What a cell is sorted by: a number as a number (qlonglong or double), a name as text, and
  // nothing where the row has no figure.
  static constexpr int SortRole = Qt::UserRole + 1;
  // True on the total row.
  static constexpr int TotalRole = Qt::UserRole + 2;

  explicit PlanTable(PlanDocument& document, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The row after the entries.
  int totalRow() const;

 signals:
  // A growth typed in place that the plan cannot take, and why.
  void EditRefused(const QString& message);

 private:
  QVariant EntryData(int row, int column, int role) const;
  QVariant TotalData(int column, int role) const;

  PlanDocument& document_;
};

class PlanSortProxy : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit PlanSortProxy(QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace vandrel::ui
