#include "tools/argument_split.h"

#include <algorithm>

namespace vandrel::report {

const std::vector<std::string>& TextOptionNames() {
  static const std::vector<std::string> names = {"--count",
                                                 "--size",
                                                 "--type",
                                                 "--key",
                                                 "--dup-key",
                                                 "--next",
                                                 "--format",
                                                 "--file-format",
                                                 "--repeating-key",
                                                 "--distinct",
                                                 "--reserved-dup-pointers"};
  return names;
}

std::vector<std::string> SplitTextOptions(const std::vector<std::string>& args) {
  const std::vector<std::string>& names = TextOptionNames();
  std::vector<std::string> out;
  out.reserve(args.size() + 8);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (std::find(names.begin(), names.end(), arg) != names.end()) {
      out.push_back(arg);
      if (i + 1 < args.size()) {
        out.push_back(args[++i]);  // the value, whatever it looks like
      }
      continue;
    }
    const std::size_t equals = arg.find('=');
    if (equals != std::string::npos &&
        std::find(names.begin(), names.end(), arg.substr(0, equals)) != names.end()) {
      out.push_back(arg.substr(0, equals));
      out.push_back(arg.substr(equals + 1));
      continue;
    }
    out.push_back(arg);
  }
  return out;
}

}  // namespace vandrel::report
