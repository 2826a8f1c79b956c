/*
 * Spells out text, word, frame size and style as one string and looks up the finished bitmap under
 * it, drawing and storing it on a miss. Images are kept with their corner at (0, 0); captionOrigin
 * works out the place in the frame separately. Passing the word through captionActiveWord first
 * gives a style without animation one entry instead of one per spoken word.
 */
#include "compositor/CaptionCache.h"

#include "compositor/CaptionImage.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qv {

namespace {

// NaN and infinity become 0, since casting them to an integer is undefined.
QString truncated(double v) { return QString::number(std::isfinite(v) ? int64_t(v) : 0); }
// 17 digits tell any two different finite doubles apart.
QString exact(double v) { return QString::number(v, 'g', 17); }
template <typename E> QString raw(E value) {
  const std::string_view text = rawValue(value);
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A field that alters the drawing must be in this list, or a changed style would get its old
// bitmap back.
QString styleText(const CaptionStyle& s) {
  QStringList parts;
  parts << raw(s.font) << raw(s.weight) << exact(s.size) << QString::number(s.textHex, 16) << raw(s.background)
        << QString::number(s.backgroundHex, 16) << exact(s.backgroundOpacity) << exact(s.position)
        << exact(s.maxWidth) << QString::fromLatin1(s.uppercase ? "upper" : "asis") << raw(s.animation)
        << QString::number(s.highlightHex, 16);
  return parts.join(QLatin1Char(','));
}

std::size_t byteCount(const PlacedImage& image) {
  return image.isEmpty() ? 0 : std::size_t(image.pixels.bytesPerRow()) * std::size_t(image.pixels.height());
}

}  // namespace

QString captionCacheKey(const QString& text, std::optional<int> activeWord, double width, double height,
                        const CaptionStyle& style) {
  return QStringLiteral("caption|") + text + QLatin1Char('|') + QString::number(activeWord.value_or(-1)) +
         QLatin1Char('|') + truncated(width) + QLatin1Char('x') + truncated(height) + QLatin1Char('|') +
         styleText(style);
}

std::optional<int> captionActiveWord(const CaptionStyle& style, std::optional<int> captionWord) {
  if (style.animation == CaptionStyle::Animation::none) return std::nullopt;
  return captionWord;
}

Point captionOrigin(Size image, double position, double width, double height) {
  const double share = std::isfinite(position) ? position : 0.0;  // a damaged value sits on the bottom edge
  // At height 1080 a caption 100 tall at 0.1 starts at 108 - 50 = 58. The outer min wins for one
  // 1200 tall: it starts at -120, so its top stays in view.
  const double y = std::min(height - image.height, std::max(share * height - image.height / 2, 0.0));
  return {roundHalfAway((width - image.width) / 2), roundHalfAway(y)};
}

PlacedImage CaptionCache::image(const QString& text, const CaptionStyle& style, std::optional<int> activeWord,
                                double width, double height) {
  const QString key = captionCacheKey(text, activeWord, width, height, style);
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  PlacedImage made;
  if (auto bitmap = renderCaptionBitmap(text, style, activeWord, width, height)) made.pixels = *bitmap;
  const std::size_t size = byteCount(made);
  if (images_.size() > countLimit || bytes_ + size > byteLimit) {
    images_.clear();
    bytes_ = 0;
  }
  images_[key] = made;
  bytes_ += size;
  return made;
}

}  // namespace qv
