// The real `quorvane` on the private X server. A first launch that finds no
// sound server shows the setup in place of the studio (its picture is kept);
// Return closes it, the studio starts and "onboarding.completed" is stored.
// With a fake news backend named in an Info.json beside the program, the title
// bar's bell shows the unseen count; a click opens the list below it and Esc
// closes it, which stores the seen ids and clears the badge. The settings
// window, on a desktop without a sound server: Permissions marks only the
// microphone; a term typed on Transcription and a preset name typed on Presets
// land in the settings file and the presets folder.

#include "StudioApp.h"
#include "editor/TranscriptionDictionary.h"
#include "model/SettingsPage.h"
#include "platform/UserDefaults.h"
#include "support/FakeHttpServer.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <tuple>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

// The setup's right-hand panel: a gradient from (27, 42, 60) to (32, 34, 63).
bool setupPanelAt(const QImage& shot, QPoint p) {
  const QRgb c = shot.pixel(p);
  return std::abs(qRed(c) - 30) <= 6 && std::abs(qGreen(c) - 38) <= 8 && std::abs(qBlue(c) - 61) <= 5;
}

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/%1.png").arg(name));
}

// The first window picture within `patience` for which `check` finds nothing
// amiss, taken while this process's event loop runs (the fake backend answers).
QImage awaitShot(StudioApp& app, const std::function<std::string(const QImage&)>& check, std::string& last,
                 std::chrono::milliseconds patience = 90s) {
  QImage latest;
  last = "no window";
  test::pollUntil([&] {
    latest = app.shot().convertToFormat(QImage::Format_RGB32);
    last = latest.isNull() || latest.width() < 1000 ? "no painted window" : check(latest);
    return last.empty();
  }, patience);
  return last.empty() ? latest : QImage();
}

class FirstRunX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    clip = scratch.filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip, "30d030"));
  }
  QTemporaryDir scratch;
  QString clip;
};

TEST_F(FirstRunX11, AFirstLaunchWithoutASoundServerShowsTheSetupAndReturnClosesIt) {
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), "PULSE_SERVER=unix:/nonexistent/quorvane-test-native"});
  std::string last;
  const QImage setup = awaitShot(app, [](const QImage& s) {
    return setupPanelAt(s, QPoint(s.width() - 20, s.height() - 40)) ? "" : "no setup panel";
  }, last);
  ASSERT_FALSE(setup.isNull()) << last;
  keep(setup, QStringLiteral("setup"));
  // The studio has not started behind it.
  EXPECT_FALSE(UserDefaults(app.settingsFile()).boolValue(QStringLiteral("onboarding.completed")).has_value());

  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "Return"}, 30s));
  const QImage studio = awaitShot(app, [](const QImage& s) {
    return setupPanelAt(s, QPoint(s.width() - 20, s.height() - 40)) ? "the setup is still shown" : "";
  }, last, 30s);
  ASSERT_FALSE(studio.isNull()) << last;
  keep(studio, QStringLiteral("after-setup"));
  bool started = false;
  while (!started) {
    const auto line = app.readLine(30s);
    ASSERT_TRUE(line.has_value()) << "the studio never started";
    started = line->find("the studio started") != std::string::npos;
  }
  EXPECT_TRUE(test::pollUntil([&] {
    return UserDefaults(app.settingsFile()).boolValue(QStringLiteral("onboarding.completed")) == std::optional<bool>(true);
  }, 20s));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The setup's camera menu keeps the dark look in either appearance: its
// heading ("Camera") is light ink on the menu's dark card. Read in the light
// appearance, where the heading once took the light look's dark ink.
TEST_F(FirstRunX11, TheSetupsCameraMenuHeadingReadsInTheLightAppearance) {
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), "PULSE_SERVER=unix:/nonexistent/quorvane-test-native"},
                QStringLiteral("light"));
  std::string last;
  const QImage setup = awaitShot(app, [](const QImage& s) {
    return setupPanelAt(s, QPoint(s.width() - 20, s.height() - 40)) ? "" : "no setup panel";
  }, last);
  ASSERT_FALSE(setup.isNull()) << last;
  keep(setup, QStringLiteral("setup-light"));
  // The card: the menu's dark surface (0x14171C) in the right-hand panel.
  QRect card;
  for (int y = 0; y < setup.height(); ++y)
    for (int x = setup.width() - 340; x < setup.width(); ++x)
      if (qGray(setup.pixel(x, y)) < 30 && std::abs(qBlue(setup.pixel(x, y)) - 0x1C) <= 4) card |= QRect(x, y, 1, 1);
  ASSERT_GT(card.height(), 100) << "no camera menu in the setup panel";
  // Its heading row, 44 px high at the top, holds light strokes.
  int light = 0;
  for (int y = card.top() + 4; y < card.top() + 40; ++y)
    for (int x = card.left() + 8; x < card.left() + 120; ++x) light += qGray(setup.pixel(x, y)) > 170;
  EXPECT_GT(light, 20) << "the heading's ink does not stand out from the card";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The red of the badge in the dark look, 0xFF5B3A.
bool badgeRed(QRgb c) { return std::abs(qRed(c) - 0xFF) <= 12 && std::abs(qGreen(c) - 0x5B) <= 16 && std::abs(qBlue(c) - 0x3A) <= 16; }

// The badge: the red block of the title bar's right half; its box.
std::optional<QRect> badgeIn(const QImage& shot) {
  QRect box;
  for (int y = 0; y < std::min(shot.height(), 140); ++y)
    for (int x = shot.width() / 2; x < shot.width(); ++x)
      if (badgeRed(shot.pixel(x, y))) box |= QRect(x, y, 1, 1);
  if (box.width() < 12 || box.height() < 12 || box.height() > 18) return std::nullopt;
  return box;
}

TEST_F(FirstRunX11, TheBellCountsTheNewsAndClosingItsListMarksThemSeen) {
  test::FakeHttpServer backend;
  QByteArray twelve = "[";
  for (int i = 0; i < 12; ++i)
    twelve += QStringLiteral(R"(%1{"id":"n%2","kind":"tip","title":"News %2","body":"**Hello** %2","published_at":"2026-01-%3T10:00:00Z"})")
                  .arg(i ? QStringLiteral(",") : QString())
                  .arg(i)
                  .arg(i + 10)
                  .toUtf8();
  // Three newer items with links: only the web one may reach the desktop's opener.
  for (const auto& [id, url, day] : std::vector<std::tuple<const char*, const char*, int>>{
           {"run", "quorvane://record", 25}, {"file", "file:///etc/passwd", 24}, {"web", "https://example.test/news", 23}})
    twelve += QStringLiteral(R"(,{"id":"%1","title":"Link %1","url":"%2","published_at":"2026-01-%3T10:00:00Z"})")
                  .arg(QLatin1String(id), QLatin1String(url))
                  .arg(day)
                  .toUtf8();
  twelve += "]";
  backend.handler = [&](const test::RecordedRequest&) { return test::FakeReply{200, twelve}; };
  // The program beside an Info.json that names the fake backend (it reads the file beside itself).
  const QString folder = scratch.filePath(QStringLiteral("program"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString program = folder + QStringLiteral("/quorvane");
  ASSERT_EQ(::link(QV_QUORVANE, program.toLocal8Bit().constData()), 0) << "a hard link beside the test's Info.json";
  QFile info(folder + QStringLiteral("/Info.json"));
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write(QStringLiteral(R"({"QVShortVersion": "9.9", "QVBackendURL": "%1/api", "QVBackendAnonKey": "anon"})")
                 .arg(backend.base())
                 .toUtf8());
  info.close();

  // An xdg-open that notes what it was asked to open.
  const QString tools = scratch.filePath(QStringLiteral("tools"));
  const QString opened = scratch.filePath(QStringLiteral("opened.txt"));
  QDir().mkpath(tools);
  QFile fake(tools + QStringLiteral("/xdg-open"));
  ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
  fake.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(opened).toUtf8());
  fake.close();
  fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(),
                 "PATH=" + tools.toStdString() + ":" + qgetenv("PATH").toStdString()},
                {}, {}, program);
  std::string last;
  const QImage unseen = awaitShot(app, [](const QImage& s) { return badgeIn(s) ? "" : "no badge"; }, last);
  ASSERT_FALSE(unseen.isNull()) << last;
  keep(unseen, QStringLiteral("bell"));
  ASSERT_FALSE(backend.requests.empty());
  EXPECT_EQ(backend.requests.front().path(), QStringLiteral("/api/news"));
  EXPECT_TRUE(backend.requests.front().target.contains(QStringLiteral("version=9.9")));
  const QRect badge = *badgeIn(unseen);
  EXPECT_GE(badge.width(), 18) << "two digits widen the capsule (15 unseen)";

  // Click the bell, under the badge's left edge.
  const std::optional<std::string> window = test::windowNamed("Quorvane");
  ASSERT_TRUE(window);
  const QRect frame = test::frameOf(*window);
  const QPoint bell = frame.topLeft() + QPoint(badge.left() - 2, badge.bottom() + 6);
  const auto rootShot = [&] {
    const QString path = scratch.filePath(QStringLiteral("root.png"));
    QFile::remove(path);
    run("import", {"-window", "root", path.toStdString()}, 30s);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  };
  const QImage before = rootShot();
  ASSERT_TRUE(run("xdotool", {"mousemove", std::to_string(bell.x()), std::to_string(bell.y()), "click", "1"}, 30s));
  // The list opens below the bell: the screen there changes.
  const QPoint below = bell + QPoint(-150, 120);
  QImage open;
  ASSERT_TRUE(test::pollUntil([&] {
    open = rootShot();
    return !open.isNull() && open.pixel(below) != before.pixel(below);
  }, 20s)) << "no list opened below the bell";
  keep(open, QStringLiteral("news-list"));
  EXPECT_EQ(UserDefaults(app.settingsFile()).stringList(QStringLiteral("news.seen")), std::nullopt)
      << "opening marks nothing";

  // "Learn more" of the three link items, top to bottom: the accent-coloured
  // rows of the list's middle (the icons and the unseen dots lie at its edges).
  std::vector<QPoint> links;
  {
    const QRect list(bell.x() - 270, bell.y() + 10, 210, 300);
    int lastRow = -100;
    for (int y = list.top(); y < list.bottom(); ++y) {
      int sumX = 0, count = 0;
      for (int x = list.left(); x < list.right(); ++x) {
        const QRgb c = open.pixel(x, y);
        if (std::abs(qRed(c) - 0x6B) <= 30 && std::abs(qGreen(c) - 0xB3) <= 30 && std::abs(qBlue(c) - 0xFF) <= 30) {
          sumX += x;
          ++count;
        }
      }
      if (count == 0) continue;
      if (y - lastRow > 4) links.push_back(QPoint(sumX / count, y + 3));
      lastRow = y;
    }
  }
  ASSERT_GE(links.size(), 3u) << "the three links were not found";
  for (size_t i = 0; i < 3; ++i)
    ASSERT_TRUE(run("xdotool", {"mousemove", std::to_string(links[i].x()), std::to_string(links[i].y()), "click", "1"}, 30s));
  // The web link is clicked last: a wrongly opened one would be noted before it.
  QByteArray log;
  EXPECT_TRUE(test::pollUntil([&] {
    QFile file(opened);
    log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return log.contains("https://example.test/news");
  }, 10s)) << "the web link never opened";
  EXPECT_EQ(log, QByteArray("https://example.test/news\n"));

  ASSERT_TRUE(run("xdotool", {"key", "Escape"}, 30s));
  ASSERT_TRUE(test::pollUntil([&] {
    const auto seen = UserDefaults(app.settingsFile()).stringList(QStringLiteral("news.seen"));
    return seen && seen->size() == 15;
  }, 20s)) << "closing the list stores the seen ids";
  const QImage cleared = awaitShot(app, [](const QImage& s) { return badgeIn(s) ? "the badge stays" : ""; }, last, 20s);
  ASSERT_FALSE(cleared.isNull()) << last;
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// Symbols of the Permissions page, by their colour in the dark look: the
// number of separate marks in the page's leading column.
int marksOf(const QImage& shot, QRgb colour) {
  int marks = 0;
  int lastRow = -100;
  for (int y = 0; y < shot.height(); ++y) {
    bool here = false;
    for (int x = 215; x < 290 && !here; ++x) {
      const QRgb c = shot.pixel(x, y);
      here = std::abs(qRed(c) - qRed(colour)) <= 24 && std::abs(qGreen(c) - qGreen(colour)) <= 24 &&
             std::abs(qBlue(c) - qBlue(colour)) <= 24;
    }
    if (!here) continue;
    // A thin ring's rows may fade between its strokes: a mark ends after a gap of rows.
    if (y - lastRow > 6) ++marks;
    lastRow = y;
  }
  return marks;
}

TEST_F(FirstRunX11, ThePagesShowWhatThisDesktopGrantsAndStoreWhatIsTyped) {
  StudioApp app({"QV_FILE_CAMERA=" + clip.toStdString(), "PULSE_SERVER=unix:/nonexistent/quorvane-test-native"}, {},
                [](const QString& file) {
                  UserDefaults defaults(file);
                  defaults.setBool(QStringLiteral("onboarding.completed"), true);
                  defaults.setString(settingsPageKey, QStringLiteral("permissions"));
                  defaults.sync();
                });
  std::string last;
  ASSERT_FALSE(
      awaitShot(app, [](const QImage& s) { return test::menuBand(s) < 100 ? "" : "not painted yet"; }, last).isNull())
      << last;
  // Without a sound server the studio says it can't capture system audio; the
  // user closes that alert first.
  bool told = false;
  while (!told) {
    const auto line = app.readLine(60s);
    ASSERT_TRUE(line.has_value()) << "no alert about the sound server";
    told = line->find("Couldn't capture system audio") != std::string::npos;
  }
  std::string ids;
  ASSERT_TRUE(test::pollUntil([&] {
    ids = test::outputOf("xdotool", {"search", "--onlyvisible", "--name", "^Quorvane$"});
    return std::count(ids.begin(), ids.end(), '\n') == 2;
  }, 20s)) << "the alert never showed: " << ids;
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "Return"}, 30s));
  ASSERT_TRUE(test::pollUntil([] {
    const std::string ids = test::outputOf("xdotool", {"search", "--onlyvisible", "--name", "^Quorvane$"});
    return std::count(ids.begin(), ids.end(), '\n') == 1;
  }, 20s)) << "the alert stayed";
  ASSERT_TRUE(app.focus());
  std::optional<std::string> window;
  for (int attempt = 0; attempt < 3 && !window; ++attempt) {
    run("xdotool", {"key", "--clearmodifiers", "ctrl+comma"}, 30s);
    test::pollUntil([&] { return (window = test::windowNamed("Settings.*")).has_value(); }, 20s);
  }
  ASSERT_TRUE(window) << "no settings window";
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *window}, 30s));
  const auto shot = [&] {
    const QString path = scratch.filePath(QStringLiteral("settings.png"));
    QFile::remove(path);
    run("import", {"-window", *window, path.toStdString()}, 30s);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  };
  // Three green checks, one amber mark: the microphone, with no sound server.
  QImage permissions;
  const bool marked = test::pollUntil([&] {
    permissions = shot();
    return !permissions.isNull() && marksOf(permissions, qRgb(0x3C, 0xC2, 0x9A)) == 3 &&
           marksOf(permissions, qRgb(0xF5, 0xB8, 0x3D)) == 1;
  }, 20s);
  keep(permissions, QStringLiteral("permissions"));
  ASSERT_TRUE(marked) << marksOf(permissions, qRgb(0x3C, 0xC2, 0x9A)) << " green, "
                      << marksOf(permissions, qRgb(0xF5, 0xB8, 0x3D)) << " amber";

  // Clicks the page's sidebar row (rows 34 apart from 10 inside) and waits until its page shows.
  const auto openPage = [&](SettingsPage page) {
    const QImage before = shot();
    const QRect header(235, 15, 200, 40);
    const int y = 10 + int(page) * 34 + 16;
    ASSERT_TRUE(run("xdotool", {"mousemove", "--window", *window, "100", std::to_string(y), "click", "1"}, 30s));
    ASSERT_TRUE(test::pollUntil([&] { return shot().copy(header) != before.copy(header); }, 20s)) << "no new page";
  };
  // A term typed with blanks around it is stored trimmed.
  openPage(SettingsPage::transcription);
  ASSERT_TRUE(run("xdotool", {"type", "--delay", "20", "  Orbisk  "}, 30s));
  ASSERT_TRUE(run("xdotool", {"key", "Return"}, 30s));
  EXPECT_TRUE(test::pollUntil([&] {
    UserDefaults stored(app.settingsFile());
    return TranscriptionDictionary::load(stored).terms == QStringList{QStringLiteral("Orbisk")};
  }, 20s)) << "the term never reached the settings file";

  // A preset saved by name from the Presets page.
  openPage(SettingsPage::presets);
  ASSERT_TRUE(run("xdotool", {"type", "--delay", "20", "Stage A"}, 30s));
  ASSERT_TRUE(run("xdotool", {"key", "Return"}, 30s));
  const QString preset = app.dataHome() + QStringLiteral("/Quorvane/Presets/Stage A.qvPreset");
  EXPECT_TRUE(test::pollUntil([&] { return QFile::exists(preset); }, 20s)) << preset.toStdString();
  keep(shot(), QStringLiteral("presets"));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
