#include "capture/X11ScreenGrabber.h"

#include "capture/CaptureErrors.h"
#include "imaging/Imaging.h"
#include "imaging/SharedPictures.h"

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xfixes.h>

#include <QByteArray>
#include <QList>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace qv {

namespace {

// xcb's event type without the "sent by SendEvent" bit.
uint8_t eventType(const xcb_generic_event_t* e) { return e->response_type & 0x7f; }

}  // namespace

X11ScreenGrabber::X11ScreenGrabber(std::unique_ptr<X11Connection> connection, bool sharedMemory)
    : x_(std::move(connection)), sharedMemory_(sharedMemory), segments_(x_->get()), renderReader_(*x_) {}

size_t X11ScreenGrabber::imageBytes(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  return size_t(width) * size_t(height) * 4;
}

X11ScreenGrabber::~X11ScreenGrabber() {
  if (pendingPointer_) xcb_discard_reply(x_->get(), pendingPointer_->sequence);
  end();
}

std::vector<ScreenGrabber::Display> X11ScreenGrabber::displays() {
  std::vector<Display> result;
  xcb_connection_t* c = x_->get();
  if (x_->hasRandr()) {
    XcbReply<xcb_randr_get_monitors_reply_t> r(
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, x_->root(), 1), nullptr));
    if (r) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem; xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t* m = it.data;
        if (m->width == 0 || m->height == 0) continue;
        result.push_back({m->name, x_->atomName(m->name), {m->x, m->y, m->width, m->height}});
      }
    }
  }
  if (result.empty()) {
    // A server without monitor information: the whole root is one display.
    xcb_atom_t name = x_->atom("screen");
    result.push_back({name, QStringLiteral("screen"), {0, 0, x_->rootWidth(), x_->rootHeight()}});
  }
  return result;
}

std::vector<ScreenGrabber::Window> X11ScreenGrabber::windows() {
  xcb_connection_t* c = x_->get();
  std::vector<xcb_window_t> candidates;  // bottom-most first
  std::vector<uint32_t> stacking =
      x_->cardinals(x_->root(), x_->atom("_NET_CLIENT_LIST_STACKING", true), XCB_ATOM_WINDOW);
  if (!stacking.empty()) {
    candidates.assign(stacking.begin(), stacking.end());
  } else {
    XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x_->root()), nullptr));
    if (!tree) return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) candidates.push_back(clientOf(children[i]));
  }
  std::vector<Window> result;
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    if (auto w = describe(*it)) result.push_back(*w);
  }
  return result;
}

// Under a reparenting window manager the top-level is a frame; the program's
// window, the one with WM_STATE, is one of its children.
xcb_window_t X11ScreenGrabber::clientOf(xcb_window_t topLevel) {
  xcb_atom_t wmState = x_->atom("WM_STATE", true);
  if (wmState == XCB_ATOM_NONE || !x_->cardinals(topLevel, wmState, wmState).empty()) return topLevel;
  xcb_connection_t* c = x_->get();
  XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr));
  if (!tree) return topLevel;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    if (!x_->cardinals(children[i], wmState, wmState).empty()) return children[i];
  }
  return topLevel;
}

std::optional<ScreenGrabber::Window> X11ScreenGrabber::describe(xcb_window_t id) {
  xcb_connection_t* c = x_->get();
  XcbReply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
      attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT) {
    return std::nullopt;
  }
  auto frame = windowFrame(id);
  if (!frame) return std::nullopt;

  Window w;
  w.id = id;
  w.frame = *frame;
  if (auto name = x_->bytes(id, x_->atom("_NET_WM_NAME"), x_->atom("UTF8_STRING"))) {
    w.title = QString::fromUtf8(*name);
  } else if (auto legacy = x_->bytes(id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING)) {
    w.title = QString::fromLatin1(*legacy);
  }
  if (auto wmClass = x_->bytes(id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING)) {
    // "instance\0Class\0": the class names the program.
    QList<QByteArray> parts = wmClass->split('\0');
    if (parts.size() > 1 && !parts[1].isEmpty()) w.app = QString::fromLocal8Bit(parts[1]);
    else if (!parts.isEmpty()) w.app = QString::fromLocal8Bit(parts[0]);
  }
  w.normalLayer = !attributes->override_redirect && !hasSpecialType(id);
  w.ownProcess = ownedByThisProcess(id);
  return w;
}

// Desktops, docks, menus, tooltips and notifications are not windows a user
// would pick.
bool X11ScreenGrabber::hasSpecialType(xcb_window_t id) {
  static const char* const special[] = {
      "_NET_WM_WINDOW_TYPE_DESKTOP",      "_NET_WM_WINDOW_TYPE_DOCK",       "_NET_WM_WINDOW_TYPE_MENU",
      "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_TOOLTIP",
      "_NET_WM_WINDOW_TYPE_NOTIFICATION", "_NET_WM_WINDOW_TYPE_COMBO",      "_NET_WM_WINDOW_TYPE_DND"};
  std::vector<uint32_t> types = x_->cardinals(id, x_->atom("_NET_WM_WINDOW_TYPE", true), XCB_ATOM_ATOM);
  for (const char* name : special) {
    xcb_atom_t a = x_->atom(name, true);
    if (a != XCB_ATOM_NONE && std::find(types.begin(), types.end(), a) != types.end()) return true;
  }
  return false;
}

// Our own windows: the window, or its client leader, carries our process id.
bool X11ScreenGrabber::ownedByThisProcess(xcb_window_t id) {
  xcb_atom_t pidAtom = x_->atom("_NET_WM_PID", true);
  if (pidAtom == XCB_ATOM_NONE) return false;
  const auto ours = uint32_t(getpid());
  std::vector<uint32_t> pid = x_->cardinals(id, pidAtom, XCB_ATOM_CARDINAL);
  if (!pid.empty()) return pid.front() == ours;
  std::vector<uint32_t> leader = x_->cardinals(id, x_->atom("WM_CLIENT_LEADER", true), XCB_ATOM_WINDOW);
  if (leader.empty() || leader.front() == id) return false;
  std::vector<uint32_t> leaderPid = x_->cardinals(leader.front(), pidAtom, XCB_ATOM_CARDINAL);
  return !leaderPid.empty() && leaderPid.front() == ours;
}

std::optional<IntRect> X11ScreenGrabber::windowFrame(uint32_t id) {
  xcb_connection_t* c = x_->get();
  auto geometryCookie = xcb_get_geometry(c, id);
  auto translateCookie = xcb_translate_coordinates(c, id, x_->root(), 0, 0);
  XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr));
  XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(c, translateCookie, nullptr));
  if (!geometry || !origin) return std::nullopt;
  return IntRect{origin->dst_x, origin->dst_y, geometry->width, geometry->height};
}

std::optional<ScreenGrabber::Pointer> X11ScreenGrabber::pointer() {
  xcb_connection_t* c = x_->get();
  if (x_->hasXFixes()) {
    // One request gives both the place and the picture.
    XcbReply<xcb_xfixes_get_cursor_image_reply_t> r(
        xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    if (r) return Pointer{{double(r->x), double(r->y)}, cursorShape(*r)};
  }
  XcbReply<xcb_query_pointer_reply_t> r(xcb_query_pointer_reply(c, xcb_query_pointer(c, x_->root()), nullptr));
  if (!r) return std::nullopt;
  return Pointer{{double(r->root_x), double(r->root_y)}, std::nullopt};
}

std::optional<ScreenGrabber::Pointer> X11ScreenGrabber::pointerOneBehind() {
  xcb_connection_t* c = x_->get();
  if (!x_->hasXFixes()) return pointer();
  const xcb_xfixes_get_cursor_image_cookie_t cookie =
      pendingPointer_ ? *pendingPointer_ : xcb_xfixes_get_cursor_image(c);
  pendingPointer_ = xcb_xfixes_get_cursor_image(c);
  xcb_flush(c);  // on its way now, so the answer is in by the next call
  XcbReply<xcb_xfixes_get_cursor_image_reply_t> r(xcb_xfixes_get_cursor_image_reply(c, cookie, nullptr));
  if (!r) return std::nullopt;
  return Pointer{{double(r->x), double(r->y)}, cursorShape(*r)};
}

// The server's picture is premultiplied ARGB in 32-bit words of our byte order:
// BGRA bytes, as our buffers hold them. Converted once per picture.
std::optional<CursorImage> X11ScreenGrabber::cursorShape(const xcb_xfixes_get_cursor_image_reply_t& reply) {
  if (lastCursor_ && lastCursor_->serial == reply.cursor_serial) return lastCursor_;
  const int width = reply.width, height = reply.height;
  const int words = xcb_xfixes_get_cursor_image_cursor_image_length(&reply);
  if (width < 1 || height < 1 || words < width * height) return std::nullopt;
  PixelBuffer pixels = PixelBuffer::make(width, height);
  if (pixels.isNull()) return std::nullopt;
  const uint32_t* argb = xcb_xfixes_get_cursor_image_cursor_image(&reply);
  for (int y = 0; y < height; ++y) std::memcpy(pixels.row(y), argb + std::ptrdiff_t(y) * width, size_t(width) * 4);
  lastCursor_ = CursorImage{pixels, {double(reply.xhot), double(reply.yhot)}, 1, reply.cursor_serial};
  return lastCursor_;
}

std::optional<AppError> X11ScreenGrabber::begin(const Source& source) {
  end();
  xcb_connection_t* c = x_->get();
  source_ = source;
  xcb_drawable_t watched = x_->root();
  if (const auto* region = std::get_if<Region>(&source)) {
    IntRect clipped = region->frame.intersected({0, 0, x_->rootWidth(), x_->rootHeight()});
    if (clipped.isEmpty()) return captureErrors::noDisplayAvailable();
    source_ = Region{clipped};
  } else {
    const auto& window = std::get<FollowedWindow>(source);
    if (!windowFrame(window.id)) return captureErrors::capturedWindowClosed();
    watched = window.id;
    XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window.id), nullptr));
    windowVisual_ = attributes ? attributes->visual : XCB_NONE;
    // Told when the window goes away, so a capture of it can end even though
    // it sends no more damage.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window.id, XCB_CW_EVENT_MASK, &mask);
    if (x_->hasComposite()) {
      // Automatic redirection keeps the window on screen and gives it an
      // off-screen pixmap that holds all of it, covered or not.
      xcb_void_cookie_t cookie =
          xcb_composite_redirect_window_checked(c, window.id, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
      if (XcbReply<xcb_generic_error_t> error{xcb_request_check(c, cookie)}; !error) redirected_ = window.id;
    }
  }
  if (x_->hasDamage()) {
    damage_ = xcb_generate_id(c);
    xcb_damage_create(c, damage_, watched, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
  }
  xcb_flush(c);
  capturing_ = true;
  changed_ = true;
  return std::nullopt;
}

void X11ScreenGrabber::end() {
  xcb_connection_t* c = x_->get();
  if (damage_) xcb_damage_destroy(c, damage_);
  if (redirected_ != XCB_NONE) xcb_composite_unredirect_window(c, redirected_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
  damage_ = 0;
  redirected_ = XCB_NONE;
  windowVisual_ = XCB_NONE;
  capturing_ = false;
  xcb_flush(c);
  drainEvents();
}

void X11ScreenGrabber::drainEvents() {
  xcb_connection_t* c = x_->get();
  bool damaged = false;
  while (XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
    const uint8_t type = eventType(event.get());
    if (type == XCB_DESTROY_NOTIFY || type == XCB_UNMAP_NOTIFY) {
      changed_ = true;
      continue;
    }
    if (!damage_ || type != x_->damageEventBase() + XCB_DAMAGE_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
    if (notify->damage != damage_) continue;
    damaged = true;
    if (const auto* region = std::get_if<Region>(&source_)) {
      IntRect area{notify->area.x, notify->area.y, notify->area.width, notify->area.height};
      if (!area.intersected(region->frame).isEmpty()) changed_ = true;
    } else {
      changed_ = true;
    }
  }
  if (damaged) {
    xcb_damage_subtract(c, damage_, XCB_NONE, XCB_NONE);
    xcb_flush(c);
  }
}

bool X11ScreenGrabber::waitForChange(std::chrono::milliseconds timeout) {
  if (!capturing_) return false;
  if (!damage_) return true;  // nothing tells us about changes: every tick may be new
  drainEvents();
  if (!changed_ && timeout.count() > 0) {
    pollfd fd{xcb_get_file_descriptor(x_->get()), POLLIN, 0};
    if (poll(&fd, 1, int(timeout.count())) > 0) drainEvents();
  }
  return changed_;
}

std::shared_ptr<X11SharedSegments::Segment> X11ScreenGrabber::segmentFor(int width, int height, Into into) {
  const size_t needed = imageBytes(width, height);
  if (!sharedMemory_ || !x_->hasShm() || needed == 0) return nullptr;
  if (into == Into::frame) return segments_.take(needed);
  if (!scratch_ || scratch_->size < needed) {
    scratch_.reset();
    scratch_ = segments_.take(needed);
  }
  return scratch_;
}

// Asks for width × height pixels of a drawable (32 bits per pixel, as every
// TrueColor visual of depth 24 or 32 stores them), rows packed; empty when
// they can't be read.
X11ScreenGrabber::Pixels X11ScreenGrabber::readImage(xcb_drawable_t drawable, int x, int y, int width, int height,
                                                     Into into) {
  xcb_connection_t* c = x_->get();
  Pixels pixels;
  pixels.width = width;
  pixels.height = height;
  if (auto segment = segmentFor(width, height, into)) {
    XcbReply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(
        c,
        xcb_shm_get_image(c, drawable, int16_t(x), int16_t(y), uint16_t(width), uint16_t(height), ~0u,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, segment->id, 0),
        nullptr));
    if (!r) return {};
    pixels.bytes = segment->bytes;
    pixels.segment = std::move(segment);
    return pixels;
  }
  pixels.reply.reset(xcb_get_image_reply(
      c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(x), int16_t(y), uint16_t(width),
                       uint16_t(height), ~0u),
      nullptr));
  // Sides up to 65535 pixels: byte counts need more than an int (xcb's own
  // data-length helper returns one), so they are taken from the reply's
  // 4-byte unit count.
  if (!pixels.reply || size_t(pixels.reply->length) * 4 < imageBytes(width, height)) return {};
  pixels.bytes = xcb_get_image_data(pixels.reply.get());
  return pixels;
}

// A frame's segment filled opaque by the server; empty when the server can't.
X11ScreenGrabber::Pixels X11ScreenGrabber::readRendered(xcb_drawable_t drawable, xcb_visualid_t visual,
                                                        const IntRect& area) {
  if (!renderReader_.usable() || visual == XCB_NONE) return {};
  auto segment = segmentFor(area.width, area.height, Into::frame);
  if (!segment || !renderReader_.read(*segment, drawable, visual, area)) return {};
  Pixels pixels;
  pixels.width = area.width;
  pixels.height = area.height;
  pixels.alphaSet = true;
  pixels.bytes = segment->bytes;
  pixels.segment = std::move(segment);
  return pixels;
}

// The picture copied whole into a pooled BGRA frame.
PixelBuffer X11ScreenGrabber::copied(const uint8_t* bytes, int width, int height, bool opaque) {
  if (!pool_ || pool_->width() != width || pool_->height() != height) {
    pool_ = std::make_unique<PixelBufferPool>(width, height);
  }
  std::optional<PixelBuffer> frame = pool_->makeBuffer();
  if (!frame) return {};
  const size_t rowBytes = size_t(width) * 4;
  for (int row = 0; row < height; ++row) {
    uint8_t* dst = frame->row(row);
    // Depth 24 leaves the fourth byte undefined; the picture is opaque.
    if (opaque) copyOpaqueRow(dst, bytes + row * rowBytes, width);
    else std::memcpy(dst, bytes + row * rowBytes, rowBytes);
  }
  return *frame;
}

// Each pixel as a 2 × 2 block: a window shown at twice its size, as a screen
// of twice the density shows it. A tenth of the cost of interpolating, which
// for the pickers' forty small windows was most of a refresh.
PixelBuffer X11ScreenGrabber::doubled(const uint8_t* bytes, int width, int height, bool opaque) {
  PixelBuffer out = PixelBuffer::make(width * 2, height * 2, PixelFormat::bgra32Premultiplied,
                                      PixelBuffer::Contents::undefined);
  if (!out) return out;
  std::vector<uint8_t> row(size_t(width) * 4);
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = bytes + size_t(y) * size_t(width) * 4;
    if (opaque) copyOpaqueRow(row.data(), from, width);
    else std::memcpy(row.data(), from, row.size());
    auto* top = reinterpret_cast<uint32_t*>(out.row(2 * y));
    const auto* pixels = reinterpret_cast<const uint32_t*>(row.data());
    for (int x = 0; x < width; ++x) top[2 * x] = top[2 * x + 1] = pixels[x];
    std::memcpy(out.row(2 * y + 1), top, size_t(width) * 8);
  }
  return out;
}

// The picture scaled straight from where the server left it. Each channel is
// scaled on its own, so the undefined fourth byte of depth 24 is set afterwards,
// on the smaller picture.
PixelBuffer X11ScreenGrabber::scaled(const uint8_t* bytes, int width, int height, bool opaque, int toWidth,
                                     int toHeight) {
  if (toWidth == 2 * width && toHeight == 2 * height) return doubled(bytes, width, height, opaque);
  const cv::Mat source(height, width, CV_8UC4, const_cast<uint8_t*>(bytes));
  PixelBuffer out = resized(source, PixelFormat::bgra32Premultiplied, toWidth, toHeight);
  if (out && opaque)
    for (int row = 0; row < out.height(); ++row) makeOpaque(out.row(row), size_t(out.width()));
  return out;
}

X11ScreenGrabber::Pixels X11ScreenGrabber::capture(Into into) {
  if (!capturing_) return {};
  changed_ = false;
  xcb_connection_t* c = x_->get();
  if (const auto* region = std::get_if<Region>(&source_)) {
    const IntRect& f = region->frame;
    if (into == Into::frame && x_->rootDepth() == 24) {
      if (Pixels rendered = readRendered(x_->root(), x_->rootVisual(), f)) return rendered;
    }
    return readImage(x_->root(), f.x, f.y, f.width, f.height, into);
  }
  const uint32_t id = std::get<FollowedWindow>(source_).id;
  XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr));
  if (!geometry || geometry->width == 0 || geometry->height == 0) return {};
  const int width = geometry->width, height = geometry->height;
  const bool opaque = geometry->depth != 32;
  // The window's pixmap is replaced whenever it is resized or mapped again, so
  // it is named afresh for every picture.
  xcb_drawable_t drawable = id;
  int offset = 0;
  if (redirected_ != XCB_NONE) {
    drawable = xcb_generate_id(c);
    xcb_composite_name_window_pixmap(c, id, drawable);
    offset = geometry->border_width;
  }
  Pixels pixels;
  if (into == Into::frame && opaque) pixels = readRendered(drawable, windowVisual_, {offset, offset, width, height});
  if (!pixels) pixels = readImage(drawable, offset, offset, width, height, into);
  if (drawable != id) {
    xcb_free_pixmap(c, drawable);
    xcb_flush(c);
  }
  pixels.opaque = opaque;
  return pixels;
}

// Through shared memory the segment itself becomes the frame, never copied:
// written opaque by the server, or else made opaque in place.
PixelBuffer X11ScreenGrabber::grab() {
  Pixels p = capture(Into::frame);
  if (!p) return {};
  if (!p.segment) return copied(p.bytes, p.width, p.height, p.opaque);
  if (p.opaque && !p.alphaSet) makeOpaque(p.bytes, size_t(p.width) * size_t(p.height));
  return X11SharedSegments::frame(std::move(p.segment), p.width, p.height);
}

PixelBuffer X11ScreenGrabber::grabScaled(int width, int height) {
  if (width < 1 || height < 1) return {};
  Pixels p = capture(Into::scratch);
  if (!p) return {};
  return scaled(p.bytes, p.width, p.height, p.opaque, width, height);
}

}  // namespace qv
