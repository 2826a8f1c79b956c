/*
 * Runs the project and take folder functions on a real directory tree under a temporary home, and
 * checks what they return as well as what they leave on disk. The tests build folders, manifests,
 * titles, edit documents, links and pipes there, then compare names, numbering, listing order,
 * damaged takes and trash contents with expected values. They share one fixture, whose helper
 * writes a take with a chosen creation time, so that order comes from the manifest and not from
 * the clock. Where a pipe takes the place of a file, the read runs on a second thread with a time
 * limit, because opening a pipe can block.
 */
#include "TakeSamples.h"
#include "TempHome.h"

#include "platform/Paths.h"
#include "platform/Trash.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <vector>

namespace qv {
namespace {

using test::TempHome;

// The listing tests expect exact numbers of projects, so they rely on starting with no other
// project under home().
class TakeFolders : public TempHome {
 protected:
  // A take folder with a manifest made at `createdAt`.
  QString makeTake(const QString& project, const QString& name, const QDateTime& createdAt, double duration = 1) {
    // Only the project name goes through projectFolder() and its cleaning. The take name is
    // appended as given, so a test can also make folders that aren't takes, such as "take 8" or
    // "Exports".
    const QString folder = projectFolder(project) + u'/' + name;
    makeFolder(folder);
    TakeManifest m = test::minimalManifest();
    m.createdAt = createdAt;
    m.duration = duration;
    // The writer returns an optional error, so false means written. EXPECT is used because gtest's
    // ASSERT macros work only in functions returning void, and this one returns the path.
    EXPECT_FALSE(writeTakeManifest(folder, m));
    return folder;
  }
};

// One fixed day in UTC, so only hour and minute tell two times apart and the machine's time zone
// doesn't matter.
QDateTime at(int hour, int minute = 0) { return QDateTime(QDate(2024, 5, 6), QTime(hour, minute), Qt::UTC); }

std::vector<QString> namesOf(const std::vector<TakeSummary>& takes) {
  std::vector<QString> names;
  for (const auto& t : takes) names.push_back(t.name);
  return names;
}

// The other tests create folders under this root and move some to the trash, so a root outside the
// temporary home would put them in the user's own videos.
TEST_F(TakeFolders, TheProjectsRootIsInsideTheTemporaryHome) {
  EXPECT_EQ(projectsFolder(), home() + QStringLiteral("/Videos/Quorvane"));
  EXPECT_EQ(projectFolder(QStringLiteral("Demo")), home() + QStringLiteral("/Videos/Quorvane/Demo"));
}

TEST_F(TakeFolders, NamesAreCleanedIntoOneFolderInsideTheRoot) {
  struct Row {
    QString in;
    QString out;
  };
  // Outer white space is trimmed before control characters turn into dashes: "\t..\n" becomes ".."
  // and so "Untitled", where the other order would give "-..-". An inner tab, a slash, a colon,
  // DEL and the C1 character U+009B each become "-". The fallback is for names that end up empty,
  // "." or ".."; "..." and ".hidden" are ordinary names.
  const std::vector<Row> rows = {
      {QStringLiteral("a/b:c"), QStringLiteral("a-b-c")},
      {QStringLiteral("  My talk  "), QStringLiteral("My talk")},
      {QString(), QStringLiteral("Untitled")},
      {QStringLiteral("   "), QStringLiteral("Untitled")},
      {QStringLiteral("/"), QStringLiteral("-")},
      {QStringLiteral(".hidden"), QStringLiteral(".hidden")},
      {QStringLiteral("."), QStringLiteral("Untitled")},
      {QStringLiteral(".."), QStringLiteral("Untitled")},
      {QStringLiteral("\t..\n"), QStringLiteral("Untitled")},
      {QStringLiteral("..."), QStringLiteral("...")},
      {QStringLiteral("a\tb"), QStringLiteral("a-b")},
      {QStringLiteral("red\x1b[31m"), QStringLiteral("red-[31m")},
      {QStringLiteral("bell\x07"), QStringLiteral("bell-")},
      {QStringLiteral("del\x7f"), QStringLiteral("del-")},
      {QString::fromUtf8("c1\xc2\x9b" "x"), QStringLiteral("c1-x")},
      {QStringLiteral("line\nbreak"), QStringLiteral("line-break")},
      {QStringLiteral("Talk: part 1"), QStringLiteral("Talk- part 1")},
      {QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 Q3"), QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 Q3")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.in.toStdString());
    EXPECT_EQ(sanitizedName(row.in), row.out);
    const QString folder = projectFolder(row.in);
    // The parent of the cleaned path must be the root itself. An unchanged ".." would clean to the
    // folder above the root and fail here.
    EXPECT_EQ(QFileInfo(QDir::cleanPath(folder)).absolutePath(), projectsFolder());
    // Cleaning changes nothing, so the path has no "." or ".." part and no doubled slash.
    EXPECT_EQ(QDir::cleanPath(folder), folder);
  }
}

// The text after "Take " must parse whole as a signed 64-bit decimal to count, and the result is
// the largest such number plus one.
TEST_F(TakeFolders, NextTakeIsOnePastTheLargestNumber) {
  struct Row {
    const char* what;
    std::vector<QString> entries;  // folders, except those ending in "!" (files)
    std::optional<QString> next;
  };
  const QString max = QStringLiteral("9223372036854775807");
  // "Take 1" is the answer only when no name holds a number: a lone "Take -3" leads to "Take -2",
  // not to 1. Hex, fractions, trailing text, extra spaces and Arabic digits don't parse.
  // 9223372036854775808 is one past the range and is ignored, so "Take 2" beside it gives "Take
  // 3". With the maximum itself present, adding one would overflow, so there is no next folder,
  // and leading zeros don't change that.
  const std::vector<Row> rows = {
      {"empty project", {}, QStringLiteral("Take 1")},
      {"gap", {QStringLiteral("Take 1"), QStringLiteral("Take 3")}, QStringLiteral("Take 4")},
      {"leading zero", {QStringLiteral("Take 07")}, QStringLiteral("Take 8")},
      {"odd names",
       {QStringLiteral("Take 2 (old)"), QStringLiteral("take 9"), QStringLiteral("Take "), QStringLiteral("Take 1 "),
        QStringLiteral("Take 0x10"), QStringLiteral("Take 1.5"), QStringLiteral("Take +"), QStringLiteral("Take -"),
        QStringLiteral("Take  4"), QString::fromUtf8("Take \xd9\xa1\xd9\xa2"), QStringLiteral("Takes 5"),
        QStringLiteral("Exports")},
       QStringLiteral("Take 1")},
      {"plus sign", {QStringLiteral("Take +5")}, QStringLiteral("Take 6")},
      {"minus sign", {QStringLiteral("Take -3")}, QStringLiteral("Take -2")},
      {"a file counts", {QStringLiteral("Take 5!")}, QStringLiteral("Take 6")},
      {"past the 64-bit range", {QStringLiteral("Take 9223372036854775808"), QStringLiteral("Take 2")},
       QStringLiteral("Take 3")},
      {"one below the largest", {QStringLiteral("Take 9223372036854775806")}, QStringLiteral("Take ") + max},
      {"the smallest", {QStringLiteral("Take -9223372036854775808")}, QStringLiteral("Take -9223372036854775807")},
      {"the largest", {QStringLiteral("Take ") + max, QStringLiteral("Take 1")}, std::nullopt},
      {"the largest with leading zeros", {QStringLiteral("Take 0") + max}, std::nullopt},
  };
  int index = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row has a project of its own, so the entries of earlier rows can't raise its largest
    // number.
    const QString project = QStringLiteral("Project %1").arg(index++);
    makeFolder(projectFolder(project));
    for (QString entry : row.entries) {
      if (entry.endsWith(u'!')) {
        // The "!" only marks the entry as a file and must go before the name reaches the disk.
        entry.chop(1);
        writeFile(projectFolder(project) + u'/' + entry, "x");
      } else {
        makeFolder(projectFolder(project) + u'/' + entry);
      }
    }
    const auto next = nextTakeFolder(project);
    // Both sides must agree on having a value before either is dereferenced below.
    ASSERT_EQ(next.has_value(), row.next.has_value()) << next.value_or(QString()).toStdString();
    if (next) {
      EXPECT_EQ(*next, projectFolder(project) + u'/' + *row.next);
      EXPECT_FALSE(QFileInfo::exists(*next));  // never an existing folder
    }
  }
  // A project that doesn't exist yet starts at 1.
  EXPECT_EQ(nextTakeFolder(QStringLiteral("Nobody")), projectFolder(QStringLiteral("Nobody")) + "/Take 1");
}

// Counting needs only the "Take " start, numbering the whole number. "Take 2 (old)" is therefore
// one of the three counted, while the next number follows from "Take 3".
TEST_F(TakeFolders, TakeCountCountsEveryTakeNameWhileNumberingSkipsOddOnes) {
  const QString project = QStringLiteral("Count");
  for (const char* name : {"Take 1", "Take 3", "Take 2 (old)", "Exports"}) makeFolder(projectFolder(project) + "/" + name);
  writeFile(projectFolder(project) + "/Project.qvPreset", "{}");
  EXPECT_EQ(takeCount(project), 3);
  EXPECT_EQ(nextTakeFolder(project), projectFolder(project) + "/Take 4");
  EXPECT_EQ(takeCount(QStringLiteral("Missing")), 0);
}

TEST_F(TakeFolders, ProjectsAreListedInPlainUnicodeOrder) {
  const QString root = projectsFolder();
  const std::vector<QString> folders = {
      QStringLiteral("beta"),          QStringLiteral("Alpha"),         QStringLiteral("alpha"),
      QStringLiteral(".hidden"),       QStringLiteral("Zebra"),         QString::fromUtf8("Caf\xc3\xa9"),
      QString::fromUtf8("Cafe\xcc\x81"), QString(QChar(0xFF21)),          QString::fromUcs4(U"\U0001D49C"),
      QStringLiteral("Empty"),
  };
  for (const auto& name : folders) makeFolder(root + u'/' + name);
  makeFolder(home() + QStringLiteral("/elsewhere"));
  // A link to a folder elsewhere counts as a project and is listed under its path in the root, not
  // its target's. The dangling link and the plain file below must not appear.
  ASSERT_EQ(::symlink(QFile::encodeName(home() + "/elsewhere").constData(),
                      QFile::encodeName(root + "/linked").constData()),
            0);
  ASSERT_EQ(::symlink("/nonexistent", QFile::encodeName(root + "/dangling").constData()), 0);
  writeFile(root + QStringLiteral("/notes.txt"), "not a project");

  // Names come back in the spelling found on disk. Normalizing serves the comparison only, so the
  // two forms of "Café" stay two projects.
  std::vector<QString> listed;
  for (const auto& p : listProjects()) {
    listed.push_back(p.name);
    EXPECT_EQ(p.folder, root + u'/' + p.name);
    EXPECT_TRUE(p.takes.empty());
  }
  // NFC code points: upper case before lower, the two spellings of "Café" side by
  // side (the decomposed one first), U+FF21 before U+1D49C although UTF-16 would
  // put the surrogate pair first.
  const std::vector<QString> expected = {
      QStringLiteral(".hidden"), QStringLiteral("Alpha"), QString::fromUtf8("Cafe\xcc\x81"),
      QString::fromUtf8("Caf\xc3\xa9"), QStringLiteral("Empty"), QStringLiteral("Zebra"), QStringLiteral("alpha"),
      QStringLiteral("beta"), QStringLiteral("linked"), QString(QChar(0xFF21)), QString::fromUcs4(U"\U0001D49C"),
  };
  EXPECT_EQ(listed, expected);

  // projectNames() leaves out hidden folders, which listProjects() keeps: 11 expected projects
  // less ".hidden" makes 10 names.
  const QStringList names = projectNames();
  EXPECT_FALSE(names.contains(QStringLiteral(".hidden")));
  EXPECT_FALSE(names.contains(QStringLiteral("notes.txt")));
  EXPECT_FALSE(names.contains(QStringLiteral("dangling")));
  EXPECT_TRUE(names.contains(QStringLiteral("linked")));
  EXPECT_EQ(names.size(), qsizetype(expected.size() - 1));
}

TEST_F(TakeFolders, ProjectNamesComeMostRecentlyChangedFirst) {
  const QString root = projectsFolder();
  // "Same B" is made before "Same A", so creation order can't pass for the order by name expected
  // of equal dates.
  for (const char* name : {"Old", "New", "Preset", "Same B", "Same A"}) makeFolder(root + "/" + name);
  writeFile(root + "/Preset/Project.qvPreset", "{}");
  // Dates are set after the preset file is written, because creating a file in a folder updates
  // that folder's modification time.
  setModified(root + "/Old", at(8));
  setModified(root + "/New", at(12));
  setModified(root + "/Same A", at(10));
  setModified(root + "/Same B", at(10));
  // The project file's date wins over the folder's.
  setModified(root + "/Preset", at(1));
  setModified(root + "/Preset/Project.qvPreset", at(11));
  // The times run 12, 11, 10, 10 and 8 o'clock. By its folder's date of 1 o'clock, "Preset" would
  // come last instead of second.
  EXPECT_EQ(projectNames(), (QStringList{"New", "Preset", "Same A", "Same B", "Old"}));
  EXPECT_EQ(projectModifiedDate(QStringLiteral("Preset")), at(11));
  // A missing project gets a valid date in year 1, which is older than that of a real folder,
  // rather than an invalid QDateTime.
  EXPECT_EQ(projectModifiedDate(QStringLiteral("Missing")), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
}

TEST_F(TakeFolders, TakesAreListedNewestFirstWithTiesByNumber) {
  const QString project = QStringLiteral("Talk");
  // Made in an order unlike the expected one, so directory order can't pass for it.
  makeTake(project, QStringLiteral("Take 6"), at(14));
  makeTake(project, QStringLiteral("Take 7 (copy)"), at(14));
  makeTake(project, QStringLiteral("Take 1"), at(9), 12.5);
  makeTake(project, QStringLiteral("Take 10"), at(14));
  makeTake(project, QStringLiteral("Take 3"), at(10));
  makeTake(project, QStringLiteral("Take 2"), at(11));
  makeTake(project, QStringLiteral("Take 09"), at(14));
  makeFolder(projectFolder(project) + "/Take 4");                          // still recording
  writeFile(projectFolder(project) + "/Take 5/take.json", "{\"version\": 1}");  // no manifest
  makeTake(project, QStringLiteral("take 8"), at(15));                     // not a take name
  makeTake(project, QStringLiteral("Exports"), at(15));
  writeFile(projectFolder(project) + "/Take 2/title.txt", "  Intro \n");
  // A title of white space only counts as none, so displayName() falls back to the folder name.
  writeFile(projectFolder(project) + "/Take 3/title.txt", "   \n");

  const auto projects = listProjects();
  ASSERT_EQ(projects.size(), 1u);
  const auto& takes = projects[0].takes;
  // Four takes share 14:00 and are ordered by number, largest first: 10, 9 (from "09"), 6, then
  // the copy, whose name gives no number. The rest follow by time: 11, 10 and 9 o'clock.
  EXPECT_EQ(namesOf(takes), (std::vector<QString>{"Take 10", "Take 09", "Take 6", "Take 7 (copy)", "Take 2",
                                                  "Take 3", "Take 1"}));
  // Guards the fixed indexes below, which follow the order just checked.
  ASSERT_EQ(takes.size(), 7u);
  EXPECT_EQ(takes[4].title, QStringLiteral("Intro"));
  EXPECT_EQ(takes[4].displayName(), QStringLiteral("Intro"));
  EXPECT_FALSE(takes[5].title.has_value());
  EXPECT_EQ(takes[5].displayName(), QStringLiteral("Take 3"));
  EXPECT_EQ(takes[6].duration, 12.5);
  EXPECT_EQ(takes[6].createdAt, at(9));
  EXPECT_EQ(takes[6].folder, projectFolder(project) + "/Take 1");
  // Counted though not all listed.
  EXPECT_EQ(takeCount(project), 9);
  // A second listing of an unchanged disk is equal; a new title is not.
  EXPECT_EQ(listProjects(), projects);
  ASSERT_FALSE(setTakeTitle(QStringLiteral("Outro"), takes[0].folder));
  const auto retitled = listProjects();
  EXPECT_NE(retitled, projects);
  // The id doesn't depend on the title, so a renamed take is still recognized as the same one.
  EXPECT_EQ(retitled[0].takes[0].id(), projects[0].takes[0].id());
}

TEST_F(TakeFolders, TitlesAreWrittenOnlyWhenTheyDifferFromTheFolderName) {
  const QString folder = makeTake(QStringLiteral("Titles"), QStringLiteral("Take 3"), at(9));
  const QString file = folder + QStringLiteral("/title.txt");
  struct Row {
    QString title;
    std::optional<QByteArray> file;  // nothing: no title.txt
  };
  // The rows share one folder and their order matters: each row that expects no file follows one
  // that wrote it, so the old title.txt must be removed, not just left unwritten. The title is
  // trimmed before it is compared with the folder name, and case counts: "  Take 3 " removes the
  // file while "take 3" is written.
  const std::vector<Row> rows = {
      {QStringLiteral("Intro"), QByteArray("Intro")},
      {QStringLiteral("  Take 3 "), std::nullopt},
      {QStringLiteral("  Intro\n"), QByteArray("Intro")},
      {QString(), std::nullopt},
      {QString::fromUtf8("Caf\xc3\xa9 take"), QByteArray("Caf\xc3\xa9 take")},
      {QStringLiteral(" \t\n"), std::nullopt},
      {QStringLiteral("take 3"), QByteArray("take 3")},
      {QStringLiteral("Take 3"), std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.title.toStdString());
    EXPECT_FALSE(setTakeTitle(row.title, folder));
    EXPECT_EQ(QFileInfo::exists(file), row.file.has_value());
    if (row.file) {
      EXPECT_EQ(readFile(file), *row.file);
      EXPECT_EQ(takeTitle(folder), QString::fromUtf8(*row.file));
    } else {
      EXPECT_FALSE(takeTitle(folder).has_value());
    }
  }
  // The write's error reaches the caller.
  EXPECT_TRUE(setTakeTitle(QStringLiteral("Intro"), folder + QStringLiteral("/missing")));
}

TEST_F(TakeFolders, TitlesThatCantBeReadAreAbsent) {
  const QString folder = makeTake(QStringLiteral("Titles"), QStringLiteral("Take 1"), at(9));
  const QString file = folder + QStringLiteral("/title.txt");
  writeFile(file, "   ");
  EXPECT_FALSE(takeTitle(folder).has_value());
  // Bytes that aren't valid UTF-8 make the title absent, rather than giving one with replacement
  // characters.
  writeFile(file, "bad \xff\xfe utf-8");
  EXPECT_FALSE(takeTitle(folder).has_value());
  // mkfifo fails when the name is already taken, so the text file has to go first.
  QFile::remove(file);
  // A FIFO is refused at once, never waited on.
  ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer opens it, and none does here. The
  // call therefore runs on its own thread and must be ready within the limit.
  auto read = std::async(std::launch::async, [&] { return takeTitle(folder); });
  ASSERT_EQ(read.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_FALSE(read.get().has_value());
  // A title that can't be read costs the take only its title, not its place in the list.
  EXPECT_EQ(listProjects()[0].takes.size(), 1u);
}

TEST_F(TakeFolders, ManifestsAndEditDocumentsThatArentFilesAreLeftOutWithoutWaiting) {
  const QString good = makeTake(QStringLiteral("Pipes"), QStringLiteral("Take 1"), at(9));
  const QString pipe = projectFolder(QStringLiteral("Pipes")) + QStringLiteral("/Take 2");
  makeFolder(pipe);
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe + "/take.json").constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(good + "/edit.json").constData(), 0600), 0);
  makeFolder(projectFolder(QStringLiteral("Pipes")) + QStringLiteral("/Take 3/take.json"));  // a folder
  // Both reads run in the one background call: the listing meets the pipe and the folder named
  // take.json, and the caption text meets the pipe named edit.json.
  auto listing = std::async(std::launch::async, [&] { return std::make_pair(listProjects(), takeCaptionText(good)); });
  ASSERT_EQ(listing.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  const auto [projects, captions] = listing.get();
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(namesOf(projects[0].takes), std::vector<QString>{"Take 1"});
  EXPECT_EQ(captions, QString());
  // All three folders count, since the count goes by name and not by manifest.
  EXPECT_EQ(takeCount(QStringLiteral("Pipes")), 3);
}

// A take whose manifest is there but can't be listed is named among the
// project's damaged takes, with what is wrong; one without a manifest (still
// being recorded) is not.
TEST_F(TakeFolders, DamagedManifestsAreListedAsDamagedWithWhatIsWrong) {
  const QString project = QStringLiteral("Damaged");
  const QString good = makeTake(project, QStringLiteral("Take 1"), at(9));
  const auto write = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  };
  QFile manifest(good + QStringLiteral("/take.json"));
  ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
  // The damaged manifests start from these good bytes, so each differs from a valid one in a
  // single respect and the reported problem can be tied to it.
  const QByteArray whole = manifest.readAll();
  // Parses the good manifest anew on each call, so a changed key doesn't carry over into the next
  // row.
  const auto with = [&](const char* key, const nlohmann::json& value) {
    nlohmann::json j = nlohmann::json::parse(whole.toStdString());
    j[key] = value;
    return QByteArray::fromStdString(j.dump(2));
  };
  struct Row {
    const char* take;
    std::function<void(const QString& folder)> damage;
    QString problem;  // empty: not listed at all
  };
  // The rows go from broken syntax to a wrong type, then to numbers out of range, then to a file
  // that isn't regular. 1e308 is still a finite double and valid JSON, so it is the range check
  // that refuses it.
  const std::vector<Row> rows{
      {"Take 2", [&](const QString& f) { write(f + "/take.json", whole.left(whole.size() / 2)); },
       QStringLiteral("“take.json” is cut short or isn't JSON.")},
      {"Take 3", [&](const QString& f) { write(f + "/take.json", with("duration", "1")); },
       QStringLiteral("“take.json” holds a value of the wrong kind.")},
      {"Take 4", [&](const QString& f) { write(f + "/take.json", with("duration", 1e308)); },
       QStringLiteral("“take.json” holds a number no take can have at “duration”.")},
      {"Take 5", [&](const QString& f) { write(f + "/take.json", with("fps", -30)); },
       QStringLiteral("“take.json” holds a number no take can have at “fps”.")},
      {"Take 6", [](const QString& f) { ASSERT_EQ(::mkfifo(QFile::encodeName(f + "/take.json").constData(), 0600), 0); },
       QStringLiteral("“take.json” isn't a regular file.")},
      {"Take 7", [](const QString&) {}, QString()},
  };
  for (const Row& row : rows) {
    const QString folder = projectFolder(project) + u'/' + QLatin1String(row.take);
    makeFolder(folder);
    row.damage(folder);
  }
  // "Take 6" holds a FIFO as its manifest, so the listing runs under a time limit here too.
  auto listing = std::async(std::launch::async, [] { return listProjects(); });
  ASSERT_EQ(listing.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  const auto projects = listing.get();
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(namesOf(projects[0].takes), std::vector<QString>{"Take 1"});
  // Built in row order without "Take 7", whose problem is empty. The comparison below is of whole
  // lists, so it also fixes the order, "Take 2" to "Take 6".
  std::vector<DamagedTake> expected;
  for (const Row& row : rows)
    if (!row.problem.isEmpty())
      expected.push_back({projectFolder(project) + u'/' + QLatin1String(row.take), QLatin1String(row.take), row.problem});
  EXPECT_EQ(projects[0].damaged, expected);
}

TEST_F(TakeFolders, CaptionTextJoinsTheCaptionsOfTheEditDocument) {
  const QString folder = makeTake(QStringLiteral("Captions"), QStringLiteral("Take 1"), at(9));
  struct Row {
    const char* what;
    std::optional<QByteArray> edit;  // nothing: no edit.json
    QString text;
  };
  // A caption whose text is missing or not a string is skipped, but an empty text is still joined,
  // which gives the two spaces in "a  b". One element that isn't an object empties the whole
  // result, even the "a" before it. Only the captions are looked at, so wrong kinds in "version"
  // or "scenes" don't matter.
  const std::vector<Row> rows = {
      {"no edit document", std::nullopt, QString()},
      {"two captions", R"({"captions": [{"text": "Hello", "start": 0}, {"text": "world"}]})", "Hello world"},
      {"one without text", R"({"captions": [{"text": "a"}, {"start": 1}, {"text": 5}, {"text": "b"}]})", "a b"},
      {"empty texts count", R"({"captions": [{"text": "a"}, {"text": ""}, {"text": "b"}]})", "a  b"},
      {"no captions key", R"({"duration": 3})", QString()},
      {"captions not a list", R"({"captions": {"text": "a"}})", QString()},
      {"an element not an object", R"({"captions": [{"text": "a"}, "b"]})", QString()},
      {"top level a list", R"([{"captions": []}])", QString()},
      {"not JSON", "{\"captions\": [", QString()},
      {"an edit document that no longer decodes whole",
       R"({"version": "new", "scenes": 7, "captions": [{"text": "still here"}]})", "still here"},
      {"empty captions", R"({"captions": []})", QString()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears the document of the row before, so a row without one really has none.
    QFile::remove(folder + "/edit.json");
    if (row.edit) writeFile(folder + "/edit.json", *row.edit);
    EXPECT_EQ(takeCaptionText(folder), row.text);
  }
}

TEST_F(TakeFolders, TrashedTakesGoToTheFreedesktopTrashWithTheirInfo) {
  // The space and the accented letter are there to show the percent-encoding of the recorded path.
  const QString project = QString::fromUtf8("Q3 review \xc3\xa9");
  const QString first = makeTake(project, QStringLiteral("Take 1"), at(9));
  writeFile(first + "/program.mov", "movie bytes");
  const QString second = makeTake(QStringLiteral("Other"), QStringLiteral("Take 1"), at(10));
  // An item already in the trash without its info file keeps its name.
  writeFile(trash() + "/files/Take 1/left over", "older");

  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  ASSERT_FALSE(moveTakeToTrash(first));
  ASSERT_FALSE(moveTakeToTrash(second));
  const QDateTime after = QDateTime::currentDateTime().addSecs(1);

  EXPECT_FALSE(QFileInfo::exists(first));
  EXPECT_FALSE(QFileInfo::exists(second));
  EXPECT_EQ(readFile(trash() + "/files/Take 1/left over"), QByteArray("older"));
  EXPECT_EQ(readFile(trash() + "/files/Take 1.2/program.mov"), QByteArray("movie bytes"));
  EXPECT_TRUE(QFileInfo::exists(trash() + "/files/Take 1.3/take.json"));
  EXPECT_FALSE(QFileInfo::exists(trash() + "/info/Take 1.trashinfo"));

  struct Row {
    QString info;
    QString original;
  };
  for (const Row& row : {Row{"Take 1.2.trashinfo", first}, Row{"Take 1.3.trashinfo", second}}) {
    SCOPED_TRACE(row.info.toStdString());
    const QList<QByteArray> lines = readFile(trash() + "/info/" + row.info).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QByteArray("[Trash Info]"));
    ASSERT_TRUE(lines[1].startsWith("Path="));
    // Five characters is the length of "Path=", and 13 below that of "DeletionDate=".
    EXPECT_EQ(QUrl::fromPercentEncoding(lines[1].mid(5)), row.original);
    EXPECT_FALSE(lines[1].contains(' '));
    ASSERT_TRUE(lines[2].startsWith("DeletionDate="));
    const QDateTime deleted = QDateTime::fromString(QString::fromLatin1(lines[2].mid(13)), Qt::ISODate);
    EXPECT_TRUE(deleted.isValid());
    // The trash format records whole seconds, so the lower bound drops its milliseconds: a start
    // of 10:00:04.300 is compared as 10:00:04.000.
    EXPECT_GE(deleted, before.addMSecs(-before.time().msec()));
    EXPECT_LE(deleted, after);
  }
  // Slashes stay as they are, a space becomes %20, and the accented letter is encoded as its two
  // UTF-8 bytes, %C3%A9.
  EXPECT_TRUE(readFile(trash() + "/info/Take 1.2.trashinfo").contains("Q3%20review%20%C3%A9/Take%201"));

  // Gone from every listing; the project stays.
  const auto projects = listProjects();
  ASSERT_EQ(projects.size(), 2u);
  EXPECT_TRUE(projects[0].takes.empty());
  EXPECT_TRUE(projects[1].takes.empty());

  // A take that isn't there: the error, and no info file left behind.
  const auto error = moveTakeToTrash(first);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, ENOENT);
  // Still just the two info files of the successful moves, "Take 1.2" and "Take 1.3".
  EXPECT_EQ(QDir(trash() + "/info").entryList(QDir::Files).size(), 2);
}

// Videos on another drive (here a tmpfs): the take goes to that drive's own
// trash, so nothing is copied across file systems.
TEST_F(TakeFolders, ATakeOnAnotherDriveGoesToThatDrivesTrash) {
  QTemporaryDir drive(QStringLiteral("/dev/shm/qv-videos-XXXXXX"));
  if (!drive.isValid()) GTEST_SKIP() << "no /dev/shm";
  struct stat homeInfo {}, driveInfo {};
  ASSERT_EQ(::stat(QFile::encodeName(home()).constData(), &homeInfo), 0);
  ASSERT_EQ(::stat(QFile::encodeName(drive.path()).constData(), &driveInfo), 0);
  // st_dev identifies the file system. With both folders on the same one, the home trash would be
  // the right place and the test would show nothing.
  if (homeInfo.st_dev == driveInfo.st_dev) GTEST_SKIP() << "/dev/shm is on the home file system";
  // The videos folder is a link to the other drive.
  makeFolder(drive.path() + QStringLiteral("/Videos"));
  // This has to come before the first makeTake(), as symlink fails when the home already has a
  // Videos folder.
  ASSERT_EQ(::symlink(QFile::encodeName(drive.path() + "/Videos").constData(),
                      QFile::encodeName(home() + "/Videos").constData()),
            0);
  // The root is still given through the link, so the path looks as if it were in the home. The
  // drive can only be told from where the link leads.
  ASSERT_EQ(projectsFolder(), home() + QStringLiteral("/Videos/Quorvane"));

  const QString take = makeTake(QStringLiteral("On a drive"), QStringLiteral("Take 1"), at(9));
  QString trashed;
  // Calls moveToTrash() directly because it also reports where the take ended up, and the checks
  // below work back from that path.
  ASSERT_FALSE(moveToTrash(take, &trashed));
  EXPECT_FALSE(QFileInfo::exists(take));
  EXPECT_TRUE(QFileInfo::exists(trashed + QStringLiteral("/take.json")));
  // An empty files folder in the home trash is allowed; an item in it is not.
  EXPECT_FALSE(QFileInfo::exists(trash() + QStringLiteral("/files")) &&
               !QDir(trash() + QStringLiteral("/files")).isEmpty());

  // <top>/.Trash-<uid>/files/<name>, with the path in the info file relative to <top>.
  const QString trashFolder = QFileInfo(QFileInfo(trashed).absolutePath()).absolutePath();
  EXPECT_EQ(QFileInfo(trashFolder).fileName(), QStringLiteral(".Trash-%1").arg(::getuid()));
  struct stat trashInfo {};
  ASSERT_EQ(::stat(QFile::encodeName(trashFolder).constData(), &trashInfo), 0);
  EXPECT_EQ(trashInfo.st_dev, driveInfo.st_dev);
  // Only the owner may enter the trash folder, since other users can share the drive.
  EXPECT_EQ(trashInfo.st_mode & 0777, 0700u);
  const QString top = QFileInfo(trashFolder).absolutePath();
  const QString infoPath = trashFolder + QStringLiteral("/info/") + QFileInfo(trashed).fileName() + ".trashinfo";
  const QList<QByteArray> lines = readFile(infoPath).split('\n');
  ASSERT_GE(lines.size(), 2);
  const QString recorded = QUrl::fromPercentEncoding(lines[1].mid(5));
  EXPECT_FALSE(recorded.startsWith(u'/'));
  // Joined to the top folder, the recorded path must give the take's real place on the drive, not
  // the one through the link in the home.
  EXPECT_EQ(QDir::cleanPath(top + u'/' + recorded),
            drive.path() + QStringLiteral("/Videos/Quorvane/On a drive/Take 1"));

  // Leave the shared drive as it was found.
  EXPECT_TRUE(QDir(trashed).removeRecursively());
  EXPECT_TRUE(QFile::remove(infoPath));
  // The trash folder lies at the top of the drive, outside the temporary directory, so it isn't
  // removed with it. rmdir removes only empty folders, so a trash that holds other items stays.
  // The empty string comes last and stands for the trash folder itself, which can go only after
  // its two subfolders.
  for (const char* sub : {"/files", "/info", ""}) QDir().rmdir(trashFolder + QString::fromLatin1(sub));
}

}  // namespace
}  // namespace qv
