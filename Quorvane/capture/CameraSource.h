#pragma once
// Captures one camera and hands every frame, a smoothed person mask for it and,
// every fifth frame, the rectangle of the largest face to callbacks. The engine
// owns one for the whole run, sets the callbacks before the first start, and
// starts it again when the camera or its format choice changes.
//
// Threads, and the rules a receiver can count on:
// - `start`, `stop`, the callback setters and the accessors run on the main
//   thread. `discoverCameras` is slow (it opens every device node) and runs off
//   the main thread; `start` takes its result, so only the open of the chosen
//   camera happens on the main thread.
// - Callbacks run on the source's serial queues, never on a device's own reader
//   thread: `onFrame`, `onSwitch` and the fast and balanced `onMask` on the
//   capture queue ("…camera"); the best-quality `onMask` on the mask queue
//   ("…camera.mask"); `onFace` on the face queue ("…camera.face").
// - Callbacks are set while the source is not running (before the first start,
//   or after `stop`); a setter called while it runs is ignored.
// - After `stop` returns, and after the destructor, no callback runs and none is
//   running; work still queued then ends without calling back. A receiver that
//   owns state its callbacks touch stops the source before that state goes.
//   A callback never waits for the main thread: `stop` waits for it there.
// - The three switches may be written from any thread and take effect from the
//   next frame. Switching segmentation off empties both mask smoothers, each on
//   its own queue.
// - Every frame, mask and sample carries its capture time on the host clock
//   (platform/HostClock.h); a mask carries the time of the frame it was made
//   from. At fast and balanced quality a frame's mask reaches `onMask` before the
//   frame reaches `onFrame`; at best quality masks lag behind their frames
//   (CameraMaskPairing matches them and tells the age).
// - `dropCounts` may be read from any thread.

#include "capture/CameraDevice.h"
#include "capture/CameraDiscovery.h"
#include "capture/CameraDropCounts.h"
#include "capture/CameraFormatInfo.h"
#include "capture/CameraFormats.h"
#include "capture/CameraMask.h"
#include "capture/CameraTraits.h"
#include "capture/VisionModels.h"
#include "model/CameraFormatChoice.h"
#include "model/SettingEnums.h"
#include "platform/AppError.h"
#include "platform/Geometry.h"
#include "platform/SerialQueue.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace qv {

using CameraList = std::vector<std::shared_ptr<CameraDevice>>;

class CameraSource {
 public:
  // The name of the program's own virtual camera, never captured by the program.
  static const QString virtualCameraName;  // "Quorvane Camera"

  // `segmenter` and `faceDetector` may be null: masks and faces are then never produced.
  CameraSource(CameraDiscovery discovery, std::shared_ptr<PersonSegmenter> segmenter,
               std::shared_ptr<FaceDetector> faceDetector);
  // Stops the camera and waits for callbacks in flight, as `stop` does.
  ~CameraSource();
  CameraSource(const CameraSource&) = delete;
  CameraSource& operator=(const CameraSource&) = delete;

  // Capture queue.
  void setOnFrame(std::function<void(const CameraSample&, const PixelBuffer&)> callback);
  // Capture queue for fast and balanced, mask queue for best.
  void setOnMask(std::function<void(const CameraMask&)> callback);
  // Capture queue, before the new camera's format applies.
  void setOnSwitch(std::function<void()> callback);
  // Face queue. A normalised rectangle (0...1, origin at the picture's lower
  // left), or nothing when the frame has no face; a search that failed reports
  // nothing at all.
  void setOnFace(std::function<void(std::optional<Rect>)> callback);

  bool segmentationEnabled() const;
  void setSegmentationEnabled(bool enabled);
  CutoutQuality cutoutQuality() const;
  void setCutoutQuality(CutoutQuality quality);
  bool faceTrackingEnabled() const;
  void setFaceTrackingEnabled(bool enabled);

  // The usable cameras in the discovery's order, without the program's own one;
  // fresh on every call. Off the main thread.
  CameraList discoverCameras() const;
  // The camera a start with `deviceID` among `cameras` would pick.
  static std::optional<QString> resolvedCameraID(const std::optional<QString>& deviceID, const CameraList& cameras);

  // Switches to the camera `deviceID` among `cameras` (a discovery's result; the
  // first usable camera when it isn't listed) in the stored format choice for it.
  // Error 20 when there is no usable camera (nothing changes then), or the
  // device's own error when it can't be opened (the previous camera has stopped
  // then). On return the accessors describe the new camera; its format is
  // applied and its capture started on the capture queue.
  std::optional<AppError> start(const std::optional<QString>& deviceID,
                                const std::map<QString, CameraFormatChoice>& formatChoices,
                                const CameraList& cameras);
  // Stops the camera, lets callbacks in flight finish and ends queued work
  // without callbacks; empties both mask smoothers. Not from a callback.
  void stop();

  const std::optional<QString>& currentDeviceID() const { return currentDeviceID_; }
  const CameraTraits& traits() const { return traits_; }
  const std::vector<CameraFormatInfo>& formats() const { return formats_; }

  CameraDropCounts dropCounts() const;

 private:
  struct Core;
  struct ChosenFormat {
    DeviceFormat deviceFormat;
    FrameDuration duration;
  };

  static std::optional<ChosenFormat> chosenFormat(const CameraDevice& device,
                                                  const std::vector<CameraFormatInfo>& infos,
                                                  const std::map<QString, CameraFormatChoice>& formatChoices);
  bool settable(const char* callback) const;
  void releaseDevice();
  void drainQueues();
  void enqueueFormat(std::shared_ptr<CameraDevice> device, std::optional<ChosenFormat> chosen, bool wasPicked);

  const CameraDiscovery discovery_;
  SerialQueue queue_;
  SerialQueue maskQueue_;
  SerialQueue faceQueue_;
  std::shared_ptr<Core> core_;

  // Main thread.
  bool running_ = false;  // between a start and the next stop
  std::shared_ptr<CameraDevice> device_;  // the camera of the last start
  std::optional<QString> currentDeviceID_;
  CameraTraits traits_;
  std::vector<CameraFormatInfo> formats_;
  std::set<QString> pickedCameras_;  // cameras given a chosen format in this run
};

}  // namespace qv
