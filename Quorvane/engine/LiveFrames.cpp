/*
 * Keeps the newest screen and camera pictures, the camera masks, the recorder and the streaming
 * and mute flags behind one lock. Sources store into it, and takeSnapshot reads one consistent
 * set. A camera switch runs through beginCameraSwitch, confirmCameraSwitch and then the next
 * storeCamera, which starts the fade that takeSnapshot samples and finishes.
 */
#include "engine/LiveFrames.h"

#include <utility>

namespace qv {

LiveFrames::Snapshot LiveFrames::takeSnapshot(double now) {
  std::lock_guard guard(lock_);
  Snapshot s;
  s.screen = latestScreen_;
  s.camera = latestCamera_;
  s.mask = maskOfLatestCamera();
  s.recorder = recorder_;
  s.streaming = streaming_;
  if (!cameraFade_.layers.empty()) {
    // Sampled before finishIfDone can end the fade; the hold below is judged on the layers left
    // after it.
    s.cameraBlend = cameraFade_.blend(now);
    s.outgoing = outgoingCameras(cameraFade_);
  }
  cameraFade_.finishIfDone(now);
  s.holdCameraMove = now - cameraFade_.announcedAt < holdSeconds && !cameraFade_.layers.empty();
  return s;
}

// The returned pointer keeps the recorder alive for the caller after the lock is released, even if
// setRecorder replaces it meanwhile.
std::shared_ptr<TakeRecorder> LiveFrames::storeScreen(const PixelBuffer& frame) {
  std::lock_guard guard(lock_);
  latestScreen_ = frame;
  return recorder_;
}

std::shared_ptr<TakeRecorder> LiveFrames::storeCamera(const PixelBuffer& frame, double now, int64_t frameTimeNs,
                                                     const QString& deviceID) {
  std::lock_guard guard(lock_);
  latestCamera_ = frame;
  latestCameraTime_ = frameTimeNs;
  latestCameraDevice_ = deviceID;
  // Must be read before receiveFrame, which may start the fade and so change the answer.
  const bool starts = !cameraFade_.layers.empty() && cameraFade_.unconfirmed == 0 && !cameraFade_.startedAt;
  std::optional<PixelBuffer> held = cameraFade_.receiveFrame(frame, now);
  // The new camera's first frame brings the mask that waited for it (or none);
  // the old camera's masks go.
  if (starts) {
    masks_.clear();
    if (held) masks_.addMask({std::move(*held), heldMaskTime_});
    cameraFade_.incomingMask.reset();
  }
  return recorder_;
}

void LiveFrames::storeMask(const CameraMask& mask) {
  std::lock_guard guard(lock_);
  // A mask the fade holds back is kept there as an image only, so its frame time is remembered
  // here until storeCamera joins the two again.
  if (cameraFade_.receiveMask(mask.image)) heldMaskTime_ = mask.frameTimeNs;
  else masks_.addMask(mask);
}

// Takes no lock itself; takeSnapshot and beginCameraSwitch call it with the lock held.
std::optional<PixelBuffer> LiveFrames::maskOfLatestCamera() const {
  std::optional<CameraMask> mask = masks_.match(latestCameraTime_).mask;
  if (!mask) return std::nullopt;
  return std::move(mask->image);
}

bool LiveFrames::beginCameraSwitch(double now) {
  std::lock_guard guard(lock_);
  // Without a camera picture there is nothing to fade from, so no switch is announced.
  if (!latestCamera_) return false;
  cameraFade_.beginSwitch(latestCamera_, maskOfLatestCamera(), now);
  return true;
}

void LiveFrames::confirmCameraSwitch() {
  std::lock_guard guard(lock_);
  cameraFade_.confirmSwitch();
}

void LiveFrames::resetCameraFade() {
  std::lock_guard guard(lock_);
  cameraFade_.layers.clear();
  cameraFade_.startedAt.reset();
  cameraFade_.unconfirmed = 0;
  cameraFade_.incomingMask.reset();
}

std::shared_ptr<TakeRecorder> LiveFrames::recorder() {
  std::lock_guard guard(lock_);
  return recorder_;
}

void LiveFrames::setRecorder(std::shared_ptr<TakeRecorder> recorder) {
  std::shared_ptr<TakeRecorder> old;
  {
    std::lock_guard guard(lock_);
    // Dropping the last reference runs the recorder's destructor, which under the lock would keep
    // the sources and the render tick waiting.
    old = std::exchange(recorder_, std::move(recorder));
  }
  // `old` is released here, outside the lock.
}

bool LiveFrames::streaming() {
  std::lock_guard guard(lock_);
  return streaming_;
}

void LiveFrames::setStreaming(bool streaming) {
  std::lock_guard guard(lock_);
  streaming_ = streaming;
}

bool LiveFrames::micMuted() {
  std::lock_guard guard(lock_);
  return micMutedNow_;
}

void LiveFrames::setMicMuted(bool muted) {
  std::lock_guard guard(lock_);
  micMutedNow_ = muted;
}

// Reads all three under one lock, so they belong to the same moment, which separate calls would
// not ensure.
LiveFrames::MicState LiveFrames::micState() {
  std::lock_guard guard(lock_);
  return {recorder_, streaming_, micMutedNow_};
}

std::optional<PixelBuffer> LiveFrames::latestScreen() {
  std::lock_guard guard(lock_);
  return latestScreen_;
}

std::optional<PixelBuffer> LiveFrames::latestCamera() {
  std::lock_guard guard(lock_);
  return latestCamera_;
}

// storeCamera sets picture and device together, so the ID returned is that of the camera that took
// this picture.
std::optional<LiveFrames::CameraPicture> LiveFrames::latestCameraPicture() {
  std::lock_guard guard(lock_);
  if (!latestCamera_) return std::nullopt;
  return CameraPicture{*latestCamera_, latestCameraDevice_};
}

CameraCrossfade<PixelBuffer> LiveFrames::cameraFade() {
  std::lock_guard guard(lock_);
  return cameraFade_;
}

}  // namespace qv
