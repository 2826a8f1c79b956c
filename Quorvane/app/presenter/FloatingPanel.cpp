/*
 * Makes panels that float without taking the focus, and finds the application's main window and
 * its screen. What Qt does not offer here is asked of the X server directly: whether a compositor
 * runs, and the hints for all desktops. Those hints are written while the panel is hidden, just
 * before it is shown. Dragging is offered to the window manager first and done by hand if it
 * declines.
 */
#include "app/presenter/FloatingPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace qv {

namespace {

// Waits for the server's answer. The 0 asks for the atom to be created if it does not exist yet.
// The reply belongs to the caller and is released with free(), which accepts the null of a failed
// request.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

// Null before the application exists and on platforms other than X11; the callers then do without
// the X features.
xcb_connection_t* x11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

FloatingPanel::FloatingPanel(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus) {
  setWindowTitle(title);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  // Decided before the native window exists: it needs an ARGB visual.
  composited_ = desktopComposites();
  if (composited_) setAttribute(Qt::WA_TranslucentBackground);
}

QColor FloatingPanel::ground(QColor colour, double alpha) const {
  colour.setAlphaF(composited_ ? alpha : 1.0);
  return colour;
}

bool desktopComposites() {
  xcb_connection_t* c = x11Connection();
  if (!c) return false;
  // Qt talks to the first screen of the display.
  const xcb_atom_t selection = internAtom(c, "_NET_WM_CM_S0");
  if (selection == XCB_ATOM_NONE) return false;
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  // The atom can exist while nobody owns the selection, so it is the owner that tells whether a
  // compositor is running.
  const bool owned = owner && owner->owner != XCB_NONE;
  std::free(owner);
  return owned;
}

void FloatingPanel::orderFront() {
  // A visible window's state belongs to the window manager, and replacing the property then would
  // overwrite what it keeps there.
  if (!isVisible()) markForEveryDesktop();
  show();
  raise();
}

void FloatingPanel::orderOut() {
  // A panel hidden in the middle of a drag may not get the release, and would otherwise jump to
  // the pointer when shown again.
  grab_.reset();
  hide();
}

// Set on the withdrawn window, merged by Qt with its own states at the map.
void FloatingPanel::markForEveryDesktop() {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  // winId() creates the native window if there is none yet, so the hints are in place before the
  // first show.
  const auto window = xcb_window_t(winId());
  const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
  std::vector<xcb_atom_t> states;
  for (const char* name : {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
    states.push_back(internAtom(connection, name));
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                      states.data());
  const uint32_t everyDesktop = 0xFFFFFFFF;
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, internAtom(connection, "_NET_WM_DESKTOP"),
                      XCB_ATOM_CARDINAL, 32, 1, &everyDesktop);
  // xcb buffers requests; this sends them without waiting for later traffic.
  xcb_flush(connection);
}

void FloatingPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  // Once the window manager has accepted the move, grab_ stays empty and mouseMoveEvent() leaves
  // the panel alone.
  if (windowHandle() && windowHandle()->startSystemMove()) return;
  // With the pointer at (500, 300) and the panel at (450, 280) this keeps (50, 20); a pointer
  // moved to (520, 310) then puts the panel at (470, 290).
  grab_ = event->globalPosition().toPoint() - pos();
}

void FloatingPanel::mouseMoveEvent(QMouseEvent* event) {
  if (grab_) move(event->globalPosition().toPoint() - *grab_);
  else QWidget::mouseMoveEvent(event);
}

void FloatingPanel::mouseReleaseEvent(QMouseEvent* event) {
  grab_.reset();
  QWidget::mouseReleaseEvent(event);
}

QWidget* mainWindow() {
  // Panels are tool windows, so the type test leaves them out. With several ordinary windows, the
  // order of Qt's list decides.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() == Qt::Window &&
        !(w->windowFlags() & Qt::X11BypassWindowManagerHint) && w->screen())
      return w;
  return nullptr;
}

QScreen* mainWindowScreen() {
  if (QWidget* w = mainWindow()) return w->screen();
  return QGuiApplication::primaryScreen();
}

}  // namespace qv
