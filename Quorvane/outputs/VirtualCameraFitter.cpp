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

// A count of pixels halved `n` times, as halvePicture does.
int halvedCount(int count, int n) { return int((int64_t(count) + (int64_t(1) << n) - 1) >> n); }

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

VirtualCameraFitter::Foreground VirtualCameraFitter::foregroundFor(const VirtualCameraPlacement& p,
                                                                   const cv::Size& picture) const {
  Foreground f;
  const Rect& fg = p.foreground;
  f.box = IntRect::enclosing(fg).intersected({0, 0, picture.width, picture.height});
  f.whole = f.box.rect() == fg;
  // From the first halving less than twice the box's size one way or the
  // other, so it is scaled by more than a half.
  while (f.level < maxHalvings && f.box.width * 2 <= halvedCount(source_.cols, f.level) &&
         f.box.height * 2 <= halvedCount(source_.rows, f.level))
    ++f.level;
  // Output pixel i's centre, in frame pixels, then in the halving's.
  const double k = double(1 << f.level), kx = source_.cols / fg.width, ky = source_.rows / fg.height;
  f.x = {(f.box.x + 0.5 - fg.x) * kx / k - 0.5, kx / k};
  f.y = {(f.box.y + 0.5 - fg.y) * ky / k - 0.5, ky / k};
  return f;
}

void VirtualCameraFitter::render(const PixelBuffer& frame, const VirtualCameraPlacement& p, cv::Mat& out) {
  source_ = matView(frame);
  madeHalves_ = 0;
  // The background starts from the frame halved while a pixel stays within one
  // cell of the picture.
  int halvings = 0;
  while (halvings < maxHalvings && (2 << halvings) * p.coverScale <= VirtualCameraBackground::cell &&
         halvedCount(source_.cols, halvings) >= 4 && halvedCount(source_.rows, halvings) >= 4)
    ++halvings;
  const Foreground f = foregroundFor(p, out.size());
  // The usual case: a frame scaled from itself with nothing showing through,
  // drawn while the background's first halving is made.
  const bool drawnEarly = !f.box.isEmpty() && f.whole && f.level == 0 && halvings >= 1;
  if (drawnEarly) drawWholeWhileHalving(f, out);
  background_.make(level(halvings), 1 << halvings, p);
  // Told from the first halving where there is one: a see-through part shows
  // there (an alpha of 253 or 254 alone may average away, too faint to matter).
  const bool opaque = isOpaque(level(std::min(halvings, 1)));
  // Behind a frame with see-through pixels the background shows everywhere.
  const IntRect covered = opaque ? coveredPixels(p.foreground).intersected({0, 0, out.cols, out.rows}) : IntRect{};
  background_.draw(out, covered);
  if (!(drawnEarly && opaque)) drawForeground(f, opaque, out);
}

void VirtualCameraFitter::drawWholeWhileHalving(const Foreground& f, cv::Mat& out) {
  constexpr int strip = 16;
  cv::Mat to = out(cv::Rect(f.box.x, f.box.y, f.box.width, f.box.height));
  if (halves_.empty()) halves_.resize(maxHalvings);
  cv::Mat& half = halves_[0];
  half.create(halvedSize(source_.size()), CV_8UC4);
  scaler_.prepare(source_, to, f.x, f.y, BilinearScaler::Edge::clamp);
  int halved = 0;
  for (int r = 0; r < to.rows; r += strip) {
    const int end = std::min(r + strip, to.rows);
    const int upTo = std::min(half.rows, (scaler_.sourceRowsRead(end) + 1) / 2);
    halvePictureRows(source_, half, halved, upTo);
    halved = std::max(halved, upTo);
    scaler_.scaleRows(source_, to, r, end);
  }
  halvePictureRows(source_, half, halved, half.rows);
  madeHalves_ = 1;
}

void VirtualCameraFitter::drawForeground(const Foreground& f, bool opaque, cv::Mat& out) {
  if (f.box.isEmpty()) return;
  const cv::Mat& src = level(f.level);
  // Edges between pixels are sampled against transparency, so the edge pixels are partly covered.
  const auto edge = f.whole ? BilinearScaler::Edge::clamp : BilinearScaler::Edge::transparent;
  if (f.whole && opaque) {
    // Nothing shows through: scaled straight into its place.
    cv::Mat to = out(cv::Rect(f.box.x, f.box.y, f.box.width, f.box.height));
    scaler_.scale(src, to, f.x, f.y, edge);
    return;
  }
  if (foreground_.isNull() || foreground_.width() != f.box.width || foreground_.height() != f.box.height)
    foreground_ = PixelBuffer::make(f.box.width, f.box.height, PixelFormat::bgra32Premultiplied,
                                    PixelBuffer::Contents::undefined);
  if (foreground_.isNull()) return;
  cv::Mat scaled = matView(foreground_);
  scaler_.scale(src, scaled, f.x, f.y, edge);
  sourceOver(out, foreground_, f.box.x, f.box.y);
}

}  // namespace qv
