// The engine's side of the drawing tools: what they reach of the engine.

#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/StudioEngine.h"

namespace qv {

void StudioEngine::makeDrawingTools() {
  drawing_ = std::make_unique<DrawingTools>(
      engineAccess(), [this](Point desktop) { return desktopInput_->contentPointOf(desktop); },
      [this](Point at) { desktopInput_->handleGlobalClick(false, at); });
}

}  // namespace qv
