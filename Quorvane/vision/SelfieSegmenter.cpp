/*
 * Turns a frame into an 8-bit person mask. The frame's aspect picks one of two networks, whose
 * probabilities are either converted at the network's own size or enlarged and refined along the
 * frame's colour edges. Networks, scratch pictures and the buffer pool are reused between calls,
 * so calls on one instance must not overlap; twin() makes a second instance for that.
 */
#include "vision/SelfieSegmenter.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

#include "imaging/Imaging.h"
#include "vision/ModelFiles.h"

namespace qv {


SelfieSegmenter::SelfieSegmenter(ImportedNet landscape, ImportedNet general)
    : landscape_(std::move(landscape)), general_(std::move(general)) {
  for (const auto* net : {&landscape_, &general_}) {
    // The order counts: a null net has no plan to read shapes from, and the single output and its
    // four dimensions must be certain before they are indexed.
    if (net->isNull() || net->outputShapes().size() != 1 || net->outputShapes()[0].size() != 4 ||
        net->outputShapes()[0][3] != 1 || net->inputShape()[3] != 3)
      throw ModelError("not a person-segmentation model: expected one RGB input and one one-channel mask");
  }
}

std::unique_ptr<SelfieSegmenter> SelfieSegmenter::load(const QString& folder) {
  return std::make_unique<SelfieSegmenter>(loadModel(folder, modelFile::selfieLandscape),
                                           loadModel(folder, modelFile::selfieGeneral));
}

ImportedNet& SelfieSegmenter::netFor(const cv::Size& frame) {
  // Multiplied out rather than divided, so a height of 0 does no harm here.
  return static_cast<double>(frame.width) >= landscapeAspect * frame.height ? landscape_ : general_;
}

// The new networks share the plans but have their own runtimes and tensors. No model file is read
// again.
std::unique_ptr<SelfieSegmenter> SelfieSegmenter::twin() const {
  return std::make_unique<SelfieSegmenter>(ImportedNet(landscape_.plan()), ImportedNet(general_.plan()));
}

const cv::Mat& SelfieSegmenter::probabilities(const cv::Mat& frame) {
  ImportedNet& net = netFor(frame.size());
  const int width = net.inputShape()[2], height = net.inputShape()[1];
  // The frame is stretched over the whole input with no border, so the mask fits the frame again
  // by plain scaling.
  resampler_.resample(frame, net.input().data(), width, height, cv::Rect(0, 0, width, height), 1.f / 255.f, 0.f);
  net.run();
  const auto& shape = net.outputShapes()[0];
  // A view of the network's output: valid until its next run.
  probabilities_ = cv::Mat(shape[1], shape[2], CV_32F, const_cast<float*>(net.output(0).data()));
  return probabilities_;
}

PixelBuffer SelfieSegmenter::segment(const PixelBuffer& frame, const MaskDetail& detail) {
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return {};
  const cv::Mat view = matView(frame);
  return maskFrom(view, probabilities(view), detail);
}

// OpenCV's area reduction is quick for exact halves and many times slower for
// larger factors, so the frame is halved while it stays at least `size`.
const cv::Mat& SelfieSegmenter::halvedTowards(const cv::Mat& frame, const cv::Size& size) {
  // 1920x1080 towards 480x270 goes to 960x540, then 480x270, and stops. Towards 640x360 it stops
  // at 960x540, as another halving would fall short. An odd side ends it too, and the frame itself
  // may come back.
  const cv::Mat* from = &frame;
  for (int i = 0; from->cols % 2 == 0 && from->rows % 2 == 0 && from->cols >= 2 * size.width &&
                  from->rows >= 2 * size.height;
       ++i) {
    // Two pictures taken in turn, so a step never writes into the one it reads from.
    cv::Mat& to = halves_[i % 2];
    cv::resize(*from, to, cv::Size(from->cols / 2, from->rows / 2), 0, 0, cv::INTER_AREA);
    from = &to;
  }
  return *from;
}

PixelBuffer SelfieSegmenter::maskFrom(const cv::Mat& view, const cv::Mat& probabilities, const MaskDetail& detail) {
  const bool refine = detail.longSide > 0;
  cv::Size size = probabilities.size();
  if (refine) {
    // Capped at 1, so the mask is never larger than the frame: 1280x720 with a long side of 640
    // gives 640x360, with 2000 it stays 1280x720.
    const double scale = std::min(1.0, static_cast<double>(detail.longSide) / std::max(view.cols, view.rows));
    size = cv::Size(std::max(1, static_cast<int>(std::lround(view.cols * scale))),
                    std::max(1, static_cast<int>(std::lround(view.rows * scale))));
  }
  // Made anew only when the mask size changes, so a steady stream of frames keeps one pool.
  if (!masks_ || masks_->width() != size.width || masks_->height() != size.height)
    masks_ = std::make_unique<PixelBufferPool>(size.width, size.height, PixelFormat::oneComponent8, 3);
  auto out = masks_->makeBuffer();
  if (!out) return {};
  cv::Mat target = matView(*out);
  if (!refine) {
    // Scales 0...1 to 0...255; OpenCV rounds and clamps values outside that range.
    probabilities.convertTo(target, CV_8U, 255.0);
    return *out;
  }
  // The frame's colour is the guide: the person's hair and a wall behind it are
  // often equally bright but rarely the same hue.
  cv::resize(halvedTowards(view, size), small_, size, 0, 0, cv::INTER_AREA);
  cv::resize(probabilities, upscaled_, size, 0, 0, cv::INTER_LINEAR);
  // The filter gets the mask in 8 bits, at the same size as the colour guide.
  upscaled_.convertTo(coarse_, CV_8U, 255.0);
  // A radius below 1 is raised to 1. If the filter fails the caller gets a null buffer, not a
  // half-made mask.
  if (!filter_.apply(small_, coarse_, std::max(1, detail.radius), detail.eps, GuidedRamp{}, target)) return {};
  return *out;
}

}  // namespace qv
