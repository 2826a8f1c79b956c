#pragma once
// Captures one camera and hands every frame, a person mask for it and, every
// fifth frame, the rectangle of the largest face to callbacks. The engine owns one
// for the whole run, sets the callbacks once before the first start, and starts it
// again (never stops it) when the camera or its format choice changes.
//
// Threads: `start` and the accessors on the main thread. Frames, fast and balanced
// masks and the switch confirmation on the capture queue ("…camera"), which owns
// the per-frame state; best-quality masks on the mask queue ("…camera.mask"); faces
// on the face queue ("…camera.face"). The three switches may be written from any
// thread and take effect from the next frame.

#include "capture/CameraDiscovery.h"
#include "capture/CameraFormatInfo.h"
#include "capture/CameraFormats.h"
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

class CameraSource {
 public:
  // The name of the program's own virtual camera, never captured by the program.
  static const QString virtualCameraName;  // "Quorvane Camera"

  // `segmenter` and `faceDetector` may be null: masks and faces are then never produced.
  CameraSource(CameraDiscovery discovery, std::shared_ptr<PersonSegmenter> segmenter,
               std::shared_ptr<FaceDetector> faceDetector);
  ~CameraSource();
  CameraSource(const CameraSource&) = delete;
  CameraSource& operator=(const CameraSource&) = delete;

  // Set once, before the first start.
  void setOnFrame(std::function<void(const CameraSample&, const PixelBuffer&)> callback);
  void setOnMask(std::function<void(const PixelBuffer&)> callback);
  void setOnSwitch(std::function<void()> callback);
  // A normalised rectangle (0...1, origin at the picture's lower left), or nothing
  // when the frame has no face.
  void setOnFace(std::function<void(std::optional<Rect>)> callback);

  bool segmentationEnabled() const;
  void setSegmentationEnabled(bool enabled);
  CutoutQuality cutoutQuality() const;
  void setCutoutQuality(CutoutQuality quality);
  bool faceTrackingEnabled() const;
  void setFaceTrackingEnabled(bool enabled);

  // The usable cameras in the discovery's order, without the program's own one.
  std::vector<std::shared_ptr<CameraDevice>> discoverCameras() const;
  // The camera a start with `deviceID` would pick.
  std::optional<QString> resolvedCameraID(const std::optional<QString>& deviceID) const;

  // Switches to the camera `deviceID` (the first camera when it isn't listed) in
  // the stored format choice for it. Error 20 when there is no camera (nothing
  // changes then), or the device's own error when it can't be opened.
  std::optional<AppError> start(const std::optional<QString>& deviceID,
                                const std::map<QString, CameraFormatChoice>& formatChoices);

  const std::optional<QString>& currentDeviceID() const { return currentDeviceID_; }
  const CameraTraits& traits() const { return traits_; }
  const std::vector<CameraFormatInfo>& formats() const { return formats_; }

 private:
  struct Core;
  struct ChosenFormat {
    DeviceFormat deviceFormat;
    FrameDuration duration;
  };

  std::optional<ChosenFormat> chosenFormat(const CameraDevice& device, const std::vector<CameraFormatInfo>& infos,
                                           const std::map<QString, CameraFormatChoice>& formatChoices) const;
  void releaseDevice();
  void enqueueFormat(std::shared_ptr<CameraDevice> device, std::optional<ChosenFormat> chosen, bool wasPicked);

  const CameraDiscovery discovery_;
  SerialQueue queue_;
  SerialQueue maskQueue_;
  SerialQueue faceQueue_;
  std::shared_ptr<Core> core_;

  std::shared_ptr<CameraDevice> device_;  // the camera of the last start, main thread
  std::optional<QString> currentDeviceID_;
  CameraTraits traits_;
  std::vector<CameraFormatInfo> formats_;
  std::set<QString> pickedCameras_;  // cameras given a chosen format in this run
};

}  // namespace qv
