#pragma once
// The drawing window's hands: an invisible X window (input only) over one
// screen, above every other, that takes the pointer with a crosshair and, in
// draw mode, the keyboard. Being input only, it hides nothing: what is drawn
// shows in a window of its own that lets every click through, so no desktop
// needs a compositing manager for the strokes to float over it.
//
// Thread: main; the handlers run on it, from the application's event loop.

#include <QAbstractNativeEventFilter>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <functional>

namespace qv {

class OverlayInput : public QAbstractNativeEventFilter {
 public:
  static constexpr uint32_t escapeKeysym = 0xff1b;

  // `screen`: the screen's place on the desktop, in pixels.
  explicit OverlayInput(const QRect& screen);
  ~OverlayInput() override;
  OverlayInput(const OverlayInput&) = delete;
  OverlayInput& operator=(const OverlayInput&) = delete;

  // Puts the window over everything; with `keyboard`, gives it the focus too
  // (handed back to where it was at release).
  void take(bool keyboard);
  void release();
  bool isTaking() const { return taking_; }
  uint32_t windowId() const { return window_; }

  // Points in the window's own top-left space.
  std::function<void(QPointF)> onPress, onDrag, onRelease;
  std::function<void()> onRightPress;
  std::function<void(uint32_t keysym, bool shift)> onKey;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  QRect screen_;
  uint32_t window_ = 0;
  uint32_t cursor_ = 0;
  uint32_t focusBefore_ = 0;
  bool taking_ = false;
  bool keyboard_ = false;
  bool leftDown_ = false;
};

}  // namespace qv
