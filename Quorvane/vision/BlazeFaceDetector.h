#pragma once
// Faces from the MediaPipe BlazeFace models. The frame is letterboxed into the
// model's square input (aspect kept, black border), the network scores a fixed grid
// of anchors, and boxes above the score threshold are merged by weighted
// non-maximum suppression and mapped back to frame pixels (top-left origin).
// Works with the full-range model (192x192, one 48x48 grid) and the short-range one
// (128x128, grids of 16x16 and 8x8); the anchors follow from the model's input.
//
// One instance per thread: its network is not thread-safe.

#include <array>
#include <QString>
#include <memory>
#include <opencv2/core.hpp>
#include <vector>

#include "imaging/PixelBuffer.h"
#include "platform/Geometry.h"
#include "vision/ImportedNet.h"
#include "vision/TensorResampler.h"

namespace qv {

struct DetectedFace {
  Rect box;                        // frame pixels, top-left origin
  float score = 0;                 // 0...1
  std::array<Point, 6> keypoints;  // right eye, left eye, nose, mouth, right ear, left ear
  bool operator==(const DetectedFace&) const = default;
};

class BlazeFaceDetector {
 public:
  explicit BlazeFaceDetector(ImportedNet net);

  // The full-range model from `folder`; throws ModelError.
  static std::unique_ptr<BlazeFaceDetector> load(const QString& folder);

  // Faces in a BGRA (or BGR) frame, best score first.
  std::vector<DetectedFace> detect(const cv::Mat& frame);
  std::vector<DetectedFace> detect(const PixelBuffer& frame);

 private:
  // What decoding adds to a raw value: cx, cy, w, h, then x and y of the keypoints.
  struct Anchor {
    float offset[6];
    static Anchor at(float x, float y) { return Anchor{{x, y, 0, 0, x, y}}; }
  };
  static std::vector<Anchor> anchorsFor(int inputSize);

  ImportedNet net_;
  int inputSize_ = 0;
  float minimumScore_ = 0.5f;
  float minimumRawScore_ = 0.f;
  std::vector<Anchor> anchors_;
  int regressorsOutput_ = 0;
  int scoresOutput_ = 1;
  TensorResampler resampler_;
};

}  // namespace qv
