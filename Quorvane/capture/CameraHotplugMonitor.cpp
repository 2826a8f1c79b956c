/*
 * Waits on a udev socket through a Qt notifier and turns queued device events into one signal; if
 * setup fails, monitor_ stays null and no notifier is made.
 */
#include "capture/CameraHotplugMonitor.h"

#include <QSocketNotifier>

#include <libudev.h>

#include <cstring>

namespace qv {

CameraHotplugMonitor::CameraHotplugMonitor(QObject* parent) : QObject(parent) {
  udev_ = udev_new();
  if (!udev_) return;
  monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
  if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "video4linux", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor_) < 0) {
    if (monitor_) udev_monitor_unref(monitor_);
    monitor_ = nullptr;
    return;
  }
  notifier_ = new QSocketNotifier(udev_monitor_get_fd(monitor_), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CameraHotplugMonitor::drain);
}

CameraHotplugMonitor::~CameraHotplugMonitor() {
  // Goes first because it watches the monitor's descriptor, which the unref below can close.
  delete notifier_;
  if (monitor_) udev_monitor_unref(monitor_);
  if (udev_) udev_unref(udev_);
}

void CameraHotplugMonitor::drain() {
  bool changed = false;
  // Empties the queue before emitting, so a camera that adds two nodes causes one signal if both
  // events are waiting.
  while (udev_device* device = udev_monitor_receive_device(monitor_)) {
    const char* action = udev_device_get_action(device);
    if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0)) changed = true;
    udev_device_unref(device);
  }
  if (changed) emit camerasChanged();
}

}  // namespace qv
