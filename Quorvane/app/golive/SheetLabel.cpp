#include "app/golive/SheetLabel.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/Palette.h"

#include <QLabel>
#include <QLineEdit>

namespace qv {

QLabel* styledLabel(const QString& text, double points, const DynamicColor& colour, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(ControlFont{points}.font());
  label->setWordWrap(true);
  keepTones(*label, {{QPalette::WindowText, colour}});
  return label;
}

QLineEdit* styledField(QLineEdit* field) {
  // The style's own frame is a shade of the window colour, which all but vanishes
  // on the dark sheet. The colours of a style sheet are fixed when it is set, so it
  // is set again in each appearance; the texts take theirs from the palette, where
  // the hint keeps its own placeholder colour.
  followAppearance(*field, [field](Appearance a) {
    field->setStyleSheet(QStringLiteral("QLineEdit { background: %1; border: 1px solid %2; border-radius: 6px;"
                                        " padding: 4px 6px; } QLineEdit:focus { border-color: %3; }")
                             .arg(Palette::surface.resolve(a).name(), Palette::textTertiary.resolve(a).name(),
                                  Palette::accent.resolve(a).name()));
  });
  keepTones(*field, {{QPalette::Text, Palette::textPrimary}, {QPalette::PlaceholderText, Palette::textTertiary}});
  return field;
}

}  // namespace qv
