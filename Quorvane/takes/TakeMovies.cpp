#include "takes/TakeMovies.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

int movieFps(TakeMovie movie, const StudioSettings& settings) {
  if (movie == TakeMovie::camera) return kCameraMovieFps;
  // A stored rate can be anything; the encoder (and the bit rate) need a sane one.
  return int(std::clamp<int64_t>(settings.fps, 1, 240));
}

}  // namespace

Size takeProgramSize(const StudioSettings& settings) { return sanitizedFrameSize(settings.outputSize()); }

Size takeSourceMovieSize(int width, int height) {
  auto even = [](int side) { return std::clamp(side + side % 2, 2, PixelBuffer::maximumSide); };
  return {double(even(std::max(width, 1))), double(even(std::max(height, 1)))};
}

VideoTrackSettings takeVideoTrack(TakeMovie movie, int width, int height, const StudioSettings& settings) {
  VideoTrackSettings v;
  const bool hevc = movie != TakeMovie::program || settings.quality >= 2160;
  v.codec = hevc ? VideoTrackSettings::Codec::hevc : VideoTrackSettings::Codec::h264;
  v.width = width;
  v.height = height;
  v.fps = movieFps(movie, settings);
  v.bitRate = int64_t(double(v.fps) * (double(width) * double(height)) * (hevc ? 0.09 : 0.13));
  v.keyFrameInterval = 2 * v.fps;
  v.preset = hevc ? QStringLiteral("ultrafast") : QStringLiteral("veryfast");
  v.lowDelay = true;  // a take killed mid-recording keeps all but its last moments
  return v;
}

std::vector<AudioTrackSettings> takeAudioTracks(const StudioSettings& settings) {
  std::vector<AudioTrackSettings> tracks{{1, 128000, 48000}};
  if (settings.captureSystemAudio) tracks.push_back({2, 192000, 48000});
  return tracks;
}

}  // namespace qv
