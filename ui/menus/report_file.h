#pragma once

// A report as a file: its text as the answer window shows it, or the JSON document that
// vandrel-report --output json writes for the same inputs and uses of Next, made by the same
// writer.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

#include "model/inputs/report_inputs.h"
#include "model/model_error.h"

class QWidget;

namespace vandrel::ui {

enum class ReportKind { Text, Json };

// What saving says before the first Calculate.
inline QString NoReportToSave() {
  return QStringLiteral("There is no report to save: Calculate makes one.");
}

// What a report is built from: its inputs and how many tables it holds.
struct ReportSource {
  ReportInputs inputs;
  int64_t tables = 0;
  QString text;  // as shown, with LF line ends
};

// The kind a file name asks for: JSON for a name ending in ".json", in any letter case, else
// text.
ReportKind ReportKindOf(const QString& path);

// The bytes of the report in that kind, or why there are none.
Result<QByteArray, QString> ReportBytes(const ReportSource& report, ReportKind kind);

// Opens, modal to the window of `owner`, the toolkit's own Save dialog for a text or a JSON file
// (by the filter chosen, or a name ending in ".json"), captioned `title` and named `name`, that
// proposes `fileName` in the folder last used; `save` takes the path chosen. The dialog deletes
// itself when closed.
void OpenSaveDialog(QWidget& owner, const QString& title, const QString& name,
                    const QString& fileName, const std::function<void(const QString&)>& save);

// Writes the file whole or not at all: the bytes are written beside it and take its place only
// when complete. The bytes written, or a message that names the file and the reason.
Result<qint64, QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace vandrel::ui
