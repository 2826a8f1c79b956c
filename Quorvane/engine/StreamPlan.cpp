#include "engine/StreamPlan.h"

#include <algorithm>

namespace qv {

StreamPlan streamPlan(const StudioSettings& s) {
  const StreamPlatform p = s.streamPlatform;
  // A stored rate below 1 would leave the encoder without a time base.
  const int fps = int(std::clamp<int64_t>(s.fps, 1, maxFrameRate(p)));
  const int64_t kbps = s.streamBitrateKbps >= 1 ? s.streamBitrateKbps : defaultBitrateKbps(p, fps);
  const Size canvas = sanitizedFrameSize(s.outputSize());
  return {p, QSize(int(canvas.width), int(canvas.height)), fps, shortSide(p), kbps};
}

}  // namespace qv
