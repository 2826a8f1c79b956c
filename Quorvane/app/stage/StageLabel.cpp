#include "app/stage/StageLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace qv {

StageLabel::StageLabel(ControlFont font, std::optional<DynamicColor> colour, QWidget* parent)
    : QWidget(parent), font_(font), colour_(colour) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StageLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  updateGeometry();
  update();
}

void StageLabel::setColour(std::optional<DynamicColor> colour) {
  colour_ = colour;
  update();
}

QColor StageLabel::shownColour() const {
  return colour_ ? colour_->resolve(*this) : palette().color(QPalette::WindowText);
}

QSize StageLabel::sizeHint() const {
  const QFontMetrics metrics(font_.font());
  return {metrics.horizontalAdvance(text_) + 1, metrics.height()};
}

QSize StageLabel::minimumSizeHint() const { return {0, QFontMetrics(font_.font()).height()}; }

void StageLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QFont font = font_.font();
  painter.setFont(font);
  painter.setPen(shownColour());
  const QString shown = QFontMetrics(font).elidedText(text_, Qt::ElideRight, width());
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace qv
