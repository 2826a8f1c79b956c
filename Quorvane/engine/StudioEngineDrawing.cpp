// The engine's side of the drawing tools: what they reach of the engine.

#include "capture/ShareableContent.h"
#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/ScreenUnderPointer.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeDrawingTools() {
  drawing_ = std::make_unique<DrawingTools>(
      engineAccess(&StudioStatus::drawingChanged), [this](Point desktop) { return desktopInput_->contentPointOf(desktop); },
      [this](Point at) { desktopInput_->handleGlobalClick(false, at); }, [this] { return capturedScreen(); });
}

std::optional<ScreenDescription> StudioEngine::capturedScreen() {
  const std::optional<Rect> frame = desktopInput_->capturedFrame();
  if (!frame) return std::nullopt;
  const std::vector<ScreenDescription> screens = screenDescriptions();
  // The content frame is in the desktop's y-up space; the screens are top-down.
  return screenHolding(screens, appKitRect(*frame, screens));
}

}  // namespace qv
