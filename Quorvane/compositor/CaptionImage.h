#pragma once
// The caption renderer: one caption (a line, or a few wrapped lines) drawn as a
// bitmap in the edit's caption style, with the word animations that highlight,
// colour up to, or reveal the spoken words. The compositor caches the result
// (CaptionCache) and places it on the frame. Pure functions; any thread, though
// text layout needs the application's font database (a QGuiApplication).

#include "imaging/PixelBuffer.h"
#include "model/CaptionStyle.h"

#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace qv {

// One word of a caption: UTF-16 units of the (possibly upper-cased) text.
struct WordRange {
  int location = 0;
  int length = 0;
  int end() const { return location + length; }
  friend bool operator==(const WordRange&, const WordRange&) = default;
};

// The words of `text` in order: maximal runs of units that are not white space.
// Either half of a surrogate pair counts as white space, so an emoji splits the
// word around it and no range ever cuts a pair in two.
std::vector<WordRange> wordRanges(const QString& text);

// Font size in pixels: min(W, H) x style.size rounded half away from zero, at least 8.
double captionFontSize(const CaptionStyle& style, double width, double height);
// The style's design, weight and pixel size as a font.
QFont captionFont(const CaptionStyle& style, double pixelSize);
QFont::Weight captionFontWeight(CaptionStyle::Weight weight);

// Insets around the text: (0.7, 0.4) x pt for a box, (0.3, 0.3) x pt otherwise.
struct CaptionInsets {
  double horizontal = 0;
  double vertical = 0;
  friend bool operator==(const CaptionInsets&, const CaptionInsets&) = default;
};
CaptionInsets captionInsets(CaptionStyle::Background background, double pixelSize);

// The caption bitmap (premultiplied BGRA, sRGB) for a W x H frame; `word` is the
// index of the spoken word (absent: no animation). Nothing when the bitmap would
// be empty or larger than a buffer can be.
std::optional<PixelBuffer> renderCaptionBitmap(const QString& text, const CaptionStyle& style,
                                               std::optional<int> word, double width, double height);

}  // namespace qv
