// The library's search, order, counts and excerpts over take folders written as
// the recorder writes them.
#include "TakeSamples.h"
#include "TempHome.h"

#include "takes/LibraryQuery.h"
#include "takes/TakeFiles.h"
#include "takes/TranscriptLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace qv {
namespace {

using test::TempHome;

// Takes share one UTC day, so the hour alone decides which is newer, whatever the machine's time
// zone.
QDateTime at(int hour) { return QDateTime(QDate(2026, 3, 4), QTime(hour, 0), Qt::UTC); }

// The tests write real take folders with makeTake, read them back through listProjects and compare
// what visibleGroups lets through as flat "project/take" strings.
class LibraryQuery : public TempHome {
 protected:
  // Returns the take's folder, which is also its key in the transcripts. Without a title the take
  // shows under its folder name; with an empty edit no edit.json is written.
  QString makeTake(const QString& project, const QString& name, const QDateTime& createdAt, double duration,
                   const std::optional<QString>& title = {}, const QByteArray& edit = {}) {
    const QString folder = projectFolder(project) + u'/' + name;
    makeFolder(folder);
    TakeManifest m = test::minimalManifest();
    m.createdAt = createdAt;
    m.duration = duration;
    // A result that tests true means the write failed. ASSERT_ macros need a function returning
    // void, so a failure is recorded here and the folder is still returned.
    EXPECT_FALSE(writeTakeManifest(folder, m));
    if (title) {
      EXPECT_FALSE(setTakeTitle(*title, folder));
    }
    if (!edit.isEmpty()) writeFile(folder + "/edit.json", edit);
    return folder;
  }

  // Keeps the order of groups and of takes within them. A group without takes would leave no
  // entry, so a test for absent groups has to look at the groups themselves.
  static QStringList shown(const std::vector<TakeGroup>& groups) {
    QStringList out;
    for (const TakeGroup& g : groups)
      for (const TakeSummary& t : g.takes) out << g.project + u'/' + t.displayName();
    return out;
  }

  // Reads the captions on the calling thread, keyed by folder, so the search tests don't depend on
  // the loader's timing.
  static TakeTranscripts transcriptsOf(const std::vector<ProjectSummary>& projects) {
    TakeTranscripts all;
    for (const auto& p : projects)
      for (const auto& t : p.takes) all.insert(t.folder, takeCaptionText(t.folder));
    return all;
  }
};

// Each word of the query must be found, in any order, but not all in the same field: "take demo"
// matches a name and a project. "demo quarterly" finds nothing because the two words belong to
// different takes.
TEST_F(LibraryQuery, SearchFindsTakesByTitleNameProjectAndSpokenWords) {
  makeTake("Demo", "Take 1", at(9), 12);
  makeTake("Demo", "Take 4", at(10), 5, QStringLiteral("Intro"));
  makeTake("beta", "Take 1", at(11), 46, {}, R"({"captions": [{"text": "the quarterly numbers"}]})");
  const auto projects = listProjects();
  const auto spoken = transcriptsOf(projects);
  struct Row {
    const char* query;
    bool withTranscripts;
    QStringList found;
  };
  // "D" (68) comes before "b" (98), so Demo precedes beta; an order ignoring case would swap them.
  const QStringList all{"Demo/Intro", "Demo/Take 1", "beta/Take 1"};  // folders in code-point order
  const std::vector<Row> rows = {
      {"", true, all},
      {"   ", true, all},
      {"take demo", true, {"Demo/Intro", "Demo/Take 1"}},
      {"DEMO", true, {"Demo/Intro", "Demo/Take 1"}},
      {"take 4", true, {"Demo/Intro"}},
      {"intro", true, {"Demo/Intro"}},
      {"take\t4", true, {}},  // a tab joins the two into one word
      {"quarterly", false, {}},
      {"quarterly", true, {"beta/Take 1"}},
      {"NUMBERS the", true, {"beta/Take 1"}},
      {"demo quarterly", true, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.query);
    // An empty map means no spoken words are known: "quarterly" then finds nothing, and with the
    // transcripts it finds beta/Take 1.
    const auto groups =
        visibleGroups(projects, {QString::fromUtf8(row.query), LibrarySort::name, {}}, row.withTranscripts ? spoken : TakeTranscripts{});
    EXPECT_EQ(shown(groups), row.found);
  }
}

TEST_F(LibraryQuery, CanonicallyEquivalentSpellingsFindEachOther) {
  makeTake(QString::fromUtf8("Caf\xc3\xa9"), "Take 1", at(9), 1);  // é precomposed
  const auto projects = listProjects();
  const QString decomposed = QStringLiteral("cafe\u0301");
  EXPECT_EQ(shown(visibleGroups(projects, {decomposed, {}, {}}, {})).size(), 1);
  // Comparing decomposed text by code points alone would fail here, since "cafe" is a prefix of
  // "cafe" plus the combining accent.
  EXPECT_TRUE(shown(visibleGroups(projects, {QStringLiteral("cafe"), {}, {}}, {})).isEmpty())
      << "accents are not folded";
}

// The beta take is the oldest of all, yet it stays last under "oldest": the order applies within a
// project and never moves the projects.
TEST_F(LibraryQuery, OrdersSortTakesInsideFixedProjects) {
  makeTake("Alpha", "Take 2", at(9), 30);
  makeTake("Alpha", "Take 10", at(10), 30);
  // The title differs from the folder name on purpose. By name this take comes first, as 1 is less
  // than 2, which shows that the displayed name is what gets sorted.
  makeTake("Alpha", "Take 3", at(11), 60, QStringLiteral("take 1b"));
  makeTake("beta", "Take 1", at(8), 5);
  const auto projects = listProjects();
  struct Row {
    LibrarySort sort;
    QStringList order;
  };
  const std::vector<Row> rows = {
      {LibrarySort::newest, {"Alpha/take 1b", "Alpha/Take 10", "Alpha/Take 2", "beta/Take 1"}},
      {LibrarySort::oldest, {"Alpha/Take 2", "Alpha/Take 10", "Alpha/take 1b", "beta/Take 1"}},
      // Equal lengths keep the listing order: newest first.
      {LibrarySort::longest, {"Alpha/take 1b", "Alpha/Take 10", "Alpha/Take 2", "beta/Take 1"}},
      {LibrarySort::name, {"Alpha/take 1b", "Alpha/Take 2", "Alpha/Take 10", "beta/Take 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(rawValue(row.sort).toStdString());
    EXPECT_EQ(shown(visibleGroups(projects, {{}, row.sort, {}}, {})), row.order);
  }
}

TEST_F(LibraryQuery, NamesCompareByDigitValueIgnoringCase) {
  struct Row {
    const char* a;
    const char* b;
    bool before;
  };
  // A run of digits counts as one number, so 9 beats the later letters in "Take 9 b" and "Take 10
  // a". The 20-digit value in the last row exceeds the unsigned 64-bit maximum of about 1.8e19, so
  // parsing into such an integer would not do.
  const std::vector<Row> rows = {
      {"Take 2", "Take 10", true},   {"Take 10", "Take 2", false}, {"take 2", "Take 3", true},
      {"TAKE 3", "take 2", false},   {"Take 02", "Take 3", true},  {"Take", "Take 1", true},
      {"Take 1", "Take", false},     {"a", "B", true},             {"Take 9 b", "Take 10 a", true},
      {"Take 99999999999999999999", "Take 100000000000000000000", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.a) + " < " + row.b);
    EXPECT_EQ(namesAscending(QString::fromUtf8(row.a), QString::fromUtf8(row.b)), row.before);
  }
}

TEST_F(LibraryQuery, CountsAndHeadersAndTheProjectFilter) {
  makeTake("Alpha", "Take 1", at(9), 20);
  makeTake("Alpha", "Take 2", at(10), 26);
  makeTake("beta", "Take 1", at(11), 46, QStringLiteral("Launch"));
  // A project folder without takes must appear neither among the filter's names nor as a group,
  // even when the filter names it.
  makeFolder(projectFolder("Empty"));
  const auto projects = listProjects();
  EXPECT_EQ(takeCountText(allTakeCount(projects)), QStringLiteral("3 takes"));
  EXPECT_EQ(takeCountText(1), QStringLiteral("1 takes"));
  EXPECT_EQ(projectsWithTakes(projects), (QStringList{"Alpha", "beta"}));
  auto groups = visibleGroups(projects, {}, {});
  ASSERT_EQ(groups.size(), 2u);
  // The header adds up the group's durations: 20 s + 26 s = 46 s.
  EXPECT_EQ(groupHeaderText(groups[0]), QStringLiteral("2 takes \u00B7 00:00:46"));
  groups = visibleGroups(projects, {QStringLiteral("launch"), {}, {}}, {});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groupHeaderText(groups[0]), QStringLiteral("1 takes \u00B7 00:00:46"));
  EXPECT_EQ(shown(visibleGroups(projects, {{}, {}, QStringLiteral("beta")}, {})), QStringList{"beta/Launch"});
  EXPECT_TRUE(visibleGroups(projects, {{}, {}, QStringLiteral("Empty")}, {}).empty());
  // Relies on groups still holding the "launch" search, whose only take is the titled one in beta.
  const TakeSummary titled = groups[0].takes[0];
  // A titled take adds its folder name after the date, as the title hides it; an untitled one
  // already shows that name and gets the date alone.
  EXPECT_EQ(takeSubtitle(titled, QStringLiteral("Mar 4")), QStringLiteral("Mar 4 \u00B7 Take 1"));
  EXPECT_EQ(takeSubtitle(projects[0].takes[0], QStringLiteral("Mar 4")), QStringLiteral("Mar 4"));
}

TEST_F(LibraryQuery, StoredChoicesReadBackAndUnknownOnesFallBack) {
  for (LibrarySort sort : allLibrarySorts) EXPECT_EQ(librarySortFromRaw(rawValue(sort)), sort);
  for (LibrarySection section : allLibrarySections) EXPECT_EQ(librarySectionFromRaw(rawValue(section)), section);
  // Raw values are matched with their case, so a capital letter is enough to make the choice
  // unknown.
  EXPECT_EQ(librarySortFromRaw(QStringLiteral("Name")), LibrarySort::newest);
  EXPECT_EQ(librarySectionFromRaw(QStringLiteral("")), LibrarySection::takes);
  EXPECT_EQ(label(LibrarySort::longest), QStringLiteral("Longest first"));
}

TEST_F(LibraryQuery, ExcerptsShowWhatWasSaidAroundTheHit) {
  // Both runs are 10 longer than the window of 40 characters before the hit and 60 after it, so
  // the "both edges" row is cut and marked on each side.
  const QString fifty = QString(50, u'a');
  const QString seventy = QString(70, u'b');
  // One emoji plus 39 letters makes exactly 40 characters and stays whole, though it is 43 code
  // units. With two emojis it is 41, so the first is dropped and the mark appears.
  const QString emoji = QStringLiteral("\U0001F44B\U0001F3FD");  // one grapheme, four code units
  struct Row {
    const char* what;
    QString title, query, transcript;
    // Holds nullopt when there is nothing to explain: a blank query, a title that already contains
    // it, or words that weren't said.
    std::optional<QString> excerpt;
  };
  const std::vector<Row> rows = {
      {"blank query", "Take 1", "  \t ", "hello world", std::nullopt},
      {"title holds it", "Hello there", "hello", "hello world", std::nullopt},
      {"not said", "Take 1", "bye", "hello world", std::nullopt},
      {"short text whole", "Take 1", "world", "Hello World!", QStringLiteral("Hello World!")},
      {"case kept", "Take 1", " budget\t", "The BUDGET is fine", QStringLiteral("The BUDGET is fine")},
      {"both edges", "Take 1", "x", fifty + "X" + seventy,
       QChar(0x2026) + QString(40, u'a') + "X" + QString(60, u'b') + QChar(0x2026)},
      {"40 before, no leading mark", "Take 1", "x", QString(40, u'a') + "x", QString(40, u'a') + "x"},
      {"41 before, leading mark", "Take 1", "x", QString(41, u'a') + "x", QChar(0x2026) + QString(40, u'a') + "x"},
      {"60 after, no trailing mark", "Take 1", "x", "x" + QString(60, u'b'), "x" + QString(60, u'b')},
      {"an emoji is one character", "Take 1", "x", emoji + QString(39, u'a') + "x",
       emoji + QString(39, u'a') + "x"},
      {"emojis count once before", "Take 1", "x", emoji + emoji + QString(39, u'a') + "x",
       QChar(0x2026) + emoji + QString(39, u'a') + "x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(transcriptExcerpt(row.title, row.query, row.transcript), row.excerpt);
  }
}

TEST_F(LibraryQuery, ExcerptStaysInsideATextThatLowerCasingLengthens) {
  // "İ" lower-cases to "i̇" (two code points, one character): the window is
  // carried over by characters and clamped to the text's end.
  const QString text = QStringLiteral("\u0130\u0130\u0130 word");
  // The text has 8 code units, its lower-cased form 11. The hit starts at 7 there but at 4 in the
  // original, so offsets used unconverted would run past the end.
  const auto excerpt = transcriptExcerpt(QStringLiteral("Take 1"), QStringLiteral("word"), text);
  ASSERT_TRUE(excerpt);
  EXPECT_EQ(*excerpt, text);
}

TEST_F(LibraryQuery, OnlyTheNewestTranscriptLoadIsApplied) {
  const QString first = makeTake("Alpha", "Take 1", at(9), 1, {}, R"({"captions": [{"text": "old words"}]})");
  // Declared before the loader, whose reader captures them by reference, so they are destroyed
  // after it.
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::atomic<int> calls{0};
  // The first load's read waits until the second load has been applied.
  TranscriptLoader loader([&](const QString& folder) {
    // The increment returns the old count, so only the first read waits. The counter is atomic
    // because the test polls it while the reader runs on another thread.
    if (calls++ == 0) {
      std::unique_lock lock(mutex);
      // The predicate covers a release that comes before the wait as well as spurious wake-ups;
      // the time limit keeps a failing test from hanging.
      released.wait_for(lock, std::chrono::seconds(20), [&] { return release; });
    }
    return takeCaptionText(folder);
  });
  QObject context;
  std::vector<std::pair<int, QString>> applied;
  // The number tells the loads apart. The text can't, because the delayed first read happens after
  // the file was rewritten and also sees the new words.
  loader.load({first}, &context, [&](const TakeTranscripts& t) { applied.emplace_back(1, t.value(first)); });
  while (calls == 0) QThread::msleep(1);
  // The first load is inside its reader by now, so the next read is the second call and doesn't
  // wait.
  writeFile(first + "/edit.json", R"({"captions": [{"text": "new words"}]})");
  loader.load({first}, &context, [&](const TakeTranscripts& t) { applied.emplace_back(2, t.value(first)); });
  QElapsedTimer waited;
  waited.start();
  while (applied.empty() && waited.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  {
    // Setting the flag under the mutex means the reader can't check it, miss the change and then
    // sleep through the notification.
    std::lock_guard lock(mutex);
    release = true;
  }
  released.notify_all();
  // Keeps handling events for half a second, so that a late result from the first load has time to
  // show up and fail the count below.
  waited.restart();
  while (waited.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0], std::make_pair(2, QStringLiteral("new words")));
}

}  // namespace
}  // namespace qv
