#pragma once

// The Help menu of the input window: "Reading the Report" (F1 in every window of the program),
// the help for the window's user, and "About Vandrel". Both open windows of their own on top of
// the input window, which the input window closes when it goes.

class QMenu;
class QMenuBar;
class QWidget;

namespace vandrel::ui {

// Adds the menu to the end of `bar`; its windows open over `owner`.
QMenu& AddHelpMenu(QMenuBar& bar, QWidget& owner);

// Shows the one "Reading the Report" window of `owner`, opening it when it is not open.
void ShowReadingTheReport(QWidget& owner);
// Shows the About box over `owner`; it does not wait for the user to close it.
void ShowAboutVandrel(QWidget& owner);
// Closes the windows that the Help menu opened over `owner`.
void CloseHelpWindows(QWidget& owner);

}  // namespace vandrel::ui
