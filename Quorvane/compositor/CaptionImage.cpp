/*
 * Draws a caption into a bitmap just large enough for its text and insets. The font size comes
 * first, because insets, outline, shadow and corners are all fractions of it. The text is then
 * split into words, each painted according to the animation, and laid out in centred lines; only
 * that measurement gives the bitmap's size, so layout must come before allocation. Box and outline
 * styles are drawn straight into the bitmap, while the shadow style draws the text on a layer of
 * its own first and derives the shadow from it.
 */
#include "compositor/CaptionImage.h"

#include "imaging/Imaging.h"
#include "imaging/RoundedShape.h"
#include "model/StageOverlay.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// A clear word is laid out like the others but not seen, so the lines don't shift as words appear.
enum class WordPaint { base, highlight, clear };

// With index 2 of five words, highlight marks word 2 alone, karaoke marks 0 to 2, and reveal shows
// 0 to 2 and clears 3 and 4.
WordPaint wordPaint(CaptionStyle::Animation animation, int i, int index) {
  switch (animation) {
    case CaptionStyle::Animation::highlight: return i == index ? WordPaint::highlight : WordPaint::base;
    case CaptionStyle::Animation::karaoke: return i <= index ? WordPaint::highlight : WordPaint::base;
    case CaptionStyle::Animation::reveal: return i <= index ? WordPaint::base : WordPaint::clear;
    case CaptionStyle::Animation::none: break;
  }
  return WordPaint::base;
}

// Caption designs are drawn with the families overlays use.
OverlayFont overlayDesign(CaptionStyle::Font font) {
  switch (font) {
    case CaptionStyle::Font::rounded: return OverlayFont::rounded;
    case CaptionStyle::Font::serif: return OverlayFont::serif;
    case CaptionStyle::Font::mono: return OverlayFont::mono;
    case CaptionStyle::Font::system: break;
  }
  return OverlayFont::standard;
}

// NaN fails the comparison and gives 0.
double unitInterval(double v) { return v > 0 ? std::min(v, 1.0) : 0.0; }

struct CaptionText {
  QString text;
  std::vector<WordRange> words;
  std::vector<WordPaint> paints;  // one per word; empty without animation
};

// Words are located after upper-casing, because that can change the length ("ß" becomes "SS") and
// the ranges must index the text that is laid out.
CaptionText captionText(const QString& text, const CaptionStyle& style, std::optional<int> word) {
  CaptionText out{style.uppercase ? text.toUpper() : text, {}, {}};
  if (!word || style.animation == CaptionStyle::Animation::none) return out;
  out.words = wordRanges(out.text);
  for (int i = 0; i < int(out.words.size()); ++i) out.paints.push_back(wordPaint(style.animation, i, *word));
  return out;
}

QList<QTextLayout::FormatRange> wordFormats(const CaptionText& caption, const QColor& highlight) {
  QList<QTextLayout::FormatRange> formats;
  for (std::size_t i = 0; i < caption.paints.size(); ++i) {
    // Base words need no format: they take the painter's pen, set to the text colour when drawing.
    if (caption.paints[i] == WordPaint::base) continue;
    QTextLayout::FormatRange range;
    range.start = caption.words[i].location;
    range.length = caption.words[i].length;
    range.format.setForeground(caption.paints[i] == WordPaint::highlight ? highlight : QColor(Qt::transparent));
    formats.push_back(range);
  }
  return formats;
}

// Lines broken at `lineWidth`, each centred in the widest line's width; the
// suggested size is that width by the lines' total height.
QSizeF layOut(QTextLayout& layout, double lineWidth) {
  QTextOption option;
  // A single word wider than the line is broken inside instead of running past it.
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  double y = 0, widest = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineWidth);
    line.setPosition(QPointF(0, y));
    y += line.height();
    widest = std::max(widest, line.naturalTextWidth());
  }
  layout.endLayout();
  const double frameWidth = std::ceil(widest);
  for (int i = 0; i < layout.lineCount(); ++i) {
    QTextLine line = layout.lineAt(i);
    line.setPosition(QPointF((frameWidth - line.naturalTextWidth()) / 2, line.y()));
  }
  return {widest, y};
}

// The glyph outlines of every character except the cleared words.
QPainterPath outlinePath(const QTextLayout& layout, const CaptionText& caption) {
  // Collects the stretches between clear words. In "one two three" with the last word clear, that
  // is {0, 8}, then an empty stretch at the end, which is skipped below.
  std::vector<WordRange> shown;
  int from = 0;
  for (std::size_t i = 0; i < caption.paints.size(); ++i) {
    if (caption.paints[i] != WordPaint::clear) continue;
    shown.push_back({from, caption.words[i].location - from});
    from = caption.words[i].end();
  }
  shown.push_back({from, int(caption.text.size()) - from});
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const WordRange& range : shown) {
    if (range.length <= 0) continue;
    for (const QGlyphRun& run : layout.glyphRuns(range.location, range.length)) {
      const QRawFont font = run.rawFont();
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype g = 0; g < glyphs.size(); ++g)
        path.addPath(font.pathForGlyph(glyphs[g]).translated(positions[g]));
    }
  }
  return path;
}

// A soft black copy of the text's shape, 0.05 pt lower, under the text.
void castShadow(PixelBuffer& bitmap, const PixelBuffer& text, double pt) {
  // A copy, because the blackening and blur work in place and the unchanged text is still drawn on
  // top.
  PixelBuffer shadow = text.deepCopy();
  if (shadow.isNull()) return;
  ColorMatrix black;
  black.r = black.g = black.b = {0, 0, 0, 0};
  black.a = {0, 0, 0, 0.75};
  applyColorMatrix(shadow, black);
  gaussianBlur(shadow, 0.25 * pt / 2, Edges::transparent);
  // The drop is a whole number of pixels: 2 at a font size of 40, none below 10.
  sourceOver(bitmap, shadow, 0, int(std::lround(0.05 * pt)));
  sourceOver(bitmap, text, 0, 0);
}

void fillBox(PixelBuffer& bitmap, const CaptionStyle& style, double pt) {
  QImage view = imageView(bitmap);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::Antialiasing);
  // At a font size of 40 the corner radius is 24, but a box 70 tall limits it to 21.
  painter.fillPath(roundedRectPath({0, 0, double(bitmap.width()), double(bitmap.height())},
                                   std::min(0.6 * pt, 0.3 * bitmap.height())),
                   colorFromHex(style.backgroundHex, unitInterval(style.backgroundOpacity)));
}

// The text into the text frame (the bitmap less its insets), over its outline
// when the style asks for one.
void drawCaptionText(PixelBuffer& target, const QTextLayout& layout, const CaptionText& caption,
                     const CaptionStyle& style, double pt, CaptionInsets inset) {
  if (caption.text.isEmpty()) return;
  QImage view = imageView(target);
  QPainter painter(&view);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // Matches the insets that renderCaptionBitmap added on both sides when it sized the bitmap.
  painter.translate(inset.horizontal, inset.vertical);
  if (style.background == CaptionStyle::Background::outline) {
    painter.save();
    const QColor outline = colorFromHex(style.backgroundHex, unitInterval(style.backgroundOpacity));
    // Stroked before the text, which then covers the inner half of the line. At a font size of 40
    // the pen is 7.2 wide, so 3.6 shows outside the letters.
    painter.strokePath(outlinePath(layout, caption),
                       QPen(outline, 0.18 * pt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
  }
  painter.setPen(colorFromHex(style.textHex));
  layout.draw(&painter, QPointF(0, 0));
}

}  // namespace

std::vector<WordRange> wordRanges(const QString& text) {
  std::vector<WordRange> words;
  const int n = int(text.size());
  int start = -1;
  // Runs one step past the end, where a made-up space closes a word that ends the text. "hi you"
  // gives {0, 2} and {3, 3}.
  for (int i = 0; i <= n; ++i) {
    const QChar unit = i < n ? text.at(i) : QChar(u' ');
    // Surrogate halves separate words too, so an emoji stored as a pair belongs to no word and
    // keeps the base paint.
    const bool space = unit.isSpace() || unit.isSurrogate();
    if (!space && start < 0) start = i;
    if (space && start >= 0) {
      words.push_back({start, i - start});
      start = -1;
    }
  }
  return words;
}

double captionFontSize(const CaptionStyle& style, double width, double height) {
  // Taken from the shorter side, so 1920 x 1080 and 1080 x 1920 both give 54 at a size of 0.05.
  const double pt = roundHalfAway(std::min(width, height) * style.size);
  return pt >= 8 ? pt : 8;  // also a damaged, non-finite size
}

QFont::Weight captionFontWeight(CaptionStyle::Weight weight) {
  switch (weight) {
    case CaptionStyle::Weight::regular: return QFont::Normal;
    case CaptionStyle::Weight::medium: return QFont::Medium;
    case CaptionStyle::Weight::semibold: return QFont::DemiBold;
    case CaptionStyle::Weight::bold: return QFont::Bold;
    case CaptionStyle::Weight::heavy: return QFont::ExtraBold;
  }
  return QFont::Medium;
}

QFont captionFont(const CaptionStyle& style, double pixelSize) {
  QFont font(overlayFontFamily(overlayDesign(style.font)));
  // The upper bound is applied before rounding, so the value fits an int; the lower one is there
  // because Qt wants a pixel size above 0.
  font.setPixelSize(std::max(1, int(std::lround(std::min(pixelSize, double(PixelBuffer::maximumSide))))));
  font.setWeight(captionFontWeight(style.weight));
  return font;
}

CaptionInsets captionInsets(CaptionStyle::Background background, double pixelSize) {
  // At a font size of 40 a box has 28 at the sides and 16 above and below; the other styles have
  // 12 all round, which also holds the outline's outer 3.6.
  if (background == CaptionStyle::Background::box) return {0.7 * pixelSize, 0.4 * pixelSize};
  return {0.3 * pixelSize, 0.3 * pixelSize};
}

std::optional<PixelBuffer> renderCaptionBitmap(const QString& text, const CaptionStyle& style,
                                               std::optional<int> word, double width, double height) {
  const double pt = captionFontSize(style, width, height);
  // An infinite size stops here, before a font is made from it.
  if (pt > PixelBuffer::maximumSide) return std::nullopt;
  const CaptionInsets inset = captionInsets(style.background, pt);
  const CaptionText caption = captionText(text, style, word);

  QTextLayout layout(caption.text, captionFont(style, pt));
  layout.setFormats(wordFormats(caption, colorFromHex(style.highlightHex)));
  double lineWidth = width * style.maxWidth - 2 * inset.horizontal;
  if (!(lineWidth >= 4 * pt)) lineWidth = 4 * pt;  // also a damaged, non-finite width
  // Empty text is not laid out, yet still gives a bitmap of the insets alone, about 56 x 32 for a
  // box at a font size of 40.
  const QSizeF suggested = caption.text.isEmpty() ? QSizeF(0, 0) : layOut(layout, lineWidth);
  const double bw = 2 * inset.horizontal + std::ceil(suggested.width());
  const double bh = 2 * inset.vertical + std::ceil(suggested.height());
  // Written as a negated whole so that NaN is refused too, and done before the casts to int below.
  if (!(bw >= 1 && bh >= 1 && bw <= PixelBuffer::maximumSide && bh <= PixelBuffer::maximumSide)) return std::nullopt;
  PixelBuffer bitmap = PixelBuffer::make(int(bw), int(bh));
  if (bitmap.isNull()) return std::nullopt;

  if (style.background == CaptionStyle::Background::box) fillBox(bitmap, style, pt);
  if (style.background != CaptionStyle::Background::shadow) {
    drawCaptionText(bitmap, layout, caption, style, pt, inset);
    return bitmap;
  }
  // Same size as the bitmap, so that the text goes back over it at (0, 0) without a shift.
  PixelBuffer textLayer = PixelBuffer::make(bitmap.width(), bitmap.height());
  if (textLayer.isNull()) return std::nullopt;
  drawCaptionText(textLayer, layout, caption, style, pt, inset);
  castShadow(bitmap, textLayer, pt);
  return bitmap;
}

}  // namespace qv
