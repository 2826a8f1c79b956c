/*
 * Turns X key codes and modifier bits into labels such as "Ctrl+Shift+T". X11Keymap loads the
 * keyboard's layout from the server and produces a KeyDown holding flags, an unshifted symbol and
 * the typed text; keystrokeText then builds the label from that alone. The keymap object also
 * follows modifiers across key events, for callers that must work out the state themselves. That
 * tracked state is separate from keyDown(), which uses the state it is given.
 */
#include "capture/KeyText.h"

#include "capture/X11KeyGrabber.h"

#include <QStringList>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <utility>

namespace qv {

// The fields follow each key's role, not its name: Ctrl sets command and Super sets control.
// keystrokeText reverses the same mapping, so the two must change together.
KeyModifiers keyModifiersFromX(uint16_t state) {
  return {.control = (state & XModifier::super) != 0,
          .option = (state & XModifier::alt) != 0,
          .shift = (state & XModifier::shift) != 0,
          .command = (state & XModifier::control) != 0};
}

std::optional<QString> namedKeyText(uint32_t keysym) {
  static const std::array<std::pair<uint32_t, const char*>, 9> names{{
      {XKB_KEY_Return, "Return"},
      {XKB_KEY_Tab, "Tab"},
      {XKB_KEY_BackSpace, "Backspace"},
      {XKB_KEY_Escape, "Esc"},
      {XKB_KEY_Delete, "Delete"},
      {XKB_KEY_Left, "←"},
      {XKB_KEY_Right, "→"},
      {XKB_KEY_Down, "↓"},
      {XKB_KEY_Up, "↑"},
  }};
  for (const auto& [sym, text] : names)
    if (sym == keysym) return QString::fromUtf8(text);
  return std::nullopt;
}

namespace {

// The key's own symbol (its first level, as printed on the key), upper-cased;
// the text the press typed when the symbol has none.
QString keyCapText(const KeyDown& key) {
  if (key.keysym == XKB_KEY_space) return QStringLiteral("Space");
  char text[64] = {};
  // The returned count includes the closing zero byte, so "a" gives 2 and a symbol without text
  // gives 0. Only a count above 1 means there is a character, and control characters are turned
  // away as well.
  if (xkb_keysym_to_utf8(key.keysym, text, sizeof text) > 1 && (unsigned char)text[0] >= 0x20 && text[0] != 0x7f) {
    const QString own = QString::fromUtf8(text);
    if (!own.trimmed().isEmpty()) return own.toUpper();
  }
  return key.charactersIgnoringModifiers.toUpper();
}

}  // namespace

std::optional<QString> keystrokeText(const KeyDown& key, bool shortcutsOnly) {
  const KeyModifiers& f = key.flags;
  const std::optional<QString> name = namedKeyText(key.keysym);
  // Shift alone doesn't make a shortcut, so "a" and Shift+a are dropped here, whereas Esc or an
  // arrow passes without a modifier.
  if (shortcutsOnly && !f.control && !f.option && !f.command && !name) return std::nullopt;
  // This desktop's names, in the order of the program's own shortcut texts.
  QStringList parts;
  if (f.command) parts << QStringLiteral("Ctrl");
  if (f.option) parts << QStringLiteral("Alt");
  if (f.shift) parts << QStringLiteral("Shift");
  if (f.control) parts << QStringLiteral("Super");
  const QString cap = name ? *name : keyCapText(key);
  // A key with neither a name nor text, such as Shift pressed by itself, gives no label instead of
  // one ending in "+".
  if (cap.isEmpty()) return std::nullopt;
  parts << cap;
  return parts.join(QLatin1Char('+'));
}

std::unique_ptr<X11Keymap> X11Keymap::open(xcb_connection_t* connection) {
  // The extension has to be set up on this connection before the keyboard device can be asked for
  // below.
  if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
    return nullptr;
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!context) return nullptr;
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  xkb_keymap* keymap =
      device < 0 ? nullptr : xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) {
    xkb_context_unref(context);
    return nullptr;
  }
  // Both references pass to the new object, whose destructor gives them back.
  return std::unique_ptr<X11Keymap>(new X11Keymap(context, keymap));
}

namespace {
// X core modifier bits by the keymap's real modifier names.
constexpr std::array<std::pair<const char*, uint16_t>, 5> coreModifiers{{
    {XKB_MOD_NAME_SHIFT, XModifier::shift},
    {XKB_MOD_NAME_CAPS, XModifier::lock},
    {XKB_MOD_NAME_CTRL, XModifier::control},
    {XKB_MOD_NAME_ALT, XModifier::alt},
    {XKB_MOD_NAME_LOGO, XModifier::super},
}};
}  // namespace

// Creating the state can fail and leave it null, which is why the tracking methods test it:
// track() then returns 0 and seed() does nothing.
X11Keymap::X11Keymap(xkb_context* context, xkb_keymap* keymap)
    : context_(context), keymap_(keymap), tracked_(xkb_state_new(keymap)) {}

uint16_t X11Keymap::coreState() const {
  uint16_t state = 0;
  if (!tracked_) return state;
  // The query returns -1 for a modifier the keymap lacks, so the test is for above 0 and not
  // merely for nonzero.
  for (const auto& [name, bit] : coreModifiers)
    if (xkb_state_mod_name_is_active(tracked_, name, XKB_STATE_MODS_EFFECTIVE) > 0) state |= bit;
  return state;
}

uint16_t X11Keymap::track(uint8_t keycode, bool down) {
  // Read before the update because X key events report the modifiers as they were just before the
  // event. Pressing Shift returns a state without Shift, and the next key's press returns one with
  // it.
  const uint16_t before = coreState();
  if (tracked_) xkb_state_update_key(tracked_, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
  return before;
}

void X11Keymap::seed(uint16_t state) {
  if (!tracked_) return;
  xkb_mod_mask_t depressed = 0, locked = 0;
  // Caps Lock goes into the locked mask because it stays on with no key held; the other modifiers
  // count as held down. Names this keymap doesn't have are skipped, as they have no bit to set.
  for (const auto& [name, bit] : coreModifiers) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap_, name);
    if (index == XKB_MOD_INVALID || !(state & bit)) continue;
    (bit == XModifier::lock ? locked : depressed) |= 1u << index;
  }
  xkb_state_update_mask(tracked_, depressed, 0, locked, 0, 0, 0);
}

X11Keymap::~X11Keymap() {
  if (tracked_) xkb_state_unref(tracked_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

// Works on a fresh state, so neither the tracked modifiers nor Caps Lock influence the result and
// tracking is left undisturbed.
KeyDown X11Keymap::keyDown(uint8_t keycode, uint16_t state) const {
  KeyDown key;
  key.flags = keyModifiersFromX(state);
  // Only Shift shapes the key's text; the other modifiers are shown as glyphs.
  xkb_state* s = xkb_state_new(keymap_);
  if (!s) return key;
  const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap_, XKB_MOD_NAME_SHIFT);
  const xkb_mod_mask_t shiftMask = key.flags.shift && shift != XKB_MOD_INVALID ? (1u << shift) : 0;
  // The symbol is taken before Shift is applied and the text after it. On a US layout Shift+1
  // gives the symbol 1 and the text "!", and the label becomes "Shift+1".
  key.keysym = xkb_state_key_get_one_sym(s, keycode);
  xkb_state_update_mask(s, shiftMask, 0, 0, 0, 0, 0);
  char text[64] = {};
  xkb_state_key_get_utf8(s, keycode, text, sizeof text);
  xkb_state_unref(s);
  // Control characters (Tab, Return, Escape, Delete) have no printable text.
  key.charactersIgnoringModifiers = (unsigned char)text[0] >= 0x20 && text[0] != 0x7f ? QString::fromUtf8(text) : QString();
  return key;
}

}  // namespace qv
