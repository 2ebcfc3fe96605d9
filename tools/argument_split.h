#pragma once

#include <string>
#include <vector>

#include "model/model_error.h"

namespace vandrel::report {

// The long names of the options ("--count"), by whether they take a value. The option parser
// says which is which.
struct OptionNames {
  std::vector<std::string> texts;  // take one text each
  std::vector<std::string> flags;  // take none
};

// An argument that the option parser is not given, because it would read it wrongly.
struct ArgumentFault {
  enum class Kind {
    FlagWithValue,  // a flag given a value, as in "--crlf=0"
    MissingValue,   // an option that takes a text, last and without one, as in "--count"
  };
  Kind kind = Kind::FlagWithValue;
  std::string option;  // "--crlf", "--count"
  std::string value;   // "0" for a flag with a value; empty for a missing one
};

// Rewrites every "--opt=TEXT" of a text-taking option into the two arguments "--opt" "TEXT".
// The option parser takes the argument after "--opt" verbatim, even when it is empty or begins
// with "-", but it would read an empty "--opt=" as a missing value and take the next argument
// instead. The argument that follows a bare "--opt" is a value and is passed on untouched, as is
// everything after "--". A flag takes no value: the first "--flag=VALUE" is reported, not
// passed on, as the parser would read some values as the flag's own and let them through. A
// bare "--opt" that ends the arguments has no value to take, and is reported too. args excludes
// the program name.
Result<std::vector<std::string>, ArgumentFault> SplitTextOptions(
    const std::vector<std::string>& args, const OptionNames& names);

}  // namespace vandrel::report
