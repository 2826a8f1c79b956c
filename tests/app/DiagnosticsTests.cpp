// Crash and health records: the exception log's three parts, a real uncaught
// exception in a child process, and records named in the same second.

#include "app/shell/Diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <thread>

namespace qv {
namespace {

// A file that can't be opened reads as empty, so a missing record shows up as a content mismatch
// in the caller.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives bare names, sorted, which callers join to the folder again. Hidden files are listed too,
// so a leftover dot file would upset the counts; a missing folder gives an empty list.
QStringList filesIn(const QString& folder, const QString& pattern) {
  return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Throws `thrown` where nothing catches it, as on a worker queue; the death
// test's own statement would catch it otherwise.
template <typename T>
void throwOnAThread(T thrown) {
  // An exception that leaves a thread's function ends in std::terminate, which is where the
  // handler under test has to act. This takes the whole process down, so call it only inside a
  // death test.
  std::thread([thrown] { throw thrown; }).join();
}

// Points the state folder at a fresh place for one test.
class DiagnosticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = qgetenv("XDG_STATE_HOME");
    // Set before any code under test asks for its folder. A forked death-test child inherits the
    // variable, so it writes where the parent then looks.
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir_.path()));
  }
  void TearDown() override { qputenv("XDG_STATE_HOME", saved_); }
  // Only names the path. The folder itself has to come from the code under test, so its existence
  // proves something.
  QString logs() const { return dir_.filePath(QStringLiteral("Quorvane/logs")); }

  QTemporaryDir dir_;
  QByteArray saved_;
};

TEST(ExceptionLogText, HasTheDateTheNameWithItsReasonAndTheFrames) {
  const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
  struct Case {
    QString name, reason;
    QStringList frames;
    QString expected;
  };
  // The edge cases are an empty reason, which still leaves the colon and space after the name, and
  // no frames, which leaves the text ending in the newline after the reason.
  const Case cases[] = {
      {"std::runtime_error", "disk full", {"0 a", "1 b"}, "2023-11-14 22:13:20 +0000\nstd::runtime_error: disk full\n0 a\n1 b"},
      {"int", "", {"0 a"}, "2023-11-14 22:13:20 +0000\nint: \n0 a"},
      {"E", "r", {}, "2023-11-14 22:13:20 +0000\nE: r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(exceptionLogText(at, c.name, c.reason, c.frames), c.expected) << c.name.toStdString();
  // A local time is written as the same instant in UTC.
  EXPECT_EQ(exceptionLogText(at.toOffsetFromUtc(3600), "E", "r", {}).left(25), "2023-11-14 22:13:20 +0000");
}

TEST_F(DiagnosticsTest, TheFolderIsMadeInTheStateFolder) {
  // This call also makes the folder, so it has to come before the check that the folder exists.
  EXPECT_EQ(diagnosticsFolder(), logs());
  EXPECT_TRUE(QFileInfo(logs()).isDir());
}

TEST_F(DiagnosticsTest, AnUncaughtExceptionInAChildWritesTheLogAndTheProcessStillEnds) {
  // Whole seconds taken on both sides of the crash bracket its time stamps; the bounds are
  // inclusive because all of it may happen within one second.
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  // The statement runs in a child process, so the handler is never installed in the test program
  // itself. The empty pattern accepts whatever the child prints; what counts is that it dies.
  EXPECT_DEATH(
      {
        installUncaughtExceptionHandler();
        throwOnAThread(std::runtime_error("the disk is on fire"));
      },
      "");
  const qint64 after = QDateTime::currentSecsSinceEpoch();

  // Matches every name, so a stray file beside the log fails the count as well.
  const QStringList written = filesIn(logs(), QStringLiteral("*"));
  ASSERT_EQ(written.size(), 1) << written.join(' ').toStdString();
  const QRegularExpression name(QStringLiteral("^exception-(\\d+)\\.txt$"));
  const auto match = name.match(written.first());
  ASSERT_TRUE(match.hasMatch()) << written.first().toStdString();
  const qint64 t = match.captured(1).toLongLong();
  EXPECT_GE(t, before);
  EXPECT_LE(t, after);

  const QString text = QString::fromUtf8(readAll(QDir(logs()).filePath(written.first())));
  const QStringList lines = text.split('\n');
  // The date, the name with its reason, and at least one frame.
  ASSERT_GE(lines.size(), 3) << text.toStdString();
  QDateTime stamped = QDateTime::fromString(lines[0], QStringLiteral("yyyy-MM-dd HH:mm:ss '+0000'"));
  ASSERT_TRUE(stamped.isValid()) << lines[0].toStdString();
  // The quoted '+0000' is matched as plain text, so the parsed time counts as local. This relabels
  // the same clock reading as UTC; without it the bounds below would be off by the machine's
  // offset.
  stamped.setTimeSpec(Qt::UTC);
  EXPECT_GE(stamped.toSecsSinceEpoch(), before);
  EXPECT_LE(stamped.toSecsSinceEpoch(), after);
  EXPECT_EQ(lines[1], QStringLiteral("std::runtime_error: the disk is on fire"));
  EXPECT_FALSE(text.endsWith('\n'));
  // The frames are the thrower's: the test body is among them.
  EXPECT_TRUE(text.contains(QStringLiteral("test_app"))) << text.toStdString();
}

TEST_F(DiagnosticsTest, AnExceptionWithoutAReasonWritesItsNameAndAnEmptyReason) {
  EXPECT_DEATH(
      {
        installUncaughtExceptionHandler();
        throwOnAThread(42);
      },
      "");
  const QStringList written = filesIn(logs(), QStringLiteral("exception-*.txt"));
  ASSERT_EQ(written.size(), 1);
  const QStringList lines = QString::fromUtf8(readAll(QDir(logs()).filePath(written.first()))).split('\n');
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[1], QStringLiteral("int: "));
}

TEST_F(DiagnosticsTest, TwoCrashesInOneSecondKeepBothLogs) {
  // Two children that end one right after the other; should a second boundary
  // fall between them, try again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Clears the logs of an earlier attempt, or the count of two below would fail on a retry.
    QDir(logs()).removeRecursively();
    for (const char* reason : {"first", "second"})
      EXPECT_DEATH(
          {
            installUncaughtExceptionHandler();
            throwOnAThread(std::logic_error(reason));
          },
          "");
    const QStringList written = filesIn(logs(), QStringLiteral("exception-*.txt"));
    ASSERT_EQ(written.size(), 2) << written.join(' ').toStdString();
    const QRegularExpression plain(QStringLiteral("^exception-\\d+\\.txt$"));
    // The list's order doesn't tell which log came first: '-' sorts before '.', so
    // exception-7-1.txt is listed ahead of exception-7.txt. The name without a counter marks the
    // first.
    const QString first = plain.match(written[0]).hasMatch() ? written[0] : written[1];
    const QString second = first == written[0] ? written[1] : written[0];
    if (plain.match(second).hasMatch()) continue;  // two different seconds
    // Chopping four characters drops ".txt", so exception-7.txt leads to exception-7-1.txt.
    EXPECT_EQ(second, first.chopped(4) + QStringLiteral("-1.txt"));
    const auto reason = [this](const QString& file) {
      return QString::fromUtf8(readAll(QDir(logs()).filePath(file))).split('\n').value(1);
    };
    EXPECT_EQ(reason(first), QStringLiteral("std::logic_error: first"));
    EXPECT_EQ(reason(second), QStringLiteral("std::logic_error: second"));
    return;
  }
  FAIL() << "the two crashes never fell in one second";
}

TEST_F(DiagnosticsTest, PayloadsAreWrittenUnchangedByPositionAndALaterDeliveryKeepsTheEarlier) {
  const Diagnostics diagnostics;
  // The second payload is neither JSON nor UTF-8, and its length is given because the zero byte
  // would otherwise end it at once.
  const std::vector<QByteArray> first = {R"({"crash":1})", QByteArray("\x00\xff raw", 6)};
  const std::vector<QByteArray> second = {R"({"hang":2})"};
  const qint64 before = QDateTime::currentSecsSinceEpoch();
  diagnostics.didReceiveDiagnosticPayloads(first);
  diagnostics.didReceiveDiagnosticPayloads(second);
  const qint64 after = QDateTime::currentSecsSinceEpoch();

  const QStringList written = filesIn(logs(), QStringLiteral("*"));
  ASSERT_EQ(written.size(), 3) << written.join(' ').toStdString();
  std::map<QByteArray, QString> byContent;
  // Keyed by content, as the names don't say which delivery a file came from. Three distinct keys
  // show that no payload overwrote another.
  for (const QString& file : written) byContent[readAll(QDir(logs()).filePath(file))] = file;
  ASSERT_EQ(byContent.size(), 3u);
  // The groups are the second, the position within its delivery, and an optional counter. Both
  // deliveries have a position 0, so the counter appears when they fall in the same second.
  const QRegularExpression name(QStringLiteral("^diagnostic-(\\d+)-(\\d)(-\\d+)?\\.json$"));
  const std::pair<QByteArray, QString> expected[] = {{first[0], "0"}, {first[1], "1"}, {second[0], "0"}};
  for (const auto& [bytes, index] : expected) {
    ASSERT_TRUE(byContent.count(bytes));
    const auto match = name.match(byContent[bytes]);
    ASSERT_TRUE(match.hasMatch()) << byContent[bytes].toStdString();
    EXPECT_GE(match.captured(1).toLongLong(), before);
    EXPECT_LE(match.captured(1).toLongLong(), after);
    EXPECT_EQ(match.captured(2), index);
  }
  // The same stem twice: the second gets a counter and the first is kept.
  EXPECT_EQ(writeDiagnosticFile(logs(), "diagnostic-7-0", ".json", "a"), QDir(logs()).filePath("diagnostic-7-0.json"));
  // The return value is the path really written, not the one asked for.
  EXPECT_EQ(writeDiagnosticFile(logs(), "diagnostic-7-0", ".json", "b"), QDir(logs()).filePath("diagnostic-7-0-1.json"));
  EXPECT_EQ(readAll(QDir(logs()).filePath("diagnostic-7-0.json")), "a");
}

TEST_F(DiagnosticsTest, AnUnusableFolderWritesNothingAndReportsNothing) {
  // A file where the state folder's "Quorvane" should be: no folder can be made.
  QFile blocker(dir_.filePath(QStringLiteral("Quorvane")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  // The path is returned even though the folder can't be made, so a caller can't take it as proof
  // that the folder exists.
  EXPECT_EQ(diagnosticsFolder(), logs());
  Diagnostics().didReceiveDiagnosticPayloads({"{}"});
  // A failed write is reported as an empty path.
  EXPECT_EQ(writeDiagnosticFile(logs(), "exception-1", ".txt", "x"), QString());
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"Quorvane"}));
}

}  // namespace
}  // namespace qv
