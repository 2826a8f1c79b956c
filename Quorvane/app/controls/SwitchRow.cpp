/*
 * Draws a title and a switch, and flips a bound Boolean on a click or on Space. The row keeps no
 * copy of the state: painting, flipping and the accessibility answer read the binding. Both kinds
 * of input end in the same flip, which writes the binding and then asks for a repaint that reads
 * it again.
 */
#include "app/controls/SwitchRow.h"

#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"
#include "platform/Localization.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace qv {

namespace {
const ControlFont titleFont{12};
constexpr double switchWidth = 28;
constexpr double switchHeight = 16;
constexpr double knobInset = 2;
constexpr int rowGap = 8;
}  // namespace

SwitchRow::SwitchRow(QString title, Binding<bool> isOn, std::optional<QString> help, QWidget* parent)
    : QWidget(parent), title_(std::move(title)), isOn_(std::move(isOn)) {
  installAccessibility();
  // The help is translated here, and no help gives an empty tool tip, which shows nothing.
  setToolTip(help ? localized(*help) : QString());
  setAccessibleName(localized(title_));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QRectF SwitchRow::switchRect() const {
  return {width() - switchWidth, (height() - switchHeight) / 2, switchWidth, switchHeight};
}

QSize SwitchRow::sizeHint() const {
  const QFontMetrics metrics(titleFont.font());
  // The switch alone asks for 18, its 16 and a pixel above and below; a taller font raises the
  // row.
  return {metrics.horizontalAdvance(localized(title_)) + rowGap + static_cast<int>(switchWidth),
          std::max(metrics.height(), static_cast<int>(switchHeight) + 2)};
}

void SwitchRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF track = switchRect();

  painter.setFont(titleFont.font());
  painter.setPen(Palette::textSecondary.resolve(*this));
  const QRectF titleArea(0, 0, track.left() - rowGap, height());
  // A title too long for the space left of the switch ends in an ellipsis instead of running under
  // it.
  painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(localized(title_), Qt::ElideRight, int(titleArea.width())));

  const bool on = isOn_.get();
  painter.setPen(Qt::NoPen);
  painter.setBrush((on ? Palette::accent : Palette::controlStrong).resolve(*this));
  painter.drawRoundedRect(track, switchHeight / 2, switchHeight / 2);

  const double knob = switchHeight - 2 * knobInset;
  // The knob is 12 wide, so it starts 2 from the track's left when off and 28 - 2 - 12 = 14 when
  // on.
  const double knobX = on ? track.right() - knobInset - knob : track.left() + knobInset;
  // The knob is white in both appearances, as a system switch draws it.
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(knobX, track.top() + knobInset, knob, knob));
}

void SwitchRow::mouseReleaseEvent(QMouseEvent* event) {
  // The release has to lie inside the row, so a press can be taken back by dragging out before
  // letting go.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) flip();
}

void SwitchRow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) {
    flip();
    return;
  }
  // Other keys keep their usual handling and can travel on to the parent.
  QWidget::keyPressEvent(event);
}

void SwitchRow::flip() {
  isOn_.set(!isOn_.get());
  update();
}

}  // namespace qv
