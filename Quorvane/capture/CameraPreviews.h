#pragma once
// One still picture of every camera for the camera picker, each taken through a
// short capture of its own: the eighth frame (or the first later one with a
// picture), given up after 3 seconds. Refreshes run one camera after another and
// at most once every 4 seconds unless forced; a request during a refresh is
// dropped.
//
// Thread: the main thread (the Qt event loop); each snapshot runs its camera on
// its own "…camera-preview" queue and reports back to the main thread.

#include "capture/CameraDiscovery.h"
#include "platform/SerialQueue.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace qv {

class CameraPreviews : public QObject {
  Q_OBJECT
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // Runs `task` once, `delay` from now, on any thread.
  using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> task)>;

  static constexpr std::chrono::milliseconds snapshotTimeout{3000};
  static constexpr std::chrono::milliseconds refreshInterval{4000};
  static constexpr int stillFrame = 8;  // the first seven frames are thrown away

  class Snapshotter;

  // Defaults: the steady clock and Qt timers on the main thread.
  explicit CameraPreviews(CameraDiscovery discovery, Clock clock = {}, Scheduler scheduler = {});
  ~CameraPreviews() override;

  // The process-wide instance over the system's cameras.
  static CameraPreviews& shared();

  // The latest still of each camera by unique identifier; laid out at half size
  // (device pixel ratio 2), holding all the frame's pixels.
  const std::map<QString, QImage>& images() const { return images_; }
  bool isRefreshing() const { return isRefreshing_; }
  // Stores a picture of a camera taken elsewhere (the picker's live picture of
  // the current camera), replacing its still.
  void setImage(const QString& cameraID, QImage image);

  // Takes stills of every camera but `excluding`. Returns at once; `done` runs on
  // the main thread when the refresh ends, or right away when it doesn't run.
  void refresh(const std::optional<QString>& excluding, bool force, std::function<void()> done = {});

 signals:
  void changed();

 private:
  void snapshotNext(std::vector<std::shared_ptr<CameraDevice>> remaining, std::optional<QString> excluding,
                    std::function<void()> done);
  void finishRefresh(const std::function<void()>& done);

  CameraDiscovery discovery_;
  Clock clock_;
  Scheduler scheduler_;
  std::map<QString, QImage> images_;
  bool isRefreshing_ = false;
  std::optional<std::chrono::steady_clock::time_point> lastRefresh_;  // none: the distant past
  std::shared_ptr<Snapshotter> current_;
};

// One still of one camera. Its frame count and pending completion live on its own
// queue, so exactly one completion happens: from the frame path or the timeout.
class CameraPreviews::Snapshotter : public std::enable_shared_from_this<Snapshotter> {
 public:
  using Completion = std::function<void(std::optional<QImage>)>;

  explicit Snapshotter(Scheduler scheduler);
  ~Snapshotter();

  // Opens `camera` at its smallest format and calls `completion` (on the
  // snapshot queue) with the still, or with nothing.
  void run(std::shared_ptr<CameraDevice> camera, Completion completion);

 private:
  void receive(const CameraSample& sample);
  void finish(std::optional<QImage> result);

  Scheduler scheduler_;
  std::shared_ptr<CameraDevice> camera_;
  int frames_ = 0;
  Completion continuation_;
  SerialQueue queue_;  // last: drained before the state above goes
};

}  // namespace qv
