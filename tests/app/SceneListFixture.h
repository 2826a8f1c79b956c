#pragma once
// A real engine that captures nothing, in a private home (so presets go to a
// folder of the test's own), with scenes the test chooses.

#include "app/scenes/SceneAlert.h"
#include "engine/PrivateHome.h"
#include "engine/StudioEngine.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace qv::test {

class SceneListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    home_.emplace(dir_.path());
    UserDefaults::setStandardPath(dir_.filePath(QStringLiteral("defaults.conf")));
    StudioEngine::Dependencies d;
    d.cameraDiscovery = [this] { return cameras_; };
    d.loadVisionModels = false;
    d.watchDevices = false;
    engine_ = std::make_unique<StudioEngine>(std::move(d));
  }
  void TearDown() override {
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home_.reset();
  }

  static StudioScene scene(const QString& name, StageScene base = StageScene::screenAndCamera) {
    StudioScene s;
    s.name = name;
    s.base = base;
    return s;
  }

  // Replaces the scenes, the one at `active` on stage.
  void useScenes(std::vector<StudioScene> scenes, std::size_t active = 0) {
    StudioSettings settings = engine_->settings();
    settings.activeSceneID = scenes.at(active).id;
    settings.scenes = std::move(scenes);
    engine_->setSettings(std::move(settings));
  }
  void useScenes(const QStringList& names, std::size_t active = 0) {
    std::vector<StudioScene> scenes;
    for (const QString& name : names) scenes.push_back(scene(name));
    useScenes(std::move(scenes), active);
  }

  QStringList sceneNames() const {
    QStringList names;
    for (const StudioScene& s : engine_->settings().scenes) names.append(s.name);
    return names;
  }
  std::optional<QString> activeName() const {
    const auto index = engine_->settings().activeSceneIndex();
    if (!index) return std::nullopt;
    return engine_->settings().scenes[*index].name;
  }

  // Types into the alert's field and presses its confirming button.
  static void confirm(SceneAlert* alert, std::optional<QString> text = std::nullopt) {
    ASSERT_NE(alert, nullptr);
    if (text) {
      ASSERT_NE(alert->field(), nullptr);
      alert->field()->selectAll();
      alert->field()->insert(*text);
    }
    alert->confirmButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // What the engine's camera discovery finds; set before refreshSources().
  std::vector<std::shared_ptr<CameraDevice>> cameras_;
  QTemporaryDir dir_;
  std::optional<PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
};

}  // namespace qv::test
