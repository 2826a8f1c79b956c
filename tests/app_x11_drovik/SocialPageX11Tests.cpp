// Settings → Social in the real `quorvane` on the private X server, against a
// fake Drovik in this process and a private Secret Service: Ctrl+, opens the
// window on the Social page, the key is typed with xdotool, and what the user
// gets is read from the window's pictures, the fake's requests, the settings
// file and the keyring (through secret-tool). Dark: a refused key stays out of
// the keyring with the sentence in red; a key with blanks connects trimmed, its
// account's "Active" shows red beside a blue dot; a workspace is picked from the
// menu; Disconnect forgets the key, and the key row's link hands Drovik's site
// to the browser (an xdg-open that notes it). Light: a failing load turns the dot red,
// Refresh brings it back blue. A server that echoes the key in its error never
// gets it on screen or into the program's output.

#include "StudioApp.h"
#include "app/controls/Palette.h"
#include "app/root/TitleBar.h"
#include "drovik/DrovikClient.h"
#include "engine/HotkeyCenter.h"
#include "model/SettingsPage.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/SecretTool.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::FakeReply;
using test::RecordedRequest;
using test::run;
using test::StudioApp;

struct Look {
  QRgb card, accent, red;
};
// The link's ink in the dark look.
constexpr QRgb linkInk = qRgb(0xB9, 0xDB, 0xFF);
constexpr Look dark{qRgb(0x14, 0x17, 0x1C), qRgb(0x6B, 0xB3, 0xFF), qRgb(0xFF, 0x5B, 0x3A)};
constexpr Look light{qRgb(0xF9, 0xFA, 0xFC), qRgb(0x26, 0x70, 0xD6), qRgb(0xD9, 0x3E, 0x22)};
// The page area of the 720-wide settings window: right of the 210-wide sidebar.
constexpr int kPageLeft = 215;

bool near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The centre of the first solid 3 × 3 block of `rgb` at the leading edge of
// the page's cards, where the status dot starts its row (text is thinner).
std::optional<QPoint> dotOf(const QImage& shot, QRgb rgb) {
  for (int y = 2; y + 2 < shot.height(); ++y)
    for (int x = kPageLeft; x < kPageLeft + 80; ++x) {
      bool solid = true;
      for (int dy = -1; dy <= 1 && solid; ++dy)
        for (int dx = -1; dx <= 1 && solid; ++dx) solid = near(shot.pixel(x + dx, y + dy), rgb, 8);
      if (!solid) continue;
      // The middle of the dot's column of that colour.
      int bottom = y;
      while (bottom + 1 < shot.height() && near(shot.pixel(x, bottom + 1), rgb, 8)) ++bottom;
      return QPoint(x, (y - 1 + bottom) / 2);
    }
  return std::nullopt;
}

// Whether text in `rgb` shows in `area`: some pixel is that colour.
bool inkIn(const QImage& shot, QRect area, QRgb rgb) {
  area &= shot.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (near(shot.pixel(x, y), rgb, 24)) return true;
  return false;
}

// The runs of `y` that are not the card, left to right, from `from`; a run
// that reaches the window's edge is the page beyond the card and is left out.
std::vector<std::pair<int, int>> controlsOnLine(const QImage& shot, int y, int from, QRgb card) {
  std::vector<std::pair<int, int>> runs;
  int start = -1;
  for (int x = from; x < shot.width(); ++x) {
    // Near exact: a white button face is only a shade off the light card.
    const bool isCard = near(shot.pixel(x, y), card, 2);
    if (!isCard && start < 0) start = x;
    if (isCard && start >= 0) {
      // A face's shading may touch the card's colour for a pixel or two.
      if (!runs.empty() && start - runs.back().second <= 4)
        runs.back().second = x - 1;
      else
        runs.emplace_back(start, x - 1);
      start = -1;
    }
  }
  return runs;
}

// The middle of the `fromRight`-th control (0: the last) of the dot's row.
std::optional<QPoint> buttonOnDotRow(const QImage& shot, QPoint dot, QRgb card, int fromRight) {
  std::vector<std::pair<int, int>> wide;
  for (const auto& [a, b] : controlsOnLine(shot, dot.y(), dot.x() + 180, card))
    if (b - a >= 30) wide.emplace_back(a, b);
  if (int(wide.size()) <= fromRight) return std::nullopt;
  const auto& [a, b] = wide[wide.size() - 1 - size_t(fromRight)];
  return QPoint((a + b) / 2, dot.y());
}

// The workspace menu: the first wide control in the rows under the dot's row.
std::optional<QPoint> menuUnderDot(const QImage& shot, QPoint dot, QRgb card) {
  for (int y = dot.y() + 14; y < dot.y() + 60 && y < shot.height(); ++y)
    for (const auto& [a, b] : controlsOnLine(shot, y, dot.x() + 40, card))
      if (b - a >= 60) return QPoint((a + b) / 2, y + 6);
  return std::nullopt;
}

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/social-%1.png").arg(name));
}

QString keyAccount() { return QString::fromLatin1(DrovikClient::keyAccount); }

class SocialPageX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    HotkeyCenter::shared().unregisterAll();
    ASSERT_TRUE(scratch.isValid());
    clip = scratch.filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
    drovik.handler = [this](const RecordedRequest& r) -> FakeReply {
      const bool good = r.header("authorization") == QLatin1String("Bearer dk_good");
      if (r.path() == "/v1/workspaces")
        return good ? FakeReply{200, R"({"workspaces":[{"id":"w1","name":"Team"},{"id":"w2","name":"Home"}]})"}
                    : FakeReply{401, R"({"message":"invalid key"})"};
      if (r.path() == "/v1/accounts") {
        if (!good) return FakeReply{401, R"({"message":"invalid key"})"};
        return accountsReply;
      }
      return FakeReply{404, R"({"message":"no such path"})"};
    };
  }

  // The application, with an xdg-open that notes what it was asked to open;
  // `seed` writes more into the defaults.
  std::unique_ptr<StudioApp> launch(const QString& appearance, const std::function<void(UserDefaults&)>& seed = {}) {
    const QString tools = scratch.filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    QFile fake(tools + QStringLiteral("/xdg-open"));
    EXPECT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(opened()).toUtf8());
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString base = drovik.base() + QStringLiteral("/v1");
    auto app = std::make_unique<StudioApp>(
        std::vector<std::string>{"QV_FILE_CAMERA=" + clip.toStdString(),
                                 "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
        appearance, [base, seed](const QString& file) {
          UserDefaults defaults(file);
          defaults.setString(settingsPageKey, QStringLiteral("social"));
          defaults.setString(QString::fromLatin1(DrovikClient::baseURLKey), base);
          if (seed) seed(defaults);
          defaults.sync();
        });
    std::string last;
    EXPECT_FALSE(app->awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last)
                     .isNull())
        << last;
    return app;
  }

  // Ctrl+, from the main window until the settings window shows; it gets the keyboard.
  bool openSettings(StudioApp& app) {
    if (!app.focus()) return false;
    for (int attempt = 0; attempt < 3 && !window; ++attempt) {
      run("xdotool", {"key", "--clearmodifiers", "ctrl+comma"}, 30s);
      test::pollUntil([&] { return (window = test::windowNamed("Settings.*")).has_value(); }, 20s);
    }
    return window && run("xdotool", {"windowfocus", "--sync", *window}, 30s);
  }

  // The settings window's picture; null while it can't be taken.
  QImage shot() {
    const QString path = scratch.filePath(QStringLiteral("settings.png"));
    QFile::remove(path);
    if (!window || !run("import", {"-window", *window, path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  // The first picture within 30 s in which `check` finds nothing amiss (the fake
  // answers meanwhile); null when none came, with the last finding in `last`.
  QImage awaitShot(const QString& name, const std::function<std::string(const QImage&)>& check) {
    QImage latest;
    last.clear();
    test::pollUntil([&] {
      latest = shot();
      last = latest.isNull() ? "no settings window" : check(latest);
      return last.empty();
    }, 30s);
    keep(latest, name);
    return last.empty() ? latest : QImage();
  }
  bool click(QPoint at) {
    return run("xdotool", {"mousemove", "--window", *window, std::to_string(at.x()), std::to_string(at.y()), "click", "1"},
               30s);
  }
  bool keys(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{"key", "--clearmodifiers"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return run("xdotool", all, 30s);
  }
  bool type(const std::string& text) { return run("xdotool", {"type", "--delay", "30", text}, 30s); }
  // Whether the fake took an account load with this key (and workspace, when given).
  bool accountsAsked(const char* key, std::optional<QString> workspace = std::nullopt) {
    for (const RecordedRequest& r : drovik.requests)
      if (r.path() == "/v1/accounts" && r.header("authorization") == QStringLiteral("Bearer ") + key &&
          (!workspace || r.header("x-acting-workspace-id") == *workspace))
        return true;
    return false;
  }

  QString opened() const { return scratch.filePath(QStringLiteral("opened.txt")); }
  QStringList openedLinks() const {
    QFile file(opened());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
  }

  QTemporaryDir scratch;
  QString clip;
  test::FakeHttpServer drovik;
  FakeReply accountsReply{200, R"([{"id":"a1","platform":"youtube","display_name":"Studio","status":"Active"}])"};
  std::optional<std::string> window;
  std::string last;
};

TEST_F(SocialPageX11, ARefusedKeyIsNotKeptAGoodOneConnectsPicksAWorkspaceAndDisconnects) {
  ASSERT_TRUE(Keychain::save(QString(), keyAccount()));
  auto app = launch(QStringLiteral("dark"));
  ASSERT_TRUE(openSettings(*app)) << "no settings window";
  // Without a key the page shows no dot at all, and the key field has the keyboard.
  ASSERT_FALSE(awaitShot("key-row-dark", [](const QImage& s) -> std::string {
                 return dotOf(s, dark.accent) || dotOf(s, dark.red) ? "a status dot without a key" : "";
               }).isNull()) << last;

  ASSERT_TRUE(type("dk_wrong"));
  ASSERT_TRUE(keys({"Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return accountsAsked("dk_wrong") || !drovik.requests.empty(); }, 30s));
  ASSERT_FALSE(awaitShot("refused-dark", [](const QImage& s) -> std::string {
                 if (dotOf(s, dark.accent) || dotOf(s, dark.red)) return "a status dot after a refused key";
                 return inkIn(s, QRect(kPageLeft, 0, s.width(), s.height()), dark.red) ? "" : "no sentence in red";
               }).isNull()) << last;
  EXPECT_EQ(test::storedSecret(keyAccount()), std::nullopt);

  // The refused key is still in the field: replaced, with blanks around the good one
  // (a Tab would move on to the next control, as it does for every user).
  ASSERT_TRUE(keys({"ctrl+a"}));
  ASSERT_TRUE(type("  dk_good  "));
  ASSERT_TRUE(keys({"Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return accountsAsked("dk_good"); }, 30s)) << "the key was not sent trimmed";
  ASSERT_TRUE(test::pollUntil([&] { return test::storedSecret(keyAccount()) == QStringLiteral("dk_good"); }, 30s));
  QPoint dot;
  QImage connected = awaitShot("connected-dark", [&](const QImage& s) -> std::string {
    const auto blue = dotOf(s, dark.accent);
    if (!blue) return "no blue dot";
    dot = *blue;
    // "Active" in red at the end of the account row, below the dot's row.
    if (!inkIn(s, QRect(s.width() - 160, dot.y() + 40, 150, s.height()), dark.red)) return "no red status";
    if (!buttonOnDotRow(s, dot, dark.card, 1)) return "no Refresh and Disconnect";
    return menuUnderDot(s, dot, dark.card) ? "" : "no workspace menu";
  });
  ASSERT_FALSE(connected.isNull()) << last;

  // The menu: "Drovik default" is chosen (two workspaces); the next entry is "Team".
  ASSERT_TRUE(click(*menuUnderDot(connected, dot, dark.card)));
  QThread::msleep(800);
  ASSERT_TRUE(keys({"Down"}));
  ASSERT_TRUE(keys({"Return"}));
  EXPECT_TRUE(test::pollUntil([&] { return accountsAsked("dk_good", QStringLiteral("w1")); }, 30s))
      << "no account load for the picked workspace";
  EXPECT_TRUE(test::pollUntil([&] {
    return UserDefaults(app->settingsFile()).string(QString::fromLatin1(DrovikClient::workspaceKey)) ==
           std::optional<QString>(QStringLiteral("w1"));
  }, 30s));

  // Disconnect, the last button of the row: no key, no choice, no dot, no error.
  QImage before = awaitShot("picked-dark", [&](const QImage& s) { return dotOf(s, dark.accent) ? "" : "no blue dot"; });
  ASSERT_FALSE(before.isNull()) << last;
  ASSERT_TRUE(click(*buttonOnDotRow(before, *dotOf(before, dark.accent), dark.card, 0)));
  EXPECT_TRUE(test::pollUntil([&] { return !test::storedSecret(keyAccount()).has_value(); }, 30s));
  EXPECT_FALSE(awaitShot("disconnected-dark", [](const QImage& s) -> std::string {
                 if (dotOf(s, dark.accent) || dotOf(s, dark.red)) return "a status dot after Disconnect";
                 return inkIn(s, QRect(kPageLeft, 0, s.width(), s.height()), dark.red) ? "red on the page" : "";
               }).isNull()) << last;
  EXPECT_TRUE(test::pollUntil([&] {
    return !UserDefaults(app->settingsFile()).string(QString::fromLatin1(DrovikClient::workspaceKey)).has_value();
  }, 30s));

  // Back on the key row, its link hands Drovik's web site to the browser.
  const QImage keyRow = awaitShot("key-row-again-dark", [](const QImage& s) { return s.isNull() ? "no shot" : ""; });
  QRect link;
  for (int y = 0; y < keyRow.height(); ++y)
    for (int x = kPageLeft; x < keyRow.width(); ++x)
      if (near(keyRow.pixel(x, y), linkInk, 10)) link |= QRect(x, y, 1, 1);
  ASSERT_FALSE(link.isEmpty()) << "no link on the page";
  ASSERT_LT(link.height(), 20) << "more than the link's one line";
  ASSERT_TRUE(click(link.center()));
  EXPECT_TRUE(test::pollUntil([&] { return !openedLinks().isEmpty(); }, 30s));
  EXPECT_EQ(openedLinks(), QStringList{QStringLiteral("https://drovik.app")});

  EXPECT_TRUE(app->close().has_value());
}

// The box around the page's text in `rgb`; empty when there is none.
QRect inkBox(const QImage& shot, QRgb rgb) {
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = kPageLeft; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), rgb, 24)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(SocialPageX11, AKeyTheServerEchoesInItsErrorIsNeverShown) {
  // Long, so that shown it would fill more than the page's width.
  const std::string secret = "dvk_SECRET-KEY-456-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUV";
  drovik.handler = [](const RecordedRequest& r) {
    const QByteArray echoed = r.header("authorization").toUtf8();
    return FakeReply{403, R"({"message":"Invalid credentials: )" + echoed + R"("})"};
  };
  ASSERT_TRUE(Keychain::save(QString(), keyAccount()));
  auto app = launch(QStringLiteral("dark"));
  ASSERT_TRUE(openSettings(*app)) << "no settings window";
  ASSERT_FALSE(awaitShot("echo-key-row-dark", [](const QImage& s) { return s.isNull() ? "no shot" : ""; }).isNull());
  ASSERT_TRUE(type(secret));
  ASSERT_TRUE(keys({"Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return !drovik.requests.empty(); }, 30s)) << "the key was never sent";
  // The sentence shows in red on one short line: "Invalid credentials: Bearer •••".
  ASSERT_FALSE(awaitShot("echoed-key-dark", [](const QImage& s) -> std::string {
                 const QRect red = inkBox(s, dark.red);
                 if (red.isEmpty()) return "no sentence in red";
                 if (red.height() > 24 || red.width() > 330)
                   return "the red text spans " + std::to_string(red.width()) + " x " + std::to_string(red.height()) +
                          ": more than the sentence without the key";
                 return "";
               }).isNull()) << last;
  EXPECT_TRUE(app->close().has_value());
  while (const auto line = app->readLine(1s)) EXPECT_EQ(line->find("SECRET-KEY"), std::string::npos) << *line;
}

TEST_F(SocialPageX11, AFailingLoadTurnsTheDotRedAndRefreshBringsItBack) {
  ASSERT_TRUE(Keychain::save(QStringLiteral("dk_good"), keyAccount()));
  accountsReply = FakeReply{500, R"({"error":"Drovik is down for maintenance"})"};
  auto app = launch(QStringLiteral("light"));
  ASSERT_TRUE(openSettings(*app)) << "no settings window";
  // Shown with a key and no accounts, the page loads them; the load fails.
  QImage failing = awaitShot("failing-light", [](const QImage& s) -> std::string {
    const auto red = dotOf(s, light.red);
    if (!red) return "no red dot";
    return inkIn(s, QRect(kPageLeft, red->y() + 40, s.width(), s.height()), light.red) ? "" : "no sentence in red";
  });
  ASSERT_FALSE(failing.isNull()) << last;
  EXPECT_TRUE(accountsAsked("dk_good"));

  accountsReply = FakeReply{200, R"([{"id":"a1","platform":"youtube","status":"active"}])"};
  const auto refresh = buttonOnDotRow(failing, *dotOf(failing, light.red), light.card, 1);
  ASSERT_TRUE(refresh.has_value()) << "no Refresh";
  ASSERT_TRUE(click(*refresh));
  EXPECT_FALSE(awaitShot("connected-light", [](const QImage& s) -> std::string {
                 const auto blue = dotOf(s, light.accent);
                 if (!blue) return "no blue dot";
                 return inkIn(s, QRect(kPageLeft, 0, s.width(), s.height()), light.red) ? "red left on the page" : "";
               }).isNull()) << last;
  EXPECT_EQ(test::storedSecret(keyAccount()), std::optional<QString>(QStringLiteral("dk_good")));
  EXPECT_TRUE(app->close().has_value());
}

// The Library's video projects of one account; the key is disconnected and
// another account's key connected: while that account's listing is still on
// its way, none of the first account's projects shows.
TEST_F(SocialPageX11, AnotherAccountsKeyShowsNoneOfTheFirstAccountsProjects) {
  bool released = false;
  const auto serve = drovik.handler;
  drovik.handler = [&, serve](const RecordedRequest& r) -> FakeReply {
    const QString auth = r.header("authorization");
    const bool other = auth == QLatin1String("Bearer dk_other");
    if (r.path() == "/v1/reelyard/projects") {
      if (auth == QLatin1String("Bearer dk_good"))
        return {200, R"({"projects":[{"id":"p1","name":"Launch","status":"completed","updatedAt":"2026-03-01T10:00:00Z"}]})"};
      FakeReply held{200, R"({"projects":[]})"};
      held.heldUntil = [&] { return released; };
      return held;
    }
    if (other && r.path() == "/v1/workspaces") return {200, R"({"workspaces":[]})"};
    if (other && r.path() == "/v1/accounts") return {200, "[]"};
    return serve(r);
  };
  ASSERT_TRUE(Keychain::save(QStringLiteral("dk_good"), keyAccount()));
  auto app = launch(QStringLiteral("dark"), [](UserDefaults& defaults) {
    defaults.setString(QStringLiteral("library.section"), QStringLiteral("factory"));
  });
  // The project's green "completed" badge, tinted on its raised back over the poster.
  const auto mix = [](QColor under, QColor over, double alpha) {
    const auto one = [&](int u, int o) { return int(std::lround(u * (1 - alpha) + o * alpha)); };
    return qRgb(one(under.red(), over.red()), one(under.green(), over.green()), one(under.blue(), over.blue()));
  };
  const QRgb raised = mix(Palette::sunken.resolve(Appearance::dark), Palette::elevated.resolve(Appearance::dark), 0.94);
  const QRgb badge = mix(QColor(raised), Palette::green.resolve(Appearance::dark), 0.16);
  const auto badges = [&](const QImage& s) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
      for (int x = 0; x < s.width(); ++x) n += near(s.pixel(x, y), badge, 2);
    return n;
  };
  std::string seen;
  const auto awaitMain = [&](const char* name, const std::function<std::string(const QImage&)>& check) {
    // Polled, so that the fake answers meanwhile.
    QImage shot;
    test::pollUntil([&] {
      shot = app->shot().convertToFormat(QImage::Format_RGB32);
      seen = shot.isNull() ? "no window" : check(shot);
      return seen.empty();
    }, 30s);
    if (!seen.empty()) shot = QImage();
    keep(shot.isNull() ? app->shot() : shot, QString::fromLatin1(name));
    return shot;
  };
  // The Library tab, then the first account's project card.
  const QImage first = app->shot();
  ASSERT_FALSE(first.isNull());
  const std::string mainWindow = *test::windowNamed("Quorvane");
  ASSERT_TRUE(run("xdotool", {"mousemove", "--window", mainWindow, std::to_string(first.width() / 2 + TitleBar::chooserWidth / 3),
                              std::to_string(test::menuBand(first) + TitleBar::barHeight / 2), "click", "1"}, 30s));
  ASSERT_FALSE(awaitMain("projects-first-key", [&](const QImage& s) { return badges(s) > 150 ? "" : "no project card"; })
                   .isNull()) << seen;

  // Settings → Social: Disconnect, then the other key typed into the key field.
  ASSERT_TRUE(openSettings(*app));
  QImage connected = awaitShot("two-accounts-connected", [](const QImage& s) { return dotOf(s, dark.accent) ? "" : "no blue dot"; });
  ASSERT_FALSE(connected.isNull()) << last;
  ASSERT_FALSE(awaitMain("card-beside-settings", [&](const QImage& s) { return badges(s) > 150 ? "" : "the card is hidden"; })
                   .isNull()) << seen;
  const QPoint dot = *dotOf(connected, dark.accent);
  ASSERT_TRUE(click(*buttonOnDotRow(connected, dot, dark.card, 0)));
  ASSERT_TRUE(test::pollUntil([&] { return !test::storedSecret(keyAccount()).has_value(); }, 30s));
  ASSERT_FALSE(awaitShot("two-accounts-key-row", [](const QImage& s) { return dotOf(s, dark.accent) ? "a status dot" : ""; })
                   .isNull()) << last;
  // The key field took the connected row's place.
  ASSERT_TRUE(click(QPoint(kPageLeft + 150, dot.y())));
  ASSERT_TRUE(type("dk_other"));
  ASSERT_TRUE(keys({"Return"}));
  ASSERT_TRUE(test::pollUntil([&] { return test::storedSecret(keyAccount()) == QStringLiteral("dk_other"); }, 30s));
  ASSERT_TRUE(test::pollUntil([&] {
    for (const RecordedRequest& r : drovik.requests)
      if (r.path() == "/v1/reelyard/projects" && r.header("authorization") == QLatin1String("Bearer dk_other")) return true;
    return false;
  }, 30s)) << "the other account's projects were never asked for";
  // Its listing is held: the first account's card must be gone already.
  EXPECT_FALSE(awaitMain("projects-other-key", [&](const QImage& s) { return badges(s) < 20 ? "" : "the first account's card stays"; })
                   .isNull()) << seen;
  released = true;
  EXPECT_TRUE(app->close().has_value());
}

}  // namespace
}  // namespace qv
