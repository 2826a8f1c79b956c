/*
 * Draws a translated caption straight onto the widget and sizes the widget from the same string
 * and font, so the hint matches what is painted.
 */
#include "app/controls/SectionLabel.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QPainter>

#include <utility>

namespace qv {

namespace {
const ControlFont labelFont{11, QFont::DemiBold, false, 0.9};
}

SectionLabel::SectionLabel(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Upper-cases after the lookup, because text_ is the key and has to reach localized() unchanged.
QString SectionLabel::shownText() const { return localized(text_).toUpper(); }

QSize SectionLabel::sizeHint() const {
  const QFontMetrics metrics(labelFont.font());
  return {metrics.horizontalAdvance(shownText()), metrics.height()};
}

void SectionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(labelFont.font());
  painter.setPen(Palette::textTertiary.resolve(*this));
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

}  // namespace qv
