/*
 * Creates an input-only X window and turns its raw events into callbacks. The constructor leaves
 * it unmapped; take() maps it and release() unmaps it, and this pair may be repeated. A native
 * event filter sees the application's X events, handles those of this window while it is taking,
 * and leaves the others to Qt. Without an X connection the window id stays 0, and take() and
 * release() do nothing.
 */
#include "app/presenter/OverlayInput.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

xcb_connection_t* connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

constexpr uint16_t crosshairGlyph = 34;  // of the X cursor font

}  // namespace

OverlayInput::OverlayInput(const QRect& screen) : screen_(screen) {
  xcb_connection_t* c = connection();
  if (!c) return;
  const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_font_t font = xcb_generate_id(c);
  xcb_open_font(c, font, uint16_t(std::strlen("cursor")), "cursor");
  cursor_ = xcb_generate_id(c);
  // In the cursor font each shape is followed by its mask, hence the + 1. The colours are black
  // for the shape and white around it.
  xcb_create_glyph_cursor(c, cursor_, font, font, crosshairGlyph, crosshairGlyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
  // The cursor keeps what it needs, so the font can be closed at once.
  xcb_close_font(c, font);
  window_ = xcb_generate_id(c);
  // The values must stand in the order of their mask bits: override redirect, event mask, cursor.
  // Button motion reports movement only while a button is held.
  const uint32_t values[] = {1,  // override redirect: above everything, no window manager
                             XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_BUTTON_MOTION | XCB_EVENT_MASK_KEY_PRESS,
                             cursor_};
  // An input-only window must have border width 0 and depth 0, or the server refuses it.
  xcb_create_window(c, 0, window_, root->root, int16_t(screen.x()), int16_t(screen.y()), uint16_t(screen.width()),
                    uint16_t(screen.height()), 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                    XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK | XCB_CW_CURSOR, values);
  xcb_flush(c);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

OverlayInput::~OverlayInput() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_connection_t* c = connection();
  if (!c || !window_) return;
  // Before the window is destroyed, so that the focus goes back to its earlier holder if the
  // keyboard is still held.
  release();
  xcb_destroy_window(c, window_);
  xcb_free_cursor(c, cursor_);
  xcb_flush(c);
}

void OverlayInput::take(bool keyboard) {
  xcb_connection_t* c = connection();
  if (!c || !window_) return;
  taking_ = true;
  keyboard_ = keyboard;
  // A press left unfinished in an earlier round must not turn the next movement into a drag.
  leftDown_ = false;
  // Mapped before the focus is set, since X rejects focus on a window that is not viewable.
  xcb_map_window(c, window_);
  const uint32_t above = XCB_STACK_MODE_ABOVE;
  xcb_configure_window(c, window_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
  if (keyboard) {
    // Asked before the focus moves, so that release() knows where to return it; a failed request
    // leaves 0, and nothing is handed back.
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    focusBefore_ = focus ? focus->focus : 0;
    std::free(focus);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
  }
  xcb_flush(c);
}

void OverlayInput::release() {
  xcb_connection_t* c = connection();
  // A second call does nothing, so the destructor can release again after the owner already has.
  if (!c || !window_ || !taking_) return;
  taking_ = false;
  xcb_unmap_window(c, window_);
  if (keyboard_ && focusBefore_ > 1)  // not None or PointerRoot
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, focusBefore_, XCB_CURRENT_TIME);
  xcb_flush(c);
}

bool OverlayInput::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  // Events still queued after release() are ignored here, so no handler runs for them.
  if (type != "xcb_generic_event_t" || !taking_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks events sent by another client; without it 0x84 and 4 both read as a button
  // press.
  switch (event->response_type & 0x7F) {
    case XCB_BUTTON_PRESS: {
      const auto* e = reinterpret_cast<const xcb_button_press_event_t*>(event);
      if (e->event != window_) return false;
      // The handler may call release(), but must not delete this object, which is still running
      // its filter.
      if (e->detail == 3 && onRightPress) onRightPress();
      if (e->detail == 1) {
        leftDown_ = true;
        if (onPress) onPress(QPointF(e->event_x, e->event_y));
      }
      return true;
    }
    case XCB_MOTION_NOTIFY: {
      const auto* e = reinterpret_cast<const xcb_motion_notify_event_t*>(event);
      if (e->event != window_) return false;
      // Movement with another button held is swallowed but does not draw, because leftDown_ is set
      // by the left button alone.
      if (leftDown_ && onDrag) onDrag(QPointF(e->event_x, e->event_y));
      return true;
    }
    case XCB_BUTTON_RELEASE: {
      const auto* e = reinterpret_cast<const xcb_button_release_event_t*>(event);
      if (e->event != window_) return false;
      if (e->detail == 1 && leftDown_) {
        leftDown_ = false;
        if (onRelease) onRelease(QPointF(e->event_x, e->event_y));
      }
      return true;
    }
    case XCB_KEY_PRESS: {
      const auto* e = reinterpret_cast<const xcb_key_press_event_t*>(event);
      if (e->event != window_) return false;
      xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection());
      // Column 0 is the key without modifiers, so Shift is passed on separately. If the key table
      // cannot be had, the handler gets 0.
      const xcb_keysym_t keysym = symbols ? xcb_key_symbols_get_keysym(symbols, e->detail, 0) : 0;
      if (symbols) xcb_key_symbols_free(symbols);
      if (onKey) onKey(keysym, (e->state & XCB_MOD_MASK_SHIFT) != 0);
      return true;
    }
    default: return false;
  }
}

}  // namespace qv
