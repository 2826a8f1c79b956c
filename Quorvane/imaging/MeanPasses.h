#pragma once
// The passes the zoom and pan blurs are built of: a picture resampled, and a
// picture averaged with itself resampled. Each blur runs several passes over a
// stage-sized picture while the zoom moves, so a pass resamples and averages a
// row at a time (the row still in the cache), and splits its rows over OpenCV's
// pool when the picture is large (ParallelLoops.h), each band with a scaler of
// its own.
//
// 8-bit BGRA pictures; any thread, one pass per call.

#include "imaging/BilinearScaler.h"

#include <opencv2/core.hpp>

namespace qv {

// `dst` (made `src`'s size and type) = `src` resampled as BilinearScaler does.
void scaledInBands(const cv::Mat& src, cv::Mat& dst, BilinearScaler::Axis x, BilinearScaler::Axis y,
                   BilinearScaler::Edge edge);

// `dst` (made `src`'s size and type; not `src`) = the mean of `src` and `src`
// resampled so, each byte rounded half to even: the same bytes as
// cv::addWeighted(src, 0.5, resampled, 0.5, 0) gives.
void meanWithScaled(const cv::Mat& src, cv::Mat& dst, BilinearScaler::Axis x, BilinearScaler::Axis y,
                    BilinearScaler::Edge edge);

}  // namespace qv
