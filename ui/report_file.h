#pragma once

// A report as a file: its text as the answer window shows it, or the JSON document that
// vandrel-report --output json writes for the same inputs and uses of Next.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/inputs_record.h"
#include "model/model_error.h"

namespace vandrel::ui {

enum class ReportKind { Text, Json };

// What a report is built from: the inputs of its first table and how many tables it holds.
struct ReportSource {
  InputsRecord inputs;
  int64_t tables = 0;
  QString text;  // as shown, with LF line ends
};

// The kind a file name asks for: JSON for a name ending in ".json", in any letter case, else
// text.
ReportKind ReportKindOf(const QString& path);

// The bytes of the report in that kind, or why there are none.
Result<QByteArray, QString> ReportBytes(const ReportSource& report, ReportKind kind);

// Writes the file whole or not at all: the bytes are written beside it and take its place only
// when complete. The bytes written, or a message that names the file and the reason.
Result<qint64, QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace vandrel::ui
