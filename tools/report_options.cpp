#include "tools/report_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "tools/argument_split.h"

namespace vandrel::report {
namespace {

constexpr std::size_t kMostKeys = 10;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A count of Next: decimal digits only, no sign, within 64 bits.
std::optional<int64_t> ReadNextCount(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(),
                                   [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return std::nullopt;
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// CLI11's messages are one line already; keep it so whatever they hold.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// The arguments no option took, in the order given. CLI11 keeps them so but lists them last
// first in its own message, together with the "--" that ends the options; "--" is no argument
// of its own, and only its first occurrence is that mark.
std::string NotExpected(std::vector<std::string> extras) {
  const auto mark = std::find(extras.begin(), extras.end(), "--");
  if (mark != extras.end()) {
    extras.erase(mark);
  }
  std::string message = extras.size() > 1 ? "The following arguments were not expected:"
                                          : "The following argument was not expected:";
  for (const std::string& extra : extras) {
    message += " " + extra;
  }
  return message;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CLI::App app{
      "Writes the size report of a Btrieve data file: for every page size from 512 to 4096\n"
      "bytes (or those of the --file-format) and five neighbouring record lengths, the file\n"
      "size and the spare bytes per record slot, with the best cells marked and a longer\n"
      "record proposed for each length.\n",
      "vandrel-report"};
  app.set_help_flag("--help", "Print this help and exit");
  app.footer(
      "Every TEXT is read as the matching field of the input window would read it, and may be\n"
      "empty or begin with \"-\"; \"--count TEXT\" and \"--count=TEXT\" both work. --key and\n"
      "--dup-key fill the key rows in the order given; rows not given are empty.\n"
      "\n"
      "--file-format estimates a file of one of the record manager's formats instead of the\n"
      "classic estimate: its page sizes, page header, record overhead, records per page and\n"
      "largest file (cells beyond it are marked \"!\" and never best). Only then may\n"
      "--repeating-key, --distinct, --system-data and --reserved-dup-pointers be given; in a\n"
      "format --dup-key is a key with linked duplicates.\n"
      "\n"
      "Exit status: 0 success; 1 the report could not be written; 2 usage error; 3 a table lies\n"
      "beyond the limits (the tables before it are written in full, then the reason on stderr).\n"
      "\n"
      "--format json writes one document, a table a line: {\"tables\":[...]}; beyond the limits\n"
      "it still closes, with the tables before and then \"error\":{...}.");

  std::string count, size, type = "fixed", next = "0", format = "text";
  std::string fileFormat = "classic", reservedPointers;
  std::vector<std::string> keys, duplicateKeys, repeatingKeys, distinctValues;
  bool crlf = false, version = false, systemData = false;
  app.add_option("--count", count, "Max Record Count (empty when absent)");
  app.add_option("--size", size, "Default Record Size (empty when absent)");
  app.add_option("--type", type, "Record Type, in any letter case (default fixed)")
      ->type_name("fixed|variable");
  // One value per occurrence, so that "--key 10 20" is an error rather than two keys.
  CLI::Option* keyOption =
      app.add_option("--key", keys, "A key without duplicates, of length TEXT (repeatable)")
          ->allow_extra_args(false);
  CLI::Option* duplicateKeyOption =
      app.add_option("--dup-key", duplicateKeys,
                     "A key that allows duplicates, of length TEXT (repeatable; ten keys at "
                     "most in all)")
          ->allow_extra_args(false);
  app.add_option("--file-format", fileFormat,
                 "Estimate a file of this format of the record manager, in any letter case "
                 "(default classic, the original estimate)")
      ->type_name("classic|6.x|7.x|8.x|9.0|9.5");
  CLI::Option* repeatingKeyOption =
      app.add_option("--repeating-key", repeatingKeys,
                     "In a file format: a key with repeating duplicates, of length TEXT "
                     "(repeatable)")
          ->allow_extra_args(false);
  CLI::Option* distinctOption =
      app.add_option("--distinct", distinctValues,
                     "In a file format: the distinct values of the --dup-key just before it "
                     "(default: as many as records)")
          ->allow_extra_args(false)
          ->type_name("N");
  CLI::Option* systemDataOption =
      app.add_flag("--system-data", systemData,
                   "In a file format: the file keeps system data, 8 bytes a record")
          ->disable_flag_override();
  CLI::Option* reservedOption =
      app.add_option("--reserved-dup-pointers", reservedPointers,
                     "In a file format: duplicate pointers reserved in every record, 8 bytes "
                     "each (default 0)")
          ->type_name("N");
  app.add_option("--next", next, "Also the tables of N uses of Next (default 0)")->type_name("N");
  // Flags take no value: "--crlf=0" would read as a request for LF.
  app.add_flag("--crlf", crlf, "End lines in CR LF, as the report itself does (default LF)")
      ->disable_flag_override();
  app.add_option("--format", format, "Write the report as text or as JSON (default text)")
      ->type_name("text|json");
  app.add_flag("--version", version, "Print the version and exit")->disable_flag_override();

  CommandLine result;
  result.help = app.help();
  if (!result.help.empty() && result.help.back() != '\n') {
    result.help += '\n';
  }
  // A usage error shows the help without the description above its "Usage:" line.
  result.usage = result.help.substr(std::min(result.help.find("Usage:"), result.help.size()));
  const auto usageError = [&result](std::string message) {
    result.action = CommandLine::Action::UsageError;
    result.message = OneLine(std::move(message));
    return result;
  };

  // CLI11 wants the arguments last first.
  std::vector<std::string> reversed = SplitTextOptions(args);
  std::reverse(reversed.begin(), reversed.end());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.action = CommandLine::Action::Help;
    return result;
  } catch (const CLI::ExtrasError&) {
    return usageError(NotExpected(app.remaining()));
  } catch (const CLI::ParseError& error) {
    return usageError(error.what());
  }
  if (version) {
    result.action = CommandLine::Action::Version;
    return result;
  }

  ReportOptions& options = result.options;
  const std::optional<FileFormat> chosenFormat = FileFormatNamed(Lower(fileFormat));
  if (!chosenFormat) {
    return usageError("--file-format: must be classic, 6.x, 7.x, 8.x, 9.0 or 9.5, not \"" +
                      fileFormat + "\"");
  }
  options.inputs.fileFormat = *chosenFormat;
  if (*chosenFormat == FileFormat::Classic) {
    // The classic estimate has no such inputs.
    for (const CLI::Option* option :
         {repeatingKeyOption, distinctOption, systemDataOption, reservedOption}) {
      if (option->count() > 0) {
        return usageError(option->get_name() + ": only with a --file-format other than classic");
      }
    }
  }
  options.inputs.systemData = systemData;
  options.inputs.reservedDuplicatePointers = reservedPointers;
  options.inputs.recordCount = count;
  options.inputs.recordSize = size;
  const std::string lowerType = Lower(type);
  if (lowerType == "fixed") {
    options.inputs.recordType = "Fixed";
  } else if (lowerType == "variable") {
    options.inputs.recordType = "Variable";
  } else {
    return usageError("--type: must be fixed or variable, not \"" + type + "\"");
  }

  // The key rows in the order the options were given, --key, --dup-key and --repeating-key
  // interleaved; --distinct gives the distinct values of the key row just before it.
  std::size_t row = 0, nextKey = 0, nextDuplicateKey = 0, nextRepeatingKey = 0, nextDistinct = 0;
  const CLI::Option* lastKeyOption = nullptr;
  for (const CLI::Option* option : app.parse_order()) {
    if (option == distinctOption) {
      if (lastKeyOption != duplicateKeyOption) {
        return usageError("--distinct: must follow the --dup-key whose distinct values it gives");
      }
      options.inputs.keyDistinct[row - 1] = distinctValues[nextDistinct++];
      lastKeyOption = distinctOption;
      continue;
    }
    if (option != keyOption && option != duplicateKeyOption && option != repeatingKeyOption) {
      continue;
    }
    if (row == kMostKeys) {
      const std::size_t given = keys.size() + duplicateKeys.size() + repeatingKeys.size();
      return usageError(std::string(repeatingKeys.empty()
                                        ? "--key and --dup-key"
                                        : "--key, --dup-key and --repeating-key") +
                        ": at most " + std::to_string(kMostKeys) + " keys in all, " +
                        std::to_string(given) + " given");
    }
    KeyRowText& key = options.inputs.keys[row];
    if (option == duplicateKeyOption) {
      key = {duplicateKeys[nextDuplicateKey++], "Yes"};
    } else if (option == repeatingKeyOption) {
      key = {repeatingKeys[nextRepeatingKey++], "Repeating"};
    } else {
      key = {keys[nextKey++], "No"};
    }
    lastKeyOption = option;
    ++row;
  }

  const std::optional<int64_t> nextCount = ReadNextCount(next);
  if (!nextCount) {
    return usageError("--next: must be a whole number of 0 or more, not \"" + next + "\"");
  }
  options.next = *nextCount;

  if (format == "text") {
    options.format = OutputFormat::Text;
  } else if (format == "json") {
    options.format = OutputFormat::Json;
  } else {
    return usageError("--format: must be text or json, not \"" + format + "\"");
  }
  options.crlf = crlf;
  if (crlf && options.format == OutputFormat::Json) {
    return usageError("--crlf: applies to the text format only");
  }
  return result;
}

}  // namespace vandrel::report
