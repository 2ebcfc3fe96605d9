#pragma once

// The "Reading the Report" window: the help for the window's user, as the program carries it,
// in a window of its own over the input window. It opens wide enough for the widest table of
// its text, or as large as the screen allows; a link in it leads to a heading of its own.

#include <QString>

class QTextBrowser;
class QWidget;

namespace vandrel::ui {

// The help's text, in Markdown: a contents list, then a "## " heading for each section.
QString HelpText();

// The anchor by which a link of the help names a heading: its letters and digits in small
// letters, a blank or a hyphen as a hyphen, every other sign left out ("A format's own inputs"
// is "a-formats-own-inputs").
QString HeadingAnchor(const QString& heading);

// Opens a new window over `owner`, not yet shown; Ctrl+W and Escape close it, and it is deleted
// when closed.
QTextBrowser* OpenReadingWindow(QWidget& owner);

}  // namespace vandrel::ui
