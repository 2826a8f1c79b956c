#pragma once
// A window's place and size kept between runs, as the presenter panels keep
// theirs: "<key>.x", ".y", ".width" and ".height" in the user defaults, the
// frame without the window manager's decoration. A kept frame is fitted to the
// screens of this run (a monitor unplugged, a smaller resolution), and a window
// opened over another one goes to that one's screen.
//
// Thread: main (the defaults themselves take any thread).

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace qv {

class UserDefaults;

std::optional<QRect> storedWindowFrame(const UserDefaults& defaults, const QString& key);
void storeWindowFrame(UserDefaults& defaults, const QString& key, const QRect& frame);

// `saved` moved and shrunk (never below `minimum`) into the available area it
// overlaps most; one on no area is centred on the first. Nothing without areas.
std::optional<QRect> fittedWindowFrame(const QRect& saved, const QSize& minimum, const std::vector<QRect>& areas);

// The available areas of this run's screens, the primary one first.
std::vector<QRect> availableScreenAreas();

// Centres `window` on the screen of `over`, unless it was shown before and
// lies on that screen.
void placeOnScreenOf(QWidget& window, const QWidget& over);

}  // namespace qv
