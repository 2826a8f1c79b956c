/*
 * Lays out a single row, with the version text at the left and the check button pushed to the
 * right by a stretch, and the hint beneath it. The constructor sets what stays fixed and calls
 * refresh() last for the text and state that depend on the build.
 */
#include "app/settings/UpdatesSection.h"

#include "app/controls/ControlFont.h"
#include "app/controls/InlineRow.h"
#include "app/controls/Palette.h"
#include "app/controls/ToneLabel.h"
#include "app/settings/SettingsGroup.h"
#include "app/shell/UpdateFeed.h"
#include "platform/BuildInfo.h"
#include "platform/Localization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {

UpdatesSection::UpdatesSection(std::function<void()> checkForUpdates, QWidget* parent)
    : QWidget(parent), version_(new ToneLabel(Palette::textPrimary, {12.5}, this)),
      check_(new QPushButton(localized(QString::fromUtf8("Check for Updates…")), this)),
      hint_(makeHint(QString(), this)) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  auto* row = new QHBoxLayout;
  row->addWidget(version_);
  row->addStretch(1);
  check_->setFont(ControlFont{11}.font());
  check_->setToolTip(localized(QStringLiteral("See if a newer Quorvane is available")));
  // The connection keeps its own copy of the callback; an empty one makes a press do nothing.
  connect(check_, &QPushButton::clicked, this, [checkForUpdates = std::move(checkForUpdates)] {
    if (checkForUpdates) checkForUpdates();
  });
  row->addWidget(check_);
  column->addLayout(row);
  column->addWidget(hint_);
  refresh();
}

void UpdatesSection::refresh() {
  version_->setText(localized(QStringLiteral("Version")) + QLatin1Char(' ') + versionWithBuild());
  const bool feed = updateFeedConfigured();
  check_->setEnabled(feed);
  hint_->setText(noUpdateFeedReason());
  // A hidden widget takes no room in the column, so with a feed the row stands alone.
  hint_->setVisible(!feed);
}

}  // namespace qv
