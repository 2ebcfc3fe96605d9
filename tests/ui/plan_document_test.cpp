// The plan as the windows keep it: every change one step of its undo stack, the modified state
// that follows the stack, saving whole or not at all, opening strictly; and the plan's table:
// its columns, its total row, and sorting by value with the total row kept last.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "plan/plan.h"
#include "plan/plan_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/plan/plan_document.h"
#include "ui/plan/plan_table.h"

using namespace vandrel;
using namespace vandrel::ui;
using namespace vandrel::ui::test_support;

namespace {

// A plan file as this program writes it: a file format's entry with every member, then a
// classic entry, which has none of a format's own members.
const QByteArray kOrdersText = R"({
  "vandrelPlan": 1,
  "name": "Orders",
  "files": [
    {
      "name": "CUSTOMER",
      "fileFormat": "9.5",
      "count": "1,000",
      "size": "100",
      "type": "fixed",
      "keys": [
        {"length": "10", "duplicates": "none"}
      ],
      "systemData": false,
      "reservedDupPointers": "",
      "blankTruncation": false,
      "vats": false,
      "acsPages": "",
      "referentialIntegrity": false,
      "growthPerYear": "100,000"
    },
    {
      "name": "ORDERS",
      "fileFormat": "classic",
      "count": "20000",
      "size": "100",
      "type": "fixed",
      "keys": [
        {"length": "10", "duplicates": "none"}
      ]
    }
  ]
}
)";

// Builds a record with one key and leaves its other fields at their defaults. The tests lean on
// those defaults: savesWhatItOpenedByteForByte compares entries read from kOrdersText with entries
// built here, so the defaults have to agree with members such as "type": "fixed" and "vats": false
// in that text.
InputsRecord Inputs(FileFormat format, const std::string& count, const std::string& size,
                    const std::string& key) {
  InputsRecord inputs;
  inputs.fileFormat = format;
  inputs.recordCount = count;
  inputs.recordSize = size;
  inputs.keys[0].length = key;
  return inputs;
}

// 1,000 records of 100 bytes in 9.5: best at 1,024 bytes, 159,744 bytes, at most 1,824,671,184
// records (vandrel-report --file-format 9.5 --count 1000 --size 100 --key 10).
plan::PlanEntry Customer() {
  // The count and the growth are texts, and their grouping commas are part of them. "1,000" must
  // match the count in kOrdersText character for character, or the comparison of the opened entry
  // with this one fails.
  return plan::EntryOf("CUSTOMER", Inputs(FileFormat::Format95, "1,000", "100", "10"), "100,000");
}

// 20,000 records of 100 bytes, classic: best at 2,048 bytes, 2,785,280 bytes.
plan::PlanEntry Orders() {
  // The count has no comma here, unlike CUSTOMER's, so both ways of typing a number pass through
  // the tests. The growth is left out, which matches the classic entry of kOrdersText having no
  // "growthPerYear".
  return plan::EntryOf("ORDERS", Inputs(FileFormat::Classic, "20000", "100", "10"));
}

// 100,000,000 records of 4,000 bytes in 6.x: beyond the largest file at every page size.
plan::PlanEntry Big() {
  // The records alone take 100,000,000 * 4,000 = 400,000,000,000 bytes. The tests use this entry
  // wherever they need one that has no file size.
  return plan::EntryOf("BIG", Inputs(FileFormat::Format6x, "100,000,000", "4000", "10"));
}

// Gives the names in the plan's own order, which is also the order of the indices that entry(),
// size() and Remove() take. A sorted view has to be read with ColumnTexts instead.
QStringList Names(const PlanDocument& document) {
  QStringList names;
  for (const plan::PlanEntry& entry : document.plan().entries) {
    names << QString::fromStdString(entry.name);
  }
  return names;
}

// The column's texts from top to bottom, as the view shows them.
QStringList ColumnTexts(const QAbstractItemModel& model, int column) {
  // Reading through the model's interface lets the same helper serve the table and the sorting
  // proxy; with the proxy the rows come in sorted order. The total row is a row like the others
  // here, so it is the last text of the list.
  QStringList texts;
  for (int row = 0; row < model.rowCount(); ++row) {
    texts << model.index(row, column).data().toString();
  }
  return texts;
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot the rows of the slot with the same name
// and "_data" added. init() and cleanup() run around each such row, so no row sees the document or
// the files of another, and a test may count undo steps from nought.
class PlanDocumentTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void addRemoveUndoRedo();
  void refusedAdditionsChangeNothing_data();
  void refusedAdditionsChangeNothing();
  void updateKeepsNameAndGrowth();
  void growthIsReadAsThePlanFileReadsIt_data();
  void growthIsReadAsThePlanFileReadsIt();
  void modifiedFollowsTheStack();
  void savesWhatItOpenedByteForByte();
  void aFailedSaveKeepsWhatWasThere_data();
  void aFailedSaveKeepsWhatWasThere();
  void aBadPlanOpensNothing_data();
  void aBadPlanOpensNothing();

  void tableColumns();
  void tableSaysWhyAClassicEntryIsUnsized();
  void totalRow();
  void sortingKeepsTheTotalLast_data();
  void sortingKeepsTheTotalLast();
  void growthEditedInPlaceResizesOnlyItsEntry();

 private:
  // Declared before the document, so that the document is destroyed first even where cleanup() has
  // not run.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<PlanDocument> document_;
};

void PlanDocumentTest::initTestCase() {
  // Whatever the program keeps goes to a folder of the test's own.
  static QTemporaryDir settings;
  // The folder is static so that it outlives this function: the settings path set below must stay
  // usable until the last test has ended.
  QVERIFY(settings.isValid());
  // The path holds only for QSettings objects made after this call, so it has to be set before
  // init() makes the first document.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

void PlanDocumentTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  document_ = std::make_unique<PlanDocument>();
}

void PlanDocumentTest::cleanup() {
  // The document goes first, while the folder that its path may point into is still there.
  document_.reset();
  folder_.reset();
}

// Walks three steps, two additions and a removal, back to the empty plan and forward again. The
// sizes are compared along with the names because they are looked up by the same index and have to
// move with their entries.
void PlanDocumentTest::addRemoveUndoRedo() {
  PlanDocument& document = *document_;
  QVERIFY(!document.IsModified());
  QVERIFY(document.Add(Customer()).ok());
  QVERIFY(document.Add(Orders()).ok());
  QCOMPARE(Names(document), (QStringList{"CUSTOMER", "ORDERS"}));
  QVERIFY(document.IsModified());
  QCOMPARE(document.size(1).best.cell.FileSize, int64_t{2785280});

  // ORDERS moves from index 1 to index 0, and its size has to move too: 2,785,280 is now expected
  // at index 0, where 159,744 stood before.
  document.Remove(0);
  QCOMPARE(Names(document), QStringList{"ORDERS"});
  QCOMPARE(document.size(0).best.cell.FileSize, int64_t{2785280});
  document.undoStack().undo();
  QCOMPARE(Names(document), (QStringList{"CUSTOMER", "ORDERS"}));
  // The undo must put the entry back at its old index, with its growth and its size, and not
  // append it at the end.
  QCOMPARE(document.entry(0), Customer());
  QCOMPARE(document.size(0).best.cell.FileSize, int64_t{159744});

  // The removal is undone already, so these two undos take back the additions. The stack is then
  // where it began, and the plan counts as unmodified again although it has been changed and
  // changed back.
  document.undoStack().undo();
  document.undoStack().undo();
  QCOMPARE(document.entryCount(), 0);
  QVERIFY(!document.IsModified());
  document.undoStack().redo();
  document.undoStack().redo();
  document.undoStack().redo();
  QCOMPARE(Names(document), QStringList{"ORDERS"});
  // Undo and redo only move along the stack. Three changes were made, so three steps are on it,
  // however often they were walked.
  QCOMPARE(document.undoStack().count(), 3);
}

void PlanDocumentTest::refusedAdditionsChangeNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("message");
  QTest::newRow("empty name") << ""
                              << "1000"
                              << "An entry needs a name.";
  QTest::newRow("name taken") << "CUSTOMER"
                              << "1000"
                              << "The plan has an entry named \"CUSTOMER\" already";
  // The count is read under the 9.5 format, since the test builds each new entry with Format95.
  // The message names the member and repeats the text as typed.
  QTest::newRow("a count that is no number in 9.5") << "NEW"
                                                    << "20abc"
                                                    << "\"count\": \"20abc\" is no number";
}

void PlanDocumentTest::refusedAdditionsChangeNothing() {
  QFETCH(QString, name);
  QFETCH(QString, count);
  QFETCH(QString, message);
  // The plan starts with CUSTOMER, so that the "name taken" row has a name to collide with and
  // each row can show that an existing entry survives the refusal.
  QVERIFY(document_->Add(Customer()).ok());
  const Result<int, PlanProblem> added = document_->Add(plan::EntryOf(
      name.toStdString(), Inputs(FileFormat::Format95, count.toStdString(), "100", "10")));
  QVERIFY(!added.ok());
  // The rows hold only a part of the message, so it is searched for and not compared whole. The
  // error may be asked for here because the check above has returned from the test if the addition
  // went through.
  QVERIFY2(added.error().message.contains(message), qPrintable(added.error().message));
  QCOMPARE(Names(*document_), QStringList{"CUSTOMER"});
  // The one step is the addition of CUSTOMER. A refusal that left even an empty step behind would
  // make the count 2 and give the user an undo that does nothing.
  QCOMPARE(document_->undoStack().count(), 1);
}

// Swaps a 9.5 entry's inputs for the classic ones of ORDERS. The name and the growth are no part
// of the inputs, so they must stay, and the size must become that of ORDERS, 2,785,280 bytes.
void PlanDocumentTest::updateKeepsNameAndGrowth() {
  QVERIFY(document_->Add(Customer()).ok());
  const InputsRecord other = Inputs(FileFormat::Classic, "20000", "100", "10");
  QVERIFY(document_->UpdateInputs(0, other).ok());
  QCOMPARE(document_->entry(0), plan::EntryOf("CUSTOMER", other, "100,000"));
  QCOMPARE(document_->size(0).best.cell.FileSize, int64_t{2785280});
  // One undo has to bring back both the inputs and the size, which shows that the update is a
  // single step.
  document_->undoStack().undo();
  QCOMPARE(document_->entry(0), Customer());
  QCOMPARE(document_->size(0).best.cell.FileSize, int64_t{159744});
}

void PlanDocumentTest::growthIsReadAsThePlanFileReadsIt_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("taken");
  QTest::addColumn<QString>("kept");  // the growth kept, or a part of the message
  QTest::newRow("grouped") << "250,000" << true << "250,000";
  QTest::newRow("plain") << "7" << true << "7";
  // Nought is a growth of its own and is kept as the text "0"; it is not the same as having no
  // growth, which the next row asks for.
  QTest::newRow("nought") << "0" << true << "0";
  QTest::newRow("empty is none") << "" << true << "<none>";
  QTest::newRow("letters") << "12abc" << false
                           << "\"growthPerYear\": \"12abc\" must be a whole number of records";
  QTest::newRow("negative") << "-5" << false << "must be a whole number of records";
  QTest::newRow("a fraction") << "1.5" << false << "must be a whole number of records";
  // 9007199254740992 is 2^53, one more than the largest growth taken, so it tests the limit
  // itself. The other refused rows fail because they are no whole number of records.
  QTest::newRow("beyond 2^53 - 1") << "9007199254740992" << false << "0 to 9,007,199,254,740,991";
}

void PlanDocumentTest::growthIsReadAsThePlanFileReadsIt() {
  QFETCH(QString, typed);
  QFETCH(bool, taken);
  QFETCH(QString, kept);
  // CUSTOMER already has the growth "100,000", which no row types. Each accepted value is
  // therefore a real change, and the undo has something to bring back.
  QVERIFY(document_->Add(Customer()).ok());
  const Result<int, PlanProblem> set = document_->SetGrowth(0, typed);
  QCOMPARE(set.ok(), taken);
  const std::optional<std::string>& growth = document_->entry(0).growthPerYear;
  if (taken) {
    // The growth is compared as typed, comma included: "250,000" must not come back as "250000".
    // It has to be read before the undo below.
    QCOMPARE(growth ? QString::fromStdString(*growth) : QStringLiteral("<none>"), kept);
    document_->undoStack().undo();
  } else {
    // Nothing is undone in this branch. A refusal must leave no step, so an undo here would take
    // away the addition of CUSTOMER and the last check would have no entry to look at.
    QVERIFY2(set.error().message.contains(kept), qPrintable(set.error().message));
    QVERIFY2(set.error().message.contains(QStringLiteral("entry \"CUSTOMER\"")),
             qPrintable(set.error().message));
  }
  QCOMPARE(document_->entry(0), Customer());
}

// Saving marks a point on the undo stack, and the document is modified whenever the stack stands
// elsewhere, on either side of that point.
void PlanDocumentTest::modifiedFollowsTheStack() {
  const QString path = folder_->filePath(QStringLiteral("plan.vandrel"));
  QSignalSpy captions(document_.get(), &PlanDocument::CaptionChanged);
  QVERIFY(document_->Add(Customer()).ok());
  QVERIFY(document_->IsModified());
  QVERIFY(document_->Save(path).ok());
  QVERIFY(!document_->IsModified());
  QCOMPARE(document_->FileName(), QStringLiteral("plan.vandrel"));
  QVERIFY(document_->SetGrowth(0, QStringLiteral("5")).ok());
  QVERIFY(document_->IsModified());
  document_->undoStack().undo();
  QVERIFY(!document_->IsModified());  // back to the plan as saved
  // This goes back past the save: the plan is empty now while the saved file holds CUSTOMER, so
  // the document is modified although it has fewer changes than when it was saved.
  document_->undoStack().undo();
  QVERIFY(document_->IsModified());
  // By now the modified state has flipped five times: add, save, growth, undo, undo. The check is
  // a lower bound, so the document may announce its caption more often than needed without failing
  // here.
  QVERIFY(captions.count() >= 4);
  document_->New();
  QVERIFY(!document_->IsModified());
  QCOMPARE(document_->entryCount(), 0);
  QCOMPARE(document_->FileName(), QStringLiteral("Untitled"));
  // A new plan starts with an empty stack. Otherwise an undo could bring entries of the former
  // plan into the new one.
  QCOMPARE(document_->undoStack().count(), 0);
}

void PlanDocumentTest::savesWhatItOpenedByteForByte() {
  const QString original = folder_->filePath(QStringLiteral("orders.vandrel"));
  const QString copy = folder_->filePath(QStringLiteral("copy.vandrel"));
  QVERIFY(WriteFile(original, kOrdersText));
  const Result<int, PlanProblem> opened = document_->Open(original);
  // The message asks for the error only when opening failed, because the macro can evaluate its
  // second argument even when the check passes, and a successful result has no error to give.
  QVERIFY2(opened.ok(), opened.ok() ? "" : qPrintable(opened.error().message));
  QCOMPARE(Names(*document_), (QStringList{"CUSTOMER", "ORDERS"}));
  QCOMPARE(document_->entry(0), Customer());
  QCOMPARE(document_->entry(1), Orders());
  QCOMPARE(document_->plan().name, std::optional<std::string>("Orders"));
  QCOMPARE(document_->path(), original);
  QVERIFY(!document_->IsModified());

  const Result<int64_t, PlanProblem> saved = document_->Save(copy);
  QVERIFY(saved.ok());
  // A successful save returns the number of bytes written, which is the whole length of the text.
  QCOMPARE(saved.value(), int64_t{kOrdersText.size()});
  QCOMPARE(FileBytes(copy), kOrdersText);
  QCOMPARE(FileBytes(copy), QByteArray::fromStdString(plan::PlanText(document_->plan())));
  // The document now belongs to the copy: saving under another name moves its path there.
  QCOMPARE(document_->path(), copy);

  // A change and its undo write the same bytes again.
  document_->Remove(1);
  // The removed entry must come back with its texts unchanged and in second place. If "20000"
  // returned as "20,000", or ORDERS before CUSTOMER, the bytes would differ.
  document_->undoStack().undo();
  QVERIFY(document_->Save(copy).ok());
  QCOMPARE(FileBytes(copy), kOrdersText);
}

void PlanDocumentTest::aFailedSaveKeepsWhatWasThere_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("over a folder") << "folder";
  QTest::newRow("in a folder that is not there") << "missing";
  QTest::newRow("in a read-only folder") << "read-only";
}

void PlanDocumentTest::aFailedSaveKeepsWhatWasThere() {
  QFETCH(QString, where);
  QDir folder(folder_->path());
  QString path;
  QString kept;  // a file that must stay as it was
  if (where == QStringLiteral("folder")) {
    QVERIFY(folder.mkdir(QStringLiteral("plan.vandrel")));
    path = folder.filePath(QStringLiteral("plan.vandrel"));
    // A file inside makes the folder at the target path non-empty, so the check at the end can
    // tell whether the save removed or replaced it.
    kept = folder.filePath(QStringLiteral("plan.vandrel/inside.txt"));
  } else if (where == QStringLiteral("missing")) {
    path = folder.filePath(QStringLiteral("nowhere/plan.vandrel"));
  } else {
    QVERIFY(folder.mkdir(QStringLiteral("locked")));
    path = folder.filePath(QStringLiteral("locked/plan.vandrel"));
    kept = path;
  }
  if (!kept.isEmpty()) {
    // The file has to be written before the folder is locked below, since it could not be created
    // there afterwards.
    QVERIFY(WriteFile(kept, kOrdersText));
  }
  if (where == QStringLiteral("read-only")) {
    // Only the folder loses its write permission; the file in it keeps its own. On Unix a plain
    // overwrite of that file would still succeed, so the test expects more: the save must fail and
    // leave the old bytes alone.
    QVERIFY(QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFileInfo(folder.filePath(QStringLiteral("locked"))).isWritable()) {
      QSKIP("this user writes into read-only folders (root)");
    }
  }
  QVERIFY(document_->Add(Orders()).ok());
  const Result<int64_t, PlanProblem> saved = document_->Save(path);
  // The permission is given back before any check can return from the test, so that the temporary
  // folder can be removed. In the other rows there is no such folder; the call then fails, and its
  // result is ignored on purpose.
  QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QVERIFY(!saved.ok());
  QVERIFY2(saved.error().message.startsWith(QStringLiteral("The plan could not be saved as %1: ")
                                                .arg(QDir::toNativeSeparators(path))),
           qPrintable(saved.error().message));
  if (!kept.isEmpty()) {
    QCOMPARE(FileBytes(kept), kOrdersText);
  }
  // A failed save must not count as one: the change is still unsaved, and the document does not
  // take the path it could not write.
  QVERIFY(document_->IsModified());
  QVERIFY(document_->path().isEmpty());
}

void PlanDocumentTest::aBadPlanOpensNothing_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");
  QTest::newRow("a syntax error") << QByteArray("{\n  \"vandrelPlan\": 1,\n  \"files\": [\n}\n")
                                  << "bad.vandrel: line 4, column 1";
  QTest::newRow("another version")
      << QByteArray(R"({"vandrelPlan": 2, "files": []})") << "bad.vandrel";
  QTest::newRow("a count that is no number")
      << QByteArray(R"({"vandrelPlan": 1, "files": [{"name": "A", "fileFormat": "9.5",)"
                    R"( "count": "20abc", "size": "100"}]})")
      << "entry \"A\": \"count\": \"20abc\" is no number";
  // This row and the next two carry no bytes. The test goes by their tags to set up the path, so
  // renaming a tag here without changing it there would turn the row into an empty file.
  QTest::newRow("a folder") << QByteArray() << "is a folder, not a plan.";
  QTest::newRow("no file") << QByteArray() << "could not be opened";
  QTest::newRow("too large") << QByteArray() << "a plan has at most 268435456";
}

void PlanDocumentTest::aBadPlanOpensNothing() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  const QString good = folder_->filePath(QStringLiteral("orders.vandrel"));
  QVERIFY(WriteFile(good, kOrdersText));
  QVERIFY(document_->Open(good).ok());
  // The removal leaves one unsaved step, so the document has all there is to lose: a plan, a path,
  // a modified state and an undo stack. The checks at the end look at each of them after the
  // failed opening.
  document_->Remove(1);
  const QString bad = folder_->filePath(QStringLiteral("bad.vandrel"));
  const QString tag = QString::fromLatin1(QTest::currentDataTag());
  if (tag == QStringLiteral("a folder")) {
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("bad.vandrel")));
  } else if (tag == QStringLiteral("too large")) {
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. The file is closed at the
    // end of this block, before the document tries to open it.
    QVERIFY(file.resize(plan::kMostPlanBytes + 1));  // sparse: nothing is written
  } else if (tag != QStringLiteral("no file")) {
    QVERIFY(WriteFile(bad, bytes));
  }
  const Result<int, PlanProblem> opened = document_->Open(bad);
  QVERIFY(!opened.ok());
  QVERIFY2(opened.error().message.contains(message), qPrintable(opened.error().message));
  QCOMPARE(Names(*document_), QStringList{"CUSTOMER"});
  QCOMPARE(document_->path(), good);
  QVERIFY(document_->IsModified());
  QCOMPARE(document_->undoStack().count(), 1);
}

void PlanDocumentTest::tableColumns() {
  QVERIFY(document_->Add(Customer()).ok());
  QVERIFY(document_->Add(Orders()).ok());
  QVERIFY(document_->Add(Big()).ok());
  const PlanTable table(*document_);
  QCOMPARE(table.columnCount(), 10);
  // Three entries and the total row, which is a row of the model itself.
  QCOMPARE(table.rowCount(), 4);
  QStringList headings;
  for (int column = 0; column < table.columnCount(); ++column) {
    headings << table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  }
  QCOMPARE(headings,
           (QStringList{"Name", "Format", "Record count", "Record size", "Page size", "File size",
                        "Most records", "Share", "Years until full", "Growth a year"}));
  // Collects what the cells of a row display. The table writes numbers its own way, so the count
  // typed as "20000" is expected as "20,000".
  const auto row = [&table](int r) {
    QStringList texts;
    for (int column = 0; column < PlanTable::kColumnCount; ++column) {
      texts << table.index(r, column).data().toString();
    }
    return texts;
  };
  // (1,824,671,184 - 1,000) / 100,000 = 18,246.70184 years; 159,744 of 274,877,906,944 bytes
  // is 0.00006 %.
  QCOMPARE(row(0), (QStringList{"CUSTOMER", "9.5", "1,000", "100", "1,024", "159,744",
                                "1,824,671,184", "0.0%", "18246.7", "100,000"}));
  // The classic estimate has no largest file: no most records, share or years.
  QCOMPARE(row(1), (QStringList{"ORDERS", "Classic", "20,000", "100", "2,048", "2,785,280", "", "",
                                "", ""}));
  // An entry that fits no page size shows "-" for the page size and the reason in place of the
  // file size. The columns worked out from a size stay empty, and so does the growth, as BIG has
  // none.
  const QStringList big = row(2);
  QCOMPARE(big.mid(0, 5), (QStringList{"BIG", "6.x", "100,000,000", "4,000", "-"}));
  // The reason that vandrel-report --compare gives for these inputs in 6.x.
  QCOMPARE(big.at(5), QStringLiteral("record"));
  QCOMPARE(big.mid(6), (QStringList{"", "", "", ""}));
  QCOMPARE(table.index(2, PlanTable::FileSizeColumn).data(Qt::ToolTipRole).toString(), big.at(5));
  // Only the growth of an entry is edited.
  QVERIFY(table.flags(table.index(0, PlanTable::GrowthColumn)) & Qt::ItemIsEditable);
  QVERIFY(!(table.flags(table.index(0, PlanTable::FileSizeColumn)) & Qt::ItemIsEditable));
  // Row 3 is the total row. Its cell lies in the growth column but belongs to no entry, so there
  // is nothing an edit could change.
  QVERIFY(!(table.flags(table.index(3, PlanTable::GrowthColumn)) & Qt::ItemIsEditable));
  QCOMPARE(table.index(0, PlanTable::GrowthColumn).data(Qt::EditRole).toString(),
           QStringLiteral("100,000"));
}

// 2,000,000 records of 3,000 bytes take 6,000,000,000 bytes of data pages alone: every classic
// file reaches the estimate's start value of the smallest file, 999,999,999 bytes, and none is
// marked. The classic estimate has no largest file for such a file to lie beyond.
void PlanDocumentTest::tableSaysWhyAClassicEntryIsUnsized() {
  QVERIFY(
      document_->Add(plan::EntryOf("BLOBS", Inputs(FileFormat::Classic, "2000000", "3000", "10")))
          .ok());
  const PlanTable table(*document_);
  QCOMPARE(table.index(0, PlanTable::PageSizeColumn).data().toString(), QStringLiteral("-"));
  QCOMPARE(table.index(0, PlanTable::FileSizeColumn).data().toString(),
           QStringLiteral("no page size holds it in a file below 999,999,999 bytes"));
}

void PlanDocumentTest::totalRow() {
  // The table is made while the plan is empty, so each later check also shows that it follows the
  // document's changes by itself. The total row is there from the start and moves down as entries
  // are added.
  PlanTable table(*document_);
  QCOMPARE(table.rowCount(), 1);
  QCOMPARE(table.index(0, PlanTable::FormatColumn).data().toString(), QStringLiteral("0 files"));
  QCOMPARE(table.index(0, PlanTable::FileSizeColumn).data().toString(), QStringLiteral("0"));
  QVERIFY(document_->Add(Customer()).ok());
  QCOMPARE(table.index(1, PlanTable::FormatColumn).data().toString(), QStringLiteral("1 file"));
  QVERIFY(document_->Add(Orders()).ok());
  QVERIFY(document_->Add(Big()).ok());
  QCOMPARE(table.rowCount(), 4);
  QCOMPARE(table.totalRow(), 3);
  // Every entry counts; only those sized add to the size: 159,744 + 2,785,280.
  QCOMPARE(ColumnTexts(table, PlanTable::NameColumn).last(), QStringLiteral("Total"));
  QCOMPARE(ColumnTexts(table, PlanTable::FormatColumn).last(), QStringLiteral("3 files"));
  QCOMPARE(ColumnTexts(table, PlanTable::FileSizeColumn).last(), QStringLiteral("2,945,024"));
  QVERIFY(table.index(3, 0).data(PlanTable::TotalRole).toBool());
  QVERIFY(!table.index(2, 0).data(PlanTable::TotalRole).toBool());
  // Taking away CUSTOMER lowers the sum by its 159,744 bytes to 2,785,280. BIG still counts as a
  // file although it adds no size.
  document_->Remove(0);
  QCOMPARE(ColumnTexts(table, PlanTable::FileSizeColumn).last(), QStringLiteral("2,785,280"));
  QCOMPARE(ColumnTexts(table, PlanTable::FormatColumn).last(), QStringLiteral("2 files"));
}

void PlanDocumentTest::sortingKeepsTheTotalLast_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<Qt::SortOrder>("order");
  QTest::addColumn<QStringList>("names");
  // The enumerator is turned into an int because the column was declared as one, and Qt Test
  // requires the type of each value to match its column.
  QTest::newRow("name, ascending") << int{PlanTable::NameColumn} << Qt::AscendingOrder
                                   << QStringList{"BIG", "CUSTOMER", "ORDERS", "Total"};
  // Simply reversing the ascending order would put "Total" first, so the descending rows are the
  // ones that show it is held in place.
  QTest::newRow("name, descending") << int{PlanTable::NameColumn} << Qt::DescendingOrder
                                    << QStringList{"ORDERS", "CUSTOMER", "BIG", "Total"};
  // As numbers: 1,000 < 20,000 < 100,000,000 (as texts "1,000" < "100,000,000" < "20000").
  QTest::newRow("record count, ascending")
      << int{PlanTable::RecordCountColumn} << Qt::AscendingOrder
      << QStringList{"CUSTOMER", "ORDERS", "BIG", "Total"};
  QTest::newRow("record count, descending")
      << int{PlanTable::RecordCountColumn} << Qt::DescendingOrder
      << QStringList{"BIG", "ORDERS", "CUSTOMER", "Total"};
  // An entry without a file size comes before those with one.
  QTest::newRow("file size, ascending") << int{PlanTable::FileSizeColumn} << Qt::AscendingOrder
                                        << QStringList{"BIG", "CUSTOMER", "ORDERS", "Total"};
  QTest::newRow("file size, descending") << int{PlanTable::FileSizeColumn} << Qt::DescendingOrder
                                         << QStringList{"ORDERS", "CUSTOMER", "BIG", "Total"};
  // As numbers: 4,000 after 100 (as texts "4,000" < "100" would not hold, "100" < "4,000" does;
  // the page size tells numbers from texts: "1,024" < "2,048" either way, "-" first).
  QTest::newRow("record size, descending")
      << int{PlanTable::RecordSizeColumn} << Qt::DescendingOrder
      << QStringList{"BIG", "CUSTOMER", "ORDERS", "Total"};
}

void PlanDocumentTest::sortingKeepsTheTotalLast() {
  QFETCH(int, column);
  QFETCH(Qt::SortOrder, order);
  QFETCH(QStringList, names);
  // The entries are added in an order that none of the rows expects, so a proxy that did not sort
  // at all would fail each of them.
  QVERIFY(document_->Add(Customer()).ok());
  QVERIFY(document_->Add(Big()).ok());
  QVERIFY(document_->Add(Orders()).ok());
  PlanTable table(*document_);
  // Made after the table, so it is destroyed before the model it reads from.
  PlanSortProxy sorted;
  sorted.setSourceModel(&table);
  sorted.sort(column, order);
  QCOMPARE(ColumnTexts(sorted, PlanTable::NameColumn), names);
  // A change keeps the order and the total row last.
  QVERIFY(document_->SetGrowth(1, QStringLiteral("9")).ok());
  QCOMPARE(ColumnTexts(sorted, PlanTable::NameColumn), names);
  document_->Remove(0);
  names.removeAll(QStringLiteral("CUSTOMER"));
  QCOMPARE(ColumnTexts(sorted, PlanTable::NameColumn), names);
}

void PlanDocumentTest::growthEditedInPlaceResizesOnlyItsEntry() {
  QVERIFY(document_->Add(Customer()).ok());
  QVERIFY(document_->Add(Orders()).ok());
  PlanTable table(*document_);
  // The spies are attached after the additions, so they record only what the edits below cause.
  QSignalSpy changed(&table, &PlanTable::dataChanged);
  QSignalSpy refused(&table, &PlanTable::EditRefused);
  // This index is used again after each edit and after the undo. That works because a change of
  // growth neither adds nor removes rows; a plain model index must not be kept across such a
  // change.
  const QModelIndex growth = table.index(0, PlanTable::GrowthColumn);
  QVERIFY(table.setData(growth, QStringLiteral("1,000,000"), Qt::EditRole));
  QCOMPARE(growth.data().toString(), QStringLiteral("1,000,000"));
  // (1,824,671,184 - 1,000) / 1,000,000 = 1,824.670184 years.
  QCOMPARE(table.index(0, PlanTable::FullInYearsColumn).data().toString(),
           QStringLiteral("1824.7"));
  // The entry's row and the total row change; the other entry's does not.
  QCOMPARE(changed.count(), 2);
  // The first two arguments of the signal are the top left and bottom right cells. Both lie in row
  // 0, so the change covers that entry alone; the second signal is for row 2, the total row below
  // two entries.
  QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
  QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 0);
  QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 2);
  QCOMPARE(refused.count(), 0);

  // A refused edit reports itself in two ways, by the result false and by the signal that carries
  // the message, and the cell keeps the last accepted value.
  QVERIFY(!table.setData(growth, QStringLiteral("many"), Qt::EditRole));
  QCOMPARE(refused.count(), 1);
  QVERIFY(
      refused.at(0).at(0).toString().contains(QStringLiteral("\"many\" must be a whole number")));
  QCOMPARE(growth.data().toString(), QStringLiteral("1,000,000"));
  // Two additions and the accepted edit; the refused one left no step. The undo below therefore
  // takes back the growth of 1,000,000.
  QCOMPARE(document_->undoStack().count(), 3);
  document_->undoStack().undo();
  QCOMPARE(growth.data().toString(), QStringLiteral("100,000"));
  QVERIFY(!table.setData(table.index(1, PlanTable::NameColumn), QStringLiteral("X"), Qt::EditRole));
}

// This main function makes a core application without a window system, which is enough for the
// document and its models; a test that creates widgets could not run under it.
QTEST_GUILESS_MAIN(PlanDocumentTest)
#include "plan_document_test.moc"
