#pragma once

// The "Reading the Report" window: the README's sections "Reading the report" and "File
// formats", as the program carries them, in a window of its own over the input window. It opens
// wide enough for the widest table of its text, or as large as the screen allows.

class QTextBrowser;
class QWidget;

namespace vandrel::ui {

// Opens a new window over `owner`, not yet shown; Ctrl+W and Escape close it, and it is deleted
// when closed.
QTextBrowser* OpenReadingWindow(QWidget& owner);

}  // namespace vandrel::ui
