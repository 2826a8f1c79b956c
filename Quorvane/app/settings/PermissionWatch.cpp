#include "app/settings/PermissionWatch.h"

#include <QMetaObject>
#include <QThreadPool>

#include <mutex>

namespace qv {
namespace {

// A read can wait seconds for a hanging sound server. Qt's image conversions
// and scaling split their work over the global pool and wait for it on the
// main thread: on one core that pool has one thread, so a read there would
// stall the window for as long as the read waits.
Q_GLOBAL_STATIC(QThreadPool, readers)

}  // namespace

// What a read in flight shares with the watch: the watch is cleared, under the
// lock, when it goes, so a late answer finds nobody to post to.
struct PermissionWatch::Shared {
  std::mutex lock;
  PermissionWatch* watch = nullptr;
  std::function<PermissionState()> read;
};

PermissionWatch::PermissionWatch(std::function<PermissionState()> read,
                                 std::function<void(const PermissionState&)> onRead, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), onRead_(std::move(onRead)) {
  shared_->watch = this;
  shared_->read = std::move(read);
}

PermissionWatch::~PermissionWatch() {
  const std::lock_guard<std::mutex> hold(shared_->lock);
  shared_->watch = nullptr;
}

void PermissionWatch::request() {
  if (reading_) {
    again_ = true;
    return;
  }
  start();
}

void PermissionWatch::start() {
  reading_ = true;
  again_ = false;
  readers()->start([shared = shared_] {
    const PermissionState state = shared->read ? shared->read() : PermissionState{};
    const std::lock_guard<std::mutex> hold(shared->lock);
    // Posted to the watch's own thread; dropped with the watch if it goes first.
    if (PermissionWatch* watch = shared->watch)
      QMetaObject::invokeMethod(watch, [watch, state] { watch->arrived(state); }, Qt::QueuedConnection);
  });
}

void PermissionWatch::arrived(const PermissionState& state) {
  if (again_) {
    start();
  } else {
    reading_ = false;
  }
  if (onRead_) onRead_(state);
}

}  // namespace qv
