// One render tick of the studio engine at 1920 x 1080, 30 fps: the capture
// hand-off (a screen frame, a camera frame and its person mask handed to the
// engine's capture callbacks, which store them under its frame lock), then the
// engine's own tick on its render queue: the snapshot, the live composition and
// the fan-out of the one frame to the preview and to a null output standing in
// for the stream. Two scenes: the camera bubble over the screen, and the camera
// filling the stage with its background removed.
//
// A second benchmark runs the engine's strict render timer for 3 s at 30 fps
// while the main thread keeps resizing the program preview that shows the
// frames, and counts the ticks whose frames reached the fan-out in those 3 s
// (90 when none was skipped).
//
// A third runs the strict render timer for N s (default 10) at 30 fps while a
// real take records its three movies, with the screen (1920 x 1080) and the
// camera fed at 30 fps from threads of their own, as the capture queues feed
// them. Three input mixes: "moving", where every source changes in every frame,
// "desktop", where the screen is still but for a small region and the camera
// moves, and "busy", the desktop with a click every 2.5 s (a click ring and the
// automatic zoom in and out) and a scene switch every 4 s, checked in the take's
// event log (a run whose log lacks them fails). It counts the ticks that reached the fan-out against those
// due, the longest gap between two of them, the frames each movie dropped and
// the process's CPU seconds per wall second; `missed_ticks` (due less reached)
// and `dropped_pictures` (program, screen and camera together) sum it up, and
// `thinned_movies` counts the raw movies that fell back to every other picture.
// Capture runs on a real X display (an idle one, so the fed frames are what is
// recorded).
//
// A fourth starts the real application on the X display it captures, with a
// file camera and nothing recording, and reports its CPU seconds per second
// (`cpu_cores`) over 20 s (`--idle-seconds=N`). It measures only a live studio:
// a private PulseAudio gives it a microphone, its first-run setup is stored as
// done, and the measurement starts once the program preview shows a marker
// square drawn on the captured display and the microphone records, and counts
// only if the preview still shows it afterwards; a studio that never gets
// there (`--setup-open` stores the setup as unfinished, to see the refusal)
// fails the run instead of reporting an idle setup page.
//
//   taskset -c 0-3 bench_engine_tick_bench [--frames-to=DIR] [--seconds=N] [--camera=WxH] [benchmark flags]
//   taskset -c 0 bench_engine_tick_bench
//   scripts/with-xvfb.sh taskset -c 0-3 build/bench/bench_engine_tick_bench --benchmark_filter=Recording
//   scripts/with-xvfb.sh build/bench/bench_engine_tick_bench --benchmark_filter=Idle [--setup-open]
// --frames-to saves each scene's last frame as a PNG, to see what was timed.
// --seconds sets how long a take records; --camera the camera's picture size
// (1280x720, a webcam's usual size, unless told). The take's encoders (x264, or
// the video hardware) keep to the CPUs taskset gives.

#include "MovingPictures.h"
#include "PrivateHome.h"  // the engine tests' own: the take goes to a private home
#include "PrivatePulseAudio.h"

#include "app/root/StartupGate.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/stage/ProgramPreview.h"
#include "app/studio/StudioView.h"
#include "engine/DesktopInput.h"
#include "engine/StudioEngine.h"
#include "engine/TakeControl.h"
#include "imaging/Imaging.h"
#include "media/MovieWriter.h"
#include "outputs/NullOutput.h"
#include "outputs/PreviewOutput.h"
#include "platform/HostClock.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace qv;

constexpr int screenW = 1920, screenH = 1080;
constexpr int maskW = 256, maskH = 144;
constexpr int fps = 30;
int cameraW = 1280, cameraH = 720;  // --camera
int recordSeconds = 10;             // --seconds
int idleSeconds = 20;               // --idle-seconds
constexpr int settleSeconds = 5;    // the idle studio's start before it is measured
bool setupOpen = false;             // --setup-open
QString framesFolder;               // --frames-to

PixelBuffer paintedFrame(int w, int h, QColor a, QColor b, int shift) {
  PixelBuffer buffer = PixelBuffer::make(w, h);
  QImage view = imageView(buffer);
  QPainter p(&view);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p.fillRect(QRect(0, 0, w, h), g);
  for (int i = 0; i < 16; ++i)
    p.fillRect(QRect((w * i / 16 + shift * 7) % w, h * (i % 5) / 6, w / 40, h / 7), QColor::fromHsv((i * 41) % 360, 150, 220));
  return buffer;
}

PixelBuffer personMask() {
  PixelBuffer mask = PixelBuffer::make(maskW, maskH, PixelFormat::oneComponent8);
  QImage view = imageView(mask);
  QPainter p(&view);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(maskW / 2.0, maskH * 1.05), maskW * 0.29, maskH * 0.51);  // shoulders
  p.drawEllipse(QPointF(maskW / 2.0, maskH * 0.38), maskW * 0.11, maskH * 0.23);  // head
  return mask;
}

// Captured material that changes from tick to tick: three screen frames and
// three camera frames taken in turn, as a capture pool would hand them out.
struct Captures {
  std::array<PixelBuffer, 3> screens, cameras;
  PixelBuffer mask = personMask();
  Captures() {
    for (int i = 0; i < 3; ++i) {
      screens[i] = paintedFrame(screenW, screenH, QColor(240, 240, 248), QColor(190, 205, 230), i);
      cameras[i] = paintedFrame(cameraW, cameraH, QColor(225, 180, 150), QColor(40, 50, 70), i);
    }
  }
};

const Captures& captures() {
  static const Captures* made = new Captures;
  return *made;
}

enum class Scene { cameraBubble, cameraFullStageCutout };

// The stored settings an engine starts from: the default scene (the screen
// with the camera bubble), or a scene where the camera fills the stage with its
// background removed.
StudioSettings settingsFor(Scene scene) {
  StudioSettings s;  // 1080p, 30 fps, the default backdrop
  s.ensureScenes();
  if (scene == Scene::cameraFullStageCutout) {
    StudioScene cameraOnly;
    cameraOnly.name = QStringLiteral("Camera");
    cameraOnly.base = StageScene::cameraOnly;
    cameraOnly.params = s.layoutParams();
    s.scenes.push_back(cameraOnly);
    s.activeSceneID = cameraOnly.id;
    s.removeBackground = true;
  }
  return s;
}

// Counts the frames the fan-out hands it whose time falls in a window, and the
// longest wait between two of them as they arrived.
class CountingOutput : public ProgramOutput {
 public:
  void setWindow(int64_t startNanos, int64_t endNanos) {
    start_ = startNanos;
    end_ = endNanos;
  }
  int framesInWindow() const { return inWindow_.load(); }
  int64_t longestGapNanos() const { return longestGap_.load(); }

  bool start() override { return true; }
  void stop() override {}
  // On the render queue only.
  void pushFrame(const PixelBuffer&, int64_t time) override {
    if (time < start_.load() || time >= end_.load()) return;
    ++inWindow_;
    const int64_t now = hostTimeNanos();
    if (lastArrival_ != 0) longestGap_ = std::max(longestGap_.load(), now - lastArrival_);
    lastArrival_ = now;
  }
  void pushAudio(const AudioSamples&) override {}
  int64_t droppedCount() const override { return 0; }

 private:
  std::atomic<int64_t> start_{INT64_MAX}, end_{INT64_MAX};
  std::atomic<int> inWindow_{0};
  int64_t lastArrival_ = 0;
  std::atomic<int64_t> longestGap_{0};
};

// One studio engine without running capture sources: the benchmark hands it
// frames through its capture callbacks and runs its ticks. Its stream output
// (live, so every tick reaches it) is `stream`.
class TickRig {
 public:
  TickRig(const StudioSettings& settings, std::shared_ptr<ProgramOutput> stream) {
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    settings.save();
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
    d.loadVisionModels = false;  // the mask comes with the captures
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
    engine_->setStreamOutput(std::move(stream));
    engine_->liveFrames().setStreaming(true);
  }

  StudioEngine& engine() { return *engine_; }
  PreviewOutput& preview() { return engine_->previewOutput(); }
  // What the capture queues do when a screen frame, a camera frame and its mask arrive.
  void handOff(int n) {
    const Captures& c = captures();
    const int64_t now = hostTimeNanos();
    engine_->capture().screenFrameArrived(c.screens[n % 3], now);
    engine_->capture().cameraFrameArrived(CameraSample{c.cameras[n % 3], now, 0}, c.cameras[n % 3]);
    engine_->capture().maskArrived(CameraMask{c.mask, now});
  }

  // One tick on the engine's render queue: snapshot, compose, fan-out.
  void tick() { engine_->renderTick(); }

  // Ticks until the first-frame work is done and the look has eased in (the
  // background removal fades in over a few hundred milliseconds).
  void settle() {
    QElapsedTimer clock;
    clock.start();
    int n = 0;
    while (clock.elapsed() < 1500) {
      handOff(n++);
      tick();
      preview().latestFrame();
    }
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<StudioEngine> engine_;
};

void runTick(benchmark::State& state, Scene scene) {
  TickRig rig(settingsFor(scene), std::make_shared<NullOutput>());
  rig.settle();
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    rig.handOff(n++);
    rig.tick();
    rig.preview().latestFrame();  // the preview takes what it was given
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  const PreviewOutput::Shown last = rig.preview().latestFrame();
  if (!framesFolder.isEmpty() && !last.frame.isNull()) {
    PixelBuffer frame = last.frame;
    imageView(frame).save(framesFolder + (scene == Scene::cameraBubble ? "/tick-bubble.png" : "/tick-full-stage.png"));
  }
  state.counters["ms_per_tick"] = ms;
  state.counters["budget_share"] = ms / (1000.0 / 30);
  if (last.frame.isNull()) state.SkipWithError("the ticks produced no frame");
}

void BM_TickCameraBubble(benchmark::State& state) { runTick(state, Scene::cameraBubble); }
void BM_TickCameraFullStageCutout(benchmark::State& state) { runTick(state, Scene::cameraFullStageCutout); }

// Ticks of the strict render timer at 30 fps over 3 s while the main thread
// resizes the program preview that shows them.
void BM_TicksIn3sWhilePreviewResizes(benchmark::State& state) {
  constexpr int64_t windowNanos = 3'000'000'000;
  double ticksCounted = 0, shownUpTo = 0, resizes = 0;
  for (auto _ : state) {
    auto counter = std::make_shared<CountingOutput>();
    TickRig rig(settingsFor(Scene::cameraBubble), counter);
    rig.handOff(0);
    rig.settle();
    // The studio's program preview: its picture, frame, shadow and drag layer.
    ProgramPreview widget(programPreviewParts(rig.engine()));
    widget.resize(960, 540);
    widget.show();
    QCoreApplication::processEvents();

    // The capture side keeps delivering at 30 fps on a thread of its own.
    std::atomic<bool> capturing{true};
    std::thread capture([&] {
      for (int n = 0; capturing.load(); ++n) {
        rig.handOff(n);
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
      }
    });
    const int64_t start = hostTimeNanos();
    counter->setWindow(start, start + windowNanos);
    rig.engine().startRenderTimer();
    int step = 0;
    while (hostTimeNanos() < start + windowNanos + 200'000'000) {
      // A user dragging the window's edge: a new size every few milliseconds.
      widget.resize(640 + (step * 37) % 1280, 360 + (step * 23) % 720);
      ++step;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    capturing = false;
    capture.join();
    ticksCounted += counter->framesInWindow();
    shownUpTo += double(widget.picture()->shownSequence());
    resizes += step;
  }
  const double runs = double(state.iterations());
  state.counters["ticks"] = ticksCounted / runs;
  state.counters["frames_shown_up_to"] = shownUpTo / runs;
  state.counters["resizes"] = resizes / runs;
}

// ---- ticks while a take records ---------------------------------------------

enum class InputMix { moving, desktop, busy };

// The still screen with one small region changing, as a clock or a line being
// typed changes a presenter's otherwise still desktop.
PixelBuffer withSmallChange(const PixelBuffer& still, int n) {
  PixelBuffer out = still.deepCopy();
  QImage view = imageView(out);
  QPainter p(&view);
  const QRect region(out.width() - 400, 40, 360, 64);
  p.fillRect(region, Qt::white);
  for (int i = 0; i < 8; ++i)
    if ((n + i) % 3 != 0) p.fillRect(QRect(region.x() + 8 + i * 44, region.y() + 12, 36, 40), QColor::fromHsv((n * 12 + i * 40) % 360, 200, 120));
  return out;
}

// A ring of frames per source, handed out in turn.
struct RecordingInputs {
  std::vector<PixelBuffer> screens, cameras;
  PixelBuffer mask = personMask();

  explicit RecordingInputs(InputMix mix) {
    constexpr int ring = 30;
    const PixelBuffer screen = bench::basePicture(screenW, screenH, 1);
    const PixelBuffer camera = bench::basePicture(cameraW, cameraH, 2);
    for (int n = 0; n < ring; ++n) {
      screens.push_back(mix == InputMix::moving ? bench::scrolled(screen, n) : withSmallChange(screen, n));
      cameras.push_back(bench::scrolled(camera, n));
    }
  }
};

// The screen's and the camera's capture queues: each hands its next frame to
// the engine 30 times a second, on a schedule that doesn't drift.
class Feeders {
 public:
  Feeders(StudioEngine& engine, const RecordingInputs& inputs) {
    threads_.emplace_back([this, &engine, &inputs] {
      paced([&](int n) {
        engine.capture().screenFrameArrived(inputs.screens[size_t(n) % inputs.screens.size()], hostTimeNanos());
      });
    });
    threads_.emplace_back([this, &engine, &inputs] {
      paced([&](int n) {
        const PixelBuffer& frame = inputs.cameras[size_t(n) % inputs.cameras.size()];
        const int64_t now = hostTimeNanos();
        engine.capture().cameraFrameArrived(CameraSample{frame, now, 0}, frame);
        engine.capture().maskArrived(CameraMask{inputs.mask, now});
      });
    });
  }
  ~Feeders() { stop(); }
  void stop() {
    running_ = false;
    for (std::thread& t : threads_)
      if (t.joinable()) t.join();
  }

 private:
  void paced(const std::function<void(int)>& deliver) {
    const auto period = std::chrono::nanoseconds(1'000'000'000 / fps);
    auto due = std::chrono::steady_clock::now();
    for (int n = 0; running_.load(); ++n) {
      deliver(n);
      due += period;
      std::this_thread::sleep_until(due);
    }
  }

  std::atomic<bool> running_{true};
  std::vector<std::thread> threads_;
};

// Runs the event loop until `done` or `limit`; true when done.
bool runEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

double processCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What one recorded take gave.
struct RecordingFigures {
  double ticks = 0, longestGapMs = 0, droppedProgram = 0, droppedScreen = 0, droppedCamera = 0, cpuPerWall = 0;
  double thinnedMovies = 0;  // raw movies that kept every other picture, 0 to 2
  void add(const RecordingFigures& o) {
    thinnedMovies += o.thinnedMovies;
    ticks += o.ticks;
    longestGapMs = std::max(longestGapMs, o.longestGapMs);
    droppedProgram += o.droppedProgram;
    droppedScreen += o.droppedScreen;
    droppedCamera += o.droppedCamera;
    cpuPerWall += o.cpuPerWall;
  }
};

// A presenter at work during a take: a left click every 2.5 s at a new place on
// the captured screen, a scene switch every 4 s between screen + camera and side
// by side. Main thread.
class BusyPresenter {
 public:
  explicit BusyPresenter(StudioEngine& engine) : engine_(engine) {}
  void act(int64_t sinceStartNanos) {
    if (sinceStartNanos >= 500'000'000 + clicks_ * 2'500'000'000LL) {
      if (const std::optional<Rect> frame = engine_.desktopInput().capturedFrame()) {
        const double fx = 0.2 + 0.15 * double(clicks_ % 5), fy = 0.25 + 0.2 * double(clicks_ % 3);
        engine_.desktopInput().handleGlobalClick(false, {frame->x + frame->width * fx, frame->y + frame->height * fy});
      }
      ++clicks_;
    }
    if (sinceStartNanos >= (switches_ + 1) * 4'000'000'000LL) {
      engine_.document().activateScene(switches_ % 2 == 0 ? 2 : 1);
      ++switches_;
    }
  }
  int clicks() const { return clicks_; }
  int switches() const { return switches_; }

 private:
  StudioEngine& engine_;
  int clicks_ = 0, switches_ = 0;
};

// Whether the take's event log holds what the busy presenter did: as many
// clicks, at least one zoom and as many scene changes.
bool logHoldsTheWork(const QString& takeFolder, const BusyPresenter& busy, QString* why) {
  const std::optional<std::vector<TakeEvent>> events = readTakeEvents(takeFolder);
  if (!events) {
    *why = QStringLiteral("the take's events couldn't be read");
    return false;
  }
  const auto count = [&](TakeEvent::Kind kind) {
    return int(std::count_if(events->begin(), events->end(), [&](const TakeEvent& e) { return e.kind == kind; }));
  };
  // The first scene event is the take's starting scene.
  const int clicks = count(TakeEvent::Kind::click), zooms = count(TakeEvent::Kind::zoom),
            switches = count(TakeEvent::Kind::scene) - 1;
  if (clicks >= busy.clicks() && zooms > 0 && switches >= busy.switches()) return true;
  *why = QStringLiteral("the take's log has %1 of %2 clicks, %3 zooms and %4 of %5 scene switches: the busy take measured less")
             .arg(clicks).arg(busy.clicks()).arg(zooms).arg(switches).arg(busy.switches());
  return false;
}

// One take of `recordSeconds` on an engine whose screen capture runs on the X
// display; nothing, with the reason, when the take couldn't be made.
std::optional<RecordingFigures> recordOneTake(const RecordingInputs& inputs, bool busy, QString* why) {
  QTemporaryDir home;
  test::PrivateHome privateHome(home.path());
  auto counter = std::make_shared<CountingOutput>();
  StudioSettings settings = settingsFor(Scene::cameraBubble);
  settings.captureSystemAudio = false;  // no sound server needed
  TickRig rig(settings, counter);
  StudioEngine& engine = rig.engine();
  engine.capture().startCapture();
  if (!runEventsUntil([&] { return engine.sourcesRunning() || engine.errorMessage(); }, std::chrono::seconds(10)) ||
      !engine.sourcesRunning()) {
    *why = engine.errorMessage().value_or(QStringLiteral("screen capture didn't start"));
    return std::nullopt;
  }
  Feeders feeders(engine, inputs);
  engine.startRenderTimer();
  runEventsUntil([] { return false; }, std::chrono::seconds(1));  // the first frames composed

  const int64_t windowNanos = int64_t(recordSeconds) * 1'000'000'000;
  const int64_t start = hostTimeNanos();
  counter->setWindow(start, start + windowNanos);
  const double cpuAtStart = processCpuSeconds();
  engine.startRecording();
  const std::shared_ptr<TakeRecorder> recorder = engine.liveFrames().recorder();
  if (!recorder) {
    *why = engine.errorMessage().value_or(QStringLiteral("the take didn't start"));
    return std::nullopt;
  }
  BusyPresenter presenter(engine);
  runEventsUntil([&] {
    const int64_t since = hostTimeNanos() - start;
    if (busy) presenter.act(since);
    return since >= windowNanos;
  }, std::chrono::seconds(recordSeconds + 5));
  RecordingFigures f;
  f.cpuPerWall = (processCpuSeconds() - cpuAtStart) / (double(hostTimeNanos() - start) / 1e9);
  engine.stopRecording();
  feeders.stop();
  if (!runEventsUntil([&] { return !engine.takes().isFinishingTake(); }, std::chrono::seconds(120))) {
    *why = QStringLiteral("the take didn't finish");
    return std::nullopt;
  }
  if (busy && (!engine.takes().lastTake() || !logHoldsTheWork(engine.takes().lastTake()->folder, presenter, why)))
    return std::nullopt;
  f.ticks = counter->framesInWindow();
  f.longestGapMs = double(counter->longestGapNanos()) / 1e6;
  const TakeRecorder::Drops drops = recorder->dropped();
  f.droppedProgram = double(drops.programFrames);
  f.droppedScreen = double(drops.screenFrames);
  f.droppedCamera = double(drops.cameraFrames);
  const MovieThinning thinning = recorder->thinning();
  f.thinnedMovies = double(thinning.screenFrom.has_value()) + double(thinning.cameraFrom.has_value());
  return f;
}

void BM_TicksWhileRecording(benchmark::State& state, InputMix mix) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("screen capture needs an X display: run under scripts/with-xvfb.sh");
    return;
  }
  const RecordingInputs inputs(mix == InputMix::busy ? InputMix::desktop : mix);
  RecordingFigures sum;
  for (auto _ : state) {
    QString why;
    const std::optional<RecordingFigures> f = recordOneTake(inputs, mix == InputMix::busy, &why);
    if (!f) {
      state.SkipWithError(why.toStdString().c_str());
      return;
    }
    sum.add(*f);
  }
  const double runs = double(state.iterations());
  state.counters["ticks"] = sum.ticks / runs;
  state.counters["ticks_due"] = double(recordSeconds * fps);
  state.counters["longest_gap_ms"] = sum.longestGapMs;
  state.counters["dropped_program"] = sum.droppedProgram / runs;
  state.counters["dropped_screen"] = sum.droppedScreen / runs;
  state.counters["dropped_camera"] = sum.droppedCamera / runs;
  state.counters["cpu_per_wall_s"] = sum.cpuPerWall / runs;
  state.counters["missed_ticks"] = double(recordSeconds * fps) - sum.ticks / runs;
  state.counters["dropped_pictures"] = (sum.droppedProgram + sum.droppedScreen + sum.droppedCamera) / runs;
  // A take that fell behind keeps fewer raw pictures without dropping them.
  state.counters["thinned_movies"] = sum.thinnedMovies / runs;
}

// ---- the idle studio ----------------------------------------------------------

// The CPU time the process `pid` has used so far, from /proc; negative when it is gone.
double childCpuSeconds(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  // Fields after the command's closing parenthesis: state is field 3, utime 14, stime 15.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return -1;
  const double ticks = double(sysconf(_SC_CLK_TCK));
  return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

// A clip the file camera plays in a loop: two seconds of a scrolling picture.
bool writeCameraClip(const QString& path) {
  MovieSettings m;
  m.video = VideoTrackSettings{VideoTrackSettings::Codec::h264, cameraW, cameraH, fps, int64_t(fps) * cameraW * cameraH / 8, 2 * fps};
  QString error;
  const std::unique_ptr<MovieWriter> w = MovieWriter::create(path, m, &error);
  if (!w) return false;
  const PixelBuffer base = bench::basePicture(cameraW, cameraH, 2);
  for (int n = 0; n < 2 * fps; ++n)
    if (!w->appendVideo(bench::scrolled(base, n), int64_t(n) * 1'000'000'000 / fps)) return false;
  return w->finish();
}

const QRect markerPlace(0, 0, 160, 160);
const QColor markerColour(0x20, 0xC0, 0x40);

// Pixels of the marker's colour on the screen outside the marker itself: the
// preview's copy of it (about a quarter of its size, and smaller copies in the
// preview's picture of itself).
int markerCopies(const QImage& screen) {
  int found = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      if (markerPlace.adjusted(-2, -2, 2, 2).contains(x, y)) continue;
      const QRgb p = screen.pixel(x, y);
      if (std::abs(qRed(p) - markerColour.red()) + std::abs(qGreen(p) - markerColour.green()) +
              std::abs(qBlue(p) - markerColour.blue()) < 30)
        ++found;
    }
  return found;
}

// Whether the studio's preview shows the captured display within `limit`.
bool awaitLivePreview(const QProcess& app, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline && app.state() == QProcess::Running) {
    QCoreApplication::processEvents();
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (markerCopies(screen) >= 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  return false;
}

// The real application, idle on the X display it captures (its own window in
// the picture, so every preview frame changes the screen), with a file camera:
// nothing recording, streaming or on the virtual camera. Its CPU seconds per
// second over `idleSeconds`, after a few seconds to settle.
void BM_IdleStudioCapturingItsOwnDisplay(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    state.SkipWithError("the studio needs an X display: run under scripts/with-xvfb.sh");
    return;
  }
  QTemporaryDir home;
  const QString clip = home.filePath(QStringLiteral("camera.mp4"));
  if (!writeCameraClip(clip)) {
    state.SkipWithError("couldn't write the camera clip");
    return;
  }
  // The user's installed models, as the application finds them at home.
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
  const QString models = dataHome + QStringLiteral("/Quorvane/models");
  if (QFileInfo::exists(models)) {
    QDir().mkpath(home.filePath(QStringLiteral("data/Quorvane")));
    QFile::link(models, home.filePath(QStringLiteral("data/Quorvane/models")));
  }
  // A studio without a sound server would run without its microphone.
  const bench::PrivatePulseAudio sound;
  if (!sound.ready()) {
    state.SkipWithError("couldn't start a private PulseAudio (scripts/install-deps.sh --test installs it); "
                        "nothing was measured");
    return;
  }
  {
    // Stored either way: with every permission granted, a setup never closed
    // would close itself; one left unfinished stays in the way.
    UserDefaults defaults(home.filePath(QStringLiteral("config/Quorvane/Quorvane.conf")));
    defaults.setBool(onboardingCompletedKey, !setupOpen);
    defaults.sync();
  }
  // What only a live studio shows: the captured display's marker, again in its preview.
  QWidget marker(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  marker.setGeometry(markerPlace);
  QPalette fill;
  fill.setColor(QPalette::Window, markerColour);
  marker.setPalette(fill);
  marker.setAutoFillBackground(true);
  marker.show();
  double cores = 0;
  for (auto _ : state) {
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString h = home.path();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), h);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), h + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), h + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), h + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), h + QStringLiteral("/cache"));
    env.insert(QStringLiteral("QV_FILE_CAMERA"), clip);
    env.insert(QStringLiteral("PULSE_SERVER"), sound.server());
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Beside the marker, not over it.
    app.start(QStringLiteral(QV_QUORVANE), {QStringLiteral("-qwindowgeometry"), QStringLiteral("1384x844+400+150")});
    if (!app.waitForStarted(10000)) {
      state.SkipWithError("quorvane didn't start");
      return;
    }
    if (!awaitLivePreview(app, std::chrono::seconds(60))) {
      app.kill();
      app.waitForFinished(30000);
      state.SkipWithError("the studio never went live: its preview never showed the captured display in 60 s "
                          "(the first-run setup may be open); nothing was measured");
      return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(settleSeconds));
    if (!sound.microphoneRecords()) {
      app.kill();
      app.waitForFinished(30000);
      state.SkipWithError("the studio went live without its microphone: nothing records from the private "
                          "PulseAudio's microphone; nothing was measured");
      return;
    }
    const pid_t pid = pid_t(app.processId());
    const double before = childCpuSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const double after = childCpuSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A studio that left its live picture while measured was not the idle studio.
    const bool stillLive = awaitLivePreview(app, std::chrono::seconds(5));
    app.terminate();
    if (!app.waitForFinished(30000)) app.kill();
    if (before < 0 || after < 0) {
      state.SkipWithError("quorvane ended while it was measured");
      return;
    }
    if (!stillLive) {
      state.SkipWithError("the studio's preview no longer showed the captured display after the measurement; "
                          "nothing is reported");
      return;
    }
    cores += (after - before) / wall;
  }
  state.counters["cpu_cores"] = cores / double(state.iterations());
}

// The main thread's share: one paint of the preview at the window's default size
// with a new 1080p frame (the frame drawn scaled straight from its memory).
void BM_PreviewPaint1080pFrame(benchmark::State& state) {
  PreviewOutput output;
  LivePreviewWidget widget;
  widget.attach(output);
  widget.resize(1384, 844);
  widget.show();
  QCoreApplication::processEvents();
  const Captures& c = captures();
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    output.pushFrame(c.screens[n % 3], n);
    ++n;
    widget.repaint();
  }
  state.counters["ms_per_paint"] = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  QCoreApplication::processEvents();
  if (widget.shownSequence() != uint64_t(n)) state.SkipWithError("a paint missed its frame");
}

// The work runs on the engine's render queue, so the calling thread's CPU time
// says nothing: iterations are counted against real time.
BENCHMARK(BM_TickCameraBubble)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_TickCameraFullStageCutout)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_PreviewPaint1080pFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TicksIn3sWhilePreviewResizes)->Iterations(1)->Unit(benchmark::kMillisecond);
// Named "Recording" so `--benchmark_filter=Recording` runs them alone.
BENCHMARK_CAPTURE(BM_TicksWhileRecording, moving, InputMix::moving)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TicksWhileRecording, desktop, InputMix::desktop)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_TicksWhileRecording, busy, InputMix::busy)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
// Named "Idle" so `--benchmark_filter=Idle` runs it alone.
BENCHMARK(BM_IdleStudioCapturingItsOwnDisplay)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg.startsWith(QStringLiteral("--frames-to="))) framesFolder = arg.mid(12);
    if (arg.startsWith(QStringLiteral("--seconds="))) recordSeconds = std::max(1, arg.mid(10).toInt());
    if (arg.startsWith(QStringLiteral("--idle-seconds="))) idleSeconds = std::max(1, arg.mid(15).toInt());
    if (arg == QStringLiteral("--setup-open")) setupOpen = true;
    if (arg.startsWith(QStringLiteral("--camera="))) {
      const QStringList sides = arg.mid(9).split(QLatin1Char('x'));
      if (sides.size() == 2 && sides[0].toInt() >= 16 && sides[1].toInt() >= 16) {
        cameraW = sides[0].toInt() & ~1;
        cameraH = sides[1].toInt() & ~1;
      }
    }
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // keep away from the user's own folders
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
