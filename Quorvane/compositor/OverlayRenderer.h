#pragma once
// Turns one overlay into a picture placed, sized and turned in the output
// frame, ready to lay over the program: text and shapes drawn into bitmaps,
// pictures decoded at the size of their box, animated pictures stepped through
// their frames, and video frames taken from the provider the caller hands in.
// Bitmaps are kept by a text key, so an unchanged overlay costs one look-up.
//
// Owns the picture cache, emptied whole when it would pass its count or byte
// limit. Picture files come from the PictureProvider it is given: with the
// live one an overlay is drawn from the frame on which its picture is ready
// (until then the file's last shown picture stays up); with the exact one on
// the first frame. Without a provider picture overlays draw nothing.
// Thread: one compositor's queue.

#include "compositor/CompositeInputs.h"
#include "compositor/OverlayLayer.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "media/PictureProvider.h"
#include "model/StageOverlay.h"
#include "platform/Geometry.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>

namespace qv {

class OverlayRenderer {
 public:
  // The picture cache is emptied before an insert when it holds this many or
  // more, or when the insert would take it past cacheByteLimit.
  static constexpr std::size_t cacheCountLimit = 121;
  static constexpr std::size_t cacheByteLimit = 256u * 1024 * 1024;
  // Files whose last picture is kept to show while the next one decodes.
  static constexpr std::size_t lastShownLimit = 17;

  explicit OverlayRenderer(std::shared_ptr<PictureProvider> pictures);
  ~OverlayRenderer();
  OverlayRenderer(const OverlayRenderer&) = delete;
  OverlayRenderer& operator=(const OverlayRenderer&) = delete;

  // The overlay's picture placed in the W x H output (image space); nothing when
  // there is nothing to draw on this frame.
  std::optional<PlacedImage> render(const OverlayLayer& layer, const VideoFrameProvider& videoFrames, Size canvas);

  // The overlay's box in stage pixels (origin top-left): whole numbers, nothing
  // when it is under one pixel or not finite, or larger than the frame allows.
  static std::optional<Rect> box(const StageOverlay& overlay, Size canvas);
  // The same box before those limits (any size, any place): the unrotated box
  // that a pointer on the stage hits.
  static Rect unlimitedBox(const StageOverlay& overlay, Size canvas);
  // Space around the letters of a text overlay with a background box.
  static Size textPad(const StageOverlay& overlay, Size canvas);
  // The letters' measured size, each side rounded up.
  static Size measuredText(const StageOverlay& overlay, Size canvas);
  // A text overlay's box: its measured letters with the background's padding around them.
  static Size textBoxSize(const StageOverlay& overlay, Size canvas);

  static QString textKey(const StageOverlay& overlay, Size canvas);
  static QString shapeKey(const StageOverlay& overlay, int width, int height, double unit);
  static QString animatedKey(const QString& path, int index, int width, int height);
  static QString stillKey(const QString& path, int width, int height);
  // A double as the keys write it: the shortest text that reads back the same,
  // always with a decimal point or an exponent ("0.06", "1.0", "1e-05").
  static QString keyNumber(double value);

  std::size_t cacheCount() const { return cache_.size(); }
  std::size_t cacheBytes() const { return cacheBytes_; }
  bool isCached(const QString& key) const { return cache_.count(key) > 0; }
  // Stores `pixels` under `key` after the limit rule.
  void store(const QString& key, const PixelBuffer& pixels);

 private:
  PixelBuffer bitmap(const StageOverlay& overlay, const Rect& box, double time, const VideoFrameProvider& videoFrames,
                     Size canvas);
  PixelBuffer textImage(const StageOverlay& overlay, Size canvas);
  PixelBuffer shapeImage(const StageOverlay& overlay, int width, int height, double unit);
  PixelBuffer mediaImage(const StageOverlay& overlay, int width, int height, double time);
  // The picture at `path`, shown once ready; meanwhile the file's last one.
  PixelBuffer shown(const QString& path, PixelBuffer pixels);

  std::shared_ptr<PictureProvider> pictures_;
  std::map<QString, PixelBuffer> cache_;
  std::size_t cacheBytes_ = 0;
  std::map<QString, PixelBuffer> lastShown_;  // per file: shown while the next frame decodes
};

}  // namespace qv
