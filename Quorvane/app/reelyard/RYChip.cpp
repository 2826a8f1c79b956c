/*
 * Draws a short text centred on a capsule whose width follows the text. Measuring and painting
 * take their font from the same helper, so the text fits the size that was computed for it.
 * Whether there is a tint decides the weight, the ground and the text colour together.
 */
#include "app/reelyard/RYChip.h"

#include "app/controls/ControlFont.h"
#include "app/reelyard/RYPalette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace qv {

namespace {
constexpr double chipHeight = 20;
constexpr double paddingX = 6;

ControlFont fontFor(bool tinted) { return {11, tinted ? QFont::Bold : QFont::Normal, true}; }
}  // namespace

RYChip::RYChip(QString text, std::optional<DynamicColor> tint, QWidget* parent)
    : QWidget(parent), text_(std::move(text)), tint_(tint) {
  setFixedHeight(int(chipHeight));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(text_);
}

void RYChip::setText(QString text) {
  text_ = std::move(text);
  setAccessibleName(text_);
  updateGeometry();
  // updateGeometry only tells a layout; the explicit resize also fits a chip that no layout
  // manages.
  resize(sizeHint());
  update();
}

QSize RYChip::sizeHint() const {
  const double w = QFontMetricsF(fontFor(tint_.has_value()).font()).horizontalAdvance(text_);
  // Rounded up so that the text is not cut: an advance of 30.2 gives 42.2 with the padding, hence
  // 43.
  return {int(std::ceil(w + 2 * paddingX)), int(chipHeight)};
}

void RYChip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF r(rect());
  QPainterPath capsule;
  capsule.addRoundedRect(r, r.height() / 2, r.height() / 2);
  painter.fillPath(capsule, tint_ ? tint_->resolve(*this) : QColor(0, 0, 0, int(std::round(0.62 * 255))));
  painter.setPen(tint_ ? RYPalette::textOnAccent.resolve(*this) : QColor(Qt::white));
  painter.setFont(fontFor(tint_.has_value()).font());
  painter.drawText(r, Qt::AlignCenter, text_);
}

}  // namespace qv
