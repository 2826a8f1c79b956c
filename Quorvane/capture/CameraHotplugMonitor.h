#pragma once
// Tells when a camera is plugged in or pulled out: listens to udev's
// video4linux events and emits `camerasChanged`, after which the owner discovers
// the cameras again (the list is never patched in place).
//
// Thread: the main thread; the udev socket is watched by the Qt event loop.

#include <QObject>

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace qv {

class CameraHotplugMonitor : public QObject {
  Q_OBJECT
 public:
  explicit CameraHotplugMonitor(QObject* parent = nullptr);
  ~CameraHotplugMonitor() override;

  // False when udev could not be reached; the monitor then stays silent.
  bool isListening() const { return monitor_ != nullptr; }

 signals:
  void camerasChanged();

 private:
  void drain();

  udev* udev_ = nullptr;
  udev_monitor* monitor_ = nullptr;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qv
