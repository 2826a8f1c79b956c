/*
 * Puts the main window together and keeps it in step with the engine. root_ switches between the
 * onboarding and the working window, and pages_ inside the latter switches between the tab pages;
 * showCurrent() sets both from tab_ and showSetup_. Showing the window runs the start-up gate,
 * which may start the engine or open the onboarding. Signals from the engine's status lead to
 * engineChanged(), whose present functions compare the engine's fields with the boxes and sheets
 * on show; closing one of these clears its field again.
 */
#include "app/root/RootView.h"

#include "app/controls/DesktopOpen.h"
#include "app/controls/Palette.h"
#include "app/controls/WindowAlert.h"
#include "app/drovik/PostToSocialView.h"
#include "app/editorui/EditorView.h"
#include "app/library/LibraryView.h"
#include "app/library/ProjectDialogView.h"
#include "app/root/SettingsNotice.h"
#include "app/root/StartupGate.h"
#include "app/root/TitleBar.h"
#include "app/settings/OnboardingView.h"
#include "app/studio/StudioView.h"
#include "capture/DesktopPermissionProbe.h"
#include "capture/PulseSoundOutput.h"
#include "drovik/DrovikService.h"
#include "engine/VirtualCameraControl.h"
#include "outputs/CameraExtensionManager.h"
#include "engine/ProjectControl.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorExport.h"
#include "editor/EditorPlayer.h"
#include "engine/StudioEngine.h"
#include "platform/Localization.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace qv {

// The prompter and the busy state are passed as calls, so they are asked for at the time of use
// and not fixed here. Both hold the engine by reference, which must therefore outlive the returned
// value.
StudioSide studioSideOf(StudioEngine& engine) {
  return {engine.document(), engine.projects(), [&engine] { return engine.teleprompter(); },
          engine.takes(),   engine.status(),   [&engine] { return engine.isBusy(); }};
}

LibraryView::Parts libraryParts(StudioEngine& engine) {
  return {studioSideOf(engine), engine.takes(), engine.callPlayback()};
}

// Members are built in the order the header declares them, and this list relies on it: tab_ has
// its value before the title bar is given a way to read it, working_ exists before its children,
// and editorModel_ before the editor that takes it by reference. The library's callbacks also use
// editorModel_, but run later.
RootView::RootView(StudioEngine& engine, std::function<bool()> screenPreflight, QWidget* parent)
    : QWidget(parent),
      engine_(engine),
      screenPreflight_(screenPreflight ? std::move(screenPreflight) : std::function<bool()>(screenCapturePreflight)),
      root_(new QStackedWidget(this)),
      working_(new QWidget(root_)),
      titleBar_(new TitleBar(engine.virtualCamera().extensionManager(),
                             {engine.projects(), engine.takes(), engine.status(), [&engine] { return engine.isBusy(); }}, {[this] { return tab_; }, [this](const MainTab& t) { setTab(t); }}, working_)),
      pages_(new QStackedWidget(working_)),
      studio_(new StudioView(engine, pages_)),
      editorModel_(new EditorModel(nullptr, this)),
      editor_(new EditorView(engine, *editorModel_, pages_)),
      library_(new LibraryView(
          libraryParts(engine),
          [this](const TakeSummary& take) {
            editorModel_->open(take);
            setTab(MainTab::edit);
          },
          // A take renamed or trashed: the editor lists the project again and
          // lets go of a take whose folder went.
          [this] { editorModel_->showProject(engine_.projects().projectName()); }, pages_)) {
  setObjectName(QStringLiteral("root"));
  editorModel_->exports().removeStalePartialExports();
  // A finished export shown where nothing opens its folder says so over the window.
  editorModel_->exports().setRevealer([this](const QString& file) { revealOnDesktop(file, this); });
  setForegroundRole(QPalette::WindowText);
  for (QWidget* page : {static_cast<QWidget*>(studio_), static_cast<QWidget*>(editor_),
                        static_cast<QWidget*>(library_)})
    pages_->addWidget(page);
  auto* working = new QVBoxLayout(working_);
  working->setContentsMargins(0, 0, 0, 0);
  working->setSpacing(0);
  working->addWidget(titleBar_);
  working->addWidget(pages_, 1);
  root_->addWidget(working_);
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  stack->addWidget(root_);
  showSettingsNotice();
  connect(&UserDefaults::standard(), &UserDefaults::openProblemNoted, this, &RootView::showSettingsNotice);

  connect(&NotificationCenter::defaultCenter(), &NotificationCenter::posted, this, &RootView::notified);
  // The player is the model's child, so it goes with it.
  editorModel_->transport().attachPlayer(new EditorPlayer(defaultSoundOutput(), editorModel_));
  connect(qApp, &QCoreApplication::aboutToQuit, editorModel_, &EditorModel::flushPendingSave);
  // The error, the take's notice and post request, the project dialog.
  for (auto group : {&StudioStatus::errorChanged, &StudioStatus::takesChanged, &StudioStatus::projectsChanged})
    connect(&engine_.status(), group, this, &RootView::engineChanged);
  // Both are called once by hand because the connections above report later changes only; a
  // message, post request or project dialog may already be set in the engine.
  showCurrent();
  engineChanged();
}

RootView::~RootView() = default;

void RootView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Palette::canvas.resolve(*this));
}

QMessageBox* RootView::errorAlert() const { return alert_; }
PostToSocialView* RootView::postSheet() const { return postSheet_; }
ProjectDialogView* RootView::projectSheet() const { return projectSheet_; }

// During the setup pages_ still has a current page, but it is hidden behind the onboarding, so
// null is returned.
QWidget* RootView::currentPage() const { return showSetup_ ? nullptr : pages_->currentWidget(); }

void RootView::setTab(MainTab tab) {
  if (tab_ == tab) return;
  // The last edit reaches "edit.json" before the library can move its take away.
  if (tab_ == MainTab::edit) editorModel_->flushPendingSave();
  tab_ = tab;
  showCurrent();
}

void RootView::notified(const QString& name) {
  if (name == notifications::openEditor) setTab(MainTab::edit);
  else if (name == notifications::openStudio) setTab(MainTab::studio);
}

void RootView::showCurrent() {
  switch (tab_) {
    case MainTab::studio: pages_->setCurrentWidget(studio_); break;
    case MainTab::edit: pages_->setCurrentWidget(editor_); break;
    case MainTab::library: pages_->setCurrentWidget(library_); break;
  }
  titleBar_->update();
  // A tab change during the setup, for instance by a notification, switches pages_ in the
  // background while the onboarding stays in front. onboarding_ is tested too because showSetup_
  // turns true before the widget has been made.
  root_->setCurrentWidget(showSetup_ && onboarding_ ? static_cast<QWidget*>(onboarding_) : working_);
}

// ---- start-up ------------------------------------------------------------------

void RootView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, such as when a minimised window is
  // restored; they do not run the gate again.
  if (!event->spontaneous()) runStartupGate();
}

// Applies the three parts of the decision independently of each other. Running it repeatedly is
// harmless: startEngine() acts once, and setShowSetup(true) returns at once while the setup is
// already up.
void RootView::runStartupGate() {
  UserDefaults& defaults = UserDefaults::standard();
  const StartupDecision decision = decideStartup(
      defaults.boolValue(onboardingCompletedKey), readCapturePermissions(engine_.captureAccess(), screenPreflight_));
  if (decision.markCompleted) defaults.setBool(onboardingCompletedKey, true);
  if (decision.start) startEngine();
  if (decision.showSetup) setShowSetup(true);
}

void RootView::startEngine() {
  // The gate runs again whenever the window is shown again (a later launch
  // brings it back); capture, the render timer and the grabs start only once.
  if (engineStartedOnce_) return;
  // Set before start(), so a call that comes back here while the engine is starting finds the
  // guard already closed.
  engineStartedOnce_ = true;
  engine_.start();
  emit engineStarted();
}

// Opening builds a new onboarding each time. Closing first brings the working window to the front,
// with showSetup_ already false, and then takes the onboarding out of the stack, so the stack
// never has to pick a replacement page itself.
void RootView::setShowSetup(bool show) {
  if (show == showSetup_) return;
  showSetup_ = show;
  if (show) {
    onboarding_ = new OnboardingView({[this] { return showSetup_; }, [this](const bool& v) { setShowSetup(v); }},
                                     onboardingWiring(), root_);
    root_->addWidget(onboarding_);
    showCurrent();
    return;
  }
  showCurrent();
  if (onboarding_) {
    root_->removeWidget(onboarding_);
    // The onboarding closes itself through its binding to this function, so its own code may still
    // be running further up the call stack. deleteLater() frees it once control is back in the
    // event loop.
    onboarding_->deleteLater();
    onboarding_ = nullptr;
  }
  // Closing the setup counts as completing it, whichever way it was closed, and the next run of
  // the gate reads this key.
  UserDefaults::standard().setBool(onboardingCompletedKey, true);
  if (!engine_.sourcesRunning()) startEngine();
}

OnboardingView::Wiring RootView::onboardingWiring() {
  OnboardingView::Wiring w;
  // Read on a worker thread: it reaches the engine's access rules and a copy of the preflight, not this view.
  w.permissions = [access = &engine_.captureAccess(), preflight = screenPreflight_] {
    const CapturePermissions p = readCapturePermissions(*access, preflight);
    return PermissionState{p.screenAllowed, p.camera, p.microphone, DesktopPermissionProbe::inputMonitoringAvailable()};
  };
  // The calls below keep this reference, so the engine must outlive the onboarding that holds
  // them.
  CameraExtensionManager& extension = engine_.virtualCamera().extensionManager();
  w.extensionReady = [&extension] { return extension.state().kind == CameraExtensionManager::State::Kind::ready; };
  w.refreshExtension = [&extension] { extension.refresh(); };
  w.installExtension = [&extension] { extension.install(); };
  w.quit = [this] { emit quitRequested(); };
  return w;
}

// ---- sheets and the alert -------------------------------------------------------

void RootView::showSettingsNotice() {
  const std::optional<UserDefaults::OpenProblem> problem = UserDefaults::standard().openProblem();
  // At most one bar is made for the window: the pointer stays set after the bar is hidden, so a
  // later signal does not bring up another.
  if (!problem || settingsNotice_) return;
  settingsNotice_ = new SettingsNotice(*problem, this);
  // The cast holds because the constructor installs a QVBoxLayout before it first calls this
  // function. Index 0 puts the bar above root_.
  static_cast<QVBoxLayout*>(layout())->insertWidget(0, settingsNotice_);
  // Noted while the window is up: shown now, not on a later turn of the loop.
  settingsNotice_->show();
}

// Runs all four checks whichever signal arrived. Each compares the engine's field with what is
// already on show, so a call without a relevant change opens nothing twice.
void RootView::engineChanged() {
  presentError();
  presentNotice();
  presentPostSheet();
  presentProjectSheet();
}

void RootView::presentError() {
  const std::optional<QString>& message = engine_.errorMessage();
  if (!message) {
    // Closing emits finished, which runs the handler given to messageBox() below; that handler
    // lets go of the pointer.
    if (alert_) alert_->close();
    return;
  }
  if (!alert_) {
    alert_ = messageBox(QStringLiteral("errorAlert"), localizedName(*message), [this] {
      // Cleared before the engine's message is. Setting that message may lead straight back into
      // this function, which must not find the closing box and treat it as still open.
      alert_.clear();
      engine_.setErrorMessage(std::nullopt);
    });
    return;
  }
  alert_->setText(localizedName(*message));
}

// Works like presentError(): one box, reused with a new text while it is open, and closed when the
// engine's field becomes empty. The notice is shown as it comes, whereas the error text goes
// through localizedName().
void RootView::presentNotice() {
  const std::optional<QString>& notice = engine_.takes().notice();
  if (!notice) {
    if (noticeBox_) noticeBox_->close();
    return;
  }
  if (!noticeBox_) {
    noticeBox_ = messageBox(QStringLiteral("noticeAlert"), *notice, [this] {
      noticeBox_.clear();
      engine_.takes().setNotice(std::nullopt);
    });
    return;
  }
  noticeBox_->setText(*notice);
}

QMessageBox* RootView::messageBox(const QString& objectName, const QString& text, std::function<void()> closed) {
  auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quorvane"), QString(), QMessageBox::NoButton, this);
  box->setObjectName(objectName);
  box->addButton(localized(QStringLiteral("OK")), QMessageBox::AcceptRole);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // However the box goes, the message goes with it.
  connect(box, &QDialog::finished, this, std::move(closed));
  box->setText(text);
  // The window's own alert, sized to its text; a close of the window dismisses it (MainWindow).
  openWindowAlert(*box, this);
  return box;
}

// An equal request keeps the open sheet, and a different one replaces it. An empty request leaves
// an open sheet alone, unlike the message boxes, which close when their field is emptied.
void RootView::presentPostSheet() {
  const std::optional<SocialPostRequest>& request = engine_.takes().socialPost();
  if (!request || (postSheet_ && postSheet_->request() == *request)) return;
  if (postSheet_) postSheet_->close();
  postSheet_ = new PostToSocialView(
      *request, DrovikService::shared(),
      {titleBar_->openSettings(), [this](const QString& message) { engine_.setErrorMessage(message); }}, this);
  postSheet_->setAttribute(Qt::WA_DeleteOnClose);
  // The handler holds this particular sheet, since postSheet_ names whichever sheet was opened
  // last.
  PostToSocialView* sheet = postSheet_;
  connect(sheet, &QDialog::finished, this, [this, sheet] {
    TakeControl& takes = engine_.takes();
    // Clears the request only if it is still the one this sheet was made for. When request B
    // replaces A, closing A's sheet runs this with B already in the engine; without the comparison
    // B would be wiped before its own sheet is used.
    if (takes.socialPost() && *takes.socialPost() == sheet->request()) takes.setSocialPost(std::nullopt);
  });
  openWindowAlert(*sheet, this);
}

// Follows the same scheme as presentPostSheet(): an equal dialog keeps its sheet, a different one
// replaces it, and an empty one leaves the sheet alone.
void RootView::presentProjectSheet() {
  const std::optional<ProjectDialog>& dialog = engine_.projects().projectDialog();
  if (!dialog || (projectSheet_ && projectSheet_->dialog() == *dialog)) return;
  if (projectSheet_) projectSheet_->close();
  projectSheet_ = new ProjectDialogView(engine_.projects(), engine_.status(), [this] { return engine_.isBusy(); }, *dialog, this);
  projectSheet_->setAttribute(Qt::WA_DeleteOnClose);
  ProjectDialogView* sheet = projectSheet_;
  connect(sheet, &QDialog::finished, this, [this, sheet] {
    // An empty optional never equals a value, so this one comparison covers both a cleared dialog
    // and one that has been replaced.
    if (engine_.projects().projectDialog() == sheet->dialog()) engine_.projects().setProjectDialog(std::nullopt);
  });
  openWindowAlert(*sheet, this);
}

}  // namespace qv
