#include "app/AppDelegate.h"

#include "app/LinkApprovalDialog.h"
#include "app/MainWindow.h"
#include "app/commands/StudioCommands.h"
#include "app/presenter/DrawOverlay.h"
#include "app/presenter/RemotePanel.h"
#include "app/presenter/TeleprompterWindow.h"
#include "app/presenter/TimerPanel.h"
#include "presenter/Teleprompter.h"
#include "app/root/RootView.h"
#include "app/root/TitleBar.h"
#include "app/root/WindowFrame.h"
#include "app/scenes/ScenesSection.h"
#include "app/settings/SettingsOpener.h"
#include "app/settings/SettingsWindow.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StudioView.h"
#include "app/shell/InstanceLink.h"
#include "app/shell/QuitQuestion.h"
#include "editor/EditorModel.h"
#include "engine/DrawingTools.h"
#include "engine/LinkHandler.h"
#include "engine/MeetingTimer.h"
#include "app/settings/NewsService.h"
#include "pelmora/PelmoraService.h"
#include "platform/Localization.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace qv {

StudioCommands::Parts studioCommandParts(StudioEngine& engine) {
  return {engine.status(),   engine.document(), engine.drawing(), engine.liveStream(),
          engine.projects(), engine.timer(),    engine.actions()};
}

std::unique_ptr<Teleprompter> studioTeleprompter(StudioEngine& engine) {
  return makeTeleprompter(engine.document(), [e = &engine] {
    emit e->status().teleprompterChanged();
    emit e->changed();
  });
}

namespace {

// A small window that stays up while the take is written; it can't be closed.
QWidget* makeSavingTakeWindow(QWidget* parent) {
  auto* window = new QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  window->setWindowModality(Qt::ApplicationModal);
  const QString text = localized(QString::fromUtf8("Saving the take…"));
  window->setWindowTitle(text);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(text, window));
  return window;
}

}  // namespace

AppDelegate::AppDelegate(StudioEngine::Dependencies dependencies, QObject* parent)
    : QObject(parent), engine_(std::move(dependencies)) {}

AppDelegate::~AppDelegate() {
  setSettingsOpener({});
  // The window's preview and the remote let go of the engine first.
  settings_.reset();
  remote_.reset();
  delete savingWindow_;
  window_.reset();
}

void AppDelegate::applicationDidFinishLaunching() {
  health_ = std::make_unique<HealthReporter>(diagnostics_, [this](HealthFigures& figures) {
    const PerformanceMonitor::Snapshot& render = engine_.performance();
    figures.droppedFrames = render.dropped;
    figures.renderFps = render.fps;
    figures.renderP95Ms = render.p95Ms;
    figures.outputDrops = render.outputDrops;
    figures.sourceDrops = render.sourceDrops;
  });
  installUncaughtExceptionHandler();
  window_ = std::make_unique<MainWindow>(engine_);
  // Menus, hover helps and the presenter's panels never count as where the user works.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
    if (!focused) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == focused && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) lastActive_ = w;
  });
  StudioCommands::Desktop desktop;
  desktop.quit = [this] { requestQuit(); };
  desktop.openSettings = [this] { openSettings(); };
  commands_ = new StudioCommands(studioCommandParts(engine_), window_->menuBar(), std::move(desktop));  // owned by the menu bar
  window_->rootView()->titleBar()->setOpenSettings([this] { openSettings(); });
  setSettingsOpener([this] { openSettings(); });
  window_->rootView()->studio()->sidebar()->scenes()->setOpenSettings([this] { openSettings(); });
  window_->setCloseHandler([this] { mainWindowCloseRequested(); });
  engine_.links().setApprovalHandler([this](LinkVerb) { return askLinkApproval(window_.get()); });
  // The service is made on first use, so a run that never signs in never asks the keyring.
  engine_.links().setSignInCallbackHandler([this](const QUrl& callback) {
    PelmoraService& pelmora = PelmoraService::shared();
    pelmora.setBringToFront([this] { bringToFront(); });
    pelmora.handleCallback(callback);
  });
  engine_.timer().setPanel(std::make_unique<TimerPanel>(engine_.timer(), engine_.document(), engine_.status()));
  engine_.setTeleprompter(studioTeleprompter(engine_));
  // The drawing window is an X11 one; elsewhere its tools stay disabled, saying why.
  if (qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
    engine_.drawing().setOverlay(std::make_unique<DrawOverlay>(Teleprompter::monotonicSeconds));
  remote_ = std::make_unique<RemotePanelController>(engine_.status(), engine_.document(), engine_.actions());
  NewsService::shared().start();
  // The window's start-up gate starts the engine, at once or when the onboarding closes.
  connect(window_->rootView(), &RootView::engineStarted, this, [this] {
    std::fprintf(stderr, "quorvane: the studio started\n");
    // Links given at launch act once the engine runs, on a later turn.
    QTimer::singleShot(0, this, &AppDelegate::engineStarted);
  });
  connect(window_->rootView(), &RootView::quitRequested, this, &AppDelegate::requestQuit);
  // Only the quit path ends the application, so a take is always saved first.
  qApp->setQuitOnLastWindowClosed(false);
  window_->show();
  // After the window, so its notice has somewhere to appear (a take recovered
  // says more, and replaces it).
  if (const auto notice = crashNoticeOnce()) engine_.takes().setNotice(*notice);
  engine_.takes().recoverUnfinishedTakes();
}

void AppDelegate::engineStarted() {
  engineStarted_ = true;
  const QStringList links = std::exchange(waitingLinks_, {});
  for (const QString& link : links) engine_.links().handle(link);
}

void AppDelegate::openURLs(const QStringList& urls) {
  if (urls.isEmpty()) {
    showMainWindow();
    return;
  }
  if (!engineStarted_) {
    waitingLinks_ += urls;
    return;
  }
  for (const QString& url : urls) engine_.links().handle(url);
}

void AppDelegate::showMainWindow() {
  if (!window_) return;
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void AppDelegate::bringToFront() {
  if (!window_) return;
  QWidget* front = lastActive_ && lastActive_->isVisible() ? lastActive_.data() : window_.get();
  if (front != window_.get() && !window_->isVisible()) window_->show();
  front->show();
  front->raise();
  front->activateWindow();
}

void AppDelegate::openSettings() {
  if (!settings_) {
    SettingsEnvironment environment = settingsEnvironmentOf(engine_);
    QPointer<StudioCommands> commands = commands_;
    environment.checkForUpdates = [commands] {
      if (commands) commands->checkForUpdates();
    };
    if (commands && commands->hasStreamDeckPlugin())
      environment.installStreamDeckPlugin = [commands] {
        if (commands) commands->installStreamDeckPlugin();
      };
    settings_ = std::make_unique<SettingsWindow>(std::move(environment));
  }
  // On the main window's screen, not wherever the desktop puts a new window.
  if (window_) placeOnScreenOf(*settings_, *window_);
  settings_->open();
}

void AppDelegate::mainWindowCloseRequested() {
  if (savingWindow_) return;
  if (!engine_.isBusy()) {
    requestQuit();
    return;
  }
  if (quitQuestion_) {
    quitQuestion_->raise();
    quitQuestion_->activateWindow();
    return;
  }
  const BusyOutputs busy{engine_.isRecording(), engine_.liveStream().isActive(), engine_.virtualCameraOn()};
  quitQuestion_ = askToQuit(window_.get(), busy, [this] { requestQuit(); });
}

void AppDelegate::requestQuit() {
  if (savingWindow_) return;
  if (quitQuestion_) quitQuestion_->close();
  // A take that was just stopped is still being written: quitting now would
  // cut the movie short, so it is waited for as well.
  if (!engine_.isRecording() && !engine_.takes().isFinishingTake()) {
    emit terminateApproved(true);
    return;
  }
  if (engine_.isRecording()) engine_.stopRecording();
  savingWindow_ = makeSavingTakeWindow(window_ && window_->isVisible() ? window_.get() : nullptr);
  savingWindow_->show();
  savingSince_.start();
  savingPoll_ = new QTimer(this);
  connect(savingPoll_, &QTimer::timeout, this, &AppDelegate::checkTakeSaved);
  savingPoll_->start(takeSavePollMilliseconds);
}

void AppDelegate::checkTakeSaved() {
  const bool saved = engine_.takes().waitUntilTakeFinished(std::chrono::milliseconds(0));
  const bool gaveUp = !saved && savingSince_.elapsed() >= takeSaveLimitSeconds * 1000;
  if (!saved && !gaveUp) return;
  savingPoll_->deleteLater();
  savingPoll_ = nullptr;
  if (gaveUp)
    std::fprintf(stderr, "quorvane: %s\n",
                 qPrintable(localized(QStringLiteral("The take wasn't finished after 60 seconds; quitting without it."))));
  emit terminateApproved(saved);
}

}  // namespace qv
