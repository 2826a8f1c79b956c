// Recording control end to end on a real X server and sound server with a
// file-backed camera: start, pause, resume and stop make "Take 1", listed and
// published as the last take; a start while the take is being finished is
// ignored; record links start and stop a take once the user allows them; a
// project folder that can't hold a take and a take whose manifest can't be
// written are reported in the engine's sentences.

#include "RunningEngineTest.h"

#include "engine/LinkHandler.h"
#include "outputs/PreviewOutput.h"
#include "platform/HostClock.h"
#include "takes/TakeEvent.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeManifest.h"
#include "takes/TakeMovies.h"
#include "../../capture_x11/Spawned.h"

#include <QDir>
#include <QFile>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// ffprobe's streams of a movie, run with a plain fork and exec (QProcess's
// start confuses ThreadSanitizer); null when it failed.
nlohmann::json probeStreams(const QString& movie, const QString& scratch) {
  const QByteArray out = QFile::encodeName(scratch);
  const QByteArray path = QFile::encodeName(movie);
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    const int fd = ::open(out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(126);
    execlp("ffprobe", "ffprobe", "-v", "error", "-print_format", "json", "-show_streams", path.constData(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return {};
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  QFile file(scratch);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
}

std::vector<std::string> codecTypes(const nlohmann::json& probe) {
  std::vector<std::string> types;
  if (!probe.is_object() || !probe.contains("streams")) return types;
  for (const auto& s : probe["streams"]) types.push_back(s.value("codec_type", std::string()));
  return types;
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class EngineRecordControlLiveTest : public RunningEngineTest {};

TEST_F(EngineRecordControlLiveTest, StartPauseResumeStopMakeTakeOneListedAndPublished) {
  // A window that keeps changing, so the captured screen delivers frames.
  Spawned windows(QV_COLOUR_WINDOWS, {"Busy:300x200+100+100:FF0000:0000FF:tick"});
  ASSERT_TRUE(windows.started());
  ASSERT_EQ(windows.readLine(std::chrono::seconds(10)), std::optional<std::string>("ready"));

  const QString project = QStringLiteral("Demo");
  StudioEngine& engine = runningEngine(project);
  ASSERT_TRUE(engine.sourcesRunning());
  ASSERT_TRUE(projectFolder(project).startsWith(dir_.path()));
  EXPECT_EQ(engine.projects().takeNumber(), 1);

  const int64_t t0 = hostTimeNanos();
  engine.startRecording();
  const int64_t t1 = hostTimeNanos();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  EXPECT_FALSE(engine.isPaused());
  EXPECT_FALSE(engine.takes().isFinishingTake());
  EXPECT_EQ(engine.recordElapsed(), 0);
  ASSERT_TRUE(engine.liveFrames().recorder());
  const QString folder = QDir(projectFolder(project)).filePath(QStringLiteral("Take 1"));
  EXPECT_EQ(engine.liveFrames().recorder()->folder(), folder);

  engine.startRecording();  // already recording: the same take goes on
  EXPECT_FALSE(QDir(QDir(projectFolder(project)).filePath(QStringLiteral("Take 2"))).exists());

  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.4; })) << "the take's time never moved";

  const int64_t p0 = hostTimeNanos();
  engine.togglePause();
  const int64_t p1 = hostTimeNanos();
  EXPECT_TRUE(engine.isPaused());
  EXPECT_TRUE(engine.isRecording());
  runFor(600ms);
  const int64_t r0 = hostTimeNanos();
  engine.togglePause();
  const int64_t r1 = hostTimeNanos();
  EXPECT_FALSE(engine.isPaused());
  EXPECT_TRUE(engine.isRecording());
  const double resumedAt = engine.recordElapsed();
  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > resumedAt + 0.4; }));

  const int64_t s0 = hostTimeNanos();
  engine.stopRecording();
  const int64_t s1 = hostTimeNanos();
  EXPECT_FALSE(engine.isRecording());
  EXPECT_FALSE(engine.isPaused());
  EXPECT_TRUE(engine.takes().isFinishingTake());
  EXPECT_FALSE(engine.liveFrames().recorder());

  // Pressed again and again while the take is finished: nothing starts.
  for (int press = 0; press < 3; ++press) {
    engine.startRecording();
    EXPECT_FALSE(engine.isRecording());
    EXPECT_TRUE(engine.takes().isFinishingTake());
    EXPECT_FALSE(engine.liveFrames().recorder());
  }
  EXPECT_FALSE(QDir(QDir(projectFolder(project)).filePath(QStringLiteral("Take 2"))).exists());
  EXPECT_TRUE(engine.takes().waitUntilTakeFinished(120s));

  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s)) << "the take was never published";
  EXPECT_FALSE(engine.isRecording());
  EXPECT_FALSE(engine.errorMessage() && engine.errorMessage()->startsWith(QStringLiteral("Couldn't")))
      << engine.errorMessage()->toStdString();
  ASSERT_TRUE(engine.takes().lastTake());
  const TakeSummary last = *engine.takes().lastTake();
  EXPECT_EQ(last.name, QStringLiteral("Take 1"));
  EXPECT_EQ(last.folder, folder);
  EXPECT_FALSE(last.title);
  EXPECT_EQ(engine.projects().takeNumber(), 2);

  // The take clock ran from the start to the stop less the pause.
  const double longest = double((s1 - t0) - (r0 - p1)) / 1e9;
  const double shortest = double((s0 - t1) - (r1 - p0)) / 1e9;
  EXPECT_LE(last.duration, longest + 1e-3);
  EXPECT_GE(last.duration, shortest - 1e-3);

  // Listed with what was published.
  bool listed = false;
  for (const ProjectSummary& p : listProjects()) {
    if (p.name != project) continue;
    ASSERT_EQ(p.takes.size(), 1u);
    EXPECT_EQ(p.takes[0].name, QStringLiteral("Take 1"));
    EXPECT_EQ(QDir(p.takes[0].folder).canonicalPath(), QDir(folder).canonicalPath());
    EXPECT_EQ(p.takes[0].createdAt, last.createdAt);
    EXPECT_DOUBLE_EQ(p.takes[0].duration, last.duration);
    listed = true;
  }
  EXPECT_TRUE(listed) << "the project's take was not listed";

  const auto manifest = TakeManifest::decode(readAll(QDir(folder).filePath(kTakeManifestFile)));
  ASSERT_TRUE(manifest);
  // The captured display's size (a point is a pixel on this server).
  ASSERT_TRUE(waitFor([&] { return !engine.sources().displays().empty(); }));
  const Size captured{manifest->screenPointWidth.value_or(0), manifest->screenPointHeight.value_or(0)};
  EXPECT_TRUE(std::any_of(engine.sources().displays().begin(), engine.sources().displays().end(),
                          [&](const DisplayInfo& d) { return d.pixelSize == captured; }))
      << captured.width << "x" << captured.height;
  EXPECT_EQ(manifest->cursorDrawnByApp, std::optional<bool>(true));

  const auto events = decodeTakeEvents(readAll(QDir(folder).filePath(kTakeEventsFile)));
  ASSERT_TRUE(events);
  ASSERT_FALSE(events->empty());
  EXPECT_EQ(events->front().kind, TakeEvent::Kind::scene);
  EXPECT_EQ(events->front().t, 0);
  EXPECT_EQ(events->front().scene, std::optional<StageScene>(engine.layout()));
  std::vector<TakeEvent::Kind> control;
  for (const auto& e : *events) {
    EXPECT_NE(e.kind, TakeEvent::Kind::spotlight) << "the spotlight was off";
    if (e.kind == TakeEvent::Kind::pause || e.kind == TakeEvent::Kind::resume) control.push_back(e.kind);
  }
  EXPECT_EQ(control, (std::vector<TakeEvent::Kind>{TakeEvent::Kind::pause, TakeEvent::Kind::resume}));

  // The program carries the picture and the microphone; screen and camera have their own movies.
  const QString scratch = dir_.filePath(QStringLiteral("probe.json"));
  const auto program = codecTypes(probeStreams(QDir(folder).filePath(kProgramMovieFile), scratch));
  EXPECT_EQ(std::count(program.begin(), program.end(), "video"), 1);
  EXPECT_GE(std::count(program.begin(), program.end(), "audio"), 1);
  EXPECT_EQ(codecTypes(probeStreams(QDir(folder).filePath(kScreenMovieFile), scratch)),
            std::vector<std::string>{"video"});
  EXPECT_EQ(codecTypes(probeStreams(QDir(folder).filePath(kCameraMovieFile), scratch)),
            std::vector<std::string>{"video"});

  // Once finished, a new start works and numbers the next take; stopped while
  // paused, it ends at the pause.
  const int64_t u0 = hostTimeNanos();
  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  EXPECT_EQ(engine.liveFrames().recorder()->folder(), QDir(projectFolder(project)).filePath(QStringLiteral("Take 2")));
  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.2; }));
  engine.togglePause();
  const int64_t q1 = hostTimeNanos();
  ASSERT_TRUE(engine.isPaused());
  runFor(300ms);
  engine.stopRecording();
  EXPECT_FALSE(engine.isPaused());
  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s));
  ASSERT_TRUE(engine.takes().lastTake());
  EXPECT_EQ(engine.takes().lastTake()->name, QStringLiteral("Take 2"));
  EXPECT_LE(engine.takes().lastTake()->duration, double(q1 - u0) / 1e9 + 1e-3);
  EXPECT_GT(engine.takes().lastTake()->duration, 0);
  EXPECT_EQ(engine.projects().takeNumber(), 3);
}

TEST_F(EngineRecordControlLiveTest, AProjectFolderThatCantHoldATakeIsReported) {
  const QString project = QStringLiteral("Blocked");
  // A plain file where the project folder would be: no take folder can be made in it.
  const QString projectPath = projectFolder(project);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(projectPath).absolutePath()));
  {
    QFile blocker(projectPath);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  StudioEngine& engine = runningEngine(project);
  ASSERT_TRUE(engine.sourcesRunning());

  engine.startRecording();
  EXPECT_FALSE(engine.isRecording());
  EXPECT_FALSE(engine.takes().isFinishingTake());
  EXPECT_FALSE(engine.liveFrames().recorder());
  const QString takeFolder = QDir(projectPath).filePath(QStringLiteral("Take 1"));
  EXPECT_EQ(engine.errorMessage(),
            std::optional<QString>(QStringLiteral("Couldn't start recording: The folder %1 can't be created: Not a directory.")
                                       .arg(takeFolder)));
  // Idle: stop and pause do nothing.
  engine.stopRecording();
  engine.togglePause();
  EXPECT_FALSE(engine.takes().isFinishingTake());
  EXPECT_FALSE(engine.isPaused());
  EXPECT_FALSE(engine.takes().lastTake());
}

TEST_F(EngineRecordControlLiveTest, ATakeWhoseManifestCantBeWrittenIsReportedAndNotPublished) {
  const QString project = QStringLiteral("Unfinished");
  StudioEngine& engine = runningEngine(project);
  ASSERT_TRUE(engine.sourcesRunning());

  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  const QString folder = engine.liveFrames().recorder()->folder();
  // A folder in the manifest's place: renaming the written file onto it fails.
  ASSERT_TRUE(QDir(folder).mkdir(kTakeManifestFile));
  {
    QFile notes(QDir(projectFolder(project)).filePath(QStringLiteral("Take notes")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.2; }));
  engine.stopRecording();
  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s));

  EXPECT_FALSE(engine.isRecording());
  EXPECT_FALSE(engine.takes().lastTake()) << "a take without its manifest was published";
  ASSERT_TRUE(engine.errorMessage());
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't finish the take: take.json: ")))
      << engine.errorMessage()->toStdString();
  // The folder is counted though not listed, and so is any other entry named
  // "Take …" (a stray file made while the take ran).
  EXPECT_EQ(engine.projects().takeNumber(), 3);
  for (const ProjectSummary& p : listProjects()) {
    if (p.name != project) continue;
    EXPECT_TRUE(p.takes.empty());
  }
}

// The quit path: a take stopped just before the engine goes away is finished
// on disk, never cut off.
TEST_F(EngineRecordControlLiveTest, AnEngineDestroyedWhileATakeFinishesLeavesItFinished) {
  StudioEngine& engine = runningEngine(QStringLiteral("Quitting"));
  ASSERT_TRUE(engine.sourcesRunning());
  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  const QString folder = engine.liveFrames().recorder()->folder();
  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.2; }));
  engine.stopRecording();
  ASSERT_TRUE(engine.takes().isFinishingTake());
  engine_.reset();
  drainMainThread();  // a publish queued for the gone engine is dropped

  const auto manifest = TakeManifest::decode(readAll(QDir(folder).filePath(kTakeManifestFile)));
  ASSERT_TRUE(manifest) << "the take was not finished";
  EXPECT_GT(manifest->duration, 0);
  EXPECT_TRUE(decodeTakeEvents(readAll(QDir(folder).filePath(kTakeEventsFile))));
}


// A link records only once the user allows it; a second link stops the take.
TEST_F(EngineRecordControlLiveTest, RecordLinksTheUserAllowsStartAndStopATake) {
  const QString project = QStringLiteral("Linked");
  StudioEngine& engine = runningEngine(project);
  ASSERT_TRUE(engine.sourcesRunning());
  std::vector<LinkApproval> answers{LinkApproval::dontAllow, LinkApproval::allowOnce, LinkApproval::allowOnce};
  engine.links().setApprovalHandler([&](LinkVerb) {
    const LinkApproval answer = answers.empty() ? LinkApproval::dontAllow : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  });

  engine.links().handle(QStringLiteral("quorvane://record"));
  EXPECT_FALSE(engine.isRecording());
  EXPECT_FALSE(engine.liveFrames().recorder());

  engine.links().handle(QStringLiteral("quorvane://record"));
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  const QString folder = engine.liveFrames().recorder()->folder();
  EXPECT_EQ(folder, QDir(projectFolder(project)).filePath(QStringLiteral("Take 1")));
  ASSERT_TRUE(waitFor([&] { return engine.recordElapsed() > 0.2; }));

  engine.links().handle(QStringLiteral("quorvane:record"));
  EXPECT_FALSE(engine.isRecording());
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(waitFor([&] { return !engine.takes().isFinishingTake(); }, 180s)) << "the take was never published";
  ASSERT_TRUE(engine.takes().lastTake());
  EXPECT_EQ(engine.takes().lastTake()->folder, folder);
  EXPECT_GT(engine.takes().lastTake()->duration, 0);
}

}  // namespace
}  // namespace qv::test
