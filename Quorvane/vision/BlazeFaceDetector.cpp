/*
 * Finds faces with one network run per frame: letterbox, run, decode the anchors whose raw score
 * passes, merge overlapping candidates, map the rest to frame pixels. The constructor settles what
 * depends on the model (anchors, thresholds, which output is which) and refuses outputs of another
 * shape. Candidates stay in 0...1 units of the square input until the last step, which must use
 * the same scale and border as the letterbox.
 */
#include "vision/BlazeFaceDetector.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

#include "imaging/Imaging.h"
#include "vision/ModelFiles.h"

namespace qv {

namespace {

constexpr float overlapThreshold = 0.3f;

struct Candidate {
  float score;
  std::array<float, 16> values;  // cx, cy, w, h, then six keypoints, in input units 0...1
};

// Intersection over union, from centres and sizes. Two boxes 0.2 square and 0.1 apart sideways
// share 0.02 of a union of 0.06: 0.33, enough to be merged.
float iou(const Candidate& a, const Candidate& b) {
  const float ax0 = a.values[0] - a.values[2] / 2, ax1 = a.values[0] + a.values[2] / 2;
  const float ay0 = a.values[1] - a.values[3] / 2, ay1 = a.values[1] + a.values[3] / 2;
  const float bx0 = b.values[0] - b.values[2] / 2, bx1 = b.values[0] + b.values[2] / 2;
  const float by0 = b.values[1] - b.values[3] / 2, by1 = b.values[1] + b.values[3] / 2;
  const float w = std::max(0.f, std::min(ax1, bx1) - std::max(ax0, bx0));
  const float h = std::max(0.f, std::min(ay1, by1) - std::max(ay0, by0));
  const float inter = w * h;
  const float uni = a.values[2] * a.values[3] + b.values[2] * b.values[3] - inter;
  return uni > 0 ? inter / uni : 0;
}

// Overlapping candidates are averaged, weighted by score; the group keeps the best score.
std::vector<Candidate> weightedSuppression(std::vector<Candidate> candidates) {
  // Best first, so the first unused candidate leads its group and the merged list stays in score
  // order.
  std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  std::vector<Candidate> merged;
  std::vector<bool> used(candidates.size(), false);
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (used[i]) continue;
    Candidate sum{candidates[i].score, {}};
    float weight = 0;
    for (size_t j = i; j < candidates.size(); ++j) {
      // Compared with the leader, not the running average, so a chain of neighbours can't pull the
      // group along.
      if (used[j] || iou(candidates[i], candidates[j]) < overlapThreshold) continue;
      used[j] = true;
      weight += candidates[j].score;
      for (size_t k = 0; k < 16; ++k) sum.values[k] += candidates[j].values[k] * candidates[j].score;
    }
    // Scores 0.9 and 0.6 with centres at 0.50 and 0.55 give (0.45 + 0.33) / 1.5 = 0.52.
    for (auto& v : sum.values) v /= weight;
    merged.push_back(sum);
  }
  return merged;
}

}  // namespace

BlazeFaceDetector::BlazeFaceDetector(ImportedNet net) : net_(std::move(net)) {
  // Must come first: the shapes are read through the plan, which a default-made net lacks.
  if (net_.isNull()) throw ModelError("no face-detection model");
  const auto& in = net_.inputShape();
  if (in[1] != in[2] || in[3] != 3 || net_.outputShapes().size() != 2)
    throw ModelError("not a face-detection model: expected a square RGB input and two outputs");
  inputSize_ = in[1];
  anchors_ = anchorsFor(inputSize_);
  if (anchors_.empty()) throw ModelError("face-detection model of unknown input size " + std::to_string(inputSize_));
  // The full-range model is asked for a surer answer: it sees small faces too.
  minimumScore_ = inputSize_ == 192 ? 0.6f : 0.5f;
  // sigmoid(raw) >= minimum exactly when raw >= logit(minimum): the scores below
  // are passed over without an exp each.
  minimumRawScore_ = std::log(minimumScore_ / (1.f - minimumScore_));
  // The outputs may come in either order; the one with 16 values per anchor holds boxes and
  // keypoints.
  regressorsOutput_ = net_.outputShapes()[0].back() == 16 ? 0 : 1;
  scoresOutput_ = 1 - regressorsOutput_;
  const auto& reg = net_.outputShapes()[static_cast<size_t>(regressorsOutput_)];
  const auto& scores = net_.outputShapes()[static_cast<size_t>(scoresOutput_)];
  // detect() reads both outputs by pointer, unchecked, one row per anchor: 48 * 48 = 2304 rows at
  // 192, 16 * 16 * 2 + 8 * 8 * 6 = 896 at 128.
  if (reg.size() != 3 || reg[2] != 16 || reg[1] != static_cast<int>(anchors_.size()) || scores.size() != 3 ||
      scores[1] != reg[1] || scores[2] != 1)
    throw ModelError("face-detection model outputs don't match its anchors");
}

std::unique_ptr<BlazeFaceDetector> BlazeFaceDetector::load(const QString& folder) {
  return std::make_unique<BlazeFaceDetector>(loadModel(folder, modelFile::faceFullRange));
}

// Anchor centres in input units, in the order the model writes them: per grid,
// row by row, then the anchors of one cell.
std::vector<BlazeFaceDetector::Anchor> BlazeFaceDetector::anchorsFor(int inputSize) {
  struct Grid {
    int cells;
    int perCell;
  };
  std::vector<Grid> grids;
  if (inputSize == 192) grids = {{48, 1}};
  else if (inputSize == 128) grids = {{16, 2}, {8, 6}};
  // Anchors meet their output rows by index alone, so the loop order matters. The first centre at
  // 192 is 0.5 / 48, about 0.0104.
  std::vector<Anchor> anchors;
  for (const auto& g : grids)
    for (int y = 0; y < g.cells; ++y)
      for (int x = 0; x < g.cells; ++x)
        for (int k = 0; k < g.perCell; ++k)
          anchors.push_back(Anchor::at((x + 0.5f) / g.cells, (y + 0.5f) / g.cells));
  return anchors;
}

std::vector<DetectedFace> BlazeFaceDetector::detect(const PixelBuffer& frame) {
  if (frame.isNull() || frame.format() != PixelFormat::bgra32Premultiplied) return {};
  return detect(matView(frame));
}

std::vector<DetectedFace> BlazeFaceDetector::detect(const cv::Mat& frame) {
  if (frame.empty()) return {};
  // Letterbox: the longer side fills the input, the picture sits centred.
  const double scale = static_cast<double>(inputSize_) / std::max(frame.cols, frame.rows);
  // A 1280x720 frame at 192 gives scale 0.15, a 192x108 picture and a top border of 42 rows. The
  // minimum of 1 keeps a very thin frame from rounding to nothing.
  const int w = std::max(1, static_cast<int>(std::lround(frame.cols * scale)));
  const int h = std::max(1, static_cast<int>(std::lround(frame.rows * scale)));
  const int left = (inputSize_ - w) / 2, top = (inputSize_ - h) / 2;
  resampler_.resample(frame, net_.input().data(), inputSize_, inputSize_, cv::Rect(left, top, w, h), 1.f / 127.5f,
                      -1.f);
  net_.run();
  const float* reg = net_.output(static_cast<size_t>(regressorsOutput_)).data();
  const float* raw = net_.output(static_cast<size_t>(scoresOutput_)).data();
  const float s = static_cast<float>(inputSize_), perInput = 1.f / s;
  std::vector<Candidate> candidates;
  for (size_t i = 0; i < anchors_.size(); ++i) {
    // Negated so that a NaN score is skipped as well.
    if (!(raw[i] >= minimumRawScore_)) continue;
    const float score = 1.f / (1.f + std::exp(-std::min(raw[i], 100.f)));
    if (score < minimumScore_) continue;  // rounding at the threshold itself
    const float* r = reg + i * 16;
    const Anchor& a = anchors_[i];
    Candidate c{score, {}};
    // Raw values are in input pixels: 19.2 at 192 is 0.1, which moves a centre from an anchor at
    // 0.5 to 0.6. For keypoints the lowest bit of k picks the x or y offset.
    for (size_t k = 0; k < 16; ++k) c.values[k] = r[k] * perInput + (k < 4 ? a.offset[k] : a.offset[4 + (k & 1)]);
    candidates.push_back(c);
  }

  // Input units -> frame pixels: undo the border, then the scale.
  auto toFrameX = [&](float v) { return (v * s - left) / scale; };
  // For a 1280x720 frame at 192, v = 0.5 gives (96 - 42) / 0.15 = 360, the middle row.
  auto toFrameY = [&](float v) { return (v * s - top) / scale; };
  std::vector<DetectedFace> faces;
  for (const auto& c : weightedSuppression(std::move(candidates))) {
    DetectedFace f;
    f.score = c.score;
    const double x0 = toFrameX(c.values[0] - c.values[2] / 2), y0 = toFrameY(c.values[1] - c.values[3] / 2);
    // Sizes have no border to undo. The box isn't clipped, so it can reach past the frame's edges.
    f.box = Rect{x0, y0, c.values[2] * s / scale, c.values[3] * s / scale};
    for (size_t k = 0; k < 6; ++k) f.keypoints[k] = Point{toFrameX(c.values[4 + 2 * k]), toFrameY(c.values[5 + 2 * k])};
    faces.push_back(f);
  }
  return faces;
}

}  // namespace qv
