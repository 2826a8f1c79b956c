// The hand-over to the studio in the real `quorvane` on the private X server:
// the Library's video-project section shows the fake service's project as a
// card, the keyboard opens it and presses "Record for This Project", and the
// user gets a new local project on disk linked to it, the numbered script in
// the teleprompter's panel and the studio tab in front; a take made there is
// listed under the project's footage and sent through the send sheet to the
// second scene, byte for byte.

#include "ServedShots.h"
#include "StudioApp.h"
#include "app/root/TitleBar.h"
#include "drovik/DrovikClient.h"
#include "engine/HotkeyCenter.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeReelyard.h"
#include "support/TestSupport.h"
#include "model/StudioSettings.h"
#include "takes/TakeManifest.h"

#include <QCryptographicHash>
#include <QFile>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

void keep(const QImage& shot, const char* name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  shot.save(QStringLiteral(QV_ARTEFACTS_DIR "/reelyard-%1.png").arg(QString::fromLatin1(name)));
}

// The commonest colour of a band inside a tab of the title bar's chooser
// (0: studio, 2: library): the segment's own fill, around its label.
QRgb tabFill(const QImage& shot, int tab) {
  const int top = test::menuBand(shot);
  const int x = shot.width() / 2 + (tab - 1) * TitleBar::chooserWidth / 3;
  std::map<QRgb, int> counts;
  for (int y = top + TitleBar::barHeight / 2 - 11; y <= top + TitleBar::barHeight / 2 + 11; ++y)
    for (int dx = -30; dx <= 30; ++dx) ++counts[shot.pixel(x + dx, y)];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The project "p1" ("Launch", two scenes with narration) waiting for footage.
void addLaunch(test::FakeReelyard& fake) {
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "awaiting_input"}},
                  nlohmann::ordered_json::parse(R"([{"id":"s1","position":1,"title":"Intro","narration":"Hello"},
                                                    {"id":"s2","position":2,"title":"Close","narration":"Bye"}])"),
                  {{"nodes", nlohmann::ordered_json::parse(R"([{"code":"RECORDING_REQUIRED"}])")}});
}

// The program on the Library's video-project section, pointed at `fake` with
// its key stored; `seed` writes more into the defaults.
std::unique_ptr<StudioApp> startOnProjects(const QString& clip, const test::FakeReelyard& fake,
                                           const std::function<void(UserDefaults&, const QString& home)>& seed = {}) {
  EXPECT_TRUE(Keychain::save(QString::fromLatin1(test::FakeReelyard::key), QString::fromLatin1(DrovikClient::keyAccount)));
  const QString base = fake.apiBase();
  return std::make_unique<StudioApp>(std::vector<std::string>{"QV_FILE_CAMERA=" + clip.toStdString()}, QStringLiteral("dark"),
                                     [base, seed](const QString& file) {
                                       UserDefaults defaults(file);
                                       defaults.setString(QStringLiteral("library.section"), QStringLiteral("factory"));
                                       defaults.setString(QString::fromLatin1(DrovikClient::baseURLKey), base);
                                       if (seed) seed(defaults, QFileInfo(file).dir().absoluteFilePath(QStringLiteral("../../home")));
                                       defaults.sync();
                                     });
}

// Where the title bar's tabs are, read from the window's first paint.
struct Window {
  std::string id;
  int top = 0;
  int libraryX = 0;
};

// Waits for the first paint and clicks the Library tab until its section
// lists the workspace's projects.
std::optional<Window> showProjects(StudioApp& app, test::FakeReelyard& fake, std::string& last) {
  const QImage first = app.awaitShot(
      [](const QImage& s) { return s.width() > 1000 && test::menuBand(s) < 100 ? "" : "no painted window"; }, last);
  const auto id = test::windowNamed("Quorvane");
  if (first.isNull() || !id) return std::nullopt;
  const Window w{*id, test::menuBand(first), first.width() / 2 + TitleBar::chooserWidth / 3};
  const auto listed = [&] { return !fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).empty(); };
  for (int attempt = 0; attempt < 3 && !listed(); ++attempt) {
    if (!xdo({"mousemove", "--window", w.id, std::to_string(w.libraryX), std::to_string(w.top + TitleBar::barHeight / 2),
              "click", "1"}))
      return std::nullopt;
    test::pollUntil(listed, 10s);
  }
  return listed() ? std::optional<Window>(w) : std::nullopt;
}

// Down goes from the search to the first card and Return opens it, until its
// detail is asked for.
bool openFirstCard(StudioApp& app, test::FakeReelyard& fake) {
  return app.focus() && test::pollUntil([&] {
    xdo({"key", "--clearmodifiers", "Down"});
    xdo({"key", "--clearmodifiers", "Return"});
    return test::pollUntil(
        [&] { return !fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/p1")).empty(); }, 2s);
  }, 30s);
}

// Space belongs to playback on the project screen, so Return presses the
// focused button: Tab passes "Projects", refresh, "Open in Drovik" and Next
// (Play and Previous are off on the first scene, which has no clip) to
// "Record for This Project".
bool pressRecord() {
  for (const char* key : {"Tab", "Tab", "Tab", "Tab", "Tab", "Return"})
    if (!xdo({"key", "--clearmodifiers", key})) return false;
  return true;
}

// A take made in the studio is sent; its program movie can be measured or
// not, and the length reaches the scene only when it was.
class HandOverX11 : public ::testing::TestWithParam<bool> {};

TEST_P(HandOverX11, RecordForThisProjectMakesTheLocalProjectLoadsTheScriptAndShowsTheStudio) {
  const bool readableMovie = GetParam();
  ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
      << "run through scripts/with-secret-service.sh, never against a real keyring";
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "808080"));
  test::FakeReelyard fake;
  addLaunch(fake);
  // The detail is held until the test has seen the page waiting for it.
  fake.hold = [](const test::RecordedRequest& r) { return r.path() == QLatin1String("/v1/reelyard/projects/p1"); };
  const auto started = startOnProjects(clip, fake);
  StudioApp& app = *started;
  std::string last;
  const auto shown = showProjects(app, fake, last);
  ASSERT_TRUE(shown) << last;
  const std::string window = shown->id;
  const int top = shown->top, libraryX = shown->libraryX;
  const QImage listed = test::awaitServedShot(app, [](const QImage&) { return ""; }, last);
  keep(listed, "listed");
  const QRgb selectedTab = tabFill(listed, 2);
  const QRgb studioTabBefore = tabFill(listed, 0);
  ASSERT_NE(selectedTab, studioTabBefore);

  // The card opens; its detail comes in once the screen waits for it.
  ASSERT_TRUE(openFirstCard(app, fake));
  const QImage waiting = app.shot();
  fake.released = true;
  // The held detail is answered and drawn: the loading spinner of the refresh
  // button and the placeholder tiles go.
  test::pollUntil([] { return false; }, 2500ms);
  const QImage opened = app.shot();
  keep(opened, "opened");
  keep(waiting, "waiting");
  ASSERT_NE(opened, waiting) << "the page didn't change after " << fake.server.requests.size() << " requests";

  ASSERT_TRUE(pressRecord());
  const QString made = app.home() + QStringLiteral("/Videos/Quorvane/Launch");
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(made + QStringLiteral("/Project.qvPreset")); }, 30s))
      << "no local project on disk";
  const auto settingsSaved = [&] {
    UserDefaults stored(app.settingsFile());
    const auto links = stored.map(QStringLiteral("drovik.factory.links"));
    return links && links->value(QStringLiteral("p1")).toString() == QLatin1String("Launch");
  };
  EXPECT_TRUE(test::pollUntil(settingsSaved, 30s)) << "the link wasn't stored";
  const QString preset = [&] {
    QFile f(made + QStringLiteral("/Project.qvPreset"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }();
  // The teleprompter's panel is up, and the studio is in front.
  EXPECT_TRUE(test::pollUntil([] { return test::windowNamed("Teleprompter").has_value(); }, 30s))
      << "no teleprompter panel";
  const QImage studio =
      test::awaitServedShot(app, [&](const QImage& s) { return tabFill(s, 0) == selectedTab ? "" : "not the studio"; }, last);
  keep(studio, "studio");
  EXPECT_FALSE(studio.isNull()) << last;
  // The script reaches the project's saved stage once the autosave has run.
  EXPECT_TRUE(test::pollUntil([&] {
    QFile f(made + QStringLiteral("/Project.qvPreset"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains("1. Intro\\nHello\\n\\n2. Close\\nBye");
  }, 30s)) << preset.toStdString();

  // A take recorded there shows as footage back in the Library; the keyboard
  // sends it to the second scene.
  const QString take = made + QStringLiteral("/Take 1");
  TakeManifest manifest;
  manifest.createdAt = QDateTime::currentDateTimeUtc();
  manifest.duration = 1;
  manifest.files = takeFiles(false, false);
  QDir().mkpath(take);
  QFile json(take + QStringLiteral("/take.json"));
  ASSERT_TRUE(json.open(QIODevice::WriteOnly) && json.write(manifest.encode()) > 0);
  json.close();
  if (readableMovie) {
    ASSERT_TRUE(test::makeCameraClip(take + QStringLiteral("/program.mov"), "2040c0"));
  } else {
    QFile broken(take + QStringLiteral("/program.mov"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly) && broken.write(QByteArray(4096, 'x')) == 4096);
  }
  // Beside it a take whose manifest is a FIFO: it is no footage, and the
  // screen lists the others without waiting on it.
  const QString stuck = made + QStringLiteral("/Take 2");
  QDir().mkpath(stuck);
  ASSERT_TRUE(QFile::copy(take + QStringLiteral("/program.mov"), stuck + QStringLiteral("/program.mov")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(stuck + QStringLiteral("/take.json")).constData(), 0600), 0);
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(libraryX),
                   std::to_string(top + TitleBar::barHeight / 2), "click", "1"}));
  ASSERT_FALSE(test::awaitServedShot(app, [&](const QImage& s) { return tabFill(s, 2) == selectedTab ? "" : "not the library"; },
                         last).isNull()) << last;
  // The project is still open and lists the take: Tab on past the three next
  // steps to the take's "Edit" and "Send to Drovik…", whose sheet opens on the
  // target; Down twice picks the second scene, and Return uploads once the
  // file is measured.
  // Once the list and detail loads of its coming back are over (the refresh
  // button takes Tab again), a click on the header's empty middle gives the
  // screen the focus.
  test::pollUntil([] { return false; }, 2500ms);
  const QImage back = app.shot();
  keep(back, "footage");
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(back.width() * 11 / 20), "148", "click", "1"}));
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(xdo({"key", "--clearmodifiers", "Tab"}));
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "Return"}));
  ASSERT_TRUE(test::pollUntil([] { return test::windowNamed("Send to Drovik").has_value(); }, 20s))
      << "no send sheet";
  keep(app.shot(), "sheet");
  const size_t detailReads = fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/p1")).size();
  for (const char* key : {"Down", "Down"}) ASSERT_TRUE(xdo({"key", "--clearmodifiers", key}));
  test::pollUntil([] { return false; }, 1500ms);  // the sheet measures the file
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "Return"}));
  const bool reached = test::pollUntil([&] { return fake.applied.size() == 1; }, 30s);
  keep(app.shot(), "after-send");
  ASSERT_TRUE(reached) << "nothing reached the scene";
  EXPECT_EQ(fake.applied.back()["action"], "update_scene");
  EXPECT_EQ(fake.applied.back()["sceneId"], "s2");
  // The two-second clip's length, or no length at all (never a made-up 0).
  const auto& asset = fake.applied.back()["patch"]["assets"][0];
  if (readableMovie) {
    ASSERT_TRUE(asset.contains("durationSeconds")) << asset.dump();
    EXPECT_NEAR(asset["durationSeconds"].get<double>(), 2.0, 0.2);
  } else {
    EXPECT_FALSE(asset.contains("durationSeconds")) << asset.dump();
  }
  QFile movie(take + QStringLiteral("/program.mov"));
  ASSERT_TRUE(movie.open(QIODevice::ReadOnly));
  ASSERT_EQ(fake.uploads.size(), 1u);
  EXPECT_EQ(QCryptographicHash::hash(fake.uploads.begin()->second, QCryptographicHash::Sha256),
            QCryptographicHash::hash(movie.readAll(), QCryptographicHash::Sha256));
  EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Send to Drovik").has_value(); }, 20s))
      << "the sheet stays after a success";
  EXPECT_GT(fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/p1")).size(), detailReads)
      << "the detail is read again";
  keep(app.shot(), "sent");
  EXPECT_TRUE(app.close().has_value());
}

INSTANTIATE_TEST_SUITE_P(Movies, HandOverX11, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Measured" : "Unmeasurable"; });

// Linked to a local project whose teleprompter holds other words, "Record for
// This Project" asks first; Cancel leaves the studio on its own project.
TEST(HandOverQuestionX11, CancellingTheScriptQuestionLeavesTheStudioWhereItWas) {
  HotkeyCenter::shared().unregisterAll();
  QTemporaryDir scratch;
  const QString clip = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(clip, "808080"));
  test::FakeReelyard fake;
  addLaunch(fake);
  QByteArray launchStage;
  const auto started = startOnProjects(clip, fake, [&](UserDefaults& defaults, const QString& home) {
    defaults.setString(QStringLiteral("projectName"), QStringLiteral("Alpha"));
    defaults.setMap(QStringLiteral("drovik.factory.links"), {{QStringLiteral("p1"), QStringLiteral("Launch")}});
    StudioSettings stage;
    stage.teleprompterScript = QStringLiteral("My own words");
    launchStage = stage.presetData(false);
    const QString folder = home + QStringLiteral("/Videos/Quorvane/Launch");
    QDir().mkpath(folder);
    QFile preset(folder + QStringLiteral("/Project.qvPreset"));
    EXPECT_TRUE(preset.open(QIODevice::WriteOnly) && preset.write(launchStage) == launchStage.size());
  });
  StudioApp& app = *started;
  std::string last;
  ASSERT_TRUE(showProjects(app, fake, last)) << last;
  ASSERT_TRUE(openFirstCard(app, fake));
  test::pollUntil([] { return false; }, 2500ms);  // the detail is drawn
  const auto projectName = [&] {
    return UserDefaults(app.settingsFile()).string(QStringLiteral("projectName")).value_or(QString()).toStdString();
  };
  ASSERT_TRUE(pressRecord());
  const char* question = "Replace the teleprompter script\\?";  // a pattern to xdotool
  const bool asked = test::pollUntil([&] { return test::windowNamed(question).has_value(); }, 20s);
  keep(app.shot(), "question");
  ASSERT_TRUE(asked) << "no question; the studio is on " << projectName();
  EXPECT_FALSE(test::pollUntil([&] { return projectName() != "Alpha"; }, 3s)) << "asked after switching to " << projectName();
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "Escape"}));
  ASSERT_TRUE(test::pollUntil([&] { return !test::windowNamed(question).has_value(); }, 20s)) << "the question stays";
  EXPECT_FALSE(test::pollUntil([&] { return projectName() != "Alpha"; }, 3s)) << "Cancel left it on " << projectName();
  EXPECT_FALSE(test::windowNamed("Teleprompter").has_value());
  QFile preset(app.home() + QStringLiteral("/Videos/Quorvane/Launch/Project.qvPreset"));
  ASSERT_TRUE(preset.open(QIODevice::ReadOnly));
  EXPECT_EQ(preset.readAll(), launchStage) << "the linked project's stage was touched";
  EXPECT_TRUE(app.close().has_value());
}

}  // namespace
}  // namespace qv
