// Which mask a camera frame is drawn with: its own, or the newest earlier one
// with its age; never a mask of a later frame.
#include "capture/CameraMaskPairing.h"

#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

CameraMask maskAt(int64_t time) { return {PixelBuffer::make(4, 4, PixelFormat::oneComponent8), time}; }

TEST(CameraMaskPairing, AFrameTakesTheNewestMaskNotLaterThanItself) {
  CameraMaskPairing pairing;
  EXPECT_FALSE(pairing.match(100).mask);  // nothing yet
  const CameraMask m10 = maskAt(10), m20 = maskAt(20);
  pairing.addMask(m10);
  pairing.addMask(m20);
  struct Case {
    int64_t frame;
    std::optional<int64_t> maskTime;
    int64_t age;
  };
  const std::vector<Case> cases{
      {20, 20, 0},             // its own mask
      {10, 10, 0},             // drawn behind: its own, not the newer one
      {27, 20, 7},             // no mask of its own yet: the newest, 7 ns old
      {5, std::nullopt, 0},    // every mask is of a later frame
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    const auto match = pairing.match(c.frame);
    ASSERT_EQ(match.mask.has_value(), c.maskTime.has_value());
    EXPECT_EQ(match.ageNs, c.age);
    if (c.maskTime) {
      EXPECT_EQ(match.mask->frameTimeNs, *c.maskTime);
    }
  }
  EXPECT_EQ(pairing.match(20).mask->image, m20.image);  // the very buffer, not a copy
  pairing.clear();
  EXPECT_FALSE(pairing.match(20).mask);
}

TEST(CameraMaskPairing, LateAndRepeatedMasksKeepTheOrderOfTheirFrames) {
  CameraMaskPairing pairing;
  pairing.addMask(maskAt(30));
  pairing.addMask(maskAt(10));  // a slower path's mask arrives after a newer one
  EXPECT_EQ(pairing.match(35).mask->frameTimeNs, 30);
  EXPECT_EQ(pairing.match(15).mask->frameTimeNs, 10);
  const CameraMask again = maskAt(30);
  pairing.addMask(again);  // a second mask for one frame replaces the first
  EXPECT_EQ(pairing.match(30).mask->image, again.image);
  pairing.addMask(CameraMask{PixelBuffer(), 40});  // no pixels: ignored
  EXPECT_EQ(pairing.match(40).mask->frameTimeNs, 30);

  // Only the newest few are kept.
  for (int64_t t = 100; t < 100 + int64_t(CameraMaskPairing::keptMasks); ++t) pairing.addMask(maskAt(t));
  EXPECT_FALSE(pairing.match(99).mask);
  EXPECT_EQ(pairing.match(100).mask->frameTimeNs, 100);
}

TEST(CameraMaskPairing, MasksAndFramesFromTwoQueuesAtOnce) {
  CameraMaskPairing pairing;
  std::thread masks([&] {
    for (int64_t t = 1; t <= 2000; ++t) pairing.addMask(maskAt(t * 10));
  });
  int64_t newest = 0;
  for (int i = 0; i < 2000; ++i) {
    const int64_t frame = 20'000;
    const auto match = pairing.match(frame);
    if (!match.mask) continue;
    // Masks only get newer, and the age always matches the mask taken.
    EXPECT_GE(match.mask->frameTimeNs, newest);
    EXPECT_EQ(match.ageNs, frame - match.mask->frameTimeNs);
    newest = match.mask->frameTimeNs;
  }
  masks.join();
  EXPECT_EQ(pairing.match(20'000).ageNs, 0);
}

}  // namespace
}  // namespace qv
