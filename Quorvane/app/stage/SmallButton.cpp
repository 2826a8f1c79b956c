/*
 * Builds a push button held at its size hint by fixed policies, so layouts don't stretch it; both
 * strings are localized, and the title also passes through literalText.
 */
#include "app/stage/SmallButton.h"

#include "app/controls/ControlFont.h"
#include "app/controls/LiteralText.h"
#include "platform/Localization.h"

#include <QPushButton>

namespace qv {

namespace {
const ControlFont smallFont{11};
}

QPushButton* makeSmallButton(const QString& title, const QString& help, QWidget* parent, const QIcon& icon) {
  auto* button = new QPushButton(icon, literalText(localized(title)), parent);
  button->setFont(smallFont.font());
  button->setToolTip(localized(help));
  button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

}  // namespace qv
