#pragma once

// The formats side by side as a table of rows, for a view: a row for each compared format and
// a last one for 13.0, which is not estimated. Its cells are the figures of the comparison as
// its text writes them, grouped in threes; a row without a page size that fits has "-" and then
// the reason, which stands for the rest of the row. Beside it the table keeps the comparison's
// text, which Save writes and whose lines the rows are copied as.

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/file_format.h"
#include "model/inputs_record.h"
#include "model/report/format_comparison.h"

namespace vandrel::ui {

// The fields the comparison is made of, from the input window's: a format's as they are; in
// Classic, whose window has no format's own inputs, those at their defaults and every key with
// duplicates as one of linked duplicates.
InputsRecord ComparedInputs(InputsRecord fields);

class ComparisonTable : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column {
    FormatColumn,
    PageSizeColumn,
    FileSizeColumn,
    SpareColumn,
    TotalPagesColumn,
    MostRecordsColumn,
    LargestFileColumn,
    ShareColumn,
  };
  static constexpr int kColumnCount = ShareColumn + 1;
  // The rows of the compared formats, then that of 13.0.
  static constexpr int kRowCount = static_cast<int>(kComparedFormats.size()) + 1;

  explicit ComparisonTable(QObject* parent = nullptr);

  // The rows of another comparison.
  void Show(Comparison comparison);
  const Comparison& comparison() const { return comparison_; }

  // The comparison as its writer writes it, with LF line ends.
  QString text() const { return text_; }
  // The lines of the text above the rows: the inputs, then the heading of the columns.
  QStringList HeadLines() const;
  // A row's line of the text, without its line end.
  QString RowLine(int row) const;

  // The format of a row; none for 13.0.
  std::optional<FileFormat> FormatOfRow(int row) const;
  // Whether the row gives a reason instead of figures, from the column of the file size on.
  bool HasReason(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString CellText(int row, int column) const;
  // Why a row has no figures, as the text says it.
  QString Reason(int row) const;

  Comparison comparison_;
  QString text_;
  QStringList lines_;  // of text_, without the empty piece after its last line end
};

}  // namespace vandrel::ui
