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

// The movies meant for HEVC: the raw screen and camera, and a program of 2160 or more.
bool meantForHevc(TakeMovie movie, const StudioSettings& settings) {
  return movie != TakeMovie::program || settings.quality >= 2160;
}

}  // namespace

Size takeProgramSize(const StudioSettings& settings) { return sanitizedFrameSize(settings.outputSize()); }

Size takeSourceMovieSize(int width, int height) {
  auto even = [](int side) { return std::clamp(side + side % 2, 2, PixelBuffer::maximumSide); };
  return {double(even(std::max(width, 1))), double(even(std::max(height, 1)))};
}

VideoTrackSettings takeVideoTrack(TakeMovie movie, int width, int height, const StudioSettings& settings) {
  // The hardware is looked for only when a movie could use it (the first time opens it).
  return takeVideoTrack(movie, width, height, settings,
                        meantForHevc(movie, settings) && MovieWriter::hasHardwareEncoder(VideoTrackSettings::Codec::hevc));
}

VideoTrackSettings takeVideoTrack(TakeMovie movie, int width, int height, const StudioSettings& settings,
                                  bool hardwareHevc) {
  auto track = [&](VideoTrackSettings::Codec codec, bool hardware) {
    const bool hevc = codec == VideoTrackSettings::Codec::hevc;
    VideoTrackSettings v;
    v.codec = codec;
    v.hardware = hardware;
    v.width = width;
    v.height = height;
    v.fps = movieFps(movie, settings);
    v.bitRate = int64_t(double(v.fps) * (double(width) * double(height)) * (hevc ? 0.09 : 0.13));
    v.keyFrameInterval = 2 * v.fps;
    v.lowDelay = true;  // a take killed mid-recording keeps all but its last moments
    // Three movies share the processor with the render tick: on four cores
    // only the quickest presets keep up. The raw screen and camera, which are
    // only re-composed, take the quickest and two threads each.
    v.preset = movie == TakeMovie::program ? QStringLiteral("superfast") : QStringLiteral("ultrafast");
    if (movie != TakeMovie::program) v.threads = 2;
    return v;
  };
  const VideoTrackSettings software = track(VideoTrackSettings::Codec::h264, false);
  if (!meantForHevc(movie, settings) || !hardwareHevc) return software;
  VideoTrackSettings hardware = track(VideoTrackSettings::Codec::hevc, true);
  hardware.otherwise = {software};
  return hardware;
}

std::vector<AudioTrackSettings> takeAudioTracks(const StudioSettings& settings) {
  std::vector<AudioTrackSettings> tracks{{1, 128000, 48000}};
  if (settings.captureSystemAudio) tracks.push_back({2, 192000, 48000});
  return tracks;
}

}  // namespace qv
