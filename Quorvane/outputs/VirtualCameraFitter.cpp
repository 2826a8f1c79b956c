#include "outputs/VirtualCameraFitter.h"

#include "imaging/Imaging.h"
#include "imaging/PictureHalving.h"
#include "imaging/PlacedImage.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Halvings kept at most: a 2-pixel-wide copy of a frame 8000 pixels wide.
constexpr int maxHalvings = 12;

// Whether every pixel of a BGRA picture is opaque.
bool isOpaque(const cv::Mat& picture) {
  for (int y = 0; y < picture.rows; ++y) {
    const uint32_t* row = picture.ptr<uint32_t>(y);
    uint32_t all = 0xFFFFFFFFu;
    for (int x = 0, n = picture.cols; x < n; ++x) all &= row[x];
    if ((all >> 24) != 0xFF) return false;
  }
  return true;
}

// The whole pixels `r` covers completely.
IntRect coveredPixels(const Rect& r) {
  const int x0 = int(std::ceil(r.minX() - 1e-9)), y0 = int(std::ceil(r.minY() - 1e-9));
  const int x1 = int(std::floor(r.maxX() + 1e-9)), y1 = int(std::floor(r.maxY() + 1e-9));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

const cv::Mat& VirtualCameraFitter::level(int n) {
  if (n == 0) return source_;
  if (int(halves_.size()) < maxHalvings) halves_.resize(maxHalvings);
  for (; madeHalves_ < n; ++madeHalves_) halvePicture(level(madeHalves_), halves_[size_t(madeHalves_)]);
  return halves_[size_t(n - 1)];
}

void VirtualCameraFitter::render(const PixelBuffer& frame, const VirtualCameraPlacement& p, cv::Mat& out) {
  source_ = matView(frame);
  madeHalves_ = 0;
  // The background starts from the frame halved while a pixel stays within one
  // cell of the picture.
  int halvings = 0;
  while (halvings < maxHalvings && (2 << halvings) * p.coverScale <= VirtualCameraBackground::cell &&
         level(halvings).cols >= 4 && level(halvings).rows >= 4)
    ++halvings;
  background_.make(level(halvings), 1 << halvings, p);
  // Told from the first halving where there is one: a see-through part shows
  // there (an alpha of 253 or 254 alone may average away, too faint to matter).
  const bool opaque = isOpaque(level(std::min(halvings, 1)));
  // Behind a frame with see-through pixels the background shows everywhere.
  const IntRect covered = opaque ? coveredPixels(p.foreground).intersected({0, 0, out.cols, out.rows}) : IntRect{};
  background_.draw(out, covered);
  drawForeground(p, opaque, out);
}

void VirtualCameraFitter::drawForeground(const VirtualCameraPlacement& p, bool opaque, cv::Mat& out) {
  const Rect& fg = p.foreground;
  const IntRect box = IntRect::enclosing(fg).intersected({0, 0, out.cols, out.rows});
  if (box.isEmpty()) return;
  // From the smallest halving still at least twice the box's size.
  int n = 0;
  while (n < maxHalvings && box.width * 2 <= level(n).cols && box.height * 2 <= level(n).rows) ++n;
  const cv::Mat& src = level(n);
  // Output pixel i's centre, in frame pixels, then in the halving's.
  const double k = double(1 << n), kx = source_.cols / fg.width, ky = source_.rows / fg.height;
  const BilinearScaler::Axis x{(box.x + 0.5 - fg.x) * kx / k - 0.5, kx / k};
  const BilinearScaler::Axis y{(box.y + 0.5 - fg.y) * ky / k - 0.5, ky / k};
  const bool whole = box.rect() == fg;
  // Edges between pixels are sampled against transparency, so the edge pixels are partly covered.
  const auto edge = whole ? BilinearScaler::Edge::clamp : BilinearScaler::Edge::transparent;
  if (whole && opaque) {
    // Nothing shows through: scaled straight into its place.
    cv::Mat to = out(cv::Rect(box.x, box.y, box.width, box.height));
    scaler_.scale(src, to, x, y, edge);
    return;
  }
  if (foreground_.isNull() || foreground_.width() != box.width || foreground_.height() != box.height)
    foreground_ = PixelBuffer::make(box.width, box.height, PixelFormat::bgra32Premultiplied,
                                    PixelBuffer::Contents::undefined);
  if (foreground_.isNull()) return;
  cv::Mat scaled = matView(foreground_);
  scaler_.scale(src, scaled, x, y, edge);
  sourceOver(out, foreground_, box.x, box.y);
}

}  // namespace qv
