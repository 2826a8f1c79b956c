/*
 * Renders the backdrop for a frame and keeps the latest result under a text key built from the
 * size and settings. A matching key goes straight to the cached image, possibly mid-fade; a new
 * key renders, moves the old image aside as the start of a cross-fade and replaces the cache. The
 * cache and the outgoing image are the only state carried between frames, and the fade advances
 * only by the clock times passed in.
 */
#include "compositor/BackdropRenderer.h"

#include "compositor/GradientImage.h"
#include "model/GradientStyle.h"
#include "model/MotionTiming.h"
#include "imaging/Imaging.h"
#include "platform/Color.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qv {

namespace {

// A number as the key writes it: shortest form, a whole value keeps ".0".
QString decimal(double v) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, v);
  QString out = QString::fromLatin1(text, int(result.ptr - text));
  if (std::isfinite(v) && !out.contains(QLatin1Char('.')) && !out.contains(QLatin1Char('e')))
    out += QStringLiteral(".0");
  return out;
}

PixelBuffer solid(uint32_t hex, int width, int height) {
  PixelBuffer buffer = PixelBuffer::make(width, height);
  fill(buffer, premultipliedPixel(colorFromHex(hex)));
  return buffer;
}

}  // namespace

// A setting that alters the rendering has to enter this text, or the cached image would go on
// being shown after it changes. With no picture or gradient, colour 255 and blur 0, the part after
// the backdrop's name reads "--255-0.0-".
QString backdropKey(const StudioSettings& s, double width, double height) {
  QString key = QString::number(int64_t(width)) + QLatin1Char('x') + QString::number(int64_t(height)) +
                QLatin1Char('-');
  key += QString::fromLatin1(rawValue(s.backdrop).data()) + QLatin1Char('-');
  key += s.backdropImagePath.value_or(QString()) + QLatin1Char('-');
  if (s.backdropColorHex) key += QString::number(*s.backdropColorHex);
  key += QLatin1Char('-') + decimal(s.backdropBlur) + QLatin1Char('-');
  if (const auto& g = s.backdropGradient) {
    QStringList colors;
    for (uint32_t c : g->colors) colors << QString::number(c);
    key += QString::fromLatin1(rawValue(g->kind).data()) + QLatin1Char('[') + colors.join(QStringLiteral(", ")) +
           QLatin1Char(']') + decimal(g->angle);
  }
  return key;
}

// Needs a filled cache. With a change at 10.0, a frame at 10.25 has p = 0.5, and from 10.5 on the
// old image is released. A frame without a time shows the new image at once but leaves the fade in
// place for later timed frames.
std::optional<BackdropRenderer::Picture> BackdropRenderer::steady(std::optional<double> time) {
  if (previousBackground_ && time) {
    const double p = (*time - previousBackground_->changedAt) / crossFadeSeconds;
    if (p < 1) {
      const double mix = motiontiming::easeOut(p);
      return Picture{backgroundCache_->image, previousBackground_->image, mix};
    }
    previousBackground_.reset();
  }
  return Picture{backgroundCache_->image, std::nullopt, 1};
}

std::optional<BackdropRenderer::Picture> BackdropRenderer::backdropImage(const StudioSettings& settings,
                                                                        std::optional<double> time, int width,
                                                                        int height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  QString key = backdropKey(settings, width, height);
  // Starting as failed makes the renderer use the gradient or colour when there is no picture path
  // or no provider.
  PictureProvider::Picture file{PictureProvider::State::failed, {}};
  if (settings.backdropImagePath && pictures_) {
    file = pictures_->cover(*settings.backdropImagePath, width, height);
    if (file.state == PictureProvider::State::pending) {
      // Taking over the cached key makes the lookup below succeed, so the old image is served
      // without rendering.
      const bool sameSize = backgroundCache_ && backgroundCache_->image.width() == width &&
                            backgroundCache_->image.height() == height;
      // Keep what is shown while the picture decodes; with nothing of this size,
      // stand in now and render again (a new key) once the decode is done.
      if (sameSize) key = backgroundCache_->key;
      else key += QStringLiteral("|decoding");
    }
  }
  if (backgroundCache_ && backgroundCache_->key == key) return steady(time);

  PixelBuffer image = render(settings, file, width, height);
  // Leaves before the cache is touched, so a failed rendering does not discard the last good
  // image.
  if (image.isNull()) return std::nullopt;
  // A fade needs a clock time and two images of equal size; after a resize the new backdrop shows
  // immediately.
  if (backgroundCache_ && time && backgroundCache_->image.width() == width &&
      backgroundCache_->image.height() == height) {
    previousBackground_ = Previous{backgroundCache_->image, *time};
  } else {
    previousBackground_.reset();
  }
  backgroundCache_ = Cached{key, image};
  // On the frame of the change the old image is still shown alone; blending begins with the next
  // lookup.
  if (previousBackground_) return Picture{previousBackground_->image, std::nullopt, 1};
  return Picture{image, std::nullopt, 1};
}

PixelBuffer BackdropRenderer::render(const StudioSettings& settings, const PictureProvider::Picture& file, int width,
                                     int height) {
  PixelBuffer image;
  // A picture of any other size is not used, and the gradient or colour below takes its place.
  if (file.state == PictureProvider::State::ready && file.pixels.width() == width && file.pixels.height() == height) {
    image = file.pixels;
  } else if (!settings.backdropColorHex) {
    const GradientStyle chosen = settings.backdropGradient ? style(*settings.backdropGradient) : style(settings.backdrop);
    if (auto rendered = gradientImage(chosen, width, height)) {
      image = *rendered;
    } else {
      const auto& stops = style(settings.backdrop).stops;
      image = solid(stops.empty() ? 0x222222 : stops.front(), width, height);
    }
  } else {
    image = solid(*settings.backdropColorHex, width, height);
  }
  // A plain colour with no picture path skips the blur, which would not change a uniform image.
  const bool blurs = settings.backdropImagePath || !settings.backdropColorHex;
  if (!image.isNull() && settings.backdropBlur > 0.01 && blurs) {
    if (!image.isUnique()) image = image.deepCopy();  // the provider may keep its copy unblurred
    // The blur scales with the shorter side, so it looks alike at other sizes: a setting of 0.5 at
    // 1080 gives 27.
    gaussianBlur(image, settings.backdropBlur * 0.05 * std::min(width, height), Edges::clamp);
  }
  return image;
}

}  // namespace qv
