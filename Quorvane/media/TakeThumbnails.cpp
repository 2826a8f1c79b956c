#include "media/TakeThumbnails.h"

#include "imaging/Imaging.h"
#include "media/ImageCache.h"
#include "media/VideoFileReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

namespace qv {

namespace {

constexpr int maximumSide = 640;
constexpr double timeTolerance = 0.5;

struct Waiter {
  QPointer<QObject> context;
  TakeThumbnails::Completion done;
};


// The pool's threads yield to the window's: a thread priority means nothing to
// Linux's normal scheduler, a nice value does (and the decoder's own threads,
// started from here, inherit it).
void lowerThisThread() {
  static thread_local const bool lowered = [] {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    return true;
  }();
  (void)lowered;
}

}  // namespace

int thumbnailFrameIndex(double fraction) {
  if (std::isnan(fraction) || fraction < 0) return 0;
  return static_cast<int>(std::round(std::min(fraction, 1.0) * (takeThumbnailCount - 1)));
}

double thumbnailFrameTime(int index, double duration) {
  const double d = std::isnan(duration) ? 0 : duration;
  return std::min(std::max(d - 0.1, 0.0), index * std::max(d, 0.0) / (takeThumbnailCount - 1));
}

QString thumbnailKey(const QString& path, int index) { return path + u'#' + QString::number(index); }

struct TakeThumbnails::State {
  explicit State(Limits l) : limits(l) {
    pool.setMaxThreadCount(2);
    pool.setThreadPriority(QThread::LowPriority);
  }

  void store(const QString& key, const QImage& image) { cache.store(key, image); }
  std::optional<QImage> cached(const QString& key) { return cache.find(key); }
  static void request(const std::shared_ptr<State>& state, const QString& path, int index, double duration,
                      QObject* context, Completion done);
  void waiterGone(const QString& key);  // main thread
  const Limits limits;
  ImageCache cache{{limits.count, limits.bytes}};
  int generated = 0;
  // A frame being made, and who waits for it; `wanted` goes false once every
  // waiter is gone (a card scrolled away), and the frame is then not made.
  struct Flight {
    std::vector<Waiter> waiters;
    std::shared_ptr<std::atomic<bool>> wanted = std::make_shared<std::atomic<bool>>(true);
  };
  QHash<QString, Flight> inFlight;  // main thread only
  int skipped = 0;
  QThreadPool pool;
};

TakeThumbnails& TakeThumbnails::shared() {
  static TakeThumbnails* thumbnails = new TakeThumbnails;  // lives as long as the process
  return *thumbnails;
}

TakeThumbnails::TakeThumbnails(Limits limits) : state_(std::make_shared<State>(limits)) {}

TakeThumbnails::~TakeThumbnails() { state_->pool.waitForDone(); }

std::optional<QImage> TakeThumbnails::cachedImage(const QString& path, int index) const {
  return state_->cached(thumbnailKey(path, index));
}

void TakeThumbnails::image(const QString& path, int index, double duration, QObject* context, Completion done) {
  State::request(state_, path, index, duration, context, std::move(done));
}

void TakeThumbnails::State::request(const std::shared_ptr<State>& state, const QString& path, int index,
                                    double duration, QObject* context, Completion done) {
  if (auto cached = state->cached(thumbnailKey(path, index))) {
    done(*cached);
    return;
  }
  const QString key = thumbnailKey(path, index);
  Flight& flight = state->inFlight[key];
  flight.waiters.push_back({context, std::move(done)});
  flight.wanted->store(true);
  std::weak_ptr<State> weak = state;
  if (context) QObject::connect(context, &QObject::destroyed, [weak, key] {
    if (const auto s = weak.lock()) s->waiterGone(key);
  });
  if (flight.waiters.size() > 1) return;
  const double time = thumbnailFrameTime(index, duration);
  state->pool.start([weak, path, key, time, index, duration, wanted = flight.wanted] {
    lowerThisThread();
    // Nobody waits any more: nothing is made, nor cached to push out what is kept.
    const bool skip = !wanted->load();
    const QImage frame = skip ? QImage() : generate(path, time);
    const auto s = weak.lock();
    if (!s) return;
    if (!frame.isNull()) s->store(key, frame);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [weak, key, frame, skip, path, index, duration] {
          const auto s = weak.lock();
          if (!s) return;
          skip ? ++s->skipped : ++s->generated;
          const std::vector<Waiter> waiting = s->inFlight.take(key).waiters;
          for (const Waiter& waiter : waiting) {
            if (!waiter.context) continue;
            // Asked for again after it was given up: made after all.
            if (skip) request(s, path, index, duration, waiter.context, waiter.done);
            else waiter.done(frame);
          }
        },
        Qt::QueuedConnection);
  });
}

void TakeThumbnails::State::waiterGone(const QString& key) {
  const auto it = inFlight.find(key);
  if (it == inFlight.end()) return;
  const bool anyone =
      std::any_of(it->waiters.begin(), it->waiters.end(), [](const Waiter& w) { return !w.context.isNull(); });
  if (!anyone) it->wanted->store(false);
}

void TakeThumbnails::forget(const QString& path) {
  for (int i = 0; i < takeThumbnailCount; ++i) state_->cache.drop(thumbnailKey(path, i));
}

int TakeThumbnails::cachedCount() const {
  return state_->cache.count();
}

std::size_t TakeThumbnails::cachedBytes() const {
  return state_->cache.bytes();
}

int TakeThumbnails::generatedCount() const { return state_->generated; }
int TakeThumbnails::skippedCount() const { return state_->skipped; }

QImage TakeThumbnails::generate(const QString& path, double time) {
  VideoFileReader reader;
  if (!reader.open(path)) return {};
  const Size shown = reader.displaySize();
  if (shown.width <= 0 || shown.height <= 0) return {};
  const double scale = std::min(1.0, double(maximumSide) / std::max(shown.width, shown.height));
  reader.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
  if (time > 0) reader.seek(time);
  // The first frame decoded within the tolerance of the time asked for; the
  // last one read when the file ends first.
  std::optional<DecodedFrame> frame;
  while (auto next = reader.next()) {
    frame = std::move(next);
    if (frame->time >= time - timeTolerance) break;
  }
  if (!frame) return {};
  return imageView(frame->bgra).copy();
}

}  // namespace qv
