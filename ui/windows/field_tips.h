#pragma once

// What holding the mouse over a field of the input window says: what the field means, its unit
// and its range, in the classic estimate and in a file format, with the limits the model checks.

#include <QString>

namespace vandrel::ui {

QString RecordCountTip();
QString RecordSizeTip();
QString RecordTypeTip();
QString KeyLengthTip();
QString DuplicateTip();
// The fields and options that only a file format reads.
QString DistinctTip();
QString SystemDataTip();
QString ReservedPointersTip();
QString BlankTruncationTip();
QString VatsTip();
QString CollatingSequencesTip();
QString ReferentialIntegrityTip();

}  // namespace vandrel::ui
