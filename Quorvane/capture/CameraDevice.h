#pragma once
// One camera as the camera source sees it, whatever drives it: its stable
// identifier and name, the formats it offers, configuration of the active format
// and frame duration, and a running capture that hands out samples.
//
// Objects come from a discovery (CameraDiscovery.h) and are fresh on every
// discovery. Thread: every member may be called from any thread; implementations
// guard their own state. Samples are delivered on the device's own reader thread.

#include "capture/DeviceFormat.h"
#include "imaging/PixelBuffer.h"
#include "platform/AppError.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qv {

// One delivered frame. `image` is null when the driver delivered a frame without
// a usable picture (a corrupt or error-flagged buffer).
struct CameraSample {
  PixelBuffer image;
  // When the picture was captured, on the host clock (platform/HostClock.h).
  int64_t timestampNs = 0;
  // Frames the device lost since the previous sample (its own buffers ran full).
  uint32_t framesLostBefore = 0;
  // The unique id of the camera that delivered it (set by the camera source).
  QString deviceID;
};

class CameraDevice {
 public:
  virtual ~CameraDevice() = default;

  // Stable across replugs and restarts; the key of stored format choices.
  virtual QString uniqueID() const = 0;
  virtual QString localizedName() const = 0;
  // Phones used as cameras over the network; no such cameras here.
  virtual bool isContinuityCamera() const { return false; }

  virtual std::vector<DeviceFormat> formats() const = 0;
  // The format the device runs with now (or will run with when started).
  virtual std::optional<DeviceFormat> activeFormat() const = 0;
  // No camera here offers automatic framing.
  virtual bool activeFormatSupportsCenterStage() const { return false; }

  // Makes the device ready to capture; the error says why it can't be opened.
  virtual std::optional<AppError> open() = 0;

  // Exclusive configuration; false when the device can't be configured now.
  virtual bool lockForConfiguration() = 0;
  virtual void unlockForConfiguration() = 0;
  // Only between lock and unlock. `format` is one of formats().
  virtual void setActiveFormat(const DeviceFormat& format) = 0;
  virtual void setFrameDuration(FrameDuration duration) = 0;

  // Starts delivering samples to `onSample` (on the device's thread). A device
  // already running keeps running and takes the new receiver.
  virtual void startRunning(std::function<void(CameraSample)> onSample) = 0;
  // Stops delivery; no sample reaches the receiver after this returns.
  virtual void stopRunning() = 0;
  virtual bool isRunning() const = 0;
};

}  // namespace qv
