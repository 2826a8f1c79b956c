#pragma once
// Still thumbnails of the displays and of the first windows on offer, for the
// screen-source picker's tiles, keyed by display and window number. One object
// serves the whole run, so thumbnails taken for one opening of the picker are
// there the next time. A refresh lists what can be captured, takes one picture
// of each display (one after another), then of each kept window (spread over a
// few workers, each with its own window-system connection), and replaces both
// dictionaries whole. A refresh while one runs is dropped, forced or not; one
// that is not forced runs only more than 2 s after the end of the last. A failed
// listing keeps both dictionaries. The workers keep their window-system
// connections and shared memory for a while after a refresh, as making them
// afresh costs more than the pictures themselves; they let go of every window.
//
// Our own windows get no thumbnail, but X11 can't leave them out of a display's
// picture: a display thumbnail shows whatever is on that part of the screen.
//
// Threads: every call, the fields and `changed` on the main thread; listing and
// pictures on the workers, their results merged on the main thread. The
// destructor drops work not yet started and joins the pictures in flight.

#include "capture/ScreenGrabber.h"
#include "platform/AppError.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace qv {

class SerialQueue;

class SourcePreviews : public QObject {
  Q_OBJECT
 public:
  struct Content {
    std::vector<ScreenGrabber::Display> displays;
    std::vector<ScreenGrabber::Window> windows;  // listing order, front-most first
  };
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // A grabber for one worker, made on that worker; null when none can be made.
  using GrabberFactory = std::function<std::unique_ptr<ScreenGrabber>()>;
  // What can be captured, read through the first worker's grabber. Worker thread.
  using Lister = std::function<std::variant<Content, AppError>(ScreenGrabber&)>;

  static constexpr std::chrono::milliseconds refreshInterval{2000};
  static constexpr double displayThumbnailWidth = 480;
  static constexpr double windowThumbnailWidth = 320;
  static constexpr size_t windowThumbnailLimit = 40;
  static constexpr int workerCount = 4;
  // How long the workers' grabbers stay open after a refresh.
  static constexpr std::chrono::seconds grabberIdleTime{30};

  // Empty arguments: the window system's grabber, its own listing, the steady clock.
  explicit SourcePreviews(GrabberFactory grabbers = {}, Lister lister = {}, Clock clock = {},
                          QObject* parent = nullptr);
  ~SourcePreviews() override;

  // The run's instance, made on first use and ended with the application object.
  static SourcePreviews& shared();

  const std::map<uint32_t, QImage>& displays() const { return displays_; }
  const std::map<uint32_t, QImage>& windows() const { return windows_; }
  bool isRefreshing() const { return isRefreshing_; }

  // Brings both dictionaries up to date. Returns at once; `done` runs on the
  // main thread when the refresh ends, or right away when it doesn't run.
  void refresh(bool force, std::function<void()> done = {});

  // The windows that get a thumbnail: normal layer, wider than 120 and taller
  // than 80 (strictly), not ours, the first 40 in listing order.
  static std::vector<ScreenGrabber::Window> thumbnailWindows(const std::vector<ScreenGrabber::Window>& windows);
  // The pixel size of the thumbnail of a width × height (points) source no
  // wider than `maxWidth` points: twice the scaled size, fractions dropped,
  // at least 2 each way. Empty for a source without area.
  static QSize thumbnailPixels(double width, double height, double maxWidth);
  // One picture of `source` (width × height points) at that size, with device
  // pixel ratio 2; nothing when the source is empty or can't be grabbed.
  static std::optional<QImage> thumbnail(ScreenGrabber& grabber, const ScreenGrabber::Source& source, double width,
                                         double height, double maxWidth);

 signals:
  // `displays`, `windows` or `isRefreshing` changed.
  void changed();

 private:
  struct Worker;
  struct Run;

  void listed(const std::shared_ptr<Run>& run, std::variant<Content, AppError> listing);
  void displaysTaken(const std::shared_ptr<Run>& run, std::map<uint32_t, QImage> displays);
  void windowTaken(const std::shared_ptr<Run>& run, uint32_t id, std::optional<QImage> image);
  void finish(const std::shared_ptr<Run>& run);
  void closeGrabbers();
  // Runs `work` with the worker's grabber (null when it has none) on that worker.
  void onWorker(size_t index, std::function<void(ScreenGrabber*)> work);
  // Runs `work` here on the main thread; dropped once this object is gone.
  void onMain(std::function<void()> work);

  GrabberFactory grabbers_;
  Lister lister_;
  Clock clock_;
  std::map<uint32_t, QImage> displays_;
  std::map<uint32_t, QImage> windows_;
  bool isRefreshing_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastRefresh_;  // none: the distant past
  QTimer idle_;  // closes the grabbers once no refresh has come for a while
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::vector<std::unique_ptr<Worker>> workers_;  // last: joined first
};

}  // namespace qv
