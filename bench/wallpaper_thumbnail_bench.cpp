// Wallpaper thumbnails: how long the library takes to make the picker's small
// picture of a large wallpaper, against ImageMagick's `convert -thumbnail` on the
// same files (each convert run includes starting the program, as a user's
// thumbnailer would).
// thumbnail_ratio = ours / convert, first looks (lower is better; the goal is at most 1.0).
// ms_per_preview = our milliseconds per thumbnail of a picture never seen before
// (the goal is at most 5 ms); ms_per_cached_preview = the same picture again,
// through the desktop's shared thumbnail cache (a private one here).
// The second case times what the picker waits for: the library making the
// thumbnails of a wallpaper folder holding the same pictures, on its workers,
// until the last one has reached the main thread.
#include "capture/WallpaperLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Large pictures as desktops ship them: a 4K JPEG and PNG and a 5K JPEG of smooth
// gradients with noise, so neither format can take a shortcut.
std::vector<QString> makeWallpapers(const QString& folder) {
  std::vector<QString> paths;
  const std::pair<const char*, const char*> pictures[] = {
      {"3840x2160", "4k.jpg"}, {"3840x2160", "4k.png"}, {"5120x2880", "5k.jpg"}};
  QDir().mkpath(folder);
  for (const auto& [size, name] : pictures) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    const int rc = QProcess::execute(QStringLiteral("convert"),
                                     {QStringLiteral("-size"), QString::fromLatin1(size),
                                      QStringLiteral("gradient:#3366CC-#E5484D"), QStringLiteral("-attenuate"),
                                      QStringLiteral("0.3"), QStringLiteral("+noise"), QStringLiteral("Gaussian"), path});
    if (rc == 0) paths.push_back(path);
  }
  return paths;
}

double convertSeconds(const std::vector<QString>& paths, const QTemporaryDir& dir) {
  QElapsedTimer timer;
  timer.start();
  for (const QString& path : paths)
    QProcess::execute(QStringLiteral("convert"), {path, QStringLiteral("-thumbnail"), QStringLiteral("200x200"),
                                                  dir.filePath(QStringLiteral("thumb.png"))});
  return timer.nsecsElapsed() / 1e9;
}

void BM_WallpaperThumbnailAgainstConvert(benchmark::State& state) {
  QTemporaryDir dir;
  const std::vector<QString> paths = makeWallpapers(dir.path());
  if (paths.size() != 3) {
    state.SkipWithError("ImageMagick could not make the pictures");
    return;
  }
  const QString cache = dir.filePath(QStringLiteral("cache"));
  qputenv("XDG_CACHE_HOME", cache.toUtf8());
  // Seconds for one thumbnail of each picture; counts the ones made.
  const auto look = [&paths](int& made) {
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : paths) {
      const QImage thumbnail = qv::WallpaperLibrary::thumbnail(path);
      benchmark::DoNotOptimize(thumbnail.constBits());
      made += !thumbnail.isNull();
    }
    return timer.nsecsElapsed() / 1e9;
  };
  double first = 0, again = 0;
  int madeFirst = 0, madeAgain = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(cache).removeRecursively();
    state.ResumeTiming();
    first += look(madeFirst);
    again += look(madeAgain);
  }
  const double theirs = convertSeconds(paths, dir) * double(state.iterations());
  state.counters["thumbnail_ratio"] = first / theirs;
  state.counters["ms_per_preview"] = 1000 * first / double(std::max(madeFirst, 1));
  state.counters["ms_per_cached_preview"] = 1000 * again / double(std::max(madeAgain, 1));
  state.counters["pictures"] = double(paths.size());
}
BENCHMARK(BM_WallpaperThumbnailAgainstConvert)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WallpaperLibraryFirstLook(benchmark::State& state) {
  QTemporaryDir dir;
  const std::vector<QString> paths = makeWallpapers(dir.filePath(QStringLiteral("data/backgrounds")));
  if (paths.size() != 3) {
    state.SkipWithError("ImageMagick could not make the pictures");
    return;
  }
  const QString cache = dir.filePath(QStringLiteral("cache"));
  qputenv("XDG_CACHE_HOME", cache.toUtf8());
  double seconds = 0;
  int made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QDir(cache).removeRecursively();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    qv::WallpaperLibrary library({dir.filePath(QStringLiteral("data"))});
    library.loadIfNeeded();
    const auto shown = [&] {
      int n = 0;
      for (const qv::Wallpaper& w : library.system()) n += !library.thumbnailOf(w.path).isNull();
      return n;
    };
    QEventLoop loop;
    QObject::connect(&library, &qv::WallpaperLibrary::changed, &loop, [&] {
      if (shown() == int(paths.size())) loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    if (shown() < int(paths.size())) loop.exec();
    seconds += timer.nsecsElapsed() / 1e9;
    made += shown();
  }
  const double theirs = convertSeconds(paths, dir) * double(state.iterations());
  state.counters["thumbnail_ratio"] = seconds / theirs;
  state.counters["ms_per_preview"] = 1000 * seconds / double(std::max(made, 1));
  state.counters["pictures"] = double(paths.size());
}
BENCHMARK(BM_WallpaperLibraryFirstLook)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
