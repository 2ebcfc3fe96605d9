/*
 * Creates the controls for a file format's own inputs and carries their values to and from an
 * InputsRecord. Edits come out as Changed and Enter as EnterPressed; the input window answers the
 * first by checking its inputs and the second by calculating when it can. The window in turn tells
 * the area, through SetLinked and SetVariableRecords, which controls its own lists leave open.
 * Disabling a control keeps its content, and FillInputs reads disabled controls as well.
 */
#include "ui/windows/format_area.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "ui/windows/field_tips.h"

namespace vandrel::ui {
namespace {

// The distinct values stand in a column of their own beside the Duplicate lists; the file's
// options in a column to the right of it, a label and its field on one line.
constexpr int kDistinctLeft = 60;
constexpr int kDistinctWidth = 1095;
constexpr int kOptionsLeft = 1380;
constexpr int kOptionFieldLeft = 3840;
// The number fields end at 3840 + 855 = 4695 twips, 120 short of the area's width of 4815.
constexpr int kOptionFieldWidth = 855;

}  // namespace

FormatArea::FormatArea(QWidget* parent, int left, int height, std::vector<PlacedLabel>& labels)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FormatArea"));
  // The left edge and the width are in twips and are converted here, but the height arrives in
  // pixels already.
  setGeometry(Pixels(left), 0, Pixels(kWidthTwips), height);

  Label7_ = NewLabel(this, QStringLiteral("Label7"), QStringLiteral("D&istinct"),
                     TwipsRect(kDistinctLeft, 1275, kDistinctWidth, 255), kOptionsLeft, labels);
  for (int k = 0; k < kKeyRows; ++k) {
    QLineEdit* box = NewTextBox(this, QStringLiteral("Distinct_%1").arg(k),
                                QStringLiteral("Index %1 Distinct").arg(k + 1),
                                TwipsRect(kDistinctLeft, RowFieldTop(k), kDistinctWidth, 270));
    box->setToolTip(DistinctTip());
    // Closed until SetLinked opens it, as every Duplicate list starts at "No".
    box->setEnabled(false);
    connect(box, &QLineEdit::textChanged, this, &FormatArea::Changed);
    connect(box, &QLineEdit::returnPressed, this, &FormatArea::EnterPressed);
    Distinct_[k] = box;
  }
  Label7_->setBuddy(Distinct_[0]);

  // The options stand 360 twips apart, from 120 to 1920. Their access keys work in the same window
  // as those of the classic controls, so a new letter must be free in both places.
  System_Data_ = NewOption(QStringLiteral("System_Data"), QStringLiteral("&System Data"), 120,
                           SystemDataTip());
  Reserved_Pointers_ =
      NewNumber(QStringLiteral("Reserved_Pointers"), QStringLiteral("&Reserved Duplicate Pointers"),
                480, ReservedPointersTip(), labels);
  Blank_Truncation_ = NewOption(QStringLiteral("Blank_Truncation"),
                                QStringLiteral("&Blank Truncation"), 840, BlankTruncationTip());
  Vats_ = NewOption(QStringLiteral("Vats"), QStringLiteral("Variable-&Tail Allocation Tables"),
                    1200, VatsTip());
  Collating_Sequences_ = NewNumber(QStringLiteral("Collating_Sequences"),
                                   QStringLiteral("&Alternate Collating Sequences"), 1560,
                                   CollatingSequencesTip(), labels);
  Referential_Integrity_ =
      NewOption(QStringLiteral("Referential_Integrity"), QStringLiteral("Referential Inte&grity"),
                1920, ReferentialIntegrityTip());
  // Matches the record type list, which starts at "Fixed". Both check boxes must exist by now, as
  // the call uses their pointers.
  SetVariableRecords(false);
}

QCheckBox* FormatArea::NewOption(const QString& name, const QString& caption, int top,
                                 const QString& tip) {
  auto* option = new QCheckBox(caption, this);
  option->setObjectName(name);
  // The box spans label and field columns together, 3840 + 855 - 1380 = 3315 twips, so that it
  // ends where the number fields end.
  option->setGeometry(
      TwipsRect(kOptionsLeft, top, kOptionFieldLeft + kOptionFieldWidth - kOptionsLeft, 300));
  option->setToolTip(tip);
  option->setAccessibleName(ShownCaption(caption));
  option->installEventFilter(this);
  // The toggled signal also fires when ShowInputs changes the tick, where clicked would report
  // only the user's own action.
  connect(option, &QCheckBox::toggled, this, &FormatArea::Changed);
  return option;
}

QLineEdit* FormatArea::NewNumber(const QString& name, const QString& caption, int top,
                                 const QString& tip, std::vector<PlacedLabel>& labels) {
  // The label stands 60 twips below the top of its field, as beside the classic fields: a field at
  // 480 has its label at 540.
  QLabel* label = NewLabel(this, name + QStringLiteral("_Label"), caption,
                           TwipsRect(kOptionsLeft, top + 60, 2340, 255), kOptionFieldLeft, labels);
  QLineEdit* box = NewTextBox(this, name, ShownCaption(caption),
                              TwipsRect(kOptionFieldLeft, top, kOptionFieldWidth, 270));
  label->setBuddy(box);
  box->setToolTip(tip);
  connect(box, &QLineEdit::textChanged, this, &FormatArea::Changed);
  connect(box, &QLineEdit::returnPressed, this, &FormatArea::EnterPressed);
  return box;
}

// The row counts from 0 and must be below kKeyRows; the array access does not check it.
void FormatArea::SetLinked(int row, bool linked) {
  Distinct_[row]->setEnabled(linked);
}

void FormatArea::SetVariableRecords(bool variable) {
  Blank_Truncation_->setEnabled(variable);
  Vats_->setEnabled(variable);
}

// Texts go over as typed, empty ones included. Only the format's own members are written, so the
// caller fills in the rest.
void FormatArea::FillInputs(InputsRecord& inputs) const {
  for (int k = 0; k < kKeyRows; ++k) {
    inputs.keyDistinct[k] = Distinct_[k]->text().toStdString();
  }
  inputs.systemData = System_Data_->isChecked();
  inputs.reservedDuplicatePointers = Reserved_Pointers_->text().toStdString();
  inputs.blankTruncation = Blank_Truncation_->isChecked();
  inputs.variableTailAllocationTables = Vats_->isChecked();
  inputs.alternateCollatingSequences = Collating_Sequences_->text().toStdString();
  inputs.referentialIntegrity = Referential_Integrity_->isChecked();
}

// Each value that differs from the one shown emits Changed, which makes the input window disable
// Next. LoadInputs therefore calculates only after this call. Which controls are enabled is not
// touched here.
void FormatArea::ShowInputs(const InputsRecord& inputs) {
  for (int k = 0; k < kKeyRows; ++k) {
    Distinct_[k]->setText(QString::fromStdString(inputs.keyDistinct[k]));
  }
  System_Data_->setChecked(inputs.systemData);
  Reserved_Pointers_->setText(QString::fromStdString(inputs.reservedDuplicatePointers));
  Blank_Truncation_->setChecked(inputs.blankTruncation);
  Vats_->setChecked(inputs.variableTailAllocationTables);
  Collating_Sequences_->setText(QString::fromStdString(inputs.alternateCollatingSequences));
  Referential_Integrity_->setChecked(inputs.referentialIntegrity);
}

// SetTabOrder chains these between the last key row and Calculate, so an option missing from the
// list would get no place in that order.
std::vector<QWidget*> FormatArea::Options() const {
  return {System_Data_, Reserved_Pointers_,   Blank_Truncation_,
          Vats_,        Collating_Sequences_, Referential_Integrity_};
}

bool FormatArea::eventFilter(QObject* watched, QEvent* event) {
  // A check box lets Enter pass unused, as a list does.
  if (IsEnterKey(*event) && qobject_cast<QCheckBox*>(watched) != nullptr) {
    emit EnterPressed();
    // Returning true ends the key press here, so that one Enter is not handled a second time
    // further up.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace vandrel::ui
