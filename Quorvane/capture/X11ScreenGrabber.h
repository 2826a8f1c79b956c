#pragma once
// The X11 screen grabber: RandR monitors as displays, the top-level window list,
// MIT-SHM images of a desktop region, Composite pixmaps of a followed window (so
// it can move, be covered or resize), DAMAGE to tell when nothing has changed, and
// XFixes for the pointer's position and picture. The pointer itself is never in a
// picture. Through MIT-SHM a grabbed frame is the server's picture itself, not a
// copy (X11SharedSegments.h); where it can, the server also makes a screen's
// picture opaque as it writes it (X11RenderReader.h).
//
// Thread: owns its own X connection; used by one thread at a time. Its frames
// may be let go on any thread, also after the grabber is gone.

#include "capture/ScreenGrabber.h"
#include "capture/X11Connection.h"
#include "capture/X11RenderReader.h"
#include "capture/X11SharedSegments.h"
#include "imaging/PixelBufferPool.h"

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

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
  // One picture's packed rows, in shared memory or in the server's reply.
  struct Pixels {
    uint8_t* bytes = nullptr;
    int width = 0;
    int height = 0;
    bool opaque = true;  // depth 24: the fourth byte is undefined
    bool alphaSet = false;  // the server already set it
    std::shared_ptr<X11SharedSegments::Segment> segment;
    XcbReply<xcb_get_image_reply_t> reply;
    explicit operator bool() const { return bytes != nullptr; }
  };
  // Where a picture is read into: a segment of its own that becomes the frame,
  // or one scratch segment reused for pictures that are scaled at once.
  enum class Into { frame, scratch };

  std::optional<Window> describe(xcb_window_t id);
  xcb_window_t clientOf(xcb_window_t topLevel);
  bool ownedByThisProcess(xcb_window_t id);
  bool hasSpecialType(xcb_window_t id);
  void drainEvents();
  std::shared_ptr<X11SharedSegments::Segment> segmentFor(int width, int height, Into into);
  Pixels readImage(xcb_drawable_t drawable, int x, int y, int width, int height, Into into);
  Pixels readRendered(xcb_drawable_t drawable, xcb_visualid_t visual, const IntRect& area);
  Pixels capture(Into into);
  PixelBuffer copied(const uint8_t* bytes, int width, int height, bool opaque);
  static PixelBuffer scaled(const uint8_t* bytes, int width, int height, bool opaque, int toWidth, int toHeight);
  static PixelBuffer doubled(const uint8_t* bytes, int width, int height, bool opaque);
  std::optional<CursorImage> cursorShape(const xcb_xfixes_get_cursor_image_reply_t& reply);

  std::unique_ptr<X11Connection> x_;
  bool sharedMemory_ = true;
  X11SharedSegments segments_;
  X11RenderReader renderReader_;
  std::shared_ptr<X11SharedSegments::Segment> scratch_;
  std::unique_ptr<PixelBufferPool> pool_;
  Source source_;
  bool capturing_ = false;
  bool changed_ = true;
  uint32_t damage_ = 0;
  xcb_window_t redirected_ = XCB_NONE;
  xcb_visualid_t windowVisual_ = XCB_NONE;  // the followed window's
  std::optional<CursorImage> lastCursor_;
  std::optional<xcb_xfixes_get_cursor_image_cookie_t> pendingPointer_;
};

}  // namespace qv
