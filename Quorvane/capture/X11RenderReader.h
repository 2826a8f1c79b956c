#pragma once
// Reads a region of the root window into a shared segment through Render
// rather than as an image. A depth-24 screen leaves each pixel's fourth byte
// undefined; copied into a 32-bit ARGB pixmap over the segment, the server sets
// it as it copies, so a frame needs no pass of its own over the whole picture
// to be opaque. The server's work is the same single copy an image read does.
// Only where the server offers Render and pixmaps over shared memory and the
// root is a depth-24 direct-colour window; elsewhere `usable()` turns false
// and images are read as before.
//
// Thread: the owner's, the one that uses the connection.

#include "capture/X11Connection.h"
#include "capture/X11SharedSegments.h"
#include "imaging/PlacedImage.h"

#include <xcb/render.h>

namespace qv {

class X11RenderReader {
 public:
  explicit X11RenderReader(X11Connection& x) : x_(x) {}
  ~X11RenderReader();
  X11RenderReader(const X11RenderReader&) = delete;
  X11RenderReader& operator=(const X11RenderReader&) = delete;

  // False once this server was found unable to read this way.
  bool usable() const { return !failed_; }
  // Copies `region` of the root into `segment` (rows packed, 4 bytes a pixel,
  // every fourth byte 0xFF) and waits until the server has written it; false
  // when it can't.
  bool read(X11SharedSegments::Segment& segment, const IntRect& region);

 private:
  bool prepare();
  bool prepareTarget(X11SharedSegments::Segment& segment, int width, int height);
  bool fail();

  X11Connection& x_;
  bool prepared_ = false;
  bool failed_ = false;
  xcb_render_pictformat_t argbFormat_ = 0;
  xcb_render_picture_t rootPicture_ = 0;
};

}  // namespace qv
