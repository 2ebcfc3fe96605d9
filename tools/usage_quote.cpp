#include "tools/usage_quote.h"

#include <cstddef>

#include "model/messages/quoting.h"

namespace vandrel::report {
std::string UsageQuote(std::string_view text) {
  return QuotedText(text);  // the size model's quote of a field
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) {
      out += i + 1 == texts.size() ? " and " : ", ";
    }
    out += UsageQuote(texts[i]);
  }
  return out;
}

}  // namespace vandrel::report
