#pragma once
// Another X client for the window tests: its own connection to the display,
// grabbing keys on the same root window as the program under test, as another
// application holding global shortcuts would. Header only: it needs xcb, which
// only the X11 suites link.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace qv::test {

struct OtherXClient {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  OtherXClient() = default;
  OtherXClient(const OtherXClient&) = delete;
  OtherXClient& operator=(const OtherXClient&) = delete;
  ~OtherXClient() { xcb_disconnect(c); }
  // True when the server let this client grab `keycode` with `mods`.
  bool grab(uint8_t keycode, uint16_t mods) {
    auto cookie = xcb_grab_key_checked(c, 0, root, mods, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_generic_error_t* error = xcb_request_check(c, cookie);
    const bool ok = error == nullptr;
    std::free(error);
    return ok;
  }
  // The core keyboard's modifier state now, lock keys included.
  uint16_t modifierState() {
    auto* reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
    const uint16_t mask = reply ? reply->mask : 0;
    std::free(reply);
    return mask;
  }
};

}  // namespace qv::test
