/*
 * Keeps the last level and mute state and paints a track with a fill over it. setLevel() stores
 * the level as given and asks for a repaint; clamping happens in the static helpers that work out
 * the fill, so level() can return a value outside 0 to 1.
 */
#include "app/pickers/MicMeter.h"

#include "app/pickers/PickerPalette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// NaN and both infinities count as silence; clamping alone would let NaN through and turn
// +infinity into a full meter.
float clampedLevel(float level) { return std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 0.0f; }

void capsule(QPainter& p, const QRectF& r, const QColor& colour) {
  QPainterPath path;
  const double radius = std::min(r.width(), r.height()) / 2;
  path.addRoundedRect(r, radius, radius);
  p.fillPath(path, colour);
}

}  // namespace

MicMeter::MicMeter(QWidget* parent) : QWidget(parent) {
  setFixedHeight(int(height));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setLevel(0, false);
}

void MicMeter::setLevel(float level, bool muted) {
  level_ = level;
  muted_ = muted;
  setToolTip(localized(muted ? QStringLiteral("Muted in this scene") : QStringLiteral("Microphone level")));
  setAccessibleName(localized(muted ? QStringLiteral("Microphone muted") : QStringLiteral("Microphone level")));
  update();
}

DynamicColor MicMeter::fillColour(float level, bool muted) {
  if (muted) return PickerPalette::mutedText;
  return clampedLevel(level) > loud ? PickerPalette::danger : PickerPalette::accent;
}

// At 200 points wide, 0.5 gives 100, while 0.005 gives 1 and is raised to 2.
double MicMeter::fillWidth(float level, double width) { return std::max(double(clampedLevel(level)) * width, minimumFill); }

void MicMeter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF track(rect());
  capsule(p, track, PickerPalette::well.resolve(*this));
  capsule(p, QRectF(0, 0, fillWidth(level_, track.width()), track.height()), fillColour(level_, muted_).resolve(*this));
}

}  // namespace qv
