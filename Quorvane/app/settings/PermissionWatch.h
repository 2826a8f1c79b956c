#pragma once
// Reads what the desktop grants away from the main thread: one read may wait
// up to two seconds for a sound server that hangs, and the setup and the
// Permissions page read every second. One read runs at a time; a request made
// while one runs is answered by another read that starts after it.
//
// Thread: make, request and destroy on the main thread. `read` runs on a thread
// of the watches' own pool (never Qt's global one, which the main thread waits
// on) and may still run after the watch is gone, so it must reach only what
// lives as long as the program (the desktop's probe and capture access do).
// `onRead` runs on the main thread, never after the watch is destroyed.

#include "capture/PermissionProbe.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qv {

class PermissionWatch : public QObject {
 public:
  PermissionWatch(std::function<PermissionState()> read, std::function<void(const PermissionState&)> onRead,
                  QObject* parent = nullptr);
  ~PermissionWatch() override;

  // Reads again (after the running read, if one runs).
  void request();
  // A read runs or another is due: what is shown may be older than a change.
  bool isReading() const { return reading_; }

 private:
  struct Shared;
  void start();
  void arrived(const PermissionState& state);

  std::shared_ptr<Shared> shared_;
  std::function<void(const PermissionState&)> onRead_;
  bool reading_ = false;
  bool again_ = false;
};

}  // namespace qv
