// The library page with 500 takes in 25 projects (or 2,000 in 100), written as the recorder
// writes them (a manifest holding every setting, a real 10 s movie each): the
// page is shown, scrolled to the end and back at a steady pace, while a 4 ms
// main-thread heartbeat records its longest gap.
//
//   max_main_stall_ms      the longest the main thread went without a beat (goal < 50)
//   max_main_event_cpu_ms  the most CPU the main thread spent on one event: the
//                          part of a stall that is our own work, whatever else
//                          the machine runs meanwhile
//   first_show_ms          from choosing the page to its first cards on screen
//   regenerated_on_return  frames of the top cards no longer kept when the
//                          page comes back to the top after a jump to the end
//                          (the scroll bar dragged down and up; goal 0)
//   regenerated_after_pass the same after a steady pass through all the takes
//                          (500 resting frames of 640 × 360 outgrow the
//                          256 MiB the frames may hold)
//   thumb_ratio            our CPU time for the 24 frames of one movie over 24
//                          runs of `ffmpeg -ss t -i … -frames:v 1 -vf scale=640:-2
//                          -f null -` in the same run (goal ≤ 1)
//   cards_alive_max        the most card widgets alive at once
//   stall_<phase>_ms,      each phase's longest gap and the most CPU one of its
//   cpu_<phase>_ms         events took: show, first_frames, jump, scroll_down,
//                          scroll_back
//
// The benchmark waits in the event loop, as the studio's main thread does, so
// the heartbeat's gaps are the events' own.
//
// Needs an X server: scripts/with-xvfb.sh build/bench/bench_library_bench
// Each size in its own process, since the frames' cache is the process's:
//   --benchmark_filter=Library/takes:500/   or   …/takes:2000/

#include "app/library/LibraryView.h"
#include "app/root/RootView.h"
#include "app/library/TakeCard.h"
#include "app/library/ThumbnailImage.h"
#include "engine/StudioEngine.h"
#include "media/TakeThumbnails.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace qv {
namespace {

constexpr int takesPerProject = 20;
constexpr double movieSeconds = 10;

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double childCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_CHILDREN, &use);
  return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) + double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

bool ffmpeg(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("ffmpeg"),
                           QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + arguments) == 0;
}

// A 720p, 30 fps movie of a moving test picture, keyframes every two seconds.
bool makeMovie(const QString& path, int seed) {
  return ffmpeg({"-f", "lavfi", "-i",
                 QStringLiteral("testsrc2=s=1280x720:r=30:d=%1,hue=h=%2").arg(movieSeconds).arg(seed * 60), "-c:v",
                 "libx264", "-preset", "veryfast", "-g", "60", "-pix_fmt", "yuv420p", "-f", "mov", path});
}

// The projects root in a home of the benchmark's own: projects of 20 takes,
// each movie a hard link to one of five made by ffmpeg.
class LibraryTree {
 public:
  explicit LibraryTree(int projectCount) {
    qputenv("HOME", QFile::encodeName(dir_.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    for (int i = 0; i < 5; ++i) {
      movies_ << dir_.filePath(QStringLiteral("movie%1.mov").arg(i));
      if (!makeMovie(movies_.back(), i)) return;
    }
    const QDateTime start(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    for (int p = 0; p < projectCount; ++p) {
      for (int t = 1; t <= takesPerProject; ++t) {
        const QString folder = projectFolder(QStringLiteral("Project %1").arg(p, 2, 10, QLatin1Char('0'))) +
                               QStringLiteral("/Take %1").arg(t);
        QDir().mkpath(folder);
        TakeManifest manifest;  // the recorder's, every setting included
        manifest.createdAt = start.addSecs(p * 3600 + t * 60);
        manifest.duration = movieSeconds;
        manifest.outputWidth = 1280;
        manifest.outputHeight = 720;
        manifest.fps = 30;
        manifest.files = takeFiles(false, false);
        if (writeTakeManifest(folder, manifest)) return;
        const QString movie = movies_[(p * takesPerProject + t) % movies_.size()];
        if (::link(QFile::encodeName(movie).constData(), QFile::encodeName(folder + "/program.mov").constData()) != 0)
          return;
      }
    }
    ready_ = true;
  }
  bool ready() const { return ready_; }
  QString movie() const { return movies_.front(); }

 private:
  QTemporaryDir dir_;
  QStringList movies_;
  bool ready_ = false;
};

}  // namespace

// The application, timing the main thread's CPU for each event it delivers
// (the outermost only: nested deliveries are part of it).
class TimedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    if (depth_ > 0) return nested(receiver, event);
    const double before = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const bool handled = nested(receiver, event);
    longestMs_ = std::max(longestMs_, (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before) * 1e3);
    return handled;
  }
  // The longest since the last call.
  double takeLongestMs() { return std::exchange(longestMs_, 0.0); }

 private:
  bool nested(QObject* receiver, QEvent* event) {
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    return handled;
  }
  int depth_ = 0;
  double longestMs_ = 0;
};

namespace {

// The longest gap between beats of a 4 ms timer on the main thread.
class Heartbeat {
 public:
  Heartbeat() {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(4);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      const double gap = since_.nsecsElapsed() / 1e6;
      maxGapMs_ = std::max(maxGapMs_, gap);
      phaseGapMs_ = std::max(phaseGapMs_, gap);
      since_.restart();
    });
    since_.start();
    timer_.start();
  }
  double maxGapMs() const { return maxGapMs_; }
  // The longest gap since the last call, which starts a new phase.
  double phase() {
    const double longest = std::max(phaseGapMs_, since_.nsecsElapsed() / 1e6);
    phaseGapMs_ = 0;
    return longest;
  }

 private:
  QTimer timer_;
  QElapsedTimer since_;
  double maxGapMs_ = 0;
  double phaseGapMs_ = 0;
};

// Waits in the main thread's event loop, as the studio's main thread does:
// the thread sleeps between events, so the heartbeat's gaps are the events'
// own, not a polling loop's.
void runFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

// Waits in the event loop until `done` holds (looked at every 4 ms) or the
// limit passes; whether it holds.
template <typename F> bool runUntil(F done, int limitMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer look;
  look.setTimerType(Qt::PreciseTimer);
  look.setInterval(4);
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  look.start();
  loop.exec();
  return done();
}

// Cards made a row ahead of the view are not on screen: they ask for nothing.
bool onScreen(TakeCard* card) {
  const QWidget* viewport = card->parentWidget()->parentWidget()->parentWidget();
  return QRect(card->mapTo(viewport, QPoint(0, 0)), card->size()).intersects(viewport->rect());
}

bool framesShown(const LibraryView& view) {
  const auto cards = view.cards();
  return std::any_of(cards.begin(), cards.end(), onScreen) &&
         std::all_of(cards.begin(), cards.end(),
                     [](TakeCard* c) { return !c->thumbnail()->image().isNull() || !onScreen(c); });
}

// Scrolls in steps of a quarter screen, a step each 16 ms frame; the most cards alive.
int scrollTo(QScrollBar* bar, int target, int step, const std::function<int()>& cards) {
  int most = 0;
  while (bar->value() != target) {
    const int next = target > bar->value() ? std::min(target, bar->value() + step) : std::max(target, bar->value() - step);
    // From the event loop, as a wheel turns it: cards scrolled away are
    // deleted there too.
    QMetaObject::invokeMethod(bar, [bar, next] { bar->setValue(next); }, Qt::QueuedConnection);
    runFor(16);
    most = std::max(most, cards());
  }
  return most;
}

// Our CPU seconds for the movie's 24 frames, made as the library makes them.
double ourThumbnailCpu(const QString& movie) {
  const double before = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  int made = 0;
  for (int i = 0; i < takeThumbnailCount; ++i)
    made += !TakeThumbnails::generate(movie, thumbnailFrameTime(i, movieSeconds)).isNull();
  return made == takeThumbnailCount ? cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before : -1;
}

double ffmpegThumbnailCpu(const QString& movie) {
  const double before = childCpuSeconds();
  for (int i = 0; i < takeThumbnailCount; ++i)
    if (!ffmpeg({"-ss", QString::number(thumbnailFrameTime(i, movieSeconds), 'f', 3), "-i", movie, "-frames:v", "1",
                 "-vf", "scale=640:-2", "-f", "null", "-"}))
      return -1;
  return childCpuSeconds() - before;
}

void BM_Library(benchmark::State& state) {
  const int takes = int(state.range(0));
  LibraryTree tree(takes / takesPerProject);
  if (!tree.ready()) {
    state.SkipWithError("ffmpeg could not make the take movies");
    return;
  }
  // First, while nothing else of ours runs: the process's CPU time is the frames'.
  const double ours = ourThumbnailCpu(tree.movie());
  const double theirs = ffmpegThumbnailCpu(tree.movie());
  if (ours < 0 || theirs <= 0) {
    state.SkipWithError("a movie's frames could not be made");
    return;
  }
  state.counters["thumb_ratio"] = ours / theirs;
  state.counters["thumb_cpu_ms_ours"] = ours * 1e3;
  state.counters["thumb_cpu_ms_ffmpeg"] = theirs * 1e3;
  StudioEngine::Dependencies d;
  d.cameraDiscovery = [] { return std::vector<std::shared_ptr<CameraDevice>>{}; };
  d.loadVisionModels = false;
  d.watchDevices = false;
  StudioEngine engine(std::move(d));
  {
    // The process's first window loads the fonts, the style and the image
    // readers its icons need; in the studio that has happened long before the
    // library is opened.
    QPushButton warm(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton),
                     QStringLiteral("Take 1 · 00:00:10"));
    warm.show();
    warm.repaint();
    runFor(100);
  }
  // The main window as the studio shows it before the Library tab is chosen:
  // the pages stack with the studio's page current and the library page made.
  QStackedWidget pages;
  auto* studioPage = new QWidget(&pages);
  pages.addWidget(studioPage);
  LibraryView view(libraryParts(engine), {}, {}, &pages);
  pages.addWidget(&view);
  pages.setCurrentWidget(studioPage);
  pages.resize(1280, 800);
  pages.show();
  runFor(200);
  auto& app = static_cast<TimedApplication&>(*qApp);
  for (auto _ : state) {
    app.takeLongestMs();
    Heartbeat beat;
    // Each phase's longest gap and the most CPU one of its events took.
    double mostCpuMs = 0;
    const auto phase = [&](const std::string& name) {
      state.counters["stall_" + name + "_ms"] = beat.phase();
      const double cpu = app.takeLongestMs();
      state.counters["cpu_" + name + "_ms"] = cpu;
      mostCpuMs = std::max(mostCpuMs, cpu);
    };
    QElapsedTimer shown;
    shown.start();
    // The studio makes the page with its window and shows it when the Library
    // tab is clicked: the switch comes from the event loop, as the click does.
    QMetaObject::invokeMethod(&pages, [&] { pages.setCurrentWidget(&view); }, Qt::QueuedConnection);
    if (!runUntil([&] { return view.listingComplete() && !view.cards().empty(); }, 60000)) {
      state.SkipWithError("the takes were never listed");
      return;
    }
    view.repaint();
    const double firstShowMs = shown.nsecsElapsed() / 1e6;
    phase("show");
    runUntil([&] { return framesShown(view); }, 60000);
    phase("first_frames");

    // The frames the top showed.
    std::set<std::pair<QString, int>> top;
    for (TakeCard* card : view.cards())
      if (!card->thumbnail()->image().isNull())
        top.emplace(card->thumbnail()->moviePath(), card->thumbnail()->frameIndex());
    auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("libraryScroll"));
    QScrollBar* bar = scroll->verticalScrollBar();
    const int step = scroll->viewport()->height() / 4;
    const auto cards = [&view] { return int(view.cards().size()); };
    const auto missingAtTop = [&top] {
      int missing = 0;
      for (const auto& [path, index] : top) missing += !TakeThumbnails::shared().cachedImage(path, index);
      return missing;
    };
    int alive = cards();
    // A jump to the end and back, as when the scroll bar is dragged: only the
    // last screen's cards are made, and the top's frames must still be kept.
    alive = std::max(alive, scrollTo(bar, bar->maximum(), bar->maximum(), cards));
    runUntil([&] { return framesShown(view); }, 60000);
    const int missingAfterJump = missingAtTop();
    alive = std::max(alive, scrollTo(bar, 0, bar->maximum(), cards));
    runUntil([&] { return framesShown(view); }, 60000);
    phase("jump");

    // A steady pass, a quarter screen each 16 ms frame, down and back up.
    const int madeBefore = TakeThumbnails::shared().generatedCount();
    alive = std::max(alive, scrollTo(bar, bar->maximum(), step, cards));
    phase("scroll_down");
    runUntil([&] { return framesShown(view); }, 60000);
    // Back up to the last step before the top, then see what the top finds kept.
    alive = std::max(alive, scrollTo(bar, std::min(bar->maximum(), step), step, cards));
    const int missingAfterPass = missingAtTop();
    alive = std::max(alive, scrollTo(bar, 0, step, cards));
    runUntil([&] { return framesShown(view); }, 60000);
    phase("scroll_back");
    state.counters["top_frames"] = double(top.size());
    state.counters["pass_frames_made"] = TakeThumbnails::shared().generatedCount() - madeBefore;
    state.counters["pass_frames_skipped"] = TakeThumbnails::shared().skippedCount();
    state.counters["regenerated_on_return"] = missingAfterJump;
    state.counters["regenerated_after_pass"] = missingAfterPass;

    state.SetIterationTime(firstShowMs / 1e3);
    state.counters["first_show_ms"] = firstShowMs;
    state.counters["max_main_stall_ms"] = beat.maxGapMs();
    state.counters["max_main_event_cpu_ms"] = std::max(mostCpuMs, app.takeLongestMs());
    state.counters["cards_alive_max"] = alive;
    state.counters["takes"] = takes;
  }
}
// Once: the first showing is the one that reads every manifest.
BENCHMARK(BM_Library)->ArgName("takes")->Arg(500)->Arg(2000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv

int main(int argc, char** argv) {
  qv::TimedApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
