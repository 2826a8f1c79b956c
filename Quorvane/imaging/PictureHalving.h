#pragma once
// Halves an 8-bit BGRA picture in each direction: every pixel is the exact
// rounded mean of a 2 x 2 block. An odd last column or row is averaged with
// itself, so the half covers all of the picture: (w + 1) / 2 x (h + 1) / 2.
// Any thread; `dst` is (re)allocated as needed and must not share `src`'s data.

#include <opencv2/core.hpp>

namespace qv {

void halvePicture(const cv::Mat& src, cv::Mat& dst);

// The size of `src` halved.
cv::Size halvedSize(const cv::Size& src);
// Rows [from, to) of the half only, `dst` having its size already; for a
// caller that halves a picture in strips while it works on the same rows.
void halvePictureRows(const cv::Mat& src, cv::Mat& dst, int from, int to);

}  // namespace qv
