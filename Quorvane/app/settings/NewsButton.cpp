#include "app/settings/NewsButton.h"

namespace qv {

NewsButton::NewsButton(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("news"));
  hide();
}

}  // namespace qv
