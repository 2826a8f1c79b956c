#include "app/golive/SheetLabel.h"

#include <QLabel>

namespace qv {

QLabel* styledLabel(const QString& text, double points, const DynamicColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  QFont f = label->font();
  f.setPointSizeF(points);
  label->setFont(f);
  label->setWordWrap(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour.resolve(*parent));
  label->setPalette(pal);
  return label;
}

}  // namespace qv
