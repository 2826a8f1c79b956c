// The settings window of the real `quorvane` on the private X server, driven as
// a user drives it: Ctrl+, opens it on Recording; its 720 × 500 shot shows the
// sidebar, the selected row's fill and the icon tints in the dark palette; a
// press on General switches the page and stores it in the settings file; the
// Theme's Light segment repaints the window light at once and stores the mode;
// the studio's red hint about scene keys another application holds opens the
// Shortcuts & Automation page when clicked.

#include "StudioApp.h"
#include "engine/HotkeyCenter.h"
#include "support/TestSupport.h"

#include "app/controls/Palette.h"
#include "app/studio/SidebarView.h"
#include "model/Appearance.h"
#include "model/SettingsPage.h"
#include "support/OtherXClient.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <signal.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

bool near(QRgb a, QRgb b, int tolerance = 6) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::string hex(QRgb c) { return QStringLiteral("%1").arg(c & 0xffffff, 6, 16, QLatin1Char('0')).toStdString(); }

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/settings-%1.png").arg(QString::fromLatin1(name)));
}

// The sidebar's geometry: 10 inside, rows 190 wide, 32 high and 2 apart, the
// tile 22 square 8 from the row's leading edge.
int rowTop(SettingsPage page) { return 10 + int(page) * 34; }
QPoint tileCentre(SettingsPage page) { return {10 + 8 + 11, rowTop(page) + 16}; }
// A point of the row past its title's room (which ends 8 before the row's
// trailing edge, and a long title fills), where only the row's fill shows.
QPoint rowFill(SettingsPage page) { return {10 + 190 - 4, rowTop(page) + 16}; }

struct Look {
  QRgb sidebar, selected, page;
};
constexpr Look dark{qRgb(0x0B, 0x0D, 0x10), qRgb(0x23, 0x28, 0x33), qRgb(0x10, 0x12, 0x16)};
constexpr Look light{qRgb(0xE3, 0xE6, 0xEC), qRgb(0xE4, 0xE7, 0xED), qRgb(0xEE, 0xF0, 0xF4)};

// What differs from the window showing `selected` in `look`; "" when nothing.
std::string mismatches(const QImage& shot, SettingsPage selected, const Look& look) {
  if (shot.size() != QSize(720, 500))
    return "the window is " + std::to_string(shot.width()) + "x" + std::to_string(shot.height());
  if (!near(shot.pixel(5, 480), look.sidebar)) return "sidebar " + hex(shot.pixel(5, 480));
  if (!near(shot.pixel(700, 490), look.page)) return "page " + hex(shot.pixel(700, 490));
  for (const auto& c : EnumTraits<SettingsPage>::cases) {
    const QRgb tile = shot.pixel(tileCentre(c.value) + QPoint(-9, 0));
    if (!near(tile, qRgb(0, 0, 0) | settingsPageLook(c.value).tint, 10))
      return std::string(c.raw) + "'s tile " + hex(tile);
    const QRgb fill = shot.pixel(rowFill(c.value));
    const QRgb wanted = c.value == selected ? look.selected : look.sidebar;
    if (!near(fill, wanted)) return std::string(c.raw) + "'s row " + hex(fill);
  }
  return {};
}

std::optional<QString> stored(const QString& file, const QString& key) {
  UserDefaults defaults(file);
  return defaults.string(key);
}

// The box of the selected segment of the General page's Theme (a raised chip
// of the dark look); empty when there is none, or more than one.
QRect themeChip(const QImage& shot) {
  const QRgb chip = qRgb(0x2A, 0x30, 0x3B);
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    // Only long runs: a chip, not a control's edge of the same grey.
    int run = 0;
    for (int x = 212; x < shot.width(); ++x) {
      run = near(shot.pixel(x, y), chip, 2) ? run + 1 : 0;
      if (run >= 40) box |= QRect(x - run + 1, y, run, 1);
    }
  }
  return box.height() < 30 ? box : QRect();
}

class SettingsWindowX11 : public ::testing::Test {
 protected:
  // The settings window's picture; null while it isn't mapped.
  QImage settingsShot(StudioApp& app) {
    // The desktop title adds the program's name: "Settings — Quorvane".
    if (!window_) window_ = test::windowNamed("Settings.*");
    if (!window_) return {};
    const QString path = QDir(app.home()).filePath(QStringLiteral("settings.png"));
    QFile::remove(path);
    if (!run("import", {"-window", *window_, path.toStdString()}, 30s)) return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }
  QImage awaitSettings(StudioApp& app, const char* name, const std::function<std::string(const QImage&)>& check,
                       std::string& last, std::chrono::milliseconds patience = 30s) {
    QImage latest;
    QDeadlineTimer deadline(patience);
    while (!deadline.hasExpired()) {
      latest = settingsShot(app);
      last = latest.isNull() ? "no settings window" : check(latest);
      if (last.empty()) break;
      QThread::msleep(300);
    }
    keep(latest, name);
    return last.empty() ? latest : QImage();
  }
  // Ctrl+, from the main window (again, up to three times, as a user would
  // when a key is lost): the settings window once `check` finds nothing wrong.
  QImage openSettings(StudioApp& app, const char* name, const std::function<std::string(const QImage&)>& check,
                      std::string& last) {
    QImage shot;
    for (int attempt = 0; attempt < 3 && shot.isNull(); ++attempt) {
      EXPECT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+comma"}));
      shot = awaitSettings(app, name, check, last, 20s);
    }
    return shot;
  }
  void click(int x, int y) {
    ASSERT_TRUE(xdo({"mousemove", "--window", *window_, std::to_string(x), std::to_string(y), "click", "1"}));
  }
  std::optional<std::string> window_;
};

TEST_F(SettingsWindowX11, OpensSwitchesPagesAndRepaintsForATheme) {
  HotkeyCenter::shared().unregisterAll();
  // A file camera: without any camera an alert would hold the window.
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  // An xdg-open that notes what it was asked to open.
  const QString tools = scratch.filePath(QStringLiteral("tools"));
  const QString opened = scratch.filePath(QStringLiteral("opened.txt"));
  QDir().mkpath(tools);
  {
    QFile fake(tools + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(opened).toUtf8());
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
                QStringLiteral("dark"));
  std::string last;
  const QImage first = app.awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());

  // Ctrl+, from the main window: on a fresh start the Recording page.
  QImage shot = openSettings(app, "dark-recording",
                             [](const QImage& s) { return mismatches(s, SettingsPage::recording, dark); }, last);
  ASSERT_FALSE(shot.isNull()) << last;

  // A press on General shows it at once and stores it.
  click(100, rowTop(SettingsPage::general) + 16);
  shot = awaitSettings(app, "dark-general", [](const QImage& s) { return mismatches(s, SettingsPage::general, dark); },
                       last);
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_TRUE(test::pollUntil(
      [&] { return stored(app.settingsFile(), settingsPageKey) == std::optional<QString>(QStringLiteral("general")); },
      30s))
      << "the page never reached the settings file";

  // The Theme's Dark chip (the selected segment, raised): Light is the segment
  // to its left. Found by its colour in the page area.
  const QRect chipBox = themeChip(shot);
  ASSERT_GT(chipBox.width(), 40) << "no selected segment on the General page, or more than one";
  const int segment = chipBox.width() + 6;
  click(chipBox.center().x() - segment, chipBox.center().y());
  shot = awaitSettings(app, "light-general", [](const QImage& s) { return mismatches(s, SettingsPage::general, light); },
                       last, 10s);
  ASSERT_FALSE(shot.isNull()) << "the window didn't repaint light at once: " << last;
  EXPECT_TRUE(test::pollUntil(
      [&] { return stored(app.settingsFile(), QStringLiteral("appearance.mode")) == std::optional<QString>("light"); },
      30s));

  // Back to Recording in the light look: the selected fill follows.
  click(100, rowTop(SettingsPage::recording) + 16);
  shot = awaitSettings(app, "light-recording",
                       [](const QImage& s) { return mismatches(s, SettingsPage::recording, light); }, last);
  ASSERT_FALSE(shot.isNull()) << last;

  // "Saved to": the link-coloured path at the foot of the page, "~/…" inside the
  // home. Its press makes the folder and hands its URL to xdg-open once.
  QRect link;
  for (int y = 330; y < shot.height(); ++y)
    for (int x = 400; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20) link |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(link.isEmpty()) << "no Saved to link";
  const QString folder = QDir(app.home()).filePath(QStringLiteral("Videos/Quorvane"));
  EXPECT_FALSE(QFileInfo::exists(folder));
  click(link.center().x(), link.center().y());
  QStringList lines;
  EXPECT_TRUE(test::pollUntil([&] {
    QFile file(opened);
    if (file.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return !lines.isEmpty();
  }, 30s));
  QThread::msleep(500);
  EXPECT_EQ(lines, QStringList{QUrl::fromLocalFile(folder).toString()});
  EXPECT_TRUE(QFileInfo(folder).isDir());

  // The AI page, signed out: its accent "Sign in with Pelmora" button hands
  // the browser one sign-in address, with its PKCE challenge.
  click(100, rowTop(SettingsPage::ai) + 16);
  // The button is the first solid run of the accent colour down the page (the
  // links beside and below it are thin text).
  QPoint signIn;
  shot = awaitSettings(app, "ai-signed-out", [&](const QImage& s) -> std::string {
    for (int y = 40; y < 300; ++y)
      for (int x = 230, run = 0; x < s.width(); ++x) {
        const QRgb p = s.pixel(x, y);
        run = qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 20 ? run + 1 : 0;
        if (run == 60) {
          signIn = QPoint(x - 30, y + 6);
          return "";
        }
      }
    return "no sign-in button";
  }, last);
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_TRUE(test::pollUntil(
      [&] { return stored(app.settingsFile(), settingsPageKey) == std::optional<QString>(QStringLiteral("ai")); }, 30s));
  click(signIn.x(), signIn.y());
  EXPECT_TRUE(test::pollUntil([&] {
    QFile file(opened);
    if (file.open(QIODevice::ReadOnly)) lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines.size() == 2;
  }, 30s));
  ASSERT_EQ(lines.size(), 2);
  const QUrl signInAddress(lines[1]);
  EXPECT_EQ(signInAddress.scheme(), QStringLiteral("https")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].contains(QStringLiteral("code_challenge="))) << lines[1].toStdString();
  EXPECT_TRUE(app.close().has_value());
}

// The quorvane processes running with `home` as their home folder.
std::vector<int> instancesIn(const QString& home) {
  std::vector<int> pids;
  const QString program = QFileInfo(QStringLiteral(QV_QUORVANE)).canonicalFilePath();
  for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
    bool number = false;
    const int pid = entry.toInt(&number);
    if (!number) continue;
    if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath() != program) continue;
    QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
    if (!environ.open(QIODevice::ReadOnly)) continue;
    if (environ.readAll().split('\0').contains(QByteArray("HOME=") + QFile::encodeName(home))) pids.push_back(pid);
  }
  return pids;
}

// The middle of the first control at column `x` between `top` and `bottom`: a run
// of at least 16 rows that are neither card nor page.
std::optional<int> controlAt(const QImage& shot, int x, int top, int bottom) {
  const QRgb card = qRgb(0x14, 0x17, 0x1C);
  const auto background = [&](int y) {
    return near(shot.pixel(x, y), card, 12) || near(shot.pixel(x, y), dark.page, 12);
  };
  int run = 0;
  for (int y = top; y < bottom && y < shot.height(); ++y) {
    run = background(y) ? 0 : run + 1;
    if (run < 16) continue;
    const int start = y - run + 1;
    while (y + 1 < shot.height() && !background(y + 1)) ++y;
    return (start + y) / 2;
  }
  return std::nullopt;
}

// The box where two shots of the same size differ; empty when they don't.
QRect changed(const QImage& before, const QImage& after) {
  QRect box;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (!near(before.pixel(x, y), after.pixel(x, y), 12)) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(SettingsWindowX11, TheHintAboutKeysAnotherAppHoldsOpensTheShortcutsPage) {
  HotkeyCenter::shared().unregisterAll();
  // Another application holds Super+Shift+1, the first scene's key ("1" is
  // keycode 10 on the server's default map).
  test::OtherXClient other;
  ASSERT_TRUE(other.grab(10, XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT));
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("dark"));
  // The hint: red text in the studio's left column.
  const QColor red = Palette::red.resolve(Appearance::dark);
  QRect hint;
  std::string last;
  const QImage shot = app.awaitShot(
      [&](const QImage& s) {
        hint = QRect();
        for (int y = 0; y < s.height(); ++y)
          for (int x = 0; x < SidebarView::sidebarWidth; ++x)
            if (near(s.pixel(x, y), red.rgb(), 40)) hint |= QRect(x, y, 1, 1);
        return hint.width() > 60 ? "" : "no red hint";
      },
      last);
  keep(shot.isNull() ? app.shot() : shot, "hotkey-hint");
  ASSERT_FALSE(shot.isNull()) << last;
  const std::string main = *test::windowNamed("Quorvane");
  ASSERT_TRUE(xdo({"mousemove", "--window", main, std::to_string(hint.center().x()), std::to_string(hint.center().y()),
                   "click", "1"}));
  const QImage page = awaitSettings(
      app, "hotkey-hint-page", [](const QImage& s) { return mismatches(s, SettingsPage::automation, dark); }, last);
  ASSERT_FALSE(page.isNull()) << last;
  EXPECT_TRUE(test::pollUntil(
      [&] { return stored(app.settingsFile(), settingsPageKey) == std::optional<QString>(QStringLiteral("automation")); },
      30s))
      << "the page never reached the settings file";
  EXPECT_EQ(app.close(), std::optional<int>(0));
  HotkeyCenter::shared().unregisterAll();
}

// In either appearance, stored from before or chosen on the page just before
// the language, or following a light desktop: the reopened window keeps the one
// the user chose.
TEST_F(SettingsWindowX11, ReopenNowLeavesExactlyOneNewInstanceInTheChosenAppearance) {
  // The page lies out the same in both appearances: where the dark one shows the
  // language menu and the reopen button, the light one does too (its menu and
  // button are filled with the card's own colour there, so they aren't found by it).
  std::optional<int> menuAt, buttonAt;
  struct Case {
    const char* what;
    const char* mode;  // as stored before the start
    Appearance stored;  // what that shows: the desktop here is light
    bool lightChosenOnThePage;
  };
  for (const Case& c : {Case{"dark", "dark", Appearance::dark, false}, Case{"light", "light", Appearance::light, false},
                        Case{"Light chosen on the page", "dark", Appearance::dark, true},
                        Case{"the light desktop's", "system", Appearance::light, false}}) {
    const Appearance appearance = c.lightChosenOnThePage ? Appearance::light : c.stored;
    const bool isDark = appearance == Appearance::dark;
    const QString mode = c.lightChosenOnThePage ? QStringLiteral("light") : QString::fromLatin1(c.mode);
    SCOPED_TRACE(c.what);
    const Look& look = c.stored == Appearance::dark ? dark : light;
    window_.reset();
    HotkeyCenter::shared().unregisterAll();
    QTemporaryDir scratch;
    const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
    StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QString::fromLatin1(c.mode),
                  [](const QString& defaults) { UserDefaults(defaults).setString(settingsPageKey, QStringLiteral("general")); });
    std::string last;
    ASSERT_FALSE(app.awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last).isNull())
        << last;
    ASSERT_TRUE(app.focus());
    QImage shot = openSettings(app, c.stored == Appearance::dark ? "reopen-general-dark" : "reopen-general-light",
                               [&](const QImage& s) { return mismatches(s, SettingsPage::general, look); }, last);
    ASSERT_FALSE(shot.isNull()) << last;
    if (c.lightChosenOnThePage) {
      // Light is the segment left of the raised Dark one.
      const QRect chip = themeChip(shot);
      ASSERT_GT(chip.width(), 40) << "no selected Theme segment";
      click(chip.center().x() - chip.width() - 6, chip.center().y());
      shot = awaitSettings(app, "reopen-general-switched",
                           [](const QImage& s) { return mismatches(s, SettingsPage::general, light); }, last, 10s);
      ASSERT_FALSE(shot.isNull()) << "the page didn't turn light: " << last;
      EXPECT_TRUE(test::pollUntil([&] { return stored(app.settingsFile(), appearanceModeKey) == std::optional<QString>("light"); }, 10s));
    }
    const std::vector<int> before = instancesIn(app.home());
    ASSERT_EQ(before.size(), 1u);

    // The language menu: below the Theme, the first control down the page's right
    // side at least 16 high (a card's edge or a line of text is less).
    const std::optional<int> menuY = isDark ? controlAt(shot, 600, 300, 480) : menuAt;
    ASSERT_TRUE(menuY.has_value()) << "no language menu";
    menuAt = menuY;
    click(600, *menuY);
    // Its popup opens over the menu; typing a name's first letters picks it, as in
    // any list, and Return chooses it.
    QThread::msleep(800);
    ASSERT_TRUE(xdo({"type", "--delay", "120", "Deutsch"}));
    ASSERT_TRUE(xdo({"key", "Return"}));
    // The reopen row comes in once the popup has closed: its text on the left
    // (where the popup never reaches), its button on the right, the first control
    // below the menu (a scroll bar may have come in at the right edge).
    QImage withRow;
    std::optional<int> buttonY;
    ASSERT_TRUE(test::pollUntil([&] {
      withRow = settingsShot(app);
      if (withRow.size() != shot.size()) return false;
      const QRect left = changed(shot.copy(245, *menuY + 30, 190, 70), withRow.copy(245, *menuY + 30, 190, 70));
      buttonY = isDark ? controlAt(withRow, 640, *menuY + 16, withRow.height()) : buttonAt;
      return left.height() > 6 && buttonY.has_value();
    }, 20s)) << "the reopen row never showed";
    buttonAt = buttonY;
    keep(withRow, isDark ? "reopen-row-dark" : "reopen-row-light");
    EXPECT_TRUE(test::pollUntil([&] {
      return UserDefaults(app.settingsFile()).stringList(QStringLiteral("AppleLanguages")) == QStringList{"de"};
    }, 30s));
    click(640, *buttonY);

    // The old instance ends; one new one runs in its place.
    std::vector<int> after;
    EXPECT_TRUE(test::pollUntil([&] {
      after = instancesIn(app.home());
      return app.ended() && after.size() == 1 && after[0] != before[0];
    }, 60s)) << "instances now: " << after.size();
    // The new one is up: its window shows, in the appearance chosen before.
    std::optional<std::string> reopened;
    EXPECT_TRUE(test::pollUntil([&] { return (reopened = test::windowNamed("Quorvane")).has_value(); }, 60s));
    QThread::sleep(2);
    EXPECT_EQ(instancesIn(app.home()).size(), 1u) << "the new instance handed over and ended";
    EXPECT_EQ(stored(app.settingsFile(), appearanceModeKey), std::optional<QString>(mode));
    if (reopened) {
      const QString path = scratch.filePath(QStringLiteral("reopened.png"));
      const QRgb canvas = Palette::canvas.resolve(appearance).rgb();
      QImage main;
      EXPECT_TRUE(test::pollUntil([&] {
        main = run("import", {"-window", *reopened, path.toStdString()}, 30s) ? QImage(path) : QImage();
        return !main.isNull() && main.width() > 1000 && near(main.pixel(main.width() - 6, 4), canvas);
      }, 30s)) << "the reopened window isn't " << (isDark ? "dark" : "light") << ": its menu bar is "
               << (main.isNull() ? std::string("not seen") : hex(main.pixel(main.width() - 6, 4)));
      if (!main.isNull()) keep(main, QStringLiteral("reopened-%1").arg(QString::fromLatin1(c.what)).toUtf8().constData());
      // It speaks German: its settings window is titled so.
      window_.reset();
      ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *reopened}, 30s));
      ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+comma"}));
      EXPECT_TRUE(test::pollUntil([] { return test::windowNamed("Einstellungen.*").has_value(); }, 30s))
          << "no settings window titled in German";
    }
    for (int pid : instancesIn(app.home())) ::kill(pid, SIGTERM);
    EXPECT_TRUE(test::pollUntil([&] { return instancesIn(app.home()).empty(); }, 30s));
  }
}

// Following the system: the desktop's language decides, unless a language was
// chosen; read from the settings window's title.
TEST_F(SettingsWindowX11, TheDesktopLanguageAppliesUnlessOneIsChosen) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  struct Case {
    const char* desktop;
    std::optional<QStringList> chosen;
    const char* title;
  };
  for (const Case& c : {Case{"de_DE.UTF-8", std::nullopt, "Einstellungen.*"}, Case{"de_DE.UTF-8", QStringList{"en"}, "Settings.*"}}) {
    SCOPED_TRACE(c.title);
    StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), std::string("LANG=") + c.desktop, "LANGUAGE=", "LC_ALL=",
                   "LC_MESSAGES="},
                  QStringLiteral("dark"), [&](const QString& defaults) {
                    if (c.chosen) UserDefaults(defaults).setStringList(QStringLiteral("AppleLanguages"), *c.chosen);
                  });
    std::string last;
    ASSERT_FALSE(app.awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last).isNull())
        << last;
    ASSERT_TRUE(app.focus());
    bool titled = false;
    for (int attempt = 0; attempt < 3 && !titled; ++attempt) {
      ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+comma"}));
      titled = test::pollUntil([&] { return test::windowNamed(c.title).has_value(); }, 10s);
    }
    EXPECT_TRUE(titled) << "no settings window titled " << c.title;
    EXPECT_EQ(UserDefaults(app.settingsFile()).stringList(QStringLiteral("AppleLanguages")), c.chosen);
    app.close();
  }
}

// "Always Allow" chosen for a link before: the Shortcuts & Automation page
// shows it ticked; a press turns it off, and the next record link asks again.
TEST_F(SettingsWindowX11, TheAlwaysAllowForLinksShowsAndTurnsOff) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  const QString allowKey = QStringLiteral("allowLinkControl");
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("dark"), [&](const QString& defaults) {
    UserDefaults stored(defaults);
    stored.setString(settingsPageKey, QStringLiteral("automation"));
    stored.setBool(allowKey, true);
  });
  std::string last;
  ASSERT_FALSE(app.awaitShot([](const QImage& s) { return s.width() > 1000 ? "" : "no painted window"; }, last).isNull())
      << last;
  ASSERT_TRUE(app.focus());
  QImage shot = openSettings(app, "automation",
                             [](const QImage& s) { return mismatches(s, SettingsPage::automation, dark); }, last);
  ASSERT_FALSE(shot.isNull()) << last;
  // The box is the page's last row: the wheel takes the page to its end.
  ASSERT_TRUE(xdo({"mousemove", "--window", *window_, "460", "300", "click", "--repeat", "15", "--delay", "30", "5"}));
  QImage bottom;
  const auto settled = [&](const QImage& s) -> std::string {
    if (bottom.isNull() || s != bottom) {
      bottom = s;
      return "still scrolling";
    }
    return "";
  };
  const QImage end = awaitSettings(app, "automation-end", settled, last);
  ASSERT_FALSE(end.isNull()) << last;
  // The last card's lower edge, up from the window's foot beside the footer text;
  // the box's row sits just above it, its tick left of the words.
  int cardBottom = end.height() - 5;
  while (cardBottom > 250 && near(end.pixel(670, cardBottom), dark.page, 3)) --cardBottom;
  ASSERT_GT(cardBottom, 250) << "no card at the page's end";
  const int row = cardBottom - 23;
  const auto tickInk = [&](const QImage& s) {
    int n = 0;
    for (int y = row - 7; y <= row + 7; ++y)
      for (int x = 244; x <= 262; ++x) n += qGray(s.pixel(x, y)) > 150;
    return n;
  };
  EXPECT_GT(tickInk(end), 5) << "the stored Always Allow isn't shown ticked";
  click(400, row);
  EXPECT_TRUE(test::pollUntil([&] { return UserDefaults(app.settingsFile()).boolValue(allowKey) == false; }, 30s))
      << "Always Allow stays stored";
  EXPECT_FALSE(awaitSettings(app, "automation-links-off", [&](const QImage& s) {
                 return tickInk(s) == 0 ? "" : "still ticked";
               }, last).isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
