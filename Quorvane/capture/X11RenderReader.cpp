#include "capture/X11RenderReader.h"

#include <xcb/shm.h>

#include <cstdint>

namespace qv {

namespace {

bool isArgb32(const xcb_render_pictforminfo_t& f) {
  const xcb_render_directformat_t& d = f.direct;
  return f.type == XCB_RENDER_PICT_TYPE_DIRECT && f.depth == 32 && d.alpha_shift == 24 && d.alpha_mask == 0xff &&
         d.red_shift == 16 && d.red_mask == 0xff && d.green_shift == 8 && d.green_mask == 0xff && d.blue_shift == 0 &&
         d.blue_mask == 0xff;
}

// The format Render gives a visual; 0 when the visual is not listed.
xcb_render_pictformat_t visualFormat(const xcb_render_query_pict_formats_reply_t& reply, xcb_visualid_t visual) {
  for (auto s = xcb_render_query_pict_formats_screens_iterator(&reply); s.rem; xcb_render_pictscreen_next(&s)) {
    for (auto d = xcb_render_pictscreen_depths_iterator(s.data); d.rem; xcb_render_pictdepth_next(&d)) {
      for (auto v = xcb_render_pictdepth_visuals_iterator(d.data); v.rem; xcb_render_pictvisual_next(&v)) {
        if (v.data->visual == visual) return v.data->format;
      }
    }
  }
  return 0;
}

}  // namespace

X11RenderReader::~X11RenderReader() {
  if (rootPicture_) {
    xcb_render_free_picture(x_.get(), rootPicture_);
    xcb_flush(x_.get());
  }
}

bool X11RenderReader::fail() {
  failed_ = true;
  return false;
}

// Once per connection: the formats, and the 32-bit one every read writes.
bool X11RenderReader::prepare() {
  if (prepared_) return true;
  if (failed_ || !x_.hasShm() || !x_.hasSharedPixmaps() || !x_.hasRender()) return fail();
  xcb_connection_t* c = x_.get();
  formats_.reset(xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
  if (!formats_) return fail();
  for (auto f = xcb_render_query_pict_formats_formats_iterator(formats_.get()); f.rem;
       xcb_render_pictforminfo_next(&f)) {
    if (isArgb32(*f.data)) argbFormat_ = f.data->id;
  }
  if (!argbFormat_) return fail();
  prepared_ = true;
  return true;
}

// The visual's format when it is direct colour without alpha (whose pixels
// Render reads as opaque); 0 otherwise.
xcb_render_pictformat_t X11RenderReader::opaqueFormat(xcb_visualid_t visual) const {
  const xcb_render_pictformat_t format = visualFormat(*formats_, visual);
  for (auto f = xcb_render_query_pict_formats_formats_iterator(formats_.get()); f.rem;
       xcb_render_pictforminfo_next(&f)) {
    if (f.data->id == format)
      return f.data->type == XCB_RENDER_PICT_TYPE_DIRECT && f.data->direct.alpha_mask == 0 ? format : 0;
  }
  return 0;
}

// A segment's pixmap keeps its size; one of another size (a resized window or
// an area with the same byte count) is made afresh.
bool X11RenderReader::prepareTarget(X11SharedSegments::Segment& segment, int width, int height) {
  if (segment.picture && segment.pixmapWidth == width && segment.pixmapHeight == height) return true;
  xcb_connection_t* c = x_.get();
  if (segment.picture) xcb_render_free_picture(c, segment.picture);
  if (segment.pixmap) xcb_free_pixmap(c, segment.pixmap);
  segment.picture = segment.pixmap = 0;
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  XcbReply<xcb_generic_error_t> pixmapError{xcb_request_check(
      c, xcb_shm_create_pixmap_checked(c, pixmap, x_.root(), uint16_t(width), uint16_t(height), 32, segment.id, 0))};
  if (pixmapError) return fail();
  segment.pixmap = pixmap;
  const xcb_render_picture_t picture = xcb_generate_id(c);
  XcbReply<xcb_generic_error_t> pictureError{
      xcb_request_check(c, xcb_render_create_picture_checked(c, picture, pixmap, argbFormat_, 0, nullptr))};
  if (pictureError) return fail();
  segment.picture = picture;
  segment.pixmapWidth = width;
  segment.pixmapHeight = height;
  return true;
}

// Windows are read with the windows on them, as an image of them shows. The
// root's picture is kept; others are made for one read (a followed window's
// pixmap is named afresh for every picture).
xcb_render_picture_t X11RenderReader::pictureOf(xcb_drawable_t drawable, xcb_render_pictformat_t format) {
  if (drawable == x_.root() && rootPicture_) return rootPicture_;
  xcb_connection_t* c = x_.get();
  const xcb_render_picture_t picture = xcb_generate_id(c);
  const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
  xcb_render_create_picture(c, picture, drawable, format, XCB_RENDER_CP_SUBWINDOW_MODE, &includeInferiors);
  if (drawable == x_.root()) rootPicture_ = picture;
  return picture;
}

bool X11RenderReader::read(X11SharedSegments::Segment& segment, xcb_drawable_t drawable, xcb_visualid_t visual,
                           const IntRect& area) {
  if (area.isEmpty() || size_t(area.width) * size_t(area.height) * 4 > segment.size) return false;
  if (!prepare()) return false;
  const xcb_render_pictformat_t format = opaqueFormat(visual);
  if (!format || !prepareTarget(segment, area.width, area.height)) return false;
  xcb_connection_t* c = x_.get();
  const xcb_render_picture_t source = pictureOf(drawable, format);
  const xcb_void_cookie_t copied =
      xcb_render_composite_checked(c, XCB_RENDER_PICT_OP_SRC, source, XCB_NONE, segment.picture, int16_t(area.x),
                                   int16_t(area.y), 0, 0, 0, 0, uint16_t(area.width), uint16_t(area.height));
  if (source != rootPicture_) xcb_render_free_picture(c, source);
  // The server answers in order: once the check is back, the copy is in memory.
  XcbReply<xcb_generic_error_t> error{xcb_request_check(c, copied)};
  // The root never goes away: a refused read of it won't be tried again.
  if (error && drawable == x_.root()) return fail();
  return !error;
}

}  // namespace qv
