/*
 * Draws the name and optional title, measures them, and only then lays out the box around them, so
 * the texts must exist before the layout. The pieces are blended bottom up: box, name, title.
 */
#include "compositor/LowerThird.h"

#include "compositor/ImageFunctions.h"

#include <algorithm>
#include <cmath>

namespace qv {

// The name hangs from the top padding and the title stands on the bottom one, which leaves exactly
// `gap` between them. With m = 1080, a 44 px name and a 28 px title, the box is 47.52 + 44 + 28 +
// 8.64 = 128.16 high.
LowerThirdLayout lowerThirdLayout(Size name, std::optional<Size> title, double width, double height) {
  const double m = std::min(width, height);
  const double padX = 0.03 * m, padY = 0.022 * m, gap = 0.008 * m;
  const double content = title ? std::max(name.width, title->width) : std::max(name.width, 0.0);
  double boxHeight = 2 * padY + name.height;
  if (title) boxHeight += title->height + gap;
  LowerThirdLayout layout;
  layout.box = {width * 0.05, height * 0.08, content + 2 * padX, boxHeight};
  layout.radius = 0.018 * m;
  layout.name = {layout.box.x + padX, layout.box.maxY() - padY - name.height};
  if (title) layout.title = Point{layout.box.x + padX, layout.box.y + padY};
  return layout;
}

std::optional<PlacedImage> lowerThirdImage(TextImages& images, const StudioSettings& settings, double width,
                                           double height) {
  if (settings.presenterName.isEmpty()) return std::nullopt;
  const double m = std::min(width, height);
  const PlacedImage name = images.textImage(settings.presenterName, QColor::fromRgbF(0.95f, 0.95f, 0.95f),
                                                0.034 * m, QFont::DemiBold);
  if (name.isEmpty()) return std::nullopt;
  PlacedImage title;
  if (!settings.presenterTitle.isEmpty())
    title = images.textImage(settings.presenterTitle, QColor::fromRgbF(0.79f, 0.82f, 0.87f), 0.022 * m,
                                 QFont::Normal);
  // A title that is unset or could not be drawn counts as absent, so the box reserves no room for
  // it.
  const std::optional<Size> titleSize = title.isEmpty() ? std::nullopt : std::optional<Size>(title.size());
  const LowerThirdLayout layout = lowerThirdLayout(name.size(), titleSize, width, height);
  const PlacedImage box =
      roundedRectImage(QColor::fromRgbF(0.043f, 0.051f, 0.063f, 0.82f), layout.box, layout.radius);
  PlacedImage card = composited(name.placedAt(layout.name), box);
  if (layout.title) card = composited(title.placedAt(*layout.title), card);
  return card;
}

}  // namespace qv
