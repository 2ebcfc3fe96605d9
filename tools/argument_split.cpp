#include "tools/argument_split.h"

#include <algorithm>

namespace vandrel::report {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

Result<std::vector<std::string>, ArgumentFault> SplitTextOptions(
    const std::vector<std::string>& args, const OptionNames& names) {
  std::vector<std::string> out;
  out.reserve(args.size() + 8);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      out.insert(out.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
      break;
    }
    if (Contains(names.texts, arg)) {
      if (i + 1 == args.size()) {
        return ArgumentFault{ArgumentFault::Kind::MissingValue, arg, ""};
      }
      out.push_back(arg);
      out.push_back(args[++i]);  // the value, whatever it looks like
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = equals == std::string::npos ? std::string() : arg.substr(0, equals);
    if (Contains(names.texts, name)) {
      out.push_back(name);
      out.push_back(arg.substr(equals + 1));
      continue;
    }
    if (Contains(names.flags, name)) {
      return ArgumentFault{ArgumentFault::Kind::FlagWithValue, name, arg.substr(equals + 1)};
    }
    out.push_back(arg);
  }
  return out;
}

}  // namespace vandrel::report
