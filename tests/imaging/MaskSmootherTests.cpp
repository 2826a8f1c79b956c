// Steadying the person mask over time.

#include "imaging/MaskSmoother.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <cstring>

namespace qv {
namespace {

// Checks how a smoother blends each one-byte mask with the previous result it keeps. The tests
// feed it uniform masks from maskOf, or a gradient, and compare values directly or through
// sameBytes, while == tells whether two buffers are the same one. The first mask, or one of a new
// size, seeds the state and later ones blend with it, so the order of calls matters.
PixelBuffer maskOf(int w, int h, uint8_t value) {
  PixelBuffer m = PixelBuffer::make(w, h, PixelFormat::oneComponent8);
  for (int y = 0; y < h; ++y) std::memset(m.row(y), value, std::size_t(w));
  return m;
}

bool sameBytes(const PixelBuffer& a, const PixelBuffer& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  // Only the first width bytes of each row are compared, so padding after them can't cause a
  // mismatch.
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), std::size_t(a.width())) != 0) return false;
  return true;
}

TEST(MaskSmoother, TheFirstMaskIsCopiedAndASteadyMaskStaysAsItIs) {
  MaskSmoother smoother;
  PixelBuffer first = maskOf(256, 144, 0);
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 256; ++x) first.row(y)[x] = uint8_t((x * 7 + y * 3) & 0xFF);
  const PixelBuffer a = smoother.smooth(first);
  EXPECT_FALSE(a == first);  // a new buffer the caller may keep
  EXPECT_TRUE(sameBytes(a, first));
  ASSERT_TRUE(smoother.previous);
  EXPECT_TRUE(*smoother.previous == a);

  // Blending equal values loses nothing, as (3·v + 5·v) / 8 is v, so a separate copy must come
  // back byte for byte.
  const PixelBuffer b = smoother.smooth(first.deepCopy());
  EXPECT_FALSE(b == a);
  EXPECT_TRUE(sameBytes(b, first));
}

TEST(MaskSmoother, SmallChangesAreDampedAndLargeOnesFollowed) {
  struct Case {
    uint8_t from, to, expected;
  };
  const std::vector<Case> cases{
      {200, 0, 25},     // (7·0 + 200) / 8
      {200, 190, 196},  // (3·190 + 5·200) / 8 = 196.25, truncated
      {0, 47, 17},      // 47 steps: still damped, (141 + 0) / 8
      {0, 48, 42},      // 48 steps: followed, 336 / 8
      {255, 255, 255},
      {0, 255, 223},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.from) << " -> " << int(c.to));
    MaskSmoother smoother;
    // Seeds the state with `from`; a fresh smoother per case keeps the last case's mask out of the
    // blend.
    smoother.smooth(maskOf(8, 4, c.from));
    const PixelBuffer out = smoother.smooth(maskOf(8, 4, c.to));
    EXPECT_EQ(out.row(3)[7], c.expected);
    EXPECT_EQ(out.row(0)[0], c.expected);
  }
}

TEST(MaskSmoother, OtherFormatsPassThroughAndASizeChangeStartsAfresh) {
  MaskSmoother smoother;
  const PixelBuffer frame = test::filled(8, 8, 0xFF102030);
  EXPECT_TRUE(smoother.smooth(frame) == frame);
  EXPECT_FALSE(smoother.previous);

  smoother.smooth(maskOf(8, 4, 200));
  const PixelBuffer kept = *smoother.previous;
  EXPECT_TRUE(smoother.smooth(frame) == frame);
  EXPECT_TRUE(*smoother.previous == kept);  // untouched by the frame

  const PixelBuffer bigger = smoother.smooth(maskOf(16, 4, 0));
  EXPECT_EQ(bigger.row(0)[0], 0);  // no blending with a mask of another size
  const PixelBuffer next = smoother.smooth(maskOf(16, 4, 40));
  EXPECT_EQ(next.row(0)[15], 15);  // (3·40 + 0) / 8, from the new size on

  smoother.previous.reset();  // the owner starts afresh
  // Had the 15 been kept, this 25-step change would give (3·40 + 5·15) / 8 = 24, so 40 shows a
  // plain copy.
  EXPECT_EQ(smoother.smooth(maskOf(16, 4, 40)).row(0)[0], 40);
}

}  // namespace
}  // namespace qv
