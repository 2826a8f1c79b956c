// Exporting an edited take: twenty seconds of a 1080p30 take recorded by the
// recorder (screen, camera, microphone), with one cut, written to an MP4 by the
// editor's exporter and, in the same run, by the ffmpeg command line doing the
// same work: both movies decoded, the screen fitted into the stage, a round
// camera on a plain backdrop, the same cut, the same x264 settings, AAC and the
// index first. `cpu_ratio` is our CPU time (every thread, getrusage) over the
// peer's (wait4); `realtime_factor` is the kept length over our wall time, and
// `cli_realtime_factor` the peer's. A run whose encoders wrote different
// options, whose frame counts differ or whose pictures differ (`psnr_db`, see
// ExportPeer.h) is refused.
//
// A second benchmark plays the same edit in the editor's player (1080p and
// 360p frames) for ten seconds: `late_percent` of the frames the clock passed were not composed
// in time.
//
//   bench_export_bench [--seconds=N] [--keep=DIR] [--print-peer] [benchmark flags]

#include "BenchmarkRun.h"
#include "ExportPeer.h"
#include "MovingPictures.h"

#include "editor/EditorPlayer.h"
#include "imaging/ParallelLoops.h"
#include "platform/HostClock.h"
#include "takes/TakeRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

using namespace qv;

constexpr int64_t kSecond = 1'000'000'000;
constexpr int kFps = 30;
constexpr int kRing = 30;
constexpr double cutFrom = 8, cutTo = 10;
constexpr uint32_t backdrop = 0x203040;
int seconds = 20;
bool printPeer = false;
QString keepIn;

void sleepUntil(int64_t hostTime) {
  timespec t{time_t(hostTime / kSecond), long(hostTime % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

// The take, recorded once per run on its real-time schedule.
QString recordTake(const QString& folder) {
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
  r.start(origin, StageScene::screenAndCamera, settings.layoutParams());
  int64_t sound = 0;
  std::vector<float> chunk(480);
  for (int f = 0; f < seconds * kFps; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / kFps;
    sleepUntil(t);
    r.appendScreen(screen[size_t(f % kRing)], t);
    r.appendCamera(camera[size_t(f % kRing)], t);
    r.appendProgram(screen[size_t(f % kRing)], t);
    for (const int64_t until = int64_t(f + 1) * 48000 / kFps; sound < until; sound += 480) {
      for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = float(0.3 * std::sin(2 * M_PI * 440 * double(sound + int64_t(i)) / 48000));
      r.appendMicrophone(chunk.data(), chunk.size(), 1, 48000, origin + sound * kSecond / 48000);
    }
  }
  const TakeFinish finish = r.finish(origin + int64_t(seconds) * kSecond).get();
  return finish.failure.value_or(QString());
}

// One cut, as both sides make it.
bench::PeerEdit peerEdit() { return {0, double(seconds), std::pair{cutFrom, cutTo}, backdrop, kFps}; }

// The folder everything goes in, and the take recorded there once per run.
const QString& outFolder() {
  static QTemporaryDir scratch;
  static const QString out = keepIn.isEmpty() ? scratch.path() : keepIn;
  return out;
}

const QString& recordedOnce() {
  static const QString failure = recordTake(outFolder() + QStringLiteral("/Take 1"));
  return failure;
}

void BM_Export1080p30(benchmark::State& state) {
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (ffmpeg.isEmpty()) {
    state.SkipWithError("ffmpeg is not installed");
    return;
  }
  const QString& out = outFolder();
  const QString folder = out + QStringLiteral("/Take 1");
  if (const QString& failure = recordedOnce(); !failure.isEmpty()) {
    state.SkipWithError(("the recorder failed: " + failure.toStdString()).c_str());
    return;
  }
  const TakeBundle take = bench::bundleOf(folder);
  const bench::PeerEdit edit = peerEdit();
  const EditDocument doc = bench::plainEdit(take, edit);
  const QString mask = out + QStringLiteral("/mask.png");
  if (!bench::makeCameraMask(ffmpeg, mask)) {
    state.SkipWithError("ffmpeg couldn't make the camera's mask");
    return;
  }
  const QString ours = out + QStringLiteral("/ours.mp4"), peer = out + QStringLiteral("/cli.mp4");
  const QStringList peerArgs = bench::peerArguments(take, doc, edit, mask, peer);
  if (printPeer) std::printf("ffmpeg %s\n", qPrintable(peerArgs.join(u' ')));
  for (auto _ : state) {
    const bench::ExportRace race = bench::raceExport(ffmpeg, take, doc, peerArgs, ours, peer);
    if (!race.failure.isEmpty()) {
      state.SkipWithError(race.failure.toStdString().c_str());
      return;
    }
    state.SetIterationTime(race.ourWall);
    state.counters["ours_cpu_s"] = race.ourCpu;
    state.counters["cli_cpu_s"] = race.peerCpu;
    state.counters["cpu_ratio"] = race.ourCpu / race.peerCpu;
    state.counters["realtime_factor"] = edit.kept() / race.ourWall;
    state.counters["cli_realtime_factor"] = edit.kept() / race.peerWall;
    state.counters["psnr_db"] = race.psnr;
  }
}

BENCHMARK(BM_Export1080p30)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

// The editor's player on the same edit at a frame of the given short side:
// ten seconds played from the start, the share of frames the clock passed
// before they were composed.
void BM_Play30fps(benchmark::State& state) {
  if (const QString& failure = recordedOnce(); !failure.isEmpty()) {
    state.SkipWithError(("the recorder failed: " + failure.toStdString()).c_str());
    return;
  }
  const TakeBundle take = bench::bundleOf(outFolder() + QStringLiteral("/Take 1"));
  EditDocument doc = bench::plainEdit(take, peerEdit());
  doc.settings.quality = state.range(0);
  for (auto _ : state) {
    EditorPlayer player(nullptr);
    player.rebuild(take, doc, RebuildKind::composition);
    QElapsedTimer wall;
    wall.start();
    while (!player.hasComposition() && wall.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!player.hasComposition()) {
      state.SkipWithError("the composition wasn't built");
      return;
    }
    player.seek(0);
    while (!player.shown() && wall.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    player.resetTiming();
    const double before = bench::processCpuSeconds();
    wall.restart();
    player.play();
    while (wall.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const EditorPlayer::Timing timing = player.timing();
    state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);
    state.counters["frames_due"] = double(timing.due);
    state.counters["frames_late"] = double(timing.late);
    state.counters["late_percent"] = timing.due > 0 ? 100.0 * double(timing.late) / double(timing.due) : 100;
    state.counters["cpu_cores"] = (bench::processCpuSeconds() - before) / 10.0;
  }
}

BENCHMARK(BM_Play30fps)->ArgName("short_side")->Arg(1080)->Arg(360)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  installParallelLoops();  // as the application does at its start
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--seconds=", 10) == 0)
      seconds = std::max(int(cutTo) + 2, std::atoi(argv[i] + 10));
    else if (std::strncmp(argv[i], "--keep=", 7) == 0)
      keepIn = QDir(QString::fromLocal8Bit(argv[i] + 7)).absolutePath();
    else if (std::strcmp(argv[i], "--print-peer") == 0)
      printPeer = true;
    else
      rest.push_back(argv[i]);
  }
  qv::bench::runBenchmarks(std::move(rest));
  return 0;
}
