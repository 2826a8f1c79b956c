// Poster frames over the network: how long the posters take to get a frame of
// a project's movie served over loopback HTTP (a real nginx, byte ranges),
// against the ffmpeg command line asked for the same frame the way a script
// would (`ffmpeg -ss T -i URL -frames:v 1`, scaled to 640 wide).
// frame_ratio = our wall time / ffmpeg's for the same 20 times (lower is
// better; the goal is at most 1.0). ms_per_frame = our milliseconds per frame.
// The movie is 5 minutes of 1080p30 test pattern with the encoder's usual key
// frame spacing; every frame is asked for afresh (no cache).
#include "media/PosterFrames.h"
#include "support/MediaWebServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int samples = 20;
constexpr double movieSeconds = 300;

std::vector<double> sampleTimes() {
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) times.push_back(7.3 + i * (movieSeconds - 15) / samples);
  return times;
}

void BM_PosterFramesOverHttpAgainstFfmpeg(benchmark::State& state) {
  QTemporaryDir dir;
  const QString movie = dir.filePath(QStringLiteral("movie.mp4"));
  const int made = QProcess::execute(
      QStringLiteral("ffmpeg"),
      {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", QString::number(movieSeconds),
       "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-movflags", "+faststart", movie});
  qv::test::MediaWebServer server;
  if (made != 0 || !server.start() || !server.add(movie, QStringLiteral("movie.mp4"))) {
    state.SkipWithError("no movie or no nginx");
    return;
  }
  const QString url = server.http(QStringLiteral("movie.mp4"));
  const std::vector<double> times = sampleTimes();
  double ours = 0;
  int frames = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (double t : times) {
      const QImage frame = qv::PosterFrames::extract(url, t, qv::makeCancelFlag());
      benchmark::DoNotOptimize(frame.constBits());
      frames += !frame.isNull();
    }
    ours += timer.nsecsElapsed() / 1e9;
  }
  QElapsedTimer timer;
  timer.start();
  for (int run = 0; run < int(state.iterations()); ++run)
    for (double t : times)
      QProcess::execute(QStringLiteral("ffmpeg"), {"-v", "error", "-ss", QString::number(t), "-i", url, "-frames:v", "1",
                                                   "-vf", "scale=640:-2", "-f", "null", "-"});
  const double theirs = timer.nsecsElapsed() / 1e9;
  state.counters["frame_ratio"] = ours / theirs;
  state.counters["ms_per_frame"] = 1000 * ours / double(std::max(frames, 1));
  state.counters["frames"] = double(frames);
}
BENCHMARK(BM_PosterFramesOverHttpAgainstFfmpeg)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
