/*
 * Stacks a title over a message and keeps the pair in the middle of the page with equal stretches
 * above and below, translating both keys once, at construction.
 */
#include "app/controls/PlaceholderPage.h"

#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "platform/Localization.h"

#include <QVBoxLayout>

namespace qv {

PlaceholderPage::PlaceholderPage(const QString& titleKey, const QString& messageKey, QWidget* parent)
    : QWidget(parent), message_(localized(messageKey)) {
  auto* column = new QVBoxLayout(this);
  column->addStretch(1);
  auto* title = new ToneLabel(Palette::textPrimary, {17, QFont::DemiBold}, this);
  title->setText(localized(titleKey));
  auto* message = new ToneLabel(Palette::textSecondary, {13}, this);
  // Uses the stored translation, so message() returns what is shown.
  message->setText(message_);
  for (ToneLabel* label : {title, message}) {
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
  }
  column->addStretch(1);
}

}  // namespace qv
