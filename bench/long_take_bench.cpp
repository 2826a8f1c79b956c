// The editor over long takes: real take folders of 1, 10 and 60 minutes made
// by the recorder (its codecs, options, container and event log; about 30
// pointer events a second as a presenter's take has), opened in the editor's
// model with its player and the paused stage's picture, as the window holds
// them. For each length, in one run:
//   open_s              open() until the stage shows its first frame
//   open_stall_ms       the main thread's longest stall meanwhile
//   refresh_cut_s       a cut at the playhead (middle) until the new frame shows
//   caption_stall_ms    the longest main-thread stall over 20 caption keystrokes
//                       (_edit_ms: the longest edit call alone; open_call_ms
//                       likewise for open())
//   caption_settle_s    after the last key, until its frame shows
//   slider_stall_ms     the same over a 30-step volume drag
//   slider_settle_s     after the last step, until the player has its sound
//   seek_mean_s/max_s   10 seeks across the take, until the frame there shows
//   play_late_percent   of the frames 5 s of playing at 30 fps passed, those
//                       not drawn in time
//   rss_open_mb         resident memory after opening
//   rss_peak_mb         the peak after everything above
//   peer_seek_s         the ffmpeg command line's time to the middle frame of
//                       the screen movie (seek and decode one picture), the
//                       floor a seek of ours can get near
//   export_start_/export_end_realtime_factor, _cpu_ratio
//                       an export of the first and of the last 5 minutes (the
//                       whole take when shorter) with a plain look: the kept
//                       length over our wall time, and our CPU time over the
//                       ffmpeg command line's doing the same range with the
//                       same encoder settings (cli_realtime_factor: its own);
//                       a race whose two movies differ in options or frames
//                       is refused
// The folders stay in --takes (default /work/longtakes) and are made once:
// a folder whose "take.json" is there is reused. A take that can't be made
// or opened is refused.
//
//   bench_long_take_bench [--takes=DIR] [--make-speed=N] [--export-minutes=N] [benchmark flags]
//   (the lengths are the benchmark's argument: --benchmark_filter=LongTake/10)

#include "BenchmarkRun.h"
#include "ExportPeer.h"
#include "MovingPictures.h"

#include "app/editorui/PlayerSurface.h"
#include "app/editorui/StillFrames.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorPlayer.h"
#include "imaging/ParallelLoops.h"
#include "platform/HostClock.h"
#include "takes/TakeRecorder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

namespace {

using namespace qv;

constexpr int64_t kSecond = 1'000'000'000;
constexpr int kFps = 30;
constexpr int kRing = 30;
QString takesIn = QStringLiteral("/work/longtakes");
double makeSpeed = 4;  // × real time the recorder is fed at, at most
double exportMinutes = 5;

void sleepUntil(int64_t hostTime) {
  timespec t{time_t(hostTime / kSecond), long(hostTime % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

// Hands the recorder one sample, again while its encoder's queue is full (it
// drops what doesn't fit): the take is made as fast as the encoders go on
// this machine, and no frame is missing.
template <typename Append, typename Dropped> void offer(TakeRecorder&, Append append, Dropped dropped) {
  for (int tries = 0; tries < 2000; ++tries) {
    const int64_t before = dropped();
    append();
    if (dropped() == before) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// Records `minutes` of 1080p30 screen, camera and program with the
// microphone, the pointer moving all along, a click every 4 s, a keystroke
// every 10 s and a scene change every minute. The take clock runs at most
// `makeSpeed` times faster than the wall's, and slower when the encoders
// can't keep up.
QString recordTake(const QString& folder, int minutes) {
  StudioSettings settings;
  settings.quality = 1080;
  settings.fps = kFps;
  settings.captureSystemAudio = false;
  AppError error;
  auto recorder = TakeRecorder::create(folder, settings, &error);
  if (!recorder) return error.description;
  std::vector<PixelBuffer> screen, camera;
  const PixelBuffer screenBase = bench::basePicture(1920, 1080, 1), cameraBase = bench::basePicture(1920, 1080, 2);
  for (int n = 0; n < kRing; ++n) {
    screen.push_back(bench::scrolled(screenBase, n));
    camera.push_back(bench::scrolled(cameraBase, n));
  }
  TakeRecorder& r = *recorder;
  r.setScreenPointSize(1920, 1080);
  const int64_t origin = hostTimeNanos() + kSecond / 20;
  const int64_t wallOrigin = origin;
  r.start(origin, StageScene::screenAndCamera, settings.layoutParams());
  int64_t sound = 0;
  std::vector<float> chunk(480);
  const int frames = minutes * 60 * kFps;
  for (int f = 0; f < frames; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / kFps;
    sleepUntil(wallOrigin + int64_t(double(f) * double(kSecond) / (kFps * makeSpeed)));
    const PixelBuffer& s0 = screen[size_t(f % kRing)];
    const PixelBuffer& c0 = camera[size_t(f % kRing)];
    offer(r, [&] { r.appendScreen(s0, t); }, [&] { return r.dropped().screenFrames; });
    offer(r, [&] { r.appendCamera(c0, t); }, [&] { return r.dropped().cameraFrames; });
    offer(r, [&] { r.appendProgram(s0, t); }, [&] { return r.dropped().programFrames; });
    const double s = double(f) / kFps;
    r.log(TakeEvent::Kind::cursor, t, std::nullopt, 0.5 + 0.4 * std::sin(s / 3), 0.5 + 0.4 * std::cos(s / 5));
    if (f % (4 * kFps) == 0) r.log(TakeEvent::Kind::click, t, std::nullopt, 0.5, 0.5);
    if (f % (10 * kFps) == 0) {
      TakeEventExtras extras;
      extras.text = QStringLiteral("⌘S");
      r.log(TakeEvent::Kind::keystroke, t, std::nullopt, std::nullopt, std::nullopt, std::nullopt, extras);
    }
    if (f > 0 && f % (60 * kFps) == 0)
      r.log(TakeEvent::Kind::scene, t, (f / (60 * kFps)) % 2 ? StageScene::screenOnly : StageScene::screenAndCamera);
    for (const int64_t until = int64_t(f + 1) * 48000 / kFps; sound < until; sound += 480) {
      for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] = float(0.3 * std::sin(2 * M_PI * 440 * double(sound + int64_t(i)) / 48000));
      offer(r, [&] { r.appendMicrophone(chunk.data(), chunk.size(), 1, 48000, origin + sound * kSecond / 48000); },
            [&] { return r.dropped().audioBuffers; });
    }
  }
  const TakeFinish finish = r.finish(origin + int64_t(frames) * kSecond / kFps).get();
  if (finish.failure) return *finish.failure;
  return {};
}

// The take folder of that length, made when it isn't there; the reason when
// it can't be.
QString takeOf(int minutes, QString* folder) {
  *folder = QDir(takesIn).filePath(QStringLiteral("%1min/Take 1").arg(minutes));
  if (QFileInfo::exists(QDir(*folder).filePath(QStringLiteral("take.json")))) return {};
  QDir(*folder).removeRecursively();
  QElapsedTimer made;
  made.start();
  const QString failure = recordTake(*folder, minutes);
  if (!failure.isEmpty()) {
    QDir(*folder).removeRecursively();
    return failure;
  }
  std::fprintf(stderr, "made the %d-minute take in %.0f s\n", minutes, double(made.elapsed()) / 1000);
  return {};
}

double rssMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(field);
  while (std::getline(status, line))
    if (line.compare(0, n, field) == 0) return std::atof(line.c_str() + n + 1) / 1024;
  return -1;
}

// Counts the frames that reach the stage.
class CountingSink final : public PlayerSurface::FrameSink {
 public:
  void present(PixelBuffer frame) override {
    if (frame) ++presented;
  }
  std::atomic<int> presented{0};
};

// The main thread's longest stall: the widest gap between two turns of its
// event loop (a 1 ms timer), and the longest call made on it.
class StallWatch {
 public:
  StallWatch() {
    timer_.setInterval(1);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
  }
  void start() {
    worst_ = worstCall_ = 0;
    last_ = hostTimeNanos();
    timer_.start();
  }
  void stop() { timer_.stop(); }
  void turn() {
    const int64_t now = hostTimeNanos();
    worst_ = std::max(worst_, double(now - last_) / 1e6 - 1);
    last_ = now;
  }
  template <typename F> void call(F&& f) {
    const int64_t before = hostTimeNanos();
    f();
    const int64_t after = hostTimeNanos();
    worstCall_ = std::max(worstCall_, double(after - before) / 1e6);
    worst_ = std::max(worst_, worstCall_);
    last_ = after;
  }
  double worstMs() const { return worst_; }
  // The longest of the calls alone: what the loop's gaps add beyond it is
  // work queued to the main thread, or the machine not running it.
  double worstCallMs() const { return worstCall_; }

 private:
  QTimer timer_;
  int64_t last_ = 0;
  double worst_ = 0;
  double worstCall_ = 0;
};

bool pumpUntil(const std::function<bool()>& done, double seconds) {
  QElapsedTimer wall;
  wall.start();
  while (!done()) {
    if (wall.elapsed() > seconds * 1000) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
  }
  return true;
}

void pumpFor(int ms) {
  QElapsedTimer wall;
  wall.start();
  while (wall.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// The stage shows a frame drawn after `since` frames were shown and the
// pictures in flight settled.
bool newFrameShown(StillFrames& stills, int since, double seconds) {
  return pumpUntil([&] { return stills.presented() > since; }, seconds);
}

double secondsSince(int64_t start) { return double(hostTimeNanos() - start) / 1e9; }

// Exports the first and the last `exportMinutes` of the take on both sides.
void raceExports(benchmark::State& state, const QString& ffmpeg, const QString& folder) {
  QTemporaryDir scratch;
  const QString mask = scratch.filePath(QStringLiteral("mask.png"));
  if (!bench::makeCameraMask(ffmpeg, mask)) {
    state.SkipWithError("ffmpeg couldn't make the camera's mask");
    return;
  }
  const TakeBundle take = bench::bundleOf(folder);
  const double length = EditDocument::makeDefault(take.manifest, {}).duration;
  const double range = std::min(exportMinutes * 60, length);
  for (const auto& [name, from] : {std::pair{"export_start_", 0.0}, std::pair{"export_end_", length - range}}) {
    bench::PeerEdit edit;
    edit.from = from;
    edit.to = from + range;
    const EditDocument doc = bench::plainEdit(take, edit);
    const QString ours = scratch.filePath(QStringLiteral("ours.mp4")), peer = scratch.filePath(QStringLiteral("cli.mp4"));
    const bench::ExportRace race =
        bench::raceExport(ffmpeg, take, doc, bench::peerArguments(take, doc, edit, mask, peer), ours, peer);
    if (!race.failure.isEmpty()) {
      state.SkipWithError(race.failure.toStdString().c_str());
      return;
    }
    const std::string prefix = name;
    state.counters[prefix + "realtime_factor"] = edit.kept() / race.ourWall;
    state.counters[prefix + "cpu_ratio"] = race.ourCpu / race.peerCpu;
    state.counters[prefix + "cli_realtime_factor"] = edit.kept() / race.peerWall;
    state.counters[prefix + "psnr_db"] = race.psnr;
  }
}

void BM_LongTake(benchmark::State& state) {
  const int minutes = int(state.range(0));
  QString folder;
  if (const QString failure = takeOf(minutes, &folder); !failure.isEmpty()) {
    state.SkipWithError(("couldn't make the take: " + failure.toStdString()).c_str());
    return;
  }
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  const double timeout = 300;
  // Every run opens the take as recorded: the edits a run before saved go.
  const QString saved = QDir(folder).filePath(QStringLiteral("edit.json"));
  for (auto _ : state) {
    QFile::remove(saved);
    EditorModel model;
    EditorPlayer player(nullptr);
    model.transport().attachPlayer(&player);
    auto sink = std::make_shared<CountingSink>();
    StillFrames stills(model, sink);
    StallWatch watch;

    // Opening, until the stage shows the first frame.
    watch.start();
    const int64_t opened = hostTimeNanos();
    TakeSummary summary;
    summary.folder = folder;
    summary.name = QFileInfo(folder).fileName();
    watch.call([&] { model.open(summary); });
    // A long take's log is read in the background.
    pumpUntil([&] { return model.doc() || model.errorMessage() || !model.opening(); }, timeout);
    if (!model.doc() || model.errorMessage()) {
      state.SkipWithError(("couldn't open the take: " + model.errorMessage().value_or(QString()).toStdString()).c_str());
      return;
    }
    if (!newFrameShown(stills, 0, timeout)) {
      state.SkipWithError("the opened take showed no frame");
      return;
    }
    state.counters["open_s"] = secondsSince(opened);
    state.counters["open_stall_ms"] = watch.worstMs();
    state.counters["open_call_ms"] = watch.worstCallMs();
    pumpUntil([&] { return player.hasComposition() && !player.isBuilding(); }, timeout);
    state.counters["rss_open_mb"] = rssMegabytes("VmRSS:");
    const double length = model.doc()->duration;

    // A cut at the playhead in the middle.
    model.transport().seek(length / 2);
    pumpUntil([&] { return stills.presentedAt().has_value(); }, timeout);
    pumpFor(200);
    int shown = stills.presented();
    int64_t start = hostTimeNanos();
    model.blocks().addCut(length / 2 - 1, length / 2 + 1);
    if (!newFrameShown(stills, shown, timeout)) {
      state.SkipWithError("no frame after the cut");
      return;
    }
    state.counters["refresh_cut_s"] = secondsSince(start);

    // 20 caption keystrokes, 8 a second, on a caption at the playhead.
    model.edit([&](EditDocument& d) {
      d.showCaptions = true;
      CaptionLine line;
      line.start = model.playhead() - 2;
      line.end = model.playhead() + 5;
      d.captions.push_back(line);
    });
    pumpUntil([&] { return !player.isBuilding(); }, timeout);
    pumpFor(300);
    watch.start();
    for (int k = 0; k < 20; ++k) {
      shown = stills.presented();
      start = hostTimeNanos();
      watch.call([&] { model.edit([k](EditDocument& d) { d.captions.back().text += QChar(u'a' + k % 26); }); });
      if (k < 19) pumpFor(125);
    }
    // Frames shown after an edit are of its document only: the next one is the last key's.
    if (!newFrameShown(stills, shown, timeout)) {
      state.SkipWithError("the caption's frame never showed");
      return;
    }
    state.counters["caption_stall_ms"] = watch.worstMs();
    state.counters["caption_edit_ms"] = watch.worstCallMs();
    state.counters["caption_settle_s"] = secondsSince(start);

    // A 30-step drag of the microphone's volume, 30 steps a second.
    watch.start();
    model.beginGesture();
    for (int k = 1; k <= 30; ++k) {
      watch.call([&] { model.edit([k](EditDocument& d) { d.micVolume = 0.5 + k / 30.0; }); });
      pumpFor(33);
    }
    model.endGesture();
    start = hostTimeNanos();
    const auto heard = [&] {
      const auto built = player.builtFrom();
      return built && built->micVolume == model.doc()->micVolume && !player.isBuilding();
    };
    if (!pumpUntil(heard, timeout)) {
      state.SkipWithError("the player never took the final volume");
      return;
    }
    state.counters["slider_settle_s"] = secondsSince(start);
    state.counters["slider_stall_ms"] = watch.worstMs();
    state.counters["slider_edit_ms"] = watch.worstCallMs();

    // Ten seeks across the take.
    double worst = 0, sum = 0;
    for (int i = 0; i < 10; ++i) {
      pumpFor(100);
      shown = stills.presented();
      start = hostTimeNanos();
      model.transport().seek(length * (i + 0.5) / 10);
      if (!newFrameShown(stills, shown, timeout)) {
        state.SkipWithError("a seek showed no frame");
        return;
      }
      const double took = secondsSince(start);
      worst = std::max(worst, took);
      sum += took;
    }
    state.counters["seek_mean_s"] = sum / 10;
    state.counters["seek_max_s"] = worst;

    // Five seconds played from the middle at 30 fps.
    model.transport().seek(length / 2);
    pumpFor(500);
    player.resetTiming();
    model.transport().togglePlay();
    pumpFor(5000);
    model.transport().togglePlay();
    const EditorPlayer::Timing timing = player.timing();
    state.counters["play_late_percent"] = timing.due > 0 ? 100.0 * double(timing.late) / double(timing.due) : 100;
    state.counters["rss_peak_mb"] = rssMegabytes("VmHWM:");
    state.counters["events"] = double(model.take()->events.size());
    model.flushPendingSave();
    QFile::remove(saved);
  }
  if (!ffmpeg.isEmpty()) {
    QElapsedTimer peer;
    peer.start();
    const double cpu = bench::runProcess(
        ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"), QString::number(minutes * 30),
                 QStringLiteral("-i"), QDir(folder).filePath(QStringLiteral("screen.mov")), QStringLiteral("-frames:v"),
                 QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
    if (cpu >= 0) state.counters["peer_seek_s"] = double(peer.elapsed()) / 1000;
  }
  if (ffmpeg.isEmpty()) {
    state.SkipWithError("ffmpeg is not installed: no export to race");
    return;
  }
  if (exportMinutes > 0) raceExports(state, ffmpeg, folder);
}

BENCHMARK(BM_LongTake)->ArgName("minutes")->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Captions are drawn with fonts: a GUI application, offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  installParallelLoops();
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--takes=", 8) == 0)
      takesIn = QDir(QString::fromLocal8Bit(argv[i] + 8)).absolutePath();
    else if (std::strncmp(argv[i], "--export-minutes=", 17) == 0)
      exportMinutes = std::max(0.0, std::atof(argv[i] + 17));
    else if (std::strncmp(argv[i], "--make-speed=", 13) == 0)
      makeSpeed = std::max(0.1, std::atof(argv[i] + 13));
    else
      rest.push_back(argv[i]);
  }
  qv::bench::runBenchmarks(std::move(rest));
  return 0;
}
