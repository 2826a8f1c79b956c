#pragma once
// One connection to the X server with what capture needs from it: the root
// window, atoms, properties, and which extensions (MIT-SHM, Composite, DAMAGE,
// XFixes, RandR, Render) the server offers.
//
// Thread: an xcb connection may be shared, but each X11Connection here is used by
// one thread at a time (the one that owns it).

#include "platform/AppError.h"

#include <QString>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qv {

// Replies and errors from xcb are malloc'd; this frees them.
struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;

class X11Connection {
 public:
  // Why this session can't be captured through X11, judged from its
  // environment: nothing when an X display is named.
  static std::optional<AppError> sessionProblem(const QString& display, const QString& waylandDisplay,
                                                const QString& sessionType);
  // The same for this process's environment.
  static std::optional<AppError> sessionProblem();

  // The server's reason for a failed connection (an xcb connection error code),
  // in the words that follow the catalogue's sentence.
  static QString connectionErrorText(int error, const QString& display);

  // Connects to $DISPLAY, or says why it can't.
  static std::variant<std::unique_ptr<X11Connection>, AppError> open();

  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  xcb_connection_t* get() const { return connection_; }
  xcb_window_t root() const { return screen_->root; }
  int rootWidth() const { return screen_->width_in_pixels; }
  int rootHeight() const { return screen_->height_in_pixels; }
  uint8_t rootDepth() const { return screen_->root_depth; }
  xcb_visualid_t rootVisual() const { return screen_->root_visual; }

  bool hasShm() const { return hasShm_; }
  // Pixmaps over shared memory, as MIT-SHM may offer them.
  bool hasSharedPixmaps() const { return hasSharedPixmaps_; }
  bool hasRender() const { return hasRender_; }
  bool hasComposite() const { return hasComposite_; }
  bool hasDamage() const { return hasDamage_; }
  bool hasXFixes() const { return hasXFixes_; }
  bool hasRandr() const { return hasRandr_; }
  uint8_t damageEventBase() const { return damageEventBase_; }

  // XCB_ATOM_NONE when `onlyIfExists` and the server has no such atom. An atom,
  // once known, never changes for the server's life: each is asked for once.
  xcb_atom_t atom(const char* name, bool onlyIfExists = false) const;
  QString atomName(xcb_atom_t atom) const;

  // A property's raw 32-bit items, or its bytes; empty when it is missing.
  std::vector<uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;
  std::optional<QByteArray> bytes(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const;

 private:
  X11Connection(xcb_connection_t* connection, xcb_screen_t* screen);
  void queryExtensions();

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  bool hasShm_ = false;
  bool hasSharedPixmaps_ = false;
  bool hasRender_ = false;
  bool hasComposite_ = false;
  bool hasDamage_ = false;
  bool hasXFixes_ = false;
  bool hasRandr_ = false;
  uint8_t damageEventBase_ = 0;
  mutable std::map<std::string, xcb_atom_t, std::less<>> atoms_;
};

}  // namespace qv
