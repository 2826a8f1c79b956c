#pragma once
// The X11 screen grabber: RandR monitors as displays, the top-level window list,
// MIT-SHM images of a desktop region, Composite pixmaps of a followed window (so
// it can move, be covered or resize), DAMAGE to tell when nothing has changed, and
// XFixes for the pointer's position and picture. The pointer itself is never in a picture.
//
// Thread: owns its own X connection; used by one thread at a time.

#include "capture/ScreenGrabber.h"
#include "capture/X11Connection.h"
#include "imaging/PixelBufferPool.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <functional>

namespace qv {

class X11ScreenGrabber final : public ScreenGrabber {
 public:
  // Without `sharedMemory` every picture comes through the connection itself
  // (as with a server that lacks MIT-SHM).
  explicit X11ScreenGrabber(std::unique_ptr<X11Connection> connection, bool sharedMemory = true);
  ~X11ScreenGrabber() override;

  std::vector<Display> displays() override;
  std::vector<Window> windows() override;
  std::optional<IntRect> windowFrame(uint32_t id) override;
  std::optional<Pointer> pointer() override;
  std::optional<Pointer> pointerOneBehind() override;

  std::optional<AppError> begin(const Source& source) override;
  bool waitForChange(std::chrono::milliseconds timeout) override;
  PixelBuffer grab() override;
  PixelBuffer grabScaled(int width, int height) override;
  void end() override;

  // The bytes of a width × height picture at 32 bits per pixel; 0 for an empty size.
  static size_t imageBytes(int width, int height);

 private:
  struct SharedImage;

  // Turns the server's packed rows of one picture into a buffer.
  using PixelsUse = std::function<PixelBuffer(const uint8_t* bytes)>;
  using PictureUse = std::function<PixelBuffer(const uint8_t* bytes, int width, int height, bool opaque)>;

  std::optional<Window> describe(xcb_window_t id);
  xcb_window_t clientOf(xcb_window_t topLevel);
  bool ownedByThisProcess(xcb_window_t id);
  bool hasSpecialType(xcb_window_t id);
  void drainEvents();
  bool ensureImage(int width, int height);
  PixelBuffer readImage(xcb_drawable_t drawable, int x, int y, int width, int height, const PixelsUse& use);
  PixelBuffer capture(const PictureUse& use);
  PixelBuffer copied(const uint8_t* bytes, int width, int height, bool opaque);
  static PixelBuffer scaled(const uint8_t* bytes, int width, int height, bool opaque, int toWidth, int toHeight);
  static PixelBuffer doubled(const uint8_t* bytes, int width, int height, bool opaque);
  std::optional<CursorImage> cursorShape(const xcb_xfixes_get_cursor_image_reply_t& reply);

  std::unique_ptr<X11Connection> x_;
  bool sharedMemory_ = true;
  std::unique_ptr<SharedImage> image_;
  std::unique_ptr<PixelBufferPool> pool_;
  Source source_;
  bool capturing_ = false;
  bool changed_ = true;
  uint32_t damage_ = 0;
  xcb_window_t redirected_ = XCB_NONE;
  std::optional<CursorImage> lastCursor_;
  std::optional<xcb_xfixes_get_cursor_image_cookie_t> pendingPointer_;
};

}  // namespace qv
