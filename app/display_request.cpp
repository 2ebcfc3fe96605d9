#include "app/display_request.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vandrel::app {
namespace {

// An option as Qt compares it: "--name" reads as "-name".
std::string_view OptionName(std::string_view argument) {
  if (argument.starts_with("--")) {
    argument.remove_prefix(1);
  }
  return argument;
}

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// The options that Qt's start-up reads with their value before a platform opens; the value is
// consumed with the option, so that a "-display" given as a window title is no display.
constexpr std::array<std::string_view, 5> kPlatformValueOptions{
    "-platformpluginpath", "-platformtheme", "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
// Read with their value too while the platform is the X11 one.
constexpr std::array<std::string_view, 3> kX11ValueOptions{"-geometry", "-title", "-icon"};
// The X11 platform's own options with a value, "-display" among them.
constexpr std::array<std::string_view, 3> kX11PluginValueOptions{"-display", "-name", "-visual"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lowered;
}

// The names of the platforms of a list "wayland;xcb:arguments", lowered as Qt lowers them.
std::vector<std::string> PlatformNames(std::string_view platform) {
  std::vector<std::string> names;
  while (true) {
    const size_t end = platform.find(';');
    const std::string_view entry = platform.substr(0, end);
    names.push_back(Lowered(entry.substr(0, entry.find(':'))));
    if (end == std::string_view::npos) {
      return names;
    }
    platform.remove_prefix(end + 1);
  }
}

bool TriesPlatform(const DisplayRequest& request, std::string_view prefix) {
  if (request.platformSource == Source::None) {
    return true;  // Qt's default tries the X11 display, a Wayland one where the session says so
  }
  const std::vector<std::string> names = PlatformNames(request.platform);
  return std::ranges::any_of(names, [prefix](const std::string& name) {
    return prefix == "xcb" ? name == prefix : name.starts_with(prefix);
  });
}

}  // namespace

DisplayRequest ReadDisplayRequest(std::span<const char* const> arguments,
                                  const DisplayEnvironment& environment) {
  DisplayRequest request;
  if (!environment.platform.empty()) {
    request.platform = environment.platform;
    request.platformSource = Source::Environment;
  }
  // First Qt's start-up takes its options out of the command line, then the X11 platform reads
  // what is left.
  std::vector<std::string_view> left;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i] == nullptr ? "" : arguments[i];
    const std::string_view name = OptionName(argument);
    const bool x11 = request.platformSource == Source::None || request.platform.starts_with("xcb");
    const bool hasValue = i + 1 < arguments.size() && arguments[i + 1] != nullptr;
    // A word that is no option cannot be one of these names.
    if (name == "-platform") {
      if (hasValue) {
        request.platform = arguments[++i];
        request.platformSource = Source::Argument;
      }
    } else if (IsOneOf(name, kPlatformValueOptions) || (x11 && IsOneOf(name, kX11ValueOptions))) {
      i += hasValue ? 1 : 0;
    } else {
      left.push_back(argument);
    }
  }
  for (size_t i = 0; i + 1 < left.size(); ++i) {
    const std::string_view name = OptionName(left[i]);
    if (name == "-display" && !left[i + 1].empty()) {
      request.xDisplay = left[i + 1];
      request.xDisplaySource = Source::Argument;
    }
    if (IsOneOf(name, kX11PluginValueOptions)) {
      ++i;
    }
  }
  if (request.xDisplaySource == Source::None && !environment.xDisplay.empty()) {
    request.xDisplay = environment.xDisplay;
    request.xDisplaySource = Source::Environment;
  }
  request.waylandDisplay = environment.waylandDisplay;
  return request;
}

bool NamesADisplay(const DisplayRequest& request) {
  return request.platformSource != Source::None || !request.xDisplay.empty() ||
         !request.waylandDisplay.empty();
}

std::string DisplayTried(const DisplayRequest& request) {
  std::vector<std::string> parts;
  if (request.platformSource == Source::Argument) {
    parts.push_back("-platform " + request.platform);
  } else if (request.platformSource == Source::Environment) {
    parts.push_back("QT_QPA_PLATFORM=" + request.platform);
  }
  if (TriesPlatform(request, "xcb") && !request.xDisplay.empty()) {
    parts.push_back((request.xDisplaySource == Source::Argument ? "-display " : "DISPLAY=") +
                    request.xDisplay);
  }
  if (TriesPlatform(request, "wayland") && !request.waylandDisplay.empty()) {
    parts.push_back("WAYLAND_DISPLAY=" + request.waylandDisplay);
  }
  std::string tried;
  for (const std::string& part : parts) {
    tried += (tried.empty() ? "" : ", ") + part;
  }
  return tried;
}

}  // namespace vandrel::app
