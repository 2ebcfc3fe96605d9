#pragma once

// The input window and its answer window on the current Qt platform, driven the way a planner
// drives them: fields filled in, Calculate, then Next again and again. The benchmarks time and
// measure the report as it grows.

#include <QString>
#include <cstdint>

#include "ui/windows/input_window.h"

namespace vandrel::bench {

class ReportSession {
 public:
  // Shows the input window and fills in Record_Count, Record_Size and Length(0).
  ReportSession(const QString& recordCount, const QString& recordSize, const QString& keyLength);

  // Presses Calculate: a fresh answer window with the first table.
  void Calculate();
  // Presses Next: one more table.
  void Next();
  // Lets the windows finish what the last command started: layout, scroll bars and painting.
  static void Settle();

  // Characters in the report's text box, and tables in it (813 characters each there: the
  // model's 825 less the 12 CR of its CR LF line ends).
  int64_t ReportCharacters();
  int64_t Tables() { return ReportCharacters() / 813; }

 private:
  ui::InputWindow input_;
};

}  // namespace vandrel::bench
