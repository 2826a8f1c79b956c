#pragma once
// Reads pixels of a drawable into a shared segment through Render rather than
// as an image. A depth-24 screen or window leaves each pixel's fourth byte
// undefined; copied into a 32-bit ARGB pixmap over the segment, the server sets
// it as it copies, so a frame needs no pass of its own over the whole picture
// to be opaque. The server's work is the same single copy an image read does.
// Only where the server offers Render and pixmaps over shared memory, and only
// for drawables of a direct-colour visual without alpha; elsewhere `read`
// says no and images are read as before.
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
  // Copies `area` of `drawable` (a window, with the windows on it, or a
  // pixmap), whose pixels are of `visual`, into `segment`: rows packed, 4
  // bytes a pixel, every fourth byte 0xFF. Returns once the server has written
  // them; false when it can't (the drawable is gone, its visual has alpha).
  bool read(X11SharedSegments::Segment& segment, xcb_drawable_t drawable, xcb_visualid_t visual, const IntRect& area);

 private:
  bool prepare();
  xcb_render_pictformat_t opaqueFormat(xcb_visualid_t visual) const;
  bool prepareTarget(X11SharedSegments::Segment& segment, int width, int height);
  xcb_render_picture_t pictureOf(xcb_drawable_t drawable, xcb_render_pictformat_t format);
  bool fail();

  X11Connection& x_;
  bool prepared_ = false;
  bool failed_ = false;
  XcbReply<xcb_render_query_pict_formats_reply_t> formats_;
  xcb_render_pictformat_t argbFormat_ = 0;
  xcb_render_picture_t rootPicture_ = 0;
};

}  // namespace qv
