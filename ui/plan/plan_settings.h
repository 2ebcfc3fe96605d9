#pragma once

// What Vandrel keeps between runs, and nothing else: the plans opened or saved last, and the
// folder its file dialogs last led to. Both live in the user's settings of "Vandrel", in the INI
// format on every desktop.

#include <QString>
#include <QStringList>

namespace vandrel::ui {

// How many recent plans File > Open Recent offers.
inline constexpr int kMostRecentPlans = 8;

// The recent plans, the latest first; at most kMostRecentPlans.
QStringList RecentPlans();
// Puts the plan at the head of the recent plans (once), dropping the oldest beyond the bound.
void AddRecentPlan(const QString& path);
// Takes a plan off the recent plans (one that could not be opened).
void ForgetRecentPlan(const QString& path);

// The folder a file dialog starts in: the one last used, else the home folder.
QString LastFolder();
// Keeps the folder of the file chosen in a dialog.
void RememberFolderOf(const QString& filePath);

}  // namespace vandrel::ui
