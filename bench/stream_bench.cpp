// CPU per streamed second at 1080p30: our stream output publishing composed
// frames and microphone sound to a local nginx-rtmp, against the ffmpeg command
// line publishing the same raw frames to the same server with the same settings
// (libx264 veryfast, High, 6 Mbit/s, key frame every 2 s, AAC 128 kbit/s
// stereo 48 kHz). Reported: CPU seconds per streamed second for each, and
// cpu_ratio = ours / ffmpeg (lower is better; the goal is at most 1.0), with
// ours_dropped (frames and sound buffers our output displaced) and the video
// frames the server received from each side (ours_frames, ffmpeg_frames). Each
// side is to publish the same seconds x 30 frames, and our CPU is counted until
// the stream has ended, its encoders drained. A run in which our output
// displaced anything, or either side's recording at the server holds other than
// those frames, fails: the two did not do the same work, and the ratio would
// count what was left undone as CPU saved.
//
//   build/bench/bench_stream_bench [--seconds=N]
//
// Needs nginx with the RTMP module (scripts/install-deps.sh --test).

#include "outputs/StreamOutput.h"
#include "platform/HostClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

double seconds = 10;
constexpr int kWidth = 1920, kHeight = 1080, kFps = 30, kPictures = 10;

double cpuOf(int who) {
  rusage u{};
  getrusage(who, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int freePort() {
  QTcpServer s;
  s.listen(QHostAddress::LocalHost, 0);
  return s.serverPort();
}

std::vector<qv::PixelBuffer> pictures() {
  std::vector<qv::PixelBuffer> out;
  std::mt19937 random(3);
  for (int i = 0; i < kPictures; ++i) {
    auto b = qv::PixelBuffer::make(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      uint8_t* row = b.row(y);
      for (int x = 0; x < kWidth; ++x) {
        const int grain = int(random() % 32);
        row[4 * x + 0] = uint8_t((x + 9 * i) / 8 + grain);
        row[4 * x + 1] = uint8_t((y + 5 * i) / 5 + grain);
        row[4 * x + 2] = uint8_t(((x ^ y) + 13 * i) + grain);
        row[4 * x + 3] = 255;
      }
    }
    out.push_back(b);
  }
  return out;
}

class Nginx {
 public:
  Nginx() {
    port = freePort();
    const QString d = dir.path();
    QDir(d).mkpath(QStringLiteral("rec"));
    QFile conf(dir.filePath(QStringLiteral("nginx.conf")));
    conf.open(QIODevice::WriteOnly);
    conf.write(QStringLiteral("load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;\ndaemon off;\n"
                              "master_process off;\nworker_processes 1;\npid %1/nginx.pid;\n"
                              "error_log %1/error.log error;\nevents { worker_connections 64; }\n"
                              "rtmp {\n access_log %1/access.log;\n server {\n  listen 127.0.0.1:%2;\n"
                              "  application live { live on; record video; record_path %1/rec; }\n }\n}\n")
                   .arg(d)
                   .arg(port)
                   .toUtf8());
    conf.close();
    process.start(QStringLiteral("nginx"), {QStringLiteral("-p"), d + QLatin1Char('/'), QStringLiteral("-e"),
                                            dir.filePath(QStringLiteral("error.log")), QStringLiteral("-c"),
                                            conf.fileName()});
    process.waitForStarted();
    for (int i = 0; i < 500; ++i) {
      QTcpSocket s;
      s.connectToHost(QHostAddress::LocalHost, quint16(port));
      if (s.waitForConnected(100)) break;
      QThread::msleep(10);
    }
  }
  ~Nginx() {
    process.terminate();
    process.waitForFinished(5000);
  }
  QString url() const { return QStringLiteral("rtmp://127.0.0.1:%1/live").arg(port); }
  // The video frames the server recorded for stream `name`; -1 without a recording.
  int recordedFrames(const QString& name) const {
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-select_streams", "v:0", "-count_packets", "-show_entries", "stream=nb_read_packets",
                 "-of", "csv=p=0", dir.filePath(QStringLiteral("rec/%1.flv").arg(name))});
    if (!probe.waitForFinished(60'000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) return -1;
    bool ok = false;
    const int n = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? n : -1;
  }
  QTemporaryDir dir;
  QProcess process;
  int port = 0;
};

int framesToSend() { return int(std::lround(seconds * kFps)); }

// Our side: CPU of this process while it streams framesToSend() frames, up to
// the end of the stream; -1 when it never went live or never ended.
double ourCpuPerSecond(const Nginx& nginx, const std::vector<qv::PixelBuffer>& frames, int64_t* dropped) {
  qv::StreamOutput output;
  std::atomic<bool> live{false}, idle{false};
  output.setOnStateChange([&](qv::StreamState s) {
    live = s.isLive();
    idle = s.kind == qv::StreamState::Kind::idle;
  });
  output.start({nginx.url(), QStringLiteral("ours"), QSize(kWidth, kHeight), kFps, 1080, 6000});
  for (int i = 0; i < 2000 && !live; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  if (!live) return -1;
  const double before = cpuOf(RUSAGE_SELF);
  std::atomic<bool> running{true};
  std::thread sound([&] {
    int64_t n = 0;
    auto next = std::chrono::steady_clock::now();
    while (running) {
      qv::AudioSamples a;
      a.sampleRate = 48000;
      a.channels = 1;
      a.hostTimeNs = qv::hostTimeNanos();
      a.samples.resize(480);
      for (auto& s : a.samples) s = 0.3f * float(std::sin(2 * M_PI * 440 * double(n++) / 48000));
      output.pushAudio(a);
      next += std::chrono::milliseconds(10);
      std::this_thread::sleep_until(next);
    }
  });
  // Stamped on the 30 fps grid, as a render tick's are: a late wake of this
  // loop is not a frame the output may pass over as too close to the last.
  const int64_t interval = 1'000'000'000 / kFps, first = qv::hostTimeNanos();
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < framesToSend(); ++i) {
    output.pushFrame(frames[size_t(i) % frames.size()], first + i * interval);
    next += std::chrono::nanoseconds(interval);
    std::this_thread::sleep_until(next);
    QCoreApplication::processEvents();
  }
  // A stop clears what is still queued: give the worker the last frames first.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  running = false;
  sound.join();
  *dropped = output.droppedCount();
  output.stop();
  for (int i = 0; i < 1000 && !idle; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  if (!idle) return -1;
  return (cpuOf(RUSAGE_SELF) - before) / seconds;
}

// The command line's side: CPU of the ffmpeg child.
double ffmpegCpuPerSecond(const Nginx& nginx, const std::vector<qv::PixelBuffer>& frames) {
  QTemporaryDir dir;
  QFile raw(dir.filePath(QStringLiteral("frames.bgra")));
  raw.open(QIODevice::WriteOnly);
  for (const auto& f : frames)
    for (int y = 0; y < kHeight; ++y) raw.write(reinterpret_cast<const char*>(f.row(y)), kWidth * 4);
  raw.close();
  const double before = cpuOf(RUSAGE_CHILDREN);
  QProcess ffmpeg;
  ffmpeg.start(QStringLiteral("ffmpeg"),
               {"-hide_banner", "-loglevel", "error", "-re", "-stream_loop", "-1", "-f", "rawvideo", "-pix_fmt",
                "bgra", "-s", QStringLiteral("%1x%2").arg(kWidth).arg(kHeight), "-r", QString::number(kFps), "-i",
                raw.fileName(), "-re", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t",
                QString::number(seconds), "-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-b:v",
                "6000k", "-g", QString::number(2 * kFps), "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k",
                "-ar", "48000", "-ac", "2", "-f", "flv", nginx.url() + QStringLiteral("/cli")});
  if (!ffmpeg.waitForFinished(int(seconds * 1000) + 60'000) || ffmpeg.exitStatus() != QProcess::NormalExit ||
      ffmpeg.exitCode() != 0) {
    ffmpeg.kill();
    ffmpeg.waitForFinished(5000);
    return -1;
  }
  return (cpuOf(RUSAGE_CHILDREN) - before) / seconds;
}

void BM_StreamCpuAgainstFfmpeg(benchmark::State& state) {
  Nginx nginx;
  const auto frames = pictures();
  double ours = 0, theirs = 0;
  int64_t dropped = 0;
  for (auto _ : state) {
    ours = ourCpuPerSecond(nginx, frames, &dropped);
    theirs = ffmpegCpuPerSecond(nginx, frames);
  }
  if (ours < 0 || theirs <= 0) {
    state.SkipWithError("the stream did not go live or did not end, or ffmpeg failed");
    return;
  }
  const int ourFrames = nginx.recordedFrames(QStringLiteral("ours")),
            theirFrames = nginx.recordedFrames(QStringLiteral("cli"));
  state.counters["ours_cpu_per_s"] = ours;
  state.counters["ffmpeg_cpu_per_s"] = theirs;
  state.counters["cpu_ratio"] = ours / theirs;
  state.counters["ours_dropped"] = double(dropped);
  state.counters["ours_frames"] = ourFrames;
  state.counters["ffmpeg_frames"] = theirFrames;
  // Work not done costs no CPU; a ratio over it would count it as saved.
  const std::string sent = std::to_string(framesToSend());
  if (dropped > 0 || ourFrames != framesToSend() || theirFrames != framesToSend())
    state.SkipWithError(("the two sides did not do the same work: our stream displaced " + std::to_string(dropped) +
                         " frames or sound buffers, and the server got " + std::to_string(ourFrames) +
                         " frames from us and " + std::to_string(theirFrames) + " from ffmpeg of " + sent +
                         " each; nothing was measured (run it on a quieter machine)")
                            .c_str());
}
BENCHMARK(BM_StreamCpuAgainstFfmpeg)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--seconds=", 10) == 0) seconds = std::max(2.0, std::atof(argv[i] + 10));
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
