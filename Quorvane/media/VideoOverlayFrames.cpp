/*
 * Supplies the picture of an overlay movie for a clip's time. Each path gets one generator on
 * first use, and frame turns the clip's time into a movie time for it. The generator keeps two
 * neighbouring frames, so playback steps forward and seeks only on backward or long jumps. One
 * lock covers the table of generators; each generator's mutex covers its reader and frames.
 */
#include "media/VideoOverlayFrames.h"

#include "media/BoundedWait.h"
#include "media/VideoFileReader.h"

#include <algorithm>
#include <cmath>

namespace qv {

struct VideoOverlayFrames::Generator {
  std::mutex mutex;
  std::shared_ptr<VideoFileReader> reader;  // null when the file can't be read
  double duration = 0;
  std::optional<DecodedFrame> current;    // the frame last handed out
  std::optional<DecodedFrame> following;  // the one after it, already decoded

  // The last frame at or before `t`.
  std::optional<PixelBuffer> frameAt(double t) {
    const bool inCurrent = current && current->time <= t + 1e-6;
    // With no following frame the movie has ended, and the current one goes on showing.
    if (inCurrent && (!following || t + 1e-6 < following->time)) return current->bgra;
    const bool forward = inCurrent && t - current->time <= longJump;
    if (!forward) {
      if (!reader->seek(t)) return std::nullopt;
      current = reader->next();
      following = reader->next();
      if (!current) return std::nullopt;
    }
    while (following && following->time <= t + 1e-6) {
      current = std::move(following);
      following = reader->next();
    }
    return current->bgra;
  }
};

VideoOverlayFrames::VideoOverlayFrames() = default;
VideoOverlayFrames::~VideoOverlayFrames() = default;

std::shared_ptr<VideoOverlayFrames::Generator> VideoOverlayFrames::generator(const QString& path) {
  std::lock_guard guard(lock_);
  if (auto found = generators_.find(path); found != generators_.end()) return found->second;
  using Reader = std::shared_ptr<VideoFileReader>;
  // The job captures its own copy of the path and shares ownership of the reader, so it depends on
  // nothing in this call's stack.
  const Reader opened = runWithin<Reader>(durationBound, [path]() -> std::optional<Reader> {
    auto reader = std::make_shared<VideoFileReader>();
    if (!reader->open(path)) return std::nullopt;
    return reader;
  }).value_or(nullptr);
  auto made = std::make_shared<Generator>();
  if (opened) {
    made->duration = opened->duration();
    const Size shown = opened->displaySize();
    // Shrinks but never enlarges; the 1.0 in the maximum prevents division by zero.
    const double scale = std::min(1.0, maximumFrameSide / std::max({shown.width, shown.height, 1.0}));
    opened->setOutputSize({std::max(1.0, std::round(shown.width * scale)), std::max(1.0, std::round(shown.height * scale))});
    made->reader = opened;  // the job that opened it has finished with it
  }
  // A failed open is stored too, without a reader, so later lookups find it instead of opening the
  // file again.
  generators_.emplace(path, made);
  return made;
}

std::optional<PixelBuffer> VideoOverlayFrames::frame(const PlaybackClip& clip, double time) {
  if (clip.path.isEmpty() || !std::isfinite(time)) return std::nullopt;
  const std::shared_ptr<Generator> g = generator(clip.path);
  if (!(g->duration > 0) || !g->reader) return std::nullopt;
  // For a 4 second movie, time 9.5 loops to 1.5 but otherwise stops at 3.95, just before the end.
  // Negative results become 0 below.
  const double t = clip.loop ? std::fmod(time, g->duration) : std::min(g->duration - 0.05, time);
  std::lock_guard guard(g->mutex);
  return g->frameAt(std::max(t, 0.0));
}

}  // namespace qv
