#include "media/MediaFixtures.h"

#include "compositor/OverlayRenderer.h"
#include "imaging/Imaging.h"
#include "media/ExactPictures.h"
#include "media/LivePictures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

constexpr Size hd{1920, 1080};

OverlayLayer layerOf(const StageOverlay& overlay, double time = 0) { return {overlay, 1, time}; }

StageOverlay shapeOverlay() { return StageOverlay(QStringLiteral("Shape"), OverlayKind::shape); }

// A BGRA picture whose top-left quarter is red and the rest blue.
PixelBuffer markedFrame(int width, int height) {
  PixelBuffer b = PixelBuffer::make(width, height);
  fill(b, 0xFF0000FF);
  for (int y = 0; y < height / 2; ++y)
    for (int x = 0; x < width / 2; ++x) reinterpret_cast<uint32_t*>(b.row(y))[x] = 0xFFFF0000;
  return b;
}

TEST(OverlayRenderer, DefaultShapeKeyAndPlacement) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  const StageOverlay shape = shapeOverlay();
  EXPECT_EQ(OverlayRenderer::shapeKey(shape, 480, 162, 1080),
            QStringLiteral("s|rounded|7058431|1.0|16777215|0.0|0.2|480x162|1080"));
  const auto placed = renderer.render(layerOf(shape), {}, hd);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->extent(), (IntRect{192, 810, 480, 162}));
  EXPECT_TRUE(renderer.isCached(QStringLiteral("s|rounded|7058431|1.0|16777215|0.0|0.2|480x162|1080")));
  // The fill colour at the centre.
  EXPECT_EQ(pixelAt(placed->pixels, 240, 81), 0xFF6BB3FFu);
}

TEST(OverlayRenderer, KeyNumbersAreShortestRoundTripDecimals) {
  const std::vector<std::pair<double, const char*>> cases{
      {0.06, "0.06"}, {1.0, "1.0"},     {0.0, "0.0"},       {0.2, "0.2"},   {100, "100.0"}, {64.8, "64.8"},
      {1e-05, "1e-05"}, {0.0001, "0.0001"}, {1e16, "1e+16"}, {-2.5, "-2.5"}, {0.1 + 0.2, "0.30000000000000004"},
      {123456.789, "123456.789"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(OverlayRenderer::keyNumber(value), QString::fromLatin1(text));
  }
}

TEST(OverlayRenderer, TextKeyListsTheTextFieldsAndTheFrame) {
  StageOverlay text(QStringLiteral("Words"), OverlayKind::text);
  text.text = QStringLiteral("Hi|there");
  text.font = OverlayFont::serif;
  text.textBackground = true;
  EXPECT_EQ(OverlayRenderer::textKey(text, {1920.7, 1080.2}),
            QStringLiteral("t|Hi|there|0.06|serif|true|16777215|true|7058431|1.0|16777215|0.0|0.2|1920x1080"));
  EXPECT_EQ(OverlayRenderer::stillKey(QStringLiteral("/a/b.png"), 480, 240), QStringLiteral("i|/a/b.png|480x240"));
  EXPECT_EQ(OverlayRenderer::animatedKey(QStringLiteral("/a/b.gif"), 3, 480, 240),
            QStringLiteral("g|/a/b.gif|3|480x240"));
}

TEST(OverlayRenderer, BoxSizesByKind) {
  struct Case {
    const char* name;
    OverlayKind kind;
    double width;
    double height;
    std::optional<double> aspect;
    std::optional<Rect> box;
  };
  const std::vector<Case> cases{
      {"default shape", OverlayKind::shape, 0.25, 0.15, std::nullopt, Rect{192, 108, 480, 162}},
      {"hair-thin shape", OverlayKind::shape, 0.0001, 0.15, std::nullopt, Rect{192, 108, 2, 162}},
      {"image with aspect 2", OverlayKind::image, 0.25, 0.9, 2.0, Rect{192, 108, 480, 240}},
      {"video without aspect", OverlayKind::video, 0.25, 0.25, std::nullopt, Rect{192, 108, 480, 270}},
      {"image with aspect 0", OverlayKind::image, 0.25, 0.15, 0.0, std::nullopt},
      {"infinite share", OverlayKind::shape, std::numeric_limits<double>::infinity(), 0.15, std::nullopt,
       std::nullopt},
      {"NaN share", OverlayKind::shape, std::nan(""), 0.15, std::nullopt, std::nullopt},
      {"huge share", OverlayKind::shape, 1000, 0.15, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageOverlay o(QStringLiteral("O"), c.kind);
    o.width = c.width;
    o.height = c.height;
    o.aspect = c.aspect;
    EXPECT_EQ(OverlayRenderer::box(o, hd), c.box);
  }
}

TEST(OverlayRenderer, TextBackgroundPadsTheMeasuredLetters) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  StageOverlay text(QStringLiteral("Words"), OverlayKind::text);
  text.textBackground = true;
  // 1080 x 0.06 = 64.8; 64.8 x 0.55 = 35.64 and 64.8 x 0.3 = 19.44.
  EXPECT_EQ(OverlayRenderer::textPad(text, hd), (Size{36, 19}));
  const Size letters = OverlayRenderer::measuredText(text, hd);
  EXPECT_GT(letters.width, 64.8 * 2);
  EXPECT_GE(letters.height, 64.8);
  const auto placed = renderer.render(layerOf(text), {}, hd);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->pixels.width(), int(letters.width) + 72);
  EXPECT_EQ(placed->pixels.height(), int(letters.height) + 38);
  // The box's fill shows in its padding.
  EXPECT_EQ(pixelAt(placed->pixels, 18, placed->pixels.height() / 2), 0xFF6BB3FFu);

  text.textBackground = false;
  EXPECT_EQ(OverlayRenderer::textPad(text, hd), (Size{0, 0}));
  const auto bare = renderer.render(layerOf(text), {}, hd);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->pixels.width(), int(letters.width));
  EXPECT_EQ(bare->pixels.height(), int(letters.height));
}

TEST(OverlayRenderer, RotationTurnsClockwiseAboutTheBoxCentre) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  StageOverlay video(QStringLiteral("Clip"), OverlayKind::video);
  video.width = 0.25;
  video.height = 0.25;  // 480 x 270 box at (192, 108)
  const VideoFrameProvider provider = [](const StageOverlay&, double) -> std::optional<PixelBuffer> {
    return markedFrame(1280, 720);
  };
  struct Case {
    double rotation;
    IntRect extent;
    // Where the red quarter lies on screen, in buffer space of the placed picture.
    double redX;
    double redY;
  };
  // Box centre in image space: (432, 1080 - 243) = (432, 837).
  const std::vector<Case> cases{
      {0.0, {192, 702, 480, 270}, 0.25, 0.25},
      {0.005, {192, 702, 480, 270}, 0.25, 0.25},
      {90, {297, 597, 270, 480}, 0.75, 0.25},
      {-90, {297, 597, 270, 480}, 0.25, 0.75},
      {180, {192, 702, 480, 270}, 0.75, 0.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotation);
    video.rotation = c.rotation;
    const auto placed = renderer.render(layerOf(video), provider, hd);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->extent(), c.extent);
    const int w = placed->pixels.width();
    const int h = placed->pixels.height();
    EXPECT_EQ(pixelAt(placed->pixels, int(c.redX * w), int(c.redY * h)), 0xFFFF0000u);
    EXPECT_EQ(pixelAt(placed->pixels, int((1 - c.redX) * w), int((1 - c.redY) * h)), 0xFF0000FFu);
  }
  // A small turn keeps the centre and grows the extent to hold the corners.
  video.rotation = 30;
  const auto turned = renderer.render(layerOf(video), provider, hd);
  ASSERT_TRUE(turned);
  EXPECT_NEAR(turned->x + turned->pixels.width() / 2.0, 432, 1);
  EXPECT_NEAR(turned->y + turned->pixels.height() / 2.0, 837, 1);
  EXPECT_EQ(pixelAt(turned->pixels, 0, 0), 0u);  // a corner of the bounds lies outside the box
}

TEST(OverlayRenderer, VideoFramesComeFromTheProviderScaledToTheBox) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  StageOverlay video(QStringLiteral("Clip"), OverlayKind::video);
  video.aspect = 16.0 / 9;
  EXPECT_FALSE(renderer.render(layerOf(video), {}, hd));
  const VideoFrameProvider none = [](const StageOverlay&, double) -> std::optional<PixelBuffer> { return {}; };
  EXPECT_FALSE(renderer.render(layerOf(video), none, hd));
  double askedTime = -1;
  const VideoFrameProvider provider = [&](const StageOverlay&, double t) -> std::optional<PixelBuffer> {
    askedTime = t;
    return markedFrame(1280, 720);
  };
  const auto placed = renderer.render(layerOf(video, 4.5), provider, hd);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->extent(), (IntRect{192, 1080 - 108 - 270, 480, 270}));
  EXPECT_DOUBLE_EQ(askedTime, 4.5);
  EXPECT_EQ(renderer.cacheCount(), 0u);  // video frames are not cached
}

TEST(OverlayRenderer, ThinStrokeIsNotDrawn) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  StageOverlay shape = shapeOverlay();
  shape.shape = OverlayShape::rectangle;
  shape.strokeHex = 0xFF0000;
  struct Case {
    double strokeWidth;
    uint32_t edge;
  };
  // 1080 x 0.0004 = 0.43 pixels: no outline; 1080 x 0.01 = 10.8 pixels: red edge.
  for (const Case c : std::vector<Case>{{0.0004, 0xFF6BB3FF}, {0.01, 0xFFFF0000}}) {
    SCOPED_TRACE(c.strokeWidth);
    shape.strokeWidth = c.strokeWidth;
    const auto placed = renderer.render(layerOf(shape), {}, hd);
    ASSERT_TRUE(placed);
    EXPECT_EQ(pixelAt(placed->pixels, 2, 80), c.edge);
  }
}

TEST(OverlayRenderer, PictureCacheEmptiesAtItsCountAndByteLimits) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  const PixelBuffer small = PixelBuffer::make(2, 2);
  for (int i = 0; i < 120; ++i) renderer.store(QString::number(i), small);
  EXPECT_EQ(renderer.cacheCount(), 120u);
  renderer.store(QStringLiteral("121st"), small);  // 120 held: simply added
  EXPECT_EQ(renderer.cacheCount(), 121u);
  renderer.store(QStringLiteral("122nd"), small);  // 121 held: emptied first
  EXPECT_EQ(renderer.cacheCount(), 1u);
  EXPECT_TRUE(renderer.isCached(QStringLiteral("122nd")));

  // Bytes: two 4096 x 4096 pictures (64 MB each) fit under 256 MB, a fifth does not.
  const PixelBuffer big = PixelBuffer::make(4096, 4096);
  ASSERT_FALSE(big.isNull());
  for (int i = 0; i < 3; ++i) renderer.store(QStringLiteral("big%1").arg(i), big);
  EXPECT_EQ(renderer.cacheCount(), 4u);
  renderer.store(QStringLiteral("big3"), big);
  EXPECT_EQ(renderer.cacheCount(), 1u);
  EXPECT_EQ(renderer.cacheBytes(), 4096u * 4096 * 4);
}

TEST(OverlayRenderer, PictureLargerThanTheByteLimitIsRefusedWithoutEmptyingTheCache) {
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  const PixelBuffer small = PixelBuffer::make(2, 2);
  for (int i = 0; i < 3; ++i) renderer.store(QStringLiteral("small%1").arg(i), small);
  const std::size_t heldBytes = renderer.cacheBytes();
  ASSERT_GT(heldBytes, 0u);
  // 8192 x 8200 x 4 bytes is just over 256 MB.
  const PixelBuffer huge = PixelBuffer::make(8192, 8200);
  ASSERT_FALSE(huge.isNull());
  ASSERT_GT(std::size_t(huge.bytesPerRow()) * std::size_t(huge.height()), OverlayRenderer::cacheByteLimit);
  for (int frame = 0; frame < 2; ++frame) {  // drawn on frame after frame
    SCOPED_TRACE(frame);
    renderer.store(QStringLiteral("huge"), huge);
    EXPECT_FALSE(renderer.isCached(QStringLiteral("huge")));
    EXPECT_EQ(renderer.cacheCount(), 3u);
    EXPECT_EQ(renderer.cacheBytes(), heldBytes);
    EXPECT_TRUE(renderer.isCached(QStringLiteral("small0")));
  }
}

TEST(OverlayRenderer, OpenedFilesAreForgottenAtTheirLimit) {
  test::MediaFolder media;
  const auto pictures = std::make_shared<ExactPictures>();
  OverlayRenderer renderer(pictures);
  StageOverlay image(QStringLiteral("Picture"), OverlayKind::image);
  for (int i = 0; i < 17; ++i) {
    image.path = media.path(QStringLiteral("missing-%1.png").arg(i));
    EXPECT_FALSE(renderer.render(layerOf(image), {}, hd));
  }
  EXPECT_EQ(pictures->openedCount(), 17u);
  image.path = media.path(QStringLiteral("one-more.png"));
  renderer.render(layerOf(image), {}, hd);
  EXPECT_EQ(pictures->openedCount(), 1u);
}

TEST(OverlayRenderer, WithoutAPictureProviderPictureOverlaysDrawNothing) {
  test::MediaFolder media;
  StageOverlay image(QStringLiteral("Picture"), OverlayKind::image);
  image.path = media.picture(QStringLiteral("there.png"), 40, 20, QStringLiteral("lime"));
  ASSERT_FALSE(image.path->isEmpty());
  OverlayRenderer renderer(nullptr);
  EXPECT_FALSE(renderer.render(layerOf(image), {}, hd));
  EXPECT_TRUE(renderer.render(layerOf(shapeOverlay()), {}, hd));  // drawn overlays still are
}

TEST(OverlayRenderer, AnimatedImageStepsThroughItsFramesAtTheBoxSize) {
  test::MediaFolder media;
  const QString gif = media.animation(QStringLiteral("rgb.gif"), {{1, "red"}, {50, "lime"}, {50, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  StageOverlay image(QStringLiteral("Picture"), OverlayKind::image);
  image.path = gif;
  image.aspect = 1;  // 480 x 480 box
  struct Case {
    bool loop;
    double time;
    uint32_t colour;
  };
  const std::vector<Case> cases{{true, 0.05, 0xFFFF0000}, {true, 0.3, 0xFF00FF00}, {true, 0.7, 0xFF0000FF},
                                {true, 1.15, 0xFFFF0000}, {false, 1.15, 0xFF0000FF}};
  OverlayRenderer waiting(std::make_shared<ExactPictures>());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    image.loop = c.loop;
    const auto placed = waiting.render(layerOf(image, c.time), {}, hd);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->pixels.width(), 480);
    EXPECT_EQ(pixelAt(placed->pixels, 240, 240), c.colour);
  }
  EXPECT_TRUE(waiting.isCached(OverlayRenderer::animatedKey(gif, 2, 480, 480)));

  // Decoding in the background: nothing until the media queue has the frame.
  const auto pictures = std::make_shared<LivePictures>();
  OverlayRenderer live(pictures);
  image.loop = true;
  EXPECT_FALSE(live.render(layerOf(image, 0.3), {}, hd));  // opening the file
  pictures->waitUntilIdle();
  EXPECT_FALSE(live.render(layerOf(image, 0.3), {}, hd));  // decoding the frame
  pictures->waitUntilIdle();
  auto shown = live.render(layerOf(image, 0.3), {}, hd);
  ASSERT_TRUE(shown);
  EXPECT_EQ(pixelAt(shown->pixels, 240, 240), 0xFF00FF00u);
  // While the next frame decodes, the last one stays up.
  shown = live.render(layerOf(image, 0.7), {}, hd);
  ASSERT_TRUE(shown);
  EXPECT_EQ(pixelAt(shown->pixels, 240, 240), 0xFF00FF00u);
  pictures->waitUntilIdle();
  shown = live.render(layerOf(image, 0.7), {}, hd);
  ASSERT_TRUE(shown);
  EXPECT_EQ(pixelAt(shown->pixels, 240, 240), 0xFF0000FFu);
}

TEST(OverlayRenderer, StillImageIsDecodedAtTheBoxSizeAndMissingFilesAreRetried) {
  test::MediaFolder media;
  StageOverlay image(QStringLiteral("Picture"), OverlayKind::image);
  image.path = media.path(QStringLiteral("later.png"));
  OverlayRenderer renderer(std::make_shared<ExactPictures>());
  EXPECT_FALSE(renderer.render(layerOf(image), {}, hd));
  // Made after the first try: the file opened while missing stays a still path.
  ASSERT_FALSE(media.picture(QStringLiteral("later.png"), 4000, 1000, QStringLiteral("lime")).isEmpty());
  const auto placed = renderer.render(layerOf(image), {}, hd);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->pixels.width(), 480);
  EXPECT_EQ(placed->pixels.height(), 162);
  EXPECT_TRUE(renderer.isCached(OverlayRenderer::stillKey(*image.path, 480, 162)));
  EXPECT_EQ(pixelAt(placed->pixels, 100, 100), 0xFF00FF00u) << std::hex << pixelAt(placed->pixels, 100, 100);
}

}  // namespace
}  // namespace qv
