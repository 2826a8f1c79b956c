/*
 * Renders small gradient previews on first request and returns the kept image after that. Both
 * lookups share one render step but use separate process-wide maps: built-in backdrops are keyed
 * by enum value, user gradients by a string built from their looks. The maps have no lock, so
 * calls must stay on one thread.
 */
#include "compositor/GradientSwatches.h"

#include "compositor/GradientImage.h"
#include "model/GradientStyle.h"
#include "imaging/Imaging.h"

#include <QStringList>

#include <map>

namespace qv {

namespace {

constexpr int pixelWidth = 96, pixelHeight = 64;
constexpr std::size_t customSwatchLimit = 64;

QImage render(const GradientStyle& style) {
  auto pixels = gradientImage(style, pixelWidth, pixelHeight);
  // A failed render is stored as a null image and not tried again while its entry lasts.
  if (!pixels) return {};
  // copy() gives the swatch its own pixels, because the gradient buffer ends with this function.
  QImage image = imageView(*pixels).copy();
  image.setDevicePixelRatio(2.0);
  return image;
}

std::map<Backdrop, QImage>& builtInSwatches() {
  static std::map<Backdrop, QImage> swatches;
  return swatches;
}

std::map<QString, QImage>& customSwatches() {
  static std::map<QString, QImage> swatches;
  return swatches;
}

// Two gradients that look the same share a swatch; name and id don't count.
QString appearanceKey(const CustomGradient& gradient) {
  QStringList colors;
  for (uint32_t c : gradient.colors) colors << QString::number(c);
  // Seventeen significant digits tell any two different doubles apart, so nearly equal angles
  // still get their own keys.
  return QString::fromLatin1(rawValue(gradient.kind).data()) + QLatin1Char('|') + colors.join(QLatin1Char(',')) +
         QLatin1Char('|') + QString::number(gradient.angle, 'g', 17);
}

}  // namespace

QImage swatchImage(Backdrop backdrop) {
  auto& swatches = builtInSwatches();
  if (auto it = swatches.find(backdrop); it != swatches.end()) return it->second;
  return swatches[backdrop] = render(style(backdrop));
}

QImage swatchImage(const CustomGradient& gradient) {
  auto& swatches = customSwatches();
  const QString key = appearanceKey(gradient);
  if (auto it = swatches.find(key); it != swatches.end()) return it->second;
  if (swatches.size() > customSwatchLimit) swatches.clear();
  return swatches[key] = render(style(gradient));
}

std::size_t customSwatchCount() { return customSwatches().size(); }

}  // namespace qv
