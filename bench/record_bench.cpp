// Ten seconds of a 1080p30 take recorded through the TakeRecorder from synthetic
// input: the program (with microphone and system audio), the screen and the
// camera, fed in real time as the live loop and the capture queues feed them.
// The same raw frames and sound are then encoded by the ffmpeg command line with
// the same codecs, presets, bit rates, key-frame spacing, colour conversion and
// fragmenting, one process writing the same movies: once on the take's
// real-time schedule (the main figure) and once as fast as it can. Both sides
// are timed in CPU time of every thread (getrusage: ours for this process, the
// peer's for its process, waited for with wait4); `cpu_ratio` is ours over the
// peer's, `cpu_ratio_encoding` the same less the peer's reading of raw files.
// A run whose encoders wrote different options is refused; `same_pictures` is 1
// when every picture track came out bit for bit the same. A second run records
// the program alone.
//
//   taskset -c 0-3 bench_record_bench [--seconds=N] [--camera=WxH] [--print-peer] [--keep=DIR] [benchmark flags]
//
// Both sides read the same looping ring of frames: a scrolling picture per
// source, so the encoders have motion to search. The peer reads them from raw
// files in memory (/dev/shm when there is one) with -stream_loop.

#include "BenchmarkRun.h"
#include "MovingPictures.h"
#include "PeerProcess.h"

#include "platform/HostClock.h"
#include "takes/TakeMovies.h"
#include "takes/TakeRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qv;
using bench::basePicture;
using bench::encoderOptions;
using bench::processCpuSeconds;
using bench::runProcess;
using bench::scrolled;

constexpr int64_t kSecond = 1'000'000'000;
constexpr int kFps = 30;
constexpr int kRing = 30;  // distinct frames per source, looped
constexpr int kSoundChunk = 480;  // 10 ms at 48 kHz, as capture delivers it
int seconds = 10;
int cameraW = 1920, cameraH = 1080;
bool printPeer = false;  // --print-peer: the command line, for running it by hand
QString keepIn;          // --keep=DIR: the movies stay in DIR/ours, DIR/cli and DIR/cli-batch

// ---- inputs ------------------------------------------------------------------

struct Source {
  const char* name;
  int width, height;
  std::vector<PixelBuffer> frames;
};

struct Inputs {
  std::unique_ptr<QTemporaryDir> dir;
  Source program{"program", 1920, 1080, {}};
  Source screen{"screen", 1920, 1080, {}};
  Source camera{"camera", 1920, 1080, {}};
  std::vector<float> microphone;  // mono, the whole take
  std::vector<float> system;      // stereo, the whole take

  QString path(const QString& name) const { return dir->filePath(name); }
};

bool writeBytes(const QString& path, const void* data, size_t size) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(static_cast<const char*>(data), qint64(size)) == qint64(size);
}

bool writeRing(const QString& path, const Source& s) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const qint64 rowBytes = 4 * s.width;
  for (const PixelBuffer& frame : s.frames)
    for (int y = 0; y < s.height; ++y)
      if (f.write(reinterpret_cast<const char*>(frame.row(y)), rowBytes) != rowBytes) return false;
  return true;
}

Inputs* madeInputs = nullptr;

Inputs& inputs() {
  static Inputs* made = madeInputs = [] {
    auto* in = new Inputs;
    in->camera.width = cameraW;
    in->camera.height = cameraH;
    // Memory-backed when /dev/shm has room for the rings (a container's is often tiny).
    qint64 needed = 0;
    for (const Source* s : {&in->program, &in->screen, &in->camera}) needed += qint64(kRing) * 4 * s->width * s->height;
    const QString shm = QStringLiteral("/dev/shm");
    const QStorageInfo room(shm);
    const bool inMemory = QFileInfo(shm).isWritable() && room.isValid() && room.bytesAvailable() > 2 * needed;
    in->dir = std::make_unique<QTemporaryDir>(inMemory ? shm + QStringLiteral("/record-bench-XXXXXX") : QString());
    int seed = 1;
    for (Source* s : {&in->program, &in->screen, &in->camera}) {
      const PixelBuffer base = basePicture(s->width, s->height, seed++);
      for (int n = 0; n < kRing; ++n) s->frames.push_back(scrolled(base, n));
      if (!writeRing(in->path(QString::fromLatin1(s->name) + QStringLiteral(".bgra")), *s)) std::abort();
    }
    const size_t total = size_t(seconds) * 48000;
    in->microphone.resize(total);
    in->system.resize(total * 2);
    for (size_t i = 0; i < total; ++i) {
      const double t = double(i) / 48000;
      in->microphone[i] = float(0.3 * std::sin(2 * M_PI * 440 * t));
      in->system[2 * i] = float(0.2 * std::sin(2 * M_PI * 330 * t));
      in->system[2 * i + 1] = float(0.2 * std::sin(2 * M_PI * 550 * t));
    }
    if (!writeBytes(in->path(QStringLiteral("microphone.f32")), in->microphone.data(), total * sizeof(float)) ||
        !writeBytes(in->path(QStringLiteral("system.f32")), in->system.data(), 2 * total * sizeof(float)))
      std::abort();
    return in;
  }();
  return *made;
}

void releaseInputs() {
  delete madeInputs;
  madeInputs = nullptr;
}

StudioSettings takeSettings() {
  StudioSettings s;
  s.quality = 1080;
  s.fps = kFps;
  s.captureSystemAudio = true;
  return s;
}

void sleepUntil(int64_t hostTime) {
  timespec t{time_t(hostTime / kSecond), long(hostTime % kSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

qint64 folderBytes(const QString& folder, const QStringList& names) {
  qint64 sum = 0;
  for (const QString& name : names) sum += QFileInfo(QDir(folder).filePath(name)).size();
  return sum;
}

// The movies a run writes: the program alone, or with the screen and the camera.
QStringList moviesOf(bool sources) {
  return sources ? QStringList{kProgramMovieFile, kScreenMovieFile, kCameraMovieFile} : QStringList{kProgramMovieFile};
}

// ---- ours --------------------------------------------------------------------

struct OurRun {
  double cpu = -1;
  TakeRecorder::Drops drops;
  int64_t refused = 0;    // offers a full queue turned away, each taken on a later try
  double behind = 0;      // seconds the last frame was taken after its time
  qint64 bytes = 0;
  QString failure;
};

int64_t frameDrops(const TakeRecorder& r) {
  const TakeRecorder::Drops d = r.dropped();
  return d.programFrames + d.screenFrames + d.cameraFrames;
}

// Offers one frame until the recorder takes it. The live loop would drop a frame
// a full queue refuses; here it is offered again (the same picture and time), so
// our side encodes every frame the peer encodes and the two CPU times compare
// the same work. `refused` and `behind` then tell whether real time was kept.
template <typename Append>
void offer(TakeRecorder& r, OurRun& run, Append append) {
  for (int64_t before = frameDrops(r);; before = frameDrops(r)) {
    append();
    if (frameDrops(r) == before) return;
    ++run.refused;
    sleepUntil(hostTimeNanos() + kSecond / 500);
  }
}

OurRun recordOnce(const QString& folder, bool sources) {
  Inputs& in = inputs();
  const StudioSettings settings = takeSettings();
  OurRun run;
  const double before = processCpuSeconds();
  AppError error;
  auto recorder = TakeRecorder::create(folder, settings, &error);
  if (!recorder) {
    run.failure = error.description;
    return run;
  }
  TakeRecorder& r = *recorder;
  r.setScreenPointSize(1920, 1080);
  const int64_t origin = hostTimeNanos() + kSecond / 20;
  r.start(origin, StageScene::screenAndCamera, settings.layoutParams());
  const int frames = seconds * kFps;
  size_t sound = 0;
  for (int f = 0; f < frames; ++f) {
    const int64_t t = origin + int64_t(f) * kSecond / kFps;
    sleepUntil(t);
    const size_t n = size_t(f % kRing);
    if (sources) {
      offer(r, run, [&] { r.appendScreen(in.screen.frames[n], t); });
      offer(r, run, [&] { r.appendCamera(in.camera.frames[n], t); });
    }
    offer(r, run, [&] { r.appendProgram(in.program.frames[n], t); });
    for (const size_t until = size_t(f + 1) * 48000 / kFps; sound < until; sound += kSoundChunk) {
      const int64_t at = origin + int64_t(sound) * kSecond / 48000;
      r.appendMicrophone(in.microphone.data() + sound, kSoundChunk, 1, 48000, at);
      r.appendSystemAudio(in.system.data() + 2 * sound, kSoundChunk, 2, 48000, at);
    }
    run.behind = double(hostTimeNanos() - t) / 1e9;
  }
  const TakeFinish finish = r.finish(origin + int64_t(seconds) * kSecond).get();
  run.drops = r.dropped();
  recorder.reset();
  run.cpu = processCpuSeconds() - before;
  if (finish.failure) run.failure = *finish.failure;
  run.bytes = folderBytes(folder, moviesOf(sources));
  return run;
}

// ---- the peer ------------------------------------------------------------------

// Our side is fed on the take's real-time schedule; the peer runs either on the
// same schedule (-re on every input: its encoders idle between frames as ours
// do) or as fast as it can (its threads contend the whole time).
enum class Pace { realTime, batch };

QStringList rawVideoInput(const Inputs& in, const Source& s, Pace pace) {
  QStringList args;
  if (pace == Pace::realTime) args << QStringLiteral("-re");
  return args + QStringList{QStringLiteral("-f"), QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"),
                            QStringLiteral("bgra"), QStringLiteral("-s"),
                            QStringLiteral("%1x%2").arg(s.width).arg(s.height), QStringLiteral("-framerate"),
                            QString::number(kFps), QStringLiteral("-stream_loop"), QStringLiteral("-1"),
                            QStringLiteral("-i"), in.path(QString::fromLatin1(s.name) + QStringLiteral(".bgra"))};
}

QStringList rawSoundInput(const Inputs& in, const char* file, int channels, Pace pace) {
  QStringList args;
  if (pace == Pace::realTime) args << QStringLiteral("-re");
  return args + QStringList{QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-ar"),
                            QStringLiteral("48000"), QStringLiteral("-ac"), QString::number(channels),
                            QStringLiteral("-i"), in.path(QString::fromLatin1(file))};
}

// The render node a hardware track encodes on (the first, as the writer takes it).
QString renderNode() {
  const QStringList nodes = QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System, QDir::Name);
  return nodes.isEmpty() ? QString() : QStringLiteral("/dev/dri/") + nodes.front();
}

// Inputs 0 program, 1 microphone, 2 system audio, 3 screen, 4 camera.
QStringList rawInputs(const Inputs& in, Pace pace) {
  QStringList args{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                   QStringLiteral("error"), QStringLiteral("-y")};
  if (MovieWriter::hasHardwareEncoder(VideoTrackSettings::Codec::hevc))
    args += {QStringLiteral("-init_hw_device"), QStringLiteral("vaapi=hw:") + renderNode(),
             QStringLiteral("-filter_hw_device"), QStringLiteral("hw")};
  args += rawVideoInput(in, in.program, pace);
  args += rawSoundInput(in, "microphone.f32", 1, pace);
  args += rawSoundInput(in, "system.f32", 2, pace);
  args += rawVideoInput(in, in.screen, pace);
  args += rawVideoInput(in, in.camera, pace);
  return args;
}

// The picture track of one output with the settings the recorder gives that movie.
QStringList videoOutput(int input, const VideoTrackSettings& v) {
  const bool hevc = v.codec == VideoTrackSettings::Codec::hevc;
  // BGRA to 4:2:0 with BT.709 coefficients in video range, bilinear, as the writer converts.
  const QString convert = QStringLiteral("scale=flags=bilinear:out_color_matrix=bt709:out_range=tv,format=");
  QStringList args{QStringLiteral("-map"), QStringLiteral("%1:v").arg(input), QStringLiteral("-frames:v"),
                   QString::number(seconds * v.fps), QStringLiteral("-vf"),
                   v.hardware ? convert + QStringLiteral("nv12,hwupload") : convert + QStringLiteral("yuv420p"),
                   QStringLiteral("-c:v")};
  if (v.hardware)
    args << (hevc ? QStringLiteral("hevc_vaapi") : QStringLiteral("h264_vaapi"));
  else
    args << (hevc ? QStringLiteral("libx265") : QStringLiteral("libx264")) << QStringLiteral("-preset") << v.preset;
  if (v.threads > 0 && !v.hardware) args += {QStringLiteral("-threads"), QString::number(v.threads)};
  // The take's movies are written for low delay, so a killed take keeps all but its last moments.
  if (v.lowDelay && !v.hardware) args += {QStringLiteral("-tune"), QStringLiteral("zerolatency")};
  args += {QStringLiteral("-b:v"), QString::number(v.bitRate),
           QStringLiteral("-g"), QString::number(v.keyFrameInterval), QStringLiteral("-bf"),
           QStringLiteral("0"), QStringLiteral("-color_primaries"), QStringLiteral("bt709"),
           QStringLiteral("-color_trc"), QStringLiteral("bt709"), QStringLiteral("-colorspace"),
           QStringLiteral("bt709"), QStringLiteral("-color_range"), QStringLiteral("tv")};
  if (hevc && !v.hardware)
    args += {QStringLiteral("-x265-params"), QStringLiteral("log-level=error:bframes=0")};
  if (hevc)
    args += {QStringLiteral("-tag:v"), QStringLiteral("hvc1")};
  else
    args += {QStringLiteral("-profile:v"), QStringLiteral("high")};
  return args;
}

QStringList fragmented(const QString& file) {
  return {QStringLiteral("-movflags"), QStringLiteral("+frag_keyframe+empty_moov+delay_moov+default_base_moof"),
          QStringLiteral("-frag_duration"), QStringLiteral("500000"), QStringLiteral("-flush_packets"),
          QStringLiteral("1"), file};
}

QStringList peerArguments(const Inputs& in, const QString& folder, Pace pace, bool sources) {
  const StudioSettings settings = takeSettings();
  const Size programSize = takeProgramSize(settings);
  const std::vector<AudioTrackSettings> sound = takeAudioTracks(settings);
  QStringList args = rawInputs(in, pace);
  args += videoOutput(0, takeVideoTrack(TakeMovie::program, int(programSize.width), int(programSize.height), settings));
  args += {QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("2:a"),
           QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-ar"), QStringLiteral("48000")};
  for (size_t i = 0; i < sound.size(); ++i)
    args += {QStringLiteral("-b:a:%1").arg(i), QString::number(sound[i].bitRate)};
  args += fragmented(QDir(folder).filePath(kProgramMovieFile));
  if (!sources) return args;
  args += videoOutput(3, takeVideoTrack(TakeMovie::screen, in.screen.width, in.screen.height, settings));
  args += fragmented(QDir(folder).filePath(kScreenMovieFile));
  args += videoOutput(4, takeVideoTrack(TakeMovie::camera, in.camera.width, in.camera.height, settings));
  args += fragmented(QDir(folder).filePath(kCameraMovieFile));
  return args;
}

// The same inputs read and handed on untouched: what the peer spends on reading
// raw files, which our side (given pictures in memory) never does.
QStringList peerReadingArguments(const Inputs& in, bool sources) {
  QStringList args = rawInputs(in, Pace::batch);
  for (const char* map : sources ? std::vector<const char*>{"0:v", "3:v", "4:v"} : std::vector<const char*>{"0:v"})
    args += {QStringLiteral("-map"), QString::fromLatin1(map), QStringLiteral("-frames:v"),
             QString::number(seconds * kFps), QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
             QStringLiteral("null"), QStringLiteral("-")};
  args += {QStringLiteral("-map"), QStringLiteral("1:a"), QStringLiteral("-map"), QStringLiteral("2:a"),
           QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"), QStringLiteral("null"),
           QStringLiteral("-")};
  return args;
}

struct PeerRun {
  double cpu = -1;
  qint64 bytes = 0;
};

PeerRun peerOnce(const QString& program, Pace pace, const QString& folder, bool sources) {
  QDir().mkpath(folder);
  PeerRun run;
  run.cpu = runProcess(program, peerArguments(inputs(), folder, pace, sources));
  run.bytes = folderBytes(folder, moviesOf(sources));
  return run;
}

// ---- same work ----------------------------------------------------------------

// The MD5 of the movie's picture packets, or nothing when ffmpeg can't read it.
QByteArray pictureDigest(const QString& ffmpeg, const QString& path) {
  QProcess p;
  p.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                   QStringLiteral("0:v"), QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
                   QStringLiteral("md5"), QStringLiteral("-")});
  if (!p.waitForFinished(120000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput().trimmed();
}

struct Sameness {
  bool settings = true;  // every movie's encoder wrote the same options
  bool pictures = true;  // every movie's picture packets are the same bytes
};

Sameness compare(const QString& ffmpeg, const QString& ours, const QString& peer, const QStringList& movies) {
  Sameness s;
  for (const QString& movie : movies) {
    const QString a = QDir(ours).filePath(movie), b = QDir(peer).filePath(movie);
    // Hardware encoders note no options; the software ones must agree.
    const QByteArray options = encoderOptions(a);
    const bool hardware = MovieWriter::hasHardwareEncoder(VideoTrackSettings::Codec::hevc);
    s.settings = s.settings && (!options.isEmpty() || hardware) && options == encoderOptions(b);
    const QByteArray digest = pictureDigest(ffmpeg, a);
    s.pictures = s.pictures && !digest.isEmpty() && digest == pictureDigest(ffmpeg, b);
  }
  return s;
}

// ---- the benchmark -------------------------------------------------------------

// Argument 1: the screen and camera movies too; 0: the program alone, which
// tells the program and its sound apart from the two source movies.
void BM_Record1080p30(benchmark::State& state) {
  const bool sources = state.range(0) != 0;
  const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (printPeer) {
    QTemporaryDir out;
    std::printf("ffmpeg %s\n", qPrintable(peerArguments(inputs(), out.path(), Pace::realTime, sources).join(u' ')));
  }
  if (ffmpeg.isEmpty()) {
    state.SkipWithError("ffmpeg is not installed");
    return;
  }
  inputs();
  for (auto _ : state) {
    QTemporaryDir scratch;
    const QString out = keepIn.isEmpty() ? scratch.path() : keepIn;
    const QString oursFolder = out + QStringLiteral("/ours"), peerFolder = out + QStringLiteral("/cli");
    const OurRun ours = recordOnce(oursFolder, sources);
    if (ours.cpu < 0 || !ours.failure.isEmpty()) {
      state.SkipWithError(("the recorder failed: " + ours.failure.toStdString()).c_str());
      return;
    }
    const PeerRun peer = peerOnce(ffmpeg, Pace::realTime, peerFolder, sources);
    const PeerRun batch = peerOnce(ffmpeg, Pace::batch, out + QStringLiteral("/cli-batch"), sources);
    const double reading = runProcess(ffmpeg, peerReadingArguments(inputs(), sources));
    if (peer.cpu <= 0 || batch.cpu <= 0 || reading < 0) {
      state.SkipWithError("ffmpeg failed");
      return;
    }
    // A ratio of different work means nothing: the encoders must have run with
    // the same options. Same pictures, bit for bit, shows the same conversion too.
    const Sameness same = compare(ffmpeg, oursFolder, peerFolder, moviesOf(sources));
    if (!same.settings) {
      state.SkipWithError("our movies and the peer's were encoded with different options");
      return;
    }
    state.counters["same_pictures"] = same.pictures ? 1 : 0;
    state.SetIterationTime(ours.cpu);
    state.counters["ours_cpu_s"] = ours.cpu;
    state.counters["cli_cpu_s"] = peer.cpu;
    state.counters["cpu_ratio"] = ours.cpu / peer.cpu;
    // The peer less its reading of raw files: the stricter comparison.
    state.counters["cli_reading_cpu_s"] = reading;
    if (peer.cpu > reading) state.counters["cpu_ratio_encoding"] = ours.cpu / (peer.cpu - reading);
    state.counters["cli_batch_cpu_s"] = batch.cpu;
    state.counters["cpu_ratio_batch"] = ours.cpu / batch.cpu;
    state.counters["ours_MB"] = double(ours.bytes) / 1e6;
    state.counters["cli_MB"] = double(peer.bytes) / 1e6;
    // Frames refused by a full queue were offered again: how far behind real
    // time that put the feed tells whether the encoders keep up on this machine.
    state.counters["refused_offers"] = double(ours.refused);
    state.counters["behind_s"] = ours.behind;
    state.counters["dropped_sound"] = double(ours.drops.audioBuffers);
  }
}

BENCHMARK(BM_Record1080p30)
    ->ArgName("screen_and_camera")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--seconds=", 10) == 0) {
      seconds = std::max(1, std::atoi(argv[i] + 10));
    } else if (std::strncmp(argv[i], "--keep=", 7) == 0) {
      keepIn = QDir(QString::fromLocal8Bit(argv[i] + 7)).absolutePath();
    } else if (std::strcmp(argv[i], "--print-peer") == 0) {
      printPeer = true;
    } else if (std::strncmp(argv[i], "--camera=", 9) == 0) {
      if (std::sscanf(argv[i] + 9, "%dx%d", &cameraW, &cameraH) != 2 || cameraW < 2 || cameraH < 2 || cameraW % 2 || cameraH % 2) {
        std::fprintf(stderr, "--camera wants WxH with even sides\n");
        return 2;
      }
    } else {
      rest.push_back(argv[i]);
    }
  }
  qv::bench::runBenchmarks(std::move(rest));
  releaseInputs();  // the raw files live in /dev/shm: memory until removed
  return 0;
}
