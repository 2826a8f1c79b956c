#pragma once
// Global hot keys on X11: passive key grabs on the root window, through a
// connection of its own. Each chord is grabbed as written and with Num Lock
// and Caps Lock held, so a lit lock key doesn't swallow it. A chord another
// client already holds is refused (BadAccess) on its own; the others still work.
//
// Threads: grab/ungrab from one thread at a time (the engine's main thread).
// `onPress` runs on this object's event thread ("hotkeys"), which `stop()` and
// the destructor join; after they return it never runs again.

#include "capture/X11Connection.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qv {

// X core modifier bits, as in the key event's state.
namespace XModifier {
inline constexpr uint16_t shift = 0x0001;    // ShiftMask
inline constexpr uint16_t lock = 0x0002;     // LockMask (Caps Lock)
inline constexpr uint16_t control = 0x0004;  // ControlMask
inline constexpr uint16_t alt = 0x0008;      // Mod1Mask
inline constexpr uint16_t super = 0x0040;    // Mod4Mask
}  // namespace XModifier

// A key (an X keysym, e.g. 0x31 for "1", 0x72 for "r") with its modifiers.
struct KeyChord {
  uint32_t keysym = 0;
  uint16_t modifiers = 0;
  friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

class X11KeyGrabber {
 public:
  // Connects to $DISPLAY; without a display (a Wayland-only session) or with a
  // refused connection, every grab is refused.
  X11KeyGrabber();
  ~X11KeyGrabber();
  X11KeyGrabber(const X11KeyGrabber&) = delete;
  X11KeyGrabber& operator=(const X11KeyGrabber&) = delete;

  // Event thread: the id of a grabbed chord that was pressed. Set before start().
  std::function<void(uint32_t id)> onPress;

  bool connected() const { return connection_ != nullptr; }
  // Starts the event thread; does nothing without a connection or when running.
  void start();
  // Joins the event thread. Grabs stay until ungrabbed or destroyed.
  void stop();

  // True when the chord (and its lock variants) is now held for `id`. A refused
  // chord leaves nothing grabbed.
  bool grab(uint32_t id, KeyChord chord);
  void ungrab(uint32_t id);
  void ungrabAll();

  // The modifier bit Num Lock sets on this server (Mod2 on almost every keymap).
  uint16_t numLockMask() const { return numLock_; }

 private:
  struct Grab {
    uint8_t keycode;
    uint16_t modifiers;
  };
  void eventLoop();
  void dispatch(uint8_t keycode, uint16_t state);
  std::vector<uint16_t> variants(uint16_t modifiers) const;
  void release(const Grab& g);

  std::unique_ptr<X11Connection> x11_;  // owns the connection below
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint16_t numLock_ = 0x0010;
  xcb_key_symbols_t* symbols_ = nullptr;

  std::mutex lock_;                 // guards grabs_
  std::map<uint32_t, Grab> grabs_;  // id → grab

  int wakeFd_ = -1;
  std::thread thread_;
};

}  // namespace qv
