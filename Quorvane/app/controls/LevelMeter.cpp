/*
 * Draws a level as a row of cells. setLevel() stores the value and schedules a paint; paintEvent()
 * then asks isLit() for each cell's state and segmentRect() for its place, both of which work from
 * their arguments alone.
 */
#include "app/controls/LevelMeter.h"

#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
constexpr double segmentGap = 2;
constexpr double segmentHeight = 5;
constexpr double segmentRadius = 1;
constexpr int redSegments = 2;
}  // namespace

LevelMeter::LevelMeter(float level, int segments, QWidget* parent)
    : QWidget(parent), level_(level), segments_(std::max(0, segments)) {
  installAccessibility();
  setAccessibleName(localized(QStringLiteral("Microphone level")));
  setMinimumHeight(static_cast<int>(segmentHeight));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LevelMeter::setLevel(float level) {
  // NaN never equals itself, so repeated NaN levels pass this check and repaint.
  if (level == level_) return;
  level_ = level;
  update();
}

bool LevelMeter::isLit(float level, int index, int segments) {
  if (segments <= 0 || !std::isfinite(level)) return false;
  // With 12 segments a level of 0.5 lights indices 0 to 5: 0.5 is above 5/12 but not above 6/12.
  return level > static_cast<float>(index) / static_cast<float>(segments);
}

long long LevelMeter::percent(float level) {
  if (!std::isfinite(level)) return 0;
  // The finite check has to come first, as clamp lets NaN through and converting that to an
  // integer is undefined. A level of 0.999 gives 99.
  return static_cast<long long>(std::clamp(level, 0.0f, 1.0f) * 100.0f);
}

QRectF LevelMeter::segmentRect(QSizeF size, int index, int segments, Qt::LayoutDirection direction) {
  if (segments <= 0) return {};
  // A width of 120 with 12 segments leaves 120 - 22 = 98 for the cells, about 8.17 each; below 22
  // they shrink to nothing.
  const double w = std::max(0.0, (size.width() - segmentGap * (segments - 1)) / segments);
  return visualRectF(direction, size.width(),
                     QRectF(index * (w + segmentGap), (size.height() - segmentHeight) / 2, w, segmentHeight));
}

QString LevelMeter::accessibleValueText() const {
  return localizedCount(QStringLiteral("%lld percent"), percent(level_));
}

void LevelMeter::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < segments_; ++i) {
    // Red goes by position: of 12 cells, indices 10 and 11.
    const DynamicColor& colour = !isLit(level_, i, segments_) ? Palette::controlStrong
                                 : i >= segments_ - redSegments ? Palette::red
                                                                : Palette::textBody;
    QPainterPath cell;
    cell.addRoundedRect(segmentRect(size(), i, segments_, layoutDirection()), segmentRadius, segmentRadius);
    painter.fillPath(cell, colour.resolve(*this));
  }
}

}  // namespace qv
