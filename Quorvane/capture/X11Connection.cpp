#include "capture/X11Connection.h"

#include "capture/CaptureErrors.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/render.h>
#include <xcb/shm.h>
#include <xcb/xfixes.h>

#include <cstring>
#include <mutex>
#include <string_view>

namespace qv {

std::optional<AppError> X11Connection::sessionProblem(const QString& display, const QString& waylandDisplay,
                                                      const QString& sessionType) {
  if (!display.isEmpty()) return std::nullopt;
  // A Wayland session without Xwayland: nothing here can read its screens.
  if (!waylandDisplay.isEmpty() || sessionType.compare(QStringLiteral("wayland"), Qt::CaseInsensitive) == 0) {
    return captureErrors::screenCaptureNeedsX11();
  }
  return captureErrors::noDisplayAvailable();
}

std::optional<AppError> X11Connection::sessionProblem() {
  return sessionProblem(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                        qEnvironmentVariable("XDG_SESSION_TYPE"));
}

QString X11Connection::connectionErrorText(int error, const QString& display) {
  const char* reason = "the connection failed";
  switch (error) {
    case XCB_CONN_CLOSED_EXT_NOTSUPPORTED: reason = "an extension it needs is missing"; break;
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT: reason = "out of memory"; break;
    case XCB_CONN_CLOSED_REQ_LEN_EXCEED: reason = "a request was too long"; break;
    case XCB_CONN_CLOSED_PARSE_ERR: reason = "the display name can't be read"; break;
    case XCB_CONN_CLOSED_INVALID_SCREEN: reason = "the display has no such screen"; break;
    case XCB_CONN_CLOSED_FDPASSING_FAILED: reason = "passing a file descriptor failed"; break;
    default: break;
  }
  return QStringLiteral("X display \"%1\": %2 (xcb error %3)").arg(display, QString::fromLatin1(reason)).arg(error);
}

std::variant<std::unique_ptr<X11Connection>, AppError> X11Connection::open() {
  if (auto problem = sessionProblem()) return *problem;
  int screenNumber = 0;
  xcb_connection_t* connection = nullptr;
  {
    // libXau names the authority file in one static buffer: workers opening
    // their connections at once would write it together.
    static std::mutex connecting;
    std::lock_guard lock(connecting);
    connection = xcb_connect(nullptr, &screenNumber);
  }
  if (const int error = xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return captureErrors::displayServerUnavailable(connectionErrorText(error, qEnvironmentVariable("DISPLAY")));
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
  if (!it.rem) {
    xcb_disconnect(connection);
    return captureErrors::displayServerUnavailable(
        connectionErrorText(XCB_CONN_CLOSED_INVALID_SCREEN, qEnvironmentVariable("DISPLAY")));
  }
  std::unique_ptr<X11Connection> result(new X11Connection(connection, it.data));
  result->queryExtensions();
  return result;
}

X11Connection::X11Connection(xcb_connection_t* connection, xcb_screen_t* screen)
    : connection_(connection), screen_(screen) {}

X11Connection::~X11Connection() { xcb_disconnect(connection_); }

void X11Connection::queryExtensions() {
  auto present = [this](xcb_extension_t* ext) {
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection_, ext);
    return data && data->present;
  };
  hasShm_ = present(&xcb_shm_id);
  hasComposite_ = present(&xcb_composite_id);
  hasRandr_ = present(&xcb_randr_id);
  hasXFixes_ = present(&xcb_xfixes_id);
  hasDamage_ = present(&xcb_damage_id);
  hasRender_ = present(&xcb_render_id);
  // Each extension answers only after its version has been agreed.
  if (hasXFixes_) {
    XcbReply<xcb_xfixes_query_version_reply_t> r(
        xcb_xfixes_query_version_reply(connection_, xcb_xfixes_query_version(connection_, 5, 0), nullptr));
    hasXFixes_ = bool(r);
  }
  if (hasDamage_ && hasXFixes_) {
    XcbReply<xcb_damage_query_version_reply_t> r(
        xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    hasDamage_ = bool(r);
    if (hasDamage_) damageEventBase_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event;
  } else {
    hasDamage_ = false;
  }
  if (hasComposite_) {
    XcbReply<xcb_composite_query_version_reply_t> r(xcb_composite_query_version_reply(
        connection_, xcb_composite_query_version(connection_, 0, 4), nullptr));
    hasComposite_ = r && (r->major_version > 0 || r->minor_version >= 2);
  }
  if (hasRandr_) {
    XcbReply<xcb_randr_query_version_reply_t> r(
        xcb_randr_query_version_reply(connection_, xcb_randr_query_version(connection_, 1, 5), nullptr));
    hasRandr_ = r && (r->major_version > 1 || r->minor_version >= 5);
  }
  if (hasShm_) {
    XcbReply<xcb_shm_query_version_reply_t> r(
        xcb_shm_query_version_reply(connection_, xcb_shm_query_version(connection_), nullptr));
    hasShm_ = bool(r);
    hasSharedPixmaps_ = r && r->shared_pixmaps && r->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP;
  }
  if (hasRender_) {
    XcbReply<xcb_render_query_version_reply_t> r(
        xcb_render_query_version_reply(connection_, xcb_render_query_version(connection_, 0, 11), nullptr));
    hasRender_ = bool(r);
  }
}

xcb_atom_t X11Connection::atom(const char* name, bool onlyIfExists) const {
  if (auto known = atoms_.find(std::string_view(name)); known != atoms_.end()) return known->second;
  XcbReply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
  const xcb_atom_t found = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  // An atom that doesn't exist yet may be made later by another program.
  if (found != XCB_ATOM_NONE) atoms_.emplace(name, found);
  return found;
}

QString X11Connection::atomName(xcb_atom_t atom) const {
  XcbReply<xcb_get_atom_name_reply_t> r(
      xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr));
  if (!r) return {};
  return QString::fromUtf8(xcb_get_atom_name_name(r.get()), xcb_get_atom_name_name_length(r.get()));
}

std::vector<uint32_t> X11Connection::cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, property, type, 0, 4096), nullptr));
  if (!r || r->format != 32) return {};
  const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<uint32_t>(items, items + xcb_get_property_value_length(r.get()) / 4);
}

std::optional<QByteArray> X11Connection::bytes(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
  XcbReply<xcb_get_property_reply_t> r(xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, property, type, 0, 16384), nullptr));
  if (!r || r->format != 8 || r->type == XCB_ATOM_NONE) return std::nullopt;
  return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                    xcb_get_property_value_length(r.get()));
}

}  // namespace qv
