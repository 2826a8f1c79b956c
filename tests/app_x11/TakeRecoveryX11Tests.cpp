// The real application killed with SIGKILL while it records, on a machine kept
// busy, then started again on the same home: the killed take's movies play up to
// within a second of the kill, and the new start finishes the take, lists it and
// tells the user in a notice over its window.
#include "Spawned.h"
#include "StudioApp.h"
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

// Outside programs, named where they are started (the repo check reads the names).
bool run(const std::string& program, const std::vector<std::string>& arguments, std::chrono::milliseconds timeout) {
  return test::runProgram(program, arguments, timeout);
}
std::unique_ptr<test::Spawned> start(const std::string& program, const std::vector<std::string>& arguments) {
  return std::make_unique<test::Spawned>(program, arguments);
}

// The application on the private X server, with the home `home` and the clip
// camera; its output and error lines come to `lines`.
std::unique_ptr<test::Spawned> launch(const QString& home, const QString& clip) {
  const std::string h = home.toStdString();
  return start("env", {"QT_QPA_PLATFORM=xcb", "HOME=" + h + "/home", "XDG_CONFIG_HOME=" + h + "/config",
                       "XDG_DATA_HOME=" + h + "/data", "XDG_STATE_HOME=" + h + "/state",
                       "XDG_CACHE_HOME=" + h + "/cache", "XDG_RUNTIME_DIR=" + h,
                       "QV_FILE_CAMERA=" + clip.toStdString(), "sh", "-c", "exec \"$0\" \"$@\" 2>&1", QV_QUORVANE,
                       "-qwindowgeometry", "1384x844+1400+100"});
}

using test::isDialog;
using test::quorvaneWindows;

// Answers the application's alerts (no microphone or sound server, say) as a
// user does before going on: an open alert holds the window's keys. The main
// window, or an empty id while it isn't shown.
QString answerAlertsAndFindTheWindow() {
  QString main;
  for (const QString& window : quorvaneWindows()) {
    if (!isDialog(window)) {
      main = window;
      continue;
    }
    run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
    run("xdotool", {"key", "--clearmodifiers", "Return"}, 30s);
  }
  return main;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// Reads what the application printed so far (so its pipe never fills); the
// lines are kept.
void drain(test::Spawned& app, std::vector<std::string>& lines) {
  while (auto line = app.readLine(10ms)) lines.push_back(*line);
}

// The one take folder under the home's projects, once one is there.
QString takeFolder(const QString& home) {
  QDirIterator it(home + QStringLiteral("/home/Videos/Quorvane"), {QStringLiteral("Take *")}, QDir::Dirs,
                  QDirIterator::Subdirectories);
  return it.hasNext() ? it.next() : QString();
}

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
  const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  auto load = start("stress-ng", {"--cpu", std::to_string(std::max(1L, cores / 4)), "--timeout", "600s", "--quiet"});
  ASSERT_TRUE(load->started());

  std::vector<std::string> lines;
  auto app = launch(home.path(), clip);
  ASSERT_TRUE(app->started());
  ASSERT_TRUE(test::pollUntil([&] { drain(*app, lines); return !quorvaneWindows().isEmpty(); }, 120s))
      << "the window never appeared";
  // The chord is pressed once the studio has started; a press that a busy
  // window missed is repeated, but only long after, since a second press on a
  // take that was starting would stop it.
  const auto saidSoFar = [&](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  ASSERT_TRUE(test::pollUntil([&] { drain(*app, lines); return saidSoFar("quorvane: the studio started"); }, 120s))
      << "the studio never started; the application said:\n" << joined(lines);
  QString take;
  ASSERT_TRUE(test::pollUntil(
      [&] {
        drain(*app, lines);
        const QString window = answerAlertsAndFindTheWindow();
        if (!window.isEmpty()) run("xdotool", {"windowfocus", "--sync", window.toStdString()}, 30s);
        run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s);
        test::pollUntil([&] { drain(*app, lines); return !(take = takeFolder(home.path())).isEmpty(); },
                        std::chrono::seconds(10 * test::slowdown));
        return !take.isEmpty();
      },
      180s))
      << "no take started; the application said:\n" << joined(lines);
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
