// The caption renderer: font size, words, the word animations' colours, the
// box, outline and shadow backgrounds, wrapping and the bitmap's size.

#include "compositor/CaptionImage.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"
#include "model/StageOverlay.h"
#include "support/FontPitch.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

using test::alphaAt;
using test::channelDistance;
using test::opaque;

// Renders captions with renderCaptionBitmap, or asks the font and word helpers directly, and
// checks the results by reading pixels and sizes back. Most pixel tests start from plainStyle,
// whose three well-separated colours let one pixel tell text, highlight and outline apart. They
// draw full-block characters so that a sample on the middle row lands on solid ink. Where an
// animation may hide words, a render with every word visible is made first, and its word positions
// are reused for the animated renders. That reuse holds only while colouring leaves the layout
// unchanged.
constexpr uint32_t base = 0xF0F0F0, highlight = 0xFFD60A, outlineHex = 0x00C000;

// Three words of full blocks: every word's glyph box is solid ink.
const QString blocks = QStringLiteral("\u2588\u2588\u2588 \u2588\u2588\u2588 \u2588\u2588\u2588");

// On the 640 x 360 frame used by the pixel tests, size 0.1 gives a font of 0.1 x 360 = 36 pixels.
// Expected stroke widths and sample offsets follow from that number, so changing the size moves
// them too.
CaptionStyle plainStyle() {
  CaptionStyle style;
  style.size = 0.1;
  style.textHex = base;
  style.highlightHex = highlight;
  style.backgroundOpacity = 0;  // a transparent box: only the text is drawn
  return style;
}

// A half-open range of columns: `end` is the first column after the run. The middle rounds down,
// so {10, 13} covers columns 10 to 12 and has its middle at 11.
struct Span {
  int begin = 0;
  int end = 0;
  int mid() const { return (begin + end) / 2; }
};

// Runs of columns on `row` whose pixels pass `test`.
template <typename Test> std::vector<Span> spans(const PixelBuffer& image, int row, Test test) {
  std::vector<Span> runs;
  for (int x = 0; x < image.width(); ++x) {
    if (!test(pixelAt(image, x, row))) continue;
    // The last run continues only if it ended exactly at x; after a gap a new, still empty run is
    // opened and the next line extends it. Passing columns 3, 4 and 7 give {3, 5} and {7, 8}.
    if (runs.empty() || runs.back().end != x) runs.push_back({x, x});
    runs.back().end = x + 1;
  }
  return runs;
}

// The words' glyph boxes: columns whose alpha passes 200.
std::vector<Span> inkRuns(const PixelBuffer& image, int row) {
  // The top byte is alpha. The high threshold drops faint antialiased columns, which could
  // otherwise widen a word or bridge the space between two words.
  return spans(image, row, [](uint32_t pixel) { return (pixel >> 24) > 200; });
}

TEST(CaptionFontSize, IsTheShorterSideShareRoundedWithAFloorOfEight) {
  struct Case {
    double width, height, size, expected;
  };
  // The two halves, 12.5 and 8.5, both lie above an even number, so rounding halves to even would
  // give 12 and 8 and fail. The NaN and negative shares must end at the floor and not pass through
  // to the font.
  const std::vector<Case> cases{
      {1920, 1080, 0.036, 39},  // 38.88
      {1080, 1920, 0.036, 39},  // the shorter side, whichever it is
      {320, 180, 0.036, 8},     // 6.48 is raised to the floor
      {1000, 1000, 0.0125, 13}, // 12.5: halves away from zero
      {1000, 1000, 0.0085, 9},  // 8.5
      {1920, 1080, std::nan(""), 8},
      {1920, 1080, -0.2, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " size " << c.size);
    CaptionStyle style;
    style.size = c.size;
    EXPECT_EQ(captionFontSize(style, c.width, c.height), c.expected);
  }
}

TEST(CaptionFont, UsesTheOverlayFamiliesAndTheRequestedPixelSize) {
  struct Case {
    CaptionStyle::Font font;
    OverlayFont overlayDesign;
  };
  const std::vector<Case> cases{{CaptionStyle::Font::system, OverlayFont::standard},
                                {CaptionStyle::Font::rounded, OverlayFont::rounded},
                                {CaptionStyle::Font::serif, OverlayFont::serif},
                                {CaptionStyle::Font::mono, OverlayFont::mono}};
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.font).data());
    CaptionStyle style;
    style.font = c.font;
    const QFont font = captionFont(style, 39);
    // family() returns the name that was requested, while QFontInfo describes the font the system
    // actually resolved. The family is therefore compared as a request and the pixel size as a
    // result.
    EXPECT_EQ(font.family(), overlayFontFamily(c.overlayDesign));
    EXPECT_EQ(QFontInfo(font).pixelSize(), 39);
  }
  // `sans` keeps the style's default font and serves as the contrast: it must be proportional
  // where mono is not, and must resolve to another family than serif.
  CaptionStyle mono, sans, serif;
  mono.font = CaptionStyle::Font::mono;
  serif.font = CaptionStyle::Font::serif;
  EXPECT_TRUE(test::everyGlyphHasOneAdvance(captionFont(mono, 20)));
  EXPECT_FALSE(test::everyGlyphHasOneAdvance(captionFont(sans, 20)));
  EXPECT_NE(QFontInfo(captionFont(serif, 20)).family(), QFontInfo(captionFont(sans, 20)).family());
}

// Relies on allCases listing the weights from light to heavy, since each resolved weight is
// compared with the one before it.
TEST(CaptionFont, HeavierWeightsNeverResolveLighter) {
  int previous = 0;
  for (CaptionStyle::Weight weight : allCases<CaptionStyle::Weight>()) {
    SCOPED_TRACE(rawValue(weight).data());
    CaptionStyle style;
    style.weight = weight;
    const int resolved = QFontInfo(captionFont(style, 30)).weight();
    // Equality is allowed because an installed family may lack some weights, and neighbouring
    // requests then resolve to the same face. The strict comparison after the loop still demands a
    // real difference between regular and heavy.
    EXPECT_GE(resolved, previous);
    previous = resolved;
  }
  CaptionStyle regular, heavy;
  regular.weight = CaptionStyle::Weight::regular;
  heavy.weight = CaptionStyle::Weight::heavy;
  EXPECT_GT(QFontInfo(captionFont(heavy, 30)).weight(), QFontInfo(captionFont(regular, 30)).weight());
}

// Each expected range is a location and a length in UTF-16 units. An emoji outside the basic plane
// takes two units and belongs to no word, so in "ab", emoji, "cd" the emoji fills units 2 and 3
// and the second word starts at 4.
TEST(WordRanges, SplitOnWhiteSpaceAndAroundSurrogatePairs) {
  struct Case {
    const char* name;
    QString text;
    std::vector<WordRange> expected;
  };
  const std::vector<Case> cases{
      {"two spaces", QStringLiteral("hello  world"), {{0, 5}, {7, 5}}},
      {"empty", QString(), {}},
      {"blank", QStringLiteral(" \t\n "), {}},
      {"edges", QStringLiteral("  one two\tthree\nfour "), {{2, 3}, {6, 3}, {10, 5}, {16, 4}}},
      {"no-break space", QStringLiteral("a\u00A0b"), {{0, 1}, {2, 1}}},
      {"ideographic space", QStringLiteral("ab\u3000cd"), {{0, 2}, {3, 2}}},
      {"emoji inside", QStringLiteral("ab\U0001F600cd"), {{0, 2}, {4, 2}}},
      {"emoji alone", QStringLiteral("\U0001F44D"), {}},
      {"emoji at the end", QStringLiteral("yes\U0001F44D"), {{0, 3}}},
      {"accents", QStringLiteral("caf\u00E9 na\u00EFve"), {{0, 4}, {5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<WordRange> words = wordRanges(c.text);
    EXPECT_EQ(words, c.expected);
    for (const WordRange& word : words) {  // a pair is never cut in two
      EXPECT_FALSE(c.text.at(word.location).isLowSurrogate());
      // end() is exclusive, so the last unit is at end() - 1; this needs every returned range to
      // hold at least one unit. Blank texts return no ranges and skip this loop.
      EXPECT_FALSE(c.text.at(word.end() - 1).isHighSurrogate());
    }
  }
}

TEST(CaptionBitmap, AnimationsColourEachWordInsideItsGlyphBox) {
  enum Paint { B, Hi, Clear };
  struct Case {
    CaptionStyle::Animation animation;
    std::optional<int> word;
    std::array<Paint, 3> expected;
  };
  using A = CaptionStyle::Animation;
  // Indices outside the three words follow the same comparisons as valid ones. Index 7 matches no
  // word for highlight but lies past all of them for karaoke, so all are highlighted; -1 lies
  // before all of them, so reveal shows none. With no index at all, every word keeps the base
  // colour.
  const std::vector<Case> cases{
      {A::highlight, 0, {Hi, B, B}},  {A::highlight, 1, {B, Hi, B}},    {A::highlight, 2, {B, B, Hi}},
      {A::karaoke, 0, {Hi, B, B}},    {A::karaoke, 1, {Hi, Hi, B}},     {A::karaoke, 2, {Hi, Hi, Hi}},
      {A::reveal, 0, {B, Clear, Clear}}, {A::reveal, 1, {B, B, Clear}}, {A::reveal, 2, {B, B, B}},
      {A::highlight, 7, {B, B, B}},   {A::karaoke, 7, {Hi, Hi, Hi}},    {A::reveal, -1, {Clear, Clear, Clear}},
      {A::none, 1, {B, B, B}},        {A::highlight, std::nullopt, {B, B, B}},
      {A::reveal, std::nullopt, {B, B, B}},
  };
  // The sample positions come from this render because reveal can leave words without ink, and
  // those could not be located in their own image.
  const auto plain = renderCaptionBitmap(blocks, plainStyle(), std::nullopt, 640, 360);
  ASSERT_TRUE(plain);
  const int row = plain->height() / 2;
  const std::vector<Span> words = inkRuns(*plain, row);
  ASSERT_EQ(words.size(), 3u);
  for (const Case& c : cases) {
    // The -99 only labels a missing index in the trace; -1 would be ambiguous because it is one of
    // the cases.
    SCOPED_TRACE(testing::Message() << rawValue(c.animation).data() << " at " << c.word.value_or(-99));
    CaptionStyle style = plainStyle();
    style.animation = c.animation;
    const auto image = renderCaptionBitmap(blocks, style, c.word, 640, 360);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), plain->width());  // colouring never moves the text
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const uint32_t pixel = pixelAt(*image, words[i].mid(), row);
      if (c.expected[i] == Clear) {
        // A hidden word has to be fully transparent, not merely faint, so alpha is compared
        // exactly while visible words get a small colour tolerance.
        EXPECT_EQ(pixel >> 24, 0u);
      } else {
        EXPECT_LE(channelDistance(pixel, opaque(c.expected[i] == Hi ? highlight : base)), 2);
      }
    }
  }
}

TEST(CaptionBitmap, UpperCasingAppliesBeforeTheWordsAreCounted) {
  CaptionStyle style = plainStyle();
  style.animation = CaptionStyle::Animation::karaoke;
  // Upper-casing turns the middle word from 6 units into 7 and moves the last word from unit 9 to
  // unit 10, so ranges counted on the original text would no longer line up with the drawn text.
  const QString text = QStringLiteral("a stra\u00DFe b");  // ß becomes SS: one unit more
  const auto lower = renderCaptionBitmap(text, style, 0, 640, 360);
  style.uppercase = true;
  const auto upper = renderCaptionBitmap(text, style, 1, 640, 360);
  ASSERT_TRUE(lower && upper);
  EXPECT_GT(upper->width(), lower->width());
  // Karaoke up to word 1: the last word ("B") stays in the base colour, so both
  // colours are present and the highlight ends before the last glyph.
  const int row = upper->height() / 2;
  // -1 means the colour was not seen. Only near-exact matches count, so blended edge pixels
  // between glyph and background move neither position.
  int lastHighlight = -1, lastBase = -1;
  for (int x = 0; x < upper->width(); ++x) {
    const uint32_t pixel = pixelAt(*upper, x, row);
    if (channelDistance(pixel, opaque(highlight)) <= 2) lastHighlight = x;
    if (channelDistance(pixel, opaque(base)) <= 2) lastBase = x;
  }
  EXPECT_GE(lastHighlight, 0);
  EXPECT_GT(lastBase, lastHighlight);
}

TEST(CaptionBitmap, OutlineIsStrokedAroundTheGlyphsAndSkipsClearedWords) {
  CaptionStyle style = plainStyle();
  style.background = CaptionStyle::Background::outline;
  style.backgroundHex = outlineHex;
  style.backgroundOpacity = 1;
  const auto image = renderCaptionBitmap(blocks, style, std::nullopt, 640, 360);
  ASSERT_TRUE(image);
  const double pt = captionFontSize(style, 640, 360);  // 36
  const int row = image->height() / 2;
  // Fill colour inside every glyph, the outline colour just outside it.
  // Inside a word the red channel comes from the text alone (the outline has none).
  const std::vector<Span> fills = spans(*image, row, [](uint32_t pixel) { return ((pixel >> 16) & 0xFF) > 0x40; });
  ASSERT_EQ(fills.size(), 3u);
  // With pt 36 the stroke is 0.18 x 36 = 6.48 pixels wide, and its outer half of 3.24 truncates to
  // 3.
  const int reach = int(0.18 * pt / 2);  // half the stroke lies outside the glyph
  for (const Span& glyph : fills) {
    EXPECT_LE(channelDistance(pixelAt(*image, glyph.mid(), row), opaque(base)), 2);
    // reach / 2 is 1, so this reads column begin - 2 and the next check reads end + 1. As `end` is
    // exclusive, both are the second column outside the glyph, within the stroke's outer half and
    // clear of its blended edges.
    EXPECT_LE(channelDistance(pixelAt(*image, glyph.begin - reach / 2 - 1, row), opaque(outlineHex)), 8);
    EXPECT_LE(channelDistance(pixelAt(*image, glyph.end + reach / 2, row), opaque(outlineHex)), 8);
  }
  EXPECT_EQ(alphaAt(*image, 0, 0), 0);  // nothing but the stroke: no box

  // `row` and `fills` still come from the fully visible render. Hiding a word must remove its
  // stroke as well as its fill, so the later words are sampled both beside the glyph and in its
  // middle.
  style.animation = CaptionStyle::Animation::reveal;
  const auto revealed = renderCaptionBitmap(blocks, style, 0, 640, 360);
  ASSERT_TRUE(revealed);
  EXPECT_LE(channelDistance(pixelAt(*revealed, fills[0].begin - reach / 2 - 1, row), opaque(outlineHex)), 8);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(alphaAt(*revealed, fills[i].begin - reach / 2 - 1, row), 0);
    EXPECT_EQ(alphaAt(*revealed, fills[i].mid(), row), 0);
  }
}

TEST(CaptionBitmap, BoxFillsTheWholeBitmapWithRoundedCorners) {
  CaptionStyle style = plainStyle();
  style.backgroundHex = 0x2040A0;
  style.backgroundOpacity = 0.5;
  const auto image = renderCaptionBitmap(QStringLiteral("Box"), style, std::nullopt, 640, 360);
  ASSERT_TRUE(image);
  // The buffer stores premultiplied colour, so half opacity halves each channel too: 0x20, 0x40
  // and 0xA0 become about 16, 32 and 80 at an alpha near 128.
  const uint32_t half = premultipliedPixel(QColor::fromRgbF(0x20 / 255.0, 0x40 / 255.0, 0xA0 / 255.0, 0.5));
  EXPECT_LE(channelDistance(pixelAt(*image, image->width() / 2, 1), half), 2);  // top edge, between corners
  EXPECT_LE(channelDistance(pixelAt(*image, 1, image->height() / 2), half), 2);
  EXPECT_EQ(alphaAt(*image, 0, 0), 0);  // the corner is rounded away
  EXPECT_EQ(alphaAt(*image, image->width() - 1, image->height() - 1), 0);
}

TEST(CaptionBitmap, ShadowFallsBelowTheText) {
  CaptionStyle style = plainStyle();
  const QString bar = QStringLiteral("\u2588\u2588\u2588\u2588");
  const auto flat = renderCaptionBitmap(bar, style, std::nullopt, 640, 360);
  // The background opacity is still 0 from plainStyle, so the shadow expected below has to appear
  // whatever that opacity is.
  style.background = CaptionStyle::Background::shadow;
  const auto shaded = renderCaptionBitmap(bar, style, std::nullopt, 640, 360);
  ASSERT_TRUE(flat && shaded);
  // The bitmaps differ in insets: find the glyph's lowest inked row in each.
  auto lowestInk = [](const PixelBuffer& image, int column) {
    int lowest = -1;
    for (int y = 0; y < image.height(); ++y)
      if (channelDistance(pixelAt(image, column, y), opaque(base)) <= 2) lowest = y;
    return lowest;
  };
  const int column = shaded->width() / 2;
  const int bottom = lowestInk(*shaded, column);
  ASSERT_GT(bottom, 0);
  // Keeps the sample two rows below the text inside the bitmap; the flat image clamps its row for
  // the same reason.
  ASSERT_LT(bottom + 2, shaded->height());
  const uint32_t below = pixelAt(*shaded, column, bottom + 2);
  EXPECT_GT(int(below >> 24), 20);              // something is there
  EXPECT_LE(channelDistance(below & 0xFFFFFF, 0), 8);  // and it is black
  EXPECT_EQ(alphaAt(*shaded, column, 0), 0);    // nothing above the text
  EXPECT_EQ(alphaAt(*flat, column, std::min(lowestInk(*flat, column) + 2, flat->height() - 1)), 0);
}

TEST(CaptionBitmap, SizeIsTheInsetsAroundTheWrappedText) {
  struct Case {
    const char* name;
    CaptionStyle::Background background;
    double insetX, insetY;  // shares of pt
  };
  const std::vector<Case> cases{{"box", CaptionStyle::Background::box, 0.7, 0.4},
                                {"outline", CaptionStyle::Background::outline, 0.3, 0.3},
                                {"shadow", CaptionStyle::Background::shadow, 0.3, 0.3}};
  const QString longText = QStringLiteral(
      "the quick brown fox jumps over the lazy dog while the band plays on and on into the night "
      "and nobody thinks of going home before the sun comes up");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CaptionStyle style;  // size 0.036, maxWidth 0.86
    style.background = c.background;
    // The default size on this frame gives 0.036 x 1080 = 38.88, rounded to 39. The box insets
    // alone are then 2 x 0.7 x 39 = 54.6 by 2 x 0.4 x 39 = 31.2, truncated to 54 x 31.
    const double pt = 39;
    const auto empty = renderCaptionBitmap(QString(), style, std::nullopt, 1920, 1080);
    ASSERT_TRUE(empty);  // the insets alone
    EXPECT_EQ(empty->width(), int(2 * c.insetX * pt));
    EXPECT_EQ(empty->height(), int(2 * c.insetY * pt));

    const auto line = renderCaptionBitmap(QStringLiteral("the quick"), style, std::nullopt, 1920, 1080);
    const auto wrapped = renderCaptionBitmap(longText, style, std::nullopt, 1920, 1080);
    ASSERT_TRUE(line && wrapped);
    // The line height depends on the resolved font's metrics, so it is measured from a one-line
    // caption instead of being written down as a number.
    const double lineHeight = line->height() - 2 * c.insetY * pt;
    // The insets count towards the maximum width. For the box this leaves 1651.2 - 54.6 = 1596.6
    // pixels of text, and the check below allows 1597.
    const double limit = 0.86 * 1920 - 2 * c.insetX * pt;  // where the text wraps
    EXPECT_LE(wrapped->width() - int(2 * c.insetX * pt), std::ceil(limit));
    EXPECT_GT(wrapped->width() - int(2 * c.insetX * pt), limit * 0.6);  // the lines are filled
    // Demands at least two lines; the one pixel of slack absorbs the truncation of bitmap heights
    // to whole pixels.
    EXPECT_GE(wrapped->height() - 2 * c.insetY * pt, 2 * lineHeight - 1);
  }
}

TEST(CaptionBitmap, ANarrowWidthStillLeavesFourEms) {
  CaptionStyle style;
  style.maxWidth = 0;
  style.background = CaptionStyle::Background::outline;
  const auto image = renderCaptionBitmap(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), style, std::nullopt, 1920,
                                         1080);
  ASSERT_TRUE(image);
  // Four ems of 39 give 156 pixels of text even though maxWidth asks for none. With the outline
  // insets of 23.4 that is 179, plus one for rounding.
  EXPECT_LE(image->width(), int(2 * 0.3 * 39 + 4 * 39) + 1);
  EXPECT_GT(image->height(), 3 * 39);  // broken inside the long word
}

TEST(CaptionBitmap, UnrepresentableSizesGiveNoImage) {
  CaptionStyle style;
  style.size = 1000;  // a font a million pixels tall
  EXPECT_FALSE(renderCaptionBitmap(QStringLiteral("x"), style, std::nullopt, 1920, 1080));
  // The size is made normal again first, so the NaN width is the only unusual input. Unlike the
  // huge font, it must still yield an image.
  style.size = 0.036;
  style.maxWidth = std::nan("");
  EXPECT_TRUE(renderCaptionBitmap(QStringLiteral("x"), style, std::nullopt, 1920, 1080));
}

}  // namespace
}  // namespace qv
