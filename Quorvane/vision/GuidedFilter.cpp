/*
 * Fits a line from guide to mask in each window by least squares, averages the coefficients of
 * overlapping windows and applies them to the guide.
 */
#include "vision/GuidedFilter.h"

#include <opencv2/imgproc.hpp>

namespace qv {

void GuidedFilter::apply(const cv::Mat& guide, const cv::Mat& mask, int radius, double eps, cv::Mat& out) {
  const cv::Size window(2 * radius + 1, 2 * radius + 1);
  auto mean = [&](const cv::Mat& src, cv::Mat& dst) {
    cv::boxFilter(src, dst, CV_32F, window, cv::Point(-1, -1), true, cv::BORDER_REFLECT);
  };
  mean(guide, meanI_);
  mean(mask, meanP_);
  cv::multiply(guide, guide, work_);
  mean(work_, corrII_);
  cv::multiply(guide, mask, work_);
  mean(work_, corrIP_);
  // a = cov(I, p) / (var(I) + eps), b = mean(p) - a * mean(I)
  cv::multiply(meanI_, meanI_, work_);
  cv::subtract(corrII_, work_, corrII_);
  // Where the guide is flat its variance is 0, so with a positive eps the slope is about 0 and the
  // result follows the mask's local mean.
  cv::add(corrII_, cv::Scalar(eps), corrII_);
  cv::multiply(meanI_, meanP_, work_);
  cv::subtract(corrIP_, work_, corrIP_);
  cv::divide(corrIP_, corrII_, a_);
  cv::multiply(a_, meanI_, work_);
  cv::subtract(meanP_, work_, b_);
  // q = mean(a) * I + mean(b)
  mean(a_, meanI_);
  // From here meanI_ and meanP_ hold the averaged a and b; the window means were last needed for
  // b_.
  mean(b_, meanP_);
  cv::multiply(meanI_, guide, out);
  cv::add(out, meanP_, out);
  cv::threshold(out, out, 1.0, 1.0, cv::THRESH_TRUNC);
  cv::threshold(out, out, 0.0, 0.0, cv::THRESH_TOZERO);
}

}  // namespace qv
