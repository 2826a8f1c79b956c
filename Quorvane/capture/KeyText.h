#pragma once
// The text of a key press for the keystroke badge and the take's events, and
// the X11 keymap (xkbcommon) that turns a key code into it.
//
// Modifiers follow the toolkit's mapping: Ctrl is the command key, Super the
// control key, Alt the option key.

#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <optional>

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace qv {

struct KeyModifiers {
  bool control = false;  // Super
  bool option = false;   // Alt
  bool shift = false;
  bool command = false;  // Ctrl
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// X core state bits to modifiers (lock keys ignored).
KeyModifiers keyModifiersFromX(uint16_t state);

struct KeyDown {
  uint32_t keysym = 0;                    // the key's own symbol, no modifier applied
  QString charactersIgnoringModifiers;    // its text with Shift at most; empty for none
  KeyModifiers flags;
};

// "Return", "Tab", "Backspace", "Esc", "Delete" and the arrows; nothing for other keys. Any thread.
std::optional<QString> namedKeyText(uint32_t keysym);

// The held modifiers by this desktop's names (Ctrl, Alt, Shift, Super, in that
// order) and the key's own symbol (Shift+3 is "Shift+3"), joined by "+" as in
// "Ctrl+Shift+D"; nothing when shortcuts-only hides a plain key or the key has
// no text.
std::optional<QString> keystrokeText(const KeyDown& key, bool shortcutsOnly);

// The server's keyboard map, read once through XKB. Any one thread at a time.
class X11Keymap {
 public:
  // Nothing when the server has no XKB.
  static std::unique_ptr<X11Keymap> open(xcb_connection_t* connection);
  ~X11Keymap();
  X11Keymap(const X11Keymap&) = delete;
  X11Keymap& operator=(const X11Keymap&) = delete;

  KeyDown keyDown(uint8_t keycode, uint16_t state) const;

  // Follows the keyboard key by key, so each press is read with the modifiers
  // held at that moment. Returns the core modifier state (X bits) before the
  // event. seed() sets the held modifiers from a core state.
  uint16_t track(uint8_t keycode, bool down);
  void seed(uint16_t state);
  // The core modifier state the followed keys add up to now.
  uint16_t heldState() const { return coreState(); }

 private:
  X11Keymap(xkb_context* context, xkb_keymap* keymap);
  uint16_t coreState() const;

  xkb_context* context_;
  xkb_keymap* keymap_;
  struct xkb_state* tracked_;
};

}  // namespace qv
