/*
 * Turns a capture target into a plan: what to grab, the output size in pixels and where that
 * content lies on the desktop. planCapture picks the branch by target kind; display and area
 * targets, and windows that are no longer listed, go through planDisplay. Areas are first cut to
 * the display by clippedArea. The functions work only on the lists passed in, so a plan is as
 * current as those lists.
 */
#include "capture/CapturePlan.h"

#include "capture/CaptureErrors.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

const ScreenDescription* screenFor(uint32_t displayID, const std::vector<ScreenDescription>& screens) {
  for (const auto& s : screens) {
    if (s.displayID == displayID) return &s;
  }
  return nullptr;
}

std::variant<CapturePlan, AppError> planDisplay(std::optional<uint32_t> displayID, const std::optional<Rect>& area,
                                                const std::vector<ScreenGrabber::Display>& displays,
                                                const std::vector<ScreenDescription>& screens) {
  if (displays.empty()) return captureErrors::noDisplayAvailable();
  // An id that isn't listed falls back to the first display instead of failing.
  const ScreenGrabber::Display* display = &displays.front();
  if (displayID) {
    auto it = std::find_if(displays.begin(), displays.end(), [&](const auto& d) { return d.id == *displayID; });
    if (it != displays.end()) display = &*it;
  }
  // X11 monitors are measured in pixels; points follow from the screen's ratio.
  // With no matching screen there is no ratio to apply, so a point is a pixel.
  const ScreenDescription* screen = screenFor(display->id, screens);
  // A zero or negative ratio counts as 1, which keeps the divisions below valid. At ratio 2, a
  // display 3840 pixels wide is 1920 points wide.
  const double scale = screen && screen->scale > 0 ? screen->scale : 1;
  const Size points{display->frame.width / scale, display->frame.height / scale};
  const Rect screenFrame = screen ? appKitRect(screen->frame, screens) : Rect{0, 0, points.width, points.height};

  CapturePlan plan;
  plan.source = ScreenGrabber::Region{display->frame};
  plan.outputWidth = display->frame.width;
  plan.outputHeight = display->frame.height;
  plan.contentFrame = screenFrame;
  if (area) {
    const Rect a = clippedArea(*area, points);
    // Checked after clipping, in points. An area that is too small leaves the whole-display plan
    // set above in place, without an error.
    if (a.width >= minimumAreaSide && a.height >= minimumAreaSide) {
      // The area is relative to its display, so the display's pixel origin is added. With ratio 2
      // and a display at x 1920, an area at x 10 and 300 wide starts at pixel 1940 and is 600
      // wide.
      const IntRect pixels{display->frame.x + int(a.x * scale), display->frame.y + int(a.y * scale),
                           int(a.width * scale), int(a.height * scale)};
      plan.source = ScreenGrabber::Region{pixels};
      plan.outputWidth = pixels.width;
      plan.outputHeight = pixels.height;
      // The area's y runs down from the display's top while the content frame's runs up, hence the
      // flip. On a screen frame from 0 to 1080, an area at y 100 and 200 high gets y 780.
      plan.contentFrame = {screenFrame.minX() + a.minX(), screenFrame.maxY() - a.maxY(), a.width, a.height};
    }
  }
  return plan;
}

}  // namespace

Rect clippedArea(const Rect& area, const Size& displayPoints) {
  // The argument order matters here: std::max and std::min return their first argument when a
  // comparison with NaN is false, so NaN reaches the check below.
  const double minX = std::max(area.minX(), 0.0);
  const double minY = std::max(area.minY(), 0.0);
  const double maxX = std::min(area.maxX(), displayPoints.width);
  const double maxY = std::min(area.maxY(), displayPoints.height);
  // Written so that NaN in any edge gives an empty area.
  if (!(maxX > minX) || !(maxY > minY)) return {};
  // Edges round outwards to whole points, so a span from 10.4 to 20.2 becomes x 10 and width 11.
  const double x = std::floor(minX);
  const double y = std::floor(minY);
  return {x, y, std::ceil(maxX) - x, std::ceil(maxY) - y};
}

std::variant<CapturePlan, AppError> planCapture(const CaptureTarget& target,
                                                const std::vector<ScreenGrabber::Display>& displays,
                                                const std::vector<ScreenGrabber::Window>& windows,
                                                const std::vector<ScreenDescription>& screens) {
  if (target.as<CaptureTarget::Device>()) {
    return captureErrors::noCabledDeviceFound();
  }
  if (target.as<CaptureTarget::Mirroring>()) {
    return captureErrors::noMirroringWindowFound();
  }
  if (const auto* display = target.as<CaptureTarget::Display>()) {
    return planDisplay(display->id, std::nullopt, displays, screens);
  }
  if (const auto* area = target.as<CaptureTarget::Area>()) {
    return planDisplay(area->displayID, area->rect, displays, screens);
  }
  // The result is dereferenced unchecked, so any further target kind needs its own branch above
  // this line.
  const uint32_t id = target.as<CaptureTarget::Window>()->id;
  auto window = std::find_if(windows.begin(), windows.end(), [&](const auto& w) { return w.id == id; });
  if (window == windows.end()) return planDisplay(std::nullopt, std::nullopt, displays, screens);

  // Window frames are read in desktop pixels; with no ratio known for windows a
  // point is a pixel, and the frame is the window's own size.
  const Rect r = appKitRect(window->frame.rect(), screens);
  CapturePlan plan;
  plan.source = ScreenGrabber::FollowedWindow{id};
  plan.outputWidth = window->frame.width;
  plan.outputHeight = window->frame.height;
  plan.contentFrame = r;
  plan.trackedWindowID = id;
  return plan;
}

}  // namespace qv
