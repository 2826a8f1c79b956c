#include "takes/TakeMovies.h"

#include <gtest/gtest.h>

using namespace qv;
using Codec = VideoTrackSettings::Codec;

TEST(TakeMovies, CodecRateBitRateAndKeyFrameSpacingOfEachMovie) {
  struct Row {
    TakeMovie movie;
    int64_t quality, fps;
    int w, h;
    Codec codec;
    int rate;
    int64_t bitRate;
  };
  const Row rows[] = {
      {TakeMovie::program, 1080, 30, 1920, 1080, Codec::h264, 30, 8087040},    // 30 × 1920 × 1080 × 0.13
      {TakeMovie::program, 2159, 30, 3838, 2159, Codec::h264, 30, 32316343},
      {TakeMovie::program, 2160, 30, 3840, 2160, Codec::hevc, 30, 22394880},   // 30 × 3840 × 2160 × 0.09
      {TakeMovie::program, 720, 60, 1280, 720, Codec::h264, 60, 7188480},
      {TakeMovie::screen, 720, 60, 2560, 1440, Codec::hevc, 60, 19906560},     // HEVC whatever the quality
      {TakeMovie::screen, 2160, 24, 1920, 1080, Codec::hevc, 24, 4478976},
      {TakeMovie::camera, 720, 60, 1280, 720, Codec::hevc, 30, 2488320},       // always 30 frames a second
      {TakeMovie::camera, 1080, 0, 640, 480, Codec::hevc, 30, 829440},
      {TakeMovie::program, 1080, 0, 1920, 1080, Codec::h264, 1, 269568},       // a stored 0 can't divide
  };
  for (const Row& r : rows) {
    StudioSettings s;
    s.quality = r.quality;
    s.fps = r.fps;
    const VideoTrackSettings v = takeVideoTrack(r.movie, r.w, r.h, s);
    EXPECT_EQ(v.codec, r.codec) << r.w << " " << r.quality;
    EXPECT_EQ(v.width, r.w);
    EXPECT_EQ(v.height, r.h);
    EXPECT_EQ(v.fps, r.rate) << r.w;
    EXPECT_EQ(v.bitRate, r.bitRate) << r.w;
    EXPECT_EQ(v.keyFrameInterval, 2 * r.rate) << r.w;
    EXPECT_EQ(v.preset, r.codec == Codec::hevc ? QStringLiteral("ultrafast") : QStringLiteral("veryfast"));
  }
}

TEST(TakeMovies, TheMicrophoneComesFirstAndSystemAudioOnlyWhenCaptured) {
  StudioSettings s;
  s.captureSystemAudio = false;
  auto tracks = takeAudioTracks(s);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].channels, 1);
  EXPECT_EQ(tracks[0].bitRate, 128000);
  EXPECT_EQ(tracks[0].sampleRate, 48000);
  s.captureSystemAudio = true;
  tracks = takeAudioTracks(s);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].channels, 1);
  EXPECT_EQ(tracks[1].channels, 2);
  EXPECT_EQ(tracks[1].bitRate, 192000);
  EXPECT_EQ(tracks[1].sampleRate, 48000);
}

TEST(TakeMovies, SourceMoviesGetEvenSidesAndTheProgramASaneSize) {
  EXPECT_EQ(takeSourceMovieSize(1920, 1080), (Size{1920, 1080}));
  EXPECT_EQ(takeSourceMovieSize(1001, 751), (Size{1002, 752}));
  EXPECT_EQ(takeSourceMovieSize(1, 1), (Size{2, 2}));
  EXPECT_EQ(takeSourceMovieSize(16384, 16383), (Size{16384, 16384}));
  StudioSettings s;
  s.quality = 1080;
  EXPECT_EQ(takeProgramSize(s), (Size{1920, 1080}));
  s.quality = 0;
  const Size fallback = takeProgramSize(s);
  EXPECT_GT(fallback.width, 0);
  EXPECT_EQ(int(fallback.width) % 2, 0);
  EXPECT_EQ(int(fallback.height) % 2, 0);
}
