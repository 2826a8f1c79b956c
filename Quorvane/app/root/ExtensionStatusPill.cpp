/*
 * Paints a small capsule holding a dot and a status text, both taken from the extension manager.
 * No state is copied here: the text, the width and the colours are worked out from the manager's
 * current state whenever they are asked for, so a state change only has to renew the tooltip and
 * accessible name and request a new layout and repaint. The size hint and the painting build on
 * the same padding, dot and spacing constants, so a change to one must be matched in the other.
 */
#include "app/root/ExtensionStatusPill.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LeadingEdge.h"
#include "app/controls/Palette.h"
#include "outputs/CameraExtensionManager.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qv {

namespace {
const ControlFont pillFont{12};
constexpr double pillHeight = 28;
constexpr double paddingX = 11;
constexpr double dotSize = 7;
constexpr double spacing = 7;
}  // namespace

ExtensionStatusPill::ExtensionStatusPill(CameraExtensionManager& manager, QWidget* parent)
    : QWidget(parent), manager_(manager) {
  setObjectName(QStringLiteral("extensionStatusPill"));
  setFixedHeight(static_cast<int>(pillHeight));
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(&manager_, &CameraExtensionManager::stateChanged, this, &ExtensionStatusPill::stateChanged);
  stateChanged();
}

QString ExtensionStatusPill::text() const { return CameraExtensionManager::statusText(manager_.state()); }

void ExtensionStatusPill::stateChanged() {
  setToolTip(CameraExtensionManager::statusHelp(manager_.state()));
  setAccessibleName(text());
  // The fixed size policy takes the width from sizeHint(), which follows the text, so the layout
  // must ask for it again; a repaint alone would draw the new text in the old width.
  updateGeometry();
  update();
}

QSize ExtensionStatusPill::sizeHint() const {
  const double textWidth = QFontMetricsF(pillFont.font()).horizontalAdvance(text());
  // Rounded up so the text keeps its full width: 2 * 11 + 7 + 7 is 36, and a text 50.3 wide gives
  // 86.3, hence 87.
  return {static_cast<int>(std::ceil(2 * paddingX + dotSize + spacing + textWidth)), static_cast<int>(pillHeight)};
}

void ExtensionStatusPill::paintEvent(QPaintEvent*) {
  const bool ready = manager_.state().kind == CameraExtensionManager::State::Kind::ready;
  QColor capsule = (ready ? Palette::accent : Palette::control).resolve(*this);
  if (ready) capsule.setAlphaF(capsule.alphaF() * 0.12);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath ground;
  ground.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
  painter.fillPath(ground, capsule);

  painter.setPen(Qt::NoPen);
  // The states other than ready share these neutral colours, so only the text and tooltip tell
  // them apart.
  painter.setBrush((ready ? Palette::accent : Palette::textTertiary).resolve(*this));
  // The dot leads; right to left it and the text change sides.
  painter.drawEllipse(visualRectF(*this, QRectF(paddingX, (height() - dotSize) / 2, dotSize, dotSize)));
  painter.setPen((ready ? Palette::accentText : Palette::textSecondary).resolve(*this));
  painter.setFont(pillFont.font());
  // The text starts at 11 + 7 + 7 = 25 and ends 11 before the far edge.
  const double x = paddingX + dotSize + spacing;
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  painter.drawText(visualRectF(*this, QRectF(x, 0, width() - x - paddingX, height())),
                   (rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft) | Qt::AlignVCenter, text());
}

}  // namespace qv
