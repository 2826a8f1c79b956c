// The frame pipeline: output buffers, what an empty frame shows, the fade-out on
// top, the overlay pass, and the shadow and text caches.

#include "compositor/Compositor.h"
#include "compositor/GradientImage.h"
#include "model/GradientStyle.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;

PillText pillOf(const QString& text, double size, std::optional<uint32_t> colour = std::nullopt, bool background = true) {
  PillText pill;
  pill.text = text;
  pill.size = size;
  pill.colorHex = colour;
  pill.background = background;
  return pill;
}

CompositeInputs colourInputs(uint32_t hex) {
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = hex;
  return inputs;
}

TEST(CompositorOutput, ThePoolIsReusedAtOneSizeAndMadeAnewOnAChange) {
  Compositor compositor;
  const uint8_t* first = nullptr;
  {
    auto a = compositor.makeOutputBuffer(64, 36);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->height(), 36);
    first = a->data();
  }
  auto b = compositor.makeOutputBuffer(64, 36);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->data(), first);  // the released buffer came back

  compositor.textImages().shadowImage({10, 10, 20, 20}, 4, 36);
  ASSERT_EQ(compositor.textImages().shadowCacheCount(), 1u);
  auto c = compositor.makeOutputBuffer(80.9, 40.2);  // sizes are truncated
  ASSERT_TRUE(c);
  EXPECT_EQ(c->width(), 80);
  EXPECT_EQ(c->height(), 40);
  EXPECT_EQ(compositor.textImages().shadowCacheCount(), 0u);  // a new pool empties the shadows
  compositor.textImages().shadowImage({10, 10, 20, 20}, 4, 40);
  compositor.makeOutputBuffer(80.9, 40.2);
  EXPECT_EQ(compositor.textImages().shadowCacheCount(), 1u);  // the same size keeps them
}

TEST(CompositorOutput, UnusableSizesGiveNoFrame) {
  Compositor compositor;
  for (double w : std::vector<double>{0.0, -4.0, std::nan(""), INFINITY, double(PixelBuffer::maximumSide) + 1}) {
    SCOPED_TRACE(w);
    EXPECT_FALSE(compositor.compose(colourInputs(0x123456), w, 20));
    EXPECT_FALSE(compositor.compose(colourInputs(0x123456), 20, w));
  }
}

TEST(CompositorPipeline, EmptyInputsGiveTheBackdropAlone) {
  struct Case {
    const char* name;
    CompositeInputs inputs;
    std::optional<PixelBuffer> expected;  // absent: the solid colour 0x3366CC
  };
  CompositeInputs builtIn;
  builtIn.settings.backdrop = Backdrop::aurora;
  CompositeInputs custom;
  custom.settings.backdropGradient = CustomGradient{};
  CompositeInputs hidden = colourInputs(0x3366CC);  // buffers present, nothing visible
  hidden.screen = test::filled(16, 9, opaque(0xFF0000));
  hidden.camera = test::filled(16, 9, opaque(0x00FF00));
  const std::vector<Case> cases{
      {"colour", colourInputs(0x3366CC), std::nullopt},
      {"built-in gradient", builtIn, gradientImage(style(Backdrop::aurora), 96, 54)},
      {"user gradient", custom, gradientImage(style(CustomGradient{}), 96, 54)},
      {"buffers with zero opacities", hidden, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compositor compositor;
    const auto frame = compositor.compose(c.inputs, 96, 54);
    ASSERT_TRUE(frame);
    if (c.expected) {
      EXPECT_EQ(test::bufferDistance(*frame, *c.expected), 0);
    } else {
      EXPECT_EQ(test::bufferDistance(*frame, test::filled(96, 54, opaque(0x3366CC))), 0);
    }
  }
}

TEST(CompositorPipeline, TheFadeOutImageIsFittedAndLaidOnTop) {
  // A 40 x 20 frozen frame with a white mark in its top-left corner, on an 80 x 60
  // stage: fitted to 80 x 40 with bands of 10 rows above and below.
  PixelBuffer frozen = test::filled(40, 20, opaque(0x000000));
  matView(frozen)(cv::Rect(0, 0, 4, 4)).setTo(cv::Scalar(255, 255, 255, 255));
  struct Case {
    double amount;
    uint32_t mark, band;
  };
  const std::vector<Case> cases{
      {1.0, opaque(0xFFFFFF), opaque(0x0000FF)},
      {0.5, opaque(0x8080FF), opaque(0x0000FF)},
      {0.01, opaque(0x0000FF), opaque(0x0000FF)},  // too faint: not drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Compositor compositor;
    CompositeInputs inputs = colourInputs(0x0000FF);
    inputs.anim.fadeFrom = frozen;
    inputs.anim.fadeAmount = c.amount;
    const auto frame = compositor.compose(inputs, 80, 60);
    ASSERT_TRUE(frame);
    EXPECT_LE(channelDistance(pixelAt(*frame, 2, 12), c.mark), 1);  // the mark, top-left of the fitted frame
    EXPECT_LE(channelDistance(pixelAt(*frame, 2, 5), c.band), 1);   // the band above it
    EXPECT_LE(channelDistance(pixelAt(*frame, 2, 55), c.band), 1);  // the band below
  }
}

TEST(OverlayPassOrder, SkipsHiddenAndFaintOverlaysAndMultipliesTheOpacities) {
  auto layer = [](const char* name, bool visible, double overlayOpacity, double layerOpacity) {
    OverlayLayer l;
    l.overlay.name = QString::fromLatin1(name);
    l.overlay.visible = visible;
    l.overlay.opacity = overlayOpacity;
    l.opacity = layerOpacity;
    return l;
  };
  const std::vector<OverlayLayer> scene{layer("a", true, 1, 1), layer("hidden", false, 1, 1),
                                        layer("faint layer", true, 1, 0.001), layer("b", true, 0.5, 0.4)};
  const std::vector<OverlayLayer> global{layer("faint overlay", true, 0.001, 1), layer("c", true, 0.8, 1)};
  const auto items = overlayPass(scene, global);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].layer->overlay.name, "a");
  EXPECT_DOUBLE_EQ(items[0].alpha, 1.0);
  EXPECT_EQ(items[1].layer->overlay.name, "b");
  EXPECT_DOUBLE_EQ(items[1].alpha, 0.2);
  EXPECT_EQ(items[2].layer->overlay.name, "c");  // global overlays come after the scene's
  EXPECT_DOUBLE_EQ(items[2].alpha, 0.8);
}

TEST(TextImages, FullScreenShadowsAreEmptiedWholeBeforeTheyPassTheirMemoryBudget) {
  TextImages images;
  // A scene switch: the screen grows a little on every tick of a 1080p stage.
  std::size_t most = 0;
  for (int i = 0; i < 30; ++i) {
    const PlacedImage shadow = images.shadowImage({100.0 - i, 60.0 - i, 1700.0 + 2 * i, 950.0 + 2 * i}, 20, 1080);
    ASSERT_FALSE(shadow.isEmpty());
    most = std::max(most, images.shadowCacheByteCount());
    EXPECT_LE(images.shadowCacheByteCount(), TextImages::shadowCacheBytes) << "tick " << i;
  }
  EXPECT_GT(most, TextImages::shadowCacheBytes / 2) << "several sizes are kept at once";
  EXPECT_LT(images.shadowCacheCount(), 30u) << "the cache was emptied on the way";
  // The size on show now is kept: its next frame is a hit.
  const std::size_t count = images.shadowCacheCount();
  images.shadowImage({100.0 - 29, 60.0 - 29, 1700.0 + 58, 950.0 + 58}, 20, 1080);
  EXPECT_EQ(images.shadowCacheCount(), count);
}

TEST(TextImages, ShadowsAndTextsAreEmptiedWholeWhenTheyPassSixtyFour) {
  TextImages images;
  for (int i = 0; i < 65; ++i) images.shadowImage({double(i), 0, 20, 20}, 3, 100);
  EXPECT_EQ(images.shadowCacheCount(), 65u);
  images.shadowImage({0.5, 0.7, 20.9, 20.2}, 3.8, 100);  // truncates to the key of the first: a hit
  EXPECT_EQ(images.shadowCacheCount(), 65u);
  images.shadowImage({100, 0, 20, 20}, 3, 100);  // the 66th
  EXPECT_EQ(images.shadowCacheCount(), 1u);

  for (int i = 0; i < 64; ++i) images.textImage(QString::number(i), Qt::white, 20, QFont::Normal);
  EXPECT_EQ(images.textCacheCount(), 64u);
  images.pillTextImage(pillOf(QStringLiteral("65th"), 16));  // pills share the store
  EXPECT_EQ(images.textCacheCount(), 65u);
  images.textImage(QStringLiteral("66th"), Qt::white, 20, QFont::Normal);
  EXPECT_EQ(images.textCacheCount(), 1u);
}

TEST(TextImages, DrawsTheTextInItsColourAndReusesIt) {
  TextImages images;
  const PlacedImage text = images.textImage(QStringLiteral("Quorvane"), QColor(255, 0, 0), 40, QFont::Bold);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_GT(text.pixels.width(), 100);
  EXPECT_GE(text.pixels.height(), 40);
  int solid = 0;
  for (int y = 0; y < text.pixels.height(); ++y)
    for (int x = 0; x < text.pixels.width(); ++x) solid += pixelAt(text.pixels, x, y) == opaque(0xFF0000);
  EXPECT_GT(solid, 200);
  EXPECT_EQ(images.textImage(QStringLiteral("Quorvane"), QColor(255, 0, 0), 40.7, QFont::Bold).pixels, text.pixels);
  EXPECT_TRUE(images.textImage(QString(), Qt::white, 20, QFont::Normal).isEmpty());
}

TEST(TextImages, APillHasMarginsAndADarkRoundedBackground) {
  TextImages images;
  const PillText pill = pillOf(QStringLiteral("⌘K"), 20);
  const PlacedImage text = images.pillTextImage(pill);
  ASSERT_FALSE(text.isEmpty());
  const PlacedImage whole = images.pillImage(pill, {100, 50});
  ASSERT_FALSE(whole.isEmpty());
  EXPECT_EQ(whole.x, 100);
  EXPECT_EQ(whole.y, 50);
  EXPECT_NEAR(whole.pixels.width(), text.pixels.width() + 28, 1);   // 0.7 s on each side
  EXPECT_NEAR(whole.pixels.height(), text.pixels.height() + 16, 1); // 0.4 s above and below
  // Inside the margin: the background colour at 0.85.
  EXPECT_LE(channelDistance(pixelAt(whole.pixels, whole.pixels.width() / 2, 3), 0xD9090B0Du), 2);
  // The corner is rounded off.
  EXPECT_EQ(test::alphaAt(whole.pixels, 0, 0), 0);
}

TEST(TextImages, APillWithoutBackgroundCastsAShadowBelowItsText) {
  TextImages images;
  const PlacedImage plain = images.pillTextImage(pillOf(QStringLiteral("IIII"), 40, 0xFFFFFF, true));
  const PlacedImage shaded = images.pillTextImage(pillOf(QStringLiteral("IIII"), 40, 0xFFFFFF, false));
  ASSERT_FALSE(plain.isEmpty());
  ASSERT_EQ(shaded.extent(), plain.extent());
  // Where the plain text is clear, the shaded one has dark, partly opaque shadow,
  // more of it below the letters than above them.
  int below = 0, above = 0;
  for (int y = 0; y < plain.pixels.height(); ++y) {
    for (int x = 0; x < plain.pixels.width(); ++x) {
      if (test::alphaAt(plain.pixels, x, y) != 0) continue;
      const int a = test::alphaAt(shaded.pixels, x, y);
      EXPECT_EQ(test::rgbAt(shaded.pixels, x, y), 0u);
      (y > plain.pixels.height() / 2 ? below : above) += a;
    }
  }
  EXPECT_GT(below, 0);
  EXPECT_GT(below, above);
}

}  // namespace
}  // namespace qv
