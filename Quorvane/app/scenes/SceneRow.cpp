/*
 * Draws a layout's thumbnail and name over the shared row background and forwards clicks to the
 * stored action. A click doesn't change the highlight: the owner decides on the choice and reports
 * it back through setSelected.
 */
#include "app/scenes/SceneRow.h"

#include "app/controls/ControlFont.h"
#include "app/scenes/SceneRowLook.h"
#include "app/scenes/SceneThumbnail.h"
#include "platform/Localization.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <utility>

namespace qv {

namespace {
const ControlFont nameFont{13, QFont::Medium};
}

SceneRow::SceneRow(StageScene scene, bool selected, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), scene_(scene), selected_(selected), action_(std::move(action)) {
  installAccessibility();
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::TabFocus);
  // Assistive technology hears the untranslated name inside the translated phrase.
  setAccessibleName(localizedFormat(QStringLiteral("%1$@ layout"), {SceneRowLook::layoutName(scene_)}));
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The action may be empty, in which case a click does nothing.
    if (action_) action_();
  });
}

void SceneRow::setSelected(bool selected) {
  // Setting the same state again causes no repaint.
  if (selected_ == selected) return;
  selected_ = selected;
  update();
}

QString SceneRow::shownName() const { return localized(SceneRowLook::layoutName(scene_)); }

// Measures the translated name, the same text that is painted, and rounds up so that it fits
// without being elided.
QSize SceneRow::sizeHint() const {
  const double text = QFontMetricsF(nameFont.font()).horizontalAdvance(shownName());
  return {int(std::ceil(SceneRowLook::textLeft + text + SceneRowLook::sidePadding)), SceneRowLook::height};
}

// Counts only the insets, so the row can become narrower than its name, which is then elided.
QSize SceneRow::minimumSizeHint() const {
  return {int(SceneRowLook::textLeft + SceneRowLook::sidePadding), SceneRowLook::height};
}

void SceneRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  SceneRowLook::paintBackground(painter, *this, selected_);
  SceneThumbnail{scene_}.paint(painter, SceneRowLook::thumbnailFrame(rect()), appearanceOf(palette()));

  painter.setFont(nameFont.font());
  painter.setPen(palette().color(QPalette::WindowText));
  const QRectF text(SceneRowLook::textLeft, 0, width() - SceneRowLook::textLeft - SceneRowLook::sidePadding, height());
  // painter.fontMetrics() measures the font set above, so setFont has to come first.
  const QString name = painter.fontMetrics().elidedText(shownName(), Qt::ElideRight, int(text.width()));
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
}

}  // namespace qv
