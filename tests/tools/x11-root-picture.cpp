// Test helper: gives the X server's root window a one-colour background picture
// the way desktop setters do: a pixmap kept after this client leaves, named in
// _XROOTPMAP_ID and ESETROOT_PMAP_ID, and painted as the root's background.
// Usage: x11-root-picture RRGGBB, or x11-root-picture none to give the root
// its default background back and free the pictures left behind.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
  std::free(r);
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s RRGGBB\n", argv[0]);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (std::string(argv[1]) == "none") {
    const uint32_t none = XCB_BACK_PIXMAP_NONE;  // the server's default, for the root
    xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &none);
    xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) xcb_delete_property(c, screen->root, atom(c, name));
    xcb_kill_client(c, XCB_KILL_ALL_TEMPORARY);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
    return 0;
  }
  const uint32_t colour = uint32_t(std::stoul(argv[1], nullptr, 16));
  const xcb_pixmap_t pixmap = xcb_generate_id(c);
  xcb_create_pixmap(c, screen->root_depth, pixmap, screen->root, screen->width_in_pixels, screen->height_in_pixels);
  const xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, pixmap, XCB_GC_FOREGROUND, &colour);
  const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
  xcb_poly_fill_rectangle(c, pixmap, gc, 1, &all);
  for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"})
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom(c, name), XCB_ATOM_PIXMAP, 32, 1, &pixmap);
  xcb_change_window_attributes(c, screen->root, XCB_CW_BACK_PIXMAP, &pixmap);
  xcb_clear_area(c, 0, screen->root, 0, 0, 0, 0);
  // The pixmap outlives this client, as a setter's does.
  xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
  xcb_free_gc(c, gc);
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // a round trip: all of it arrived
  xcb_disconnect(c);
  return 0;
}
