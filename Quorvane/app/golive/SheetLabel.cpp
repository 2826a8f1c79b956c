#include "app/golive/SheetLabel.h"

#include "app/controls/ControlFont.h"

#include "app/controls/Palette.h"

#include <QLabel>
#include <QLineEdit>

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

QLineEdit* styledField(QLineEdit* field) {
  // The style's own frame is a shade of the window colour, which all but vanishes
  // on the dark sheet.
  field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                                      " padding: 4px 6px; } QLineEdit:focus { border-color: %4; }")
                           .arg(Palette::surface.resolve(*field).name(), Palette::textPrimary.resolve(*field).name(),
                                Palette::textTertiary.resolve(*field).name(), Palette::accent.resolve(*field).name()));
  return field;
}

}  // namespace qv
