// Test tool: asks the top-level window whose title is the last argument to close
// (dialogs over a window are passed over),
// the way a window manager does (WM_DELETE_WINDOW). Waits up to 20 s for the
// window to appear. Exit 0 when the request was sent, 1 when no such window
// showed up.
//   --shown: only waits for the window (20 s); exit 0 when it is there.
//   --gone:  only waits for no such window to be shown (3 s); exit 0 then.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
  xcb_atom_t a = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  free(reply);
  return a;
}

std::string windowName(xcb_connection_t* c, xcb_window_t w, xcb_atom_t netWmName, xcb_atom_t utf8) {
  const std::pair<xcb_atom_t, xcb_atom_t> props[] = {{netWmName, utf8}, {XCB_ATOM_WM_NAME, XCB_ATOM_STRING}};
  for (auto [prop, type] : props) {
    auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    xcb_get_property_reply_t* r = xcb_get_property_reply(c, cookie, nullptr);
    if (r) {
      std::string name(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
      free(r);
      if (!name.empty()) return name;
    }
  }
  return {};
}

// A dialog over another window (WM_TRANSIENT_FOR set): the tool acts on main
// windows only, whatever alerts share their title.
bool isTransient(xcb_connection_t* c, xcb_window_t w) {
  auto reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
  const bool transient = reply && xcb_get_property_value_length(reply) > 0;
  free(reply);
  return transient;
}

xcb_window_t find(xcb_connection_t* c, xcb_window_t root, const std::string& title, xcb_atom_t a, xcb_atom_t u) {
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return XCB_WINDOW_NONE;
  xcb_window_t found = XCB_WINDOW_NONE;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
    auto attrs = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    const bool viewable = attrs && attrs->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attrs);
    if (viewable && !isTransient(c, children[i]) && windowName(c, children[i], a, u) == title) found = children[i];
  }
  free(tree);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if ((argc != 2 && argc != 3) || (argc == 3 && mode != "--shown" && mode != "--gone")) {
    std::fprintf(stderr, "usage: %s [--shown|--gone] <window title>\n", argv[0]);
    return 2;
  }
  const char* title = argv[argc - 1];
  // Every exit disconnects, a failed connection too: a leak checker would
  // otherwise fail the tool and the caller would read "no window".
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                &xcb_disconnect);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return 1;
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_atom_t netWmName = atom(c, "_NET_WM_NAME"), utf8 = atom(c, "UTF8_STRING");
  const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS"), del = atom(c, "WM_DELETE_WINDOW");
  if (mode == "--gone") {
    for (int i = 0; i < 30; ++i) {
      if (!find(c, root, title, netWmName, utf8)) return 0;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 1;
  }
  xcb_window_t target = XCB_WINDOW_NONE;
  for (int i = 0; i < 200 && !target; ++i) {
    target = find(c, root, title, netWmName, utf8);
    if (!target) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!target) return 1;
  if (mode == "--shown") return 0;
  xcb_client_message_event_t ev{};
  ev.response_type = XCB_CLIENT_MESSAGE;
  ev.format = 32;
  ev.window = target;
  ev.type = protocols;
  ev.data.data32[0] = del;
  ev.data.data32[1] = XCB_CURRENT_TIME;
  xcb_send_event(c, 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
  // A round trip before disconnecting: a busy server that sees the connection
  // hang up may close it with the request still unread, and the close is lost.
  free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
  return 0;
}
