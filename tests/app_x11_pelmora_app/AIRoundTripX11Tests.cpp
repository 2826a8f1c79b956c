// Settings → AI of the real `quorvane` program, driven with xdotool and read
// from screenshots, against a fake Pelmora on 127.0.0.1 that the program
// reaches through "pelmoraBaseURL" in its defaults file. A pasted token is
// refused and then accepted; Disconnect forgets it; the browser sign-in goes
// through xdg-open to a browser-like desktop entry, whose callback comes back
// through a second `quorvane` and the single-instance socket. The keyring is a
// private Secret Service, read back with secret-tool.

#include "BrowserDesktop.h"
#include "StudioApp.h"
#include "engine/HotkeyCenter.h"
#include "model/SettingsPage.h"
#include "pelmora/PelmoraClient.h"
#include "pelmora/PelmoraService.h"
#include "platform/UserDefaults.h"
#include "support/FakePelmora.h"
#include "support/SecretTool.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

// The light look's colours the page is read by.
constexpr QRgb accent = qRgb(0x26, 0x70, 0xD6);
constexpr QRgb warning = qRgb(0xD9, 0x3E, 0x22);
constexpr int pageLeft = 230;  // right of the sidebar

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
bool bluish(QRgb p) { return qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20; }
bool ink(QRgb p) { return qGray(p) < 110; }

// The sidebar's rows: 10 inside, 32 high and 2 apart.
int rowMiddle(SettingsPage page) { return 10 + int(page) * 34 + 16; }

// What the AI page shows, read from a shot of the settings window.
struct AIPage {
  std::optional<QRect> signIn;     // the filled accent button
  std::optional<QPoint> tokenLink;  // the link-drawn button right of it
  std::optional<QPoint> dot;        // the 8 × 8 status dot
  int statusWidth = 0;              // the status text right of the dot
  std::optional<QPoint> disconnect;  // the label of the connected row's button
  bool errorLine = false;           // text in the warning red

  static AIPage read(const QImage& s) {
    AIPage page;
    // The button: the first solid run of 60 accent pixels down the page.
    for (int y = 40; y < 300 && !page.signIn; ++y)
      for (int x = pageLeft, run = 0; x < s.width(); ++x) {
        run = bluish(s.pixel(x, y)) ? run + 1 : 0;
        if (run < 60) continue;
        int right = x, top = y, bottom = y;
        while (right + 1 < s.width() && bluish(s.pixel(right + 1, y))) ++right;
        while (bottom + 1 < s.height() && bluish(s.pixel(x, bottom + 1))) ++bottom;
        page.signIn = QRect(QPoint(x - 59, top), QPoint(right, bottom));
        break;
      }
    if (page.signIn) {
      // The link's accent text in the button's band, past a gap.
      QRect text;
      for (int y = page.signIn->top(); y <= page.signIn->bottom(); ++y)
        for (int x = page.signIn->right() + 4; x < s.width(); ++x)
          if (bluish(s.pixel(x, y))) text |= QRect(x, y, 1, 1);
      if (!text.isEmpty()) page.tokenLink = text.center();
    }
    // The dot: an accent spot whose 8 × 8 box is mostly accent, with no accent 8 to
    // either side, outside the button (whose face is the accent too).
    const QRect button = page.signIn ? page.signIn->adjusted(-4, -4, 4, 4) : QRect();
    for (int y = 40; y < s.height() - 8 && !page.dot; ++y)
      for (int x = pageLeft; x < s.width() - 16; ++x) {
        if (button.contains(x, y) || !near(s.pixel(x, y), accent, 40)) continue;
        int filled = 0;
        for (int dy = -3; dy <= 4; ++dy)
          for (int dx = -3; dx <= 4; ++dx) filled += near(s.pixel(x + dx, y + dy), accent, 60);
        if (filled >= 36 && !bluish(s.pixel(x - 8, y + 1)) && !bluish(s.pixel(x + 9, y + 1))) {
          page.dot = QPoint(x, y + 1);
          break;
        }
      }
    if (page.dot) {
      // Runs of dark text along the dot's band: the first is the status, the last the button's label.
      std::vector<std::pair<int, int>> runs;
      for (int x = page.dot->x() + 8, gap = 1000; x < s.width() - 4; ++x) {
        bool dark = false;
        for (int y = page.dot->y() - 8; y <= page.dot->y() + 8 && !dark; ++y) dark = ink(s.pixel(x, y));
        if (!dark) {
          ++gap;
          continue;
        }
        if (gap > 24) runs.push_back({x, x});
        runs.back().second = x;
        gap = 0;
      }
      if (!runs.empty()) page.statusWidth = runs.front().second - runs.front().first + 1;
      if (runs.size() >= 2) page.disconnect = QPoint((runs.back().first + runs.back().second) / 2, page.dot->y());
    }
    for (int y = 40; y < s.height() && !page.errorLine; ++y)
      for (int x = pageLeft; x < s.width() && !page.errorLine; ++x) page.errorLine = near(s.pixel(x, y), warning, 24);
    return page;
  }
};

// What the application printed so far, for a failure's message.
std::string printed(StudioApp& app) {
  std::string all;
  while (const auto line = app.readLine(200ms)) all += *line + "\n";
  return all;
}

std::optional<QString> keyringToken() { return test::storedSecret(QString::fromLatin1(PelmoraClient::tokenAccount)); }

class AIRoundTripX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    HotkeyCenter::shared().unregisterAll();
    ASSERT_TRUE(scratch.isValid());
    pelmora.otherTokens << pelmora.issuedToken;
    pelmora.rejectOthers = true;  // any other token is answered 401, as the service does
    pelmora.answer = [](const test::ToolCall&) { return test::FakeReply{200, test::modelList({"m-1"})}; };
  }
  void TearDown() override {
    EXPECT_TRUE(pelmora.problems.isEmpty()) << pelmora.problems.join(u'\n').toStdString();
  }

  // The settings window's picture; null while it isn't mapped.
  QImage settingsShot(StudioApp& app) {
    if (!window) window = test::windowNamed("Settings.*");
    if (!window) return {};
    const QString path = QDir(app.home()).filePath(QStringLiteral("settings.png"));
    QFile::remove(path);
    if (!run("import", {"-window", *window, path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  // The first shot in which `good` holds, saved as an artefact; the fake keeps
  // answering meanwhile. Null when none came within `patience`.
  QImage awaitPage(StudioApp& app, const char* name, const std::function<bool(const AIPage&)>& good,
                   AIPage& page, std::chrono::milliseconds patience = 30s) {
    QImage shot;
    const bool seen = test::pollUntil([&] {
      shot = settingsShot(app);
      if (shot.isNull()) return false;
      page = AIPage::read(shot);
      return good(page);
    }, patience);
    QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
    shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/ai-%1.png").arg(QString::fromLatin1(name)));
    return seen ? shot : QImage();
  }
  bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }
  bool click(QPoint at) {
    return xdo({"mousemove", "--window", *window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
  }
  // Keys and text to the settings window's focused control (a bare X server
  // has no window manager to give the window the keyboard).
  bool key(const std::string& keys) { return xdo({"windowfocus", "--sync", *window}) && xdo({"key", keys}); }
  bool type(const std::string& text) {
    return xdo({"windowfocus", "--sync", *window}) && xdo({"type", "--delay", "30", text});
  }

  QTemporaryDir scratch;
  test::FakePelmora pelmora;
  std::optional<std::string> window;
};

TEST_F(AIRoundTripX11, PastedTokenAndBrowserSignInReachTheFakeServiceAndShowOnThePage) {
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  const QString base = pelmora.base() + QStringLiteral("/");
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("light"), [&](const QString& defaults) {
    UserDefaults(defaults).setString(QString::fromLatin1(PelmoraClient::baseURLKey), base);
  });
  // The default browser and the handler of quorvane: links, in the program's own folders.
  test::BrowserDesktop desktop(QStringLiteral(QV_QUORVANE), QStringLiteral(QV_DESKTOP_ENTRY), app.dataHome(),
                               app.configHome());
  ASSERT_TRUE(desktop.ok());
  desktop.allow(true);

  std::string last;
  ASSERT_FALSE(app.awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last).isNull())
      << last;
  ASSERT_TRUE(app.focus());
  // Ctrl+, opens the settings window; a press on AI in its sidebar shows the page, signed out.
  AIPage page;
  for (int attempt = 0; attempt < 3 && !window; ++attempt) {
    ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+comma"}));
    test::pollUntil([&] { return !settingsShot(app).isNull(); }, 20s);
  }
  ASSERT_TRUE(window.has_value()) << "no settings window";
  ASSERT_TRUE(click({100, rowMiddle(SettingsPage::ai)}));
  ASSERT_FALSE(awaitPage(app, "signed-out", [](const AIPage& p) { return p.signIn && p.tokenLink && !p.dot; }, page)
                   .isNull())
      << "no sign-in button and token link";
  EXPECT_TRUE(pelmora.requests.empty()) << "the page sent something of its own";

  // "Use a token instead" shows the field after it; a wrong token, typed and
  // sent with Return, is refused: the sentence in red, the keyring empty.
  ASSERT_TRUE(click(*page.tokenLink));
  ASSERT_TRUE(key("Tab"));
  ASSERT_TRUE(type("wrong-token"));
  ASSERT_TRUE(key("Return"));
  ASSERT_FALSE(awaitPage(app, "token-refused", [](const AIPage& p) { return p.errorLine && p.signIn; }, page).isNull())
      << "no error line after a refused token";
  // The fake answered it 401 without taking it as a call.
  ASSERT_EQ(pelmora.requests.size(), 1u);
  EXPECT_EQ(pelmora.requests[0].path(), "/api/public/mcp");
  EXPECT_EQ(pelmora.requests[0].header("authorization"), "Bearer wrong-token");
  EXPECT_TRUE(pelmora.calls.empty());
  EXPECT_EQ(keyringToken(), std::nullopt);

  // The right token, over the kept text: connected, blue dot, no error, kept in the keyring.
  ASSERT_TRUE(key("ctrl+a"));
  ASSERT_TRUE(type("tok-1"));
  ASSERT_TRUE(key("Return"));
  ASSERT_FALSE(awaitPage(app, "token-connected", [](const AIPage& p) {
                 return p.dot && !p.signIn && !p.errorLine && p.disconnect;
               }, page).isNull())
      << "never connected with a good token";
  ASSERT_EQ(pelmora.calls.size(), 1u);
  EXPECT_EQ(pelmora.calls[0].token, "tok-1");
  EXPECT_EQ(pelmora.calls[0].name, "list_models");
  EXPECT_EQ(keyringToken(), std::optional<QString>(QStringLiteral("tok-1")));
  const int plainStatus = page.statusWidth;  // "Connected": no e-mail comes with a pasted token
  EXPECT_GT(plainStatus, 20);

  // Disconnect forgets it: the sign-in block again, the keyring empty.
  ASSERT_TRUE(click(*page.disconnect));
  ASSERT_FALSE(awaitPage(app, "disconnected", [](const AIPage& p) { return p.signIn && !p.dot; }, page).isNull())
      << "Disconnect didn't bring the sign-in back";
  EXPECT_TRUE(test::pollUntil([] { return !keyringToken().has_value(); }, 10s));

  // The browser sign-in: the page waits, the browser fetches the authorize page
  // and hands its redirect to xdg-open, and a second quorvane brings the callback.
  ASSERT_TRUE(click(page.signIn->center()));
  ASSERT_FALSE(awaitPage(app, "signed-in", [&](const AIPage& p) {
                 return p.dot && !p.signIn && !p.errorLine && p.disconnect && pelmora.exchanges == 1;
               }, page, 90s).isNull())
      << "the browser sign-in never connected; the browser visited " << desktop.visited().join(u' ').toStdString()
      << " and handed on " << desktop.handedOn().join(u' ').toStdString() << "; the application printed:\n"
      << printed(app);
  ASSERT_EQ(desktop.visited().size(), 1);
  EXPECT_TRUE(desktop.visited()[0].startsWith(pelmora.base() + QStringLiteral("/apps/authorize?")));
  ASSERT_EQ(desktop.handedOn().size(), 1);
  EXPECT_TRUE(desktop.handedOn()[0].startsWith(QStringLiteral("quorvane://pelmora/callback?code=")));
  EXPECT_EQ(pelmora.authorizeStates.size(), 1);
  EXPECT_EQ(keyringToken(), std::optional<QString>(pelmora.issuedToken));
  ASSERT_TRUE(test::pollUntil([&] { return pelmora.calls.size() == 2; }, 10s));
  EXPECT_EQ(pelmora.calls[1].name, "list_models");
  EXPECT_EQ(pelmora.calls[1].arguments["modality"], "image");
  EXPECT_EQ(pelmora.calls[1].token, pelmora.issuedToken);
  // With the models the application comes forward as the user left it: the
  // settings window the sign-in started from stays in front of the studio.
  bool inFront = true;
  for (int shot = 0; shot < 10 && inFront; ++shot) {
    AIPage now;
    inFront = !awaitPage(app, "signed-in-front", [](const AIPage& p) { return p.dot && p.disconnect; }, now, 2s).isNull();
    QThread::msleep(300);
  }
  EXPECT_TRUE(inFront) << "the settings window went behind the main window after the sign-in";
  // "Connected as me@pelmora.test" is the longer line once the account's e-mail
  // has come (it may follow the models), and the e-mail is kept.
  EXPECT_FALSE(awaitPage(app, "signed-in-email", [&](const AIPage& p) {
                 return p.dot && p.statusWidth > plainStatus + 60;
               }, page, 10s).isNull())
      << "the status doesn't show the e-mail: " << page.statusWidth << " wide, " << plainStatus << " without it";
  EXPECT_TRUE(test::pollUntil([&] {
    return UserDefaults(app.settingsFile()).string(QString::fromLatin1(PelmoraService::emailKey)) ==
           std::optional<QString>(QStringLiteral("me@pelmora.test"));
  }, 10s));

  EXPECT_TRUE(app.close().has_value());
}

}  // namespace
}  // namespace qv
