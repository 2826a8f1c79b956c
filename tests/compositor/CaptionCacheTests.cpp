// The caption step: its cache key, which word is active, where the caption is
// placed, and the cache's limits; and the caption as it lands on a frame.

#include "compositor/CaptionCache.h"
#include "compositor/CaptionImage.h"
#include "compositor/Compositor.h"
#include "imaging/PixelChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace qv {
namespace {

using test::channelDistance;
using test::opaque;
using test::rgbAt;

// The size is cut to whole pixels, not rounded: 1920.9 must give 1920. A caption without an active
// word is keyed as -1, which no real word index uses.
TEST(CaptionCacheKey, NamesTextWordTruncatedSizeAndStyle) {
  const CaptionStyle style;
  const QString none = captionCacheKey(QStringLiteral("Hi there"), std::nullopt, 1920.9, 1080.4, style);
  EXPECT_TRUE(none.startsWith(QStringLiteral("caption|Hi there|-1|1920x1080|"))) << none.toStdString();
  const QString third = captionCacheKey(QStringLiteral("Hi there"), 3, 1920, 1080, style);
  EXPECT_TRUE(third.startsWith(QStringLiteral("caption|Hi there|3|1920x1080|"))) << third.toStdString();
  // The part after the last bar must be the same for both keys, so it may depend neither on the
  // active word nor on the dropped fractions of the size.
  EXPECT_EQ(none.mid(none.lastIndexOf(QLatin1Char('|'))), third.mid(third.lastIndexOf(QLatin1Char('|'))));
}

// A style field left out of the key would let a stale picture be reused after that field changes.
// Each row alters one field of a default style. Nothing here counts the fields, so a new one needs
// its own row.
TEST(CaptionCacheKey, EveryStyleFieldTakesPart) {
  const std::vector<std::pair<const char*, std::function<void(CaptionStyle&)>>> changes{
      {"font", [](CaptionStyle& s) { s.font = CaptionStyle::Font::serif; }},
      {"weight", [](CaptionStyle& s) { s.weight = CaptionStyle::Weight::heavy; }},
      {"size", [](CaptionStyle& s) { s.size = 0.0360001; }},
      {"textHex", [](CaptionStyle& s) { s.textHex = 0xF5F5F4; }},
      {"background", [](CaptionStyle& s) { s.background = CaptionStyle::Background::shadow; }},
      {"backgroundHex", [](CaptionStyle& s) { s.backgroundHex = 0x0B0D11; }},
      {"backgroundOpacity", [](CaptionStyle& s) { s.backgroundOpacity = 0.851; }},
      {"position", [](CaptionStyle& s) { s.position = 0.0701; }},
      {"maxWidth", [](CaptionStyle& s) { s.maxWidth = 0.8601; }},
      {"uppercase", [](CaptionStyle& s) { s.uppercase = true; }},
      {"animation", [](CaptionStyle& s) { s.animation = CaptionStyle::Animation::reveal; }},
      {"highlightHex", [](CaptionStyle& s) { s.highlightHex = 0xFFD60B; }},
  };
  const QString original = captionCacheKey(QStringLiteral("x"), 1, 640, 360, CaptionStyle{});
  std::set<QString> keys{original};
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    CaptionStyle style;
    change(style);
    const QString key = captionCacheKey(QStringLiteral("x"), 1, 640, 360, style);
    EXPECT_NE(key, original);
    // insert reports false for a key already in the set. The set starts with the unchanged style's
    // key, so each change is compared with that and with the changes before it.
    EXPECT_TRUE(keys.insert(key).second);  // and no two changes collide
  }
}

// Without animation the active word is dropped, which keeps it out of the cache key too. The loop
// runs over the enum's own list, so an animation added there is expected to keep its word.
TEST(CaptionActiveWord, IsTheSpokenWordOnlyWhileAnimating) {
  for (CaptionStyle::Animation animation : allCases<CaptionStyle::Animation>()) {
    SCOPED_TRACE(rawValue(animation).data());
    CaptionStyle style;
    style.animation = animation;
    const std::optional<int> active = captionActiveWord(style, 4);
    if (animation == CaptionStyle::Animation::none)
      EXPECT_FALSE(active);
    else
      EXPECT_EQ(active, 4);
    EXPECT_FALSE(captionActiveWord(style, std::nullopt));
  }
}

// The position is the height of the caption's centre as a share of the frame, counted from the
// bottom. The top edge case gives 1080 - 30 = 1050, held at 1080 - 60 = 1020. A caption 1200 high
// gets -120, which keeps its top at the frame's top and lets the bottom run out. Sideways there is
// no limit: (1920 - 2000) / 2 = -40.
TEST(CaptionOrigin, CentresAcrossAndKeepsTheCaptionInsideTheFrame) {
  struct Case {
    const char* name;
    Size image;
    double position;
    Point expected;
  };
  const std::vector<Case> cases{
      {"default place", {401, 60}, 0.07, {760, 46}},  // x 759.5, y 75.6 - 30 = 45.6
      {"bottom edge", {400, 60}, 0, {760, 0}},
      {"below the frame", {400, 60}, -0.5, {760, 0}},
      {"top edge", {400, 60}, 1, {760, 1020}},
      {"above the frame", {400, 60}, 3, {760, 1020}},
      {"taller than the frame", {400, 1200}, 0.5, {760, -120}},
      {"wider than the frame", {2000, 60}, 0.5, {-40, 510}},
      {"damaged position", {400, 60}, std::nan(""), {760, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(captionOrigin(c.image, c.position, 1920, 1080), c.expected);
  }
}

TEST(CaptionCache, DrawsOncePerKeyAndEmptiesWholeAtItsLimit) {
  CaptionCache cache;
  CaptionStyle style;
  style.animation = CaptionStyle::Animation::highlight;
  const PlacedImage first = cache.image(QStringLiteral("one two"), style, 0, 320, 180);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(cache.image(QStringLiteral("one two"), style, 0, 320.7, 180.2).pixels, first.pixels);  // same key
  EXPECT_EQ(cache.count(), 1u);
  // The total counts whole rows as stored, including any padding at their ends.
  EXPECT_EQ(cache.bytes(), std::size_t(first.pixels.bytesPerRow()) * first.pixels.height());
  EXPECT_NE(cache.image(QStringLiteral("one two"), style, 1, 320, 180).pixels, first.pixels);
  EXPECT_EQ(cache.count(), 2u);

  // Two entries exist already, and i from 2 up to the limit adds limit - 1 more, which makes limit
  // + 1.
  for (int i = 2; i <= int(CaptionCache::countLimit); ++i) cache.image(QString::number(i), style, 0, 320, 180);
  EXPECT_EQ(cache.count(), CaptionCache::countLimit + 1);  // more than the limit is allowed to be reached once
  // The count is compared before the new entry goes in: the cache is now over its limit, so
  // everything is dropped and only this caption remains.
  cache.image(QStringLiteral("one more"), style, 0, 320, 180);
  EXPECT_EQ(cache.count(), 1u);
}

TEST(CaptionCache, StaysWithinItsByteLimit) {
  CaptionCache cache;
  CaptionStyle style;
  style.size = 0.1;  // several megabytes per caption on a 4K frame
  std::size_t most = 0;
  for (int i = 0; i < 24; ++i) {
    cache.image(QStringLiteral("a wide caption line number %1").arg(i), style, std::nullopt, 3840, 2160);
    // The total falls back whenever the cache empties, so the peak has to be taken after every
    // call; the final value alone could hide an overrun.
    most = std::max(most, cache.bytes());
  }
  EXPECT_LE(most, CaptionCache::byteLimit);
  EXPECT_LT(cache.count(), 24u);  // the bytes, not the count, emptied it
}

TEST(CaptionCache, NoImageIsRememberedAsNone) {
  CaptionCache cache;
  CaptionStyle style;
  // A size far too large to draw, so the cache has no picture to return. The empty result still
  // takes an entry, costing no bytes, and a repeated request can find it there.
  style.size = 1000;
  EXPECT_TRUE(cache.image(QStringLiteral("x"), style, std::nullopt, 1920, 1080).isEmpty());
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.bytes(), 0u);
}

// The caption on a frame: a green box on a blue backdrop.
CompositeInputs captionFrame(double position) {
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = 0x0000FF;
  inputs.settings.captionStyle.backgroundHex = 0x00FF00;
  // Full opacity keeps the box pure green over the blue backdrop, so the tests can search for the
  // exact colour.
  inputs.settings.captionStyle.backgroundOpacity = 1;
  inputs.settings.captionStyle.position = position;
  inputs.overlays.caption = QStringLiteral("Hello");
  return inputs;
}

// Needs an exact match, so blended pixels on the box's edge or around the letters do not count.
bool rowHas(const PixelBuffer& frame, int y, uint32_t rgb) {
  for (int x = 0; x < frame.width(); ++x)
    if (rgbAt(frame, x, y) == rgb) return true;
  return false;
}

TEST(CaptionStep, PlacesTheCaptionByItsPosition) {
  struct Case {
    double position;
    std::vector<int> boxRows;    // buffer rows holding the box colour
    std::vector<int> clearRows;  // rows of backdrop alone
  };
  // Buffer rows run from the top, while the position runs from the bottom: position 0 puts the box
  // on row 179, the last of 180, and position 1 on row 0.
  const std::vector<Case> cases{{0, {179}, {0, 90}}, {1, {0}, {90, 179}}, {0.5, {90}, {0, 179}}};
  Compositor compositor;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    const auto frame = compositor.compose(captionFrame(c.position), 320, 180);
    ASSERT_TRUE(frame);
    for (int y : c.boxRows) EXPECT_TRUE(rowHas(*frame, y, 0x00FF00)) << y;
    for (int y : c.clearRows) EXPECT_FALSE(rowHas(*frame, y, 0x00FF00)) << y;
    // Centred across and narrower than the frame.
    const int y = c.boxRows.front();
    EXPECT_EQ(rgbAt(*frame, 2, y), 0x0000FFu);
    EXPECT_EQ(rgbAt(*frame, 317, y), 0x0000FFu);
    // Finds the first and last box pixel of the row. The columns 0 to 319 have their middle at
    // 159.5; if no pixel matched, the mean would be -1 and the check would fail.
    int left = -1, right = -1;
    for (int x = 0; x < 320; ++x)
      if (rgbAt(*frame, x, y) == 0x00FF00u) {
        if (left < 0) left = x;
        right = x;
      }
    EXPECT_NEAR((left + right) / 2.0, 159.5, 3);
  }
}

TEST(CaptionStep, NothingWithoutText) {
  Compositor compositor;
  // Covers both a caption that is absent and one that is present but holds no text.
  for (std::optional<QString> text : {std::optional<QString>(), std::optional<QString>(QString())}) {
    CompositeInputs inputs = captionFrame(0);
    inputs.overlays.caption = text;
    const auto frame = compositor.compose(inputs, 320, 180);
    ASSERT_TRUE(frame);
    // With position 0 a caption would sit on this bottom row, so plain backdrop here shows that
    // none was drawn.
    EXPECT_EQ(rgbAt(*frame, 160, 179), 0x0000FFu);
  }
}

TEST(CaptionStep, WordChangesRedrawOnlyAnAnimatedCaption) {
  Compositor compositor;
  CompositeInputs inputs = captionFrame(0.5);
  inputs.settings.captionStyle.textHex = 0xFFFFFF;
  inputs.settings.captionStyle.highlightHex = 0xFF0000;
  // Two words of full block characters. Solid glyphs give large areas of pure text colour, which
  // the count below needs; thin letters would be mostly blended edges.
  inputs.overlays.caption = QStringLiteral("\u2588\u2588 \u2588\u2588");
  struct Red {
    int count = 0;
    double meanX = 0;
  };
  // Counts the pixels close to the highlight colour and averages their columns, to show which word
  // is lit. With none found, meanX stays 0 and the division is skipped.
  auto redOf = [](const PixelBuffer& frame) {
    Red red;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x)
        if (channelDistance(pixelAt(frame, x, y), opaque(0xFF0000)) <= 2) {
          ++red.count;
          red.meanX += x;
        }
    if (red.count > 0) red.meanX /= red.count;
    return red;
  };
  for (CaptionStyle::Animation animation : {CaptionStyle::Animation::none, CaptionStyle::Animation::highlight}) {
    SCOPED_TRACE(rawValue(animation).data());
    inputs.settings.captionStyle.animation = animation;
    inputs.overlays.captionWord = 0;
    const auto first = compositor.compose(inputs, 320, 180);
    // Only the word index changes, and the compositor is the same. An animated caption must
    // therefore miss the cached picture of word 0, while a still one has the same key for both
    // frames.
    inputs.overlays.captionWord = 1;
    const auto second = compositor.compose(inputs, 320, 180);
    ASSERT_TRUE(first && second);
    const Red one = redOf(*first), two = redOf(*second);
    if (animation == CaptionStyle::Animation::none) {
      EXPECT_EQ(one.count, 0);
      EXPECT_EQ(test::bufferDistance(*first, *second), 0);
    } else {
      EXPECT_GT(one.count, 20);
      EXPECT_GT(two.count, 20);
      EXPECT_LT(one.meanX, 160);  // the first word, left of centre
      EXPECT_GT(two.meanX, 160);  // then the second
    }
  }
}

}  // namespace
}  // namespace qv
