#pragma once
// What the camera source has dropped since it was made, one count per place
// where it drops. Read by the engine's performance monitor. Plain value.

#include <cstdint>

namespace qv {

struct CameraDropCounts {
  int64_t framesLostByDevice = 0;  // the driver's buffers ran full (gaps in its sequence)
  int64_t framesLate = 0;          // arrived while the previous one still waited for the capture queue
  int64_t framesRefused = 0;       // delivered without a usable picture
  int64_t masksSkipped = 0;        // best quality: the accurate mask was still busy with an older frame
  int64_t masksFailed = 0;         // the model gave no mask for a frame it was asked about
  int64_t facesSkipped = 0;        // a face search was due while the previous one still ran
  int64_t facesFailed = 0;         // the face search failed; nothing was reported

  friend bool operator==(const CameraDropCounts&, const CameraDropCounts&) = default;
};

}  // namespace qv
