#pragma once
// Where the floating panels first appear, in the desktop's top-down space on a
// screen's available area (without bars and docks): the teleprompter centred
// under the camera, the timer and the remote near the top-right corner, and
// never over a control of the main window (over its stage picture at worst).
//
// Thread: any (plain functions).

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace qv {

QPoint teleprompterPlace(const QRect& available);
QPoint timerPlace(const QRect& available);
QPoint remotePlace(const QRect& available);

// What a floating panel's first place keeps clear of: the main window on its
// screen and the other panels on show. It stays on the main window's screen:
// X11 can't leave a window out of a display capture, so a panel on the
// captured screen would be in the program.
struct PanelSurroundings {
  QRect available;            // the main window's screen, without bars and docks
  QRect window;               // the main window's frame; empty without one
  QRect stage;                // the stage's picture in that window; empty while not shown
  std::vector<QRect> panels;  // the frames of the other floating panels on show
};

enum class PanelKind { timer, remote };

// The main window's screen's corner, or beside the window, when the panel
// covers none of the window there; else the top-right corner of the stage's
// picture, the one part of the window without controls; else the screen's
// corner all the same. Each place moves down below the other panels it meets.
QPoint firstPanelPlace(PanelKind kind, const QSize& size, const PanelSurroundings& around);
// A place saved in an earlier run, kept when a panel of `size` there still
// meets some screen's available area; nothing otherwise.
std::optional<QPoint> keptPlace(const std::optional<QPoint>& saved, const QSize& size,
                                const std::vector<QRect>& availableAreas);

}  // namespace qv
