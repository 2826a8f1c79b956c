// Test helper: opens plain X11 windows with known pictures and keeps them until
// it is killed. Each argument is one window, "title:WxH+X+Y:RRGGBB:RRGGBB[:tick]":
// the window is filled with the first colour and its top-left quarter with the
// second; with "tick" it repaints itself ten times a second, so it keeps sending
// damage. Prints "ready" once every window is mapped and painted.
#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Spec {
  std::string title;
  int width = 0, height = 0, x = 0, y = 0;
  uint32_t fill = 0, corner = 0;
  bool tick = false;
  xcb_window_t id = 0;
};

// The seven fields up to the second colour are required and the eighth is optional:
// "a:96x54+10+20:ff0000:00ff00" gives n = 7 and no tick. The title ends at the first colon, so it
// can't contain one, and an empty title fails the whole parse.
bool parse(const char* text, Spec& s) {
  char title[256];
  unsigned fill = 0, corner = 0;
  char tick[8] = {};
  int n = std::sscanf(text, "%255[^:]:%dx%d+%d+%d:%6x:%6x:%7s", title, &s.width, &s.height, &s.x, &s.y, &fill,
                      &corner, tick);
  if (n < 7) return false;
  s.title = title;
  s.fill = fill;
  s.corner = corner;
  s.tick = n == 8 && std::strcmp(tick, "tick") == 0;
  return true;
}

// Waits for the server's answer and creates the atom if it doesn't exist yet. Without a reply the
// result is 0, which is no atom.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  xcb_atom_t a = r ? r->atom : 0;
  free(r);
  return a;
}

// Asks the server for the current size, so a repaint after a resize still covers the window. A
// window that is gone gives no reply and is skipped. Halves round down: a width of 101 gives a
// corner 50 wide.
void paint(xcb_connection_t* c, xcb_gcontext_t gc, const Spec& s) {
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, s.id), nullptr);
  if (!g) return;
  xcb_rectangle_t whole{0, 0, g->width, g->height};
  xcb_rectangle_t quarter{0, 0, uint16_t(g->width / 2), uint16_t(g->height / 2)};
  free(g);
  xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &s.fill);
  xcb_poly_fill_rectangle(c, s.id, gc, 1, &whole);
  xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &s.corner);
  xcb_poly_fill_rectangle(c, s.id, gc, 1, &quarter);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Spec> specs;
  for (int i = 1; i < argc; ++i) {
    Spec s;
    if (!parse(argv[i], s)) {
      std::fprintf(stderr, "bad window description: %s\n", argv[i]);
      return 2;
    }
    specs.push_back(s);
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t netName = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING"), pidAtom = atom(c, "_NET_WM_PID");
  const uint32_t pid = uint32_t(getpid());
  xcb_gcontext_t gc = xcb_generate_id(c);
  xcb_create_gc(c, gc, screen->root, 0, nullptr);
  for (auto& s : specs) {
    s.id = xcb_generate_id(c);
    // The values must stand in the order of their mask bits, background pixel before event mask.
    const uint32_t values[] = {s.fill, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, s.id, screen->root, int16_t(s.x), int16_t(s.y), uint16_t(s.width),
                      uint16_t(s.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, s.title.size(),
                        s.title.data());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.id, netName, utf8, 8, s.title.size(), s.title.data());
    // WM_CLASS holds two strings that each end in a zero byte. sizeof counts the closing one too,
    // 14 bytes in all, where strlen would stop after the first string.
    static const char wmClass[] = "qvtest\0QvTest";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof wmClass,
                        wmClass);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, s.id, pidAtom, XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_map_window(c, s.id);
    paint(c, gc, s);
  }
  // A round trip: everything above has been carried out when it returns.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  std::printf("ready\n");
  // Standard output is buffered when it is a pipe, and the loop below doesn't flush it, so without
  // this the reader would wait for "ready" in vain.
  std::fflush(stdout);
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      // The top bit marks events sent by another client, such as a window manager's configure
      // notice; without it they compare like the server's own.
      const uint8_t type = e->response_type & 0x7f;
      xcb_window_t target = 0;
      if (type == XCB_EXPOSE) target = reinterpret_cast<xcb_expose_event_t*>(e)->window;
      if (type == XCB_CONFIGURE_NOTIFY) target = reinterpret_cast<xcb_configure_notify_event_t*>(e)->window;
      free(e);
      for (const auto& s : specs) {
        if (s.id == target) paint(c, gc, s);
      }
    }
    for (const auto& s : specs) {
      if (s.tick) paint(c, gc, s);
    }
    // poll() doesn't send what xcb has buffered, so the repaints have to go out first.
    xcb_flush(c);
    if (xcb_connection_has_error(c)) return 0;
    // The timeout paces the ticking windows, and an arriving event only makes a round come sooner.
    // It also limits the delay for events that xcb queued while paint() waited for its reply,
    // since those no longer make the socket readable.
    poll(&fd, 1, 100);
  }
}
