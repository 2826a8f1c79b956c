#pragma once
// Turns one overlay into a picture placed, sized and turned in the output
// frame, ready to lay over the program: text and shapes drawn into bitmaps,
// pictures decoded at the size of their box, animated pictures stepped through
// their frames, and video frames taken from the provider the caller hands in.
// Bitmaps are kept by a text key, so an unchanged overlay costs one look-up.
//
// Owns the picture cache and the opened picture files; each store is emptied
// whole when it would pass its count or byte limit. Thread: one compositor's
// queue. With background decoding (the live compositor) picture files are read
// and decoded on a media queue of the renderer's own and an overlay is drawn
// from its next frame on once its picture is ready; with waiting decoding (the
// editor, where every frame must be exact) the caller's queue decodes.

#include "compositor/CompositeInputs.h"
#include "compositor/OverlayLayer.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PlacedImage.h"
#include "model/StageOverlay.h"
#include "platform/Geometry.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace qv {

class GIFFrames;

enum class OverlayMediaDecoding { background, waiting };

class OverlayRenderer {
 public:
  // The picture cache is emptied before an insert when it holds this many or
  // more, or when the insert would take it past cacheByteLimit.
  static constexpr std::size_t cacheCountLimit = 121;
  static constexpr std::size_t cacheByteLimit = 256u * 1024 * 1024;
  static constexpr std::size_t gifsCountLimit = 17;

  explicit OverlayRenderer(OverlayMediaDecoding decoding = OverlayMediaDecoding::background);
  ~OverlayRenderer();
  OverlayRenderer(const OverlayRenderer&) = delete;
  OverlayRenderer& operator=(const OverlayRenderer&) = delete;

  // The overlay's picture placed in the W x H output (image space); nothing when
  // there is nothing to draw on this frame.
  std::optional<PlacedImage> render(const OverlayLayer& layer, const VideoFrameProvider& videoFrames, Size canvas);

  // The overlay's box in stage pixels (origin top-left): whole numbers, nothing
  // when it is under one pixel or not finite, or larger than the frame allows.
  static std::optional<Rect> box(const StageOverlay& overlay, Size canvas);
  // Space around the letters of a text overlay with a background box.
  static Size textPad(const StageOverlay& overlay, Size canvas);
  // The letters' measured size, each side rounded up.
  static Size measuredText(const StageOverlay& overlay, Size canvas);

  static QString textKey(const StageOverlay& overlay, Size canvas);
  static QString shapeKey(const StageOverlay& overlay, int width, int height, double unit);
  static QString animatedKey(const QString& path, int index, int width, int height);
  static QString stillKey(const QString& path, int width, int height);
  // A double as the keys write it: the shortest text that reads back the same,
  // always with a decimal point or an exponent ("0.06", "1.0", "1e-05").
  static QString keyNumber(double value);

  std::size_t cacheCount() const { return cache_.size(); }
  std::size_t cacheBytes() const { return cacheBytes_; }
  std::size_t gifCount() const { return gifs_.size(); }
  bool isCached(const QString& key) const { return cache_.count(key) > 0; }
  // Stores `pixels` under `key` after the limit rule.
  void store(const QString& key, const PixelBuffer& pixels);
  // Waits until the media queue has finished what it was given (background decoding).
  void waitForMedia();

 private:
  struct MediaQueue;

  PixelBuffer bitmap(const StageOverlay& overlay, const Rect& box, double time, const VideoFrameProvider& videoFrames,
                     Size canvas);
  PixelBuffer textImage(const StageOverlay& overlay, Size canvas);
  PixelBuffer shapeImage(const StageOverlay& overlay, int width, int height, double unit);
  PixelBuffer mediaImage(const StageOverlay& overlay, int width, int height, double time);
  std::shared_ptr<GIFFrames> gifFrames(const QString& path);
  // The result of `job` under `key`: at once when waiting, else once the media
  // queue has made it (null meanwhile).
  PixelBuffer decoded(const QString& key, const QString& path, std::function<PixelBuffer()> job);
  void collectMedia();

  OverlayMediaDecoding decoding_;
  std::map<QString, PixelBuffer> cache_;
  std::size_t cacheBytes_ = 0;
  std::map<QString, std::shared_ptr<GIFFrames>> gifs_;
  std::set<QString> openingPaths_;           // files being opened on the media queue
  std::set<QString> decodingPaths_;          // files with a frame being decoded
  std::map<QString, PixelBuffer> lastShown_;  // per file: shown while the next frame decodes
  std::unique_ptr<MediaQueue> media_;
};

}  // namespace qv
