/*
 * Drives the running studio through its windows, sheets, menus and alerts and hands those it can
 * bring up to a callback, with an engine, a fake video project service and a planted take behind
 * them. SetUp() lays that ground, startIn() picks the language and opens the main window, and
 * walk() then goes through the list from stops(): bring, settle, call back, leave. The stops are
 * closures that run long after the list is built, so they look up windows and engine state at that
 * moment. They share one main window and one settings window, which is why the bringing helpers
 * first reject dialogs left open by an earlier stop.
 */
#include "WalkFixture.h"

#include "V4l2Fixtures.h"
#include "app/AppDelegate.h"
#include "app/MainWindow.h"
#include "app/controls/Segmented.h"
#include "app/dock/RecordCard.h"
#include "app/editorui/EditorInspector.h"
#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/ExportSheet.h"
#include "app/editorui/TakesList.h"
#include "app/golive/StreamSetupView.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/InspectorView.h"
#include "app/library/LibraryView.h"
#include "app/library/ProjectDialogView.h"
#include "app/presenter/DrawOverlay.h"
#include "app/presenter/RemotePanel.h"
#include "app/presenter/RemoteTiles.h"
#include "app/presenter/TeleprompterWindow.h"
#include "app/presenter/TimerPanel.h"
#include "app/root/RootView.h"
#include "app/root/TitleBar.h"
#include "app/settings/SettingsEnvironment.h"
#include "app/settings/SettingsSidebarRow.h"
#include "app/settings/SettingsWindow.h"
#include "app/shell/ApplicationLanguage.h"
#include "capture/FileCamera.h"
#include "capture/V4l2FormatTable.h"
#include "drovik/DrovikClient.h"
#include "drovik/DrovikService.h"
#include "inspector/InspectorTab.h"
#include "engine/DrawingTools.h"
#include "engine/TeleprompterController.h"
#include "engine/MeetingTimer.h"
#include "engine/ProjectControl.h"
#include "presenter/Teleprompter.h"
#include "model/SettingsPage.h"
#include "outputs/CameraExtensionManager.h"
#include "outputs/VirtualCameraConnection.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"
#include "reelyard/DrovikFactoryStore.h"
#include "support/FakeReelyard.h"
#include "support/LibraryTakes.h"
#include "support/VirtualCameraPeer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace qv::walk {
namespace {

using namespace std::chrono_literals;

// What holds the input now: the open popup, the modal window, the active window.
QString inFront() {
  const auto named = [](QWidget* w) { return w ? test::widgetPath(*w) : QStringLiteral("none"); };
  return QStringLiteral("popup %1, modal %2, active %3")
      .arg(named(QApplication::activePopupWidget()), named(QApplication::activeModalWidget()),
           named(QApplication::activeWindow()));
}

}  // namespace

// A null, hidden or disabled widget is passed over without a failure, so a caller that needs the
// click to work polls for its effect afterwards, as studioTab() and inspectorTab() do.
void click(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled()) QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

WalkFixture::WalkFixture() = default;
WalkFixture::~WalkFixture() = default;

// The base class goes first because the steps after it reach into engine().
void WalkFixture::SetUp() {
  StudioWindowFixture::SetUp();
  // The presenter's panels as the application gives them to the engine.
  engine().timer().setPanel(std::make_unique<TimerPanel>(engine().timer(), engine().document(), engine().status()));
  engine().setTeleprompter(studioTeleprompter(engine()));
  engine().drawing().setOverlay(std::make_unique<DrawOverlay>(Teleprompter::monotonicSeconds));
  remote_ = std::make_unique<RemotePanelController>(engine().status(), engine().document(), engine().actions());
  cameraDaemon_ = std::make_unique<test::VirtualCameraPeer>(VirtualCameraConnection::socketPath());
  serveVideoProjects();
  // 4 March 2026, 09:05: a date each language writes its own way.
  // In the project the studio opens at first, so the editor lists it too.
  ASSERT_FALSE(test::makeLibraryTake(QStringLiteral("Untitled"), QStringLiteral("Take 1"),
                                     QDateTime(QDate(2026, 3, 4), QTime(9, 5)), 4, {"red", "blue"})
                   .isEmpty());
}

// Runs against the order of setting up: the settings window, whose environment came from the
// engine, and the remote, which was built on the engine's parts, go before the base class tears
// down. Signing out comes while the fake service still exists, and the language goes back to
// English so that the next test does not start in this one's.
void WalkFixture::TearDown() {
  settings_.reset();
  signOut();
  installTranslator(AppLanguage::english);
  remote_.reset();
  StudioWindowFixture::TearDown();
  reelyard_.reset();
  cameraDaemon_.reset();
  setTranslationsFolder({});
}

// Puts the fake service in place of the real one: its projects are filled in first, then its
// address is stored where the client reads its base URL, and the test begins signed out.
void WalkFixture::serveVideoProjects() {
  using Json = nlohmann::ordered_json;
  reelyard_ = std::make_unique<test::FakeReelyard>();
  // Workspaces and accounts are answered with empty lists here; nullopt for any other path means
  // this hook gives no answer of its own.
  reelyard_->before = [](const test::RecordedRequest& r) -> std::optional<test::FakeReply> {
    if (r.path() == QLatin1String("/v1/workspaces")) return test::FakeReply{200, R"({"workspaces":[]})"};
    if (r.path() == QLatin1String("/v1/accounts")) return test::FakeReply{200, "[]"};
    return std::nullopt;
  };
  // A project waiting for its footage, linked to the project of the walk's take,
  // with a scene whose title has an ampersand; and one of each other status.
  reelyard_->addProject({}, {{"id", "launch"}, {"name", "Spring launch"}, {"status", "awaiting_input"}},
                        Json::array({{{"id", "s1"}, {"position", 1}, {"title", "Intro"}, {"narration", "Hello there."},
                                      {"direction", "Smile at the camera."}, {"durationSeconds", 30}},
                                     {{"id", "s2"}, {"position", 2}, {"title", "Q&A"}, {"narration", "Ask me anything."},
                                      {"durationSeconds", 45}},
                                     {{"id", "s3"}, {"position", 3}, {"title", "Wrap-up"}, {"narration", "Goodbye."}}}),
                        {{"nodes", Json::parse(R"([{"code":"RECORDING_REQUIRED"}])")}});
  // The status serves as the id and as the end of the name, so "draft" becomes "Sample draft";
  // videoProjectTexts() lists these names and has to change with them.
  for (const char* status : {"draft", "queued", "running", "completed", "failed"})
    reelyard_->addProject({}, {{"id", status}, {"name", std::string("Sample ") + status}, {"status", status}},
                          Json::array({{{"id", "s1"}, {"position", 1}, {"durationSeconds", 20}}}));
  reelyard_->advance = false;
  UserDefaults::standard().setString(QString::fromLatin1(DrovikClient::baseURLKey), reelyard_->apiBase());
  UserDefaults::standard().setMap(QString::fromLatin1(DrovikFactoryStore::linksKey),
                                  {{QStringLiteral("launch"), QStringLiteral("Untitled")}});
  signOut();
}

// The names, scene titles, narrations and directions planted by serveVideoProjects(), repeated by
// hand: a text altered there must be altered here too.
QStringList WalkFixture::videoProjectTexts() {
  return {QStringLiteral("Spring launch"), QStringLiteral("Sample draft"), QStringLiteral("Sample queued"),
          QStringLiteral("Sample running"), QStringLiteral("Sample completed"), QStringLiteral("Sample failed"),
          QStringLiteral("Intro"), QStringLiteral("Q&A"), QStringLiteral("Wrap-up"), QStringLiteral("Hello there."),
          QStringLiteral("Smile at the camera."), QStringLiteral("Ask me anything."), QStringLiteral("Goodbye.")};
}

// Returns at once when a key is already held. Otherwise it connects with the fake's key and
// reports whether the service holds one at the end, so a refused key and a wait that ran out both
// come back as false.
bool WalkFixture::signIn() {
  DrovikService& service = DrovikService::shared();
  if (service.hasKey()) return true;
  bool done = false;
  service.connectKey(QString::fromLatin1(test::FakeReelyard::key), [&] { done = true; });
  // Both conditions are needed: the callback tells that the key was dealt with, while the loading
  // flag tells that the service has finished fetching, so a caller does not look at a half-filled
  // list.
  test::pollUntil([&] { return done && !service.isLoading(); }, 10s);
  return service.hasKey();
}

// Does nothing without a key, so SetUp() and TearDown() can both call it whatever the test did in
// between.
void WalkFixture::signOut() {
  if (DrovikService::shared().hasKey()) DrovikService::shared().disconnectKey();
}

std::shared_ptr<CameraExtensionManager> WalkFixture::extensionManager() {
  // This machine's, but for the kernel's part: told as loaded while a stop wants
  // the virtual camera on. Its one approval is never asked for here.
  CameraExtensionManager::Probes probes = CameraExtensionManager::Probes::system();
  // The lambda copies the pointer, not the flag behind it, so a later change of cameraInstalled_
  // shows in a manager that was made earlier. The two probes below share this lambda and so the
  // three answers cannot disagree.
  probes.moduleLoaded = [installed = cameraInstalled_] { return *installed; };
  probes.labelledDevice = probes.moduleLoaded;
  probes.loadsAtStart = probes.moduleLoaded;
  probes.daemonAnswers = [] { return VirtualCameraSink::findDevice(); };
  // Neither runner executes its command. The first reports -1 through a zero timer, so its
  // callback arrives from the event loop after the call has returned, as a real process's end
  // would; the second answers false directly.
  return std::make_shared<CameraExtensionManager>(
      probes, [](const CameraExtensionManager::Command&, std::function<void(int)> done) { QTimer::singleShot(0, [done] { done(-1); }); },
      [](const CameraExtensionManager::Command&) { return false; });
}

// The order matters: the folder must be set before a translator is loaded from it, and the
// translator installed before the window opens, so that its texts are built in the wanted
// language.
void WalkFixture::startIn(AppLanguage language) {
  setTranslationsFolder(QStringLiteral(QV_TRANSLATIONS_BUILT));
  apply(language);
  installTranslator(currentAppLanguage());
  openMainWindow();
}

std::vector<std::shared_ptr<CameraDevice>> WalkFixture::cameras() {
  // A file camera offering what a laptop's webcam was recorded offering, so the
  // format menus have their entries.
  const QString clip = clipDir_.filePath(QStringLiteral("laptop.mkv"));
  // The clip is one second of plain green, made with ffmpeg on the first call and reused while the
  // file exists. Without ffmpeg the expectation fails, but the camera is still returned.
  if (!QFile::exists(clip))
    EXPECT_EQ(QProcess::execute(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                                           "color=c=green:size=160x120:rate=15", "-t", "1", clip}),
              0);
  return {std::make_shared<FileCamera>(QStringLiteral("file:laptop"), QStringLiteral("Laptop"), clip,
                                       deviceFormats(test::loadFormatTable(QStringLiteral("webcam-laptop"))))};
}

// The number is used both as a MainTab value and as the index of the segment to click, so the two
// orders must agree. The main window is returned even if the tab has not changed after two
// seconds; the wait itself reports nothing.
QWidget* WalkFixture::studioTab(int tab) {
  for (QWidget* w : test::shownWindows())
    if (w != &window()) {
      // Rejecting works as a user's cancel. A modal dialog left open would keep the clicks below
      // from reaching the main window.
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    }
  window().raise();
  SegmentedTrack* chooser = window().rootView()->titleBar()->tabChooser();
  if (window().rootView()->tab() != MainTab(tab)) click(chooser->segment(tab));
  test::pollUntil([&] { return window().rootView()->tab() == MainTab(tab); }, 2s);
  return &window();
}

// Opens the settings with a click on the title bar's button, or returns the window that is already
// showing. Null means it did not appear within five seconds.
SettingsWindow* WalkFixture::settings() {
  if (!settings_ || !settings_->isVisible()) {
    // The button's action is replaced by one that keeps the window in settings_, so the fixture
    // owns it and can destroy it before the engine. The window is built on the first opening and
    // shown again on later ones.
    window().rootView()->titleBar()->setOpenSettings([this] {
      if (!settings_) {
        SettingsEnvironment environment = settingsEnvironmentOf(engine());
        // A relaunch would start a second copy of this test.
        environment.relaunch = [] { return false; };
        settings_ = std::make_unique<SettingsWindow>(std::move(environment));
      }
      settings_->open();
    });
    studioTab(int(MainTab::studio));
    click(window().rootView()->titleBar()->settingsButton());
    test::pollUntil([&] { return settings_ && settings_->isVisible(); }, 5s);
    // Visible does not yet mean painted; a caller that reads pixels needs a frame.
    if (settings_) test::waitForFrame(*settings_);
  }
  return settings_ && settings_->isVisible() ? settings_.get() : nullptr;
}

// Null is returned when the studio has no inspector. A tab that is already chosen is not clicked
// again, and a tab that fails to come up within two seconds still yields the inspector.
QWidget* WalkFixture::inspectorTab(InspectorTab tab) {
  studioTab(int(MainTab::studio));
  auto* inspector = find<InspectorView>(window());
  if (!inspector) return nullptr;
  if (inspector->tab() != tab) click(inspector->tabButton(tab));
  test::pollUntil([&] { return inspector->tab() == tab; }, 2s);
  return inspector;
}

std::vector<Stop> WalkFixture::stops() {
  // The pickers, sheets and panels first: once the studio's every control was
  // tried, a click on a picker's tile, the shape menu or the new-gradient tile
  // opens nothing here (not seen by hand; the studio suites open them after clicks).
  std::vector<Stop> all = sheetStops();
  for (Stop& stop : studioStops()) all.push_back(std::move(stop));
  return all;
}

// Builds the list without opening anything. The closures given first bring a stop up and return
// its root widget, or null if that failed; those given second put it away. The order is the order
// of the walk, so a stop must leave the window in a state from which the next can start.
std::vector<Stop> WalkFixture::studioStops() {
  std::vector<Stop> all;
  // The tool row's presenter tools stay on after their one click: put off again as
  // a user presses them again, so no drawing layer holds the pointer afterwards.
  all.push_back({QStringLiteral("studio"), [this] { return studioTab(int(MainTab::studio)); }, [this] {
                   // Each tool is asked first, because the toggles would switch on a laser or
                   // spotlight that is off.
                   DrawingTools& tools = engine().drawing();
                   if (tools.drawOn()) tools.stop();
                   if (tools.laserOn()) tools.toggleLaser();
                   if (tools.spotlightOn()) tools.toggleSpotlight();
                   if (engine().teleprompter() && engine().teleprompter()->isVisible()) engine().teleprompter()->hide();
                 }});
  for (InspectorTab tab : allInspectorTabs)
    all.push_back({QStringLiteral("studio inspector: ") + rawValue(tab), [this, tab] { return inspectorTab(tab); }});
  const QList<QAction*> menus = window().menuBar()->actions();
  for (QAction* entry : menus) {
    // A menu bar entry without a menu acts by itself and has nothing to open.
    if (!entry->menu()) continue;
    // The menu may be deleted between this listing and its visit; the guarded pointer then reads
    // as null, and the stop is reported as not brought up instead of touching freed memory.
    QPointer<QMenu> menu = entry->menu();
    all.push_back({QStringLiteral("menu: ") + QString(entry->text()).remove(QLatin1Char('&')), [this, menu]() -> QWidget* {
                     if (!menu) return nullptr;
                     // popup() returns at once, whereas exec() would hold the walk here until the
                     // menu closed.
                     if (!menu->isVisible()) menu->popup(window().mapToGlobal(QPoint(40, 40)));
                     test::pollUntil([&] { return menu->isVisible(); }, 2s);
                     return menu;
                   },
                   [menu] {
                     if (menu) menu->close();
                   }});
  }
  all.push_back({QStringLiteral("go-live sheet"),
                 [this]() -> QWidget* {
                   studioTab(int(MainTab::studio));
                   // Opened through the engine's state, with no click; the wait covers the time
                   // until the sheet follows it.
                   engine().liveStream().setShowSetup(true);
                   test::pollUntil([] { return shownWindow<StreamSetupView>() != nullptr; }, 5s);
                   QWidget* sheet = shownWindow<StreamSetupView>();
                   if (sheet) test::waitForFrame(*sheet);
                   return sheet;
                 },
                 [this] {
                   engine().liveStream().setShowSetup(false);
                   // Waits for the sheet to be gone, so that the next stop does not find it still
                   // in front.
                   test::pollUntil([] { return !shownWindow<StreamSetupView>(); }, 2s);
                 }});
  // Shared by the editor, its inspector tabs and the export sheet. It brings up the edit tab and,
  // unless a timeline is already there, opens a take, so later stops go on with the one opened
  // first. The closures below copy this lambda, since it must outlive this function.
  auto editor = [this]() -> EditorView* {
    // An open export sheet is spared, so the export stop can reuse it when it is brought up again.
    for (QWidget* w : test::shownWindows())
      if (w != &window() && !qobject_cast<ExportSheet*>(w))
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    if (window().rootView()->tab() != MainTab::edit) click(window().rootView()->titleBar()->tabChooser()->segment(int(MainTab::edit)));
    auto* view = find<EditorView>(window());
    if (!view || !test::pollUntil([&] { return view->isVisible(); }, 2s)) return nullptr;
    // The take of the library, opened from the list as a user opens it.
    if (!view->timeline()) {
      // The list can fill after the view shows. If it stays empty for five seconds nothing is
      // clicked, and the view comes back without a timeline once the next wait has run out.
      test::pollUntil([&] { return !view->takesList()->rows().isEmpty(); }, 5s);
      if (!view->takesList()->rows().isEmpty()) click(view->takesList()->rows().first());
      test::pollUntil([&] { return view->timeline() && view->timeline()->isVisible(); }, 10s);
    }
    return view;
  };
  all.push_back({QStringLiteral("editor"), [editor]() -> QWidget* { return editor(); }});
  for (EditorInspectorTab tab : allEditorInspectorTabs) {
    all.push_back({QStringLiteral("editor inspector: ") + editorInspectorTabTitle(tab), [editor, tab]() -> QWidget* {
                     EditorView* view = editor();
                     if (!view) return nullptr;
                     EditorInspector* inspector = view->inspector();
                     if (!inspector) return nullptr;
                     if (inspector->tab() != tab) click(inspector->tabButton(tab));
                     test::pollUntil([&] { return inspector->tab() == tab; }, 2s);
                     return inspector;
                   }});
  }
  all.push_back({QStringLiteral("export sheet"),
                 [editor]() -> QWidget* {
                   EditorView* view = editor();
                   if (!view) return nullptr;
                   // A sheet that already exists is reused, so bringing the stop up twice does not
                   // open a second one.
                   if (!view->exportSheet()) view->openExportSheet();
                   test::pollUntil([&] { return view->exportSheet() && view->exportSheet()->isVisible(); }, 5s);
                   return view->exportSheet();
                 },
                 [this] {
                   if (auto* sheet = shownWindow<ExportSheet>()) sheet->reject();
                 }});
  all.push_back({QStringLiteral("library"), [this]() -> QWidget* {
                   studioTab(int(MainTab::library));
                   auto* library = find<LibraryView>(window());
                   // Complete cards alone are not enough, as an empty library could count as
                   // complete; the planted take has to show as a card as well.
                   test::pollUntil([&] { return library && library->cardsComplete() && !library->cards().empty(); }, 10s);
                   return library;
                 }});
  for (SettingsPage page : allCases<SettingsPage>()) {
    all.push_back({QStringLiteral("settings: ") + QString::fromLatin1(QByteArrayView(rawValue(page))),
                   [this, page]() -> QWidget* {
                     SettingsWindow* s = settings();
                     if (!s) return nullptr;
                     // Dialogs opened from an earlier page are rejected, while the settings window
                     // itself is spared because the pages share it.
                     for (QWidget* w : test::shownWindows())
                       if (w != s && w != &window())
                         if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                     if (s->shownPage() != page)
                       for (SettingsSidebarRow* row : s->rows())
                         if (row->page() == page) click(row);
                     test::pollUntil([&] { return s->shownPage() == page; }, 2s);
                     return s;
                   },
                   [this, page] {
                     // The window stays open from page to page and is closed after the permissions
                     // page; if another page followed, settings() would open it anew.
                     if (page == SettingsPage::permissions && settings_) settings_->close();
                   }});
  }
  // The raise closure is what marks an alert: walk() tests for it and then uses neither bring nor
  // leave, so those two are mere fillers here.
  for (const Alert& alert : alerts()) {
    all.push_back({QStringLiteral("alert: ") + alert.name, [this] { return studioTab(int(MainTab::studio)); }, [] {},
                   alert.raise});
  }
  return all;
}

QStringList WalkFixture::notVisited() { return {}; }

void WalkFixture::walk(const std::function<void(const Stop&, QWidget&)>& seen) {
  for (const Stop& stop : stops()) {
    // Written before the stop is tried, so if the walk hangs or crashes the last such line names
    // the place.
    std::fprintf(stderr, "walk: at %s\n", qPrintable(stop.name));
    if (stop.raise) {
      studioTab(int(MainTab::studio));
      Alert alert{stop.name, stop.raise};
      // An alert is read from inside whileShown(), while it is up, rather than after a call that
      // returned its window.
      whileShown(alert, [&](QWidget& shown) { seen(stop, shown); });
      continue;
    }
    QWidget* root = stop.bring();
    if (!root) {
      // The failure does not end the test, so one missing window does not hide the findings of the
      // rest. Leave is not called for a stop that never came up.
      ADD_FAILURE() << stop.name.toStdString() << " could not be brought up; " << inFront().toStdString();
      continue;
    }
    // Lets pending layout and painting finish before the callback looks; the shorter wait after
    // leaving lets the closing take effect before the next stop.
    walk::settleEvents(80);
    seen(stop, *root);
    stop.leave();
    walk::settleEvents(30);
  }
}

// Tells why a control must not be pressed during the walk; an empty string means that it may be.
// The checks look at the control's window or its ancestors, so a control deep inside a record card
// is found as well.
QString WalkFixture::skipReason(QWidget& control) {
  // A take recorded here would outlive the walk; the recording suites press it.
  for (QWidget* w = &control; w; w = w->parentWidget())
    if (dynamic_cast<RecordCard*>(w)) return QStringLiteral("starts a take");
  // An export runs long past the walk; the export suites press it.
  if (auto* sheet = dynamic_cast<ExportSheet*>(control.window()); sheet && &control == static_cast<QWidget*>(sheet->exportButton()))
    return QStringLiteral("starts an export");
  // The walk's one take stays for the stops after; the library suites trash one.
  if (auto* box = qobject_cast<QMessageBox*>(control.window()); box && box->objectName() == QLatin1String("trashTake"))
    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && box->buttonRole(button) == QMessageBox::DestructiveRole)
      return QStringLiteral("moves the take to the Trash");
  // The remote's titled buttons record, pause and stop a take; the compact stop
  // is brought up with its chevron.
  if (auto* button = dynamic_cast<RemoteButton*>(&control)) {
    // A remote button with a title is skipped whatever the title says. One without a title is
    // known by its accessible name, compared in the current language, so the check holds in a
    // translated walk too.
    if (!button->text().isEmpty()) return QStringLiteral("starts or ends a take");
    if (button->accessibleName() == localized(QStringLiteral("Collapse remote"))) return QStringLiteral("the compact remote's stop presses it");
  }
  // Making, saving as or renaming a project leaves the walk's project; the project suites do it.
  if (auto* sheet = dynamic_cast<ProjectDialogView*>(control.window());
      sheet && (&control == static_cast<QWidget*>(sheet->confirmButton()) || &control == static_cast<QWidget*>(sheet->nameField())))
    return QStringLiteral("changes the project");
  return {};
}

// Prints one line of counts for each row with the totals beneath, then the findings in full, each
// led by its window's name so that it can be traced back to the table.
void WalkFixture::print(const std::vector<Row>& rows, const QString& heading) {
  int controls = 0, texts = 0, findings = 0;
  std::printf("\n%s\n%-44s %9s %7s %9s\n", qPrintable(heading), "window", "controls", "texts", "findings");
  for (const Row& r : rows) {
    std::printf("%-44s %9d %7d %9d\n", qPrintable(r.window), r.controls, r.texts, int(r.findings.size()));
    controls += r.controls;
    texts += r.texts;
    findings += int(r.findings.size());
  }
  std::printf("%-44s %9d %7d %9d\n", "total", controls, texts, findings);
  for (const Row& r : rows)
    for (const QString& f : r.findings) std::printf("  %s: %s\n", qPrintable(r.window), qPrintable(f));
  // Output to a pipe or file is buffered; flushing puts the table out now, ahead of what the test
  // writes to stderr next.
  std::fflush(stdout);
}

}  // namespace qv::walk
