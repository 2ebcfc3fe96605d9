#pragma once

// Which display Qt is about to open, read from the command line and the environment as Qt reads
// them, so that the program can say, before Qt starts, that there is none, or name the one that
// could not be opened.
//
// Qt takes the platform from "-platform NAME" (the last one given), else from QT_QPA_PLATFORM,
// else its default; NAME may be a list of platforms to try ("wayland;xcb") and each may carry
// arguments ("vnc:size=800x600"). The X11 platform takes its display from "-display NAME", else
// from DISPLAY. Either option may be written with two dashes.

#include <span>
#include <string>

namespace vandrel::app {

// The environment variables that name a platform or a display; empty when not set.
struct DisplayEnvironment {
  std::string platform;        // QT_QPA_PLATFORM
  std::string xDisplay;        // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// Where a value came from, for the message that names it.
enum class Source { None, Argument, Environment };

struct DisplayRequest {
  std::string platform;  // as named, with its arguments; empty: Qt's default
  Source platformSource = Source::None;
  std::string xDisplay;  // the X display the X11 platform opens; empty: none
  Source xDisplaySource = Source::None;
  std::string waylandDisplay;  // WAYLAND_DISPLAY
};

// Reads `arguments` (argv without the program's name) and `environment` as Qt does.
DisplayRequest ReadDisplayRequest(std::span<const char* const> arguments,
                                  const DisplayEnvironment& environment);

// Whether anything names a display or a platform for Qt to try. A platform named is Qt's to
// judge (offscreen, vnc... need no display).
bool NamesADisplay(const DisplayRequest& request);

// The display that Qt tries, as the user named it: "-display :97", "DISPLAY=:98",
// "-platform wayland, WAYLAND_DISPLAY=wayland-9"...; the parts that the named platform does not
// read are left out.
std::string DisplayTried(const DisplayRequest& request);

}  // namespace vandrel::app
