#include "tools/report_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "model/inputs/report_inputs.h"
#include "model/messages/limit_messages.h"
#include "model/table/estimate_rules.h"
#include "tools/argument_split.h"
#include "tools/usage_quote.h"

namespace vandrel::report {
namespace {

constexpr const char* kDescription =
    "Writes the size report of a Btrieve data file: for every page size from 512 to 4096\n"
    "bytes (or those of the --file-format) and five neighbouring record lengths, the file\n"
    "size and the spare bytes per record slot, with the best cells marked and a longer\n"
    "record proposed for each length.\n";

constexpr int64_t kMostNext = std::numeric_limits<int64_t>::max();

// Why the command line cannot be run: one line, without its line end.
struct UsageError {
  std::string message;
};

// The values of the options as given, before they are checked.
struct GivenOptions {
  std::string count, size, type = "fixed", next = "0", output = "text", oldOutput;
  std::string fileFormat = "classic", reservedPointers, collatingSequences;
  std::vector<std::string> keys, duplicateKeys, repeatingKeys, distinctValues;
  bool crlf = false, version = false, systemData = false;
  bool blankTruncation = false, vats = false, referentialIntegrity = false;
  bool compare = false;
  bool warnings = false;
  std::string planFile, entry;
};

// The options whose order or presence the checks look at.
struct OptionHandles {
  const CLI::Option* key = nullptr;
  const CLI::Option* duplicateKey = nullptr;
  const CLI::Option* repeatingKey = nullptr;
  const CLI::Option* distinct = nullptr;
  // Those that only a file format other than classic reads.
  std::vector<const CLI::Option*> formatOnly;
  // Those that only variable-length records have.
  std::vector<const CLI::Option*> variableOnly;
  const CLI::Option* output = nullptr;
  const CLI::Option* oldOutput = nullptr;  // --format, the old name of --output
  const CLI::Option* fileFormat = nullptr;
  const CLI::Option* compare = nullptr;
  // The inputs that a plan's entries give instead, in the order they were added.
  std::vector<const CLI::Option*> inputs;
  const CLI::Option* plan = nullptr;
  const CLI::Option* entry = nullptr;
};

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

// How often an option was given, when more than once: "twice", "3 times".
std::string Times(std::size_t count) {
  return count == 2 ? "twice" : std::to_string(count) + " times";
}

// The arguments no option took, in the order given, each quoted. CLI11 keeps them so but lists
// them last first in its own message, together with the "--" that ends the options; "--" is no
// argument of its own, and only its first occurrence is that mark.
std::string NotExpected(std::vector<std::string> extras) {
  const auto mark = std::find(extras.begin(), extras.end(), "--");
  if (mark != extras.end()) {
    extras.erase(mark);
  }
  std::string message = extras.size() > 1 ? "The following arguments were not expected:"
                                          : "The following argument was not expected:";
  for (const std::string& extra : extras) {
    message += " " + UsageQuote(extra);
  }
  return message;
}

// The words of a paragraph of the help, wrapped into lines of at most kHelpWidth characters.
std::string Wrapped(std::string_view paragraph) {
  constexpr std::size_t kHelpWidth = 89;
  std::string text;
  std::size_t lineStart = 0;
  while (!paragraph.empty()) {
    const std::size_t blank = std::min(paragraph.find(' '), paragraph.size());
    const std::string_view word = paragraph.substr(0, blank);
    if (text.size() > lineStart && text.size() - lineStart + 1 + word.size() > kHelpWidth) {
      text += '\n';
      lineStart = text.size();
    } else if (text.size() > lineStart) {
      text += ' ';
    }
    text += word;
    paragraph.remove_prefix(std::min(blank + 1, paragraph.size()));
  }
  return text + '\n';
}

// "--a, --b and --c": the names of the options, as a sentence lists them.
std::string NamesInWords(const std::vector<const CLI::Option*>& options) {
  std::string words;
  for (std::size_t i = 0; i < options.size(); ++i) {
    words += i == 0 ? "" : i + 1 == options.size() ? " and " : ", ";
    words += options[i]->get_name();
  }
  return words;
}

// What the help says after the options; the options that only a file format reads are named
// from the one list of them.
std::string HelpFooter(const std::vector<const CLI::Option*>& formatOnly) {
  return "Every TEXT is read as the matching field of the input window would read it, and may be\n"
         "empty or begin with \"-\"; \"--count TEXT\" and \"--count=TEXT\" both work. --key,\n"
         "--dup-key and --repeating-key fill the key rows in the order given; rows not given are\n"
         "empty.\n"
         "\n" +
         Wrapped(
             "--file-format estimates a file of one of the record manager's formats instead of "
             "the classic estimate: its page sizes, page header, record overhead, records "
             "per page and largest file (cells beyond it are marked \"!\" and never best). "
             "Only then, or with --compare, may " +
             NamesInWords(formatOnly) +
             " be given; in a format --dup-key is a key with linked duplicates, and the "
             "whole of every TEXT and N must be a number (\"1,000,000\" is one, \"20abc\" is "
             "not).") +
         "\n" +
         Wrapped(
             "--compare writes instead one table of every format for the same inputs: for "
             "6.x, 7.x, 8.x, 9.0 and 9.5 the best page size of the Default Record Size, its "
             "file size, spare bytes and total pages, the most records and the largest file "
             "at that page size and the share of it that the file takes, the smallest file "
             "marked \"*\"; \"-\" and the reason where no page size fits or the format "
             "refuses the inputs. The format-only options apply to every format; "
             "--file-format and --next other than 0 do not go with it. With --output json it "
             "writes {\"compare\":{\"inputs\":{...},\"formats\":[...]}}. Its exit status is "
             "0, or 1 when it cannot be written: a format that refuses the inputs is a row "
             "of the table.") +
         "\n" +
         Wrapped(
             "--plan FILE writes instead the summary of a plan file (.vandrel, as the window "
             "saves it): a row for each entry with its format, record count and record size, "
             "the best page size of its Default Record Size, its file size, the most records "
             "at that page size, the share of the format's largest file that the file takes "
             "and the years until it is full at the entry's growthPerYear; then the number of "
             "entries and the sum of their file sizes. An entry that cannot be sized has \"-\" "
             "and the reason, and the exit status is then 3. With --output json it writes "
             "{\"plan\":{\"name\":...,\"files\":[...],\"total\":{...}}}, an entry a line. "
             "--plan FILE --entry NAME writes that entry's whole report instead, as its inputs "
             "given as options would, with --next, --output, --crlf and --warnings. The input "
             "options and --compare do not go with --plan; --next other than 0 and --warnings "
             "only with --entry.") +
         "\n" +
         std::string(
             "A format's table opens with the inputs it was built from and closes with \"Most\": "
             "the\n"
             "most records its best cells hold within the largest file; in a column without one, "
             "the\n"
             "most of its cells, marked \"!\", with their page size on the line below. A file "
             "holds\n"
             "at most 4,294,967,295 records. In its JSON every cell whose record and keys fit "
             "holds\n"
             "mostRecords, and every cell that does not fit the fault that keeps it from "
             "fitting.\n"
             "\n"
             "Exit status: 0 success; 1 the report could not be written (a closed pipe ends the "
             "program\n"
             "by SIGPIPE instead); 2 usage error; 3 a table lies beyond the limits (the tables "
             "before it\n"
             "are written in full, then the reason on stderr), or an entry of a plan cannot be "
             "sized;\n"
             "4 the plan file cannot be read, or has no entry of that name.\n"
             "\n"
             "--output json writes one document, a table a line: {\"tables\":[...]}; beyond the "
             "limits\n"
             "it still closes, with the tables before and then \"error\":{...}.");
}

// The options of vandrel-report, their help, and where each one's value goes.
OptionHandles AddOptions(CLI::App& app, GivenOptions& given) {
  app.set_help_flag("--help", "Print this help and exit");
  OptionHandles handles;
  const CLI::Option* count =
      app.add_option("--count", given.count, "Max Record Count (empty when absent)");
  const CLI::Option* size =
      app.add_option("--size", given.size, "Default Record Size (empty when absent)");
  const CLI::Option* type =
      app.add_option("--type", given.type, "Record Type, in any letter case (default fixed)")
          ->type_name("fixed|variable");
  // One value per occurrence, so that "--key 10 20" is an error rather than two keys.
  handles.key =
      app.add_option("--key", given.keys, "A key without duplicates, of length TEXT (repeatable)")
          ->allow_extra_args(false);
  handles.duplicateKey =
      app.add_option("--dup-key", given.duplicateKeys,
                     "A key that allows duplicates, of length TEXT (repeatable; ten keys at "
                     "most in all)")
          ->allow_extra_args(false);
  handles.fileFormat =
      app.add_option("--file-format", given.fileFormat,
                     "Estimate a file of this format of the record manager, in any letter case "
                     "(default classic, the original estimate)")
          ->type_name("classic|6.x|7.x|8.x|9.0|9.5");
  handles.repeatingKey =
      app.add_option("--repeating-key", given.repeatingKeys,
                     "In a file format: a key with repeating duplicates, of length TEXT "
                     "(repeatable)")
          ->allow_extra_args(false);
  handles.distinct =
      app.add_option("--distinct", given.distinctValues,
                     "In a file format: the distinct values of the --dup-key just before it "
                     "(default: as many as records)")
          ->allow_extra_args(false)
          ->type_name("N");
  const CLI::Option* systemData =
      app.add_flag("--system-data", given.systemData,
                   "In a file format: the file keeps system data, 8 bytes a record");
  const CLI::Option* reserved =
      app.add_option("--reserved-dup-pointers", given.reservedPointers,
                     "In a file format: duplicate pointers reserved in every record, 8 bytes "
                     "each (default 0)")
          ->type_name("N");
  const CLI::Option* blankTruncation =
      app.add_flag("--blank-truncation", given.blankTruncation,
                   "In a file format, with --type variable: trailing blanks are not stored, 2 "
                   "bytes a record (4 with --vats)");
  const CLI::Option* vats =
      app.add_flag("--vats", given.vats,
                   "In a file format, with --type variable: the file uses variable-tail "
                   "allocation tables");
  const CLI::Option* collatingSequences =
      app.add_option("--acs-pages", given.collatingSequences,
                     "In a file format: a page for each of N alternate collating sequences, 0 "
                     "to the number of keys (default 0)")
          ->type_name("N");
  const CLI::Option* referentialIntegrity =
      app.add_flag("--referential-integrity", given.referentialIntegrity,
                   "In a file format: a page for the file's referential integrity definitions");
  handles.formatOnly = {
      handles.repeatingKey, handles.distinct,    systemData, reserved, blankTruncation, vats,
      collatingSequences,   referentialIntegrity};
  handles.variableOnly = {blankTruncation, vats};
  handles.compare =
      app.add_flag("--compare", given.compare,
                   "Compare the formats: the best page size of each format side by side");
  handles.inputs = {count,
                    size,
                    type,
                    handles.key,
                    handles.duplicateKey,
                    handles.fileFormat,
                    handles.repeatingKey,
                    handles.distinct,
                    systemData,
                    reserved,
                    blankTruncation,
                    vats,
                    collatingSequences,
                    referentialIntegrity,
                    handles.compare};
  handles.plan = app.add_option("--plan", given.planFile,
                                "Write the summary of the plan in FILE instead of a report: each "
                                "entry's best page size and file size, and their total")
                     ->type_name("FILE");
  handles.entry = app.add_option("--entry", given.entry,
                                 "With --plan: the whole report of the plan's entry NAME, as its "
                                 "inputs given as options would write it")
                      ->type_name("NAME");
  app.add_option("--next", given.next, "Also the tables of N uses of Next (default 0)")
      ->type_name("N");
  app.add_flag("--warnings", given.warnings,
               "Say on standard error where a classic table meets a limit of the classic "
               "estimate");
  app.add_flag("--crlf", given.crlf, "End lines in CR LF, as the report itself does (default LF)");
  handles.output =
      app.add_option("--output", given.output, "Write the report as text or as JSON (default text)")
          ->type_name("text|json");
  handles.oldOutput = app.add_option("--format", given.oldOutput, "The old name of --output")
                          ->type_name("text|json");
  app.add_flag("--version", given.version, "Print the version and exit");
  app.footer(HelpFooter(handles.formatOnly));
  return handles;
}

// The long names of the options, as the parser knows them: those that take a value, and the
// flags, which take none.
OptionNames NamesOf(const CLI::App& app) {
  OptionNames names;
  for (const CLI::Option* option : app.get_options()) {
    std::vector<std::string>& kind = option->get_expected_max() > 0 ? names.texts : names.flags;
    for (const std::string& name : option->get_lnames()) {
      kind.push_back("--" + name);
    }
  }
  return names;
}

// The help, ending in a line end.
std::string HelpText(const CLI::App& app) {
  std::string help = app.help();
  if (!help.empty() && help.back() != '\n') {
    help += '\n';
  }
  return help;
}

// The usage error of an argument that the parser is not given.
UsageError FaultOf(const CLI::App& app, const ArgumentFault& fault) {
  if (fault.kind == ArgumentFault::Kind::MissingValue) {
    return UsageError{fault.option + ": wants a value (" +
                      app.get_option(fault.option)->get_type_name() + ")"};
  }
  return UsageError{fault.option + ": a flag takes no value, not " + UsageQuote(fault.value)};
}

// An option that takes one value given more than once, with the values given; the first such
// option in the order they were added, where the parser stops too.
std::optional<UsageError> GivenMoreThanOnce(const CLI::App& app) {
  for (const CLI::Option* option : app.get_options()) {
    if (option->get_items_expected_max() == 1 && option->count() > 1) {
      return UsageError{option->get_name() + ": given " + Times(option->count()) + ", " +
                        QuotedList(option->results()) + "; give it once"};
    }
  }
  return std::nullopt;
}

// Runs the parser over the arguments: Run when there are options to check, Help or Version
// when they ask for that alone.
Result<CommandLine::Action, UsageError> Parse(CLI::App& app, const std::vector<std::string>& args) {
  const Result<std::vector<std::string>, ArgumentFault> split =
      SplitTextOptions(args, NamesOf(app));
  if (!split.ok()) {
    return FaultOf(app, split.error());
  }
  // CLI11 wants the arguments last first.
  std::vector<std::string> reversed = split.value();
  std::reverse(reversed.begin(), reversed.end());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return CommandLine::Action::Help;
  } catch (const CLI::ExtrasError&) {
    return UsageError{NotExpected(app.remaining())};
  } catch (const CLI::ParseError& error) {
    // With the arguments split as above, an option given too often is the one error left that
    // the parser raises for these options. Another would come only with new kinds of options;
    // it keeps the parser's words, and the fuzz target fails on it.
    if (std::optional<UsageError> repeated = GivenMoreThanOnce(app)) {
      return *repeated;
    }
    return UsageError{std::string("cannot read the command line: ") + error.what()};
  }
  return app.count("--version") > 0 ? CommandLine::Action::Version : CommandLine::Action::Run;
}

// The usage error of a --distinct given after another for the same --dup-key: the values of
// all the --distinct given for it, from the first at parse_order()[first] up to the next key.
UsageError DistinctRepeated(const CLI::App& app, const OptionHandles& handles,
                            const GivenOptions& given, std::size_t first, std::size_t firstValue) {
  const std::vector<CLI::Option*>& order = app.parse_order();
  std::vector<std::string> values;
  for (std::size_t i = first; i < order.size(); ++i) {
    const CLI::Option* option = order[i];
    if (option == handles.key || option == handles.duplicateKey || option == handles.repeatingKey) {
      break;
    }
    if (option == handles.distinct) {
      values.push_back(given.distinctValues[firstValue + values.size()]);
    }
  }
  return UsageError{"--distinct: given " + Times(values.size()) + " for one --dup-key (" +
                    QuotedList(values) + ")"};
}

// Fills the key rows in the order the options were given, --key, --dup-key and
// --repeating-key interleaved; --distinct gives the distinct values of the key row just before
// it. Nothing when the rows are filled.
std::optional<UsageError> ReadKeyRows(const CLI::App& app, const OptionHandles& handles,
                                      const GivenOptions& given, InputsRecord& inputs) {
  std::size_t row = 0, nextKey = 0, nextDuplicateKey = 0, nextRepeatingKey = 0, nextDistinct = 0;
  const CLI::Option* lastKeyOption = nullptr;
  std::size_t lastDistinct = 0;  // where in parse_order() the last --distinct stands
  const std::vector<CLI::Option*>& order = app.parse_order();
  for (std::size_t at = 0; at < order.size(); ++at) {
    const CLI::Option* option = order[at];
    if (option == handles.distinct) {
      if (lastKeyOption == handles.distinct) {
        return DistinctRepeated(app, handles, given, lastDistinct, nextDistinct - 1);
      }
      if (lastKeyOption != handles.duplicateKey) {
        return UsageError{"--distinct: must follow the --dup-key whose distinct values it gives"};
      }
      if (!ReadField(inputs.keys[row - 1].length, NumberRule::Entire).given) {
        return UsageError{"--distinct: follows an empty --dup-key, which is no key"};
      }
      inputs.keyDistinct[row - 1] = given.distinctValues[nextDistinct++];
      lastKeyOption = handles.distinct;
      lastDistinct = at;
      continue;
    }
    if (option != handles.key && option != handles.duplicateKey && option != handles.repeatingKey) {
      continue;
    }
    if (row == inputs.keys.size()) {
      const std::size_t keys =
          given.keys.size() + given.duplicateKeys.size() + given.repeatingKeys.size();
      return UsageError{std::string(given.repeatingKeys.empty()
                                        ? "--key and --dup-key"
                                        : "--key, --dup-key and --repeating-key") +
                        ": at most " + std::to_string(inputs.keys.size()) + " keys in all, " +
                        std::to_string(keys) + " given"};
    }
    KeyRowText& key = inputs.keys[row];
    if (option == handles.duplicateKey) {
      key = {given.duplicateKeys[nextDuplicateKey++], DuplicateKind::Linked};
    } else if (option == handles.repeatingKey) {
      key = {given.repeatingKeys[nextRepeatingKey++], DuplicateKind::Repeating};
    } else {
      key = {given.keys[nextKey++], DuplicateKind::None};
    }
    lastKeyOption = option;
    ++row;
  }
  return std::nullopt;
}

// Checks the options that are not key rows, in the order their messages have always come, and
// fills them in. Nothing when all are good.
std::optional<UsageError> CheckOptions(const OptionHandles& handles, const GivenOptions& given,
                                       ReportOptions& options) {
  const std::optional<FileFormat> fileFormat = FileFormatNamed(Lower(given.fileFormat));
  if (!fileFormat) {
    return UsageError{"--file-format: must be classic, 6.x, 7.x, 8.x, 9.0 or 9.5, not " +
                      UsageQuote(given.fileFormat)};
  }
  options.inputs.fileFormat = *fileFormat;
  options.inputs.naming = InputNaming::CommandLine;
  options.compare = given.compare;
  options.warnings = given.warnings;
  if (given.compare) {
    if (handles.fileFormat->count() > 0) {
      return UsageError{"--file-format: not with --compare, which compares every format"};
    }
    // Every format reads the format-only inputs; the comparison names each format itself.
    options.inputs.fileFormat = FileFormat::Format95;
  } else if (!RulesOf(*fileFormat).ownInputs) {
    // The classic estimate has no such inputs.
    for (const CLI::Option* option : handles.formatOnly) {
      if (option->count() > 0) {
        return UsageError{option->get_name() + ": only with a --file-format other than classic"};
      }
    }
  }
  options.inputs.systemData = given.systemData;
  options.inputs.reservedDuplicatePointers = given.reservedPointers;
  options.inputs.blankTruncation = given.blankTruncation;
  options.inputs.variableTailAllocationTables = given.vats;
  options.inputs.alternateCollatingSequences = given.collatingSequences;
  options.inputs.referentialIntegrity = given.referentialIntegrity;
  options.inputs.recordCount = given.count;
  options.inputs.recordSize = given.size;
  const std::string type = Lower(given.type);
  if (type == "fixed") {
    options.inputs.recordType = RecordType::Fixed;
  } else if (type == "variable") {
    options.inputs.recordType = RecordType::Variable;
  } else {
    return UsageError{"--type: must be fixed or variable, not " + UsageQuote(given.type)};
  }
  if (options.inputs.recordType == RecordType::Fixed) {
    for (const CLI::Option* option : handles.variableOnly) {
      if (option->count() > 0) {
        return UsageError{option->get_name() + ": only with --type variable"};
      }
    }
  }
  return std::nullopt;
}

// Checks the options of the output, after the key rows.
std::optional<UsageError> CheckOutputOptions(const OptionHandles& handles,
                                             const GivenOptions& given, ReportOptions& options) {
  const std::optional<int64_t> next = ReadNextCount(given.next);
  if (!next) {
    return UsageError{"--next: must be a whole number between 0 and " + Grouped(kMostNext) +
                      ", not " + UsageQuote(given.next)};
  }
  options.next = *next;
  if (options.compare && options.next != 0) {
    return UsageError{"--next: must be 0 with --compare, which writes one table, not " +
                      UsageQuote(given.next)};
  }
  const bool oldName = handles.oldOutput->count() > 0;
  if (oldName && handles.output->count() > 0) {
    return UsageError{"--format: the old name of --output; give only one of them"};
  }
  const std::string& output = oldName ? given.oldOutput : given.output;
  if (output == "text") {
    options.output = OutputFormat::Text;
  } else if (output == "json") {
    options.output = OutputFormat::Json;
  } else {
    return UsageError{(oldName ? "--format" : "--output") +
                      std::string(": must be text or json, not ") + UsageQuote(output)};
  }
  options.crlf = given.crlf;
  if (given.crlf && options.output == OutputFormat::Json) {
    return UsageError{"--crlf: applies to the text format only"};
  }
  return std::nullopt;
}

// With --plan the entries give the inputs, and --entry names one of them: no input option goes
// with it, and --entry goes with nothing else. Nothing when the plan's options are good.
std::optional<UsageError> CheckPlanInputs(const OptionHandles& handles, const GivenOptions& given,
                                          ReportOptions& options) {
  if (handles.plan->count() == 0) {
    if (handles.entry->count() > 0) {
      return UsageError{"--entry: only with --plan, whose entry it names"};
    }
    return std::nullopt;
  }
  for (const CLI::Option* option : handles.inputs) {
    if (option->count() > 0) {
      return UsageError{option->get_name() + ": not with --plan, whose entries give the inputs"};
    }
  }
  options.planFile = given.planFile;
  if (handles.entry->count() > 0) {
    options.entry = given.entry;
  }
  return std::nullopt;
}

// The summary of a plan is one table of its own: only an entry's report has more tables, or the
// warnings of the classic limits.
std::optional<UsageError> CheckPlanOutput(const GivenOptions& given, const ReportOptions& options) {
  if (!options.planFile || options.entry) {
    return std::nullopt;
  }
  if (options.next != 0) {
    return UsageError{
        "--next: must be 0 with --plan but no --entry, which writes the plan's "
        "summary, not " +
        UsageQuote(given.next)};
  }
  if (options.warnings) {
    return UsageError{"--warnings: with --plan only together with --entry"};
  }
  return std::nullopt;
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& args) {
  CLI::App app{kDescription, "vandrel-report"};
  GivenOptions given;
  const OptionHandles handles = AddOptions(app, given);
  CommandLine result;

  const Result<CommandLine::Action, UsageError> parsed = Parse(app, args);
  std::optional<UsageError> error;
  if (parsed.ok()) {
    result.action = parsed.value();
    if (result.action == CommandLine::Action::Help) {
      result.help = HelpText(app);
    }
    if (result.action != CommandLine::Action::Run) {
      return result;
    }
    error = CheckPlanInputs(handles, given, result.options);
    if (!error) {
      error = CheckOptions(handles, given, result.options);
    }
  } else {
    error = parsed.error();
  }
  if (!error) {
    error = ReadKeyRows(app, handles, given, result.options.inputs);
  }
  if (!error) {
    error = CheckOutputOptions(handles, given, result.options);
  }
  if (!error) {
    error = CheckPlanOutput(given, result.options);
  }
  if (error) {
    result.action = CommandLine::Action::UsageError;
    result.message = error->message;
  }
  return result;
}

}  // namespace vandrel::report
