// The virtual-camera sink per 1080p program frame: fitting it into the camera's
// picture (the frame fitted over a cover-scaled copy blurred with sigma 36 and
// darkened) and handing it over into a shared-memory slot, as the sink's worker
// does for the daemon. The ffmpeg command line does the same work on the same
// frames (split, cover scale, gblur sigma 36, darken, fitted overlay, BGRA out);
// reported: ms_per_frame for each and ratio = ours / ffmpeg (lower is better).
// The goal is under 3 ms per frame on one core:
//
//   taskset -c 0 build/bench/bench_vcam_sink_bench [--frames=N]
//
// Ours runs on one thread (OpenCV's pool limited to 1), ffmpeg with one thread.
// The BGRA-to-YUYV conversion for the loopback device is the daemon's and is
// not part of either side.

#include "imaging/Imaging.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/VirtualCameraWire.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

namespace {

using namespace qv;

constexpr int W = 1920, H = 1080, kPictures = 8;
int ffmpegFrames = 240;
std::map<std::string, double> ourMs;

struct Inputs {
  QTemporaryDir dir;
  std::vector<PixelBuffer> frames;
  QString path() const { return dir.filePath(QStringLiteral("frames.bgra")); }
};

// Program-like frames: soft colour fields with a few hard edges, all different.
Inputs& inputs() {
  static Inputs in = [] {
    Inputs made;
    std::mt19937 random(7);
    QFile file(made.path());
    file.open(QIODevice::WriteOnly);
    for (int i = 0; i < kPictures; ++i) {
      PixelBuffer b = PixelBuffer::make(W, H);
      const int shift = int(random() % 200);
      for (int y = 0; y < H; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(b.row(y));
        for (int x = 0; x < W; ++x) {
          const uint32_t r = (x + shift) * 255 / (W + 200), g = y * 255 / H, bl = ((x / 240 + y / 135) % 2) * 200;
          row[x] = 0xFF000000u | (r << 16) | (g << 8) | bl;
        }
      }
      file.write(reinterpret_cast<const char*>(b.data()), qint64(b.bytesPerRow()) * H);
      made.frames.push_back(std::move(b));
    }
    return made;
  }();
  return in;
}

// A shared-memory slot like the sink's.
struct Slot {
  int fd = ::memfd_create("bench-slot", MFD_CLOEXEC);
  uint8_t* bytes = nullptr;
  Slot() {
    if (fd >= 0 && ::ftruncate(fd, off_t(vcam::frameBytes)) == 0)
      bytes = static_cast<uint8_t*>(::mmap(nullptr, vcam::frameBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
  }
  ~Slot() {
    if (bytes) ::munmap(bytes, vcam::frameBytes);
    ::close(fd);
  }
};

struct Case {
  const char* name;
  bool center43;
  double margin;
};
const Case cases[] = {{"full, margins 0.1", false, 0.1}, {"center43", true, 0}, {"full, no margins (pass-through)", false, 0}};

void BM_OurFitAndHandOver(benchmark::State& state) {
  const Case& c = cases[state.range(0)];
  const int previous = cv::getNumThreads();
  cv::setNumThreads(1);
  Inputs& in = inputs();
  VirtualCameraSink sink("/nonexistent");
  Slot slot;
  if (!slot.bytes) {
    state.SkipWithError("no shared memory");
    return;
  }
  int n = 0;
  QElapsedTimer timer;
  timer.start();
  const VirtualCameraFraming framing{c.center43 ? VirtualCameraFit::center43 : VirtualCameraFit::full, c.margin,
                                     c.margin};
  for (auto _ : state) {
    sink.fitInto(in.frames[n++ % kPictures], framing, slot.bytes);
    benchmark::DoNotOptimize(slot.bytes);
  }
  const double ms = timer.nsecsElapsed() / 1e6 / std::max(n, 1);
  ourMs[c.name] = ms;
  state.counters["ms_per_frame"] = ms;
  state.SetLabel(c.name);
  cv::setNumThreads(previous);
}
BENCHMARK(BM_OurFitAndHandOver)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same work as an ffmpeg graph; with `work` false it only reads and hands on
// the frames, the baseline taken off its time.
QStringList ffmpegArguments(const Case& c, bool work, int frames) {
  const double m = c.margin;
  const int areaX = c.center43 ? 240 : 0, areaW = c.center43 ? 1440 : W;
  const int dx = int(std::lround(areaW * m)), dy = int(std::lround(H * m));
  const int tw = areaW - 2 * dx, th = H - 2 * dy;
  // 16:9 frames: fitted by width into a 4:3 or 16:9 target.
  const int fw = tw, fh = std::min(th, int(std::lround(tw * 9.0 / 16)));
  const int fx = areaX + dx, fy = dy + (th - fh) / 2;
  const double gain = std::exp2(-1.2);
  const QString graph =
      QStringLiteral(
          "[0]split[a][b];"
          "[a]scale=%1:%2:flags=bilinear,gblur=sigma=36,colorchannelmixer=rr=%3:gg=%3:bb=%3[bg];"
          "[b]scale=%4:%5:flags=bilinear[fg];[bg][fg]overlay=%6:%7:format=rgb")
          .arg(W)
          .arg(H)
          .arg(gain)
          .arg(fw)
          .arg(fh)
          .arg(fx)
          .arg(fy);
  return {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
          QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-filter_threads"), QStringLiteral("1"),
          QStringLiteral("-filter_complex_threads"), QStringLiteral("1"),
          QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("bgra"),
          QStringLiteral("-s"), QStringLiteral("%1x%2").arg(W).arg(H), QStringLiteral("-stream_loop"),
          QStringLiteral("-1"), QStringLiteral("-i"), inputs().path(), QStringLiteral("-filter_complex"),
          work ? graph : QStringLiteral("[0]null"), QStringLiteral("-frames:v"), QString::number(frames),
          QStringLiteral("-pix_fmt"), QStringLiteral("bgra"), QStringLiteral("-f"), QStringLiteral("null"),
          QStringLiteral("-")};
}

double timeFfmpeg(const QStringList& args) {
  QProcess process;
  QElapsedTimer timer;
  timer.start();
  process.start(QStringLiteral("ffmpeg"), args);
  if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    std::fprintf(stderr, "ffmpeg failed: %s\n", process.readAllStandardError().constData());
    return -1;
  }
  return timer.nsecsElapsed() / 1e6;
}

void BM_FfmpegSameWork(benchmark::State& state) {
  const Case& c = cases[state.range(0)];
  double ms = 0;
  for (auto _ : state) {
    const double work = timeFfmpeg(ffmpegArguments(c, true, ffmpegFrames));
    const double baseline = timeFfmpeg(ffmpegArguments(c, false, ffmpegFrames));
    if (work < 0 || baseline < 0) {
      state.SkipWithError("ffmpeg did not run");
      return;
    }
    ms = (work - baseline) / ffmpegFrames;
  }
  state.counters["ms_per_frame"] = ms;
  if (ourMs.count(c.name) && ms > 0) state.counters["ratio"] = ourMs[c.name] / ms;
  state.SetLabel(c.name);
}
BENCHMARK(BM_FfmpegSameWork)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--frames=", 9) == 0) ffmpegFrames = std::max(1, std::atoi(argv[i] + 9));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
