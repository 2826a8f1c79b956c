/*
 * Drives a TakeRecorder through whole takes and then reads back what it left in the take's folder:
 * movies, events, manifest and side file. A take is created, started at a host time, fed frames,
 * sound and events stamped with host times, and finished; waiting on the finish's result comes
 * before opening the files. Expected values are take times, that is host time less the origin and
 * less the paused spans. Tests that stamp from T run without waiting for the clock, while those
 * that start from hostTimeNanos() pace their input in real time. The thinning rule is also tested
 * alone, without a recorder.
 */
#include "MovieProbe.h"
#include "RecorderFixtures.h"
#include "Synthetic.h"

#include "platform/HostClock.h"
#include "takes/EventJournal.h"
#include "takes/TakeFiles.h"
#include "takes/TakeRecorder.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <atomic>
#include <limits>
#include <thread>

using namespace qv;
using namespace qv::test;

namespace {

// Host times are in nanoseconds, so 40 * ms is 40'000'000.
constexpr int64_t ms = 1'000'000;
const int64_t T = 1000 * kSecond;  // the take's origin on the host clock

// EXPECT_TRUE notes a failed create but doesn't stop the test, and null is returned. Callers
// therefore need ASSERT_TRUE(r) before they use the recorder.
std::unique_ptr<TakeRecorder> recorder(const TakeFolder& folder, const StudioSettings& settings = takeSettings()) {
  AppError error;
  auto r = TakeRecorder::create(folder.path(), settings, &error);
  EXPECT_TRUE(r) << error.description.toStdString();
  return r;
}

// The layout comes from the default takeSettings(), even when the recorder was created with other
// settings.
void startAt(TakeRecorder& r, int64_t time) {
  r.start(time, StageScene::screenAndCamera, takeSettings().layoutParams());
}

PixelBuffer programFrame() { return markedFrame(64, 36, {10, 20, 30}, {200, 0, 0}); }

// Keeps the order of the list, so a comparison checks the order of the events as well as their
// kinds.
std::vector<TakeEvent::Kind> kinds(const std::vector<TakeEvent>& events) {
  std::vector<TakeEvent::Kind> out;
  for (const TakeEvent& e : events) out.push_back(e.kind);
  return out;
}

}  // namespace

// The system's own reason follows the sentence (running as root, a folder without
// write permission can't be shown here).
TEST(TakeRecorder, ACreateThatCanNotMakeTheFolderSaysWhy) {
  QTemporaryDir dir;
  // Opening it for writing creates a plain file. A path that goes through it as if it were a
  // folder then fails with ENOTDIR, even for root.
  QFile blocker(dir.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  struct Case {
    QString folder;
    QString reason;
    int code;
  };
  // The second path has a 300 character folder name, more than the 255 bytes that common Linux
  // file systems take for one name.
  const Case cases[] = {
      {dir.filePath(QStringLiteral("file/Take 1")), QStringLiteral("Not a directory"), ENOTDIR},
      {dir.filePath(QString(300, QLatin1Char('x')) + QStringLiteral("/Take 1")), QStringLiteral("File name too long"),
       ENAMETOOLONG},
  };
  for (const Case& c : cases) {
    AppError error;
    EXPECT_FALSE(TakeRecorder::create(c.folder, takeSettings(), &error));
    // The two-argument arg() fills both places in one pass, so a percent sign in the path could
    // not be taken for a placeholder.
    EXPECT_EQ(error.description, QStringLiteral("The folder %1 can't be created: %2.").arg(c.folder, c.reason));
    EXPECT_EQ(error.code, c.code);
  }
}

// Without a start there is no origin to map host times to, so the samples, the click and the pause
// all leave no trace. The finish still succeeds and writes a take of length 0 with an empty event
// list.
TEST(TakeRecorder, NothingCountsBeforeTheStartOrAfterTheFinish) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  r->appendProgram(programFrame(), T);
  r->appendScreen(markedFrame(64, 48, {0, 0, 0}, {1, 1, 1}), T);
  r->appendCamera(markedFrame(64, 48, {0, 0, 0}, {1, 1, 1}), T);
  r->log(TakeEvent::Kind::click, T, std::nullopt, 0.5, 0.5);
  r->pause(T);
  // A timeout of zero asks for the state without waiting. It is false here because no finish was
  // requested yet, and true further down once the result has been fetched.
  EXPECT_FALSE(r->waitUntilFinished(std::chrono::milliseconds(0)));  // not being finished
  auto result = r->finish(T + kSecond);
  const TakeFinish done = result.get();
  EXPECT_FALSE(done.failure);
  EXPECT_EQ(done.manifest.duration, 0.0);
  EXPECT_EQ(done.manifest.files, takeFiles(false, false));
  EXPECT_FALSE(done.manifest.screenPointWidth);
  EXPECT_FALSE(folder.exists(QStringLiteral("screen.mov")));
  EXPECT_FALSE(folder.exists(QStringLiteral("camera.mov")));
  const auto events = readTakeEvents(folder.path());
  // Tells an events file that can't be read from one that lists nothing: the file has to be there,
  // and be empty.
  ASSERT_TRUE(events);
  EXPECT_TRUE(events->empty());
  // After the finish: ignored, and the same result again.
  startAt(*r, T);
  r->log(TakeEvent::Kind::click, T, std::nullopt, 0.5, 0.5);
  r->appendProgram(programFrame(), T);
  EXPECT_TRUE(r->waitUntilFinished(std::chrono::milliseconds(0)));
  // The later end time is ignored: the manifest still equals the first one, with duration 0.
  EXPECT_EQ(r->finish(T + 2 * kSecond).get().manifest, done.manifest);
  // The start after the finish must not have set an origin either.
  EXPECT_EQ(r->mapper().origin, std::nullopt);
}

// A frame is kept when its take time is not negative and is later than the last kept one. Of the
// six times sent first, 0, 40 and 80 ms pass; the repeated 0, the -1 and the late 20 are refused.
// The odd-sized frame at 120 ms makes four.
TEST(TakeRecorder, ProgramFramesMustMoveForwardOnTheTakeTimeline) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  startAt(*r, T);
  const int64_t sent[] = {T, T /* same time */, T - ms /* before the origin */, T + 40 * ms,
                          T + 20 * ms /* earlier */, T + 80 * ms};
  for (int64_t t : sent) r->appendProgram(programFrame(), t);
  // A frame of another size is fitted, not refused.
  r->appendProgram(markedFrame(40, 40, {0, 0, 0}, {9, 9, 9}), T + 120 * ms);
  ASSERT_FALSE(r->finish(T + kSecond).get().failure);
  const auto list = packets(folder.file(QStringLiteral("program.mov")), QStringLiteral("v:0"));
  ASSERT_EQ(list.size(), 4u);
  const double expected[] = {0.0, 0.04, 0.08, 0.12};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(list[i].pts, expected[i], 1e-3) << i;
  // The packet times come from the movie's index of samples; decoding shows that the four packets
  // also hold readable pictures.
  EXPECT_EQ(decodedFrames(folder.file(QStringLiteral("program.mov"))), 4);
}

// The pause runs from host second 1 to 2, so a host time after it loses one second: T + 2500 ms
// becomes 1.5. Whether a sample counts depends on its time stamp and not on when it arrives, which
// is why samples from before the pause are still taken during it.
TEST(TakeRecorder, PausesCutTheTimelineAndLateSamplesStillCount) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  startAt(*r, T);
  r->appendProgram(programFrame(), T + 500 * ms);                 // take time 0.5
  r->pause(T + kSecond);                                          // pause at 1.0
  // If this moved the start of the pause to 1.5 s, the frame at T + 1200 ms would count and the
  // times after the resume would be half a second too large.
  r->pause(T + 1500 * ms);                                        // no second pause
  r->appendProgram(programFrame(), T + 1200 * ms);                // inside the pause: dropped
  r->log(TakeEvent::Kind::click, T + 1100 * ms, std::nullopt, 0.1, 0.1);  // dropped
  // Still moves forward: the last kept frame is at 0.5, and the one dropped inside the pause
  // doesn't count as a predecessor.
  r->appendProgram(programFrame(), T + 900 * ms);                 // late, before the pause: 0.9
  r->log(TakeEvent::Kind::keystroke, T + 950 * ms);               // late too: 0.95
  EXPECT_TRUE(r->mapper().isPaused());
  r->resume(T + 2 * kSecond);                                     // resume at 1.0
  r->resume(T + 2100 * ms);                                       // nothing to resume
  r->appendProgram(programFrame(), T + 2 * kSecond);              // 1.0
  r->log(TakeEvent::Kind::click, T + 2500 * ms, std::nullopt, 0.25, 0.75);  // 1.5
  r->pause(T + 3 * kSecond);                                      // 2.0, and the take ends paused
  const TakeFinish done = r->finish(T + 5 * kSecond).get();
  EXPECT_FALSE(done.failure);
  EXPECT_DOUBLE_EQ(done.manifest.duration, 2.0);  // ends at the pause

  const auto events = readTakeEvents(folder.path());
  ASSERT_TRUE(events);
  using K = TakeEvent::Kind;
  // The file keeps the order of logging, not of time: the late keystroke at 0.95 comes after the
  // pause at 1.0. The scene event at 0 is logged by the start itself, and the click inside the
  // pause is missing.
  EXPECT_EQ(kinds(*events), (std::vector<K>{K::scene, K::pause, K::keystroke, K::resume, K::click, K::pause}));
  const double times[] = {0, 1.0, 0.95, 1.0, 1.5, 2.0};
  for (size_t i = 0; i < events->size(); ++i) EXPECT_NEAR((*events)[i].t, times[i], 1e-9) << i;
  EXPECT_EQ((*events)[4].x, 0.25);
  EXPECT_EQ((*events)[4].y, 0.75);

  const auto list = packets(folder.file(QStringLiteral("program.mov")), QStringLiteral("v:0"));
  ASSERT_EQ(list.size(), 3u);
  // The first frame stays at 0.5 and isn't moved to 0, so the movie keeps the take's own times.
  const double pts[] = {0.5, 0.9, 1.0};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(list[i].pts, pts[i], 1e-3) << i;
}

TEST(TakeRecorder, SystemAudioOffLeavesTheProgramOneSoundTrack) {
  for (const bool system : {false, true}) {
    TakeFolder folder;
    auto r = recorder(folder, takeSettings(36, system));
    ASSERT_TRUE(r);
    startAt(*r, T);
    // A buffer of 480 frames at 48 kHz lasts 10 ms, so 50 of them follow each other without a gap
    // for 0.5 s.
    for (int64_t n = 0; n < 50; ++n) {  // half a second; stereo microphone input is mixed to mono
      const auto stereo = sine(2, 480, n * 480);
      r->appendMicrophone(stereo.data(), 480, 2, 48000, T + n * 10 * ms);
      const auto mono = sine(1, 480, n * 480);
      r->appendSystemAudio(mono.data(), 480, 1, 48000, T + n * 10 * ms);
    }
    // Another rate can't go into a 48 kHz track.
    const auto other = sine(1, 441, 0);
    // Also 10 ms long, and stamped after the last good buffer, so the rate is what gets it
    // refused.
    r->appendMicrophone(other.data(), 441, 1, 44100, T + 600 * ms);
    r->appendProgram(programFrame(), T);
    ASSERT_FALSE(r->finish(T + 600 * ms).get().failure);
    // Just the 44.1 kHz buffer counts as dropped in both rounds. With system audio off, its 50
    // buffers are ignored without being counted as losses.
    EXPECT_EQ(r->dropped().audioBuffers, 1);
    const auto info = probe(folder.file(QStringLiteral("program.mov")));
    // One video stream and the microphone, then the system audio when it is on. The checks below
    // rely on this stream order.
    ASSERT_EQ(info["streams"].size(), system ? 3u : 2u);
    EXPECT_EQ(info["streams"][1]["channels"], 1);
    EXPECT_NEAR(std::stod(info["streams"][1]["duration"].get<std::string>()), 0.5, 0.05);
    if (system) {
      // The mono input ends up in a track of two channels.
      EXPECT_EQ(info["streams"][2]["channels"], 2);
      EXPECT_NEAR(std::stod(info["streams"][2]["duration"].get<std::string>()), 0.5, 0.05);
    }
  }
}

// A window's content size is 0 until its first frame; that is no size.
TEST(TakeRecorder, AScreenContentSizeOfZeroIsLeftOutOfTheManifest) {
  struct Row {
    double w, h;
    bool kept;
  };
  // Comparisons with NaN are false, so a test for "not above zero" written as w <= 0 would let
  // this value through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Row row : {Row{0, 0, false}, Row{1440, 0, false}, Row{nan, 900, false}, Row{-5, 900, false},
                        Row{1440, 900, true}}) {
    TakeFolder folder;
    auto r = recorder(folder);
    ASSERT_TRUE(r);
    r->setScreenPointSize(row.w, row.h);
    r->setCursorDrawnByApp(false);
    startAt(*r, T);
    ASSERT_TRUE(r->finish(T + kSecond).get().manifestWritten);
    const auto m = readTakeManifest(folder.path());
    ASSERT_TRUE(m);
    // Width and height stand or fall together: 1440 × 0 must drop the good width too.
    EXPECT_EQ(m->screenPointWidth.has_value(), row.kept) << row.w << " " << row.h;
    EXPECT_EQ(m->screenPointHeight.has_value(), row.kept) << row.w << " " << row.h;
    if (row.kept) {
      EXPECT_EQ(*m->screenPointWidth, 1440.0);
    }
    EXPECT_EQ(m->cursorDrawnByApp, false);
  }
}

TEST(TakeRecorder, AScreenFrameOfANewSizeIsLetterboxedIntoTheFirstSize) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  startAt(*r, T);
  const Rgb red{255, 0, 0};
  const Rgb blue{0, 0, 200};
  // The first frame fixes the movie's size at 1920 × 1080 for the whole take; the two after it are
  // scaled to fit.
  r->appendScreen(markedFrame(1920, 1080, blue, red), T);
  r->appendScreen(markedFrame(1280, 720, blue, red), T + 100 * ms);
  r->appendScreen(markedFrame(1000, 1000, blue, red), T + 200 * ms);
  const TakeFinish done = r->finish(T + 300 * ms).get();
  ASSERT_FALSE(done.failure) << done.failure->toStdString();
  EXPECT_EQ(done.manifest.files, takeFiles(true, false));
  const QString path = folder.file(QStringLiteral("screen.mov"));
  const auto info = probe(path);
  ASSERT_EQ(info["streams"].size(), 1u);
  EXPECT_EQ(info["streams"][0]["width"], 1920);
  EXPECT_EQ(info["streams"][0]["height"], 1080);
  const auto pictures = decodedPictures(path, 1920, 1080);
  ASSERT_EQ(pictures.size(), 3u);
  // The red mark fills the top left quarter of the picture and the rest is blue, so a probe of
  // each colour shows both the scale and the position.
  const Colour redC{255, 0, 0}, blueC{0, 0, 200}, blackC{0, 0, 0};
  // 1280 × 720 scaled by 1.5 fills the movie: no bars anywhere.
  EXPECT_TRUE(near(pixel(pictures[1], 1920, 10, 10), redC));
  EXPECT_TRUE(near(pixel(pictures[1], 1920, 10, 1070), blueC));
  EXPECT_TRUE(near(pixel(pictures[1], 1920, 1910, 540), blueC));
  // 1000 × 1000 scaled by 1.08 to 1080 × 1080, 420 pixels from the left.
  const QByteArray& square = pictures[2];
  // The square covers columns 420 to 1499. The probes at 410 and 1510 lie 10 pixels outside its
  // edges, and those at 430 and 1490 below 10 pixels inside, clear of blur from scaling and
  // encoding.
  for (int x : {0, 200, 410, 1510, 1700, 1919}) EXPECT_TRUE(near(pixel(square, 1920, x, 540), blackC)) << x;
  EXPECT_TRUE(near(pixel(square, 1920, 430, 10), redC));
  // The square's centre is at (960, 540), so the mark's corner falls between this probe and the
  // next one, 20 pixels to its right.
  EXPECT_TRUE(near(pixel(square, 1920, 950, 530), redC));
  EXPECT_TRUE(near(pixel(square, 1920, 970, 530), blueC));
  EXPECT_TRUE(near(pixel(square, 1920, 1490, 1070), blueC));
  EXPECT_TRUE(near(pixel(square, 1920, 430, 1070), blueC));
}

TEST(TakeRecorder, ATakeJsonThatCanNotBeWrittenIsReportedAndNotPublishable) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  startAt(*r, T);
  r->appendProgram(programFrame(), T);
  // A folder can't be opened or replaced as a file, so the write fails for root as well, whom
  // missing permissions would not stop.
  ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("take.json"))));  // a folder where the file goes
  const TakeFinish done = r->finish(T + kSecond).get();
  EXPECT_FALSE(done.manifestWritten);
  ASSERT_TRUE(done.failure);
  // Compares just the start, since the system's own reason follows it.
  EXPECT_TRUE(done.failure->startsWith(QStringLiteral("Couldn't finish the take: take.json: "))) << done.failure->toStdString();
  EXPECT_FALSE(readTakeManifest(folder.path()));
  EXPECT_TRUE(readTakeEvents(folder.path()));  // the events made it
  // Still unfinished: the side file stays for the next start to recover from.
  EXPECT_TRUE(folder.exists(kTakeEventsJournalFile));
}

TEST(TakeRecorder, AnEventsJsonThatCanNotBeWrittenKeepsTheSideFile) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  startAt(*r, T);
  TakeEventExtras keys;
  keys.text = QStringLiteral("⌘K");
  // A keystroke has no place on the screen, so x and y, the fourth and fifth arguments, stay
  // empty; the text travels in the extras.
  r->log(TakeEvent::Kind::keystroke, T + 100 * ms, std::nullopt, std::nullopt, std::nullopt, std::nullopt, keys);
  ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("events.json"))));
  const TakeFinish done = r->finish(T + kSecond).get();
  ASSERT_TRUE(done.failure);
  EXPECT_TRUE(done.failure->startsWith(QStringLiteral("Couldn't finish the take: events.json: "))) << done.failure->toStdString();
  // A take without its events isn't finished: no manifest lists it before the
  // next start recovers it from the side file.
  EXPECT_FALSE(done.manifestWritten);
  EXPECT_FALSE(folder.exists(kTakeManifestFile));
  // The side file is read by itself here, without events.json. Entry 0 is the scene event from the
  // start and entry 1 the keystroke, whose text must come back with its non-ASCII sign whole.
  const auto kept = readEventJournal(folder.file(kTakeEventsJournalFile));
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].text, QStringLiteral("⌘K"));
  EXPECT_NEAR(kept[1].t, 0.1, 1e-9);
}

// A screen movie that can't be made leaves the take without one, silently; a
// later frame tries again.
TEST(TakeRecorder, AScreenMovieThatCanNotBeMadeIsTriedAgainOnLaterFrames) {
  for (const bool unblock : {false, true}) {
    TakeFolder folder;
    auto r = recorder(folder);
    ASSERT_TRUE(r);
    ASSERT_TRUE(QDir().mkpath(folder.file(QStringLiteral("screen.mov"))));  // a folder in the way
    // Real time is needed here: the five blocked frames take 200 ms to send, so the recorder meets
    // the obstacle before it is cleared.
    const int64_t origin = hostTimeNanos();
    startAt(*r, origin);
    int64_t t = origin;
    for (int i = 0; i < 5; ++i, t += 40 * ms) {
      r->appendScreen(markedFrame(64, 48, {0, 0, 200}, {255, 0, 0}), t);
      sleepUntilHost(t + 40 * ms);
    }
    if (unblock) {
      ASSERT_TRUE(QDir(folder.file(QStringLiteral("screen.mov"))).removeRecursively());
    }
    // t goes on from the first loop, so the take's time has no jump and the finish lands at 30 ×
    // 40 ms = 1.2 s.
    for (int i = 0; i < 25; ++i, t += 40 * ms) {
      r->appendScreen(markedFrame(64, 48, {0, 0, 200}, {255, 0, 0}), t);
      sleepUntilHost(t + 40 * ms);
    }
    const TakeFinish done = r->finish(t).get();
    // A missing screen movie is no failure of the take, whether or not the way was cleared; the
    // manifest just doesn't list it.
    EXPECT_FALSE(done.failure) << done.failure.value_or(QString()).toStdString();
    EXPECT_EQ(done.manifest.files, takeFiles(unblock, false)) << unblock;
    if (unblock) {
      const int frames = decodedFrames(folder.file(QStringLiteral("screen.mov")));
      // 25 frames come after the way is clear. The lower bound of 10 leaves room for a new try
      // that doesn't happen at once, and 30 is the number sent in all.
      EXPECT_GE(frames, 10);
      EXPECT_LE(frames, 30);  // the last blocked frame may already find the way clear
    }
  }
}

// The render queue, three capture queues and the main thread at once, with a
// pause and a finish that lands while frames are still coming.
TEST(TakeRecorder, ManyThreadsFeedOneTakeAndTheFinishStopsThemCleanly) {
  TakeFolder folder;
  auto r = recorder(folder);
  ASSERT_TRUE(r);
  const int64_t origin = hostTimeNanos();
  startAt(*r, origin);
  std::atomic<bool> stop{false};
  // step and body are copied into the thread because they are gone when this helper returns.
  // origin, stop and the recorder are held by reference, so the threads must be joined before the
  // test's scope ends. An ASSERT between the first thread and the join would return early and
  // destroy running threads, which ends the process.
  auto paced = [&](int64_t step, auto body) {
    return std::thread([&, step, body] {
      for (int64_t t = origin; !stop.load(); t += step) {
        sleepUntilHost(t);
        body(t);
      }
    });
  };
  std::vector<std::thread> threads;
  threads.push_back(paced(kSecond / 30, [&](int64_t t) {
    r->appendProgram(programFrame(), t);
    r->log(TakeEvent::Kind::cursor, t, std::nullopt, 0.5, 0.5);
    // The result isn't used; the call reads the mapping while the main thread pauses and resumes.
    r->mapper();
  }));
  threads.push_back(paced(kSecond / 30, [&](int64_t t) { r->appendScreen(markedFrame(48, 32, {1, 2, 3}, {4, 5, 6}), t); }));
  threads.push_back(paced(kSecond / 30, [&](int64_t t) { r->appendCamera(markedFrame(32, 24, {1, 2, 3}, {4, 5, 6}), t); }));
  threads.push_back(paced(10 * ms, [&](int64_t t) {
    const auto s = sine(1, 480, 0);
    r->appendMicrophone(s.data(), 480, 1, 48000, t);
    r->appendSystemAudio(s.data(), 480, 1, 48000, t);
  }));
  // The main thread waits for the moment it then passes on, so the pause arrives while the feeders
  // are sending samples from about the same time.
  sleepUntilHost(origin + 400 * ms);
  r->pause(origin + 400 * ms);
  r->log(TakeEvent::Kind::spotlight, origin + 450 * ms);  // inside the pause: dropped
  sleepUntilHost(origin + 600 * ms);
  r->resume(origin + 600 * ms);
  sleepUntilHost(origin + kSecond);
  auto result = r->finish(origin + kSecond);
  // Without this wait the feeders might stop before they make a single call on the finishing
  // recorder.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the feeders run on past the finish
  stop.store(true);
  for (auto& t : threads) t.join();
  // With a time limit, a finish that hangs fails the test; a bare get() would block for good.
  ASSERT_TRUE(r->waitUntilFinished(std::chrono::seconds(60)));
  const TakeFinish done = result.get();
  EXPECT_FALSE(done.failure) << done.failure.value_or(QString()).toStdString();
  // One second of host time less the pause of 0.2 s.
  EXPECT_NEAR(done.manifest.duration, 0.8, 1e-9);
  EXPECT_EQ(done.manifest.files, takeFiles(true, true));
  const auto events = readTakeEvents(folder.path());
  ASSERT_TRUE(events);
  int pauses = 0, resumes = 0;
  for (const TakeEvent& e : *events) {
    EXPECT_NE(e.kind, TakeEvent::Kind::spotlight);
    EXPECT_GE(e.t, 0.0);
    // An event let in after the finish would have a take time above 0.8.
    EXPECT_LE(e.t, 0.8 + 1e-9);
    pauses += e.kind == TakeEvent::Kind::pause;
    resumes += e.kind == TakeEvent::Kind::resume;
  }
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 1);
  for (const char* file : {"program.mov", "screen.mov", "camera.mov"}) {
    // Frames 0 to 12 come before the pause and 19 to 30 after it, 25 in all. The step is cut to
    // 33'333'333 ns, which puts frame 18 at 599'999'994 ns, just inside the pause. Frames may be
    // dropped under load, so the lower bound asks for no more than one.
    const int frames = decodedFrames(folder.file(QString::fromLatin1(file)));
    EXPECT_GT(frames, 0) << file;
    EXPECT_LE(frames, 25) << file;  // 0.8 s of take time at 30 fps, at most
  }
}

// Drops thin the raw movies only when they keep coming: three within two
// seconds make a step, and a step has two seconds to help before the next.
TEST(MovieThinning, ThreeDropsWithinTwoSecondsMakeAStepAndTheNextWaitsTwoSeconds) {
  struct Row {
    const char* what;
    std::vector<int64_t> drops;  // take times, in ms
    std::optional<int64_t> screenFrom, cameraFrom;
  };
  // Any three neighbours of 0, 1500, 3000 and 4500 span 3000 ms, so no step is made. In the row
  // about settling, the step comes at 2 ms and the drop at 2001 is 1999 ms later, still too early
  // to count. In the row after it, 500 is ignored and 2100, 2200 and 2300 make the second step, at
  // the time of the third drop.
  const Row rows[] = {
      {"two drops", {100, 200}, std::nullopt, std::nullopt},
      {"three at once", {100, 101, 102}, 102, std::nullopt},
      {"three spread over more than two seconds", {0, 1500, 3000, 4500}, std::nullopt, std::nullopt},
      {"the third within two seconds of the first", {0, 1000, 1999}, 1999, std::nullopt},
      {"drops while the step settles count for nothing", {0, 1, 2, 500, 1000, 1500, 2001}, 2, std::nullopt},
      {"three more after it settled", {0, 1, 2, 500, 2100, 2200, 2300}, 2, 2300},
      {"and nothing after both", {0, 1, 2, 2100, 2200, 2300, 5000, 5001, 5002}, 2, 2300},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    MovieThinning thinning;
    int steps = 0;
    // dropped() tells whether this drop made a step, so the sum counts the steps.
    for (const int64_t t : row.drops) steps += thinning.dropped(t * ms);
    EXPECT_EQ(thinning.screenFrom, row.screenFrom ? std::optional<int64_t>(*row.screenFrom * ms) : std::nullopt);
    EXPECT_EQ(thinning.cameraFrom, row.cameraFrom ? std::optional<int64_t>(*row.cameraFrom * ms) : std::nullopt);
    // A step sets one of the two times, so repeated drops after both are set must not report
    // another.
    EXPECT_EQ(steps, int(row.screenFrom.has_value()) + int(row.cameraFrom.has_value()));
    EXPECT_EQ(thinning.thins(TakeMovie::screen), row.screenFrom.has_value());
    EXPECT_EQ(thinning.thins(TakeMovie::camera), row.cameraFrom.has_value());
    // The program movie isn't thinned in any row, even after both steps are used up.
    EXPECT_FALSE(thinning.thins(TakeMovie::program));
  }
}

// A program movie whose encoder can't keep up thins the raw movies in order:
// the screen movie first, the camera movie at a later fall behind, each then
// keeping every other picture of a 30 fps source.
TEST(TakeRecorder, AProgramThatFallsBehindThinsTheScreenMovieThenTheCameraMovie) {
  struct Row {
    const char* what;
    std::vector<int64_t> bursts;  // take times at which the program is flooded
    bool cameraThinned;
  };
  const Row rows[] = {
      {"one fall behind", {0}, false},
      {"a second one three seconds later", {0, 3 * kSecond}, true},
  };
  StudioSettings settings = takeSettings(1080);
  // Noise is costly to encode, which helps the bursts outrun the encoder.
  const PixelBuffer big = noiseFrame(1920, 1080, 7);
  const PixelBuffer source = markedFrame(640, 360, {10, 20, 30}, {200, 0, 0});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TakeFolder folder;
    auto r = recorder(folder, settings);
    ASSERT_TRUE(r);
    startAt(*r, T);
    // Far more 1080p pictures at once than the queue and the opening allowance hold.
    for (const int64_t burst : row.bursts)
      for (int n = 0; n < 120; ++n) r->appendProgram(big, T + burst + n * ms);
    // A precondition for the rest: without drops there would be no reason to thin. A burst is 120
    // pictures stamped 1 ms apart and sent without waiting.
    ASSERT_GT(r->dropped().programFrames, 0) << "the program never fell behind";
    // Then a second of both sources at 30 fps.
    const int64_t from = T + 4 * kSecond;
    // These frames start at 4 s, after the second burst ends at 3.119 s, so the steps are in force
    // for the whole second. Multiplying before dividing keeps rounding from adding up: frame 29 is
    // at 966'666'666 ns.
    for (int n = 0; n < 30; ++n) {
      r->appendScreen(source, from + n * kSecond / 30);
      r->appendCamera(source, from + n * kSecond / 30);
    }
    const TakeFinish done = r->finish(from + kSecond).get();
    ASSERT_FALSE(done.failure) << done.failure->toStdString();
    ASSERT_TRUE(done.thinning.screenFrom);
    // The step belongs to the first burst, whose stamps end at 119 ms.
    EXPECT_LT(*done.thinning.screenFrom, kSecond);
    EXPECT_EQ(done.thinning.cameraFrom.has_value(), row.cameraThinned);
    // The fallback value lets the row without camera thinning pass. In the other row the camera's
    // step must come from the second burst, although the first one went on dropping frames after
    // the screen's step.
    EXPECT_GE(done.thinning.cameraFrom.value_or(3 * kSecond), 3 * kSecond);
    for (const char* file : {"screen.mov", "camera.mov"}) {
      // The screen movie is thinned in both rows; the camera movie needs the second fall behind.
      const bool thinned = std::string(file) == "screen.mov" || row.cameraThinned;
      const std::vector<Packet> list = packets(folder.file(QString::fromLatin1(file)), QStringLiteral("v:0"));
      EXPECT_EQ(list.size(), thinned ? 15u : 30u) << file;
      // Starts above any gap expected here. The count alone doesn't show which pictures were kept:
      // 15 in a row would also pass it, but their closest gap would be 1/30 s instead of 2/30 s.
      double closest = 1;
      for (size_t i = 1; i < list.size(); ++i) closest = std::min(closest, list[i].pts - list[i - 1].pts);
      EXPECT_NEAR(closest, thinned ? 2.0 / 30 : 1.0 / 30, 0.004) << file;
    }
  }
}
