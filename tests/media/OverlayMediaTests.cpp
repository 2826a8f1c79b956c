/*
 * Checks which frame an animated GIF or a video overlay shows at a given time, using small
 * generated files whose colours give away the frame index. GIFFrames and VideoOverlayFrames are
 * asked for a time or an index and answer directly, so tables of cases can test them.
 * VideoOverlayPool plays in real time, so its tests poll until a frame arrives, and depend on sync
 * being given the overlays still in use to drop the other players.
 */
#include "media/MediaFixtures.h"

#include "media/GIFFrames.h"
#include "media/VideoOverlayFrames.h"
#include "media/VideoOverlayPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace qv {
namespace {

class OverlayMediaTest : public ::testing::Test {
 protected:
  test::MediaFolder media;

  // Each call makes a new id, so two overlays of the same file are still different overlays.
  static PlaybackClip videoOverlay(const QString& path, bool loop) { return {QUuid::createUuid(), path, loop}; }
};

TEST_F(OverlayMediaTest, GifTimingFollowsTheFrameDelays) {
  const QString gif = media.animation(QStringLiteral("three.gif"), {{1, "red"}, {50, "lime"}, {50, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  const GIFFrames frames(gif);
  ASSERT_EQ(frames.count(), 3);
  // The 0.01 s delay is under 0.02 s and plays for 0.1 s.
  ASSERT_EQ(frames.starts().size(), 3u);
  EXPECT_DOUBLE_EQ(frames.starts()[0], 0);
  EXPECT_DOUBLE_EQ(frames.starts()[1], 0.1);
  EXPECT_DOUBLE_EQ(frames.starts()[2], 0.6);
  // The duration is the end of the last frame: 0.1 + 0.5 + 0.5.
  EXPECT_DOUBLE_EQ(frames.duration(), 1.1);

  struct Case {
    bool loop;
    double time;
    int index;
  };
  // Looping takes the time modulo 1.1: 1.15 becomes 0.05 and shows frame 0, 2.85 becomes 0.65 and
  // shows frame 2. Without looping, times past the end stay on frame 2. A start time belongs to
  // the frame that begins there, as 0.1 shows. Negative times give frame 0 even when looping;
  // wrapping -0.5 round to 0.6 would give 2.
  const std::vector<Case> cases{
      {true, 1.15, 0},  {false, 1.15, 2}, {true, 0.05, 0},  {true, 0.1, 1},   {true, 0.59, 1},
      {true, 0.6, 2},   {true, 1.25, 1},   {false, 100, 2},  {false, 0.3, 1},  {true, -0.5, 0},
      {false, -3, 0},   {true, 2.25, 0},  {true, 2.85, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " time " << c.time);
    EXPECT_EQ(frames.frameIndex(c.loop, c.time), c.index);
  }
}

TEST_F(OverlayMediaTest, MissingDelaysAndUnreadableFilesPlayAtTenFramesASecond) {
  EXPECT_DOUBLE_EQ(frameDelay(nullptr, 0), 0.1);
  // A GIF whose frames ask for no delay at all (delay 0).
  const QString gif = media.animation(QStringLiteral("zero.gif"), {{0, "red"}, {0, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  const GIFFrames frames(gif);
  EXPECT_EQ(frames.count(), 2);
  EXPECT_DOUBLE_EQ(frames.duration(), 0.2);

  const GIFFrames missing(media.path(QStringLiteral("none.gif")));
  EXPECT_EQ(missing.count(), 0);
  EXPECT_TRUE(missing.starts().empty());
  // A file without frames still has a duration above zero, and asking it for a looped time gives
  // index 0 although there is no such frame.
  EXPECT_DOUBLE_EQ(missing.duration(), 0.01);
  EXPECT_EQ(missing.frameIndex(true, 5), 0);

  const GIFFrames still(media.picture(QStringLiteral("still.png"), 8, 8));
  EXPECT_EQ(still.count(), 1);
  EXPECT_EQ(still.frameIndex(true, 0.7), 0);
}

TEST_F(OverlayMediaTest, GifFramesAreDecodedAtTheDrawnSizeAndKeptWithinLimits) {
  const QString gif = media.animation(QStringLiteral("rgb.gif"), {{10, "red"}, {10, "lime"}, {10, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  GIFFrames frames(gif);
  struct Case {
    int index;
    int channel;  // BGRA offset of the bright channel
  };
  // Out of order and with frame 2 twice: decoding must not depend on going forward, and the repeat
  // must not add a fourth entry to the store.
  for (const Case c : std::vector<Case>{{2, 0}, {0, 2}, {1, 1}, {2, 0}}) {
    SCOPED_TRACE(c.index);
    const PixelBuffer frame = frames.frame(c.index, {40, 20});
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.width(), 40);
    EXPECT_EQ(frame.height(), 20);
    // Row 10, column 20 is the middle of the 40 by 20 picture, away from any scaling effects at
    // the edges.
    EXPECT_GT(frame.row(10)[20 * 4 + c.channel], 200);
  }
  EXPECT_EQ(frames.decodedCount(), 3u);
  const PixelBuffer one = frames.frame(0, {40, 20});
  // Counted by bytesPerRow, since a row may take more than width * 4 bytes.
  EXPECT_EQ(frames.decodedBytes(), 3u * std::size_t(one.bytesPerRow()) * 20);
  // Another drawn size starts the store over.
  EXPECT_FALSE(frames.frame(0, {10, 10}).isNull());
  EXPECT_EQ(frames.decodedCount(), 1u);
}

TEST_F(OverlayMediaTest, ExportFramesMatchTheTimeOnTheClip) {
  // 10 frames at 10 frames a second: frame i is shown from i / 10 s.
  const QString clip = media.indexedClip(QStringLiteral("indexed.mp4"), 10);
  ASSERT_FALSE(clip.isEmpty());
  VideoOverlayFrames source;
  struct Case {
    bool loop;
    double time;
    int index;
  };
  // The clip lasts 1 second, so a looped 1.25 becomes 0.25 and shows frame 2, and 3.05 shows frame
  // 0. Without looping 1.25 and 12 hold frame 9. Negative times give frame 0 with or without
  // looping. One source serves all the cases, so it also has to cope with times that jump back.
  const std::vector<Case> cases{
      {true, 0.0, 0},  {true, 0.35, 3},  {true, 0.95, 9}, {true, 1.25, 2},  {true, 3.05, 0},
      {false, 1.25, 9}, {false, 0.55, 5}, {false, 12, 9},  {false, -1, 0},   {true, -0.3, 0},
      {true, 0.15, 1}, {true, 0.16, 1},  {true, 0.75, 7}, {false, 0.05, 0}, {false, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "loop " << c.loop << " time " << c.time);
    auto frame = source.frame(videoOverlay(clip, c.loop), c.time);
    ASSERT_TRUE(frame);
    // Byte 2 of a BGRA pixel is red, and redIndex turns that level back into the frame's index.
    EXPECT_EQ(test::redIndex(frame->row(24)[32 * 4 + 2]), c.index);
  }
}

TEST_F(OverlayMediaTest, ExportFramesOfNothingAreNothing) {
  VideoOverlayFrames source;
  EXPECT_FALSE(source.frame(PlaybackClip{QUuid::createUuid(), QString(), true}, 1));
  const QString missing = media.path(QStringLiteral("missing.mp4"));
  EXPECT_FALSE(source.frame(videoOverlay(missing, true), 0));
  // A file that could not be read stays unread for this source.
  ASSERT_FALSE(media.clip(QStringLiteral("missing.mp4"), 32, 24).isEmpty());
  EXPECT_FALSE(source.frame(videoOverlay(missing, true), 0));
  // A new source does read the file, so the failure was remembered by the old source and the file
  // itself is good.
  EXPECT_TRUE(VideoOverlayFrames().frame(videoOverlay(missing, true), 0));
}

// Asks up to 300 times, 10 ms apart, so about 3 seconds in all. Each call to frame can come back
// empty while the player has nothing to show yet.
std::optional<PixelBuffer> waitForFrame(VideoOverlayPool& pool, const PlaybackClip& overlay) {
  for (int i = 0; i < 300; ++i) {
    if (auto frame = pool.frame(overlay)) return frame;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

TEST_F(OverlayMediaTest, LivePoolPlaysOnePlayerPerOverlayFileAndLoopSetting) {
  const QString clip = media.indexedClip(QStringLiteral("indexed.mp4"), 10);
  ASSERT_FALSE(clip.isEmpty());
  VideoOverlayPool pool;
  PlaybackClip a = videoOverlay(clip, true);
  a.id = QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
  // The key is the id in capitals without its braces, the path and the loop setting, so a change
  // in any of the three means another player.
  EXPECT_EQ(VideoOverlayPool::key(a), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E|") + clip + "|true");
  const PlaybackClip b = videoOverlay(clip, true);

  auto first = waitForFrame(pool, a);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->width(), 64);
  ASSERT_TRUE(waitForFrame(pool, b));
  EXPECT_EQ(pool.playerCount(), 2u);  // same file, different overlays

  PlaybackClip aOnce = a;
  aOnce.loop = false;  // a new key: a new player at once, the old one stops at the next sync
  ASSERT_TRUE(waitForFrame(pool, aOnce));
  // a, b and aOnce each have a player, because asking for a frame adds one but doesn't remove the
  // one it replaces.
  EXPECT_EQ(pool.playerCount(), 3u);
  // a isn't in the list, so its player goes; aOnce and b keep theirs.
  pool.sync({aOnce, b});
  EXPECT_EQ(pool.playerCount(), 2u);

  pool.sync({aOnce});  // b left the stage
  EXPECT_EQ(pool.playerCount(), 1u);
  ASSERT_TRUE(waitForFrame(pool, aOnce));  // the one kept still plays

  EXPECT_FALSE(pool.frame(PlaybackClip{QUuid::createUuid(), QString(), true}));
  // An overlay without a path gives no frame and must not leave a player behind either.
  EXPECT_EQ(pool.playerCount(), 1u);
}

TEST_F(OverlayMediaTest, LivePoolShowsTheNewestFrameAndHoldsTheLastOne) {
  const QString clip = media.indexedClip(QStringLiteral("short.mp4"), 3);
  ASSERT_FALSE(clip.isEmpty());
  VideoOverlayPool pool;
  const PlaybackClip once = videoOverlay(clip, false);
  ASSERT_TRUE(waitForFrame(pool, once));
  // Played once through (0.3 s), it stays on its last frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  auto last = pool.frame(once);
  ASSERT_TRUE(last);
  // Three frames, 0 to 2, so index 2 is the last; a player that looped or went blank at the end
  // would fail here.
  EXPECT_EQ(test::redIndex(last->row(24)[32 * 4 + 2]), 2);
  // Between video frames the same buffer comes back.
  EXPECT_EQ(*pool.frame(once), *last);

  // The pool was holding frame 2, so seeing index 0 again proves the restart. Frame 0 lasts about
  // 0.1 seconds and the loop looks every 5 ms, often enough not to miss it.
  pool.restart(once);
  bool sawStart = false;
  for (int i = 0; i < 200 && !sawStart; ++i) {
    auto frame = pool.frame(once);
    sawStart = frame && test::redIndex(frame->row(24)[32 * 4 + 2]) == 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(sawStart);
}

}  // namespace
}  // namespace qv
