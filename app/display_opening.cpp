#include "app/display_opening.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace vandrel::app {
namespace {

// A copy of a context string that may be null.
using ContextText = std::optional<std::string>;

ContextText Copy(const char* text) {
  return text == nullptr ? ContextText() : ContextText(text);
}

const char* Text(const ContextText& text) {
  return text ? text->c_str() : nullptr;
}

struct HeldMessage {
  QtMsgType type;
  ContextText file;
  int line;
  ContextText function;
  ContextText category;
  QString text;
};

// A message handler is a plain function: what it needs lives here, for the one opening.
std::string failureLine;
std::vector<HeldMessage> held;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt aborts once a handler returns from a fatal message.
    std::fputs(failureLine.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }
  held.push_back({type, Copy(context.file), context.line, Copy(context.function),
                  Copy(context.category), text});
}

}  // namespace

DisplayOpening::DisplayOpening(std::string failure) {
  failureLine = std::move(failure);
  held.clear();
  qInstallMessageHandler(HoldMessage);
}

DisplayOpening::~DisplayOpening() {
  Opened();
}

void DisplayOpening::Opened() {
  if (open_) {
    return;
  }
  open_ = true;
  qInstallMessageHandler(nullptr);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(Text(message.file), message.line, Text(message.function),
                                     Text(message.category));
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace vandrel::app
