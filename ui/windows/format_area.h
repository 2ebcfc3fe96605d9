#pragma once

// The inputs that only a file format has, beside the key rows: the distinct values of each key
// with linked duplicates, and the file's options (system data, reserved duplicate pointers,
// blank truncation, variable-tail allocation tables, alternate collating sequences, referential
// integrity). The input window shows them to the right of its classic controls while a format
// is chosen; Classic reads none of them.

#include <QWidget>
#include <array>
#include <vector>

#include "model/inputs_record.h"
#include "ui/windows/twips_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vandrel::ui {

class FormatArea : public QWidget {
  Q_OBJECT

 public:
  // The area's width, in twips; it stands at the right edge of the classic controls.
  static constexpr int kWidthTwips = 4815;

  // Its labels join `labels`, so that their captions fit with the window's others.
  FormatArea(QWidget* parent, int left, int height, std::vector<PlacedLabel>& labels);

  // A key row takes distinct values while its Duplicate list shows "Yes".
  void SetLinked(int row, bool linked);
  // Blank truncation and variable-tail allocation tables count only with variable-length
  // records.
  void SetVariableRecords(bool variable);
  // Puts what the area holds into the inputs of a format.
  void FillInputs(InputsRecord& inputs) const;
  // Shows the format's own inputs of `inputs`, as FillInputs would give them back.
  void ShowInputs(const InputsRecord& inputs);

  QLineEdit& Distinct(int row) const { return *Distinct_[row]; }
  // The file's options in the order Tab visits them.
  std::vector<QWidget*> Options() const;

 signals:
  // One of its inputs has changed.
  void Changed();
  // Enter in one of its fields: Calculate, while it is enabled.
  void EnterPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCheckBox* NewOption(const QString& name, const QString& caption, int top, const QString& tip);
  QLineEdit* NewNumber(const QString& name, const QString& caption, int top, const QString& tip,
                       std::vector<PlacedLabel>& labels);

  QLabel* Label7_;
  std::array<QLineEdit*, kKeyRows> Distinct_{};
  QCheckBox* System_Data_;
  QLineEdit* Reserved_Pointers_;
  QCheckBox* Blank_Truncation_;
  QCheckBox* Vats_;
  QLineEdit* Collating_Sequences_;
  QCheckBox* Referential_Integrity_;
};

}  // namespace vandrel::ui
