#pragma once
// What the live engine keeps while it cross-fades from one camera to the next:
// the pictures of the cameras being faded out (oldest first), when the fade began
// and how many announced switches the camera source has not yet confirmed.
// Generic over the frame type (the engine uses pixel buffers).
//
// A plain value with no lock: the engine touches it only under its frame lock.

#include "compositor/OutgoingCamera.h"
#include "imaging/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace qv {

template <typename Frame> struct CameraCrossfade {
  static constexpr double fadeSeconds = 0.22;

  struct Layer {
    Frame frame;                // that camera's last picture
    std::optional<Frame> mask;  // its last person mask
    double weight = 1;          // its opacity in the stack

    friend bool operator==(const Layer&, const Layer&) = default;
  };

  std::vector<Layer> layers;          // empty when no switch is in progress
  std::optional<double> startedAt;    // absent while the new camera has sent no frame
  double announcedAt = 0;
  int unconfirmed = 0;
  std::optional<Frame> incomingMask;  // the new camera's mask that came before the fade began

  // The current camera's opacity over the layers: 0 until the fade begins, then
  // smoothstep over `duration`.
  double blend(double now, double duration = fadeSeconds) const {
    if (!startedAt) return 0;
    double s = duration > 0 ? (now - *startedAt) / duration : 1;
    s = s > 0 ? std::min(s, 1.0) : 0.0;  // NaN too
    return s * s * (3 - 2 * s);
  }

  // A switch to another camera is announced at `now`. The current picture (when
  // there is one) joins the layers at the weight it has in a running fade, or
  // alone at weight 1 when no fade runs or it has reached 0.999; while an earlier
  // switch still waits for its first frame, nothing is added.
  void beginSwitch(const std::optional<Frame>& picture, const std::optional<Frame>& mask, double now) {
    const bool waiting = !layers.empty() && !startedAt;
    if (picture && !waiting) {
      const double weight = blend(now);
      if (!layers.empty() && weight < 0.999) layers.push_back({*picture, mask, weight});
      else layers = {Layer{*picture, mask, 1}};
    }
    startedAt.reset();
    incomingMask.reset();
    announcedAt = now;
    ++unconfirmed;
  }

  // The camera source confirmed that a new camera delivers frames.
  void confirmSwitch() { unconfirmed = std::max(unconfirmed - 1, 0); }

  // Every camera frame, with its host time. While a switch is unconfirmed the
  // frame still comes from the old camera and replaces the newest layer's; the
  // first frame after confirmation starts the fade and hands back the held mask,
  // which becomes the camera's current mask.
  std::optional<Frame> receiveFrame(const Frame& frame, double time) {
    if (layers.empty()) return std::nullopt;
    if (unconfirmed > 0) {
      layers.back().frame = frame;
      return std::nullopt;
    }
    if (startedAt) return std::nullopt;
    startedAt = time;
    return incomingMask;
  }

  // Every person mask. True when the record took it (held for the new camera, or
  // the old camera's newest); false when the caller uses it as the latest mask.
  bool receiveMask(const Frame& mask) {
    if (layers.empty()) return false;
    if (unconfirmed >= 1) {
      layers.back().mask = mask;
      return true;
    }
    if (startedAt) return false;
    incomingMask = mask;
    return true;
  }

  // On every tick: once `duration` has passed since the fade began, the layers go.
  bool finishIfDone(double now, double duration = fadeSeconds) {
    if (layers.empty() || !startedAt || !(now - *startedAt >= duration)) return false;
    layers.clear();
    startedAt.reset();
    incomingMask.reset();
    return true;
  }

  friend bool operator==(const CameraCrossfade&, const CameraCrossfade&) = default;
};

// The layers as the compositor's outgoing cameras, in layer order.
inline std::vector<OutgoingCamera> outgoingCameras(const CameraCrossfade<PixelBuffer>& fade) {
  std::vector<OutgoingCamera> out;
  for (const auto& layer : fade.layers) out.push_back({layer.frame, layer.mask, layer.weight});
  return out;
}

}  // namespace qv
