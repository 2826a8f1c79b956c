#pragma once
// Which person mask goes with which camera frame, for the receiver of a camera
// source. Masks come in stamped with their frame's capture time; a frame is drawn
// with the newest mask made from it or from an earlier frame.
//
// At fast and balanced quality the source hands a frame's mask over before the
// frame itself, so each frame finds its own mask (age 0), also when the newer
// frame's mask has already arrived while the older frame is drawn. At best
// quality masks lag: a frame takes the newest earlier mask and the match says how
// old it is.
//
// Thread: any; one lock.

#include "capture/CameraMask.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace qv {

struct CameraMaskMatch {
  std::optional<CameraMask> mask;  // none: no mask at or before the frame
  int64_t ageNs = 0;               // frame time - mask time; 0 without a mask
};

class CameraMaskPairing {
 public:
  // Masks kept for frames drawn a little behind the newest one.
  static constexpr std::size_t keptMasks = 4;

  void addMask(const CameraMask& mask);
  CameraMaskMatch match(int64_t frameTimeNs) const;
  // Forgets every mask (segmentation switched off, another camera).
  void clear();

 private:
  mutable std::mutex mutex_;
  std::deque<CameraMask> masks_;  // by frame time, oldest first
};

}  // namespace qv
