// Settings → AI in a real window on a private X server, with the token in a
// private Secret Service. The clicks are xdotool's; the sign-in page opens
// through xdg-open in a browser-like client, and its callback comes back through
// a second, real `quorvane` that hands it to this running instance over the
// single-instance socket, where the engine's link handler passes it on. On a
// desktop where no browser opens, the page's address shows to be copied.

#include "BrowserDesktop.h"
#include "app/settings/AISettingsPage.h"
#include "app/shell/ApplicationAppearance.h"
#include "app/shell/InstanceLink.h"
#include "engine/LinkHandler.h"
#include "pelmora/PelmoraService.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakePelmora.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

// What a program printed, or nothing when it failed.
std::optional<QString> outputOf(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return std::nullopt;
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString keyringToken() {
  return outputOf(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                                  QString::fromLatin1(Keychain::service), QStringLiteral("user"),
                                                  QString::fromLatin1(PelmoraClient::tokenAccount)})
      .value_or(QString());
}

bool near(QColor c, uint32_t rgb, int tolerance = 10) {
  const QColor want = QColor::fromRgb(rgb);
  return std::abs(c.red() - want.red()) <= tolerance && std::abs(c.green() - want.green()) <= tolerance &&
         std::abs(c.blue() - want.blue()) <= tolerance;
}

class AISettingsX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
    UserDefaults::standard().setString(QString::fromLatin1(PelmoraClient::baseURLKey), pelmora.base() + "/");
    pelmora.otherTokens << pelmora.issuedToken;
    pelmora.rejectOthers = true;
    pelmora.answer = [](const ToolCall&) { return FakeReply{200, modelList({"m-1"})}; };
    ASSERT_TRUE(desktop.ok());
    ASSERT_TRUE(instances.listen(instanceSocketPath()));
    // As the application wires it: links from later launches go to the link
    // handler, which hands sign-in callbacks to the shared service.
    links.setSignInCallbackHandler([](const QUrl& url) { PelmoraService::shared().handleCallback(url); });
    QObject::connect(&instances, &InstanceServer::linksArrived, [this](const QStringList& arrived) {
      for (const QString& link : linksInArguments(arrived)) {
        ++linksArrived;
        links.handle(link);
      }
    });
    qApp->setPalette(lightPalette());
    window.setWindowTitle(QStringLiteral("Quorvane Settings"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new AISettingsPage(PelmoraService::shared(), &window);
    layout->addWidget(page);
    window.setGeometry(40, 40, 640, 460);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  }
  void TearDown() override { EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString(); }

  template <typename T = QWidget> T* find(const char* name) { return page->findChild<T*>(QString::fromLatin1(name)); }

  // A real click at the middle of `w`, as the user makes it.
  bool click(QWidget* w) {
    const QPoint at = w->mapToGlobal(w->rect().center());
    return runProgram({QStringLiteral("xdotool"), QStringLiteral("mousemove"), QStringLiteral("--sync"),
                       QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
  }

  // The window as the X server shows it, saved as an artefact.
  QImage shot(const QString& name) {
    const QString path = QStringLiteral(QV_ARTEFACTS_DIR "/%1.png").arg(name);
    QFile::remove(path);
    if (!runProgram({QStringLiteral("import"), QStringLiteral("-window"), QString::number(window.winId()), path}))
      return {};
    return QImage(path);
  }
  // The first shot within 10 s in which `good` holds; null when none did.
  QImage awaitShot(const QString& name, const std::function<bool(const QImage&)>& good) {
    QImage image;
    pollUntil([&] { return !(image = shot(name)).isNull() && good(image); }, 10s);
    return !image.isNull() && good(image) ? image : QImage();
  }
  QColor dotIn(const QImage& image) {
    QWidget* dot = find("statusDot");
    return image.pixelColor(dot->mapTo(&window, dot->rect().center()));
  }
  // Whether the error line shows text in `rgb`: some pixel of it is that colour.
  bool errorLineIn(const QImage& image, uint32_t rgb) {
    QWidget* line = find("errorLine");
    if (!line->isVisible()) return false;
    const QRect r(line->mapTo(&window, QPoint(0, 0)), line->size());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (near(image.pixelColor(x, y), rgb, 24)) return true;
    return false;
  }

  QTemporaryDir dir;
  FakePelmora pelmora;
  BrowserDesktop desktop{QStringLiteral(QV_QUORVANE), QStringLiteral(QV_DESKTOP_ENTRY)};
  InstanceServer instances;
  LinkHandler links{{}, [](std::function<void()> work) { QTimer::singleShot(0, qApp, std::move(work)); }};
  int linksArrived = 0;
  QWidget window;
  AISettingsPage* page = nullptr;
};

TEST_F(AISettingsX11, SigningInThroughTheBrowserConnectsAndTheDotFollowsTheService) {
  PelmoraService& service = PelmoraService::shared();

  // A refused pasted token stays typed, with the sentence in red, and nothing in the keyring.
  ASSERT_TRUE(click(find("tokenToggle")));
  ASSERT_TRUE(pollUntil([&] { return find("tokenField")->isVisible(); }));
  runProgram({QStringLiteral("xdotool"), QStringLiteral("windowfocus"), QStringLiteral("--sync"),
              QString::number(window.winId())});
  ASSERT_TRUE(click(find("tokenField")));
  ASSERT_TRUE(runProgram({QStringLiteral("xdotool"), QStringLiteral("type"), QStringLiteral("--delay"),
                          QStringLiteral("20"), QStringLiteral("wrong-token")}));
  ASSERT_TRUE(pollUntil([&] { return find<QLineEdit>("tokenField")->text() == "wrong-token"; }));
  ASSERT_TRUE(click(find("connectButton")));
  ASSERT_TRUE(pollUntil([&] { return service.error().has_value() && !service.isChecking(); }, 20s));
  const QString refused = *service.error();
  EXPECT_EQ(refused, QString::fromUtf8("Pelmora didn't accept the token. Create a new one in Pelmora → Settings → MCP."));
  EXPECT_FALSE(awaitShot(QStringLiteral("token-refused-light"), [&](const QImage& i) {
                 return errorLineIn(i, 0xD93E22);
               }).isNull());
  EXPECT_EQ(find<QLineEdit>("tokenField")->text(), "wrong-token");
  EXPECT_EQ(keyringToken(), QString());

  // A callback that comes after Cancel changes nothing.
  ASSERT_TRUE(click(find("signInButton")));
  ASSERT_TRUE(pollUntil([&] { return desktop.visited().size() == 1; }, 30s));
  EXPECT_TRUE(desktop.visited()[0].startsWith(pelmora.base() + "/apps/authorize?"));
  ASSERT_TRUE(find("cancelButton")->isVisible());
  ASSERT_TRUE(click(find("cancelButton")));
  ASSERT_TRUE(pollUntil([&] { return !service.isSigningIn(); }));
  const std::optional<QString> afterCancel = service.error();
  desktop.allow(true);
  ASSERT_TRUE(pollUntil([&] { return linksArrived == 1; }, 60s)) << desktop.handedOn().join(u' ').toStdString();
  desktop.allow(false);
  EXPECT_FALSE(pollUntil([&] { return pelmora.exchanges > 0 || service.hasToken(); }, 1s));
  EXPECT_EQ(service.error(), afterCancel);
  EXPECT_TRUE(find("signInButton")->isVisible());

  // A callback with another state leaves the sign-in waiting.
  ASSERT_TRUE(click(find("signInButton")));
  ASSERT_TRUE(pollUntil([&] { return desktop.visited().size() == 2; }, 30s));
  // The second launch waits for this instance's answer, so the event loop runs meanwhile.
  QProcess second;
  second.start(QStringLiteral(QV_QUORVANE), {QStringLiteral("quorvane://pelmora/callback?code=forged&state=wrong")});
  ASSERT_TRUE(pollUntil([&] { return second.state() == QProcess::NotRunning; }, 30s));
  EXPECT_EQ(second.exitCode(), 0);
  ASSERT_TRUE(pollUntil([&] { return linksArrived == 2; }, 30s));
  EXPECT_FALSE(pollUntil([&] { return pelmora.exchanges > 0 || !service.isSigningIn(); }, 1s));

  // Signed in twice before the browser answers: the first page's callback is ignored.
  service.signIn();
  ASSERT_TRUE(pollUntil([&] { return desktop.visited().size() == 3; }, 30s));
  desktop.allow(true);
  ASSERT_TRUE(pollUntil([&] { return linksArrived == 4 && service.hasToken() && !service.isSigningIn(); }, 60s));
  EXPECT_EQ(pelmora.exchanges, 1);  // the fake checked the verifier against the challenge
  EXPECT_EQ(keyringToken(), pelmora.issuedToken);
  ASSERT_EQ(pelmora.calls.size(), 1u);
  EXPECT_EQ(pelmora.calls[0].name, "list_models");
  EXPECT_EQ(pelmora.calls[0].arguments["modality"], "image");
  EXPECT_EQ(find<QLabel>("statusText")->text(), "Connected as me@pelmora.test");
  EXPECT_FALSE(awaitShot(QStringLiteral("connected-light"), [&](const QImage& i) {
                 return near(dotIn(i), 0x2670D6);
               }).isNull());

  qApp->setPalette(darkPalette());
  EXPECT_FALSE(awaitShot(QStringLiteral("connected-dark"), [&](const QImage& i) {
                 return near(dotIn(i), 0x6BB3FF);
               }).isNull());

  // A failing call elsewhere turns the dot red and shows its sentence.
  pelmora.answer = [](const ToolCall&) { return FakeReply{200, toolText("{\"error\":\"Model catalogue is down\"}", true)}; };
  service.loadModels(PelmoraModality::video, false);
  ASSERT_TRUE(pollUntil([&] { return service.error().has_value(); }, 20s));
  EXPECT_EQ(find<QLabel>("statusText")->text(), "Can't reach Pelmora");
  EXPECT_FALSE(awaitShot(QStringLiteral("error-dark"), [&](const QImage& i) {
                 return near(dotIn(i), 0xFF5B3A) && errorLineIn(i, 0xFF5B3A);
               }).isNull());
  qApp->setPalette(lightPalette());
  EXPECT_FALSE(awaitShot(QStringLiteral("error-light"), [&](const QImage& i) {
                 return near(dotIn(i), 0xD93E22) && errorLineIn(i, 0xD93E22);
               }).isNull());

  ASSERT_TRUE(click(find("disconnectButton")));
  ASSERT_TRUE(pollUntil([&] { return find("signInButton")->isVisible(); }));
  EXPECT_EQ(keyringToken(), QString());
}

TEST_F(AISettingsX11, WithoutABrowserTheSignInShowsItsAddressToCopyAndCanBeCancelled) {
  PelmoraService& service = PelmoraService::shared();
  // A desktop whose opener finds no browser: xdg-open says so and ends.
  const QString tools = dir.filePath(QStringLiteral("no-browser"));
  QDir().mkpath(tools);
  QFile opener(tools + QStringLiteral("/xdg-open"));
  ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
  opener.write("#!/bin/sh\necho 'xdg-open: no method available for opening' \"$1\" >&2\nexit 3\n");
  opener.close();
  opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", tools.toUtf8() + ':' + path);
  const auto shownAddress = [&]() -> QString {
    auto* field = find<QLineEdit>("addressField");
    return field && field->isVisible() ? field->text() : QString();
  };

  // The wait says no browser opened and shows the page's address; Cancel ends it.
  ASSERT_TRUE(click(find("signInButton")));
  ASSERT_TRUE(pollUntil([&] { return !shownAddress().isEmpty(); }, 20s)) << "no address to copy";
  EXPECT_TRUE(shownAddress().startsWith(pelmora.base() + "/apps/authorize?")) << shownAddress().toStdString();
  EXPECT_TRUE(find("cancelButton")->isVisible());
  EXPECT_FALSE(awaitShot(QStringLiteral("no-browser-address"), [&](const QImage& i) {
                 QWidget* field = find("addressField");
                 const QRect r(field->mapTo(&window, QPoint(0, 0)), field->size());
                 return field->isVisible() && r.intersects(i.rect());
               }).isNull());
  ASSERT_TRUE(click(find("cancelButton")));
  ASSERT_TRUE(pollUntil([&] { return !service.isSigningIn() && shownAddress().isEmpty(); }, 10s));
  EXPECT_TRUE(find("signInButton")->isVisible());
  EXPECT_TRUE(desktop.visited().isEmpty()) << "a browser was opened after all";

  // Again: Copy puts the address on the clipboard; opened in a browser
  // elsewhere, its callback signs in.
  ASSERT_TRUE(click(find("signInButton")));
  ASSERT_TRUE(pollUntil([&] { return !shownAddress().isEmpty(); }, 20s)) << "no address to copy";
  const QString address = shownAddress();
  ASSERT_TRUE(click(find("copyAddress")));
  ASSERT_TRUE(pollUntil([&] { return QApplication::clipboard()->text() == address; }, 10s))
      << QApplication::clipboard()->text().toStdString();
  QProcess browser;
  browser.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                         QStringLiteral("-w"), QStringLiteral("%{redirect_url}"), address});
  ASSERT_TRUE(pollUntil([&] { return browser.state() == QProcess::NotRunning; }, 30s));
  const QString callback = QString::fromUtf8(browser.readAllStandardOutput()).trimmed();
  ASSERT_TRUE(callback.startsWith(QStringLiteral("quorvane://pelmora/callback?"))) << callback.toStdString();
  QProcess second;
  second.start(QStringLiteral(QV_QUORVANE), {callback});
  ASSERT_TRUE(pollUntil([&] { return second.state() == QProcess::NotRunning; }, 30s));
  ASSERT_TRUE(pollUntil([&] { return service.hasToken() && !service.isSigningIn(); }, 30s));
  EXPECT_EQ(keyringToken(), pelmora.issuedToken);
  EXPECT_TRUE(pollUntil([&] { return shownAddress().isEmpty(); }, 10s)) << "the address stayed after signing in";
  qputenv("PATH", path);
  ASSERT_TRUE(click(find("disconnectButton")));
  ASSERT_TRUE(pollUntil([&] { return find("signInButton")->isVisible(); }));
}

}  // namespace
}  // namespace qv::test
