#pragma once
// The newest capture material shared between the capture queues, the main
// thread and the render tick, behind one lock: the latest screen frame and
// camera frame, the person masks of the latest camera frames, the camera
// cross-fade, the running take's recorder, whether the stream is live and
// whether the microphone is muted. The camera frame is drawn with the mask made
// from it, or the newest earlier one while its own lags (best quality).
//
// Every operation takes the lock only to swap or copy these fields and never
// calls out while holding it; callers use what they copied after it returns.
// Any thread.

#include "capture/CameraMask.h"
#include "capture/CameraMaskPairing.h"
#include "compositor/CameraCrossfade.h"
#include "compositor/OutgoingCamera.h"
#include "imaging/PixelBuffer.h"

#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

class TakeRecorder;

class LiveFrames {
 public:
  // What one render tick reads under the lock.
  struct Snapshot {
    std::optional<PixelBuffer> screen;
    std::optional<PixelBuffer> camera;
    std::optional<PixelBuffer> mask;
    std::shared_ptr<TakeRecorder> recorder;
    bool streaming = false;
    double cameraBlend = 1;
    std::vector<OutgoingCamera> outgoing;
    bool holdCameraMove = false;
  };

  // What a microphone buffer needs to know.
  struct MicState {
    std::shared_ptr<TakeRecorder> recorder;
    bool streaming = false;
    bool muted = false;
  };

  // How long the camera move is held after a switch is announced.
  static constexpr double holdSeconds = 1.0;

  // The tick's read at media time `now`: blend and outgoing cameras of a running
  // fade, the fade ended once it has run its length, and the hold flag.
  Snapshot takeSnapshot(double now);

  // A screen frame arrived; returns the recorder to hand it to.
  std::shared_ptr<TakeRecorder> storeScreen(const PixelBuffer& frame);
  // A camera frame captured at `frameTimeNs` by camera `deviceID` arrived at
  // media time `now`: it becomes the latest, and feeds the fade (the first
  // frame of a confirmed switch starts it and brings the held mask along, in
  // place of the old camera's). Returns the recorder to hand it to.
  std::shared_ptr<TakeRecorder> storeCamera(const PixelBuffer& frame, double now, int64_t frameTimeNs = 0,
                                            const QString& deviceID = {});
  // A person mask arrived: held for an incoming camera, given to the outgoing
  // one, or kept for the frame it was made from.
  void storeMask(const CameraMask& mask);
  // A camera switch is announced at `now`: the current picture is frozen as an
  // outgoing layer. False when there was no camera picture (no fade opens).
  bool beginCameraSwitch(double now);
  // The camera source confirmed that the new camera delivers.
  void confirmCameraSwitch();
  // A camera start failed: the fade closes at once.
  void resetCameraFade();

  std::shared_ptr<TakeRecorder> recorder();
  void setRecorder(std::shared_ptr<TakeRecorder> recorder);
  bool streaming();
  void setStreaming(bool streaming);
  bool micMuted();
  void setMicMuted(bool muted);
  MicState micState();

  std::optional<PixelBuffer> latestScreen();
  std::optional<PixelBuffer> latestCamera();
  // The latest camera frame with the id of the camera that delivered it.
  struct CameraPicture {
    PixelBuffer frame;
    QString deviceID;
  };
  std::optional<CameraPicture> latestCameraPicture();
  CameraCrossfade<PixelBuffer> cameraFade();

 private:
  // The mask the latest camera frame is drawn with. Under the lock.
  std::optional<PixelBuffer> maskOfLatestCamera() const;

  std::mutex lock_;
  std::optional<PixelBuffer> latestScreen_;
  std::optional<PixelBuffer> latestCamera_;
  int64_t latestCameraTime_ = 0;
  QString latestCameraDevice_;
  CameraMaskPairing masks_;  // its own lock, taken only inside ours
  // The capture time of the mask the fade holds for the incoming camera.
  int64_t heldMaskTime_ = 0;
  CameraCrossfade<PixelBuffer> cameraFade_;
  std::shared_ptr<TakeRecorder> recorder_;
  bool streaming_ = false;
  bool micMutedNow_ = false;
};

}  // namespace qv
