#pragma once
// The window-system side of screen capture: what displays and windows exist, and
// the pixels of one region or one window. One backend per window system
// (X11ScreenGrabber); `makeScreenGrabber` is the one place that chooses.
//
// Thread: a grabber is used by one thread at a time. Listing grabbers live on the
// caller's thread; a capturing grabber lives on the screen source's capture thread.

#include "imaging/CursorImage.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "platform/AppError.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace qv {

class ScreenGrabber {
 public:
  // A monitor as the window system reports it, in global pixels from the
  // top-left corner of the whole desktop.
  struct Display {
    uint32_t id = 0;
    QString name;
    IntRect frame;
    friend bool operator==(const Display&, const Display&) = default;
  };

  // An on-screen top-level window, front-most first.
  struct Window {
    uint32_t id = 0;
    QString title;             // empty when it has none
    QString app;               // the owning program's class name, empty when unknown
    IntRect frame;             // global pixels from the desktop's top-left corner
    bool normalLayer = true;   // false for docks, desktops, menus and other special windows
    bool ownProcess = false;   // made by this program
    friend bool operator==(const Window&, const Window&) = default;
  };

  // What to capture: a rectangle of the desktop, or one window followed
  // wherever it goes.
  struct Region {
    IntRect frame;
  };
  struct FollowedWindow {
    uint32_t id = 0;
  };
  using Source = std::variant<Region, FollowedWindow>;

  virtual ~ScreenGrabber() = default;

  virtual std::vector<Display> displays() = 0;
  virtual std::vector<Window> windows() = 0;
  // One window's current frame; nothing when it is gone.
  virtual std::optional<IntRect> windowFrame(uint32_t id) = 0;
  // Where the pointer is (global pixels from the desktop's top-left corner) and,
  // when the window system tells, the picture it shows there.
  struct Pointer {
    Point location;
    std::optional<CursorImage> shape;
  };
  // The pointer now, in one request to the window system; nothing when it
  // can't be read.
  virtual std::optional<Pointer> pointer() = 0;
  // The answer to the request the previous call sent, sending the next one, so
  // a caller that asks every frame never waits for the window system and sees
  // the pointer one call late. The first call waits for a fresh answer.
  virtual std::optional<Pointer> pointerOneBehind() { return pointer(); }

  // Prepares capture of `source`; an error when it can't be captured.
  virtual std::optional<AppError> begin(const Source& source) = 0;
  // Waits until the captured picture may have changed or `timeout` has passed;
  // true when there is something new since the last grab (always before the
  // first grab).
  virtual bool waitForChange(std::chrono::milliseconds timeout) = 0;
  // The current picture as BGRA; null when the source is gone.
  virtual PixelBuffer grab() = 0;
  // The current picture scaled to width × height as `resized` scales; null when
  // the source is gone. A backend may scale straight from the window system's
  // memory, without a full-size copy, and may double a picture's size exactly
  // by repeating each pixel.
  virtual PixelBuffer grabScaled(int width, int height);
  // Lets go of the source `begin` prepared (a followed window is released); the
  // grabber stays ready for the next `begin`.
  virtual void end() {}
};

// The grabber for this session's window system, or the sentence that says why
// screens can't be captured here (no display server, a Wayland session).
std::variant<std::unique_ptr<ScreenGrabber>, AppError> makeScreenGrabber();

}  // namespace qv
