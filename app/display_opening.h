#pragma once

// Qt ends the program with an abort, and its advice to reinstall, when it cannot open the
// display: a display that is named but not there, a Wayland display without its plugin, a
// platform that does not exist. While Qt opens its platform, such a failure ends the program
// instead with one line and exit status 1; the messages Qt writes on the way are held back, and
// written as usual once the display is open.

#include <string>

namespace vandrel::app {

class DisplayOpening {
 public:
  // `failure`: the line to write on standard error when the display cannot be opened.
  explicit DisplayOpening(std::string failure);
  ~DisplayOpening();
  DisplayOpening(const DisplayOpening&) = delete;
  DisplayOpening& operator=(const DisplayOpening&) = delete;

  // The display is open: Qt's messages go their usual way again, the held ones first.
  void Opened();

 private:
  bool open_ = false;
};

}  // namespace vandrel::app
