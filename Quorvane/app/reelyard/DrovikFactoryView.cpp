/*
 * Picks one of three screens from whether a key is stored and whether the store has a selected
 * project, and runs the work of the one on screen. Changes in the service and the store both lead
 * to follow, which repeats followOnce until no new change has come in during a pass; going back,
 * for instance, only changes the store and lets that pass switch screens. enter and leave start
 * and stop the scanning, listing and polling, with working_ keeping them paired. The alerts and
 * the send sheet open without blocking and answer through signals.
 */
#include "app/reelyard/DrovikFactoryView.h"

#include "app/reelyard/RYBrowser.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYSendSheet.h"
#include "app/reelyard/RYStateView.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/reelyard/StudioHandOver.h"
#include "app/settings/SettingsOpener.h"
#include "app/shell/ServiceAddressOpen.h"
#include "capture/PulseSoundOutput.h"
#include "drovik/DrovikService.h"
#include "engine/StudioStatus.h"
#include "engine/TakeControl.h"
#include "platform/DesktopMotion.h"
#include "platform/Localization.h"
#include "reelyard/RYSite.h"

#include <QGraphicsOpacityEffect>
#include <QHideEvent>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace qv {

namespace {

constexpr int fadeMs = 150;

// Fades `screen` in; the effect goes once it is opaque (it slows every paint).
void fadeIn(QWidget* screen) {
  // With reduced motion the screen simply appears, without an effect.
  if (DesktopMotion::instance().reduceMotion()) return;
  auto* effect = new QGraphicsOpacityEffect(screen);
  effect->setOpacity(0);
  screen->setGraphicsEffect(effect);
  auto* fade = new QPropertyAnimation(effect, "opacity", screen);
  fade->setDuration(fadeMs);
  fade->setEasingCurve(QEasingCurve::OutCubic);
  fade->setStartValue(0.0);
  fade->setEndValue(1.0);
  // Setting no effect deletes the old one. The effect and the animation are both children of the
  // screen, so deleting it in mid-fade takes them along.
  QObject::connect(fade, &QPropertyAnimation::finished, screen, [screen] { screen->setGraphicsEffect(nullptr); });
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

DrovikFactoryView::DrovikFactoryView(StudioSide studio, std::function<void(const TakeSummary&)> onEdit,
                                     QWidget* parent, DrovikFactoryStore::Clock clock)
    : QWidget(parent),
      studio_(std::move(studio)),
      onEdit_(std::move(onEdit)),
      drovik_(DrovikService::shared()),
      store_(std::move(clock)),
      stack_(new QStackedWidget(this)) {
  setObjectName(QStringLiteral("reelyardRoot"));
  makeSendSheet_ = [](DrovikFactoryStore& store, const RYFootage& item, QWidget* parent) -> QWidget* {
    auto* sheet = new RYSendSheet(store, item, parent);
    // Closing must delete the sheet, since its destroyed signal is what clears sendItem_.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    return sheet;
  };
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(stack_);
  stack_->addWidget(makeNotConnected());
  // Noted before the first follow, so that the starting key and workspace don't count as a change
  // and reset the store.
  workspace_ = drovik_.workspaceID();
  keyGeneration_ = drovik_.keyGeneration();
  lastTake_ = studio_.takes.lastTake();
  connect(&drovik_, &DrovikService::changed, this, &DrovikFactoryView::follow);
  connect(&store_, &DrovikFactoryStore::changed, this, &DrovikFactoryView::follow);
  connect(&studio_.status, &StudioStatus::takesChanged, this, [this] {
    // The signal alone doesn't mean a new take: only a different last take leads to a scan. Off
    // screen it is just noted, as enter scans anyway.
    if (studio_.takes.lastTake() == lastTake_) return;
    lastTake_ = studio_.takes.lastTake();
    if (working_) store_.scanFootage();
  });
  // With a key stored this already builds the browser or project screen, but its work waits for
  // showEvent because enter needs a visible view.
  follow();
}

DrovikFactoryView::~DrovikFactoryView() {
  leave();
  // The alert's parent is window(), which can outlive this view, so it has to be removed by hand.
  if (alert_) alert_->deleteLater();
  // The screens and the send sheet hold the store: they go while it still lives
  // (children would otherwise outlive the member by the base destructor's turn).
  delete sendSheet_.data();
  delete stack_;
  browser_ = nullptr;
  project_ = nullptr;
  panel_ = nullptr;
}

QString DrovikFactoryView::siteButtonTitle() {
  return localizedFormat(QStringLiteral("Visit %@"), {drovikSiteURL().host()});
}

void DrovikFactoryView::openDrovikSettings() { openSettingsOn(SettingsPage::social); }

QWidget* DrovikFactoryView::makeNotConnected() {
  // Made once and kept for the view's life, unlike the other two screens, which are built anew at
  // each switch.
  panel_ = new RYStateView(QStringLiteral("link.badge.plus"), localized(QStringLiteral("Connect Drovik")),
                           localized(QStringLiteral("Add your Drovik API key to see your Reelyard projects here.")),
                           RYPalette::secondaryText, stack_);
  panel_->setObjectName(QStringLiteral("reelyardNotConnected"));
  QPushButton* settings = panel_->addAction(localized(QStringLiteral("Open Drovik Settings")), true);
  settings->setObjectName(QStringLiteral("reelyardOpenSettings"));
  settings->setToolTip(localized(QStringLiteral("Add your Drovik API key in Settings")));
  connect(settings, &QPushButton::clicked, this, &DrovikFactoryView::openDrovikSettings);
  QPushButton* site = panel_->addAction(siteButtonTitle());
  site->setObjectName(QStringLiteral("reelyardVisitSite"));
  site->setToolTip(localized(QStringLiteral("Open the Drovik website")));
  connect(site, &QPushButton::clicked, this, [this] { openServiceAddress(drovikSiteURL(), this); });
  return panel_;
}

void DrovikFactoryView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Settles the right screen before work starts. If that switched screens, enter has already run
  // and the call below does nothing.
  follow();
  enter();
}

void DrovikFactoryView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous hide comes from the window system, as when the window is minimised; the work
  // goes on through it.
  if (!event->spontaneous()) leave();
}

void DrovikFactoryView::enter() {
  if (working_ || !isVisible() || screen_ == Screen::notConnected) return;
  // Set before the store is called: it announces changes at once, and a follow from inside these
  // calls has to see the work as running.
  working_ = true;
  workspace_ = drovik_.workspaceID();
  lastTake_ = studio_.takes.lastTake();
  store_.scanFootage();
  store_.loadProjects();
  store_.poll();
}

// May be called at any time; without running work it does nothing.
void DrovikFactoryView::leave() {
  if (!working_) return;
  working_ = false;
  store_.cancelListing();
  store_.stopPolling();
}

void DrovikFactoryView::follow() {
  // The store announces its changes at once, also from inside the calls below:
  // those are followed after this pass, not inside it.
  if (following_) {
    followAgain_ = true;
    return;
  }
  following_ = true;
  // However many changes arrive during a pass, they set one flag and cost one more pass. The loop
  // ends once a pass brings no further change.
  do {
    followAgain_ = false;
    followOnce();
  } while (followAgain_);
  following_ = false;
}

void DrovikFactoryView::followOnce() {
  // Worked out before keyGeneration_ is overwritten, because the reset below still depends on it.
  const bool keyChanged = drovik_.keyGeneration() != keyGeneration_;
  if (drovik_.workspaceID() != workspace_ || keyChanged) {
    workspace_ = drovik_.workspaceID();
    keyGeneration_ = drovik_.keyGeneration();
    // Another key may be another account's: its projects go at once, not when
    // the next listing lands.
    if (working_ || keyChanged) store_.reset();
    if (working_ && drovik_.hasKey()) store_.loadProjects();
  }
  // A missing key wins over a selected project.
  const Screen target = !drovik_.hasKey()    ? Screen::notConnected
                        : store_.selectedID() ? Screen::project
                                              : Screen::browser;
  // Going from project A to project B leaves the target at Screen::project, so the ids are
  // compared too; the difference builds a new screen for B.
  const bool reselected = target == Screen::project && store_.selectedID() != selected_;
  selected_ = store_.selectedID();
  if (target != screen_ || reselected) {
    // Read before screen_ changes. Switches to or from the not-connected panel are not faded.
    const bool fade = screen_ != Screen::notConnected && target != Screen::notConnected;
    // Ends the old screen's work so that enter can start afresh; with working_ still true it would
    // return at once.
    leave();
    // The not-connected panel is never the old screen to delete, as it is reused.
    QWidget* old = screen_ == Screen::browser   ? static_cast<QWidget*>(browser_)
                   : screen_ == Screen::project ? static_cast<QWidget*>(project_)
                                                : nullptr;
    browser_ = nullptr;
    project_ = nullptr;
    screen_ = target;
    QWidget* shown = panel_;
    if (target == Screen::browser) {
      shown = browser_ = new RYBrowser(store_, drovik_, &DrovikFactoryView::openDrovikSettings, stack_);
    } else if (target == Screen::project) {
      ReelyardProjectScreen::Actions actions;
      // Closing changes the store, and follow then brings the browser back.
      actions.onBack = [this] { store_.close(); };
      actions.onEdit = onEdit_;
      actions.onStart = [this] { askToStart(); };
      actions.onSend = [this](const RYFootage& item) { presentSend(item); };
      actions.openSettings = &DrovikFactoryView::openDrovikSettings;
      shown = project_ = new ReelyardProjectScreen(store_, studio_, std::move(actions), stack_, defaultSoundOutput());
    }
    if (shown != panel_) stack_->addWidget(shown);
    stack_->setCurrentWidget(shown);
    // Deleted later because the switch may have been set off by a button inside this very screen,
    // whose click handler is still running.
    if (old) old->deleteLater();
    if (fade) fadeIn(shown);
    enter();
  }
  // An alert already up for this same prompt stays, so further passes don't ask twice.
  if (store_.scriptPrompt() && (!alert_ || asked_ != store_.scriptPrompt())) askAboutScript();
}

void DrovikFactoryView::askToStart() {
  // One alert at a time: while another is up, the request is dropped.
  if (alert_) return;
  alert_ = new QMessageBox(QMessageBox::Question, localized(QStringLiteral("Start post-production?")),
                           localized(QStringLiteral("Start post-production?")), QMessageBox::NoButton, window());
  alert_->setObjectName(QStringLiteral("reelyardStartAlert"));
  alert_->setInformativeText(localized(QStringLiteral("Drovik will process this project now. This may use your Drovik credits.")));
  QPushButton* start = alert_->addButton(localized(QStringLiteral("Start")), QMessageBox::AcceptRole);
  alert_->addButton(localized(QStringLiteral("Cancel")), QMessageBox::RejectRole);
  alert_->setDefaultButton(start);
  alert_->setWindowModality(Qt::WindowModal);
  alert_->setAttribute(Qt::WA_DeleteOnClose);
  // open returns at once, so the answer arrives here; Cancel or closing starts nothing.
  connect(alert_, &QMessageBox::buttonClicked, this, [this, start](QAbstractButton* b) {
    if (b == start) store_.startProject();
  });
  alert_->open();
}

void DrovikFactoryView::askAboutScript() {
  if (alert_) alert_->close();
  const auto prompt = *store_.scriptPrompt();
  asked_ = prompt;
  alert_ = new QMessageBox(QMessageBox::Question, localized(QStringLiteral("Replace the teleprompter script?")),
                           localized(QStringLiteral("Replace the teleprompter script?")), QMessageBox::NoButton,
                           window());
  alert_->setObjectName(QStringLiteral("reelyardScriptAlert"));
  alert_->setInformativeText(localized(QStringLiteral(
      "The teleprompter already has a different script. Replacing it overwrites that text with the script from Drovik.")));
  QPushButton* replace = alert_->addButton(localized(QStringLiteral("Replace")), QMessageBox::AcceptRole);
  QPushButton* keep = alert_->addButton(localized(QStringLiteral("Keep Current")), QMessageBox::AcceptRole);
  alert_->addButton(localized(QStringLiteral("Cancel")), QMessageBox::RejectRole);
  alert_->setDefaultButton(replace);
  alert_->setWindowModality(Qt::WindowModal);
  alert_->setAttribute(Qt::WA_DeleteOnClose);
  // The prompt is captured by value, so the answer goes to the question that was shown. Cancel
  // resolves nothing and leaves the rest to the finished handler.
  connect(alert_, &QMessageBox::buttonClicked, this, [this, prompt, replace, keep](QAbstractButton* b) {
    if (b == replace || b == keep) store_.resolveScriptPrompt(prompt, b == keep, studio_.handOver());
  });
  // Any way of closing it drops the question.
  connect(alert_, &QMessageBox::finished, this, [this] {
    // Forgetting the prompt lets an equal one be asked again later.
    asked_.reset();
    if (store_.scriptPrompt()) store_.clearScriptPrompt();
  });
  alert_->open();
}

void DrovikFactoryView::presentSend(const RYFootage& item) {
  // Items are told apart by their url; asking again for the same one only raises its sheet.
  if (sendSheet_ && sendItem_ && sendItem_->url == item.url) {
    sendSheet_->raise();
    return;
  }
  if (sendSheet_) sendSheet_->close();
  sendItem_ = item;
  if (!makeSendSheet_) return;
  sendSheet_ = makeSendSheet_(store_, item, this);
  // A maker may return null; the item is then dropped, as no sheet is up for it.
  if (!sendSheet_) {
    sendItem_.reset();
    return;
  }
  // Only the sheet still up clears the item: one replaced a moment ago goes later.
  QObject* sheet = sendSheet_;
  connect(sheet, &QObject::destroyed, this, [this, sheet] {
    // The guarded pointer already reads null when its own sheet announces its end, so closing the
    // current sheet clears the item. If sheet B has replaced A, the pointer holds B when A goes,
    // and B's item stays.
    if (!sendSheet_ || sendSheet_ == sheet) sendItem_.reset();
  });
  sendSheet_->show();
}

}  // namespace qv
