// The plan file: what a file reads as, that a written plan reads back byte for byte, and what
// each kind of bad file says.

#include "plan/plan_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "plan/plan.h"

namespace vandrel::plan {
namespace {

// A plan as Vandrel writes it, with an entry of every kind of member.
constexpr const char* kOrders = R"({
  "vandrelPlan": 1,
  "name": "Orders",
  "files": [
    {
      "name": "CUSTOMER",
      "fileFormat": "9.5",
      "count": "1,000,000",
      "size": "100",
      "type": "fixed",
      "keys": [
        {"length": "10", "duplicates": "none"},
        {"length": "20", "duplicates": "linked", "distinct": "50,000"},
        {"length": "8", "duplicates": "repeating"}
      ],
      "systemData": false,
      "reservedDupPointers": "0",
      "blankTruncation": false,
      "vats": false,
      "acsPages": "0",
      "referentialIntegrity": false,
      "growthPerYear": "100,000"
    },
    {
      "name": "ORDER \"LINES\" \\ \u0001",
      "fileFormat": "classic",
      "count": "1,000",
      "size": "abc",
      "type": "variable",
      "keys": [
        {"length": "", "duplicates": "none"},
        {"length": "4", "duplicates": "linked"}
      ]
    },
    {
      "name": "Überweisung",
      "fileFormat": "6.x",
      "count": "5",
      "size": "20",
      "type": "variable",
      "keys": [],
      "systemData": true,
      "reservedDupPointers": "",
      "blankTruncation": true,
      "vats": true,
      "acsPages": "1",
      "referentialIntegrity": true
    }
  ]
}
)";

// Reads a text that must be a good plan. A failed read is reported through EXPECT, which does not
// stop the test, and an empty Plan comes back, so a test that goes on to index into entries must
// first assert their number. The file name handed over plays no part in a good read; it leads the
// messages of a failed one.
Plan ReadOk(const std::string& text) {
  Result<Plan, PlanError> plan = ReadPlan(text, "orders.vandrel");
  EXPECT_TRUE(plan.ok()) << (plan.ok() ? "" : plan.error().message);
  // The plan is moved out of the Result instead of copied. value() is asked for only when the read
  // went well, since a failed Result holds an error and no plan.
  return plan.ok() ? std::move(plan).value() : Plan{};
}

// Runs kOrders through the reader and checks each kind of member where it lands. The three entries
// differ on purpose: one of format 9.5 with keys and growth, one classic with text that is no
// number, and one of format 6.x with all its flags set and no keys.
TEST(PlanFile, ReadsEveryMemberIntoTheEntry) {
  const Plan plan = ReadOk(kOrders);
  // ASSERT and not EXPECT: the lines below take references to entries 0 to 2, which would lie
  // outside the vector if fewer had been read.
  ASSERT_EQ(plan.entries.size(), 3u);
  EXPECT_EQ(plan.name, "Orders");

  const PlanEntry& customer = plan.entries[0];
  EXPECT_EQ(customer.name, "CUSTOMER");
  EXPECT_EQ(customer.inputs.fileFormat, FileFormat::Format95);
  EXPECT_EQ(customer.inputs.recordCount, "1,000,000");
  EXPECT_EQ(customer.inputs.recordSize, "100");
  EXPECT_EQ(customer.inputs.recordType, RecordType::Fixed);
  ASSERT_EQ(customer.keyCount, 3);
  EXPECT_EQ(customer.inputs.keys[0], (KeyRowText{"10", DuplicateKind::None}));
  EXPECT_EQ(customer.inputs.keys[1], (KeyRowText{"20", DuplicateKind::Linked}));
  EXPECT_EQ(customer.inputs.keys[2], (KeyRowText{"8", DuplicateKind::Repeating}));
  // Rows after the last key given stay empty with no duplicates. The rows have a fixed place in
  // the inputs, so keyCount, here 3, tells how many of them belong to the entry.
  EXPECT_EQ(customer.inputs.keys[3], (KeyRowText{"", DuplicateKind::None}));
  // Distinct values sit beside the keys in an array of their own, under the same index: the second
  // key of the file is keys[1] and its 50,000 is keyDistinct[1].
  EXPECT_EQ(customer.inputs.keyDistinct[1], "50,000");
  EXPECT_EQ(customer.inputs.reservedDuplicatePointers, "0");
  EXPECT_EQ(customer.inputs.alternateCollatingSequences, "0");
  EXPECT_EQ(customer.growthPerYear, "100,000");

  const PlanEntry& lines = plan.entries[1];
  EXPECT_EQ(lines.name, "ORDER \"LINES\" \\ \x01");
  EXPECT_EQ(lines.inputs.fileFormat, FileFormat::Classic);
  EXPECT_EQ(lines.inputs.recordSize, "abc");  // the classic estimate reads any text
  // The first key of this entry has an empty length and still counts, because a filled row follows
  // it. keyCount is the place of the last filled row, not the number of filled ones.
  EXPECT_EQ(lines.keyCount, 2);
  EXPECT_EQ(lines.inputs.keys[1], (KeyRowText{"4", DuplicateKind::Linked}));
  EXPECT_FALSE(lines.growthPerYear);

  const PlanEntry& transfer = plan.entries[2];
  EXPECT_EQ(transfer.inputs.fileFormat, FileFormat::Format6x);
  EXPECT_EQ(transfer.inputs.recordType, RecordType::Variable);
  EXPECT_TRUE(transfer.inputs.systemData);
  EXPECT_TRUE(transfer.inputs.blankTruncation);
  // The file has short names for some members: "vats" fills variableTailAllocationTables, and
  // "acsPages" fills alternateCollatingSequences, checked below.
  EXPECT_TRUE(transfer.inputs.variableTailAllocationTables);
  EXPECT_TRUE(transfer.inputs.referentialIntegrity);
  EXPECT_EQ(transfer.inputs.alternateCollatingSequences, "1");
  EXPECT_EQ(transfer.keyCount, 0);
}

TEST(PlanFile, WritesWhatItReadsByteForByte) {
  EXPECT_EQ(PlanText(ReadOk(kOrders)), kOrders);
  const std::string empty = "{\n  \"vandrelPlan\": 1,\n  \"files\": []\n}\n";
  EXPECT_EQ(PlanText(ReadOk(empty)), empty);
}

// Goes the other way round from the test above: it starts from a plan built in memory and compares
// plans, not texts. The count "2e6", the blanks around 300 and the tab in the name must all
// survive as typed.
TEST(PlanFile, ReadsBackWhatItWrites) {
  InputsRecord inputs;
  inputs.fileFormat = FileFormat::Format90;
  inputs.recordCount = "2e6";
  inputs.recordSize = " 300 ";
  // Rows 0 to 3 stay empty here. Keys in the file carry no row number, so the empty rows have to
  // be written too; otherwise this key would come back as row 0 and the plans would differ.
  inputs.keys[4] = {"12", DuplicateKind::Linked};
  inputs.keyDistinct[4] = "99";
  Plan plan;
  plan.entries.push_back(EntryOf("A\tB", inputs, "7"));
  plan.entries.push_back(EntryOf("File 2", InputsRecord{}));
  EXPECT_EQ(ReadOk(PlanText(plan)), plan);
}

// Gives only name, count, size and a key length, and writes the last three as bare JSON numbers
// instead of texts.
TEST(PlanFile, LeftOutMembersTakeTheOptionsDefaults) {
  const Plan plan = ReadOk(R"({"vandrelPlan": 1, "files": [{"name": "A", "count": -0,
      "size": 1e2, "keys": [{"length": 4}]}]})");
  ASSERT_EQ(plan.entries.size(), 1u);
  EXPECT_FALSE(plan.name);
  const PlanEntry& entry = plan.entries[0];
  EXPECT_EQ(entry.inputs.fileFormat, FileFormat::Classic);
  EXPECT_EQ(entry.inputs.recordType, RecordType::Fixed);
  // A JSON number stands for its digits as written.
  EXPECT_EQ(entry.inputs.recordCount, "-0");
  // Reading the number into a double and printing it again would give 100 here and lose the
  // spelling that a rewritten plan has to keep.
  EXPECT_EQ(entry.inputs.recordSize, "1e2");
  EXPECT_EQ(entry.inputs.keys[0], (KeyRowText{"4", DuplicateKind::None}));
  // The reader must build an entry just as EntryOf does from the same inputs, with the same
  // keyCount and no growth; otherwise a plan read and a plan built in memory would not compare
  // equal.
  EXPECT_EQ(entry, EntryOf("A", entry.inputs));
}

// Letter case is ignored only on the way in: "CLASSIC" is written back as "classic". So a plan
// typed by hand may change its text when it is saved, though not its meaning.
TEST(PlanFile, AFileFormatAndATypeInAnyLetterCase) {
  const Plan plan = ReadOk(R"({"vandrelPlan": 1, "files": [{"name": "A", "count": "1",
      "size": "9", "fileFormat": "CLASSIC", "type": "Variable"}]})");
  ASSERT_EQ(plan.entries.size(), 1u);
  EXPECT_EQ(plan.entries[0].inputs.recordType, RecordType::Variable);
  EXPECT_NE(PlanText(plan).find("\"fileFormat\": \"classic\""), std::string::npos);
}

// A growth of blanks counts as not given and is no error, unlike "-5" or 2.5 in the table of bad
// plans below.
TEST(PlanFile, AnEmptyGrowthIsNone) {
  const Plan plan = ReadOk(R"({"vandrelPlan": 1, "files": [{"name": "A", "count": "1",
      "size": "9", "growthPerYear": " "}]})");
  ASSERT_EQ(plan.entries.size(), 1u);
  EXPECT_FALSE(plan.entries[0].growthPerYear);
}

// One row of the table below: a label for the output, the text to read, and the whole message
// expected, file name included. The text is a std::string since some rows build theirs, such as
// the one of 100,000 brackets.
struct BadPlan {
  const char* what;
  std::string text;
  std::string message;
};

// GoogleTest finds this operator through the namespace of BadPlan and uses it to print the
// parameter. It prints the label alone, which keeps long or invalid texts out of the test output.
std::ostream& operator<<(std::ostream& out, const BadPlan& bad) {
  return out << bad.what;
}

// An entry of a plan with the given members after its name, count and size.
std::string WithEntry(const std::string& members) {
  // The members are spliced in right after the size, so they must begin with a comma. For example,
  // `, "type": "fix"` gives an entry ending in `"size": "9", "type": "fix"}`. As count is already
  // there, passing another one makes a duplicate, which the row "count a flag" relies on.
  return R"({"vandrelPlan": 1, "files": [{"name": "A", "count": "1", "size": "9")" + members +
         "}]}";
}

// Holds nothing of its own; it ties the tests to BadPlan as their parameter, and its name is what
// the instantiation below refers to.
class BadPlans : public testing::TestWithParam<BadPlan> {};

// Compares the whole message, so any change of wording in the reader needs the same change in the
// table. Lines and columns count from 1 and point at the first byte that does not fit: in `
// "files": [20abc]` the 2 stands in column 13 and the "a" in column 15. For a text cut short it is
// the column after the last character.
TEST_P(BadPlans, SayWhereTheFaultLies) {
  const Result<Plan, PlanError> plan = ReadPlan(GetParam().text, "orders.vandrel");
  ASSERT_FALSE(plan.ok());
  EXPECT_EQ(plan.error().message, GetParam().message);
}

// Some rows pin the order of the checks. "version 2" also has an unknown member, yet the version
// is reported; "a bad entry after two of one name" shows that a fault within an entry wins over
// names given twice; "first bad entry" shows that the earliest one is named. An entry without a
// name is called by its number, counted from 1. The Latin-1 name is split into two literals
// because a hex escape takes every hex digit after it, so the "e" would join \xDF.
INSTANTIATE_TEST_SUITE_P(
    Table, BadPlans,
    testing::Values(
        BadPlan{"syntax", "{\n  \"vandrelPlan\": 1,\n  \"files\": [20abc]\n}",
                "orders.vandrel: line 3, column 15: expected ',' or ']' after an element"},
        BadPlan{"cut short", "{\"vandrelPlan\": 1, \"files\": [",
                "orders.vandrel: line 1, column 30: unexpected end of the text"},
        BadPlan{"empty", "", "orders.vandrel: line 1, column 1: unexpected end of the text"},
        BadPlan{"not UTF-8", "{\"vandrelPlan\": 1, \"name\": \"\xff\", \"files\": []}",
                "orders.vandrel: line 1, column 29: invalid UTF-8 byte 0xFF"},
        BadPlan{"deep", std::string(100000, '['),
                "orders.vandrel: line 1, column 65: arrays and objects nest deeper than 64 levels"},
        BadPlan{"an entry not closed",
                "{\"vandrelPlan\": 1,\n  \"files\": [\n    {\"name\": \"A\", \"count\": 1\n  ]\n}",
                "orders.vandrel: line 4, column 3: expected ',' or '}' after a member"},
        BadPlan{"a name of Latin-1",
                "{\"vandrelPlan\": 1, \"files\": [{\"name\": \"Stra\xDF"
                "e\"}]}",
                "orders.vandrel: line 1, column 45: invalid UTF-8 byte 0x65 after 0xDF"},
        BadPlan{"no object", "[]",
                "orders.vandrel: not a Vandrel plan: the file holds a list, not an object"},
        BadPlan{"no version", "{\"files\": []}",
                "orders.vandrel: not a Vandrel plan: \"vandrelPlan\" is missing"},
        BadPlan{"version 2", R"({"vandrelPlan": 2, "files": [{"name": "A", "colour": "red"}]})",
                "orders.vandrel: \"vandrelPlan\" is 2: this Vandrel reads plans of version 1 "
                "only"},
        BadPlan{"version a text", R"({"vandrelPlan": "1", "files": []})",
                "orders.vandrel: \"vandrelPlan\" must be a number, not the text \"1\""},
        BadPlan{"no files", R"({"vandrelPlan": 1})", "orders.vandrel: \"files\" is missing"},
        BadPlan{"unknown top member", R"({"vandrelPlan": 1, "files": [], "owner": "me"})",
                "orders.vandrel: unknown member \"owner\""},
        BadPlan{"name twice", R"({"vandrelPlan": 1, "name": "a", "name": "b", "files": []})",
                "orders.vandrel: \"name\" given twice"},
        BadPlan{"entry no object", R"({"vandrelPlan": 1, "files": [7]})",
                "orders.vandrel: entry 1 must be an object, not the number 7"},
        BadPlan{"no name",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "count": 1, "size": 2},
                   {"count": "1", "size": "9"}]})",
                "orders.vandrel: entry 2: \"name\" is missing"},
        BadPlan{"empty name", R"({"vandrelPlan": 1, "files": [{"name": "", "count": 1,
                   "size": 2}]})",
                "orders.vandrel: entry \"\": \"name\" is empty"},
        BadPlan{"no count", R"({"vandrelPlan": 1, "files": [{"name": "A", "size": "9"}]})",
                "orders.vandrel: entry \"A\": \"count\" is missing"},
        BadPlan{"count a flag", WithEntry(R"(, "count": true)"),
                "orders.vandrel: entry \"A\": \"count\" given twice"},
        BadPlan{"size a flag",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "count": "1", "size": true}]})",
                "orders.vandrel: entry \"A\": \"size\" must be a text or a number, not true"},
        BadPlan{"unknown member", WithEntry(R"(, "colour": "red")"),
                "orders.vandrel: entry \"A\": unknown member \"colour\""},
        BadPlan{"format", WithEntry(R"(, "fileFormat": "13.0")"),
                "orders.vandrel: entry \"A\": \"fileFormat\" must be classic, 6.x, 7.x, 8.x, "
                "9.0 or 9.5, not \"13.0\""},
        BadPlan{"type", WithEntry(R"(, "type": "fix")"),
                "orders.vandrel: entry \"A\": \"type\" must be fixed or variable, not \"fix\""},
        BadPlan{"flag a text", WithEntry(R"(, "fileFormat": "9.5", "vats": "yes")"),
                "orders.vandrel: entry \"A\": \"vats\" must be true or false, not the text "
                "\"yes\""},
        BadPlan{"not a number in a format", WithEntry(R"(, "fileFormat": "9.5",
                   "keys": [{"length": "20abc"}])"),
                "orders.vandrel: entry \"A\": key 1 \"length\": \"20abc\" is no number: in 9.5 "
                "the whole text must be one, such as 1,000,000"},
        BadPlan{"count not a number in a format",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "count": "1,000 records",
                   "size": "9", "fileFormat": "7.x"}]})",
                "orders.vandrel: entry \"A\": \"count\": \"1,000 records\" is no number: in "
                "7.x the whole text must be one, such as 1,000,000"},
        BadPlan{"repeating in classic", WithEntry(R"(, "keys": [{"length": "8",
                   "duplicates": "repeating"}])"),
                "orders.vandrel: entry \"A\": key 1: \"duplicates\": the classic estimate has "
                "keys of none or linked only, not \"repeating\""},
        BadPlan{"duplicates word", WithEntry(R"(, "keys": [{"length": "8",
                   "duplicates": "yes"}])"),
                "orders.vandrel: entry \"A\": key 1: \"duplicates\" must be \"none\", "
                "\"linked\" or \"repeating\", not \"yes\""},
        BadPlan{"key without length", WithEntry(R"(, "keys": [{"length": "8"},
                   {"duplicates": "none"}])"),
                "orders.vandrel: entry \"A\": key 2: \"length\" is missing"},
        BadPlan{"key member", WithEntry(R"(, "keys": [{"length": "8", "unique": true}])"),
                "orders.vandrel: entry \"A\": key 1: unknown member \"unique\""},
        BadPlan{"eleven keys", WithEntry(R"(, "keys": [{"length": "1"}, {"length": "1"},
                   {"length": "1"}, {"length": "1"}, {"length": "1"}, {"length": "1"},
                   {"length": "1"}, {"length": "1"}, {"length": "1"}, {"length": "1"},
                   {"length": "1"}])"),
                "orders.vandrel: entry \"A\": \"keys\": at most 10 keys, 11 given"},
        BadPlan{"distinct in classic", WithEntry(R"(, "keys": [{"length": "8",
                   "duplicates": "linked", "distinct": "5"}])"),
                "orders.vandrel: entry \"A\": key 1: \"distinct\": only for a fileFormat other "
                "than classic"},
        BadPlan{"distinct without linked", WithEntry(R"(, "fileFormat": "9.5",
                   "keys": [{"length": "8", "distinct": "5"}])"),
                "orders.vandrel: entry \"A\": key 1: \"distinct\": only with \"duplicates\": "
                "\"linked\""},
        BadPlan{"distinct of no key", WithEntry(R"(, "fileFormat": "9.5",
                   "keys": [{"length": " ", "duplicates": "linked", "distinct": "5"}])"),
                "orders.vandrel: entry \"A\": key 1: \"distinct\": the key has no length, so "
                "it is no key"},
        BadPlan{"format member in classic", WithEntry(R"(, "acsPages": "0")"),
                "orders.vandrel: entry \"A\": \"acsPages\": only for a fileFormat other than "
                "classic"},
        BadPlan{"vats with fixed", WithEntry(R"(, "fileFormat": "8.x", "vats": true)"),
                "orders.vandrel: entry \"A\": \"vats\": true only with \"type\": \"variable\""},
        BadPlan{"growth negative", WithEntry(R"(, "growthPerYear": "-5")"),
                "orders.vandrel: entry \"A\": \"growthPerYear\": \"-5\" must be a whole number "
                "of records, 0 to 9,007,199,254,740,991"},
        BadPlan{"growth a fraction", WithEntry(R"(, "growthPerYear": 2.5)"),
                "orders.vandrel: entry \"A\": \"growthPerYear\": \"2.5\" must be a whole number "
                "of records, 0 to 9,007,199,254,740,991"},
        BadPlan{"names twice",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "count": 1, "size": 2},
                   {"name": "a", "count": 1, "size": 2}, {"name": "A", "count": 1, "size": 2}]})",
                "orders.vandrel: entries 1 and 3 are both named \"A\"; the names of a plan's "
                "entries must differ"},
        BadPlan{"a bad entry after two of one name",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "count": 1, "size": 2},
                   {"name": "A", "count": 1, "size": 2}, {"name": "B", "size": 2}]})",
                "orders.vandrel: entry \"B\": \"count\" is missing"},
        BadPlan{"first bad entry",
                R"({"vandrelPlan": 1, "files": [{"name": "A", "size": 2},
                   {"name": "B", "size": 2}]})",
                "orders.vandrel: entry \"A\": \"count\" is missing"}));

// Checks size, not meaning: a name of 1,048,576 characters and 100,000 entries. Names must differ
// within a plan, and comparing each pair would take about 5 billion comparisons, so a slow check
// for equal names would show here.
TEST(PlanFile, ALongNameAndManyEntriesRead) {
  const std::string longName(1 << 20, 'n');
  std::string text = "{\"vandrelPlan\": 1, \"files\": [";
  constexpr int kEntries = 100000;
  for (int i = 0; i < kEntries; ++i) {
    text += i == 0 ? "" : ",";
    // Entry 0 takes the long name and the others F1 to F99999, so no two are equal. The count is
    // the index itself, which lets the last entry be checked against 99999.
    text += "{\"name\": \"" + (i == 0 ? longName : "F" + std::to_string(i)) + "\", \"count\": \"" +
            std::to_string(i) + "\", \"size\": \"100\"}";
  }
  text += "]}";
  const Plan plan = ReadOk(text);
  ASSERT_EQ(plan.entries.size(), static_cast<std::size_t>(kEntries));
  EXPECT_EQ(plan.entries[0].name, longName);
  EXPECT_EQ(plan.entries[kEntries - 1].name, "F99999");
  EXPECT_EQ(plan.entries[kEntries - 1].inputs.recordCount, "99999");
  EXPECT_EQ(ReadOk(PlanText(plan)), plan);
}

// ReadPlanEntries gives each entry to the callback and returns only the head, with the plan's
// name. The members of the file stand in an unusual order here, "files" first and the version
// last, which the reader must accept. B comes before A to show that entries keep the order of the
// file and are not sorted.
TEST(PlanFile, EntriesAreHandedOnInOrderAsTheyAreRead) {
  const std::string text = R"({"files": [{"name": "B", "count": "5", "size": "9"},
      {"name": "A", "count": "7", "size": "9"}], "name": "Orders", "vandrelPlan": 1})";
  std::vector<PlanEntry> taken;
  // The callback receives each entry as an rvalue and may move from it. It captures taken by
  // reference, so the vector has to outlive the call.
  const Result<PlanHead, PlanError> head = ReadPlanEntries(
      text, "orders.vandrel", [&taken](PlanEntry&& entry) { taken.push_back(std::move(entry)); });
  ASSERT_TRUE(head.ok()) << head.error().message;
  EXPECT_EQ(head.value().name, "Orders");
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].name, "B");
  EXPECT_EQ(taken[1].name, "A");
  EXPECT_EQ(taken[1].inputs.recordCount, "7");
}

// The path given leads the message, followed by the system's own text for a file that does not
// exist, so the expected words depend on the platform.
TEST(PlanFile, AMissingFileSaysSo) {
  const Result<Plan, PlanError> plan = ReadPlanFile("/nonexistent/orders.vandrel");
  ASSERT_FALSE(plan.ok());
  EXPECT_EQ(plan.error().message,
            "/nonexistent/orders.vandrel: cannot open the plan: No such file or directory");
}

// On Linux a folder can be opened for reading and only the read itself fails, so this case has a
// message of its own, apart from that of a file that cannot be opened.
TEST(PlanFile, AFolderIsNoPlan) {
  const Result<Plan, PlanError> plan = ReadPlanFile("/");
  ASSERT_FALSE(plan.ok());
  EXPECT_EQ(plan.error().message, "/: is a folder, not a plan");
}

// Fills one record with values that some estimates ignore, then makes an entry from it twice,
// changing only the file format in between. What EntryOf clears matches what the reader refuses,
// such as distinct values in a classic entry, so that an entry it makes can be written and read
// back.
TEST(Plan, EntryOfKeepsOnlyWhatItsEstimateReads) {
  InputsRecord inputs;
  inputs.recordCount = "10";
  inputs.keys[0] = {"4", DuplicateKind::None};
  inputs.keyDistinct[0] = "3";  // no linked duplicates: no distinct values
  inputs.keys[2] = {"6", DuplicateKind::Linked};
  inputs.keyDistinct[2] = "3";
  inputs.keys[5] = {"", DuplicateKind::Linked};  // an empty row after the last key
  inputs.systemData = true;
  inputs.blankTruncation = true;  // fixed-length records have none
  inputs.alternateCollatingSequences = "1";
  inputs.naming = InputNaming::CommandLine;

  inputs.fileFormat = FileFormat::Format95;
  const PlanEntry format = EntryOf("A", inputs);
  // Rows 0 and 2 have lengths and row 1 is empty: the last filled row has index 2, so the count is
  // 3. Row 5 has duplicates but no length, so it does not count and is reset below.
  EXPECT_EQ(format.keyCount, 3);
  EXPECT_EQ(format.inputs.keyDistinct[0], "");
  EXPECT_EQ(format.inputs.keyDistinct[2], "3");
  EXPECT_EQ(format.inputs.keys[5].duplicate, DuplicateKind::None);
  EXPECT_TRUE(format.inputs.systemData);
  EXPECT_FALSE(format.inputs.blankTruncation);
  EXPECT_EQ(format.inputs.alternateCollatingSequences, "1");
  // The record came in with CommandLine; that setting is not carried into the entry.
  EXPECT_EQ(format.inputs.naming, InputNaming::Window);

  inputs.fileFormat = FileFormat::Classic;
  const PlanEntry classic = EntryOf("A", inputs);
  // The keys themselves stay in the classic estimate; the distinct values, the system data flag
  // and the collating sequences go, as the reader accepts their members only for other formats.
  EXPECT_EQ(classic.keyCount, 3);
  EXPECT_EQ(classic.inputs.keyDistinct[2], "");
  EXPECT_FALSE(classic.inputs.systemData);
  EXPECT_EQ(classic.inputs.alternateCollatingSequences, "");
}

// Names are tried as "File 1", "File 2" and so on, and the first one that no entry has is
// returned, so gaps are filled before the numbers go on.
TEST(Plan, NextFreeNameTakesTheFirstNumberNoEntryHas) {
  Plan plan;
  EXPECT_EQ(NextFreeName(plan), "File 1");
  // Only "File 1", "File 3" and "File 4" take a number. "File 02", "file 2" and "File 2x" look
  // like the second name but are not equal to it, so 2 is still free.
  for (const char* name : {"File 1", "File 3", "File 02", "file 2", "File 2x", "File 4"}) {
    plan.entries.push_back(EntryOf(name, InputsRecord{}));
  }
  EXPECT_EQ(NextFreeName(plan), "File 2");
  plan.entries.push_back(EntryOf("File 2", InputsRecord{}));
  // With 1 to 4 now all taken, the search passes the numbers it found before and stops at 5.
  EXPECT_EQ(NextFreeName(plan), "File 5");
  // EntryNamed returns a pointer into the plan's own vector, or null if no name matches exactly,
  // letter case included. Adding an entry may move the vector's elements, so such a pointer must
  // not be kept across a push_back.
  EXPECT_EQ(EntryNamed(plan, "File 3"), &plan.entries[1]);
  EXPECT_EQ(EntryNamed(plan, "file 3"), nullptr);
}

}  // namespace
}  // namespace vandrel::plan
