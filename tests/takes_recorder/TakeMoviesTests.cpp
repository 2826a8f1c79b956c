/*
 * Compares the video track, audio track and size choices for a take's movies with numbers worked
 * out by hand. The tests call the functions directly with plain settings, and hardware support is
 * passed in as a flag, so the results don't depend on the machine's video hardware. The first test
 * runs a table of cases through one set of checks; the other two change one settings object
 * between calls.
 */
#include "takes/TakeMovies.h"

#include <gtest/gtest.h>

using namespace qv;
using Codec = VideoTrackSettings::Codec;

// Each movie with and without HEVC hardware: the movies meant for HEVC get it
// from the hardware (with software H.264 behind it, at H.264's bit rate), or
// are H.264 from the start.
TEST(TakeMovies, CodecRateBitRateAndKeyFrameSpacingOfEachMovie) {
  // The first six fields go into the call, the rest are expected back. A softwareBitRate of 0
  // marks a row without a hardware track, where it is never compared.
  struct Row {
    TakeMovie movie;
    int64_t quality, fps;
    int w, h;
    bool hardwareHevc;
    Codec codec;
    int rate;
    int64_t bitRate;
    int64_t softwareBitRate;  // of the H.264 alternative behind a hardware track
  };
  // Bit rates are rate × width × height × factor with the fraction cut off: 30 × 3838 × 2159 ×
  // 0.13 is 32316343.8, expected as 32316343.
  const Row rows[] = {
      {TakeMovie::program, 1080, 30, 1920, 1080, false, Codec::h264, 30, 8087040, 0},    // 30 × 1920 × 1080 × 0.13
      {TakeMovie::program, 1080, 30, 1920, 1080, true, Codec::h264, 30, 8087040, 0},     // H.264 below 2160 anyway
      {TakeMovie::program, 2159, 30, 3838, 2159, true, Codec::h264, 30, 32316343, 0},
      {TakeMovie::program, 2160, 30, 3840, 2160, true, Codec::hevc, 30, 22394880, 32348160},  // × 0.09
      {TakeMovie::program, 2160, 30, 3840, 2160, false, Codec::h264, 30, 32348160, 0},
      {TakeMovie::program, 720, 60, 1280, 720, false, Codec::h264, 60, 7188480, 0},
      {TakeMovie::screen, 720, 60, 2560, 1440, true, Codec::hevc, 60, 19906560, 28753920},  // whatever the quality
      {TakeMovie::screen, 720, 60, 2560, 1440, false, Codec::h264, 60, 28753920, 0},
      {TakeMovie::screen, 2160, 24, 1920, 1080, true, Codec::hevc, 24, 4478976, 6469632},
      {TakeMovie::camera, 720, 60, 1280, 720, true, Codec::hevc, 30, 2488320, 3594240},  // always 30 a second
      {TakeMovie::camera, 1080, 0, 640, 480, false, Codec::h264, 30, 1198080, 0},
      {TakeMovie::program, 1080, 0, 1920, 1080, false, Codec::h264, 1, 269568, 0},  // a stored 0 can't divide
  };
  for (const Row& r : rows) {
    StudioSettings s;
    s.quality = r.quality;
    s.fps = r.fps;
    const VideoTrackSettings v = takeVideoTrack(r.movie, r.w, r.h, s, r.hardwareHevc);
    SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " quality " << r.quality << " hardware " << r.hardwareHevc);
    EXPECT_EQ(v.codec, r.codec);
    EXPECT_EQ(v.hardware, r.codec == Codec::hevc);  // HEVC only ever in hardware
    EXPECT_EQ(v.width, r.w);
    EXPECT_EQ(v.height, r.h);
    EXPECT_EQ(v.fps, r.rate);
    EXPECT_EQ(v.bitRate, r.bitRate);
    // A key frame at least every two seconds: 60 frames at 30 a second, 2 at the rate of 1.
    EXPECT_EQ(v.keyFrameInterval, 2 * r.rate);
    // Preset and threads are compared on whichever track is H.264: the alternative behind a
    // hardware track, else the track itself.
    const QString preset = r.movie == TakeMovie::program ? QStringLiteral("superfast") : QStringLiteral("ultrafast");
    const int threads = r.movie == TakeMovie::program ? 0 : 2;
    if (v.hardware) {
      // Must stop here on a mismatch, since front() of an empty vector is undefined.
      ASSERT_EQ(v.otherwise.size(), 1u);
      const VideoTrackSettings& alt = v.otherwise.front();
      EXPECT_EQ(alt.codec, Codec::h264);
      EXPECT_FALSE(alt.hardware);
      EXPECT_EQ(alt.bitRate, r.softwareBitRate);
      EXPECT_EQ(alt.fps, r.rate);
      EXPECT_EQ(alt.keyFrameInterval, 2 * r.rate);
      EXPECT_EQ(alt.preset, preset);
      EXPECT_EQ(alt.threads, threads);
    } else {
      EXPECT_TRUE(v.otherwise.empty());
      EXPECT_EQ(v.preset, preset);
      EXPECT_EQ(v.threads, threads);
    }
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
  // Only the flag changes, so the microphone must keep index 0 when the second track joins.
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
  // Odd sides go up by one, so 1 becomes 2 and never 0; 4:2:0 video halves the colour planes and
  // needs even sides.
  EXPECT_EQ(takeSourceMovieSize(1001, 751), (Size{1002, 752}));
  EXPECT_EQ(takeSourceMovieSize(1, 1), (Size{2, 2}));
  EXPECT_EQ(takeSourceMovieSize(16384, 16383), (Size{16384, 16384}));
  StudioSettings s;
  s.quality = 1080;
  EXPECT_EQ(takeProgramSize(s), (Size{1920, 1080}));
  // A quality of 0 must still give a usable size; which one is left open.
  s.quality = 0;
  const Size fallback = takeProgramSize(s);
  EXPECT_GT(fallback.width, 0);
  EXPECT_EQ(int(fallback.width) % 2, 0);
  EXPECT_EQ(int(fallback.height) % 2, 0);
}
