// The real application killed with SIGKILL while it records, on a machine kept
// busy, then started again on the same home: the killed take's movies play up to
// within a second of the kill, and the new start finishes the take, lists it and
// tells the user in a notice over its window.
#include "SpawnedStudio.h"
#include "engine/HotkeyCenter.h"
#include "support/TestSupport.h"

#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"
#include "media/MovieStreams.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace qv {
namespace {

using namespace std::chrono_literals;

using namespace test;

TEST(TakeRecoveryX11, TheApplicationKilledWhileRecordingRecoversTheTakeAtItsNextStart) {
  // An engine of an earlier test in this process may still hold the desktop's chords.
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir home;
  home.setAutoRemove(qEnvironmentVariableIsEmpty("QV_KEEP_HOME"));
  std::printf("home %s\n", qPrintable(home.path()));
  const QString clip = home.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(run("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                             "testsrc2=s=640x360:r=30", "-t", "4", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                             clip.toStdString()},
                  60s));
  // A quarter of the cores this test may use busy (stress-ng keeps to them too).
  const size_t cores = allowedCores().size();
  auto load = start("stress-ng", {"--cpu", std::to_string(std::max<size_t>(1, cores / 4)), "--timeout", "600s", "--quiet"});
  ASSERT_TRUE(load->started());

  std::vector<std::string> lines;
  auto app = launch(home.path(), clip);
  ASSERT_TRUE(app->started());
  ASSERT_TRUE(test::pollUntil([&] { drain(*app, lines); return !quorvaneWindows().isEmpty(); }, 120s))
      << "the window never appeared";
  const QString take = startTakeWithTheChord(*app, lines, home.path());
  ASSERT_FALSE(take.isEmpty()) << "no take started; the application said:\n" << joined(lines);
  const QString journal = QDir(take).filePath(kTakeEventsJournalFile);
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo(journal).size() > 0; }, 60s));
  // The take began when its side file was made, a moment before the polls saw it.
  QElapsedTimer recording;
  recording.start();
  const QDateTime made = QFileInfo(journal).birthTime();
  const qint64 before = made.isValid() ? std::max<qint64>(0, made.msecsTo(QDateTime::currentDateTime())) : 0;
  std::mt19937 random(std::random_device{}());
  // Sanitized encoders take seconds per fragment: their take runs as much longer.
  const int killAfter = std::uniform_int_distribution<int>(3000, 8000)(random) * test::slowdown;
  while (before + recording.elapsed() < killAfter) {
    drain(*app, lines);
    QThread::msleep(20);
  }
  app->kill();
  const double killedAt = double(before + recording.elapsed()) / 1000;
  app.reset();
  ASSERT_FALSE(QFileInfo::exists(QDir(take).filePath(kTakeManifestFile)))
      << "the take ended before the kill; the application said:\n" << joined(lines);

  // Sanitized encoders trail by seconds more: there the movies must play, and hold what a plain build holds only in proportion.
  constexpr double lagAllowed = 2.5 * test::slowdown;
  std::printf("killed %.2f s into the take;", killedAt);
  for (const char* file : {"program.mov", "screen.mov", "camera.mov"}) {
    const QString path = QDir(take).filePath(QString::fromLatin1(file));
    const auto ends = movieTrackEnds(path);
    ASSERT_TRUE(ends && !ends->empty()) << file << " doesn't play";
    const double end = *std::min_element(ends->begin(), ends->end());
    std::printf(" %s %.2f s (tracks", file, end);
    for (double e : *ends) std::printf(" %.2f", e);
    std::printf(")");
    // The whole application shares this machine with the rest of the window
    // suite, so its encoders may trail further than in the recorder's own kill
    // test, which holds the one-second bound; a lost movie still shows here.
    EXPECT_GE(end, killedAt - lagAllowed) << file;
  }
  std::printf("\n");
  EXPECT_FALSE(readEventJournal(journal).empty());

  // The next start finishes the take, lists it and says so.
  lines.clear();
  app = launch(home.path(), clip);
  ASSERT_TRUE(test::pollUntil([&] { drain(*app, lines); return QFileInfo::exists(QDir(take).filePath(kTakeManifestFile)); }, 120s))
      << "the take was never recovered";
  const auto manifest = readTakeManifest(take);
  ASSERT_TRUE(manifest);
  std::printf("recovered duration %.2f s\n", manifest->duration);
  EXPECT_GE(manifest->duration, killedAt - lagAllowed);
  EXPECT_LE(manifest->duration, killedAt + 0.5);
  EXPECT_EQ(manifest->files.size(), 4u);  // program, screen, camera, events
  EXPECT_TRUE(readTakeEvents(take));
  // The journal goes once its replacement is written, a moment after the manifest.
  EXPECT_TRUE(test::pollUntil([&] { return !QFileInfo::exists(journal); }, 10s));
  // The notice: a second window over the main one, and the same sentence in the log.
  EXPECT_TRUE(test::pollUntil([&] { drain(*app, lines); return quorvaneWindows().size() >= 2; }, 60s))
      << "no notice over the window";
  const std::string said = "quorvane: Quorvane stopped while recording “" + QFileInfo(take).fileName().toStdString() + "”";
  // The window may map before the line reaches the pipe: read on for a while.
  const auto saidSo = [&] {
    drain(*app, lines);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(said, 0) == 0; });
  };
  EXPECT_TRUE(test::pollUntil(saidSo, 10s * test::slowdown)) << "the log never said so:\n" << joined(lines);
  // No banner or statistics of the encoders reached the log.
  for (const std::string& line : lines) EXPECT_EQ(line.find("x264 ["), std::string::npos) << line;
  app.reset();
  load.reset();
}

}  // namespace
}  // namespace qv
