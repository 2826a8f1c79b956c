#pragma once
// From a camera's device formats to what the user chooses by: shapes (aspect
// names), sizes of one shape (long sides) and frame rates; and back from a
// stored choice to one device format and frame duration. Pure functions; any
// thread.

#include "capture/CameraFormatInfo.h"
#include "capture/DeviceFormat.h"
#include "model/CameraFormatChoice.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace qv {

// The rates offered inside wide frame-rate ranges.
inline constexpr int standardFrameRates[] = {24, 25, 30, 50, 60};

// The whole rates a device format runs at, ascending.
std::vector<int> frameRates(const DeviceFormat& format);

// One entry per pixel size, in the order of its first device format; formats of
// one size with different encodings merge their rates.
std::vector<CameraFormatInfo> cameraFormatInfos(const std::vector<DeviceFormat>& formats);

// "16:9", "4:3", … for sizes near a named ratio; the reduced ratio ("12:5") otherwise.
QString cameraFormatShape(int width, int height);

// The distinct shapes of a list: "16:9", then "4:3", then the others by descending ratio.
std::vector<QString> cameraFormatShapes(const std::vector<CameraFormatInfo>& infos);

// How far a size is from its named ratio (0 for a reduced-ratio name).
double shapeDeviation(int width, int height);

// The sizes of one shape, one per long side (the closest to the shape), ascending.
std::vector<CameraFormatInfo> cameraFormats(const std::vector<CameraFormatInfo>& infos, const QString& shape);

struct ResolvedCameraFormat {
  CameraFormatInfo format;
  int frameRate = 0;
  friend bool operator==(const ResolvedCameraFormat&, const ResolvedCameraFormat&) = default;
};

// The size and rate a stored choice stands for on a camera with these formats.
std::optional<ResolvedCameraFormat> resolveCameraFormat(const std::vector<CameraFormatInfo>& infos,
                                                        const CameraFormatChoice& choice);

// The frame duration that runs `format` at `rate`, if any range serves it.
std::optional<FrameDuration> frameDuration(const DeviceFormat& format, int rate);

struct MatchedDeviceFormat {
  size_t index = 0;  // into the device's format list
  FrameDuration duration;
  friend bool operator==(const MatchedDeviceFormat&, const MatchedDeviceFormat&) = default;
};

// The first device format of exactly this size that runs at `rate`.
std::optional<MatchedDeviceFormat> matchingDeviceFormat(const std::vector<DeviceFormat>& formats, int width,
                                                        int height, int rate);

}  // namespace qv
