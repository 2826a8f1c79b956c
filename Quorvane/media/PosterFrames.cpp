/*
 * Serves small stills of movies, one per address and tenth of a second. A request is answered from
 * the cache when it can be; otherwise a pool job decodes the frame, stores it and posts the answer
 * to the main thread's event loop. One cancel flag per request ties together the caller's handle,
 * the network reads, the decode loop and the final delivery.
 */
#include "media/PosterFrames.h"

#include "imaging/Imaging.h"
#include "media/ImageCache.h"
#include "media/VideoFileReader.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

namespace qv {

std::optional<int64_t> posterTenths(double time) {
  // A time of 2.37 gives 23, and -0.05 gives 0, the same key as time 0. The range is tested before
  // the cast below because converting a double that doesn't fit int64_t is undefined.
  const double tenths = std::trunc(time * 10);
  // 2^63 is the first double past the range; its negative is still inside.
  if (!std::isfinite(tenths) || tenths >= 9223372036854775808.0 || tenths < -9223372036854775808.0)
    return std::nullopt;
  return int64_t(tenths);
}

std::optional<QString> posterFrameKey(const QString& address, double time) {
  const auto tenths = posterTenths(time);
  if (!tenths) return std::nullopt;
  return address + u'#' + QString::number(*tenths);
}

struct PosterFrames::State {
  // The count limit is set out of reach, so the byte limit is the one that matters. At most three
  // extractions run at once and later ones queue.
  explicit State(Limits l) : cache({std::numeric_limits<int>::max(), l.bytes}) { pool.setMaxThreadCount(3); }

  // Returns a copy, so a running extraction keeps its options when setRemoteOptions changes them.
  RemoteMediaOptions remoteOptions() const {
    std::lock_guard lock(mutex);
    return options;
  }

  ImageCache cache;
  mutable std::mutex mutex;  // guards `options`
  RemoteMediaOptions options;
  std::atomic<int> extracted{0};
  QThreadPool pool;
};

namespace {

// Dropping the last handle of a request cancels it.
struct Ticket {
  CancelFlag cancel = makeCancelFlag();
  ~Ticket() { cancel->store(true); }
};

}  // namespace

PosterFrames& PosterFrames::shared() {
  static PosterFrames* frames = new PosterFrames;  // lives as long as the process
  return *frames;
}

PosterFrames::PosterFrames(Limits limits) : state_(std::make_shared<State>(limits)) {}

// Waits until no job holds a locked State. Otherwise a job could drop the last reference and
// destroy the pool from one of the pool's own threads.
PosterFrames::~PosterFrames() { state_->pool.waitForDone(); }

std::optional<QImage> PosterFrames::cached(const QString& address, double time) const {
  const auto key = posterFrameKey(address, time);
  return key ? state_->cache.find(*key) : std::nullopt;
}

std::shared_ptr<void> PosterFrames::request(const QString& address, double time, Completion done) {
  const auto key = posterFrameKey(address, time);
  if (!key) {
    done(QImage());
    return nullptr;
  }
  if (auto image = state_->cache.find(*key)) {
    done(*image);
    return nullptr;
  }
  auto ticket = std::make_shared<Ticket>();
  std::weak_ptr<State> weak = state_;
  // The job takes the flag but not the ticket: holding the ticket would keep it alive, and
  // dropping the caller's handle would no longer cancel anything.
  state_->pool.start([weak, cancel = ticket->cancel, address, time, key = *key, done = std::move(done)] {
    const auto state = weak.lock();
    if (!state || cancel->load()) return;
    const QImage frame = extract(address, time, cancel, state->remoteOptions());
    ++state->extracted;
    if (!frame.isNull() && !cancel->load()) state->cache.store(key, frame);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [cancel, done, frame] {
          // Tested again on the main thread, where the handle is dropped, so no cancellation can
          // slip in between this test and the call.
          if (!cancel->load()) done(frame);
        },
        Qt::QueuedConnection);
  });
  return ticket;
}

void PosterFrames::setRemoteOptions(const RemoteMediaOptions& options) {
  std::lock_guard lock(state_->mutex);
  state_->options = options;
}

std::size_t PosterFrames::cachedBytes() const { return state_->cache.bytes(); }

int PosterFrames::cachedCount() const { return state_->cache.count(); }

int PosterFrames::extractedCount() const { return state_->extracted.load(); }

QImage PosterFrames::extract(const QString& address, double time, const CancelFlag& cancel,
                             const RemoteMediaOptions& options) {
  VideoFileReader reader;
  const QUrl url(address);
  if (isRemoteMediaURL(url)) {
    if (!reader.open(openRemoteInput(url, cancel, nullptr, options))) return {};
  } else if (!reader.open(url.isLocalFile() ? url.toLocalFile() : address)) {
    return {};
  }
  const Size shown = reader.displaySize();
  if (shown.width <= 0 || shown.height <= 0) return {};
  // 1920 x 1080 gives a scale of 1/3 and so 640 x 360; a smaller movie keeps its size. The lower
  // bound of 1 keeps a very thin picture from rounding to a side of 0.
  const double scale = std::min(1.0, posterFrameSide / std::max(shown.width, shown.height));
  reader.setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
  const double at = std::max(time, 0.0);
  if (at > 0) reader.seekNear(at, posterFrameTolerance);
  std::optional<DecodedFrame> frame;
  // For time 5, frames before 4.0 s are decoded and passed over, and the first at 4.0 s or later
  // is taken. If the file ends sooner, the last frame read is used.
  while (!cancel->load()) {
    auto next = reader.next();
    if (!next) break;
    frame = std::move(next);
    if (frame->time >= at - posterFrameTolerance) break;
  }
  if (!frame || cancel->load()) return {};
  // The copy owns its pixels, so the image can outlive the local frame.
  return imageView(frame->bgra).copy();
}

}  // namespace qv
