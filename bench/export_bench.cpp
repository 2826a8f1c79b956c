// Exporting an edited take: twenty seconds of a 1080p30 take recorded by the
// recorder (screen, camera, microphone), with one cut, written to an MP4 by the
// editor's exporter and, in the same run, by the ffmpeg command line doing the
// same work: both HEVC movies decoded, the screen scaled into the stage, a round
// camera on a plain backdrop, the same cut, the same x264 settings, AAC and the
// index first. A run whose two movies differ in picture beyond what the two
// scalers' sub-pixel placing makes of the screen's one-pixel lines (PSNR under
// 23 dB, `psnr_db`; a frame off at the cut gives 19-21, a stretched screen 16)
// is refused. `cpu_ratio` is our CPU time (every thread, getrusage) over the
// peer's (wait4); `realtime_factor` is the kept length over our wall time, and
// `cli_realtime_factor` the peer's. A run whose encoders wrote different
// options is refused.
//
// A second benchmark plays the same edit in the editor's player (1080p and
// 360p frames) for ten seconds: `late_percent` of the frames the clock passed were not composed
// in time.
//
//   bench_export_bench [--seconds=N] [--keep=DIR] [--print-peer] [benchmark flags]

#include "MovingPictures.h"
#include "PeerProcess.h"

#include "editor/EditExporter.h"
#include "editor/EditorPlayer.h"
#include "imaging/ParallelLoops.h"
#include "platform/HostClock.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"
#include "takes/TakeMovies.h"
#include "takes/TakeRecorder.h"
#include "takes/TimelineEvaluator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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
constexpr double minimumPsnr = 23;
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

TakeBundle bundleOf(const QString& folder) {
  TakeBundle take{folder, {}, {}};
  QFile manifest(QDir(folder).filePath(QStringLiteral("take.json")));
  if (manifest.open(QIODevice::ReadOnly))
    if (auto m = TakeManifest::decode(manifest.readAll())) take.manifest = *m;
  QFile events(QDir(folder).filePath(QStringLiteral("events.json")));
  if (events.open(QIODevice::ReadOnly)) take.events = decodeTakeEvents(events.readAll()).value_or(take.events);
  return take;
}

// The edit both sides make: one cut, a plain backdrop, the screen without
// shadow, frame or rounding, the round camera unmirrored in its corner.
EditDocument editOf(const TakeBundle& take) {
  EditDocument doc = EditDocument::makeDefault(take.manifest, take.events);
  doc.cuts = {CutRange{QUuid::createUuid(), cutFrom, cutTo, CutReason::manual}};
  doc.zooms.clear();
  StudioSettings& s = doc.settings;
  s.backdropColorHex = backdrop;
  s.backdropImagePath.reset();
  s.backdropGradient.reset();
  s.screenShadow = false;
  s.deviceFrame = false;
  s.screenCornerRadius = 0;
  s.mirrorCamera = false;
  s.cameraShape = CameraShape::circle;
  return doc;
}

// The mean PSNR (dB) of `a`'s pictures against `b`'s, by ffmpeg's psnr
// filter; 0 when it couldn't be measured.
double picturePsnr(const QString& ffmpeg, const QString& a, const QString& b) {
  QProcess p;
  p.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-i"), a,
                   QStringLiteral("-i"), b, QStringLiteral("-lavfi"), QStringLiteral("[0:v][1:v]psnr"),
                   QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
  if (!p.waitForFinished(300000) || p.exitCode() != 0) return 0;
  const QString log = QString::fromUtf8(p.readAllStandardError());
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("average:([0-9.]+|inf)")).match(log);
  if (!m.hasMatch()) return 0;
  return m.captured(1) == QStringLiteral("inf") ? 99 : m.captured(1).toDouble();
}

QString even(double v) { return QString::number(2 * int(std::lround(v / 2))); }

// The peer's command: the kept ranges of both movies and the sound, the screen
// scaled into its place, the camera filled into its circle (a mask made once)
// on the backdrop, encoded as ours is.
QStringList peerArguments(const TakeBundle& take, const EditDocument& doc, const QString& mask, const QString& out) {
  const LayoutFrame frame = TimelineEvaluator(doc, take.manifest, take.events).layoutFrame(1.0);
  const Size size = doc.settings.outputSize();
  const VideoTrackSettings v = ExportEncoding::video(size, kFps);
  // The cut takes the frames from its start up to, not including, its end, as ours does.
  const QString keep = QStringLiteral("lt(t,%1)+gte(t,%2)").arg(cutFrom).arg(cutTo);
  const QString d = even(frame.camera.width);
  const QString graph =
      QStringLiteral("color=c=0x%1:s=%2x%3:r=%4[bg];").arg(backdrop, 6, 16, QLatin1Char('0')).arg(size.width).arg(size.height).arg(kFps) +
      // The screen keeps its shape, fitted and centred in its place, as ours is.
      QStringLiteral("[0:v]select='%1',setpts=N/%2/TB,scale=%3:%4:force_original_aspect_ratio=decrease:"
                     "force_divisible_by=2:flags=bilinear[s];")
          .arg(keep).arg(kFps).arg(even(frame.screen.width), even(frame.screen.height)) +
      QStringLiteral("[1:v]select='%1',setpts=N/%2/TB,scale=-2:%3:flags=bilinear,crop=%3:%3,format=yuva420p[c0];")
          .arg(keep).arg(kFps).arg(d) +
      QStringLiteral("[3:v]scale=%1:%1,format=gray[m];[c0][m]alphamerge[c];").arg(d) +
      QStringLiteral("[bg][s]overlay=x='%1+(%5-w)/2':y='%2+(%6-h)/2':shortest=1[t];"
                     "[t][c]overlay=%3:%4:shortest=1,format=yuv420p[v];")
          .arg(int(frame.screen.x)).arg(int(frame.screen.y)).arg(int(frame.camera.x)).arg(int(frame.camera.y))
          .arg(even(frame.screen.width), even(frame.screen.height)) +
      QStringLiteral("[2:a:0]aselect='%1',asetpts=N/SR/TB[a]").arg(keep);
  QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y")};
  for (const QString& movie : {kScreenMovieFile, kCameraMovieFile, kProgramMovieFile})
    args += {QStringLiteral("-i"), QDir(take.folder).filePath(movie)};
  args += {QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-i"), mask};
  const double kept = seconds - (cutTo - cutFrom);
  args += {QStringLiteral("-filter_complex"), graph, QStringLiteral("-map"), QStringLiteral("[v]"),
           QStringLiteral("-frames:v"), QString::number(int(std::lround(kept * kFps))),
           QStringLiteral("-map"), QStringLiteral("[a]"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
           QStringLiteral("-preset"), v.preset, QStringLiteral("-g"), QString::number(v.keyFrameInterval),
           QStringLiteral("-bf"), QStringLiteral("0"), QStringLiteral("-profile:v"), QStringLiteral("high"),
           QStringLiteral("-color_primaries"), QStringLiteral("bt709"), QStringLiteral("-color_trc"),
           QStringLiteral("bt709"), QStringLiteral("-colorspace"), QStringLiteral("bt709"),
           QStringLiteral("-color_range"), QStringLiteral("tv"), QStringLiteral("-c:a"), QStringLiteral("aac"),
           QStringLiteral("-b:a"), QString::number(ExportEncoding::audioBitRate), QStringLiteral("-ar"),
           QStringLiteral("48000"), QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-movflags"),
           QStringLiteral("+faststart"), out};
  return args;
}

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
  const TakeBundle take = bundleOf(folder);
  const EditDocument doc = editOf(take);
  const QString mask = out + QStringLiteral("/mask.png");
  if (bench::runProcess(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                                 QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                 QStringLiteral("color=c=black:s=512x512,format=gray,geq=lum='if(lt(hypot(X-255.5,Y-255.5),256),255,0)'"),
                                 QStringLiteral("-frames:v"), QStringLiteral("1"), mask}) < 0) {
    state.SkipWithError("ffmpeg couldn't make the camera's mask");
    return;
  }
  const QString ours = out + QStringLiteral("/ours.mp4"), peer = out + QStringLiteral("/cli.mp4");
  const QStringList peerArgs = peerArguments(take, doc, mask, peer);
  if (printPeer) std::printf("ffmpeg %s\n", qPrintable(peerArgs.join(u' ')));
  const double kept = seconds - (cutTo - cutFrom);
  for (auto _ : state) {
    const std::atomic<bool> cancelled{false};
    const double before = bench::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    const auto error = exportEdit(take, doc, {doc.settings.aspect, 1080, false, false}, ours, [](double) {}, cancelled);
    const double ourWall = double(wall.nsecsElapsed()) / 1e9;
    const double ourCpu = bench::processCpuSeconds() - before;
    if (error) {
      state.SkipWithError(("the export failed: " + error->description.toStdString()).c_str());
      return;
    }
    wall.restart();
    const double peerCpu = bench::runProcess(ffmpeg, peerArgs);
    const double peerWall = double(wall.nsecsElapsed()) / 1e9;
    if (peerCpu <= 0) {
      state.SkipWithError("ffmpeg failed");
      return;
    }
    const QByteArray options = bench::encoderOptions(ours);
    if (options.isEmpty() || options != bench::encoderOptions(peer)) {
      std::fprintf(stderr, "ours: %s\ncli:  %s\n", options.constData(), bench::encoderOptions(peer).constData());
      state.SkipWithError("our movie and the peer's were encoded with different options");
      return;
    }
    // The same edit drawn by both: the ratio compares the same work only
    // when the pictures agree.
    const double psnr = picturePsnr(ffmpeg, ours, peer);
    state.counters["psnr_db"] = psnr;
    if (psnr < minimumPsnr) {
      state.SkipWithError(("our movie and the peer's show different pictures: PSNR " + std::to_string(psnr) +
                           " dB, under " + std::to_string(minimumPsnr))
                              .c_str());
      return;
    }
    state.SetIterationTime(ourWall);
    state.counters["ours_cpu_s"] = ourCpu;
    state.counters["cli_cpu_s"] = peerCpu;
    state.counters["cpu_ratio"] = ourCpu / peerCpu;
    state.counters["realtime_factor"] = kept / ourWall;
    state.counters["cli_realtime_factor"] = kept / peerWall;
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
  const TakeBundle take = bundleOf(outFolder() + QStringLiteral("/Take 1"));
  EditDocument doc = editOf(take);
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
  int count = int(rest.size());
  benchmark::Initialize(&count, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
