/*
 * Hands out the capture access object the engine was given, by reference.
 */
#include "engine/StudioEngine.h"

namespace qv {

const CaptureAccess& StudioEngine::captureAccess() const { return *deps_.access; }

}  // namespace qv
