/*
 * Builds the flat button the pickers share, with an optional symbol beside or instead of its text.
 * The text colour comes from the palette, while the symbol is a pixmap tinted in a callback that
 * followAppearance runs with the appearance to draw for.
 */
#include "app/pickers/PickerControls.h"

#include "app/controls/AppearanceFollow.h"
#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "app/controls/SymbolIcon.h"
#include "app/pickers/PickerPalette.h"
#include "platform/Localization.h"

#include <QPushButton>

namespace qv {

QPushButton* makePlainPickerButton(const QString& symbol, const QString& text, const QString& help, QWidget* parent,
                                   const QString& accessibleName) {
  auto* button = new QPushButton(literalText(localized(text)), parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setFont(ControlFont{11}.font());
  button->setToolTip(localized(help));
  // When no name is given none is set, so Qt falls back on the button's text.
  if (!accessibleName.isEmpty()) button->setAccessibleName(localized(accessibleName));
  keepTones(*button, {{QPalette::ButtonText, PickerPalette::mutedText}});
  if (!symbol.isEmpty()) {
    // The symbol is tinted once per appearance; the style sheet hides palette changes from it.
    followAppearance(*button, [button, symbol](Appearance appearance) {
      // The callback holds its own copy of `symbol`, because the parameter is a reference that may
      // be gone when it runs later.
      button->setIcon(QIcon(symbolPixmap(symbol, 11, PickerPalette::mutedText.resolve(appearance), 2)));
    });
    button->setIconSize(QSize(11, 11));
  }
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  button->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 2px 2px; }"));
  return button;
}

}  // namespace qv
