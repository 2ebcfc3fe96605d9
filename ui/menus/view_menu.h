#pragma once

// The View menu of the input window, "Chart" (Ctrl+G, in the answer window too) and "Compare
// Formats" (Ctrl+Shift+F, in the answer window too), and what ties their windows to the input
// window. The chart draws the latest table of the answer window's report once Calculate has shown
// it, follows Calculate and Next, keeps its table when one is refused, and closes when the answer
// window closes without a new one in its place; Next and Quit work in it too, and its caption
// says when another format is chosen than that of its table. The formats side by side are those
// of the input window's inputs, made again at each Calculate; their window closes with the input
// window.

#include "model/file_format.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace vandrel {
class Report;
}

namespace vandrel::ui {

class ChartWindow;
class CompareWindow;
class InputWindow;

// Adds the menu to the end of `bar`.
QMenu& AddViewMenu(QMenuBar& bar, InputWindow& form1);
// Ctrl+G and Ctrl+Shift+F in `window`, which has no View menu, show the chart and the formats
// as well.
void AddChartShortcut(QWidget& window, InputWindow& form1);

// Shows the one chart window of form1, opening it when it is not open, with the latest table.
ChartWindow& ShowChart(InputWindow& form1);
// The open chart window, or nullptr.
ChartWindow* OpenChart(const InputWindow& form1);

// The answer window's report has a new table: report's latest. The chart draws it.
void ChartTakesTable(InputWindow& form1, const Report& report);
// Another format is chosen in the input window: the chart's caption says whether its table is
// of that format.
void ChartFollowsFormat(InputWindow& form1, FileFormat chosen);
// The answer window is closing. Once the command that closed it is done, the chart closes too
// unless an answer window is shown again, as Calculate shows a new one.
void ChartLosesReport(InputWindow& form1);

// Shows the one window of the formats of form1, opening it when it is not open, with the rows of
// the input window's inputs as they are now.
CompareWindow& ShowFormats(InputWindow& form1);
// The open window of the formats, or nullptr.
CompareWindow* OpenFormats(const InputWindow& form1);
// Calculate was pressed: the open window of the formats shows the inputs as they are now.
void FormatsFollowCalculate(InputWindow& form1);
// The input window is closing: the window of the formats closes too.
void CloseFormats(InputWindow& form1);

}  // namespace vandrel::ui
