// The frame-lock group on its own: the tick's snapshot of a cross-fade (blend,
// end, hold), stacking switches, a failed start, the recorder hand-back, and
// each camera frame drawn with the mask made from it (or the newest earlier one).

#include "engine/LiveFrames.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

PixelBuffer picture() { return PixelBuffer::make(16, 16); }
CameraMask maskAt(int64_t frameTime) { return {PixelBuffer::make(8, 8, PixelFormat::oneComponent8), frameTime}; }

TEST(LiveFramesTest, WithoutASwitchTheCameraIsFullyShownAndNothingIsHeld) {
  LiveFrames frames;
  const PixelBuffer screen = picture();
  const PixelBuffer camera = picture();
  frames.storeScreen(screen);
  frames.storeCamera(camera, 1.0);
  frames.setStreaming(true);
  const auto s = frames.takeSnapshot(1.0);
  EXPECT_EQ(s.screen, screen);
  EXPECT_EQ(s.camera, camera);
  EXPECT_FALSE(s.mask.has_value());
  EXPECT_TRUE(s.streaming);
  EXPECT_DOUBLE_EQ(s.cameraBlend, 1);
  EXPECT_TRUE(s.outgoing.empty());
  EXPECT_FALSE(s.holdCameraMove);
}

TEST(LiveFramesTest, TheSnapshotFollowsTheFadeFromAnnouncementToItsEnd) {
  LiveFrames frames;
  const PixelBuffer oldPicture = picture();
  frames.storeCamera(oldPicture, 0);
  ASSERT_TRUE(frames.beginCameraSwitch(10.0));
  frames.confirmCameraSwitch();
  frames.storeCamera(picture(), 10.1);  // the fade starts at 10.1

  struct Row {
    double now;
    double blend;
    size_t outgoing;
    bool hold;
  };
  const double half = 0.5 * 0.5 * (3 - 2 * 0.5);
  const std::vector<Row> rows = {
      {10.1, 0.0, 1, true},
      {10.1 + 0.11, half, 1, true},
      {10.1 + 0.2199, -1, 1, true},  // nearly done, still fading
      {10.1 + 0.22, 1.0, 1, false},  // the last fading tick ends it; nothing to hold after
      {10.5, 1.0, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.now);
    const auto s = frames.takeSnapshot(row.now);
    if (row.blend >= 0) EXPECT_NEAR(s.cameraBlend, row.blend, 1e-9);
    else EXPECT_LT(s.cameraBlend, 1.0);
    ASSERT_EQ(s.outgoing.size(), row.outgoing);
    if (!s.outgoing.empty()) {
      EXPECT_EQ(s.outgoing[0].frame, oldPicture);
    }
    EXPECT_EQ(s.holdCameraMove, row.hold);
  }
}

TEST(LiveFramesTest, AnAnnouncedSwitchHoldsTheCameraMoveForASecondAtMost) {
  LiveFrames frames;
  frames.storeCamera(picture(), 0);
  ASSERT_TRUE(frames.beginCameraSwitch(5.0));
  EXPECT_DOUBLE_EQ(frames.takeSnapshot(5.0).cameraBlend, 0);
  EXPECT_TRUE(frames.takeSnapshot(5.9).holdCameraMove);
  EXPECT_FALSE(frames.takeSnapshot(6.0).holdCameraMove);  // the new camera is late; stop waiting
  EXPECT_EQ(frames.takeSnapshot(6.0).outgoing.size(), 1u);
}

TEST(LiveFramesTest, ASecondSwitchDuringAFadeStacksTheCurrentPictureAtItsBlend) {
  LiveFrames frames;
  const PixelBuffer a = picture();
  const PixelBuffer b = picture();
  frames.storeCamera(a, 0);
  frames.beginCameraSwitch(1.0);
  frames.confirmCameraSwitch();
  frames.storeCamera(b, 1.0);
  ASSERT_TRUE(frames.beginCameraSwitch(1.11));
  const auto fade = frames.cameraFade();
  ASSERT_EQ(fade.layers.size(), 2u);
  EXPECT_EQ(fade.layers[0].frame, a);
  EXPECT_EQ(fade.layers[1].frame, b);
  EXPECT_NEAR(fade.layers[1].weight, 0.5, 1e-9);
  EXPECT_EQ(fade.unconfirmed, 1);
  EXPECT_FALSE(fade.startedAt.has_value());
}

TEST(LiveFramesTest, NoPictureNoFadeAndAFailedStartClosesAnOpenOne) {
  LiveFrames frames;
  EXPECT_FALSE(frames.beginCameraSwitch(1.0));
  EXPECT_EQ(frames.cameraFade().unconfirmed, 0);
  EXPECT_TRUE(frames.cameraFade().layers.empty());

  frames.storeCamera(picture(), 1.0);
  ASSERT_TRUE(frames.beginCameraSwitch(2.0));
  frames.resetCameraFade();
  const auto fade = frames.cameraFade();
  EXPECT_TRUE(fade.layers.empty());
  EXPECT_EQ(fade.unconfirmed, 0);
  EXPECT_FALSE(fade.startedAt.has_value());
  EXPECT_DOUBLE_EQ(frames.takeSnapshot(2.0).cameraBlend, 1);
}

TEST(LiveFramesTest, MuteAndStreamingAreReadTogether) {
  LiveFrames frames;
  frames.setMicMuted(true);
  frames.setStreaming(true);
  const auto state = frames.micState();
  EXPECT_TRUE(state.muted);
  EXPECT_TRUE(state.streaming);
  EXPECT_EQ(state.recorder, nullptr);
  frames.setMicMuted(false);
  EXPECT_FALSE(frames.micState().muted);
}

TEST(LiveFramesTest, EachCameraFrameIsDrawnWithTheMaskOfItsOwnTime) {
  // Frames at 10, 20, 30 ns; masks come early (fast quality: before their
  // frame), late (best quality: after it) or out of order.
  const CameraMask m10 = maskAt(10), m20 = maskAt(20), m30 = maskAt(30), again30 = maskAt(30);
  struct Step {
    std::optional<int64_t> frame;  // a frame of this time arrives, or
    std::optional<CameraMask> mask;  // this mask
    std::optional<PixelBuffer> drawnWith;  // the snapshot's mask after the step
  };
  const std::vector<Step> steps{
      {std::nullopt, m10, std::nullopt},  // no frame yet: a mask alone is not drawn
      {10, std::nullopt, m10.image},
      {std::nullopt, m20, m10.image},  // the next frame's mask, early: frame 10 keeps its own
      {20, std::nullopt, m20.image},
      {30, std::nullopt, m20.image},  // its mask is late: the newest earlier one
      {std::nullopt, m30, m30.image},  // it arrives and pairs
      {std::nullopt, m20, m30.image},  // a late mask of an older frame changes nothing
      {std::nullopt, again30, again30.image},  // a second mask of frame 30 replaces the first
  };
  LiveFrames frames;
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    const Step& st = steps[i];
    if (st.frame) frames.storeCamera(picture(), 1.0, *st.frame);
    if (st.mask) frames.storeMask(*st.mask);
    EXPECT_EQ(frames.takeSnapshot(1.0).mask, st.drawnWith);
  }
}

TEST(LiveFramesTest, ANewCameraIsDrawnWithItsOwnHeldMaskOrNone) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held);
    LiveFrames frames;
    const CameraMask old = maskAt(100);
    frames.storeCamera(picture(), 0, 100);
    frames.storeMask(old);
    ASSERT_TRUE(frames.beginCameraSwitch(1.0));
    frames.confirmCameraSwitch();
    const CameraMask incoming = maskAt(500);
    if (held) frames.storeMask(incoming);  // waits for the new camera's first frame
    EXPECT_EQ(frames.takeSnapshot(1.0).mask, old.image);

    frames.storeCamera(picture(), 1.1, 500);  // the new camera's first frame
    const auto first = frames.takeSnapshot(1.1);
    if (held) EXPECT_EQ(first.mask, incoming.image);
    else EXPECT_FALSE(first.mask.has_value()) << "the old camera's mask on the new camera's picture";
    frames.storeCamera(picture(), 1.2, 533);
    const auto next = frames.takeSnapshot(1.2);
    if (held) EXPECT_EQ(next.mask, incoming.image) << "the newest earlier mask";
    else EXPECT_FALSE(next.mask.has_value());
  }
}

}  // namespace
}  // namespace qv
