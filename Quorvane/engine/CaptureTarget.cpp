/*
 * Turns the settings' capture kind into one concrete target, and falls back to the whole display
 * when the kind lacks the data it needs.
 */
#include "engine/CaptureTarget.h"

#include "capture/CapturePlan.h"
#include "model/StudioSettings.h"

namespace qv {

CaptureTarget captureTarget(const StudioSettings& settings) {
  switch (settings.captureKind) {
    case CaptureKind::window:
      // A window kind with no window chosen leaves the switch and captures the display in
      // `displayID`.
      if (settings.windowID) return CaptureTarget::window(*settings.windowID);
      break;
    case CaptureKind::device:
      return CaptureTarget::device(settings.deviceScreenID);
    case CaptureKind::mirroring:
      return CaptureTarget::mirroring();
    case CaptureKind::area:
      // Too small an area to be meant: the whole display instead.
      if (settings.captureArea && settings.captureArea->width >= minimumAreaSide &&
          settings.captureArea->height >= minimumAreaSide)
        return CaptureTarget::area(settings.displayID, *settings.captureArea);
      break;
    case CaptureKind::display:
      break;
  }
  return CaptureTarget::display(settings.displayID);
}

}  // namespace qv
