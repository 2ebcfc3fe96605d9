// Which display the window program says it tries, read from its command line and environment
// the way Qt reads them: the cases worked out from Qt's rules for "-platform", QT_QPA_PLATFORM,
// "-display" and DISPLAY.

#include "app/display_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vandrel::app {
namespace {

struct Case {
  const char* what;
  std::vector<const char*> arguments;
  DisplayEnvironment environment;
  bool namesADisplay;
  std::string tried;
};

// The environment: QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY.
const DisplayEnvironment kNone{"", "", ""};
const DisplayEnvironment kX98{"", ":98", ""};

const std::vector<Case> kCases{
    {"nothing named", {}, kNone, false, ""},
    {"DISPLAY alone", {}, kX98, true, "DISPLAY=:98"},
    {"-display without DISPLAY", {"-display", ":98"}, kNone, true, "-display :98"},
    {"-display before DISPLAY", {"-display", ":97"}, kX98, true, "-display :97"},
    {"--display reads as -display", {"--display", ":97"}, kX98, true, "-display :97"},
    {"the last -display counts",
     {"-display", ":96", "-display", ":97"},
     kNone,
     true,
     "-display :97"},
    {"-display without its value", {"-display"}, kNone, false, ""},
    {"an empty -display leaves DISPLAY", {"-display", ""}, kX98, true, "DISPLAY=:98"},
    {"-display=:97 is no option of Qt's", {"-display=:97"}, kNone, false, ""},
    {"the value of another option is no -display",
     {"-qwindowtitle", "-display", ":97"},
     kNone,
     false,
     ""},
    {"-title takes a value on X11", {"-title", "-display", ":97"}, kX98, true, "DISPLAY=:98"},
    {"-title takes none on another platform",
     {"-platform", "wayland", "-title", "-display", ":97"},
     kX98,
     true,
     "-platform wayland"},
    {"-name's value is not read as -display",
     {"-name", "-display", "-display", ":97"},
     kNone,
     true,
     "-display :97"},
    {"words of the program's own",
     {"report", "-display", ":97", "more"},
     kNone,
     true,
     "-display :97"},
    {"WAYLAND_DISPLAY alone", {}, {"", "", "wayland-9"}, true, "WAYLAND_DISPLAY=wayland-9"},
    {"both displays of the environment",
     {},
     {"", ":98", "wayland-9"},
     true,
     "DISPLAY=:98, WAYLAND_DISPLAY=wayland-9"},
    {"-platform alone is Qt's to judge",
     {"-platform", "offscreen"},
     kNone,
     true,
     "-platform offscreen"},
    {"--platform reads as -platform",
     {"--platform", "offscreen"},
     kNone,
     true,
     "-platform offscreen"},
    {"-platform without its name", {"-platform"}, kNone, false, ""},
    {"-platform without its name, DISPLAY set", {"-platform"}, kX98, true, "DISPLAY=:98"},
    {"-platform with arguments",
     {"-platform", "vnc:size=800x600"},
     kX98,
     true,
     "-platform vnc:size=800x600"},
    {"-platform xcb with its display",
     {"-platform", "xcb", "-display", ":97"},
     kX98,
     true,
     "-platform xcb, -display :97"},
    {"-platform XCB with arguments",
     {"-platform", "XCB:x=1"},
     kX98,
     true,
     "-platform XCB:x=1, DISPLAY=:98"},
    {"a list of platforms",
     {"-platform", "wayland;xcb"},
     {"", ":98", "wayland-9"},
     true,
     "-platform wayland;xcb, DISPLAY=:98, WAYLAND_DISPLAY=wayland-9"},
    {"wayland-egl reads WAYLAND_DISPLAY",
     {"-platform", "wayland-egl"},
     {"", ":98", "wayland-9"},
     true,
     "-platform wayland-egl, WAYLAND_DISPLAY=wayland-9"},
    {"QT_QPA_PLATFORM alone", {}, {"offscreen", "", ""}, true, "QT_QPA_PLATFORM=offscreen"},
    {"QT_QPA_PLATFORM xcb with DISPLAY",
     {},
     {"xcb", ":98", ""},
     true,
     "QT_QPA_PLATFORM=xcb, DISPLAY=:98"},
    {"-platform before QT_QPA_PLATFORM",
     {"-platform", "xcb"},
     {"nonesuch", "", ""},
     true,
     "-platform xcb"},
    {"the last -platform counts",
     {"-platform", "nonesuch", "-platform", "minimal"},
     kNone,
     true,
     "-platform minimal"},
};

TEST(DisplayRequestTest, ReadsAsQtReads) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const DisplayRequest request = ReadDisplayRequest(c.arguments, c.environment);
    EXPECT_EQ(NamesADisplay(request), c.namesADisplay);
    EXPECT_EQ(DisplayTried(request), c.tried);
  }
}

}  // namespace
}  // namespace vandrel::app
