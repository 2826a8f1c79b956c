/*
 * Builds the away card by rendering the heading and subline as separate text images, working out
 * their corners and compositing them into one. Text sizes and the gap follow the shorter side of
 * the frame, so the card keeps its proportions at other resolutions.
 */
#include "compositor/AwayCard.h"

#include "compositor/ImageFunctions.h"
#include "platform/Localization.h"

#include <algorithm>
#include <cmath>

namespace qv {

AwayCardColors awayCardColors(bool backdropIsLight) {
  if (backdropIsLight) return {QColor::fromRgbF(0.08f, 0.08f, 0.08f), QColor::fromRgbF(0.3f, 0.3f, 0.3f)};
  return {QColor::fromRgbF(0.93f, 0.93f, 0.93f), QColor::fromRgbF(0.79f, 0.82f, 0.87f)};
}

QString awayHeadingText(const StudioSettings& settings) {
  // The built-in message is stored in English and shows in the interface's language.
  return localizedName(settings.awayMessage.isEmpty() ? QStringLiteral("Back in a few minutes") : settings.awayMessage);
}

AwayCardLayout awayCardLayout(Size heading, std::optional<Size> subline, double width, double height) {
  // The gap straddles the middle of the frame, with y pointing up. At 1920 x 1080 it is 21.6, so
  // the heading's bottom is at 550.8 and a subline 40 high starts at 489.2. The heading does not
  // move when there is no subline.
  const double gap = 0.02 * std::min(width, height);
  AwayCardLayout layout;
  layout.heading = {(width - heading.width) / 2, height / 2 + gap / 2};
  if (subline) layout.subline = Point{(width - subline->width) / 2, height / 2 - gap / 2 - subline->height};
  return layout;
}

std::optional<PlacedImage> awayCardImage(TextImages& images, const StudioSettings& settings, double width,
                                         double height) {
  const double m = std::min(width, height);
  const AwayCardColors colors = awayCardColors(settings.backdropIsLight());
  const PlacedImage heading = images.textImage(awayHeadingText(settings), colors.heading, 0.062 * m,
                                                   QFont::DemiBold);
  if (heading.isEmpty()) return std::nullopt;
  const QString sublineText = settings.awaySublineText();
  PlacedImage subline;
  if (!sublineText.isEmpty()) subline = images.textImage(sublineText, colors.subline, 0.026 * m, QFont::Normal);
  // A subline that is blank or could not be drawn counts as absent, so the heading is returned
  // alone instead of failing the card.
  const std::optional<Size> sublineSize = subline.isEmpty() ? std::nullopt : std::optional<Size>(subline.size());
  const AwayCardLayout layout = awayCardLayout(heading.size(), sublineSize, width, height);
  const PlacedImage placedHeading = heading.placedAt(layout.heading);
  if (!layout.subline) return placedHeading;
  return composited(placedHeading, subline.placedAt(*layout.subline));
}

}  // namespace qv
