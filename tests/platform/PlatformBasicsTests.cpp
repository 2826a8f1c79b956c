/*
 * Checks a set of small services: a queue that runs tasks one after another on its own thread, a
 * settings store, whole-file writes, file names and clock text, and text lookup with placeholder
 * filling. The settings tests write through one store, let it go, and read through a second one on
 * the same path, so the values they compare have been on disk. The localization tests install a
 * hand-written translator for the whole application, compare what the lookups return, and remove
 * it again; lookups made before the install show the untranslated behaviour.
 */
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <limits>
#include <thread>
#include <vector>

namespace qv {
namespace {

TEST(SerialQueue, RunsTasksInOrderOnOneNamedThread) {
  SerialQueue queue(QStringLiteral("digital.orvel.Quorvane.render"));
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  for (int i = 0; i < 100; ++i)
    queue.async([&, i] {
      order.push_back(i);
      threads.push_back(std::this_thread::get_id());
    });
  // An empty sync is a barrier: tasks run in order, so when it returns the 100 before it are done.
  // Only then may this thread read the two vectors, which have no lock of their own.
  queue.sync([] {});
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  for (auto id : threads) EXPECT_EQ(id, threads.front());
  EXPECT_NE(threads.front(), std::this_thread::get_id());

  // Linux thread names hold 15 characters and a terminator, hence the 16 bytes. The label has 29
  // characters, so the test expects its last 15, the telling end, instead of the shared prefix.
  // The name is read inside a task because pthread_self must be the queue's thread.
  char name[16] = {};
  queue.sync([&] { pthread_getname_np(pthread_self(), name, sizeof name); });
  EXPECT_STREQ(name, "Quorvane.render");
}

TEST(SerialQueue, SyncFromItsOwnThreadRunsInlineAndThrowingTasksDoNotStopIt) {
  SerialQueue queue(QStringLiteral("test.queue"));
  bool inner = false;
  // The inner sync is called on the queue's own thread. If it queued its task and waited, it would
  // wait for the outer task, which cannot end before it, and both would hang.
  queue.sync([&] { queue.sync([&] { inner = true; }); });
  EXPECT_TRUE(inner);

  // An exception that left a thread's function would end the process, so the queue has to catch
  // it. The sync version must not pass it on to the caller either, or this test would fail at that
  // line. The later sync shows that the thread still takes work.
  queue.async([] { throw std::runtime_error("boom"); });
  queue.sync([] { throw std::runtime_error("boom"); });
  std::atomic<bool> after{false};
  queue.sync([&] { after = true; });
  EXPECT_TRUE(after);
}

TEST(SerialQueue, DestructionRunsWhatWasAlreadySubmitted) {
  // The counter is declared outside the block so that it outlives the queue, whose destructor
  // still runs tasks that refer to it.
  std::atomic<int> ran{0};
  {
    SerialQueue queue(QStringLiteral("test.drain"));
    for (int i = 0; i < 50; ++i) queue.async([&] { ran++; });
  }
  EXPECT_EQ(ran.load(), 50);
}

TEST(UserDefaults, StoresTypedValuesUnderDottedKeysAndSignalsChanges) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("defaults.conf"));
  {
    UserDefaults d(path);
    QSignalSpy spy(&d, &UserDefaults::changed);
    d.setString(QStringLiteral("appearance.mode"), QStringLiteral("light"));
    d.setData(QStringLiteral("studioSettings.v1"), QByteArray("{\"fps\":60}"));
    d.setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("pt-BR")});
    d.setBool(QStringLiteral("onboarding.completed"), true);
    // The slash and the spaces belong to the key. The check on the reopened store that the part
    // before the slash is no key guards against the name being split there.
    d.setString(QStringLiteral("inspector.open.Screen / Window"), QStringLiteral("yes"));
    // Five setters give five signals, one each, and a signal's first argument is the key that
    // changed.
    ASSERT_EQ(spy.count(), 5);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("appearance.mode"));
  }
  // The first store was destroyed at the end of the block above, so its values must be in the file
  // by now.
  UserDefaults reopened(path);
  EXPECT_EQ(reopened.string(QStringLiteral("appearance.mode")), QStringLiteral("light"));
  EXPECT_EQ(reopened.data(QStringLiteral("studioSettings.v1")), QByteArray("{\"fps\":60}"));
  EXPECT_EQ(reopened.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("pt-BR")});
  EXPECT_EQ(reopened.boolValue(QStringLiteral("onboarding.completed")), true);
  EXPECT_EQ(reopened.string(QStringLiteral("inspector.open.Screen / Window")), QStringLiteral("yes"));
  EXPECT_FALSE(reopened.contains(QStringLiteral("inspector.open.Screen ")));
  // A missing key gives no value at all, which callers can tell from a stored empty string.
  EXPECT_FALSE(reopened.string(QStringLiteral("missing")).has_value());

  reopened.remove(QStringLiteral("appearance.mode"));
  EXPECT_FALSE(reopened.contains(QStringLiteral("appearance.mode")));
}

TEST(UserDefaults, BinaryDataSurvivesByteForByte) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("d.conf"));
  QByteArray bytes;
  // Covers all 256 byte values, among them zero, line breaks, quotes and bytes that are not valid
  // UTF-8, which a store that treats data as text would alter.
  for (int i = 0; i < 256; ++i) bytes.append(static_cast<char>(i));
  {
    UserDefaults d(path);
    d.setData(QStringLiteral("blob"), bytes);
  }
  EXPECT_EQ(UserDefaults(path).data(QStringLiteral("blob")), bytes);
}

TEST(AtomicFile, ReplacesWholeFilesAndLeavesTheOldOneOnFailure) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("take.json"));
  ASSERT_TRUE(writeFileAtomically(path, "first"));
  ASSERT_TRUE(writeFileAtomically(path, "second"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("second"));
  // Exactly one file may remain: a temporary file left beside the target by either write would
  // show up in this list.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("take.json")});

  QString error;
  // The parent folder does not exist and is not created, so the write fails and fills in the error
  // text.
  EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("missing/inner.json")), "x", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(Paths, SanitizedNameKeepsNamesInsideTheirFolder) {
  struct Row {
    QString in;
    QString out;
  };
  // Outer white space goes first, then each forbidden character becomes one dash, so two slashes
  // give two dashes. A name that is then empty, or is one or two dots, becomes Untitled, because
  // dots alone would mean the folder itself or its parent. Dots elsewhere stay: "../../etc" turns
  // into the harmless single name "..-..-etc". A zero character is dropped, not replaced.
  const std::vector<Row> rows = {
      {QStringLiteral("a/b:c"), QStringLiteral("a-b-c")},
      {QStringLiteral("  My talk  "), QStringLiteral("My talk")},
      {QString(), QStringLiteral("Untitled")},
      {QStringLiteral("   "), QStringLiteral("Untitled")},
      {QStringLiteral("/"), QStringLiteral("-")},
      {QStringLiteral("/x"), QStringLiteral("-x")},
      {QStringLiteral(".hidden"), QStringLiteral(".hidden")},
      {QStringLiteral("."), QStringLiteral("Untitled")},
      {QStringLiteral(".."), QStringLiteral("Untitled")},
      {QStringLiteral(" .. "), QStringLiteral("Untitled")},
      {QStringLiteral("../../etc"), QStringLiteral("..-..-etc")},
      {QStringLiteral("a\\b?c%d*e|f\"g<h>i"), QStringLiteral("a-b-c-d-e-f-g-h-i")},
      {QStringLiteral("a//b"), QStringLiteral("a--b")},
      {QStringLiteral("Talk\n"), QStringLiteral("Talk")},
      {QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 Q3"), QString::fromUtf8("Caf\xc3\xa9 \xe2\x80\x94 Q3")},
      {QString(QChar(0)) + QStringLiteral("x"), QStringLiteral("x")},
  };
  // The folder need not exist, since cleanPath works on the text of the path alone.
  const QDir root(QDir::tempPath() + QStringLiteral("/root"));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.in.toStdString());
    const QString name = sanitizedName(row.in);
    EXPECT_EQ(name, row.out);
    // Whatever comes out is one entry directly inside the folder.
    EXPECT_EQ(QDir::cleanPath(root.filePath(name)), root.path() + u'/' + name);
  }
}

TEST(Paths, ProjectsFolderIsTheProductFolderInsideTheVideosFolder) {
  EXPECT_TRUE(projectsFolder().endsWith(QStringLiteral("/Quorvane")));
  EXPECT_TRUE(QDir::isAbsolutePath(projectsFolder()));
}

TEST(Paths, ClockTextShowsWholeSeconds) {
  // Fractions are cut, not rounded: 59.9 shows 59. 3725 is 3600 + 2 * 60 + 5, and hours grow past
  // two digits. Negative and non-finite input shows zero. 1e20 would overflow a 64-bit integer, so
  // it is capped at 9e15 seconds, which is 2500000000000 hours.
  const std::vector<std::pair<double, QString>> rows = {
      {0, QStringLiteral("00:00:00")},        {59.9, QStringLiteral("00:00:59")},
      {3725, QStringLiteral("01:02:05")},     {360000, QStringLiteral("100:00:00")},
      {-5, QStringLiteral("00:00:00")},       {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("00:00:00")},
      {std::numeric_limits<double>::infinity(), QStringLiteral("00:00:00")},
      {1e20, QStringLiteral("2500000000000:00:00")},
  };
  for (const auto& [seconds, text] : rows) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(clockText(seconds), text);
  }
}

// A translation table of our own, installed the way the application installs its .qm.
class GermanTable : public QTranslator {
 public:
  // A null string means "no entry here", which makes Qt go on to the next translator and at last
  // to the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QByteArray(context) != "Quorvane") return {};
    if (QByteArray(source) == "Saved %@ · %@") return QString::fromUtf8("Gespeichert %@ · %@");
    // The translation swaps the two values, which only numbered placeholders allow.
    if (QByteArray(source) == "%1$@ — %2$@") return QString::fromUtf8("%2$@ (%1$@)");
    return {};
  }
  // The base class counts a table as empty until a file is loaded; these entries live in code.
  bool isEmpty() const override { return false; }
};

TEST(Localization, KeysAreTheirOwnFallbackAndFormatsFillByPosition) {
  EXPECT_EQ(localized(QString()), QString());
  EXPECT_EQ(localized(QStringLiteral("No camera found.")), QStringLiteral("No camera found."));
  EXPECT_EQ(localizedFormat(QString::fromUtf8("%1$@ — %2$@"), {QStringLiteral("Mail"), QStringLiteral("Notes")}),
            QString::fromUtf8("Mail — Notes"));
  // Arguments are inserted as they stand, never read as formats.
  EXPECT_EQ(fillFormat(QStringLiteral("%@ and %@"), {QStringLiteral("%@"), QStringLiteral("%1$@ %d")}),
            QStringLiteral("%@ and %1$@ %d"));
  // Here %% becomes a single percent sign, %d is left alone because only the @ kinds are filled,
  // and %3$@ has no third argument and becomes nothing, leaving the space before it.
  EXPECT_EQ(fillFormat(QStringLiteral("100%% %d %3$@"), {QStringLiteral("a")}), QStringLiteral("100% %d "));

  GermanTable table;
  QCoreApplication::installTranslator(&table);
  EXPECT_EQ(localizedFormat(QString::fromUtf8("Saved %@ · %@"), {QStringLiteral("Take 1"), QStringLiteral("00:01:05")}),
            QString::fromUtf8("Gespeichert Take 1 · 00:01:05"));
  // Mail is still argument 1 and Notes argument 2; the German text just places the second one
  // first.
  EXPECT_EQ(localizedFormat(QString::fromUtf8("%1$@ — %2$@"), {QStringLiteral("Mail"), QStringLiteral("Notes")}),
            QStringLiteral("Notes (Mail)"));
  EXPECT_EQ(localized(QStringLiteral("Untranslated")), QStringLiteral("Untranslated"));
  QCoreApplication::removeTranslator(&table);
}

// A table that tells a key's senses apart, as a catalogue compiled with Qt's
// disambiguating comments does.
class SensesTable : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* sense, int n) const override {
    if (QByteArray(context) != "Quorvane") return {};
    // Qt may pass no sense at all, so null is treated like an empty one and finds the plain entry.
    const QByteArray s(source), d(sense ? sense : "");
    if (s == "Recording" && d.isEmpty()) return QStringLiteral("Aufnahme");
    if (s == "Recording" && d == "in progress") return QString::fromUtf8("Aufnahme läuft");
    // The count only picks the singular or plural text here; its %lld is still in place and is
    // filled in after the lookup.
    if (s == "%lld takes" && d == "saved") return n == 1 ? QStringLiteral("%lld gespeicherte Aufnahme")
                                                         : QStringLiteral("%lld gespeicherte Aufnahmen");
    return {};
  }
  bool isEmpty() const override { return false; }
};

TEST(Localization, AKeyUsedInTwoSensesIsLookedUpInItsOwn) {
  // The macro packs the sense and the text into one literal, so a key with a sense travels as an
  // ordinary QString.
  const QString inProgress = QStringLiteral(QV_TEXT_AS("in progress", "Recording"));
  const QString saved = QStringLiteral(QV_TEXT_AS("saved", "%lld takes"));
  // Untranslated, each shows its English, never the sense.
  EXPECT_EQ(localized(inProgress), QStringLiteral("Recording"));
  EXPECT_EQ(localizedName(inProgress), QStringLiteral("Recording"));
  EXPECT_EQ(localizedCount(saved, 3), QStringLiteral("3 takes"));
  SensesTable table;
  QCoreApplication::installTranslator(&table);
  EXPECT_EQ(localized(QStringLiteral("Recording")), QStringLiteral("Aufnahme"));
  EXPECT_EQ(localized(inProgress), QString::fromUtf8("Aufnahme läuft"));
  EXPECT_EQ(localizedCount(saved, 1), QStringLiteral("1 gespeicherte Aufnahme"));
  EXPECT_EQ(localizedCount(saved, 4), QStringLiteral("4 gespeicherte Aufnahmen"));
  // A sense without an entry falls back to the English text, not to "Aufnahme", the entry of the
  // same word without a sense.
  EXPECT_EQ(localized(QStringLiteral(QV_TEXT_AS("a sense with no entry", "Recording"))), QStringLiteral("Recording"));
  QCoreApplication::removeTranslator(&table);
}

// A table whose entries may have lost, gained or changed a placeholder, as a
// careless catalogue would: such an entry is not shown, the English text is.
class CarelessTable : public QTranslator {
 public:
  std::map<QByteArray, QString> entries;
  QString translate(const char* context, const char* source, const char*, int) const override {
    const auto found = entries.find(source);
    // Other contexts get a null string, so the entry cannot leak into texts looked up elsewhere.
    return QByteArray(context) == "Quorvane" && found != entries.end() ? found->second : QString();
  }
  bool isEmpty() const override { return false; }
};

TEST(Localization, AnEntryWhosePlaceholdersDifferIsNotUsed) {
  struct Row {
    const char* key;
    const char* translation;
    bool used;
  };
  // Placeholders may change their order but not their kind or number. The escaped %% counts as one
  // too: "%1$@ %" has lost it and is refused, while an extra space before it does no harm.
  const Row rows[] = {
      {"%1$@ of %2$@", "%2$@ von %1$@", true},
      {"%1$@ of %2$@", "%1$@ von", false},            // one value would be lost
      {"%1$@ of %2$@", "%1$@ von %2$@ %3$@", false},  // and here one made up
      {"Saved %@", "Gespeichert %1$@", false},       // another kind of placeholder
      {"Uploading %1$@%%", "Hochladen %1$@ %%", true},
      {"Uploading %1$@%%", "Hochladen %1$@ %", false},
      {"Take %lld", "Aufnahme %lld", true},
      {"Take %lld", "Aufnahme %d", false},
      {"Plain #%06X", "Einfarbig #%06X", true},
      {"Plain", "Schlicht", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.translation);
    // A new table for each row means that only this row's entry can answer.
    CarelessTable table;
    table.entries[row.key] = QString::fromUtf8(row.translation);
    QCoreApplication::installTranslator(&table);
    const QString key = QString::fromUtf8(row.key);
    EXPECT_EQ(localized(key), row.used ? QString::fromUtf8(row.translation) : key);
    // The comparison is also checked directly, so a failure shows whether the rule or the lookup
    // is wrong.
    EXPECT_EQ(samePlaceholders(key, QString::fromUtf8(row.translation)), row.used);
    QCoreApplication::removeTranslator(&table);
  }
  // The list comes back sorted, not in order of appearance, so texts that differ only in order
  // compare equal. The "% d" in "100% done" is not taken for a placeholder.
  EXPECT_EQ(placeholders(QString::fromUtf8("%2$@ %@ %% %1 %n %lld %d:%02d 100% done")),
            QStringList({"%%", "%02d", "%1", "%2$@", "%@", "%d", "%lld", "%n"}));
}

}  // namespace
}  // namespace qv
