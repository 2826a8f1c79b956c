// A recording process that is killed, or whose files stop growing, run as a
// real child process (takes_recorder_child).
#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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
