/*
 * Takes thumbnails in a relay between the main thread and a few worker queues. `refresh` has the
 * first worker list the content, `listed` sends it back for the displays, `displaysTaken`
 * publishes those and spreads the windows over all workers, and `windowTaken` counts the answers
 * until `finish` closes the run. The shared `Run` and both dictionaries are touched only on the
 * main thread, so they need no lock. Each grabber is made, used and closed on its own worker's
 * queue.
 */
#include "capture/SourcePreviews.h"

#include "imaging/Imaging.h"
#include "imaging/SharedPictures.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

std::chrono::steady_clock::time_point steadyNow() { return std::chrono::steady_clock::now(); }

std::unique_ptr<ScreenGrabber> systemGrabber() {
  auto made = makeScreenGrabber();
  if (auto* grabber = std::get_if<std::unique_ptr<ScreenGrabber>>(&made)) return std::move(*grabber);
  return nullptr;
}

std::variant<SourcePreviews::Content, AppError> systemListing(ScreenGrabber& grabber) {
  return SourcePreviews::Content{grabber.displays(), grabber.windows()};
}

// Two pixels to a point, matching the device pixel ratio set in `thumbnail`: 100.7 points give 201
// pixels, and 0.4 points are raised to 2.
int thumbnailSide(double points) { return std::max(2, int(std::floor(points * 2))); }

}  // namespace

// One worker thread and the grabber it alone uses.
struct SourcePreviews::Worker {
  std::unique_ptr<ScreenGrabber> grabber;
  bool tried = false;  // the grabber was asked for once
  SerialQueue queue;   // last: joined before the grabber goes
  explicit Worker(int index) : queue(QStringLiteral("digital.orvel.Quorvane.source-previews.%1").arg(index)) {}
};

// What one refresh collects on the main thread.
struct SourcePreviews::Run {
  std::function<void()> done;
  std::vector<ScreenGrabber::Window> toGrab;  // taken once the displays are published
  std::map<uint32_t, QImage> windows;
  size_t pending = 0;
};

SourcePreviews::SourcePreviews(GrabberFactory grabbers, Lister lister, Clock clock, QObject* parent)
    : QObject(parent),
      grabbers_(grabbers ? std::move(grabbers) : GrabberFactory(systemGrabber)),
      lister_(lister ? std::move(lister) : Lister(systemListing)),
      clock_(clock ? std::move(clock) : Clock(steadyNow)) {
  for (int i = 0; i < workerCount; ++i) workers_.push_back(std::make_unique<Worker>(i));
  idle_.setSingleShot(true);
  idle_.setInterval(grabberIdleTime);
  connect(&idle_, &QTimer::timeout, this, &SourcePreviews::closeGrabbers);
}

SourcePreviews::~SourcePreviews() {
  *stopping_ = true;
  workers_.clear();  // queued pictures end at once; the ones in flight are waited for
}

SourcePreviews& SourcePreviews::shared() {
  // The application object owns the instance, so it must exist before the first call; made
  // earlier, the instance would have no parent to end it.
  static SourcePreviews* instance = new SourcePreviews({}, {}, {}, QCoreApplication::instance());
  return *instance;
}

std::vector<ScreenGrabber::Window> SourcePreviews::thumbnailWindows(const std::vector<ScreenGrabber::Window>& windows) {
  std::vector<ScreenGrabber::Window> kept;
  for (const auto& w : windows) {
    // Counts the windows kept, not those looked at, so skipped ones don't use up the limit.
    if (kept.size() == windowThumbnailLimit) break;
    if (w.normalLayer && !w.ownProcess && w.frame.width > 120 && w.frame.height > 80) kept.push_back(w);
  }
  return kept;
}

QSize SourcePreviews::thumbnailPixels(double width, double height, double maxWidth) {
  if (!(width > 0 && height > 0)) return {};
  // Only ever shrinks: 1920 × 1080 with a maximum of 480 scales by 0.25 to 960 × 540 pixels, while
  // 200 × 100 with 320 keeps its size and gives 400 × 200.
  const double scale = std::min(maxWidth / width, 1.0);
  return {thumbnailSide(width * scale), thumbnailSide(height * scale)};
}

std::optional<QImage> SourcePreviews::thumbnail(ScreenGrabber& grabber, const ScreenGrabber::Source& source,
                                                double width, double height, double maxWidth) {
  const QSize pixels = thumbnailPixels(width, height, maxWidth);
  if (pixels.isEmpty()) return std::nullopt;
  if (grabber.begin(source)) return std::nullopt;
  PixelBuffer small = grabber.grabScaled(pixels.width(), pixels.height());
  if (!small || small.format() != PixelFormat::bgra32Premultiplied) return std::nullopt;
  QImage image = sharedImage(std::move(small));
  image.setDevicePixelRatio(2.0);
  return image;
}

void SourcePreviews::refresh(bool force, std::function<void()> done) {
  // Exactly 2000 ms after the last end still counts as recent.
  const bool recent = lastRefresh_ && clock_() - *lastRefresh_ <= refreshInterval;
  if (isRefreshing_ || (!force && recent)) {
    // `done` runs here even while another refresh is under way, so it doesn't promise that new
    // pictures are in.
    if (done) done();
    return;
  }
  isRefreshing_ = true;
  // Otherwise the timer of the previous run could close the grabbers in the middle of this one.
  idle_.stop();
  emit changed();
  auto run = std::make_shared<Run>();
  run->done = std::move(done);
  onWorker(0, [this, run, lister = lister_](ScreenGrabber* grabber) {
    // Without a grabber the listing counts as failed, so the run still reaches `finish` and
    // `isRefreshing_` is cleared.
    std::variant<Content, AppError> listing =
        grabber ? lister(*grabber) : std::variant<Content, AppError>(AppError{0, QStringLiteral("no screen")});
    onMain([this, run, listing = std::move(listing)]() mutable { listed(run, std::move(listing)); });
  });
}

void SourcePreviews::listed(const std::shared_ptr<Run>& run, std::variant<Content, AppError> listing) {
  auto* content = std::get_if<Content>(&listing);
  if (!content) {
    finish(run);  // both dictionaries stay as they were
    return;
  }
  const std::vector<ScreenGrabber::Window> kept = thumbnailWindows(content->windows);
  // Displays one after another on the first worker, then the windows spread over all.
  onWorker(0, [this, run, displays = content->displays, stopping = stopping_](ScreenGrabber* grabber) {
    std::map<uint32_t, QImage> taken;
    for (const auto& d : displays) {
      if (*stopping || !grabber) break;
      const auto image = thumbnail(*grabber, ScreenGrabber::Region{d.frame}, d.frame.width, d.frame.height,
                                   displayThumbnailWidth);
      if (image) taken[d.id] = *image;
    }
    onMain([this, run, taken = std::move(taken)]() mutable { displaysTaken(run, std::move(taken)); });
  });
  // Still in time for `displaysTaken`: that call is queued to the main thread, which is busy here
  // until this function returns.
  run->toGrab = kept;
}

void SourcePreviews::displaysTaken(const std::shared_ptr<Run>& run, std::map<uint32_t, QImage> displays) {
  displays_ = std::move(displays);
  emit changed();
  const std::vector<ScreenGrabber::Window> windows = std::move(run->toGrab);
  // Set before the first window is handed out; each window then takes one off, whether or not it
  // gave a picture.
  run->pending = windows.size();
  if (windows.empty()) {
    windows_.clear();
    finish(run);
    return;
  }
  for (size_t i = 0; i < windows.size(); ++i) {
    // Round robin: with 4 workers, windows 0, 4 and 8 go to the first, 1, 5 and 9 to the second.
    onWorker(i % workers_.size(), [this, run, w = windows[i], stopping = stopping_](ScreenGrabber* grabber) {
      std::optional<QImage> image;
      if (!*stopping && grabber)
        image = thumbnail(*grabber, ScreenGrabber::FollowedWindow{w.id}, w.frame.width, w.frame.height,
                          windowThumbnailWidth);
      onMain([this, run, id = w.id, image = std::move(image)]() mutable { windowTaken(run, id, std::move(image)); });
    });
  }
}

// The old window pictures stay up until the last answer is in. A window whose grab failed is then
// missing from the new dictionary, even if it had a picture before.
void SourcePreviews::windowTaken(const std::shared_ptr<Run>& run, uint32_t id, std::optional<QImage> image) {
  if (image) run->windows[id] = std::move(*image);
  if (--run->pending == 0) {
    windows_ = std::move(run->windows);
    finish(run);
  }
}

void SourcePreviews::finish(const std::shared_ptr<Run>& run) {
  // A followed window stays redirected until its grabber lets go of it.
  for (auto& worker : workers_)
    worker->queue.async([worker = worker.get()] {
      // Queued directly rather than through `onWorker`, which would open a grabber just to end it.
      if (worker->grabber) worker->grabber->end();
    });
  idle_.start();
  isRefreshing_ = false;
  lastRefresh_ = clock_();
  emit changed();
  // Last, once the state is settled, so `done` may itself start a forced refresh; its work queues
  // up behind the `end` calls above.
  if (run->done) run->done();
}

// The reset is queued so that it follows any work already waiting and happens on the thread that
// uses the grabber. Clearing `tried` lets the next piece of work ask for a new one.
void SourcePreviews::closeGrabbers() {
  for (auto& worker : workers_)
    worker->queue.async([worker = worker.get()] {
      worker->grabber.reset();
      worker->tried = false;
    });
}

void SourcePreviews::onWorker(size_t index, std::function<void(ScreenGrabber*)> work) {
  // The bare pointer stays valid in the task, because the worker's queue is joined before the
  // worker itself goes.
  Worker* worker = workers_[index].get();
  worker->queue.async([worker, work = std::move(work), stopping = stopping_, grabbers = grabbers_] {
    if (*stopping) return;
    if (!worker->tried) {
      // Set before asking, so a factory that returned null isn't asked again for every picture;
      // work gets null until `closeGrabbers` clears the mark.
      worker->tried = true;
      worker->grabber = grabbers();
    }
    work(worker->grabber.get());
  });
}

void SourcePreviews::onMain(std::function<void()> work) {
  if (*stopping_) return;
  // Always queued, so results arrive as separate events, and Qt discards those still pending when
  // this object is destroyed.
  QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

}  // namespace qv
