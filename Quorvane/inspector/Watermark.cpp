/*
 * Fills in an image overlay whose position is computed in pixels and then stored as fractions of
 * the stage.
 */
#include "inspector/Watermark.h"

#include <algorithm>
#include "platform/Localization.h"

namespace qv {

StageOverlay watermarkOverlay(const QString& path, std::optional<double> aspect, Size output) {
  StageOverlay overlay(QStringLiteral(QV_TEXT("Watermark")), OverlayKind::image);
  overlay.path = path;
  overlay.aspect = aspect;
  overlay.width = 0.08;
  overlay.opacity = 0.9;
  const double margin = 0.04 * std::min(output.width, output.height);
  // On a 1000 x 500 stage the margin is 20, so x is (1000 - 20 - 80) / 1000 = 0.9 and y is 20 /
  // 500 = 0.04. The lower limit of 1 avoids dividing by zero.
  overlay.x = (output.width - margin - 0.08 * output.width) / std::max(output.width, 1.0);
  overlay.y = margin / std::max(output.height, 1.0);
  return overlay;
}

}  // namespace qv
