/*
 * Draws texts, pills and soft shadows and keeps shadows and texts in two maps. A request builds a
 * string key, returns the stored picture on a match, and otherwise draws and stores it. pillImage
 * composes its pill anew on each call from the cached text, which is stored at position 0, 0 and
 * moved only in the returned copy. The shadow map's bytes are counted as well, so its entries and
 * shadowBytes_ must change together.
 */
#include "compositor/TextImages.h"

#include "compositor/ImageFunctions.h"
#include "imaging/Canvas.h"
#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

QFont systemFont(double sizePx, QFont::Weight weight) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // Sizes are pixels; QImage paints points at its logical dpi.
  static const double dpi = QImage(1, 1, QImage::Format_ARGB32_Premultiplied).logicalDpiY();
  // At 96 dpi, 16 px becomes 12 points. The floor of 0.5 px keeps the size above zero, as Qt
  // requires.
  font.setPointSizeF(std::max(sizePx, 0.5) * 72.0 / dpi);
  font.setWeight(weight);
  return font;
}

// The text drawn on a transparent picture as wide as its advance and as tall as
// the font's line; nothing for an empty text.
PlacedImage drawText(const QString& text, const QFont& font, const QColor& color) {
  // The metrics are taken for the same kind of image that is painted on, so that measured and
  // drawn widths match.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  const QFontMetricsF metrics(font, &probe);
  const double w = std::ceil(metrics.horizontalAdvance(text)), h = std::ceil(metrics.height());
  if (text.isEmpty() || !(w >= 1) || !(h >= 1)) return {};
  PlacedImage out{PixelBuffer::make(int(w), int(h)), 0, 0};
  if (out.isEmpty()) return {};
  QImage view = imageView(out.pixels);
  QPainter painter(&view);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(color);
  // The y given to drawText is the baseline, hence the ascent.
  painter.drawText(QPointF(0, metrics.ascent()), text);
  return out;
}

// A soft black shadow of `text`'s shape, `offset` px lower, under the text.
void addDropShadow(PlacedImage& text, double blurRadius, double offset) {
  // A deep copy, because the text's own pixels are still needed on top of the shadow.
  PixelBuffer shadow = text.pixels.deepCopy();
  ColorMatrix black;
  black.r = black.g = black.b = {0, 0, 0, 0};
  black.a = {0, 0, 0, 0.7};
  applyColorMatrix(shadow, black);
  gaussianBlur(shadow, blurRadius / 2, Edges::transparent);
  PixelBuffer combined = PixelBuffer::make(text.pixels.width(), text.pixels.height());
  // On failure the text stays as it was, without a shadow.
  if (combined.isNull() || shadow.isNull()) return;
  // Buffer rows run downwards, so a positive offset lowers the shadow. For a pill of size 16 the
  // offset is 0.64, rounded to 1 px.
  sourceOver(combined, shadow, 0, int(std::lround(offset)));
  sourceOver(combined, text.pixels, 0, 0);
  text.pixels = combined;
}

QString truncatedInt(double v) { return QString::number(std::isfinite(v) ? int64_t(v) : 0); }

}  // namespace

PlacedImage TextImages::shadowImage(const Rect& rect, double radius, double unit) {
  // Values are cut to whole pixels, so an x of 100.2 and one of 100.9 find the same picture.
  // `unit` is not in the key although the blur and the drop depend on it: the shadows must be
  // cleared when it changes.
  const QString key = truncatedInt(rect.x) + QLatin1Char(',') + truncatedInt(rect.y) + QLatin1Char(',') +
                      truncatedInt(rect.width) + QLatin1Char(',') + truncatedInt(rect.height) + QLatin1Char(',') +
                      truncatedInt(radius);
  if (auto it = shadowCache_.find(key); it != shadowCache_.end()) return it->second;

  // With a unit of 1000 the margin is 80 px, the drop 17 and the blur's sigma 22. That leaves 63
  // px below the lowered shape, nearly three sigma, for the blur to fade out.
  const double grow = 0.08 * unit;
  const Rect crop{rect.x - grow, rect.y - grow, rect.width + 2 * grow, rect.height + 2 * grow};
  const Rect lowered{rect.x, rect.y - 0.017 * unit, rect.width, rect.height};  // image space: down is -y
  QColor black(Qt::black);
  black.setAlphaF(0.45f);
  const IntRect box = IntRect::enclosing(crop);
  PlacedImage shadow{{}, box.x, box.y};
  // Black has no colour to blur: the shape's coverage alone is filled and
  // blurred, then becomes the alpha of a black picture.
  PixelBuffer coverage = PixelBuffer::make(box.width, box.height, PixelFormat::oneComponent8);
  if (!coverage.isNull()) {
    // The canvas over the box has its own image space, origin at the box's corner.
    const Rect local{lowered.x - box.x, lowered.y - box.y, lowered.width, lowered.height};
    Canvas(coverage).fillRoundedRect(black, local, radius);
    gaussianBlur(coverage, 0.022 * unit, Edges::transparent);
    shadow.pixels = blackWithAlpha(coverage);
  }
  const PixelBuffer& made = shadow.pixels;
  const std::size_t bytes = made.isNull() ? 0 : std::size_t(made.bytesPerRow()) * std::size_t(made.height());
  // Tested before the insert, with the new bytes counted in. Shadows of 8,294,400 bytes (1920 x
  // 1080 at 4 bytes) fit eight times, and the ninth empties the store first. One larger than the
  // whole limit is still stored.
  if (shadowCache_.size() > shadowCacheLimit || shadowBytes_ + bytes > shadowCacheBytes) clearShadows();
  shadowCache_[key] = shadow;
  // The key was not found above, so no entry is replaced and no bytes are counted twice.
  shadowBytes_ += bytes;
  return shadow;
}

PlacedImage TextImages::cachedText(const QString& key, const std::function<PlacedImage()>& make) {
  if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
  // An empty result is stored too, so a failed drawing is not tried again until the store is
  // emptied.
  PlacedImage image = make();
  if (textCache_.size() > textCacheLimit) textCache_.clear();
  textCache_[key] = image;
  return image;
}

PlacedImage TextImages::textImage(const QString& text, const QColor& color, double size, QFont::Weight weight) {
  // The key has to name what the drawing depends on. The size enters it in whole pixels, the
  // colour with its alpha.
  const QString key = text + QLatin1Char('|') + truncatedInt(size) + QLatin1Char('|') + QString::number(int(weight)) +
                      QLatin1Char('|') + color.name(QColor::HexArgb);
  return cachedText(key, [&] { return drawText(text, systemFont(size, weight), color); });
}

PlacedImage TextImages::pillTextImage(const PillText& pill) {
  // The background flag belongs in the key because a pill without a background has the drop shadow
  // in its stored picture.
  const QString key = QStringLiteral("pill|") + pill.text + QLatin1Char('|') + truncatedInt(pill.size) +
                      QLatin1Char('|') + QString::number(int(pill.weight)) + QLatin1Char('|') +
                      QLatin1String(pill.monospacedDigits ? "true" : "false") + QLatin1Char('|') +
                      (pill.colorHex ? QString::number(*pill.colorHex) : QStringLiteral("-")) + QLatin1Char('|') +
                      QLatin1String(pill.background ? "true" : "false");
  return cachedText(key, [&] {
    // The system face's digits are already of one width; nothing to switch on.
    const QColor color = pill.colorHex ? colorFromHex(*pill.colorHex) : QColor::fromRgbF(0.96f, 0.96f, 0.96f);
    PlacedImage text = drawText(pill.text, systemFont(pill.size, pill.weight), color);
    if (!pill.background && !text.isEmpty()) addDropShadow(text, 0.12 * pill.size, 0.04 * pill.size);
    return text;
  });
}

PlacedImage TextImages::pillImage(const PillText& pill, Point origin) {
  PlacedImage text = pillTextImage(pill);
  if (text.isEmpty()) return {};
  const double mx = 0.7 * pill.size, my = 0.4 * pill.size;
  // A text of 100 x 24 at size 20 gets margins of 14 and 8, so the box is 128 x 40 and its corner
  // radius 12.
  const Rect box{origin.x, origin.y, text.pixels.width() + 2 * mx, text.pixels.height() + 2 * my};
  text.x = int(std::lround(origin.x + mx));
  text.y = int(std::lround(origin.y + my));
  // The margins are applied before this return, so the text sits in the same place with or without
  // a background.
  if (!pill.background) return text;
  const QColor shade = QColor::fromRgbF(0.043f, 0.051f, 0.063f, 0.85f);
  return composited(text, roundedRectImage(shade, box, 0.3 * box.height));
}

}  // namespace qv
