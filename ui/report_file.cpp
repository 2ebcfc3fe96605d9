#include "ui/report_file.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>
#include <memory>

#include "tools/report_output.h"

namespace vandrel::ui {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// vandrel-report's own writer makes the document, so that the two cannot differ; it writes to a
// stream, which a temporary file stands in for.
Result<QByteArray, QString> JsonOf(const ReportSource& report) {
  const QString failed = QStringLiteral("The report could not be made as JSON.");
  const std::unique_ptr<std::FILE, FileCloser> out(std::tmpfile());
  const std::unique_ptr<std::FILE, FileCloser> err(std::tmpfile());
  if (!out || !err) {
    return failed;
  }
  report::ReportOptions options;
  options.inputs = report.inputs;
  options.next = report.tables - 1;
  options.output = report::OutputFormat::Json;
  // A report on screen holds only tables within the limits, so the writer meets none beyond.
  if (report::WriteJsonReport(options, out.get(), err.get()) != 0 ||
      std::fseek(out.get(), 0, SEEK_END) != 0) {
    return failed;
  }
  const long size = std::ftell(out.get());
  if (size < 0 || std::fseek(out.get(), 0, SEEK_SET) != 0) {
    return failed;
  }
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (std::fread(bytes.data(), 1, bytes.size(), out.get()) != static_cast<std::size_t>(size)) {
    return failed;
  }
  return bytes;
}

}  // namespace

ReportKind ReportKindOf(const QString& path) {
  return path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? ReportKind::Json
                                                                     : ReportKind::Text;
}

Result<QByteArray, QString> ReportBytes(const ReportSource& report, ReportKind kind) {
  if (report.tables < 1) {
    return QStringLiteral("There is no report to save: Calculate makes one.");
  }
  if (kind == ReportKind::Json) {
    return JsonOf(report);
  }
  return report.text.toUtf8();
}

Result<qint64, QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  const auto failure = [&path, &file] {
    return QStringLiteral("The report could not be saved as %1: %2.")
        .arg(QDir::toNativeSeparators(path), file.errorString());
  };
  if (!file.open(QIODevice::WriteOnly)) {
    return failure();
  }
  const qint64 written = file.write(bytes);
  if (written != bytes.size() || !file.commit()) {
    return failure();
  }
  return written;
}

}  // namespace vandrel::ui
