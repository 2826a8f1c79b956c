#pragma once
// Person masks from the MediaPipe selfie-segmentation models. It owns two networks:
// the landscape model (256x144) for wide frames and the general model (256x256) for
// near-square ones. The frame is squeezed to the model's input, the network gives a
// person probability per cell, and the mask is then either taken as it is or
// upscaled and refined against the frame's colour edges with a guided filter.
//
// One instance per thread: its networks are not thread-safe. twin() makes another
// over the same loaded models, for another thread.

#include <QString>
#include <memory>
#include <opencv2/core.hpp>

#include "imaging/ColourGuidedFilter.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"
#include "vision/ImportedNet.h"
#include "vision/TensorResampler.h"

namespace qv {

// How much work goes into the mask after the network.
struct MaskDetail {
  int longSide = 0;     // refined mask's longer side in pixels; 0 = the model's own grid, no refinement
  int radius = 4;       // guided-filter window radius, in refined-mask pixels
  double eps = 1e-3;    // guided-filter smoothing (higher keeps the mask softer)
  bool operator==(const MaskDetail&) const = default;
};

class SelfieSegmenter {
 public:
  // Frames at least this much wider than tall use the landscape model.
  static constexpr double landscapeAspect = 1.5;

  SelfieSegmenter(ImportedNet landscape, ImportedNet general);

  // Both models from `folder`; throws ModelError.
  static std::unique_ptr<SelfieSegmenter> load(const QString& folder);

  // Another segmenter with runtimes of its own on the same models; throws ModelError.
  std::unique_ptr<SelfieSegmenter> twin() const;

  // Person probability (CV_32F, 0...1) on the chosen model's grid for a BGRA frame
  // (or BGR; alpha is ignored). The result is overwritten by the next call.
  const cv::Mat& probabilities(const cv::Mat& frame);

  // A one-component 8-bit mask (255 = person) for `frame`; null for an empty frame
  // or a failed run.
  PixelBuffer segment(const PixelBuffer& frame, const MaskDetail& detail);

  // The mask from `probabilities` (the network's answer for `frame`, a BGRA view):
  // as they are, or enlarged and refined against the frame as `detail` asks; null
  // when the frame isn't BGRA.
  PixelBuffer maskFrom(const cv::Mat& frame, const cv::Mat& probabilities, const MaskDetail& detail);

 private:
  ImportedNet& netFor(const cv::Size& frame);
  // `frame` halved as often as it stays at least `size` on both axes (or itself).
  const cv::Mat& halvedTowards(const cv::Mat& frame, const cv::Size& size);

  ImportedNet landscape_;
  ImportedNet general_;
  // Working pictures kept between frames (see ColourGuidedFilter on why).
  ColourGuidedFilter filter_;
  TensorResampler resampler_;
  cv::Mat small_, probabilities_, upscaled_, coarse_;
  cv::Mat halves_[2];
  std::unique_ptr<PixelBufferPool> masks_;
};

}  // namespace qv
