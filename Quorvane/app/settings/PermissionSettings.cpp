/*
 * Feeds one state reader into four permission lines. Showing the page asks for a read and starts a
 * one-second timer; each answer comes back through showState, which updates every line from the
 * same snapshot. Hiding stops the timer, so no new ticks ask for reads.
 */
#include "app/settings/PermissionSettings.h"

#include "app/settings/PermissionLine.h"
#include "app/settings/PermissionWatch.h"
#include "app/settings/SettingsGroup.h"
#include "capture/DesktopPermissionProbe.h"

#include <QTimer>
#include <QVBoxLayout>
#include "platform/Localization.h"

namespace qv {

PermissionSettings::PermissionSettings(const SettingsEnvironment& environment, QWidget* parent)
    : QWidget(parent),
      group_(new SettingsGroup(std::nullopt,
                               QStringLiteral(QV_TEXT("Quorvane only uses these while it's open. Nothing leaves this computer "
                                              "unless you stream.")),
                               this)),
      ticker_(new QTimer(this)),
      watch_(new PermissionWatch(environment.permissions ? environment.permissions
                                                         : [] { return systemPermissionProbe().read(); },
                                 [this](const PermissionState& state) { showState(state); }, this)) {
  QVBoxLayout* column = makePageColumn(this);
  for (size_t i = 0; i < allPermissionKinds.size(); ++i) {
    // Index i stands for the same kind here and in showState, so both loops must walk
    // allPermissionKinds in the same order, and lines_ must have a place for each kind.
    lines_[i] = new PermissionLine(allPermissionKinds[i], group_);
    group_->addRow(lines_[i]);
  }
  column->addWidget(group_);
  column->addStretch(1);
  connect(ticker_, &QTimer::timeout, this, &PermissionSettings::recheck);
  recheck();
}

// A tick during a read starts no second one: two ticks while one slow read runs lead to a single
// follow-up read.
void PermissionSettings::recheck() { watch_->request(); }

bool PermissionSettings::isReading() const { return watch_->isReading(); }

void PermissionSettings::showState(const PermissionState& state) {
  for (size_t i = 0; i < allPermissionKinds.size(); ++i) lines_[i]->setGranted(permissionGranted(state, allPermissionKinds[i]));
}

void PermissionSettings::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  recheck();
  ticker_->start(1000);
}

void PermissionSettings::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  ticker_->stop();
}

}  // namespace qv
