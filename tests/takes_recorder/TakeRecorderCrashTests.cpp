// A recording process that is killed, or whose files stop growing, run as a
// real child process (takes_recorder_child).
#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "engine/PrivateHome.h"
#include "media/MovieStreams.h"
#include "platform/Paths.h"
#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecovery.h"

#include <QTemporaryDir>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace qv;
using namespace qv::test;

namespace {

pid_t spawnChild(const char* mode, const QString& folder, int stdoutFd = -1) {
  const QByteArray path = QFile::encodeName(folder);
  char* argv[] = {const_cast<char*>(QV_RECORDER_CHILD), const_cast<char*>(mode), const_cast<char*>(path.constData()),
                  nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, QV_RECORDER_CHILD, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// An outside program, started by name from PATH; its pid, or -1.
pid_t start(const char* program, std::vector<std::string> arguments) {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  return posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

// The take time of the last frame the child handed over: it logs a frame's
// cursor right after the frame's pictures and sound.
double lastLoggedSeconds(const QString& journal) {
  double last = 0;
  for (const TakeEvent& e : readEventJournal(journal))
    if (e.kind == TakeEvent::Kind::cursor) last = std::max(last, e.t);
  return last;
}

// The journal has a cursor event for frame 60 and every movie decodes its first second.
bool reachedTwoSeconds(const TakeFolder& folder) {
  bool frame60 = false;
  for (const TakeEvent& e : readEventJournal(folder.file(kTakeEventsJournalFile)))
    frame60 = frame60 || (e.kind == TakeEvent::Kind::cursor && e.x && std::lround(*e.x * 10000) >= 60);
  if (!frame60) return false;
  for (const char* file : {"program.mov", "screen.mov", "camera.mov"})
    if (decodedFrames(folder.file(QString::fromLatin1(file))) < 30) return false;
  return true;
}

}  // namespace

TEST(TakeRecorderCrash, AKilledRecordingLeavesPlayableMoviesAndItsEvents) {
  TakeFolder folder;
  const pid_t child = spawnChild("record", folder.path());
  ASSERT_GT(child, 0);
  // The take starts when its first event reaches the side file.
  const QString journal = folder.file(kTakeEventsJournalFile);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (QFileInfo(journal).size() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const bool started = QFileInfo(journal).size() > 0;
  if (started) {
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // A loaded or sanitized child runs behind real time: kill it once its first
    // two seconds are on disk, whenever that is.
    const auto late = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!reachedTwoSeconds(folder) && std::chrono::steady_clock::now() < late)
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(started) << "the child never started its take";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  EXPECT_FALSE(folder.exists(kTakeManifestFile));
  EXPECT_FALSE(folder.exists(kTakeEventsFile));

  // The child logs a frame's cursor right after handing over its pictures, so no
  // movie can hold more than one picture past the last logged frame.
  long lastLogged = -1;
  for (const TakeEvent& e : readEventJournal(journal))
    if (e.kind == TakeEvent::Kind::cursor && e.x) lastLogged = std::max(lastLogged, std::lround(*e.x * 10000));

  // Every movie reads and decodes to its end without an error.
  for (const char* file : {"program.mov", "screen.mov", "camera.mov"}) {
    const QString path = folder.file(QString::fromLatin1(file));
    const auto info = probe(path);
    ASSERT_TRUE(info.contains("streams")) << file;
    EXPECT_EQ(info["streams"][0]["codec_type"], "video") << file;
    const int frames = decodedFrames(path);
    // At least the first second: the last half second may sit in the fragment
    // the kill cut off, and a sanitized child falls behind real time.
    EXPECT_GE(frames, 30) << file;
    EXPECT_LE(frames, lastLogged + 2) << file;
  }
  EXPECT_EQ(probe(folder.file(QStringLiteral("program.mov")))["streams"].size(), 3u);

  // The side file holds the start and a cursor event for every frame up to 2 s.
  const auto events = readEventJournal(journal);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].kind, TakeEvent::Kind::scene);
  EXPECT_EQ(events[0].t, 0.0);
  std::vector<bool> seen(61, false);
  for (const TakeEvent& e : events) {
    if (e.kind != TakeEvent::Kind::cursor || !e.x) continue;
    const long f = std::lround(*e.x * 10000);
    EXPECT_NEAR(e.t, f / 30.0, 1e-6);
    if (f >= 0 && f <= 60) seen[size_t(f)] = true;
  }
  for (size_t f = 0; f <= 60; ++f) EXPECT_TRUE(seen[f]) << "no cursor event for frame " << f;
}

TEST(TakeRecorderCrash, AMovieThatCanNotBeWrittenMidTakeIsReported) {
  TakeFolder folder;
  ASSERT_TRUE(QDir().mkpath(folder.path()));
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = spawnChild("fsize", folder.path(), out[1]);
  close(out[1]);
  ASSERT_GT(child, 0);
  QByteArray printed;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, n);
  close(out[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << " " << printed.toStdString();
  const QString sentence = QString::fromUtf8(printed).trimmed();
  EXPECT_TRUE(sentence.startsWith(QStringLiteral("Couldn't finish the take: program.mov: "))) << sentence.toStdString();
  // The small files still made it, so the take is there with its movie as far as it got.
  EXPECT_TRUE(readTakeManifest(folder.path()));
  EXPECT_TRUE(readTakeEvents(folder.path()));
  EXPECT_TRUE(probe(folder.file(QStringLiteral("program.mov"))).contains("streams"));
}

// A recording killed at a random moment 3 to 8 seconds into the take, ten times,
// with every core but a few kept busy: each movie (the screen one from a still
// desktop that sends a picture every two seconds) plays up to within a second
// of the last frame handed over, and the next start finishes the take from its
// side file and movies and lists it.
TEST(TakeRecorderCrash, KilledAtRandomMomentsUnderLoadEveryTakeIsRecoveredUpToItsLastSecond) {
  QTemporaryDir home;
  PrivateHome privateHome(home.path());
  const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  const pid_t load = start("stress-ng", {"--cpu", std::to_string(std::max(1L, cores - 2)), "--timeout", "600s", "--quiet"});
  ASSERT_GT(load, 0) << "stress-ng couldn't be started";
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> killAfterMs(3000, 8000);
  const QString project = projectFolder(QStringLiteral("Crashes"));
  std::map<QString, double> lastFrame;  // take folder → take time of its last frame
  for (int run = 1; run <= 10; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const QString folder = QDir(project).filePath(QStringLiteral("Take %1").arg(run));
    ASSERT_TRUE(QDir().mkpath(folder));
    const pid_t child = spawnChild("still", folder);
    ASSERT_GT(child, 0);
    const QString journal = QDir(folder).filePath(kTakeEventsJournalFile);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (QFileInfo(journal).size() == 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int after = killAfterMs(random);
    std::this_thread::sleep_for(std::chrono::milliseconds(after));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const double last = lastLoggedSeconds(journal);
    ASSERT_GT(last, 1.0) << "the child never got going";
    lastFrame[folder] = last;

    std::printf("run %d: killed %d ms in, last frame at %.2f s;", run, after, last);
    for (const char* file : {"program.mov", "screen.mov", "camera.mov"}) {
      const QString path = QDir(folder).filePath(QString::fromLatin1(file));
      EXPECT_GT(decodedFrames(path), 0) << file << " doesn't play";
      const auto ends = movieTrackEnds(path);
      ASSERT_TRUE(ends && !ends->empty()) << file;
      const double end = *std::min_element(ends->begin(), ends->end());
      std::printf(" %s %.2f s", file, end);
      EXPECT_GE(end, last - 1.0) << file;
    }
    std::printf("\n");
  }
  kill(load, SIGKILL);
  waitpid(load, nullptr, 0);

  // The next start: every take is finished and listed.
  const std::vector<TakeSummary> recovered = recoverUnfinishedTakes();
  EXPECT_EQ(recovered.size(), 10u);
  const std::vector<ProjectSummary> projects = listProjects();
  ASSERT_EQ(projects.size(), 1u);
  EXPECT_EQ(projects[0].takes.size(), 10u);
  for (const TakeSummary& take : recovered) {
    SCOPED_TRACE(take.name.toStdString());
    const auto manifest = readTakeManifest(take.folder);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->files.count(QStringLiteral("screen")), 1u);
    EXPECT_EQ(manifest->files.count(QStringLiteral("camera")), 1u);
    EXPECT_EQ(manifest->createdAt.isValid(), true);
    std::printf("%s recovered: %.2f s of %.2f s\n", qPrintable(take.name), manifest->duration, lastFrame[take.folder]);
    EXPECT_GE(manifest->duration, lastFrame[take.folder] - 1.0);
    EXPECT_FALSE(QFileInfo::exists(QDir(take.folder).filePath(kTakeEventsJournalFile)));
    const auto events = readTakeEvents(take.folder);
    ASSERT_TRUE(events);
    ASSERT_FALSE(events->empty());
    EXPECT_EQ(events->front().kind, TakeEvent::Kind::scene);
  }
  // Nothing is left to recover.
  EXPECT_TRUE(recoverUnfinishedTakes().empty());
}
