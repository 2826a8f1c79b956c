#include "app/golive/SheetLabel.h"

#include "app/controls/ControlFont.h"

#include <QLabel>

namespace qv {

QLabel* styledLabel(const QString& text, double points, const DynamicColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(ControlFont{points}.font());
  label->setWordWrap(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour.resolve(*parent));
  label->setPalette(pal);
  return label;
}

}  // namespace qv
