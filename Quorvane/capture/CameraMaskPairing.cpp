#include "capture/CameraMaskPairing.h"

#include <algorithm>

namespace qv {

void CameraMaskPairing::addMask(const CameraMask& mask) {
  if (mask.image.isNull()) return;
  std::lock_guard lock(mutex_);
  // A mask of a quality switched away from may still arrive after newer ones.
  auto at = std::upper_bound(masks_.begin(), masks_.end(), mask.frameTimeNs,
                             [](int64_t t, const CameraMask& m) { return t < m.frameTimeNs; });
  if (at != masks_.begin() && std::prev(at)->frameTimeNs == mask.frameTimeNs) {
    *std::prev(at) = mask;  // a second mask for one frame replaces the first
  } else {
    masks_.insert(at, mask);
  }
  while (masks_.size() > keptMasks) masks_.pop_front();
}

CameraMaskMatch CameraMaskPairing::match(int64_t frameTimeNs) const {
  std::lock_guard lock(mutex_);
  for (auto it = masks_.rbegin(); it != masks_.rend(); ++it) {
    if (it->frameTimeNs <= frameTimeNs) return {*it, frameTimeNs - it->frameTimeNs};
  }
  return {};
}

void CameraMaskPairing::clear() {
  std::lock_guard lock(mutex_);
  masks_.clear();
}

}  // namespace qv
