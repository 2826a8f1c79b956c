#pragma once
// A screen as the GUI toolkit sees it, reduced to what capture needs: its display
// number, name, device-pixel ratio and place on the desktop. Built from QScreen on
// the main thread; plain values so that capture logic can be tested without one.

#include "platform/Geometry.h"

#include <QString>

#include <cstdint>
#include <vector>

class QScreen;

namespace qv {

struct ScreenDescription {
  uint32_t displayID = 0;  // 0 when no display has this screen's name
  QString name;
  double scale = 1;        // device pixels per point
  Rect frame;              // points, top-left origin, y down (the toolkit's own space)

  friend bool operator==(const ScreenDescription&, const ScreenDescription&) = default;
};

// (r.minX, H − r.maxY, r.width, r.height): from the desktop's top-left space into
// the bottom-left, y-up space where H is the first screen's height (0 when there is
// no screen).
Rect appKitRect(const Rect& topLeft, const std::vector<ScreenDescription>& screens);

// A point of the window system's root (pixels from the top-left) in the
// desktop's bottom-left, y-up points, at the first screen's scale.
Point desktopPoint(Point rootPixels, const std::vector<ScreenDescription>& screens);

}  // namespace qv
