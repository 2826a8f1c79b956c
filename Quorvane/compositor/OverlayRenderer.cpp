/*
 * Produces one overlay's placed bitmap per call to render: box fixes the whole-pixel size, bitmap
 * picks the source by kind, and the result is stretched to the box, flipped into bottom-up image
 * space and turned if needed. Text, shapes and pictures look in the shared cache by a key built
 * from what shapes their pixels, and draw or decode only on a miss. Video frames bypass that
 * cache. Picture files also pass through a second store of last shown pictures, which fills the
 * gap while a decode is pending. The layer's opacity is not applied here.
 */
#include "compositor/OverlayRenderer.h"

#include "imaging/Imaging.h"
#include "media/GIFFrames.h"
#include "platform/Color.h"
#include "platform/Enum.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <charconv>
#include <cmath>
#include <vector>

namespace qv {

namespace {

constexpr double pi = 3.14159265358979323846;
// Text is drawn at 72 dots per inch, so a point of the overlay's font is one pixel.
constexpr int dotsPerMeter72 = 2835;

double roundHalfAwayD(double v) { return std::round(v); }  // std::round rounds halves away from zero

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Fractions are cut off, not rounded, so sizes that differ only after the decimal point share a
// key.
QString wholeSize(Size s) { return QString::number(qint64(s.width)) + u'x' + QString::number(qint64(s.height)); }

std::size_t byteSize(const PixelBuffer& p) { return std::size_t(p.bytesPerRow()) * std::size_t(p.height()); }

// A transparent bitmap with a 72-dpi painter view over it; null when too large.
PixelBuffer newBitmap(double width, double height) {
  // At least one pixel a side, so a zero measurement still gives a bitmap a painter can open.
  const int w = std::max(1, int(roundHalfAwayD(width)));
  const int h = std::max(1, int(roundHalfAwayD(height)));
  return PixelBuffer::make(w, h);
}

// The density must match the probe in measuredRect, or the letters would be drawn at another size
// than the one measured. 72 dots per inch is 72 / 0.0254 = 2834.6 dots per metre, rounded up to
// 2835.
QImage paintView(PixelBuffer& buffer) {
  QImage view = imageView(buffer);
  view.setDotsPerMeterX(dotsPerMeter72);
  view.setDotsPerMeterY(dotsPerMeter72);
  return view;
}

QRectF measuredRect(const StageOverlay::AttributedText& text) {
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDotsPerMeterX(dotsPerMeter72);
  probe.setDotsPerMeterY(dotsPerMeter72);
  const QFontMetricsF metrics(text.font, &probe);
  // The huge rectangle keeps the text from being limited by its bounds, so lines break only where
  // the text itself does. The flags must stay the same as in textImage's drawText call.
  return metrics.boundingRect(QRectF(0, 0, 100000, 100000), int(text.alignment | Qt::AlignTop), text.text);
}

QPainterPath shapePath(OverlayShape shape, const QRectF& rect, double cornerRadius) {
  QPainterPath path;
  switch (shape) {
    case OverlayShape::rectangle: path.addRect(rect); break;
    case OverlayShape::ellipse: path.addEllipse(rect); break;
    case OverlayShape::rounded: {
      // The radius is a share of the shorter side: 0.1 on a 200 x 100 rectangle gives 10 px, and
      // the upper limit of 0.5 makes the short ends half circles. A radius that is not finite
      // gives square corners.
      const double share = std::isfinite(cornerRadius) ? std::clamp(cornerRadius, 0.0, 0.5) : 0.0;
      const double r = share * std::min(rect.width(), rect.height());
      path.addRoundedRect(rect, r, r);
      break;
    }
  }
  return path;
}

// `source` turned by `degrees` clockwise on screen about `centre` (image space).
PlacedImage rotatedAbout(const PixelBuffer& source, Point centre, double degrees) {
  const double a = degrees * pi / 180;
  const double c = std::cos(a);
  const double s = std::sin(a);
  const double w = source.width();
  const double h = source.height();
  // Size of the upright rectangle that encloses the turned picture. A 100 x 50 source at 90
  // degrees needs 50 x 100.
  const double bw = std::abs(w * c) + std::abs(h * s);
  const double bh = std::abs(w * s) + std::abs(h * c);
  // A hair of rounding noise (sin 180 degrees is not quite 0) adds no pixel.
  constexpr double noise = 1e-6;
  // The enclosing rectangle is widened outwards to whole pixels. With the centre at (60, 45) and a
  // turned size of 50 x 100, left is 35, bottom is -5 and the output is 50 x 100. Without the
  // noise term a side such as 50.00000000000001 could cost an extra, nearly empty column.
  const int left = int(std::floor(centre.x - bw / 2 + noise));
  const int bottom = int(std::floor(centre.y - bh / 2 + noise));
  const int outW = int(std::ceil(centre.x + bw / 2 - noise)) - left;
  const int outH = int(std::ceil(centre.y + bh / 2 - noise)) - bottom;
  // Buffer space (y down), pixel centres at whole numbers: clockwise is the
  // ordinary rotation matrix there.
  const double csx = (w - 1) / 2;
  const double csy = (h - 1) / 2;
  // The same centre in the output's pixel coordinates: the half pixel moves from pixel edges to
  // pixel centres, and y is measured down from the top edge. In the example above this gives
  // (24.5, 49.5), the middle of a 50 x 100 buffer.
  const double cdx = centre.x - left - 0.5;
  const double cdy = bottom + outH - centre.y - 0.5;
  // Rotation about the origin plus the shift that carries the source's middle (csx, csy) onto
  // (cdx, cdy), so the overlay turns in place.
  const cv::Matx23d transform(c, -s, cdx - (c * csx - s * csy), s, c, cdy - (s * csx + c * csy));
  PixelBuffer out = warped(source, transform, outW, outH);
  if (!out) return {};
  return {std::move(out), left, bottom};
}

}  // namespace

OverlayRenderer::OverlayRenderer(std::shared_ptr<PictureProvider> pictures) : pictures_(std::move(pictures)) {}

OverlayRenderer::~OverlayRenderer() = default;

QString OverlayRenderer::keyNumber(double value) {
  if (std::isnan(value)) return QStringLiteral("nan");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
  if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
  char text[64];
  // Without a precision, to_chars writes the shortest digits that read back to the same double,
  // and its output does not depend on the locale. Scientific form is asked for so that digits and
  // exponent can be split below.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string scientific(text, end);
  const double magnitude = std::abs(value);
  if (magnitude < 1e-4 || magnitude >= 1e16) return QString::fromStdString(scientific);
  // Digits and exponent of the shortest form, written out in fixed notation.
  const auto e = scientific.find('e');
  std::string digits;
  for (char ch : scientific.substr(0, e))
    if (ch >= '0' && ch <= '9') digits += ch;
  const int exponent = std::stoi(scientific.substr(e + 1));
  std::string out = value < 0 ? "-" : "";
  // The point goes after exponent + 1 digits. 12.5 arrives as 1.25e+01, so digits "125" and
  // exponent 1 give "12.5". When the digits end before the point they are filled with zeros plus
  // one more for the decimal place: 1.25e+03 becomes "12500" and then "1250.0".
  if (exponent >= 0) {
    if (int(digits.size()) <= exponent + 1) digits.append(std::size_t(exponent + 1 - int(digits.size())) + 1, '0');
    out += digits.substr(0, std::size_t(exponent + 1)) + '.' + digits.substr(std::size_t(exponent + 1));
  } else {
    // For a negative exponent the zeros after the point number one less than its size: 6e-02 gives
    // one zero and then the digit, "0.06".
    out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  }
  return QString::fromStdString(out);
}

// Position and rotation are left out because they do not change the bitmap, so a moving text
// overlay reuses its entry. A new field that changes the drawn pixels must be added here, or stale
// bitmaps would be returned.
QString OverlayRenderer::textKey(const StageOverlay& o, Size canvas) {
  const QStringList fields{QStringLiteral("t"), o.text, keyNumber(o.fontSize), QString::fromLatin1(rawValue(o.font)),
                           boolText(o.bold), QString::number(o.textHex), boolText(o.textBackground),
                           QString::number(o.fillHex), keyNumber(o.fillOpacity), QString::number(o.strokeHex),
                           keyNumber(o.strokeWidth), keyNumber(o.cornerRadius), wholeSize(canvas)};
  return fields.join(u'|');
}

QString OverlayRenderer::shapeKey(const StageOverlay& o, int width, int height, double unit) {
  const QStringList fields{QStringLiteral("s"), QString::fromLatin1(rawValue(o.shape)), QString::number(o.fillHex),
                           keyNumber(o.fillOpacity), QString::number(o.strokeHex), keyNumber(o.strokeWidth),
                           keyNumber(o.cornerRadius), wholeSize({double(width), double(height)}),
                           QString::number(qint64(unit))};
  return fields.join(u'|');
}

// Each frame of an animation at each box size is an entry of its own, so one with 60 frames can
// take up 60 of the cache's 121 places.
QString OverlayRenderer::animatedKey(const QString& path, int index, int width, int height) {
  return QStringLiteral("g|") + path + u'|' + QString::number(index) + u'|' +
         wholeSize({double(width), double(height)});
}

QString OverlayRenderer::stillKey(const QString& path, int width, int height) {
  return QStringLiteral("i|") + path + u'|' + wholeSize({double(width), double(height)});
}

Size OverlayRenderer::textPad(const StageOverlay& o, Size canvas) {
  if (!o.textBackground) return {0, 0};
  // Font size is a share of the canvas's shorter side. At 1920 x 1080 and 0.05 the letters are 54
  // px, which pads 30 px left and right (29.7 rounded) and 16 px above and below (16.2 rounded).
  const double letters = std::min(canvas.width, canvas.height) * o.fontSize;
  return {roundHalfAwayD(letters * 0.55), roundHalfAwayD(letters * 0.3)};
}

Size OverlayRenderer::measuredText(const StageOverlay& o, Size canvas) {
  const QRectF r = measuredRect(o.attributedText(canvas));
  return {std::ceil(r.width()), std::ceil(r.height())};
}

// Has to agree with the bitmap size computed in textImage; if the two drift apart, render
// stretches the letters to fit.
Size OverlayRenderer::textBoxSize(const StageOverlay& o, Size canvas) {
  const Size letters = measuredText(o, canvas);
  const Size pad = textPad(o, canvas);
  return {letters.width + 2 * pad.width, letters.height + 2 * pad.height};
}

Rect OverlayRenderer::unlimitedBox(const StageOverlay& o, Size canvas) {
  const double W = canvas.width;
  const double H = canvas.height;
  double w = 0;
  double h = 0;
  switch (o.kind) {
    case OverlayKind::image:
    case OverlayKind::video:
      // The minimum stands second in std::max on purpose: a NaN in the first place is kept, so
      // box() can reject it instead of drawing a 2 px overlay.
      w = std::max(roundHalfAwayD(o.width * W), 2.0);
      // Aspect is width over height and wins over the stored height. A width of 0.25 on a 1920 px
      // canvas is 480 px, and an aspect of 16/9 makes it 270 px tall.
      h = o.aspect ? w / *o.aspect : o.height * H;
      h = std::max(roundHalfAwayD(h), 2.0);
      break;
    case OverlayKind::shape:
      w = std::max(roundHalfAwayD(o.width * W), 2.0);
      h = std::max(roundHalfAwayD(o.height * H), 2.0);
      break;
    case OverlayKind::text: {
      const Size box = textBoxSize(o, canvas);
      w = box.width;
      h = box.height;
      break;
    }
  }
  return Rect{roundHalfAwayD(o.x * W), roundHalfAwayD(o.y * H), w, h};
}

std::optional<Rect> OverlayRenderer::box(const StageOverlay& o, Size canvas) {
  const Rect r = unlimitedBox(o, canvas);
  // A stored share or aspect can't force a huge bitmap: nothing larger than four
  // frames' sides (or a buffer's limit) is drawn. NaN fails every test here.
  const double largest = std::min(double(PixelBuffer::maximumSide), 4 * std::max(canvas.width, canvas.height));
  if (!(r.width >= 1 && r.height >= 1 && r.width <= largest && r.height <= largest)) return std::nullopt;
  // The bound on the position also keeps render's conversions to int within range.
  if (!std::isfinite(r.x) || !std::isfinite(r.y) || std::abs(r.x) > 1e9 || std::abs(r.y) > 1e9) return std::nullopt;
  return Rect{r.x, r.y, roundHalfAwayD(r.width), roundHalfAwayD(r.height)};
}

void OverlayRenderer::store(const QString& key, const PixelBuffer& pixels) {
  const std::size_t bytes = byteSize(pixels);
  // A picture that could never fit is refused before anything is let go: it
  // would otherwise empty the store on every frame that draws it.
  if (bytes > cacheByteLimit) return;
  // Nothing records which entries were used last, so room is made by dropping them all. The byte
  // test includes the incoming picture, while the count test looks at what is already held.
  if (cache_.size() >= cacheCountLimit || cacheBytes_ + bytes > cacheByteLimit) {
    cache_.clear();
    cacheBytes_ = 0;
  }
  // Bytes are added only for a new key; the drawing methods here call store only after their
  // look-up has missed.
  if (auto [it, inserted] = cache_.insert_or_assign(key, pixels); inserted) cacheBytes_ += bytes;
}

std::optional<PlacedImage> OverlayRenderer::render(const OverlayLayer& layer, const VideoFrameProvider& videoFrames,
                                                   Size canvas) {
  const StageOverlay& o = layer.overlay;
  if (!(canvas.width >= 1 && canvas.height >= 1)) return std::nullopt;
  const auto placed = box(o, canvas);
  if (!placed) return std::nullopt;
  PixelBuffer picture = bitmap(o, *placed, layer.time, videoFrames, canvas);
  if (!picture) return std::nullopt;
  const int w = int(placed->width);
  const int h = int(placed->height);
  // Video frames come in their own size, and a last shown picture may have been decoded for an
  // earlier box, so either can differ from the box here.
  if (picture.width() != w || picture.height() != h) {
    picture = resized(picture, w, h);  // stretched to the box, whatever its aspect
    if (!picture) return std::nullopt;
  }
  const int left = int(placed->x);
  // Stage y runs down from the top, image space up from the bottom. On a 1080 px canvas a box at y
  // 100 with height 270 ends at 370, so its bottom is 710.
  const int bottom = int(canvas.height - placed->maxY());
  // Written as a negated test so that a NaN rotation also takes the unturned path.
  if (!(std::abs(o.rotation) > 0.01)) return PlacedImage{std::move(picture), left, bottom};
  const Point centre{left + w / 2.0, bottom + h / 2.0};
  PlacedImage turned = rotatedAbout(picture, centre, o.rotation);
  if (turned.isEmpty()) return std::nullopt;
  return turned;
}

PixelBuffer OverlayRenderer::bitmap(const StageOverlay& o, const Rect& box, double time,
                                    const VideoFrameProvider& videoFrames, Size canvas) {
  const int w = int(box.width);
  const int h = int(box.height);
  switch (o.kind) {
    case OverlayKind::text: return textImage(o, canvas);
    case OverlayKind::shape: return shapeImage(o, w, h, std::min(canvas.width, canvas.height));
    case OverlayKind::image: return mediaImage(o, w, h, time);
    case OverlayKind::video: {
      if (!videoFrames) return {};
      auto frame = videoFrames(o, time);
      // A frame in another pixel format is treated like a missing one, and the overlay draws
      // nothing this time.
      if (!frame || frame->isNull() || frame->format() != PixelFormat::bgra32Premultiplied) return {};
      return *frame;
    }
  }
  return {};
}

PixelBuffer OverlayRenderer::textImage(const StageOverlay& o, Size canvas) {
  const QString key = textKey(o, canvas);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  const StageOverlay::AttributedText text = o.attributedText(canvas);
  const QRectF measured = measuredRect(text);
  const Size pad = textPad(o, canvas);
  PixelBuffer out = newBitmap(std::ceil(measured.width()) + 2 * pad.width,
                              std::ceil(measured.height()) + 2 * pad.height);
  if (!out) return {};
  const double bw = out.width();
  const double bh = out.height();
  QImage view = paintView(out);
  {
    QPainter p(&view);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (o.textBackground) {
      const double unit = std::min(canvas.width, canvas.height);
      // The box radius, brought into what a rounded rectangle accepts.
      double r = std::min(o.cornerRadius * std::min(bw, bh), bh * 0.5);
      // In numbers, a corner radius of 0.25 on a 400 x 80 box gives 20 px. The finite check comes
      // first because std::clamp would pass a NaN through.
      r = std::isfinite(r) ? std::clamp(r, 0.0, std::min(bw, bh) / 2) : 0.0;
      QPainterPath back;
      back.addRoundedRect(QRectF(0, 0, bw, bh), r, r);
      p.fillPath(back, colorFromHex(o.fillHex, std::clamp(o.fillOpacity, 0.0, 1.0)));
      const double sw = unit * o.strokeWidth;
      if (sw > 0.5) {
        QPainterPath edge;
        // A pen straddles its path, so the path is moved in by half the stroke to keep the whole
        // line inside the bitmap, and the radius shrinks by the same amount to stay parallel to
        // the corner. With r 20 and a 4 px stroke, the path lies 2 px in with radius 18.
        const double er = std::max(r - sw / 2, 0.0);
        edge.addRoundedRect(QRectF(sw / 2, sw / 2, bw - sw, bh - sw), er, er);
        p.strokePath(edge, QPen(colorFromHex(o.strokeHex, 1.0), sw));
      }
    }
    p.setFont(text.font);
    p.setPen(text.color);
    // Taking the padding off both sides leaves the measured size of the letters, so aligned lines
    // sit within the same width they were measured at.
    p.drawText(QRectF(pad.width, pad.height, bw - 2 * pad.width, bh - 2 * pad.height),
               int(text.alignment | Qt::AlignTop), text.text);
  }
  // The inner scope has ended the painter by now, so drawing is finished before the bitmap is
  // kept.
  store(key, out);
  return out;
}

PixelBuffer OverlayRenderer::shapeImage(const StageOverlay& o, int width, int height, double unit) {
  const QString key = shapeKey(o, width, height, unit);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  PixelBuffer out = newBitmap(width, height);
  if (!out) return {};
  QImage view = paintView(out);
  {
    QPainter p(&view);
    p.setRenderHint(QPainter::Antialiasing);
    const double sw = unit * o.strokeWidth;
    // Half the stroke on each side keeps the outline from being cut off at the bitmap's edge. With
    // a unit of 1080 and a stroke width of 0.01 the stroke is 10.8 px and the inset 5.4 px.
    const double inset = std::isfinite(sw) ? sw / 2 : 0;
    const QRectF rect(inset, inset, out.width() - 2 * inset, out.height() - 2 * inset);
    const QPainterPath path = shapePath(o.shape, rect, o.cornerRadius);
    p.fillPath(path, colorFromHex(o.fillHex, std::clamp(o.fillOpacity, 0.0, 1.0)));
    if (sw > 0.5) p.strokePath(path, QPen(colorFromHex(o.strokeHex, 1.0), sw));
  }
  store(key, out);
  return out;
}

PixelBuffer OverlayRenderer::shown(const QString& path, PixelBuffer pixels) {
  if (pixels) {
    // Only a file not yet held can trigger the clearing; replacing the picture of a known file
    // leaves the others in place.
    if (lastShown_.size() >= lastShownLimit && !lastShown_.count(path)) lastShown_.clear();
    lastShown_.insert_or_assign(path, pixels);
  } else if (auto last = lastShown_.find(path); last != lastShown_.end()) {
    // A null picture means nothing new is ready. The file's last one stands in, and a file never
    // shown before gives null, so nothing is drawn.
    return last->second;
  }
  return pixels;
}

PixelBuffer OverlayRenderer::mediaImage(const StageOverlay& o, int width, int height, double time) {
  if (!o.path || !pictures_) return {};
  const QString& path = *o.path;
  const std::shared_ptr<const GIFFrames> frames = pictures_->frames(path);
  if (!frames) return shown(path, {});  // the file is being opened
  const bool animated = frames->count() > 1;
  // A single-frame file ignores the time and uses frame 0, so its key stays the same for as long
  // as its box does.
  const int index = animated ? frames->frameIndex(o.loop, time) : 0;
  const QString key = animated ? animatedKey(path, index, width, height) : stillKey(path, width, height);
  // A cache hit also goes through shown, so the fallback is the picture most recently on screen
  // and not the last one decoded.
  if (auto found = cache_.find(key); found != cache_.end()) return shown(path, found->second);
  PictureProvider::Picture picture = pictures_->frame(path, index, {double(width), double(height)});
  // Failures are not kept: a later frame asks again.
  if (picture.state != PictureProvider::State::ready || !picture.pixels) return shown(path, {});
  store(key, picture.pixels);
  return shown(path, std::move(picture.pixels));
}

}  // namespace qv
