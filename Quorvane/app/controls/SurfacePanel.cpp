/*
 * Fills the exposed part of the panel, then draws the rule along the edge chosen at construction
 * if the exposed part reaches it.
 */
#include "app/controls/SurfacePanel.h"

#include "app/controls/Palette.h"
#include "app/controls/StripFill.h"

#include <QPaintEvent>
#include <QPainter>

namespace qv {

SurfacePanel::SurfacePanel(Qt::Edge ruleEdge, QWidget* parent) : QWidget(parent), ruleEdge_(ruleEdge) {}

void SurfacePanel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Palette::surface.resolve(*this));
  // Stays empty if no case matches; an empty rectangle intersects nothing, so no rule is drawn.
  QRect rule;
  switch (ruleEdge_) {
    case Qt::LeftEdge: rule = QRect(0, 0, 1, height()); break;
    // Pixels count from 0, so the last column of a panel 200 wide is 199.
    case Qt::RightEdge: rule = QRect(width() - 1, 0, 1, height()); break;
    case Qt::TopEdge: rule = QRect(0, 0, width(), 1); break;
    case Qt::BottomEdge: rule = QRect(0, height() - 1, width(), 1); break;
  }
  // A control's repaint exposes only its own rectangle, far from the rule.
  if (rule.intersects(event->rect())) stripFill(painter, rule, Palette::line.resolve(*this));
}

}  // namespace qv
