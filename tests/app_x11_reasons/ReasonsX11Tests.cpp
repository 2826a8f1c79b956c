// The controls of the running application that can't work on this computer or
// in this build, met as a user meets them on a private X server: the Screen
// tab's iPhone kind, the Stream Deck installers, "Check for Updates…" with and
// without an update feed, and the Permissions page while the sound server hangs.
// Clicks and keys go through xdotool; what the user gets is read from the
// widgets, the stored settings, the feed server's log and shots of the window.
#include "LiveStudioX11.h"

#include "app/commands/StreamDeckInstall.h"
#include "app/controls/Segmented.h"
#include "app/inspector/ScreenSourcePicker.h"
#include "app/settings/AutomationSettings.h"
#include "app/settings/PermissionLine.h"
#include "app/settings/PermissionSettings.h"
#include "app/settings/SettingsSidebarRow.h"
#include "app/settings/SettingsWindow.h"
#include "app/settings/UpdatesSection.h"
#include "inspector/InspectorTab.h"
#include "model/SettingsPage.h"
#include "platform/InfoDictionary.h"
#include "support/MediaWebServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QThreadPool>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace qv {
namespace {

using namespace livestudio;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

bool clickAt(const QWidget& w, QPoint at) {
  const QPoint p = w.mapToGlobal(at);
  return xdo({"mousemove", "--sync", std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
}

// The first widget of type T under `root` for which `matches` holds.
template <typename T>
T* findIn(const QWidget& root, const std::function<bool(T*)>& matches = {}) {
  for (QWidget* w : root.findChildren<QWidget*>())
    if (auto* found = dynamic_cast<T*>(w); found && (!matches || matches(found))) return found;
  return nullptr;
}

// Every alert the application shows, in order, answered as soon as it is read.
class AlertReader {
 public:
  AlertReader() {
    timer_.setInterval(50);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          seen.push_back(box->text() + QLatin1Char('\n') + box->informativeText());
          box->done(0);
        }
    });
    timer_.start();
  }
  std::vector<QString> seen;

 private:
  QTimer timer_;
};

// A sound server that takes connections and never answers them: a client waits
// for it until its own time-out.
class HangingSoundServer {
 public:
  explicit HangingSoundServer(const QString& path) : path_(path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
    listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(fd_, 128) == 0;
  }
  ~HangingSoundServer() {
    if (fd_ >= 0) ::close(fd_);
    QFile::remove(path_);
  }
  bool listening() const { return listening_; }

 private:
  QString path_;
  int fd_ = -1;
  bool listening_ = false;
};

class ReasonsX11 : public LiveStudioX11 {
 protected:
  static QImage shotOf(const QWidget& window) {
    const QString path = dir_->filePath(QStringLiteral("window.png"));
    QFile::remove(path);
    if (!run("import", {"-window", std::to_string(window.winId()), path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  // The settings window, opened with Ctrl+, in the main window when it isn't open.
  static SettingsWindow* openSettings(AppDelegate& delegate) {
    pumpUntil([&] {
      if (delegate.settingsWindow() && delegate.settingsWindow()->isVisible()) return true;
      xdo({"key", "--clearmodifiers", "ctrl+comma"});
      return pumpUntil([&] { return delegate.settingsWindow() && delegate.settingsWindow()->isVisible(); }, 3s);
    }, 30s);
    SettingsWindow* settings = delegate.settingsWindow();
    if (!settings) return nullptr;
    // Beside the main window on the second monitor, where a window manager would put it.
    settings->move(capturedWidth + 200, 120);
    settings->raise();
    pumpUntil([&] { return settings->pos() == QPoint(capturedWidth + 200, 120); }, 5s);
    return settings;
  }
  // Clicks the page's row in the sidebar until the page shows.
  static bool showPage(SettingsWindow& settings, SettingsPage page) {
    return pumpUntil([&] {
      for (SettingsSidebarRow* row : settings.rows())
        if (row->page() == page) clickAt(*row, QPoint(60, row->height() / 2));
      return pumpUntil([&] { return settings.shownPage() == page && settings.pageView()->isVisible(); }, 3s);
    }, 30s);
  }
  // Opens the main window's menu titled `menuTitle`; its item titled `title`.
  static QAction* openMenuItem(MainWindow& window, const QString& menuTitle, const QString& title, QMenu*& menu) {
    menu = nullptr;
    QAction* found = nullptr;
    pumpUntil([&] {
      for (QAction* a : window.menuBar()->actions())
        if (a->menu() && a->text() == menuTitle) {
          menu = a->menu();
          if (!menu->isVisible()) clickAt(*window.menuBar(), window.menuBar()->actionGeometry(a).center());
        }
      return menu && pumpUntil([&] { return menu->isVisible(); }, 3s);
    }, 30s);
    if (!menu) return nullptr;
    for (QAction* a : menu->actions())
      if (a->text() == title) found = a;
    return found;
  }
};

TEST_F(ReasonsX11, ControlsThatCantWorkHereSayWhyAndTheOthersWork) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir home;
  test::PrivateHome privateHome(home.filePath(QStringLiteral("home")));
  UserDefaults::setStandardPath(home.filePath(QStringLiteral("defaults.conf")));
  storeInspectorTab(UserDefaults::standard(), InspectorTab::screen);
  AlertReader alerts;
  AppDelegate delegate(clipEngine());
  StudioEngine& engine = delegate.engine();
  const std::string launched = finishLaunchOnSecondMonitor(delegate);
  ASSERT_TRUE(launched.empty()) << launched;
  MainWindow& window = *delegate.mainWindow();
  ASSERT_TRUE(pumpUntil([&] { return showsProgram(shotOf(window)); }, 60s)) << "the captured window never showed";

  // ---- The Screen tab's iPhone kind: the capture goes on, the tab says why.
  {
    SCOPED_TRACE("the iPhone kind");
    auto* picker = findIn<ScreenSourcePicker>(window);
    ASSERT_TRUE(picker);
    auto* kinds = findIn<SegmentedTrack>(*picker, [](SegmentedTrack* t) { return t->segmentCount() == 4; });
    ASSERT_TRUE(kinds);
    ASSERT_TRUE(pumpUntil([&] { return kinds->isVisible(); }, 30s));
    ASSERT_EQ(engine.settings().captureKind, CaptureKind::display);
    QAbstractButton* phone = kinds->segment(3);
    ASSERT_TRUE(pumpUntil([&] {
      clickAt(*phone, phone->rect().center());
      return pumpUntil([&] { return picker->phoneNote()->isVisible(); }, 3s);
    }, 30s)) << "choosing the iPhone showed no reason";
    EXPECT_EQ(picker->phoneNote()->text(),
              QStringLiteral("No iPhone or iPad can be sent from this computer: it has no iPhone Mirroring and finds no "
                             "phone on a cable. The screen you chose before is still being sent."));
    EXPECT_EQ(kinds->selectedIndex(), 3) << "the selector shows the kind the user chose";
    // A while later nothing has changed behind it: the display is still stored and captured.
    QThread::msleep(1500);
    pumpUntil([] { return false; }, 500ms);
    EXPECT_EQ(engine.settings().captureKind, CaptureKind::display);
    EXPECT_EQ(engine.errorMessage(), std::nullopt);
    EXPECT_TRUE(alerts.seen.empty());
    const QImage shot = shotOf(window);
    shot.save(artefactsDir() + QStringLiteral("/reasons-iphone-kind.png"));
    EXPECT_TRUE(showsProgram(shot)) << "the captured window left the program";
    // Display again: the note goes, the display's tile comes back.
    QAbstractButton* display = kinds->segment(0);
    ASSERT_TRUE(pumpUntil([&] {
      clickAt(*display, display->rect().center());
      return pumpUntil([&] { return !picker->phoneNote()->isVisible(); }, 3s);
    }, 30s));
    EXPECT_EQ(engine.settings().captureKind, CaptureKind::display);
    EXPECT_EQ(kinds->selectedIndex(), 0);
  }

  // ---- Stream Deck: this build ships no plug-in, so both installers are off, saying why.
  ASSERT_TRUE(streamDeckPluginResource().isEmpty()) << "this build ships a plug-in: the case below can't be met";
  const QString noPlugin =
      QStringLiteral("This copy of Quorvane comes without a Stream Deck plugin, so there is nothing to install.");
  const QString noFeed = QStringLiteral("This build isn't connected to the update server.");
  {
    SCOPED_TRACE("the Help menu without a plug-in or a feed");
    QMenu* help = nullptr;
    QAction* install = openMenuItem(window, QStringLiteral("Help"), QStringLiteral("Install Stream Deck Plugin"), help);
    ASSERT_TRUE(install);
    EXPECT_FALSE(install->isEnabled());
    EXPECT_EQ(install->toolTip(), noPlugin);
    EXPECT_TRUE(help->toolTipsVisible());
    QAction* updates = nullptr;
    for (QAction* a : help->actions())
      if (a->text() == QString::fromUtf8("Check for Updates…")) updates = a;
    ASSERT_TRUE(updates);
    EXPECT_FALSE(updates->isEnabled());
    EXPECT_EQ(updates->toolTip(), noFeed);
    // A press on the disabled item does nothing at all.
    clickAt(*help, help->actionGeometry(install).center());
    pumpUntil([] { return false; }, 1s);
    EXPECT_TRUE(alerts.seen.empty());
    xdo({"key", "Escape"});
    pumpUntil([&] { return !help->isVisible(); }, 5s);
  }
  SettingsWindow* settings = openSettings(delegate);
  ASSERT_TRUE(settings) << "no settings window";
  {
    SCOPED_TRACE("the Automation page's Install…");
    ASSERT_TRUE(showPage(*settings, SettingsPage::automation));
    auto* page = findIn<AutomationSettings>(*settings);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->installButton()->isEnabled());
    EXPECT_EQ(page->installButton()->toolTip(), noPlugin);
  }

  // ---- Check for Updates… without a feed: the General page's button is off, its hint says why.
  {
    SCOPED_TRACE("the General page without a feed");
    ASSERT_TRUE(showPage(*settings, SettingsPage::general));
    auto* updates = findIn<UpdatesSection>(*settings);
    ASSERT_TRUE(updates);
    EXPECT_FALSE(updates->checkButton()->isEnabled());
    EXPECT_TRUE(updates->hint()->isVisible());
    EXPECT_EQ(updates->hint()->text(), noFeed);
  }

  // ---- The Permissions page while the sound server hangs: the window keeps answering.
  {
    SCOPED_TRACE("the Permissions page");
    HangingSoundServer hanging(home.filePath(QStringLiteral("hanging-pulse")));
    ASSERT_TRUE(hanging.listening());
    const QByteArray server = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(home.filePath(QStringLiteral("hanging-pulse"))));
    // Qt's own pool as a one-core machine has it: one thread, which Qt's image
    // scaling waits on from the main thread.
    QThreadPool& qtPool = *QThreadPool::globalInstance();
    const int qtThreads = qtPool.maxThreadCount();
    qtPool.setMaxThreadCount(1);
    ASSERT_TRUE(showPage(*settings, SettingsPage::permissions));
    auto* page = findIn<PermissionSettings>(*settings);
    ASSERT_TRUE(page);
    // The longest the main thread went without running its timers, over six
    // seconds of reads that each wait two seconds for the server: a read made
    // on the main thread would hold it that long; a busy machine may add a little.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
      longest = std::max(longest, clock.elapsed() - last);
      last = clock.elapsed();
    });
    beat.start(20);
    bool microphoneRefused = false;
    pumpUntil([&] {
      microphoneRefused = microphoneRefused || !page->line(2)->granted();
      return clock.elapsed() > 6000;
    }, 10s);
    beat.stop();
    qtPool.setMaxThreadCount(qtThreads);
    qputenv("PULSE_SERVER", server);
    if (server.isEmpty()) qunsetenv("PULSE_SERVER");
    EXPECT_TRUE(microphoneRefused) << "the page never read the hanging server";
    EXPECT_LT(longest, 1500) << "the main thread stood still for " << longest << " ms";
    std::printf("  longest pause of the main thread on the Permissions page: %lld ms\n", (long long)longest);
  }

  // ---- Check for Updates… with a feed: both controls check it and say what they found.
  {
    SCOPED_TRACE("with an update feed");
    test::MediaWebServer feedServer;
    ASSERT_TRUE(feedServer.start()) << feedServer.error().toStdString();
    ASSERT_TRUE(feedServer.addBytes(R"j({"version":"9.0","url":"https://example.com/quorvane"})j", QStringLiteral("feed.json")));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(QSslCertificate::fromPath(feedServer.caFile()));
    QSslConfiguration::setDefaultConfiguration(tls);
    // This build's Info.json with the feed in it, as a build made with one would have.
    QFile built(QCoreApplication::applicationDirPath() + QStringLiteral("/../../Info.json"));
    QJsonObject info;
    if (built.open(QIODevice::ReadOnly)) info = QJsonDocument::fromJson(built.readAll()).object();
    info.insert(QStringLiteral("QVShortVersion"), QStringLiteral("0.1.0"));
    info.insert(QStringLiteral("QVUpdateFeedURL"), feedServer.https(QStringLiteral("feed.json")));
    const QString infoPath = home.filePath(QStringLiteral("Info.json"));
    QFile infoFile(infoPath);
    ASSERT_TRUE(infoFile.open(QIODevice::WriteOnly));
    infoFile.write(QJsonDocument(info).toJson());
    infoFile.close();
    setInfoDictionaryPath(infoPath);
    const QString available = QStringLiteral(
        "Quorvane 9.0 is available\nYou have version 0.1.0. Update it with your package manager, or get it from "
        "https://example.com/quorvane");

    ASSERT_TRUE(showPage(*settings, SettingsPage::recording));
    ASSERT_TRUE(showPage(*settings, SettingsPage::general));
    auto* updates = findIn<UpdatesSection>(*settings);
    ASSERT_TRUE(updates);
    EXPECT_TRUE(updates->checkButton()->isEnabled());
    EXPECT_FALSE(updates->hint()->isVisible());
    ASSERT_TRUE(clickAt(*updates->checkButton(), updates->checkButton()->rect().center()));
    ASSERT_TRUE(pumpUntil([&] { return !alerts.seen.empty(); }, 30s)) << "the General page's check said nothing";
    EXPECT_EQ(alerts.seen.front(), available);

    // The menu follows the same feed: the next change of the studio redraws it.
    engine.document().addScene(QStringLiteral("Redraw"));
    window.raise();
    xdo({"windowfocus", "--sync", std::to_string(window.winId())});
    QMenu* help = nullptr;
    QAction* check = openMenuItem(window, QStringLiteral("Help"), QString::fromUtf8("Check for Updates…"), help);
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->isEnabled());
    EXPECT_NE(check->toolTip(), noFeed);
    clickAt(*help, help->actionGeometry(check).center());
    ASSERT_TRUE(pumpUntil([&] { return alerts.seen.size() >= 2; }, 30s)) << "the menu's check said nothing";
    EXPECT_EQ(alerts.seen[1], available);
    int fetched = 0;
    for (const QString& line : feedServer.requestLines()) fetched += line.startsWith(QStringLiteral("GET /feed.json"));
    EXPECT_EQ(fetched, 2) << "each press fetches the feed once";
    setInfoDictionaryPath(QString());
  }
}

}  // namespace
}  // namespace qv
