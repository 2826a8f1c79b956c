/*
 * Keeps a window's frame as four integers under one key and reads it back only when all four are
 * present and plausible. At startup the stored frame is meant to go through the fitting step with
 * the current screen areas, whose order matters: the first one is the fallback.
 */
#include "app/root/WindowFrame.h"

#include "platform/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace qv {

namespace {

QString part(const QString& key, const char* name) { return key + u'.' + QLatin1String(name); }

// Shared area in pixels, 0 when the rectangles don't meet. The product is taken in long long
// because large sides could overflow an int.
long long overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : (long long)both.width() * both.height();
}

// `length` at `start` kept inside [low, low + room), the low end first.
int within(int start, int length, int low, int room) { return std::max(low, std::min(start, low + room - length)); }

}  // namespace

std::optional<QRect> storedWindowFrame(const UserDefaults& defaults, const QString& key) {
  const auto x = defaults.integer(part(key, "x")), y = defaults.integer(part(key, "y"));
  const auto w = defaults.integer(part(key, "width")), h = defaults.integer(part(key, "height"));
  // Tests presence, not value: a stored x or y of 0 is a valid position.
  if (!x || !y || !w || !h) return std::nullopt;
  // Edited or damaged values: far beyond any desktop is no frame.
  constexpr long long limit = 1 << 20;
  // Must come before the casts below, which would otherwise cut a large stored number down to a
  // wrong int.
  for (const long long v : {*x, *y, *w, *h})
    if (v < -limit || v > limit) return std::nullopt;
  if (*w <= 0 || *h <= 0) return std::nullopt;
  return QRect(int(*x), int(*y), int(*w), int(*h));
}

void storeWindowFrame(UserDefaults& defaults, const QString& key, const QRect& frame) {
  defaults.setInteger(part(key, "x"), frame.x());
  defaults.setInteger(part(key, "y"), frame.y());
  defaults.setInteger(part(key, "width"), frame.width());
  defaults.setInteger(part(key, "height"), frame.height());
}

// For example, a saved 1000x700 frame at (1800, 100) on a single 1920x1080 area at the origin
// keeps its size and moves to x = 1920 - 1000 = 920, y = 100.
std::optional<QRect> fittedWindowFrame(const QRect& saved, const QSize& minimum, const std::vector<QRect>& areas) {
  if (areas.empty()) return std::nullopt;
  // On equal overlaps max_element gives the earliest area.
  const auto most = std::max_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
    return overlap(a, saved) < overlap(b, saved);
  });
  const bool onNone = overlap(*most, saved) == 0;
  const QRect& area = onNone ? areas.front() : *most;
  // The minimum wins over the area: a minimum width of 800 on an area 700 wide gives 800, and the
  // frame then starts at the area's left edge and runs over its right one.
  const QSize size(std::max(minimum.width(), std::min(saved.width(), area.width())),
                   std::max(minimum.height(), std::min(saved.height(), area.height())));
  QRect frame(onNone ? area.center() - QPoint(size.width() / 2, size.height() / 2) : saved.topLeft(), size);
  frame.moveTo(within(frame.x(), size.width(), area.x(), area.width()),
               within(frame.y(), size.height(), area.y(), area.height()));
  return frame;
}

std::vector<QRect> availableScreenAreas() {
  std::vector<QRect> areas;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) areas.push_back(primary->availableGeometry());
  // The primary screen is already in the list, so it is skipped here.
  for (const QScreen* s : QGuiApplication::screens())
    if (s != QGuiApplication::primaryScreen()) areas.push_back(s->availableGeometry());
  return areas;
}

void placeOnScreenOf(QWidget& window, const QWidget& over) {
  const QScreen* screen = over.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  // Once shown, a window the user left on that screen stays where it was.
  if (window.windowHandle() && area.contains(window.frameGeometry().center())) return;
  QRect frame(QPoint(), window.size());
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

}  // namespace qv
