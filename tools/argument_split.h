#pragma once

#include <string>
#include <vector>

namespace vandrel::report {

// The options that take a text, by their long names ("--count").
const std::vector<std::string>& TextOptionNames();

// Rewrites every "--opt=TEXT" of a text-taking option into the two arguments "--opt" "TEXT".
// The option parser takes the argument after "--opt" verbatim, even when it is empty or begins
// with "-", but it would read an empty "--opt=" as a missing value and take the next argument
// instead. The argument that follows a bare "--opt" is a value and is passed on untouched, as is
// everything after "--". args excludes the program name.
std::vector<std::string> SplitTextOptions(const std::vector<std::string>& args);

}  // namespace vandrel::report
