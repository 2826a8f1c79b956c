/*
 * Checks how a key press becomes the text of a keystroke badge. The first tests need no display:
 * tables pair keysyms and modifiers with the expected text, and X state bits with modifier flags.
 * The fixture then connects to the X server named by DISPLAY and opens its keymap, so that real
 * key codes run the whole way from code and state through `keyDown` to `keystrokeText`.
 */
#include "capture/KeyText.h"
#include "capture/X11KeyGrabber.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-keysyms.h>

#include <cstdlib>

namespace qv {
namespace {

// The arguments follow the field order of KeyModifiers, so the last flag is the one shown as Ctrl:
// mods(false, false, true, true) reads Ctrl+Shift.
KeyModifiers mods(bool control, bool option, bool shift, bool command) { return {control, option, shift, command}; }

TEST(KeyText, NamedKeys) {
  const struct {
    uint32_t keysym;
    std::optional<QString> text;
  } cases[] = {
      {XKB_KEY_Return, "Return"}, {XKB_KEY_Tab, "Tab"},     {XKB_KEY_BackSpace, "Backspace"},
      {XKB_KEY_Escape, "Esc"},    {XKB_KEY_Delete, "Delete"}, {XKB_KEY_Left, "←"},
      {XKB_KEY_Right, "→"},       {XKB_KEY_Down, "↓"},      {XKB_KEY_Up, "↑"},
      {XKB_KEY_a, std::nullopt},  {XKB_KEY_space, std::nullopt}, {XKB_KEY_KP_Enter, std::nullopt},
  };
  // An empty optional means the key has no name of its own. Keypad Enter is such a key, although
  // Return has one.
  for (const auto& c : cases) EXPECT_EQ(namedKeyText(c.keysym), c.text) << std::hex << c.keysym;
}

TEST(KeyText, BadgeTextTable) {
  const struct {
    const char* what;
    KeyDown key;
    // When true, a printing key needs more than Shift to be shown: "A" with Shift gives nothing,
    // while Ctrl with C gives "Ctrl+C". Named keys such as Esc show even without modifiers.
    bool shortcutsOnly;
    std::optional<QString> text;
  } cases[] = {
      // KeyModifiers: control is Super, option Alt, command Ctrl.
      {"ctrl-shift-R: ctrl before shift", {XKB_KEY_r, "R", mods(false, false, true, true)}, true, "Ctrl+Shift+R"},
      {"super-alt-space", {XKB_KEY_space, " ", mods(true, true, false, false)}, true, "Alt+Super+Space"},
      {"plain a", {XKB_KEY_a, "a", {}}, false, "A"},
      {"plain a, shortcuts only", {XKB_KEY_a, "a", {}}, true, std::nullopt},
      {"shift-a, shortcuts only", {XKB_KEY_a, "A", mods(false, false, true, false)}, true, std::nullopt},
      {"shift-a", {XKB_KEY_a, "A", mods(false, false, true, false)}, false, "Shift+A"},
      {"shift-3 shows the key, not what it types", {XKB_KEY_3, "#", mods(false, false, true, false)}, false, "Shift+3"},
      {"ctrl-shift-3", {XKB_KEY_3, "#", mods(false, false, true, true)}, true, "Ctrl+Shift+3"},
      {"ctrl-c, shortcuts only", {XKB_KEY_c, "c", mods(false, false, false, true)}, true, "Ctrl+C"},
      {"escape, shortcuts only", {XKB_KEY_Escape, "", {}}, true, "Esc"},
      {"shift-tab keeps its name", {XKB_KEY_Tab, "", mods(false, false, true, false)}, true, "Shift+Tab"},
      {"ctrl-backspace", {XKB_KEY_BackSpace, "", mods(false, false, false, true)}, true, "Ctrl+Backspace"},
      {"all four in order", {XKB_KEY_Up, "", mods(true, true, true, true)}, true, "Ctrl+Alt+Shift+Super+↑"},
      {"a key without text", {XKB_KEY_F5, "", mods(false, false, false, true)}, true, std::nullopt},
      {"non-latin upper-cased", {XKB_KEY_eacute, "é", mods(false, true, false, false)}, true, "Alt+É"},
  };
  // The modifiers have a fixed order, Ctrl, Alt, Shift, Super, whatever the order of the flags. F5
  // has neither a name nor characters here, so even with Ctrl it gives no text.
  for (const auto& c : cases) EXPECT_EQ(keystrokeText(c.key, c.shortcutsOnly), c.text) << c.what;
}

TEST(KeyText, XModifiersFollowTheToolkitMapping) {
  EXPECT_EQ(keyModifiersFromX(XModifier::control), mods(false, false, false, true));
  EXPECT_EQ(keyModifiersFromX(XModifier::super), mods(true, false, false, false));
  EXPECT_EQ(keyModifiersFromX(XModifier::alt), mods(false, true, false, false));
  // The lock bit and 0x10 must leave no trace in the result, or Caps Lock would change the badge.
  EXPECT_EQ(keyModifiersFromX(XModifier::shift | XModifier::lock | 0x10), mods(false, false, true, false));
}

// The server's own keymap through XKB.
class ServerKeymap : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr);
    connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for
    // separately.
    ASSERT_EQ(xcb_connection_has_error(connection), 0);
    keymap = X11Keymap::open(connection);
    ASSERT_NE(keymap, nullptr);
  }
  void TearDown() override {
    // The keymap was opened on this connection, so it is released before the connection closes.
    keymap.reset();
    xcb_disconnect(connection);
  }
  xcb_connection_t* connection = nullptr;
  std::unique_ptr<X11Keymap> keymap;
};

TEST_F(ServerKeymap, KeyCodesGiveTheKeysTextAndModifiers) {
  // Key codes of the evdev layout the server starts with.
  const struct {
    uint8_t keycode;
    uint16_t state;
    // The keysym ignores Shift: key code 10 with Shift still gives the 1 key, and "!" appears only
    // in the characters.
    uint32_t keysym;
    // Shift changes the characters but Control doesn't: Control with A gives "a", not a control
    // character. Tab, Return, Escape and Backspace give an empty string, so their text must come
    // from the keysym.
    QString characters;
  } cases[] = {
      {38, 0, XKB_KEY_a, "a"},
      {38, XModifier::shift, XKB_KEY_a, "A"},
      {38, XModifier::control, XKB_KEY_a, "a"},
      {10, XModifier::shift, XKB_KEY_1, "!"},
      {65, 0, XKB_KEY_space, " "},
      {23, XModifier::shift, XKB_KEY_Tab, ""},
      {36, 0, XKB_KEY_Return, ""},
      {9, 0, XKB_KEY_Escape, ""},
      {22, 0, XKB_KEY_BackSpace, ""},
  };
  for (const auto& c : cases) {
    const KeyDown key = keymap->keyDown(c.keycode, c.state);
    // The cast makes a failure print the key code as a number; a uint8_t would be streamed as a
    // character.
    EXPECT_EQ(key.keysym, c.keysym) << int(c.keycode);
    EXPECT_EQ(key.charactersIgnoringModifiers, c.characters) << int(c.keycode);
    EXPECT_EQ(key.flags, keyModifiersFromX(c.state));
  }
  EXPECT_EQ(keystrokeText(keymap->keyDown(54, XModifier::control), true), QStringLiteral("Ctrl+C"));
  EXPECT_EQ(keystrokeText(keymap->keyDown(23, XModifier::shift), true), QStringLiteral("Shift+Tab"));
  // Shift+3 on the server's layout: the key's own 3, not the "#" it types.
  EXPECT_EQ(keystrokeText(keymap->keyDown(12, XModifier::shift), false), QStringLiteral("Shift+3"));
}

}  // namespace
}  // namespace qv
