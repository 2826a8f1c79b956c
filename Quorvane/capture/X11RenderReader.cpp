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

// The format Render gives the root's visual; 0 when the visual is not listed.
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

// Once per connection: the formats, and a picture of the root that includes
// the windows on it, as an image of the root does.
bool X11RenderReader::prepare() {
  if (prepared_) return true;
  if (!x_.hasShm() || !x_.hasSharedPixmaps() || !x_.hasRender() || x_.rootDepth() != 24) return fail();
  xcb_connection_t* c = x_.get();
  XcbReply<xcb_render_query_pict_formats_reply_t> formats(
      xcb_render_query_pict_formats_reply(c, xcb_render_query_pict_formats(c), nullptr));
  if (!formats) return fail();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  xcb_render_pictformat_t rootFormat = visualFormat(*formats, screen->root_visual);
  bool rootWithoutAlpha = false;
  for (auto f = xcb_render_query_pict_formats_formats_iterator(formats.get()); f.rem;
       xcb_render_pictforminfo_next(&f)) {
    if (isArgb32(*f.data)) argbFormat_ = f.data->id;
    if (f.data->id == rootFormat)
      rootWithoutAlpha = f.data->type == XCB_RENDER_PICT_TYPE_DIRECT && f.data->direct.alpha_mask == 0;
  }
  if (!argbFormat_ || !rootFormat || !rootWithoutAlpha) return fail();
  const xcb_render_picture_t picture = xcb_generate_id(c);
  const uint32_t includeInferiors = XCB_SUBWINDOW_MODE_INCLUDE_INFERIORS;
  XcbReply<xcb_generic_error_t> error{xcb_request_check(
      c, xcb_render_create_picture_checked(c, picture, x_.root(), rootFormat, XCB_RENDER_CP_SUBWINDOW_MODE,
                                           &includeInferiors))};
  if (error) return fail();
  rootPicture_ = picture;
  prepared_ = true;
  return true;
}

// A segment's pixmap keeps its size; one of another size (a resized area with
// the same byte count) is made afresh.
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

bool X11RenderReader::read(X11SharedSegments::Segment& segment, const IntRect& region) {
  if (failed_ || region.isEmpty() || size_t(region.width) * size_t(region.height) * 4 > segment.size) return false;
  if (!prepare() || !prepareTarget(segment, region.width, region.height)) return false;
  xcb_connection_t* c = x_.get();
  xcb_render_composite(c, XCB_RENDER_PICT_OP_SRC, rootPicture_, XCB_NONE, segment.picture, int16_t(region.x),
                       int16_t(region.y), 0, 0, 0, 0, uint16_t(region.width), uint16_t(region.height));
  // The server answers in order: once this reply is in, the copy is in memory.
  XcbReply<xcb_get_input_focus_reply_t> done(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return bool(done);
}

}  // namespace qv
