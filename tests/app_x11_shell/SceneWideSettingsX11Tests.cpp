// The settings pages' values that mean every scene, in the real `quorvane`:
// Settings ▸ Recording's "Record system audio", switched off with a click while
// the first scene is on, stays off when the second scene (which kept its own
// sources from an earlier visit) comes on with its key, on the page and in
// every scene of the settings file. The Brand page's "Away message", typed
// while the first scene is on, is the message of every scene, the second's too.
#include "ShellX11.h"

#include "app/controls/Palette.h"
#include "model/Appearance.h"
#include "model/SettingsPage.h"
#include "model/StudioSettings.h"

#include <memory>

namespace qv {
namespace {

using namespace shellx11;

StudioSettings storedSettings(const StudioApp& app) {
  UserDefaults::setStandardPath(app.settingsFile());  // re-reads the file
  return StudioSettings::load();
}

// The switch that is on in the page (right of the sidebar): a solid accent pill.
std::optional<QPoint> switchOn(const QImage& shot) {
  const QRgb accent = Palette::accent.resolve(Appearance::dark).rgb();
  QRect pill;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 212, run = 0; x < shot.width(); ++x) {
      run = near(shot.pixel(x, y), accent, 10) ? run + 1 : 0;
      if (run >= 14) pill |= QRect(x - run + 1, y, run, 1);
    }
  if (pill.height() < 8) return std::nullopt;
  return pill.center();
}

std::optional<QImage> shotOf(const std::string& window, const QTemporaryDir& scratch) {
  const QString path = scratch.filePath(QStringLiteral("settings.png"));
  QFile::remove(path);
  if (!run("import", {"-window", window, path.toStdString()}, 30s)) return std::nullopt;
  const QImage shot(path);
  if (shot.isNull()) return std::nullopt;
  return shot.convertToFormat(QImage::Format_RGB32);
}

// Switches to scene `n` (1-based) with its key, Super+Shift+n; true once it is stored as the active one.
bool switchToScene(StudioApp& app, int n) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (!xdo({"key", "--clearmodifiers", "super+shift+" + std::to_string(n)})) return false;
    if (test::pollUntil(
            [&] {
              const StudioSettings s = storedSettings(app);
              return s.scenes.size() >= size_t(n) && s.activeSceneID == s.scenes[size_t(n - 1)].id;
            },
            10s))
      return true;
  }
  return false;
}

// The program showing `page` in its settings window, once both scenes were on
// (each keeps sources of its own from then on) and the first is on again.
class SceneWideSettingsX11 : public ::testing::Test {
 protected:
  void startOn(const char* page) {
    app_ = std::make_unique<StudioApp>(test::withFileCamera(scratch_, "30d030"), QStringLiteral("dark"),
                                       [page](const QString& file) {
                                         UserDefaults(file).setString(settingsPageKey, QString::fromLatin1(page));
                                       });
    std::string last;
    ASSERT_TRUE(painted(*app_, last)) << last;
    ASSERT_TRUE(app_->focus());
    ASSERT_TRUE(switchToScene(*app_, 2)) << "the second scene's key did nothing";
    ASSERT_TRUE(switchToScene(*app_, 1));
    settings_ = openSettings(*app_);
    ASSERT_TRUE(settings_) << "no settings window";
  }

  QTemporaryDir scratch_;
  std::unique_ptr<StudioApp> app_;
  std::optional<std::string> settings_;
};

TEST_F(SceneWideSettingsX11, RecordSystemAudioSwitchedOffStaysOffInEveryScene) {
  startOn("recording");
  if (HasFatalFailure()) return;
  StudioApp& app = *app_;
  const auto& settings = settings_;
  QTemporaryDir& scratch = scratch_;
  {
    const StudioSettings s = storedSettings(app);
    ASSERT_TRUE(s.scenes[1].sources && s.scenes[1].sources->systemAudio == std::optional<bool>(true));
  }
  std::optional<QPoint> on;
  ASSERT_TRUE(test::pollUntil([&] {
    const auto shot = shotOf(*settings, scratch);
    return shot && (on = switchOn(*shot));
  }, 20s)) << "\"Record system audio\" isn't shown on";
  ASSERT_TRUE(xdo({"mousemove", "--window", *settings, std::to_string(on->x()), std::to_string(on->y()), "click", "1"}));
  ASSERT_TRUE(test::pollUntil([&] { return !storedSettings(app).captureSystemAudio; }, 20s)) << "the click stored nothing";

  // The second scene comes on: the page and the file still say off.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(switchToScene(app, 2));
  QThread::msleep(1500);
  const auto shot = shotOf(*settings, scratch);
  ASSERT_TRUE(shot);
  shot->save(QStringLiteral(QV_ARTEFACTS_DIR "/system-audio-after-scene-switch.png"));
  EXPECT_FALSE(switchOn(*shot)) << "the switch shows the second scene's own value again";
  const StudioSettings s = storedSettings(app);
  EXPECT_FALSE(s.captureSystemAudio);
  for (const StudioScene& scene : s.scenes)
    EXPECT_NE(scene.sources ? scene.sources->systemAudio : std::nullopt, std::optional<bool>(true))
        << scene.name.toStdString() << " still records system audio";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The Brand group's accent well on the Presets & Diagnostics page (its default
// colour): the away message's field lies under it.
std::optional<QRect> accentWell(const QImage& shot) {
  const QRgb well = 0x6BB3FF;
  QRect box;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 212; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), well, 6)) box |= QRect(x, y, 1, 1);
  if (box.width() < 20 || box.height() < 12 || box.height() > 40) return std::nullopt;
  return box;
}

TEST_F(SceneWideSettingsX11, TheAwayMessageTypedOnTheBrandPageIsEveryScenes) {
  startOn("presets");
  if (HasFatalFailure()) return;
  StudioApp& app = *app_;
  const auto& settings = settings_;
  QTemporaryDir& scratch = scratch_;
  std::optional<QRect> well;
  ASSERT_TRUE(test::pollUntil([&] {
    const auto shot = shotOf(*settings, scratch);
    return shot && (well = accentWell(*shot));
  }, 20s)) << "no accent well on the Presets & Diagnostics page";
  // The field: under the well, past the "Away message" title, across the group.
  const QPoint field(well->left() - 200, well->bottom() + 42);
  ASSERT_TRUE(xdo({"mousemove", "--window", *settings, std::to_string(field.x()), std::to_string(field.y()), "click", "1"}));
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+a"}));
  ASSERT_TRUE(xdo({"type", "--delay", "40", "Back at two"}));
  ASSERT_TRUE(test::pollUntil([&] { return storedSettings(app).awayMessage == QStringLiteral("Back at two"); }, 20s))
      << "the typed message wasn't stored";

  // The second scene comes on: its message is the typed one as well.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(switchToScene(app, 2));
  QThread::msleep(1000);
  const StudioSettings s = storedSettings(app);
  EXPECT_EQ(s.awayMessage, QStringLiteral("Back at two"));
  for (const StudioScene& scene : s.scenes)
    EXPECT_EQ(scene.awayMessage.value_or(QString()), QStringLiteral("Back at two")) << scene.name.toStdString();
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
