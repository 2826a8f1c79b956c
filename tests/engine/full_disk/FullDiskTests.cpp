// Documents and takes written to a file system that is full: the wrapper gives
// each run a small tmpfs of its own (QV_SMALL_DISK), which the tests fill with a
// filler file. A write that can't be completed must leave the old file as it was
// and say so; a take that fills the disk stops at once, keeps its movies up to
// the fill and never loses its events.
#include "EngineFixture.h"
#include "support/TestSupport.h"
#include "MovieProbe.h"
#include "PrivateHome.h"
#include "Synthetic.h"

#include "engine/ProjectControl.h"
#include "media/MovieStreams.h"
#include "platform/HostClock.h"
#include "platform/Paths.h"
#include "platform/UserDefaults.h"
#include "takes/EventJournal.h"
#include "takes/Presets.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecorder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <thread>

namespace qv::test {
namespace {

QString smallDisk() { return qEnvironmentVariable("QV_SMALL_DISK"); }

uint64_t freeBytes(const QString& folder) {
  struct statvfs s {};
  if (::statvfs(QFile::encodeName(folder).constData(), &s) != 0) return 0;
  return uint64_t(s.f_bavail) * s.f_frsize;
}

// Takes all but `spare` bytes of the disk with one file; removed when it goes.
class Filler {
 public:
  explicit Filler(uint64_t spare = 0) : path_(QDir(smallDisk()).filePath(QStringLiteral(".filler"))) {
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    EXPECT_GE(fd, 0);
    const std::vector<char> chunk(64 * 1024, 'x');
    while (fd >= 0 && freeBytes(smallDisk()) > spare) {
      const uint64_t room = freeBytes(smallDisk()) - spare;
      if (::write(fd, chunk.data(), size_t(std::min<uint64_t>(room, chunk.size()))) <= 0) break;
    }
    if (fd >= 0) ::close(fd);
  }
  ~Filler() { QFile::remove(path_); }
  Filler(const Filler&) = delete;
  Filler& operator=(const Filler&) = delete;

 private:
  QString path_;
};

using test::bytesOf;

// Every file under `folder` with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder) {
  std::map<QString, QByteArray> files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    files[path] = bytesOf(path);
  }
  return files;
}

class FullDiskTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_FALSE(smallDisk().isEmpty()) << "run through with-small-disk.sh";
    root_ = QDir(smallDisk()).filePath(QStringLiteral("run-%1").arg(++runs_));
    home_ = std::make_unique<PrivateHome>(QDir(root_).filePath(QStringLiteral("home")));
    ASSERT_TRUE(projectsFolder().startsWith(smallDisk()));
    UserDefaults::setStandardPath(QDir(root_).filePath(QStringLiteral("config/Quorvane.conf")));
  }
  void TearDown() override {
    home_.reset();
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    QDir(root_).removeRecursively();  // room for the next test
    EngineTest::TearDown();
  }

  QString root_;
  std::unique_ptr<PrivateHome> home_;
  static inline int runs_ = 0;
};

// Each row writes a document once with room to spare, then again on the full
// disk: the second write fails, says so, and the first one's bytes stay.
TEST_F(FullDiskTest, EveryDocumentWriteKeepsTheOldBytesAndSaysWhy) {
  auto engine = makeEngine();
  drainMainThread();
  const QString take = QDir(projectFolder(engine->projects().projectName())).filePath(QStringLiteral("Take 1"));
  ASSERT_TRUE(QDir().mkpath(take));
  TakeManifest manifest;
  manifest.createdAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
  manifest.duration = 4;
  std::vector<TakeEvent> events{TakeEvent(0, TakeEvent::Kind::scene), TakeEvent(1.5, TakeEvent::Kind::click)};
  StudioSettings other = engine->settings();
  other.fps = 60;

  struct Row {
    const char* what;
    QString file;                          // the document
    std::function<bool(int)> write;        // the n-th write; true when it succeeded
  };
  const Row rows[] = {
      {"a preset", presetFile(QStringLiteral("Talk")),
       [&](int n) { return std::holds_alternative<QString>(savePreset(n ? other : engine->settings(), QStringLiteral("Talk"))); }},
      {"the project preset", QDir(projectFolder(engine->projects().projectName())).filePath(kProjectPresetFile),
       [&](int n) {
         if (n) engine->setSettings(other);
         engine->setErrorMessage(std::nullopt);
         engine->projects().saveProject();
         return !engine->errorMessage();
       }},
      {"a take's manifest", QDir(take).filePath(kTakeManifestFile),
       [&](int n) {
         manifest.duration = 4 + n;
         return !writeTakeManifest(take, manifest);
       }},
      {"a take's events", QDir(take).filePath(kTakeEventsFile),
       [&](int n) {
         events.emplace_back(2.0 + n, TakeEvent::Kind::click);
         return !writeTakeEvents(take, events);
       }},
      {"a take's title", QDir(take).filePath(QStringLiteral("title.txt")),
       [&](int n) { return !setTakeTitle(n ? QStringLiteral("Second title") : QStringLiteral("First title"), take); }},
      {"the settings kept aside", QString(),
       [&](int n) {
         // An unreadable stored document is copied aside before a save replaces it.
         UserDefaults::standard().setData(QStringLiteral("studioSettings.v1"), QByteArray("not settings ") + QByteArray::number(n));
         return StudioSettings().save();
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(row.write(0));
    const std::map<QString, QByteArray> before = filesUnder(root_);
    if (!row.file.isEmpty()) {
      ASSERT_FALSE(bytesOf(row.file).isEmpty());
    }
    {
      Filler full;
      ASSERT_EQ(freeBytes(smallDisk()), 0u);
      EXPECT_FALSE(row.write(1)) << "a write on a full disk reported success";
      // Nothing that was there changed, nothing was emptied, and no temporary is left.
      const std::map<QString, QByteArray> after = filesUnder(root_);
      for (const auto& [path, bytes] : after) {
        const auto old = before.find(path);
        EXPECT_NE(old, before.end()) << "left behind: " << path.toStdString();
        if (old != before.end()) {
          EXPECT_EQ(bytes, old->second) << path.toStdString();
        }
      }
    }
  }
  // The project preset's failure is told to the user.
  engine->setSettings(other);
  {
    Filler full;
    engine->projects().saveProject();
  }
  ASSERT_TRUE(engine->errorMessage());
  EXPECT_TRUE(engine->errorMessage()->startsWith(QStringLiteral("Couldn't save the project: "))) << engine->errorMessage()->toStdString();
  EXPECT_TRUE(engine->errorMessage()->contains(QStringLiteral("No space left on device")));
}

// The user defaults file is rewritten by Qt on every sync; a full disk must not
// leave it empty.
TEST_F(FullDiskTest, TheUserDefaultsSurviveASyncOnAFullDisk) {
  UserDefaults& defaults = UserDefaults::standard();
  defaults.setString(QStringLiteral("projectName"), QStringLiteral("Keynote"));
  defaults.sync();
  const QString file = defaults.filePath();
  const QByteArray before = bytesOf(file);
  ASSERT_TRUE(before.contains("Keynote"));
  {
    Filler full;
    defaults.setString(QStringLiteral("projectName"), QString(5000, u'n'));
    defaults.sync();
    EXPECT_EQ(bytesOf(file), before);
  }
}

// A take whose disk fills while it records: the engine's render tick sees the
// failed movie and stops the take within a second, the finish says why, the take
// is never shown as saved, the movies play up to the fill, and the events
// survive in the side file. Files that were there before are untouched.
TEST_F(FullDiskTest, ATakeThatFillsTheDiskStopsAtOnceAndKeepsWhatItWrote) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  drainMainThread();
  engine->projects().saveProject();
  ASSERT_TRUE(std::holds_alternative<QString>(savePreset(engine->settings(), QStringLiteral("Talk"))));
  const std::map<QString, QByteArray> before = filesUnder(root_);
  const QString folder = QDir(projectFolder(engine->projects().projectName())).filePath(QStringLiteral("Take 1"));
  AppError error;
  std::shared_ptr<TakeRecorder> recorder = TakeRecorder::create(folder, engine->settings(), &error);
  ASSERT_TRUE(recorder) << error.description.toStdString();
  recorder->start(clock_.nanos, engine->layout(), engine->settings().layoutParams());
  engine->liveFrames().setRecorder(recorder);

  // Room for a few seconds of noise, then the disk is full.
  Filler nearlyFull(300 * 1024);
  QElapsedTimer wall;
  wall.start();
  std::optional<qint64> filledAt;  // wall-clock milliseconds
  std::optional<double> filledTake;  // take seconds
  double takeSeconds = 0;
  for (int frame = 0; engine->liveFrames().recorder() && wall.elapsed() < 120'000; ++frame) {
    engine->capture().screenFrameArrived(noiseFrame(320, 240, uint32_t(frame)), clock_.nanos);
    engine->renderTick();
    drainMainThread();
    if (!filledAt && freeBytes(smallDisk()) == 0) {
      filledAt = wall.elapsed();
      filledTake = takeSeconds;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(33));
    clock_.advance(1.0 / 30);
    takeSeconds += 1.0 / 30;
  }
  ASSERT_TRUE(filledAt) << "the disk never filled";
  ASSERT_FALSE(engine->liveFrames().recorder()) << "the take went on after the disk filled";
  const qint64 stoppedAfter = wall.elapsed() - *filledAt;
  std::printf("disk full at take time %.2f s; the take stopped %lld ms later\n", *filledTake, (long long)stoppedAfter);
  EXPECT_LE(stoppedAfter, 1000);

  ASSERT_TRUE(waitFor([&] { return !engine->takes().isFinishingTake() && engine->errorMessage(); }));
  EXPECT_TRUE(engine->errorMessage()->startsWith(QStringLiteral("Couldn't finish the take: "))) << engine->errorMessage()->toStdString();
  EXPECT_TRUE(engine->errorMessage()->contains(QStringLiteral("No space left on device"))) << engine->errorMessage()->toStdString();
  EXPECT_FALSE(engine->takes().lastTake()) << "a take that failed is shown as saved";

  // The pictures play to the fill, less the fragment under way (the program's
  // sound track, without a microphone here, is silence a second behind).
  for (const QString& movie : {QStringLiteral("program.mov"), QStringLiteral("screen.mov")}) {
    const QString path = QDir(folder).filePath(movie);
    EXPECT_GT(decodedFrames(path), 0) << movie.toStdString();
    const auto ends = movieTrackEnds(path);
    ASSERT_TRUE(ends && !ends->empty()) << movie.toStdString();
    const double end = ends->front();
    std::printf("%s pictures play %.2f s\n", qPrintable(movie), end);
    EXPECT_GE(end, *filledTake - 1.0) << movie.toStdString();
  }
  // The events: either the whole "events.json" or the side file with every event.
  const auto written = readTakeEvents(folder);
  const std::vector<TakeEvent> journal = readEventJournal(QDir(folder).filePath(kTakeEventsJournalFile));
  EXPECT_TRUE(written || !journal.empty());
  if (!written) {
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().kind, TakeEvent::Kind::scene);
  }
  EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(kTakeManifestFile)) && !written);
  // Nothing that was there before the take changed.
  const std::map<QString, QByteArray> after = filesUnder(root_);
  for (const auto& [path, bytes] : before) {
    ASSERT_TRUE(after.count(path)) << path.toStdString();
    EXPECT_EQ(after.at(path), bytes) << path.toStdString();
  }
}

}  // namespace
}  // namespace qv::test
