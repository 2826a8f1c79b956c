#pragma once
// What the camera source asks of the vision models: a person mask for a frame and
// the face in a frame. The models themselves (and whether they could be loaded)
// live behind these interfaces; the camera only calls them, each on its own queue.

#include <memory>
#include <optional>

#include "imaging/PixelBuffer.h"
#include "model/SettingEnums.h"
#include "platform/Geometry.h"

namespace qv {

struct MaskDetail;  // vision/SelfieSegmenter.h

// Cuts the person out of a camera frame. Called on one queue at a time; an
// implementation need not be thread-safe.
class PersonSegmenter {
 public:
  virtual ~PersonSegmenter() = default;

  // A one-component mask (PixelFormat::oneComponent8, 255 = person) for `frame`,
  // any size (the compositor scales it to the frame); nullopt when this frame
  // gave no mask.
  virtual std::optional<PixelBuffer> segment(const PixelBuffer& frame, CutoutQuality quality) = 0;
};

// Finds the largest face in a camera frame. Called on one queue at a time.
class FaceDetector {
 public:
  virtual ~FaceDetector() = default;

  // The face's rectangle in the frame's pixels, top-left origin; nullopt when the
  // frame has no face. A detection that fails throws (std::exception): a failure
  // must not read as "no face", which would pull automatic framing back to the
  // centre.
  virtual std::optional<Rect> detect(const PixelBuffer& frame) = 0;
};

// How much refinement the mask of each cut-out quality gets.
MaskDetail maskDetail(CutoutQuality quality);

// The installed models; null when they aren't available (segmentation and face
// tracking are then off).
std::unique_ptr<PersonSegmenter> makePersonSegmenter();
std::unique_ptr<FaceDetector> makeFaceDetector();

}  // namespace qv
