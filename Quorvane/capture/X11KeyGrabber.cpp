#include "capture/X11KeyGrabber.h"

// xkb.h names a field `explicit`, which C++ reserves.
#define explicit xkb_explicit
#include <variant>
#include <xcb/xkb.h>
#undef explicit

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <set>

namespace qv {
namespace {

constexpr uint32_t numLockKeysym = 0xff7f;

// The modifier bit whose keys include Num Lock.
uint16_t findNumLock(xcb_connection_t* c, xcb_key_symbols_t* symbols) {
  uint16_t mask = 0x0010;
  xcb_keycode_t* numLock = xcb_key_symbols_get_keycode(symbols, numLockKeysym);
  xcb_get_modifier_mapping_reply_t* map =
      xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
  if (numLock && map) {
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map);
    const int perMod = map->keycodes_per_modifier;
    for (int mod = 0; mod < 8; ++mod)
      for (int k = 0; k < perMod; ++k)
        for (const xcb_keycode_t* n = numLock; *n != XCB_NO_SYMBOL; ++n)
          if (codes[mod * perMod + k] == *n && *n != 0) mask = uint16_t(1u << mod);
  }
  std::free(numLock);
  std::free(map);
  return mask;
}

}  // namespace

X11KeyGrabber::X11KeyGrabber() {
  auto opened = X11Connection::open();
  auto* x11 = std::get_if<std::unique_ptr<X11Connection>>(&opened);
  if (!x11) return;
  x11_ = std::move(*x11);
  xcb_connection_t* c = x11_->get();
  connection_ = c;
  root_ = x11_->root();
  symbols_ = xcb_key_symbols_alloc(c);
  numLock_ = findNumLock(c, symbols_);
  // Held keys repeat as presses without releases in between, so a held chord
  // can be told from a new press (see eventLoop).
  auto* use = xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, 1, 0), nullptr);
  if (use && use->supported) {
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    std::free(xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0), nullptr));
  }
  std::free(use);
}

X11KeyGrabber::~X11KeyGrabber() {
  stop();
  if (!connection_) return;
  ungrabAll();
  xcb_key_symbols_free(symbols_);
}

void X11KeyGrabber::start() {
  if (!connection_ || thread_.joinable()) return;
  wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  thread_ = std::thread([this] { eventLoop(); });
}

void X11KeyGrabber::stop() {
  if (!thread_.joinable()) return;
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
  thread_.join();
  ::close(wakeFd_);
  wakeFd_ = -1;
}

std::vector<uint16_t> X11KeyGrabber::variants(uint16_t modifiers) const {
  return {modifiers, uint16_t(modifiers | numLock_), uint16_t(modifiers | XModifier::lock),
          uint16_t(modifiers | numLock_ | XModifier::lock)};
}

bool X11KeyGrabber::grab(uint32_t id, KeyChord chord) {
  if (!connection_) return false;
  ungrab(id);
  xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols_, chord.keysym);
  const xcb_keycode_t keycode = codes ? codes[0] : 0;
  std::free(codes);
  if (keycode == 0) return false;

  std::vector<xcb_void_cookie_t> cookies;
  for (uint16_t mods : variants(chord.modifiers))
    cookies.push_back(xcb_grab_key_checked(connection_, 0, root_, mods, keycode, XCB_GRAB_MODE_ASYNC,
                                           XCB_GRAB_MODE_ASYNC));
  bool refused = false;
  for (auto cookie : cookies) {
    // BadAccess when another client holds the chord; any error refuses it.
    if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
      refused = true;
      std::free(error);
    }
  }
  const Grab g{keycode, chord.modifiers};
  if (refused) {
    // Ungrabbing what another client holds is a no-op, so this only drops ours.
    release(g);
    return false;
  }
  std::lock_guard guard(lock_);
  grabs_[id] = g;
  return true;
}

void X11KeyGrabber::release(const Grab& g) {
  for (uint16_t mods : variants(g.modifiers)) xcb_ungrab_key(connection_, g.keycode, root_, mods);
  xcb_flush(connection_);
}

void X11KeyGrabber::ungrab(uint32_t id) {
  if (!connection_) return;
  std::optional<Grab> g;
  {
    std::lock_guard guard(lock_);
    auto it = grabs_.find(id);
    if (it == grabs_.end()) return;
    g = it->second;
    grabs_.erase(it);
  }
  release(*g);
}

void X11KeyGrabber::ungrabAll() {
  if (!connection_) return;
  std::map<uint32_t, Grab> all;
  {
    std::lock_guard guard(lock_);
    all.swap(grabs_);
  }
  for (const auto& [id, g] : all) release(g);
}

void X11KeyGrabber::dispatch(uint8_t keycode, uint16_t state) {
  const uint16_t mods = state & ~(numLock_ | XModifier::lock) & 0x00ff;
  std::optional<uint32_t> hit;
  {
    std::lock_guard guard(lock_);
    for (const auto& [id, g] : grabs_)
      if (g.keycode == keycode && g.modifiers == mods) hit = id;
  }
  if (hit && onPress) onPress(*hit);
}

void X11KeyGrabber::eventLoop() {
  const int xfd = xcb_get_file_descriptor(connection_);
  std::set<uint8_t> held;  // keycodes of grabbed presses not yet released
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_KEY_PRESS) {
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        // A chord held down acts once, not at the keyboard's repeat rate.
        if (held.insert(key->detail).second) dispatch(key->detail, key->state);
      } else if (type == XCB_KEY_RELEASE) {
        held.erase(reinterpret_cast<xcb_key_release_event_t*>(event)->detail);
      }
      std::free(event);
    }
    if (xcb_connection_has_error(connection_)) return;
    pollfd fds[2] = {{xfd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    // A bounded wait: another thread's reply reads can queue events without
    // the socket turning readable again.
    ::poll(fds, 2, 50);
    if (fds[1].revents & POLLIN) return;
  }
}

}  // namespace qv
