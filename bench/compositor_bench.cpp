// One 1920 x 1080 program frame: a blurred picture backdrop, a screen-sized
// picture fitted with rounded corners and a 292 x 292 camera cut to a circle.
// The same work is timed with the ffmpeg command line on the same raw inputs
// (scale, alphamerge, overlay, gblur), and the two are compared per frame.
//
//   bench_compositor_bench [--frames=N] [benchmark flags]
//
// "steady" frames reuse the backdrop rendered once (as the live loop does);
// "reblur" frames render the blurred backdrop again every frame, which is what
// the ffmpeg graph with gblur does. Our side runs on one thread (OpenCV's pool
// limited to 1) and on all; ffmpeg runs with one thread.
//
// "new shadow" makes the screen's soft shadow anew for a rectangle that grows
// on every frame, as a scene switch does (on one thread and on two); the peer
// blurs the same shape's coverage and lays it as alpha over black.

#include "compositor/Compositor.h"
#include "compositor/MaskRefiner.h"
#include "compositor/CameraFraming.h"
#include "compositor/ImageFunctions.h"
#include "compositor/TextImages.h"
#include "imaging/Canvas.h"
#include "imaging/ImageSpace.h"
#include "imaging/Imaging.h"
#include "media/LivePictures.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

using namespace qv;

constexpr int W = 1920, H = 1080;
constexpr int cameraW = 640, cameraH = 480, cameraSide = 292;
const Rect screenStage{160, 90, 1600, 900};      // where the screen picture stands (stage coordinates)
const Rect cameraStage{60, 728, 292, 292};       // bottom-left bubble (stage coordinates)
constexpr double screenRadius = 0.02 * H;
int ffmpegFrames = 60;

std::map<std::string, double> msPerFrame;  // filled by the benchmarks, printed at the end

// ---- inputs ----------------------------------------------------------------

struct Inputs {
  QTemporaryDir dir;
  PixelBuffer screen, camera;

  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

PixelBuffer picture(int w, int h, QColor a, QColor b, int bars) {
  PixelBuffer buffer = PixelBuffer::make(w, h);
  QImage view = imageView(buffer);
  QPainter p(&view);
  QRadialGradient glow(w * 0.3, h * 0.35, std::max(w, h) * 0.7);
  glow.setColorAt(0, a);
  glow.setColorAt(1, b);
  p.fillRect(QRect(0, 0, w, h), glow);
  for (int i = 0; i < bars; ++i)
    p.fillRect(QRect(w * i / bars, h * (i % 5) / 7, w / (2 * bars), h / 6), QColor::fromHsv((i * 37) % 360, 160, 230));
  return buffer;
}

bool writeRaw(const QString& path, const PixelBuffer& buffer) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const int rowBytes = buffer.width() * buffer.bytesPerPixel();
  for (int y = 0; y < buffer.height(); ++y)
    file.write(reinterpret_cast<const char*>(buffer.row(y)), rowBytes);
  return true;
}

// Coverage of a rounded rectangle `inset` inside the picture as one-component
// pixels (the alpha ffmpeg merges), `colour`'s alpha where it is covered.
PixelBuffer coverage(int w, int h, double radius, double inset = 0, QColor colour = Qt::white) {
  PixelBuffer mask = PixelBuffer::make(w, h, PixelFormat::oneComponent8);
  QImage view = imageView(mask);
  QPainter p(&view);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(inset, inset, w - 2 * inset, h - 2 * inset), radius, radius);
  return mask;
}

// The size of the screen's shadow at the stage size; its shape's coverage is
// filled as ours fills it (black at 0.45, the screen's rectangle inside it).
constexpr double shadowGrow = 0.08 * H, shadowSigma = 0.022 * H;
const int shadowW = int(std::ceil(screenStage.width + 2 * shadowGrow));
const int shadowH = int(std::ceil(screenStage.height + 2 * shadowGrow));

Inputs& inputs() {
  static Inputs* made = [] {
    auto* in = new Inputs;
    in->screen = picture(W, H, QColor(245, 245, 250), QColor(200, 210, 230), 24);
    in->camera = picture(cameraW, cameraH, QColor(230, 180, 150), QColor(40, 50, 70), 3);
    const PixelBuffer backdrop = picture(W, H, QColor(255, 120, 90), QColor(30, 20, 90), 9);
    PixelBuffer copy = backdrop;
    imageView(copy).save(in->path("backdrop.png"));
    PixelBuffer blurred = backdrop.deepCopy();
    gaussianBlur(blurred, 54, Edges::clamp);
    writeRaw(in->path("backdrop.bgra"), backdrop);
    writeRaw(in->path("backdrop-blurred.bgra"), blurred);
    writeRaw(in->path("screen.bgra"), in->screen);
    writeRaw(in->path("camera.bgra"), in->camera);
    writeRaw(in->path("screen-mask.gray"), coverage(int(screenStage.width), int(screenStage.height), screenRadius));
    writeRaw(in->path("camera-mask.gray"), coverage(cameraSide, cameraSide, cameraSide / 2.0));
    writeRaw(in->path("shadow-coverage.gray"),
             coverage(shadowW, shadowH, screenRadius, shadowGrow, QColor(0, 0, 0, 115)));
    return in;
  }();
  return *made;
}

// ---- our frame ---------------------------------------------------------------

CompositeInputs frameInputs(double blur) {
  CompositeInputs c;
  c.settings.backdropImagePath = inputs().path("backdrop.png");
  c.settings.backdropBlur = blur;
  return c;
}

// Composes until the backdrop picture is decoded (its first frames show a stand-in).
void warmUp(Compositor& compositor) {
  const uint32_t standIn = pixelAt(*compositor.compose(frameInputs(1), W, H), 0, 0);
  for (int i = 0; i < 200; ++i) {
    if (pixelAt(*compositor.compose(frameInputs(1), W, H), 0, 0) != standIn) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The screen and the camera as the equivalent of the ffmpeg graph draws them.
void drawScreenAndCamera(PixelBuffer& frame) {
  Canvas canvas(frame);
  PlacedImage screen = scaledInto(inputs().screen, stageToImage(screenStage, H));
  canvas.draw(clipToRoundedRect(std::move(screen), stageToImage(screenStage, H), screenRadius));
  // The camera's centre square, scaled to the bubble and cut to a circle.
  const int side = std::min(cameraW, cameraH);
  const PixelBuffer square = cropped(inputs().camera, IntRect{(cameraW - side) / 2, (cameraH - side) / 2, side, side});
  PlacedImage bubble = scaledInto(square, stageToImage(cameraStage, H));
  canvas.draw(clipToRoundedRect(std::move(bubble), stageToImage(cameraStage, H), cameraSide / 2.0));
}

// Times `frameAt(compositor, n)` per benchmark iteration with the thread count the
// benchmark's argument gives, and records ms per frame under `name`.
void timeOurFrames(benchmark::State& state, const std::string& name,
                   const std::function<void(Compositor&, int)>& frameAt) {
  const int threads = int(state.range(0));
  const int previous = cv::getNumThreads();
  cv::setNumThreads(threads);
  Compositor compositor(std::make_shared<LivePictures>());
  warmUp(compositor);
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) frameAt(compositor, n++);
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  msPerFrame[name + (threads == 1 ? " (1 thread)" : " (all threads)")] = ms;
  state.counters["ms_per_frame"] = ms;
  cv::setNumThreads(previous);
}

void runOurs(benchmark::State& state, const std::string& name, bool reblur) {
  timeOurFrames(state, name, [reblur](Compositor& compositor, int n) {
    // A blur that differs in its last digits is a new backdrop: rendered again.
    auto frame = compositor.compose(frameInputs(reblur ? 1 + (n % 2) * 1e-9 : 1), W, H);
    drawScreenAndCamera(*frame);
    benchmark::DoNotOptimize(frame->data());
  });
}

// The screen-only layout: the steady backdrop and a full-size screen frame
// fitted into its rectangle by the screen layer, with its shadow and corners.
void runOursScreenOnly(benchmark::State& state) {
  CompositeInputs in = frameInputs(1);
  in.screen = inputs().screen;
  in.frame.screen = screenStage;
  in.frame.screenOpacity = 1;
  in.settings.screenShadow = true;
  in.settings.screenCornerRadius = screenRadius / H;
  timeOurFrames(state, "ours screen only", [&in](Compositor& compositor, int) {
    auto frame = compositor.compose(in, W, H);
    benchmark::DoNotOptimize(frame->data());
  });
}

void BM_OurFrameSteady(benchmark::State& state) { runOurs(state, "ours steady", false); }
void BM_OurScreenOnly(benchmark::State& state) { runOursScreenOnly(state); }
void BM_OurFrameReblur(benchmark::State& state) { runOurs(state, "ours reblur", true); }

// A scene switch: the screen's rectangle changes on every tick, so each frame
// makes a new soft shadow for it (a 1080p stage, a rectangle of about 1600 x 900
// growing by a pixel and a half per tick).
void runOursResizingShadow(benchmark::State& state) {
  const int threads = int(state.range(0));
  const int previous = cv::getNumThreads();
  cv::setNumThreads(threads);
  TextImages images;
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    const double grow = 1.5 * (n++ % 200);
    const Rect rect{screenStage.x - grow / 2, screenStage.y - grow / 3, screenStage.width + grow,
                    screenStage.height + grow * 9 / 16};
    const PlacedImage shadow = images.shadowImage(rect, screenRadius, H);
    benchmark::DoNotOptimize(shadow.pixels.data());
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  msPerFrame["ours new shadow (" + std::to_string(threads) + (threads == 1 ? " thread)" : " threads)")] = ms;
  state.counters["ms_per_frame"] = ms;
  cv::setNumThreads(previous);
}

void BM_OurResizingShadow(benchmark::State& state) { runOursResizingShadow(state); }

// ---- the peer ------------------------------------------------------------------

enum class PeerGraph { steady, reblur, inputsOnly };

// One looping raw-video input of the peer's command line.
QStringList rawInput(const Inputs& in, const char* file, const char* format, int w, int h) {
  return QStringList{QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                     QString::fromLatin1(format), QStringLiteral("-s"), QStringLiteral("%1x%2").arg(w).arg(h),
                     QStringLiteral("-stream_loop"), QStringLiteral("-1"), QStringLiteral("-i"), in.path(file)};
}

// The peer on one thread, as ours is measured.
QStringList singleThreadedPeer() {
  return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
          QStringLiteral("error"), QStringLiteral("-threads"), QStringLiteral("1"),
          QStringLiteral("-filter_threads"), QStringLiteral("1"), QStringLiteral("-filter_complex_threads"),
          QStringLiteral("1")};
}

QStringList ffmpegArguments(PeerGraph kind, int frames) {
  const bool reblur = kind == PeerGraph::reblur;
  const Inputs& in = inputs();
  auto raw = [&](const char* file, const char* format, int w, int h) { return rawInput(in, file, format, w, h); };
  QStringList args = singleThreadedPeer();
  args += raw(reblur ? "backdrop.bgra" : "backdrop-blurred.bgra", "bgra", W, H);
  args += raw("screen.bgra", "bgra", W, H);
  args += raw("camera.bgra", "bgra", cameraW, cameraH);
  args += raw("screen-mask.gray", "gray", int(screenStage.width), int(screenStage.height));
  args += raw("camera-mask.gray", "gray", cameraSide, cameraSide);
  const int side = std::min(cameraW, cameraH);
  const QString graph =
      QStringLiteral(
          "%1[bg];"
          "[1]scale=%2:%3:flags=bilinear[s];[s][3]alphamerge[sr];"
          "[2]crop=%4:%4,scale=%5:%5:flags=bilinear[c];[c][4]alphamerge[cr];"
          "[bg][sr]overlay=%6:%7:format=rgb[t];[t][cr]overlay=%8:%9:format=rgb")
          .arg(reblur ? QStringLiteral("[0]gblur=sigma=54") : QStringLiteral("[0]null"))
          .arg(int(screenStage.width))
          .arg(int(screenStage.height))
          .arg(side)
          .arg(cameraSide)
          .arg(int(screenStage.x))
          .arg(int(screenStage.y))
          .arg(int(cameraStage.x))
          .arg(int(cameraStage.y));
  // The baseline reads and hands on the same inputs and filters nothing.
  const QString baseline = QStringLiteral("[0]null;[1]nullsink;[2]nullsink;[3]nullsink;[4]nullsink");
  args += {QStringLiteral("-filter_complex"), kind == PeerGraph::inputsOnly ? baseline : graph, QStringLiteral("-frames:v"), QString::number(frames),
           QStringLiteral("-pix_fmt"), QStringLiteral("bgra"), QStringLiteral("-f"), QStringLiteral("null"),
           QStringLiteral("-")};
  return args;
}

// Wall time of one ffmpeg run in ms, or a negative number when it fails.
double timeFfmpeg(const QString& program, const QStringList& args) {
  QProcess process;
  QElapsedTimer timer;
  timer.start();
  process.start(program, args);
  if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "ffmpeg failed: %s\n", process.readAllStandardError().constData());
    return -1;
  }
  return timer.nsecsElapsed() / 1e6;
}

void runPeerWith(benchmark::State& state, const std::string& name, const std::function<QStringList(int)>& arguments) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (program.isEmpty()) {
    state.SkipWithError("ffmpeg is not installed");
    return;
  }
  for (auto _ : state) {
    // Start-up and graph set-up cancel out between a one-frame and an N-frame
    // run; the best of three runs of each keeps other load on the machine out.
    double one = 1e300, many = 1e300;
    for (int run = 0; run < 3; ++run) {
      const double a = timeFfmpeg(program, arguments(1));
      const double b = timeFfmpeg(program, arguments(ffmpegFrames + 1));
      if (a < 0 || b < 0) {
        state.SkipWithError("ffmpeg failed");
        return;
      }
      one = std::min(one, a);
      many = std::min(many, b);
    }
    const double ms = (many - one) / ffmpegFrames;
    state.SetIterationTime(ms / 1000);
    msPerFrame[name] = ms;
    state.counters["ms_per_frame"] = ms;
  }
}

void runPeer(benchmark::State& state, const std::string& name, PeerGraph kind) {
  runPeerWith(state, name, [kind](int frames) { return ffmpegArguments(kind, frames); });
}

// The peer's shadow: the shape's coverage blurred and laid as alpha over
// black, each frame (it is handed the coverage our side fills itself).
QStringList shadowFfmpegArguments(int frames) {
  QStringList args = singleThreadedPeer();
  args += rawInput(inputs(), "shadow-coverage.gray", "gray", shadowW, shadowH);
  const QString graph = QStringLiteral("[0]gblur=sigma=%1[a];color=c=black:s=%2x%3,format=bgra[b];[b][a]alphamerge")
                            .arg(shadowSigma)
                            .arg(shadowW)
                            .arg(shadowH);
  args += {QStringLiteral("-filter_complex"), graph, QStringLiteral("-frames:v"), QString::number(frames),
           QStringLiteral("-pix_fmt"), QStringLiteral("bgra"), QStringLiteral("-f"), QStringLiteral("null"),
           QStringLiteral("-")};
  return args;
}

void BM_FfmpegShadow(benchmark::State& state) { runPeerWith(state, "ffmpeg new shadow", shadowFfmpegArguments); }

void BM_FfmpegSteady(benchmark::State& state) { runPeer(state, "ffmpeg steady", PeerGraph::steady); }
void BM_FfmpegReblur(benchmark::State& state) { runPeer(state, "ffmpeg reblur", PeerGraph::reblur); }
void BM_FfmpegInputsOnly(benchmark::State& state) { runPeer(state, "ffmpeg inputs only", PeerGraph::inputsOnly); }

// ---- camera cut-out -------------------------------------------------------------
// A 1280 x 720 camera (a person before a green screen) with a 256 x 144 person
// mask, background blur and the chroma key, composed into the whole 1080p frame
// over the steady backdrop, in two places: a 480 x 480 rounded bubble and the
// whole stage. The peer does the same work on the same frames: the mask scaled
// up and refined with its guided filter (fast mode, averages at half size as
// ours at this size), gblur, the person merged over the blur,
// chromakey, then scaled (and cropped) into place over the backdrop.

constexpr int cutW = 1280, cutH = 720, cutMaskW = 256, cutMaskH = 144;
const Rect bubbleStage{80, 520, 480, 480};
constexpr uint32_t greenScreen = 0x00B140;

struct CutoutInputs {
  PixelBuffer camera, mask;
};

const CutoutInputs& cutoutInputs() {
  static const CutoutInputs* made = [] {
    auto* in = new CutoutInputs;
    in->camera = PixelBuffer::make(cutW, cutH);
    {
      QImage view = imageView(in->camera);
      QPainter p(&view);
      p.fillRect(QRect(0, 0, cutW, cutH), QColor::fromRgb(greenScreen));
      for (int i = 0; i < 12; ++i)  // creases and light falloff in the screen
        p.fillRect(QRect(i * cutW / 12, 0, 6, cutH), QColor(0, 150 + i * 3, 60));
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 80, 110));
      p.drawEllipse(QPointF(cutW / 2.0, cutH * 1.05), cutW * 0.28, cutH * 0.5);  // shoulders
      p.setBrush(QColor(225, 180, 150));
      p.drawEllipse(QPointF(cutW / 2.0, cutH * 0.38), cutW * 0.1, cutH * 0.22);  // head
    }
    in->mask = PixelBuffer::make(cutMaskW, cutMaskH, PixelFormat::oneComponent8);
    {
      QImage view = imageView(in->mask);
      QPainter p(&view);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawEllipse(QPointF(cutMaskW / 2.0, cutMaskH * 1.05), cutMaskW * 0.29, cutMaskH * 0.51);
      p.drawEllipse(QPointF(cutMaskW / 2.0, cutMaskH * 0.38), cutMaskW * 0.11, cutMaskH * 0.23);
    }
    writeRaw(inputs().path("cutout-camera.bgra"), in->camera);
    writeRaw(inputs().path("cutout-mask.gray"), in->mask);
    return in;
  }();
  return *made;
}

CompositeInputs cutoutFrameInputs(bool fullStage) {
  CompositeInputs c = frameInputs(1);
  c.camera = cutoutInputs().camera;
  c.cameraMask = cutoutInputs().mask;
  c.frame.camera = fullStage ? Rect{0, 0, W, H} : bubbleStage;
  c.frame.cameraRadius = fullStage ? 0 : 48;
  c.frame.cameraOpacity = 1;
  c.settings.blurBackground = true;
  c.settings.chromaKey = true;
  c.settings.chromaKeyHex = greenScreen;
  return c;
}

void runOursCutout(benchmark::State& state, const std::string& name, bool fullStage) {
  const CompositeInputs in = cutoutFrameInputs(fullStage);
  timeOurFrames(state, name, [&in](Compositor& compositor, int) {
    auto frame = compositor.compose(in, W, H);
    benchmark::DoNotOptimize(frame->data());
  });
}

// The mask refinement alone, on the cut-out camera and its mask, at the sizes the
// camera layer works at: the bubble's picture (the camera scaled by 2/3) and the
// whole camera (the full stage).
void runOursRefine(benchmark::State& state, const std::string& name, double scale) {
  const CutoutInputs& in = cutoutInputs();
  const int w = int(std::lround(cutW * scale)), h = int(std::lround(cutH * scale));
  const PixelBuffer guide = resized(in.camera, w, h);
  const PixelBuffer aligned = resized(in.mask, w, h);
  PixelBuffer out = PixelBuffer::make(w, h, PixelFormat::oneComponent8);
  StudioSettings defaults;
  const double radius = refineRadius(defaults.cutoutSoftness, cutH) * scale;
  const RefineLevels levels = refineLevels(defaults.cutoutTightness, defaults.cutoutSoftness);
  const int threads = int(state.range(0));
  const int previous = cv::getNumThreads();
  cv::setNumThreads(threads);
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    guidedRefine(aligned, guide, radius, levels, out);
    benchmark::DoNotOptimize(out.data());
    ++n;
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  msPerFrame[name + (threads == 1 ? " (1 thread)" : " (all threads)")] = ms;
  state.counters["ms_per_frame"] = ms;
  cv::setNumThreads(previous);
}

void BM_OurRefineBubble(benchmark::State& state) { runOursRefine(state, "ours refine 853x480", 2.0 / 3); }
void BM_OurRefineCamera(benchmark::State& state) { runOursRefine(state, "ours refine 1280x720", 1); }

void BM_OurCutoutBubble(benchmark::State& state) { runOursCutout(state, "ours cut-out bubble", false); }
void BM_OurCutoutFullStage(benchmark::State& state) { runOursCutout(state, "ours cut-out stage", true); }

QStringList cutoutFfmpegArguments(bool fullStage, int frames) {
  const Inputs& in = inputs();
  cutoutInputs();
  auto raw = [&](const char* file, const char* format, int w, int h) { return rawInput(in, file, format, w, h); };
  QStringList args = singleThreadedPeer();
  args += raw("backdrop-blurred.bgra", "bgra", W, H);
  args += raw("cutout-camera.bgra", "bgra", cutW, cutH);
  args += raw("cutout-mask.gray", "gray", cutMaskW, cutMaskH);
  StudioSettings defaults;
  const double sigma = backgroundBlurSigma(1, defaults.backgroundBlurAmount, cutH);
  const int radius = int(std::lround(refineRadius(defaults.cutoutSoftness, cutH)));
  const QString place = fullStage ? QStringLiteral("scale=%1:%2:flags=bilinear").arg(W).arg(H)
                                  : QStringLiteral("crop=%1:%1,scale=%2:%2:flags=bilinear")
                                        .arg(cutH)
                                        .arg(int(bubbleStage.width));
  const QString graph =
      QStringLiteral(
          "[2]scale=%1:%2:flags=bilinear,format=gray[m0];"
          "[1]split=3[c1][c2][c3];[c3]format=gray[g];"
          "[m0][g]guided=radius=%3:eps=0.0008:mode=fast:sub=2:guidance=on[m];"
          "[c2]gblur=sigma=%4[bl];[c1][m]alphamerge[fg];[bl][fg]overlay=format=rgb[mixed];"
          "[mixed]format=yuva444p,chromakey=color=0x%5:similarity=%6:blend=%7,%8[k];"
          "[0][k]overlay=%9:%10:format=rgb")
          .arg(cutW)
          .arg(cutH)
          .arg(radius)
          .arg(sigma)
          .arg(QString::number(greenScreen, 16).rightJustified(6, QLatin1Char('0')))
          .arg(defaults.chromaTolerance)
          .arg(defaults.chromaSoftness)
          .arg(place)
          .arg(fullStage ? 0 : int(bubbleStage.x))
          .arg(fullStage ? 0 : int(bubbleStage.y));
  args += {QStringLiteral("-filter_complex"), graph, QStringLiteral("-frames:v"), QString::number(frames),
           QStringLiteral("-pix_fmt"), QStringLiteral("bgra"), QStringLiteral("-f"), QStringLiteral("null"),
           QStringLiteral("-")};
  return args;
}

void BM_FfmpegCutoutBubble(benchmark::State& state) {
  runPeerWith(state, "ffmpeg cut-out bubble", [](int frames) { return cutoutFfmpegArguments(false, frames); });
}
void BM_FfmpegCutoutFullStage(benchmark::State& state) {
  runPeerWith(state, "ffmpeg cut-out stage", [](int frames) { return cutoutFfmpegArguments(true, frames); });
}

const int allThreads = int(std::thread::hardware_concurrency());

BENCHMARK(BM_OurFrameSteady)->Arg(1)->Arg(allThreads)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurFrameReblur)->Arg(1)->Arg(allThreads)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurScreenOnly)->Arg(1)->Arg(allThreads)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurResizingShadow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FfmpegShadow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FfmpegSteady)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FfmpegReblur)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FfmpegInputsOnly)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurCutoutBubble)->Arg(1)->Arg(allThreads)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurCutoutFullStage)->Arg(1)->Arg(allThreads)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OurRefineBubble)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OurRefineCamera)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_FfmpegCutoutBubble)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FfmpegCutoutFullStage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void printComparison() {
  std::printf("\nms per 1920x1080 frame (ffmpeg: %d frames, one thread)\n", ffmpegFrames);
  for (const auto& [name, ms] : msPerFrame) std::printf("  %-28s %8.2f\n", name.c_str(), ms);
  const auto inputsOnly = msPerFrame.find("ffmpeg inputs only");
  for (const char* kind : {"cut-out bubble", "cut-out stage", "new shadow"}) {
    const auto ours = msPerFrame.find(std::string("ours ") + kind + " (1 thread)");
    const auto peer = msPerFrame.find(std::string("ffmpeg ") + kind);
    if (ours == msPerFrame.end() || peer == msPerFrame.end() || !(ours->second > 0)) continue;
    std::printf("  %s: ffmpeg / ours (1 thread) = %.2f\n", kind, peer->second / ours->second);
  }
  for (const char* kind : {"steady", "reblur"}) {
    const auto ours = msPerFrame.find(std::string("ours ") + kind + " (1 thread)");
    const auto peer = msPerFrame.find(std::string("ffmpeg ") + kind);
    if (ours == msPerFrame.end() || peer == msPerFrame.end() || !(ours->second > 0)) continue;
    std::printf("  %s: ffmpeg / ours (1 thread) = %.2f", kind, peer->second / ours->second);
    if (inputsOnly != msPerFrame.end())
      std::printf("; without ffmpeg's input reading = %.2f", (peer->second - inputsOnly->second) / ours->second);
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--frames=", 0) == 0) ffmpegFrames = std::max(1, std::atoi(arg.c_str() + 9));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printComparison();
  return 0;
}
