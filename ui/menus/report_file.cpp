/*
 * Turns a report into bytes and puts them in a file the user picks. The path chosen in the dialog
 * goes to the caller's function, which can pass it to ReportKindOf, ReportBytes and WriteWholeFile
 * in that order. Text is saved as it stands, while JSON is built anew from the report's inputs.
 * Errors come back as messages for the user; nothing is shown from here.
 */
#include "ui/menus/report_file.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>
#include <string>

#include "model/report/report.h"
#include "model/text/byte_sink.h"
#include "ui/plan/plan_settings.h"
#include "writers/json_report.h"

namespace vandrel::ui {
namespace {

// vandrel-report's own writer makes the document, so that the two cannot differ. A report on
// screen holds only tables within the limits, so the document holds each of them; one that
// does not is refused rather than saved in part.
Result<QByteArray, QString> JsonOf(const ReportSource& report) {
  std::string document;
  StringSink sink(document);
  report::JsonWriter writer(sink);
  bool written = writer.Begin();
  // The first table comes from Calculate and each further one from a Next, so a report of 3 tables
  // asks for 2 uses of Next.
  const ReportOutcome outcome = WriteReport(report.inputs, report.tables - 1, writer);
  // End closes the document with the outcome of the run, so it must follow WriteReport; it is
  // skipped when Begin has failed.
  written = written && writer.End(outcome.failure, outcome.tables);
  if (!written || outcome.tables != report.tables) {
    return QStringLiteral(
               "The report could not be made as JSON: it holds %1 tables, and %2 of "
               "them could be built again.")
        .arg(report.tables)
        .arg(outcome.tables);
  }
  return QByteArray::fromStdString(document);
}

}  // namespace

ReportKind ReportKindOf(const QString& path) {
  return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? ReportKind::Json
                                                                     : ReportKind::Text;
}

Result<QByteArray, QString> ReportBytes(const ReportSource& report, ReportKind kind) {
  if (report.tables < 1) {
    return NoReportToSave();
  }
  if (kind == ReportKind::Json) {
    return JsonOf(report);
  }
  return report.text.toUtf8();
}

// Returns while the dialog is still open. `save` is called later, so whatever it captures must
// live as long as `owner`, whose end also drops the connection.
void OpenSaveDialog(QWidget& owner, const QString& title, const QString& name,
                    const QString& fileName, const std::function<void(const QString&)>& save) {
  const QString textFilter = QStringLiteral("Text (*.txt)");
  const QString jsonFilter = QStringLiteral("JSON, as vandrel-report writes it (*.json)");
  auto* dialog = new QFileDialog(&owner, title);
  dialog->setObjectName(name);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The toolkit's own dialog on every desktop: its file name field takes a whole path.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters({textFilter, jsonFilter});
  dialog->setDefaultSuffix(QStringLiteral("txt"));
  dialog->setDirectory(LastFolder());
  dialog->selectFile(fileName);
  // The suffix is added only to a name typed without one: "plan" becomes "plan.json" under the
  // JSON filter, and ReportKindOf then sees JSON.
  QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                   [dialog, jsonFilter](const QString& filter) {
                     dialog->setDefaultSuffix(filter == jsonFilter ? QStringLiteral("json")
                                                                   : QStringLiteral("txt"));
                   });
  // Connected before `save`, so it runs first and the folder is remembered even when saving fails.
  QObject::connect(dialog, &QFileDialog::fileSelected, &owner, &RememberFolderOf);
  QObject::connect(dialog, &QFileDialog::fileSelected, &owner, save);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->open();
}

Result<qint64, QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  // Captures the file by reference so that the error text is read at the time of failure, not
  // here.
  const auto failure = [&path, &file] {
    return QStringLiteral("The report could not be saved as %1: %2.")
        .arg(QDir::toNativeSeparators(path), file.errorString());
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return failure();
  }
  const qint64 written = file.write(bytes);
  // A short write skips the commit; the unfinished copy is then discarded with `file`, and a file
  // already at the path keeps its contents.
  if (written != bytes.size() || !file.commit()) {
    return failure();
  }
  return written;
}

}  // namespace vandrel::ui
