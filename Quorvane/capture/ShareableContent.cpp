/*
 * Lists what the window system offers for capture and ties its display numbers to toolkit screens
 * by matching names. All listings go through one shared grabber behind a lock, while the toolkit
 * lookups first check that they run on the application's thread. `screenDescriptions` reads the
 * screens there into plain values, which can then be handed to `shareableDisplays` on another
 * thread. The raw displays and windows become records in `displayInfo` and `listedWindows`.
 */
#include "capture/ShareableContent.h"

#include <QCollator>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <mutex>

namespace qv {

namespace {

// One connection for all listings, opened on first use and kept; a failed
// open is tried again next time (the display may come later).
template <typename F> auto withListingGrabber(F&& body) -> std::variant<decltype(body(std::declval<ScreenGrabber&>())), AppError> {
  // Held while `body` runs and not recursive, so a body must not call `displayID`, `screen` or
  // another listing: it would wait for itself.
  static std::mutex mutex;
  static std::unique_ptr<ScreenGrabber> grabber;
  std::lock_guard lock(mutex);
  if (!grabber) {
    auto made = makeScreenGrabber();
    if (auto* error = std::get_if<AppError>(&made)) return *error;
    grabber = std::move(std::get<std::unique_ptr<ScreenGrabber>>(made));
  }
  return body(*grabber);
}

// QScreen belongs to the main thread, and needs a GUI application there.
bool onGuiThread() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  return app && QThread::currentThread() == app->thread();
}

}  // namespace

std::variant<std::vector<DisplayInfo>, AppError> shareableDisplays(const std::vector<ScreenDescription>& screens) {
  return withListingGrabber([&](ScreenGrabber& g) {
    std::vector<DisplayInfo> result;
    for (const auto& d : g.displays()) result.push_back(displayInfo(d, screens));
    return result;
  });
}

std::variant<std::vector<WindowInfo>, AppError> shareableWindows() {
  return withListingGrabber([](ScreenGrabber& g) { return listedWindows(g.windows()); });
}

uint32_t displayID(const QScreen* screen) {
  if (!screen || !onGuiThread()) return 0;
  // A failed listing also ends in 0, so the result doesn't tell a screen without a match from a
  // window system that can't be reached.
  auto displays = withListingGrabber([](ScreenGrabber& g) { return g.displays(); });
  if (auto* list = std::get_if<std::vector<ScreenGrabber::Display>>(&displays)) {
    for (const auto& d : *list) {
      if (d.name == screen->name()) return d.id;
    }
  }
  return 0;
}

QScreen* screen(std::optional<uint32_t> id) {
  if (!onGuiThread()) return nullptr;
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (id) {
    for (QScreen* s : screens) {
      // Each comparison takes a fresh listing, so this costs up to one per screen.
      if (displayID(s) == *id) return s;
    }
  }
  if (QScreen* primary = QGuiApplication::primaryScreen()) return primary;
  return screens.isEmpty() ? nullptr : screens.front();
}

std::vector<ScreenDescription> screenDescriptions() {
  std::vector<ScreenDescription> result;
  if (!onGuiThread()) return result;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    result.push_back({displayID(s), s->name(), s->devicePixelRatio(),
                      Rect{double(g.x()), double(g.y()), double(g.width()), double(g.height())}});
  }
  return result;
}

DisplayInfo displayInfo(const ScreenGrabber::Display& display, const std::vector<ScreenDescription>& screens) {
  // A display with no described screen, or one whose name is empty, is named by its number: 7
  // becomes "Display 7".
  auto screen = std::find_if(screens.begin(), screens.end(), [&](const auto& s) { return s.displayID == display.id; });
  const QString name = screen != screens.end() && !screen->name.isEmpty()
                           ? screen->name
                           : QStringLiteral("Display ") + QString::number(display.id);
  return {display.id, name, Size{double(display.frame.width), double(display.frame.height)}};
}

std::vector<WindowInfo> listedWindows(const std::vector<ScreenGrabber::Window>& windows) {
  std::vector<WindowInfo> result;
  for (const auto& w : windows) {
    if (!w.normalLayer) continue;
    // Both limits must be exceeded: 121 × 81 is listed, 120 × 300 and 300 × 80 are not.
    if (!(w.frame.width > minimumWindowWidth && w.frame.height > minimumWindowHeight)) continue;
    if (w.ownProcess) continue;
    result.push_back({w.id, w.title, w.app.isEmpty() ? QStringLiteral("Window") : w.app});
  }
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Windows whose names compare equal keep the order they came in.
  std::stable_sort(result.begin(), result.end(), [&](const WindowInfo& a, const WindowInfo& b) {
    return collator.compare(a.displayName(), b.displayName()) < 0;
  });
  return result;
}

}  // namespace qv
