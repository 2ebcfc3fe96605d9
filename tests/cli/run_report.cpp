#include "tests/cli/run_report.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vandrel::test {

std::string ExpectedReport(const std::string& name) {
  std::ifstream file(std::string(VANDREL_EXPECTED_DIR) + "/" + name, std::ios::binary);
  if (!file) {
    throw std::runtime_error("missing expected report " + name);
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string WithCrLf(const std::string& text) {
  std::string crlf;
  crlf.reserve(text.size() + text.size() / 40);
  for (const char c : text) {
    if (c == '\n') {
      crlf += '\r';
    }
    crlf += c;
  }
  return crlf;
}

}  // namespace vandrel::test
