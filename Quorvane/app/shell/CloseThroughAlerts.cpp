/*
 * Watches the X11 events of the application for the window manager's request to close one window,
 * and rejects the modal dialogs over that window before the toolkit handles the request. The
 * constructor looks up the two atoms that identify such a request and installs the filter; the
 * filter compares client messages with them and calls dismissAlerts on a match.
 */
#include "app/shell/CloseThroughAlerts.h"

#include <QDialog>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace qv {
namespace {

uint32_t atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return 0;
  const uint32_t value = reply->atom;
  std::free(reply);
  return value;
}

}  // namespace

CloseThroughAlerts::CloseThroughAlerts(QWidget& window) : window_(&window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // Returning here leaves both atoms 0 and the filter uninstalled.
  if (!x11 || !x11->connection()) return;  // another window system: nothing to watch
  protocols_ = atom(x11->connection(), "WM_PROTOCOLS");
  deleteWindow_ = atom(x11->connection(), "WM_DELETE_WINDOW");
  qGuiApp->installNativeEventFilter(this);
}

CloseThroughAlerts::~CloseThroughAlerts() {
  if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
}

bool CloseThroughAlerts::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t" || !window_ || !protocols_) return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // The top bit marks an event sent by another client, so it is masked off: 0xa1 counts as 0x21,
  // which is XCB_CLIENT_MESSAGE.
  if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* client = static_cast<const xcb_client_message_event_t*>(message);
  if (client->type != protocols_ || client->data.data32[0] != deleteWindow_ ||
      client->window != xcb_window_t(window_->internalWinId()))
    return false;
  dismissAlerts();
  return false;  // the close itself goes on to the window
}

void CloseThroughAlerts::dismissAlerts() {
  const QList<QDialog*> dialogs = window_->findChildren<QDialog*>();
  for (QDialog* dialog : dialogs) {
    // An unset property gives an invalid QVariant, which reads as false, so unmarked dialogs are
    // dismissed.
    if (dialog->property(keepOpenProperty).toBool()) continue;
    if (dialog->isVisible() && dialog->windowModality() != Qt::NonModal) dialog->reject();
  }
}

}  // namespace qv
