#include "app_windows/StudioWindowFixture.h"

#include "app/LinkApprovalDialog.h"
#include "app/MainWindow.h"
#include "app/controls/DynamicColor.h"
#include "app/AppDelegate.h"
#include "app/commands/StudioCommands.h"
#include "app/golive/PlatformTile.h"
#include "app/golive/StreamSetupView.h"
#include "app/root/MainTab.h"
#include "app/root/RootView.h"
#include "app/root/StartupGate.h"
#include "app/scenes/ScenesSection.h"
#include "app/stage/CapturePrompt.h"
#include "capture/CaptureErrors.h"
#include "engine/LinkHandler.h"
#include "inspector/InspectorTab.h"
#include "platform/InfoDictionary.h"
#include "platform/Keychain.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// What the views' own descriptions ask to be shortened, and what lies on the
// picture on purpose.
WindowAuditRules studioRules() {
  WindowAuditRules rules;
  // The picture, its frame, the stage's drag layer, the capture prompt, the
  // performance read-out and the call-playback banner lie on one another.
  rules.layered = {QStringLiteral("qv::ProgramPreview")};
  return rules;
}

std::vector<WindowFault> inStep(const QString& step, std::vector<WindowFault> faults) {
  for (WindowFault& f : faults) f.where = step + QStringLiteral(": ") + f.where;
  return faults;
}

// A fault already seen in an earlier step is told once.
void append(std::vector<WindowFault>& to, std::vector<WindowFault> more) {
  for (WindowFault& f : more) {
    const QString place = f.where.section(QStringLiteral(": "), 1);
    const bool seen = std::any_of(to.begin(), to.end(), [&](const WindowFault& t) {
      return t.where.section(QStringLiteral(": "), 1) == place && t.text == f.text && t.what == f.what;
    });
    if (!seen) to.push_back(std::move(f));
  }
}

// Each platform of the go-live sheet chosen in turn, as a user clicks its tile and
// fills in its server and key: the chosen tile shows its name in the heavier weight
// beside its check mark, and the tiles chosen before keep their marks. The keys are
// taken out of the keyring again afterwards.
std::vector<WindowFault> auditChosenPlatforms(StreamSetupView& sheet, LiveStreamControl& liveStream) {
  std::vector<WindowFault> faults;
  for (const StreamPlatform platform : allCases<StreamPlatform>()) {
    PlatformTile* tile = sheet.tile(platform);
    tile->click();
    if (!sheet.keyField()) sheet.setUseAccount(false);
    for (auto [field, typed] : {std::pair{sheet.serverField(), "rtmp://127.0.0.1/live"}, std::pair{sheet.keyField(), "audit-key"}}) {
      if (!field || !field->text().isEmpty()) continue;
      field->setFocus();
      QTest::keyClicks(field, QString::fromLatin1(typed));
    }
    const QString name = displayName(platform);
    EXPECT_TRUE(pollUntil([&] { return tile->isSelected() && tile->showsCheckMark(); }))
        << name.toStdString() << " never showed chosen with its check mark";
    pollUntil([] { return false; }, 50ms);
    append(faults, inStep(QStringLiteral("go live, %1 chosen").arg(name), auditWidgets(sheet, studioRules())));
  }
  liveStream.flushKeys();
  for (const StreamPlatform platform : allCases<StreamPlatform>()) Keychain::save({}, keychainAccount(platform));
  return faults;
}

void closeWindow(QWidget& window) {
  if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->reject();
  else window.close();
}

}  // namespace

bool waitForFrame(QWidget& window) {
  // Framed once the manager has reparented it and said how thick the frame is;
  // placed once four looks over 300 ms agree (a busy manager moves a new
  // window in more than one step).
  QRect last;
  int same = 0;
  return pollUntil([&] {
    const QRect now = managedFrame(window);
    if (!window.isVisible() || now.isEmpty()) return false;
    same = now == last ? same + 1 : 0;
    last = now;
    if (same < 3) pollUntil([] { return false; }, 100ms);
    return same >= 3;
  });
}

std::vector<QWidget*> shownWindows() {
  std::vector<QWidget*> shown;
  const QList<QWidget*> tops = QApplication::topLevelWidgets();
  for (QWidget* w : tops) {
    const Qt::WindowType type = w->windowType();
    if (w->isVisible() && type != Qt::ToolTip && type != Qt::Popup && !qobject_cast<QMenu*>(w)) shown.push_back(w);
  }
  return shown;
}

void StudioWindowFixture::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
  UserDefaults::standard().setBool(onboardingCompletedKey, true);
  setInfoDictionaryPath(QStringLiteral(QV_BUILT_INFO_JSON));
  // As the application draws itself on every desktop.
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  StudioEngine::Dependencies deps;
  deps.cameraDiscovery = [found = cameras()] { return found; };
  deps.extensionManager = extensionManager();
  deps.loadVisionModels = false;
  deps.watchDevices = false;
  engine_ = std::make_unique<StudioEngine>(std::move(deps));
}

void StudioWindowFixture::TearDown() {
  for (QWidget* w : shownWindows()) {
    if (w != window_.get()) closeWindow(*w);
  }
  window_.reset();
  engine_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  setInfoDictionaryPath({});
}

void StudioWindowFixture::openMainWindow() {
  window_ = std::make_unique<MainWindow>(*engine_);
  new StudioCommands(studioCommandParts(*engine_), window_->menuBar());  // owned by the menu bar
  engine_->links().setApprovalHandler([this](LinkVerb) { return askLinkApproval(window_.get()); });
  window_->show();
  window_->raise();
  window_->activateWindow();
  ASSERT_TRUE(waitForFrame(*window_));
  ASSERT_TRUE(pollUntil([&] { return engine_->sourcesRunning(); }, 60s))
      << "capture never started: " << engine_->errorMessage().value_or(QString()).toStdString();
  // Whatever the start said (no camera here) is read with the alerts.
  engine_->setErrorMessage(std::nullopt);
  pollUntil([] { return false; }, 200ms);
}

std::vector<WindowFault> StudioWindowFixture::auditShown(const QString& step) {
  std::vector<WindowFault> faults;
  for (QWidget* w : shownWindows()) {
    for (auto read : {auditWidgets(*w, studioRules()), auditTitle(*w)}) faults.insert(faults.end(), read.begin(), read.end());
  }
  return inStep(step, std::move(faults));
}

std::vector<StudioWindowFixture::Alert> StudioWindowFixture::alerts() {
  auto* scenes = window_->findChild<ScenesSection*>();
  auto* prompt = window_->findChild<CapturePrompt*>();
  auto menuItem = [this](const QString& title) -> QAction* {
    for (QMenu* menu : window_->menuBar()->findChildren<QMenu*>()) {
      for (QAction* a : menu->actions()) {
        if (QString(a->text()).remove(QLatin1Char('&')) == title) return a;
      }
    }
    return nullptr;
  };
  return {
      {QStringLiteral("No camera found"),
       [this] { engine_->setErrorMessage(captureErrors::noCameraFound().description); }},
      {QStringLiteral("Screen capture needs X11"),
       [this] { engine_->setErrorMessage(captureErrors::screenCaptureNeedsX11().description); }},
      {QStringLiteral("Screen recording help"), [prompt] { prompt->helpButton()->click(); }},
      {QStringLiteral("Save preset"),
       [scenes] { scenes->presetsMenu()->actions().first()->trigger(); }},
      {QStringLiteral("Open a link"), [this] { engine_->links().handle(QStringLiteral("quorvane://record/start")); }},
      {QStringLiteral("About"), [menuItem] {
         // The item reads in the interface's language.
         if (QAction* about = menuItem(localized(QStringLiteral("About Quorvane")))) about->trigger();
       }},
  };
}

void StudioWindowFixture::whileShown(const Alert& alert, const std::function<void(QWidget&)>& seen) {
  const std::vector<QWidget*> before = shownWindows();
  bool done = false;
  QTimer look;
  look.setInterval(20);
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (done) return;
    for (QWidget* w : shownWindows()) {
      if (std::find(before.begin(), before.end(), w) != before.end()) continue;
      // Modal ones run their own loop: everything happens from in there.
      look.stop();
      // A button of the alert may close (and delete) it while it is read.
      QPointer<QWidget> shown(w);
      if (waitForFrame(*w)) seen(*w);
      else ADD_FAILURE() << alert.name.toStdString() << ": its window never got a frame";
      done = true;
      if (shown && shown->isVisible()) closeWindow(*shown);
      return;
    }
  });
  look.start();
  alert.raise();
  EXPECT_TRUE(pollUntil([&] { return done; })) << alert.name.toStdString() << " never showed";
  pollUntil([] { return false; }, 100ms);
}

std::vector<WindowFault> StudioWindowFixture::auditEverything() {
  std::vector<WindowFault> faults;
  append(faults, auditShown(QStringLiteral("studio")));
  for (InspectorTab tab : allInspectorTabs) {
    storeInspectorTab(UserDefaults::standard(), tab);
    pollUntil([] { return false; }, 50ms);
    append(faults, auditShown(QStringLiteral("inspector ") + rawValue(tab)));
  }
  RootView* root = window_->rootView();
  for (auto [tab, name] : {std::pair{MainTab::edit, "edit"}, std::pair{MainTab::library, "library"}}) {
    root->setTab(tab);
    pollUntil([] { return false; }, 50ms);
    append(faults, auditShown(QString::fromLatin1(name)));
  }
  root->setTab(MainTab::studio);

  const QList<QAction*> menus = window_->menuBar()->actions();
  for (QAction* entry : menus) {
    QMenu* menu = entry->menu();
    if (!menu) continue;
    menu->popup(window_->mapToGlobal(QPoint(40, 40)));
    if (!pollUntil([&] { return menu->isVisible(); })) continue;
    pollUntil([] { return false; }, 50ms);
    append(faults, inStep(QStringLiteral("menu ") + entry->text(), auditMenu(*menu)));
    append(faults, inStep(QStringLiteral("menu ") + entry->text(), auditWidgets(*menu, studioRules())));
    menu->close();
  }

  engine_->liveStream().setShowSetup(true);
  EXPECT_TRUE(pollUntil([] {
    const auto shown = shownWindows();
    return std::any_of(shown.begin(), shown.end(), [](QWidget* w) { return qobject_cast<StreamSetupView*>(w); });
  })) << "the go-live sheet never showed";
  for (QWidget* w : shownWindows()) {
    if (qobject_cast<StreamSetupView*>(w)) waitForFrame(*w);
  }
  append(faults, auditShown(QStringLiteral("go live")));
  for (QWidget* w : shownWindows()) {
    if (auto* sheet = qobject_cast<StreamSetupView*>(w)) append(faults, auditChosenPlatforms(*sheet, engine_->liveStream()));
  }
  // Kept to look at: the studio with the sheet over it in this appearance.
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  QGuiApplication::primaryScreen()->grabWindow(0).save(
      QStringLiteral(QV_ARTEFACTS_DIR "/go-live-%1.png")
          .arg(appearanceOf(QGuiApplication::palette()) == Appearance::dark ? QStringLiteral("dark")
                                                                             : QStringLiteral("light")));
  engine_->liveStream().setShowSetup(false);
  pollUntil([] { return false; }, 100ms);

  for (const Alert& alert : alerts()) {
    whileShown(alert, [&](QWidget& shown) {
      append(faults, inStep(alert.name, auditWidgets(shown, studioRules())));
      append(faults, inStep(alert.name, auditTitle(shown)));
    });
  }
  return faults;
}

}  // namespace qv::test
