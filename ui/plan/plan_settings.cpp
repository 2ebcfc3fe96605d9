/*
 * Reads and writes a list of plan paths and one folder under two keys of an INI settings store.
 * Each function opens the store anew, so nothing is cached here between calls. Changes to the list
 * read it through RecentPlans and write it back through KeepRecent, and both cut it to the bound.
 */
#include "ui/plan/plan_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vandrel::ui {
namespace {

const QString kRecentKey = QStringLiteral("recentPlans");
const QString kFolderKey = QStringLiteral("lastFolder");

QSettings VandrelSettings() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vandrel"),
                   QStringLiteral("Vandrel"));
}

void KeepRecent(QStringList recent) {
  while (recent.size() > kMostRecentPlans) {
    recent.removeLast();
  }
  VandrelSettings().setValue(kRecentKey, recent);
}

}  // namespace

QStringList RecentPlans() {
  QStringList recent = VandrelSettings().value(kRecentKey).toStringList();
  while (recent.size() > kMostRecentPlans) {
    recent.removeLast();
  }
  return recent;
}

void AddRecentPlan(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList recent = RecentPlans();
  // Entries are matched as absolute paths, so a plan already listed moves to the head instead of
  // appearing twice.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  KeepRecent(recent);
}

void ForgetRecentPlan(const QString& path) {
  QStringList recent = RecentPlans();
  recent.removeAll(QFileInfo(path).absoluteFilePath());
  KeepRecent(recent);
}

QString LastFolder() {
  const QString folder = VandrelSettings().value(kFolderKey).toString();
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RememberFolderOf(const QString& filePath) {
  VandrelSettings().setValue(kFolderKey, QFileInfo(filePath).absolutePath());
}

}  // namespace vandrel::ui
