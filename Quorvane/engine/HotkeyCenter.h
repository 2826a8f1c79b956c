#pragma once
// The registry of global hot keys: owns the window system's grabs and runs the
// handler of a pressed chord on the main thread. One shared instance for the
// application; tests may make their own.
//
// Threads: every operation on the main thread. The grabber reports presses on
// its event thread; they hop to the main thread before any handler runs, and
// none arrives once the center is gone.

#include "capture/X11KeyGrabber.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace qv {

class HotkeyCenter : public QObject {
  Q_OBJECT
 public:
  // Made on first use, on the main thread; lives until the application ends.
  static HotkeyCenter& shared();

  explicit HotkeyCenter(QObject* parent = nullptr);
  ~HotkeyCenter() override;

  // True when the chord is now grabbed. A refused chord's handler is kept but
  // can never run. The window-system connection is opened on the first call.
  bool registerKey(KeyChord chord, std::function<void()> handler);
  // Releases every grab and forgets every handler; ids are never reused.
  void unregisterAll();
  // Runs the handler registered under `id`, if any.
  void fire(uint32_t id);

 private:
  std::map<uint32_t, std::function<void()>> handlers_;
  bool installed_ = false;
  uint32_t nextID_ = 1;
  std::unique_ptr<X11KeyGrabber> grabber_;
};

}  // namespace qv
