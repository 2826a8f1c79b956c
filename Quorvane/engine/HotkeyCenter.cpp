#include "engine/HotkeyCenter.h"

#include <QCoreApplication>

namespace qv {

HotkeyCenter& HotkeyCenter::shared() {
  static HotkeyCenter* center = new HotkeyCenter(QCoreApplication::instance());
  return *center;
}

HotkeyCenter::HotkeyCenter(QObject* parent) : QObject(parent) {}

// The grabber is destroyed first (declared last), joining its event thread;
// presses already queued to the main thread are dropped with this object.
HotkeyCenter::~HotkeyCenter() = default;

bool HotkeyCenter::registerKey(KeyChord chord, std::function<void()> handler) {
  if (!installed_) {
    grabber_ = std::make_unique<X11KeyGrabber>();
    grabber_->onPress = [this](uint32_t id) {
      QMetaObject::invokeMethod(this, [this, id] { fire(id); }, Qt::QueuedConnection);
    };
    grabber_->start();
    installed_ = true;
  }
  const uint32_t id = nextID_++;
  handlers_[id] = std::move(handler);
  return grabber_->grab(id, chord);
}

void HotkeyCenter::unregisterAll() {
  if (grabber_) grabber_->ungrabAll();
  handlers_.clear();
}

void HotkeyCenter::fire(uint32_t id) {
  auto it = handlers_.find(id);
  if (it == handlers_.end()) return;
  // A handler may re-register and so replace the map; run a copy.
  const std::function<void()> handler = it->second;
  if (handler) handler();
}

}  // namespace qv
