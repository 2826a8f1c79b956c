#pragma once
// What one start of the screen source captures: the desktop region or window to
// read, the frame size, where the content lies on the desktop (bottom-left, y-up
// points) and which window, if any, is followed. Worked out from the target and
// what the window system lists; no I/O, so it can be tested without a display.

#include "capture/ScreenDescription.h"
#include "capture/ScreenGrabber.h"
#include "model/SourceDescriptions.h"
#include "platform/AppError.h"

#include <optional>
#include <variant>
#include <vector>

namespace qv {

struct CapturePlan {
  ScreenGrabber::Source source;
  int outputWidth = 0;   // pixels
  int outputHeight = 0;
  Rect contentFrame;
  std::optional<uint32_t> trackedWindowID;
};

// Areas smaller than this many points on either side capture the whole display.
inline constexpr double minimumAreaSide = 16;

// Error 10 when no display can be captured; 11 and 12 for device and mirroring
// targets, which have no counterpart here.
std::variant<CapturePlan, AppError> planCapture(const CaptureTarget& target,
                                                const std::vector<ScreenGrabber::Display>& displays,
                                                const std::vector<ScreenGrabber::Window>& windows,
                                                const std::vector<ScreenDescription>& screens);

// The area clipped to the display's bounds (0, 0, width, height) and widened to
// whole points; empty when nothing of it is on the display.
Rect clippedArea(const Rect& area, const Size& displayPoints);

}  // namespace qv
