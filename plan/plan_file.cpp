#include "plan/plan_file.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/arithmetic/number_reader.h"
#include "model/input_names.h"
#include "model/inputs/report_inputs.h"
#include "model/messages/quoting.h"
#include "model/table/estimate_rules.h"
#include "plan/json_stream.h"

namespace vandrel::plan {
namespace {

using Kind = JsonValue::Kind;

// The most records a year a plan may add: the range in which every whole count reads exactly.
constexpr double kMostGrowth = 9007199254740991.0;

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

std::string KindInWords(const JsonValue& value) {
  switch (value.kind) {
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return value.boolean ? "true" : "false";
    case Kind::Number:
      return "the number " + value.text;
    case Kind::String:
      return "the text " + QuotedText(value.text);
    case Kind::Array:
      return "a list";
    case Kind::Object:
      return "an object";
  }
  return {};
}

// A fault of one member, in words, without the file's name before it.
struct Fault {
  std::string message;
};

template <typename T>
using Read = Result<T, Fault>;

Fault WrongType(std::string_view member, std::string_view wanted, const JsonValue& value) {
  return Fault{"\"" + std::string(member) + "\" must be " + std::string(wanted) + ", not " +
               KindInWords(value)};
}

// The text of a member that holds a number as typed: a JSON text, or the digits of a JSON
// number.
Read<std::string> NumberText(std::string_view member, const JsonValue& value) {
  if (value.kind != Kind::String && value.kind != Kind::Number) {
    return WrongType(member, "a text or a number", value);
  }
  return value.text;
}

Read<std::string> Text(std::string_view member, const JsonValue& value) {
  if (value.kind != Kind::String) {
    return WrongType(member, "a text", value);
  }
  return value.text;
}

Read<bool> Flag(std::string_view member, const JsonValue& value) {
  if (value.kind != Kind::Boolean) {
    return WrongType(member, "true or false", value);
  }
  return value.boolean;
}

// The members an object of a plan may have, named by a table, and those it gives, each once.
template <std::size_t N>
class Members {
 public:
  // The table outlives this: a table of the program's, never a temporary.
  explicit Members(const std::array<std::string_view, N>& names) : names_(names) {}
  explicit Members(const std::array<std::string_view, N>&&) = delete;

  // The index of the member of this name in the table; or why it is none: unknown, or given
  // twice.
  Read<std::size_t> Add(std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
      if (names_[i] == name) {
        if (given_[i]) {
          return Fault{"\"" + std::string(name) + "\" given twice"};
        }
        given_[i] = true;
        return i;
      }
    }
    return Fault{"unknown member " + QuotedText(name)};
  }
  bool Has(std::size_t index) const { return given_[index]; }

 private:
  const std::array<std::string_view, N>& names_;
  std::bitset<N> given_;
};

// A member of the entry or of a key that holds a number, as the entry's estimate read it.
struct NumberMember {
  std::string_view member;
  int key = -1;  // the index of the key it is a member of; -1 for a member of the entry
  const std::string* text = nullptr;

  // Where a message names it: "\"count\"", "key 2 \"distinct\"".
  std::string Where() const {
    const std::string quoted = "\"" + std::string(member) + "\"";
    return key < 0 ? quoted : "key " + std::to_string(key + 1) + " " + quoted;
  }
};

// The member of each element of "keys" that holds an input: "keys[].length" is "length".
constexpr std::string_view KeyMemberOf(Input input) {
  constexpr std::string_view kOfKeys = "keys[].";
  return NamesOf(input).plan.substr(kOfKeys.size());
}

enum KeyMember : std::size_t { kKeyLength, kKeyDuplicates, kKeyDistinct, kKeyMembers };
constexpr std::array<std::string_view, kKeyMembers> kKeyMemberNames = {
    KeyMemberOf(Input::KeyLength), "duplicates", KeyMemberOf(Input::KeyDistinct)};

// One element of "keys".
std::optional<Fault> ReadKey(const JsonValue& value, std::size_t index, KeyRowText& key,
                             std::string& distinct, bool& distinctGiven) {
  const auto label = [index] { return "key " + std::to_string(index + 1); };
  if (value.kind != Kind::Object) {
    return Fault{label() + " must be an object, not " + KindInWords(value)};
  }
  Members names(kKeyMemberNames);
  for (const JsonMember& member : value.members) {
    const Read<std::size_t> added = names.Add(member.name);
    if (!added.ok()) {
      return Fault{label() + ": " + added.error().message};
    }
    const std::string_view name = kKeyMemberNames[added.value()];
    Read<std::string> text =
        added.value() == kKeyDuplicates ? Text(name, member.value) : NumberText(name, member.value);
    if (!text.ok()) {
      return Fault{label() + ": " + text.error().message};
    }
    switch (static_cast<KeyMember>(added.value())) {
      case kKeyLength:
        key.length = std::move(text).value();
        break;
      case kKeyDuplicates:
        if (const std::optional<DuplicateKind> kind = DuplicateKindNamed(text.value())) {
          key.duplicate = *kind;
        } else {
          return Fault{label() +
                       ": \"duplicates\" must be \"none\", \"linked\" or \"repeating\", not " +
                       QuotedText(text.value())};
        }
        break;
      case kKeyDistinct:
        distinct = std::move(text).value();
        distinctGiven = true;
        break;
      case kKeyMembers:  // Add gives the index of a name of the table only
        break;
    }
  }
  if (!names.Has(kKeyLength)) {
    return Fault{label() + ": \"" + std::string(kKeyMemberNames[kKeyLength]) + "\" is missing"};
  }
  return std::nullopt;
}

// The members of an entry, in the order an entry is written.
enum EntryMember : std::size_t {
  kName,
  kFileFormat,
  kCount,
  kSize,
  kType,
  kKeys,
  kSystemData,
  kReservedDupPointers,
  kBlankTruncation,
  kVats,
  kAcsPages,
  kReferentialIntegrity,
  kGrowthPerYear,
  kEntryMembers
};
// The names in the order of EntryMember; those of the inputs as every part of the program names
// them.
constexpr std::array<std::string_view, kEntryMembers> kEntryMemberNames = {
    "name",
    "fileFormat",
    NamesOf(Input::RecordCount).plan,
    NamesOf(Input::RecordSize).plan,
    "type",
    "keys",
    "systemData",
    NamesOf(Input::ReservedDuplicatePointers).plan,
    "blankTruncation",
    "vats",
    NamesOf(Input::AlternateCollatingSequences).plan,
    "referentialIntegrity",
    "growthPerYear"};
using EntryMembers = Members<kEntryMembers>;

// The members that only a file format reads, in the order an entry is written.
constexpr std::array<EntryMember, 6> kFormatOnly = {
    kSystemData, kReservedDupPointers, kBlankTruncation, kVats, kAcsPages, kReferentialIntegrity};

// The members of an entry, read; the checks that span members follow in ReadEntry.
std::optional<Fault> ReadMembers(const JsonValue& value, PlanEntry& entry, EntryMembers& names,
                                 std::array<bool, kKeyRows>& distinctGiven) {
  InputsRecord& inputs = entry.inputs;
  for (const JsonMember& member : value.members) {
    const Read<std::size_t> added = names.Add(member.name);
    if (!added.ok()) {
      return added.error();
    }
    const std::string_view name = kEntryMemberNames[added.value()];
    const JsonValue& v = member.value;
    std::optional<Fault> fault;
    auto take = [&fault](auto read, auto& target) {
      if (!read.ok()) {
        fault = read.error();
      } else {
        target = std::move(read).value();
      }
    };
    switch (static_cast<EntryMember>(added.value())) {
      case kName:
        take(Text(name, v), entry.name);
        break;
      case kFileFormat: {
        Read<std::string> text = Text(name, v);
        if (!text.ok()) {
          return text.error();
        }
        const std::optional<FileFormat> format = FileFormatNamed(Lower(text.value()));
        if (!format) {
          return Fault{"\"fileFormat\" must be classic, 6.x, 7.x, 8.x, 9.0 or 9.5, not " +
                       QuotedText(text.value())};
        }
        inputs.fileFormat = *format;
        break;
      }
      case kCount:
        take(NumberText(name, v), inputs.recordCount);
        break;
      case kSize:
        take(NumberText(name, v), inputs.recordSize);
        break;
      case kType: {
        Read<std::string> text = Text(name, v);
        if (!text.ok()) {
          return text.error();
        }
        const std::string type = Lower(text.value());
        if (type != "fixed" && type != "variable") {
          return Fault{"\"type\" must be fixed or variable, not " + QuotedText(text.value())};
        }
        inputs.recordType = type == "fixed" ? RecordType::Fixed : RecordType::Variable;
        break;
      }
      case kKeys:
        if (v.kind != Kind::Array) {
          return WrongType(name, "a list of keys", v);
        }
        if (v.elements.size() > static_cast<std::size_t>(kKeyRows)) {
          return Fault{"\"keys\": at most " + std::to_string(kKeyRows) + " keys, " +
                       std::to_string(v.elements.size()) + " given"};
        }
        for (std::size_t i = 0; i < v.elements.size(); ++i) {
          bool given = false;
          if (std::optional<Fault> keyFault =
                  ReadKey(v.elements[i], i, inputs.keys[i], inputs.keyDistinct[i], given)) {
            return keyFault;
          }
          distinctGiven[i] = given;
        }
        entry.keyCount = static_cast<int>(v.elements.size());
        break;
      case kSystemData:
        take(Flag(name, v), inputs.systemData);
        break;
      case kReservedDupPointers:
        take(NumberText(name, v), inputs.reservedDuplicatePointers);
        break;
      case kBlankTruncation:
        take(Flag(name, v), inputs.blankTruncation);
        break;
      case kVats:
        take(Flag(name, v), inputs.variableTailAllocationTables);
        break;
      case kAcsPages:
        take(NumberText(name, v), inputs.alternateCollatingSequences);
        break;
      case kReferentialIntegrity:
        take(Flag(name, v), inputs.referentialIntegrity);
        break;
      case kGrowthPerYear: {
        std::string growth;
        take(NumberText(name, v), growth);
        entry.growthPerYear = std::move(growth);
        break;
      }
      case kEntryMembers:  // Add gives the index of a name of the table only
        break;
    }
    if (fault) {
      return fault;
    }
  }
  return std::nullopt;
}

// The checks of an entry that span its members: what its estimate has, and what it reads as a
// number.
std::optional<Fault> CheckEntry(const PlanEntry& entry, const EntryMembers& names,
                                const std::array<bool, kKeyRows>& distinctGiven) {
  for (const EntryMember required : {kName, kCount, kSize}) {
    if (!names.Has(required)) {
      return Fault{"\"" + std::string(kEntryMemberNames[required]) + "\" is missing"};
    }
  }
  const InputsRecord& inputs = entry.inputs;
  const bool format = RulesOf(inputs.fileFormat).ownInputs;
  const std::string formatName(FileFormatName(inputs.fileFormat));
  if (!format) {
    for (const EntryMember member : kFormatOnly) {
      if (names.Has(member)) {
        return Fault{"\"" + std::string(kEntryMemberNames[member]) +
                     "\": only for a fileFormat other than classic"};
      }
    }
  }
  if (inputs.recordType == RecordType::Fixed) {
    if (inputs.blankTruncation || inputs.variableTailAllocationTables) {
      return Fault{std::string(inputs.blankTruncation ? "\"blankTruncation\"" : "\"vats\"") +
                   ": true only with \"type\": \"variable\""};
    }
  }
  // Checked once the keys are: a key's fault comes before a number's.
  std::array<NumberMember, 4 + 2 * kKeyRows> numbers{};
  std::size_t count = 0;
  numbers[count++] = {kEntryMemberNames[kCount], -1, &inputs.recordCount};
  numbers[count++] = {kEntryMemberNames[kSize], -1, &inputs.recordSize};
  for (int i = 0; i < entry.keyCount; ++i) {
    const auto label = [i] { return "key " + std::to_string(i + 1); };
    const KeyRowText& key = inputs.keys[static_cast<std::size_t>(i)];
    if (!format && key.duplicate == DuplicateKind::Repeating) {
      return Fault{label() +
                   ": \"duplicates\": the classic estimate has keys of none or linked only, "
                   "not \"repeating\""};
    }
    numbers[count++] = {kKeyMemberNames[kKeyLength], i, &key.length};
    if (distinctGiven[static_cast<std::size_t>(i)]) {
      if (!format) {
        return Fault{label() + ": \"distinct\": only for a fileFormat other than classic"};
      }
      if (key.duplicate != DuplicateKind::Linked) {
        return Fault{label() + ": \"distinct\": only with \"duplicates\": \"linked\""};
      }
      if (!HoldsText(key.length)) {
        return Fault{label() + ": \"distinct\": the key has no length, so it is no key"};
      }
      numbers[count++] = {kKeyMemberNames[kKeyDistinct], i,
                          &inputs.keyDistinct[static_cast<std::size_t>(i)]};
    }
  }
  numbers[count++] = {kEntryMemberNames[kReservedDupPointers], -1,
                      &inputs.reservedDuplicatePointers};
  numbers[count++] = {kEntryMemberNames[kAcsPages], -1, &inputs.alternateCollatingSequences};
  // The classic estimate reads a number from any text; a format only from a whole text that is
  // one.
  if (format) {
    for (const NumberMember& number : std::span(numbers).first(count)) {
      if (HoldsText(*number.text) && !ReadEntireNumber(*number.text).isNumber) {
        return Fault{number.Where() + ": " + QuotedText(*number.text) + " is no number: in " +
                     formatName + " the whole text must be one, such as 1,000,000"};
      }
    }
  }
  if (entry.growthPerYear) {
    const EntireNumber growth = ReadEntireNumber(*entry.growthPerYear);
    if (HoldsText(*entry.growthPerYear) && (!growth.isNumber || !growth.whole || !growth.value ||
                                            *growth.value < 0 || *growth.value > kMostGrowth)) {
      return Fault{"\"growthPerYear\": " + QuotedText(*entry.growthPerYear) +
                   " must be a whole number of records, 0 to " +
                   Grouped(static_cast<int64_t>(kMostGrowth))};
    }
  }
  return std::nullopt;
}

// How a message names an element of "files": by its name where it has one, else by its place.
std::string EntryLabel(const JsonValue& value, std::size_t position) {
  for (const JsonMember& member : value.members) {
    if (member.name == "name" && member.value.kind == Kind::String) {
      return "entry " + QuotedText(member.value.text);
    }
  }
  return "entry " + std::to_string(position + 1);
}

// Reads an element of "files" into entry: nothing when it is one, else why not, with the entry
// named as the message names it.
std::optional<Fault> ReadEntry(const JsonValue& value, std::size_t position, PlanEntry& entry) {
  if (value.kind != Kind::Object) {
    return Fault{EntryLabel(value, position) + " must be an object, not " + KindInWords(value)};
  }
  EntryMembers names(kEntryMemberNames);
  std::array<bool, kKeyRows> distinctGiven{};
  std::optional<Fault> fault = ReadMembers(value, entry, names, distinctGiven);
  if (!fault) {
    fault = CheckEntry(entry, names, distinctGiven);
  }
  if (!fault && entry.name.empty()) {
    fault = Fault{"\"name\" is empty"};
  }
  if (fault) {
    return Fault{EntryLabel(value, position) + ": " + fault->message};
  }
  // An empty growth is the same as none.
  if (entry.growthPerYear && !HoldsText(*entry.growthPerYear)) {
    entry.growthPerYear.reset();
  }
  return std::nullopt;
}

enum TopMember : std::size_t { kVandrelPlan, kPlanName, kFiles, kTopMembers };
constexpr std::array<std::string_view, kTopMembers> kTopMemberNames = {"vandrelPlan", "name",
                                                                       "files"};

// The members of the plan around its entries.
std::optional<Fault> ReadTop(const JsonValue& top, PlanHead& head) {
  if (top.kind != Kind::Object) {
    return Fault{"not a Vandrel plan: the file holds " + KindInWords(top) + ", not an object"};
  }
  Members names(kTopMemberNames);
  std::optional<std::string> version;
  for (const JsonMember& member : top.members) {
    const Read<std::size_t> added = names.Add(member.name);
    if (!added.ok()) {
      return added.error();
    }
    switch (static_cast<TopMember>(added.value())) {
      case kVandrelPlan:
        if (member.value.kind != Kind::Number) {
          return WrongType("vandrelPlan", "a number", member.value);
        }
        version = member.value.text;
        break;
      case kPlanName: {
        Read<std::string> name = Text("name", member.value);
        if (!name.ok()) {
          return name.error();
        }
        head.name = std::move(name).value();
        break;
      }
      case kFiles:
        if (member.value.kind != Kind::Array) {
          return WrongType("files", "a list of entries", member.value);
        }
        break;
      case kTopMembers:  // Add gives the index of a name of the table only
        break;
    }
  }
  if (!version) {
    return Fault{"not a Vandrel plan: \"vandrelPlan\" is missing"};
  }
  if (*version != std::to_string(kPlanVersion)) {
    return Fault{"\"vandrelPlan\" is " + *version + ": this Vandrel reads plans of version " +
                 std::to_string(kPlanVersion) + " only"};
  }
  if (!names.Has(kFiles)) {
    return Fault{"\"files\" is missing"};
  }
  return std::nullopt;
}

// Entry names are unique: the first entry, in the plan's order, whose name an entry before it
// has, with both.
class EntryNames {
 public:
  void Add(const std::string& name, std::size_t position) {
    const auto [at, added] = first_.emplace(name, position);
    if (!added && !repeated_) {
      repeated_ = Fault{"entries " + std::to_string(at->second + 1) + " and " +
                        std::to_string(position + 1) + " are both named " + QuotedText(name) +
                        "; the names of a plan's entries must differ"};
    }
  }
  const std::optional<Fault>& repeated() const { return repeated_; }

 private:
  std::unordered_map<std::string, std::size_t> first_;  // each name, and the first entry of it
  std::optional<Fault> repeated_;
};

std::string Escaped(std::string_view text) {
  std::string escaped = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        escaped += "\\\"";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '\t':
        escaped += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          escaped += code;
        } else {
          escaped += c;
        }
    }
  }
  return escaped + "\"";
}

void WriteEntry(const PlanEntry& entry, std::string& out) {
  const InputsRecord& inputs = entry.inputs;
  const auto member = [&out](std::string_view name, std::string_view value) {
    out += "      \"";
    out += name;
    out += "\": ";
    out += value;
  };
  const auto flag = [](bool value) { return value ? "true" : "false"; };
  out += "    {\n";
  member(kEntryMemberNames[kName], Escaped(entry.name));
  out += ",\n";
  member(kEntryMemberNames[kFileFormat], Escaped(FileFormatName(inputs.fileFormat)));
  out += ",\n";
  member(kEntryMemberNames[kCount], Escaped(inputs.recordCount));
  out += ",\n";
  member(kEntryMemberNames[kSize], Escaped(inputs.recordSize));
  out += ",\n";
  member(kEntryMemberNames[kType],
         inputs.recordType == RecordType::Fixed ? "\"fixed\"" : "\"variable\"");
  out += ",\n";
  const auto keyMember = [&out](KeyMember name, std::string_view value) {
    out += "\"";
    out += kKeyMemberNames[name];
    out += "\": ";
    out += value;
  };
  if (entry.keyCount == 0) {
    member(kEntryMemberNames[kKeys], "[]");
  } else {
    member(kEntryMemberNames[kKeys], "[\n");
    for (int i = 0; i < entry.keyCount; ++i) {
      const KeyRowText& key = inputs.keys[static_cast<std::size_t>(i)];
      const std::string& distinct = inputs.keyDistinct[static_cast<std::size_t>(i)];
      out += "        {";
      keyMember(kKeyLength, Escaped(key.length));
      out += ", ";
      keyMember(kKeyDuplicates, "\"" + std::string(DuplicatesName(key.duplicate)) + "\"");
      if (!distinct.empty()) {
        out += ", ";
        keyMember(kKeyDistinct, Escaped(distinct));
      }
      out += i + 1 < entry.keyCount ? "},\n" : "}\n";
    }
    out += "      ]";
  }
  if (RulesOf(inputs.fileFormat).ownInputs) {
    out += ",\n";
    member(kEntryMemberNames[kSystemData], flag(inputs.systemData));
    out += ",\n";
    member(kEntryMemberNames[kReservedDupPointers], Escaped(inputs.reservedDuplicatePointers));
    out += ",\n";
    member(kEntryMemberNames[kBlankTruncation], flag(inputs.blankTruncation));
    out += ",\n";
    member(kEntryMemberNames[kVats], flag(inputs.variableTailAllocationTables));
    out += ",\n";
    member(kEntryMemberNames[kAcsPages], Escaped(inputs.alternateCollatingSequences));
    out += ",\n";
    member(kEntryMemberNames[kReferentialIntegrity], flag(inputs.referentialIntegrity));
  }
  if (entry.growthPerYear) {
    out += ",\n";
    member(kEntryMemberNames[kGrowthPerYear], Escaped(*entry.growthPerYear));
  }
  out += "\n    }";
}

// The text of a plan's file, read whole; or why it cannot be.
Result<std::string, PlanError> PlanFileText(const std::string& path) {
  // Linux opens a folder and then fails to read it, Windows does not open it: say what it is.
  std::error_code notFound;
  if (std::filesystem::is_directory(path, notFound)) {
    return PlanError{path + ": is a folder, not a plan"};
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return PlanError{path + ": cannot open the plan: " + std::strerror(errno)};
  }
  std::string text;
  // A plan is read whole: its text takes the file's size at once, rather than growing block by
  // block into fresh memory. A file whose size is unknown (a pipe) still reads, block by block.
  std::error_code sizeUnknown;
  const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
  if (!sizeUnknown && size <= static_cast<std::uintmax_t>(kMostPlanBytes)) {
    text.reserve(static_cast<std::size_t>(size));
  }
  char block[1 << 16];
  while (file.read(block, sizeof block) || file.gcount() > 0) {
    text.append(block, static_cast<std::size_t>(file.gcount()));
    if (static_cast<int64_t>(text.size()) > kMostPlanBytes) {
      return PlanError{path + ": larger than " + Grouped(kMostPlanBytes >> 20) +
                       " MiB, the most a plan may be"};
    }
  }
  if (file.bad()) {
    return PlanError{path + ": cannot read the plan"};
  }
  return text;
}

}  // namespace

Result<PlanHead, PlanError> ReadPlanEntries(std::string_view text, std::string_view fileName,
                                            const EntryTaker& take) {
  const std::string prefix = std::string(fileName) + ": ";
  PlanHead head;
  EntryNames names;
  std::optional<Fault> entryFault;
  std::size_t position = 0;
  const auto takeEntry = [&](const JsonValue& element) {
    PlanEntry entry;
    entryFault = ReadEntry(element, position, entry);
    if (entryFault) {
      return false;
    }
    names.Add(entry.name, position++);
    take(std::move(entry));
    return true;
  };
  const Result<JsonValue, JsonSyntaxError> document = ReadJsonDocument(text, "files", takeEntry);
  if (!document.ok()) {
    const JsonSyntaxError& error = document.error();
    return PlanError{prefix + "line " + std::to_string(error.line) + ", column " +
                     std::to_string(error.column) + ": " + error.reason};
  }
  // What is wrong with the plan as a whole comes before what is wrong with an entry: a plan of
  // another version may well have entries this version does not read. Two entries of one name
  // come last: each entry must read before the plan can be told to have two of a name.
  if (std::optional<Fault> fault = ReadTop(document.value(), head)) {
    return PlanError{prefix + fault->message};
  }
  if (entryFault) {
    return PlanError{prefix + entryFault->message};
  }
  if (names.repeated()) {
    return PlanError{prefix + names.repeated()->message};
  }
  return head;
}

Result<Plan, PlanError> ReadPlan(std::string_view text, std::string_view fileName) {
  Plan plan;
  Result<PlanHead, PlanError> head = ReadPlanEntries(
      text, fileName, [&plan](PlanEntry&& entry) { plan.entries.push_back(std::move(entry)); });
  if (!head.ok()) {
    return head.error();
  }
  plan.name = std::move(head).value().name;
  return plan;
}

Result<Plan, PlanError> ReadPlanFile(const std::string& path) {
  const Result<std::string, PlanError> text = PlanFileText(path);
  if (!text.ok()) {
    return text.error();
  }
  return ReadPlan(text.value(), path);
}

Result<PlanHead, PlanError> ReadPlanFileEntries(const std::string& path, const EntryTaker& take) {
  const Result<std::string, PlanError> text = PlanFileText(path);
  if (!text.ok()) {
    return text.error();
  }
  return ReadPlanEntries(text.value(), path, take);
}

std::string PlanText(const Plan& plan) {
  std::string out = "{\n  \"vandrelPlan\": " + std::to_string(kPlanVersion) + ",\n";
  if (plan.name) {
    out += "  \"name\": " + Escaped(*plan.name) + ",\n";
  }
  if (plan.entries.empty()) {
    out += "  \"files\": []\n}\n";
    return out;
  }
  out += "  \"files\": [\n";
  for (std::size_t i = 0; i < plan.entries.size(); ++i) {
    WriteEntry(plan.entries[i], out);
    out += i + 1 < plan.entries.size() ? ",\n" : "\n";
  }
  out += "  ]\n}\n";
  return out;
}

}  // namespace vandrel::plan
