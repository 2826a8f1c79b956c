#pragma once
// An engine that runs for real in a private home: the real clocks, capture of
// the test's X server, a file-backed camera and the sound server's microphone.

#include "EngineFixture.h"
#include "PrivateHome.h"

#include "engine/ProjectControl.h"
#include "outputs/PreviewOutput.h"

#include <chrono>
#include <functional>
#include <memory>

namespace qv::test {

class RunningEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    home_ = std::make_unique<PrivateHome>(dir_.filePath(QStringLiteral("home")));
  }
  void TearDown() override {
    engine_.reset();
    home_.reset();
    EngineTest::TearDown();
  }

  // A running engine on the real clocks with capture, camera and microphone up.
  // `prepare` sees the engine and its settings before they are stored and it starts.
  StudioEngine& runningEngine(const QString& project,
                              const std::function<void(StudioEngine&, StudioSettings&)>& prepare = {}) {
    const QString clip = makeCameraClip(dir_, QStringLiteral("blue"), QStringLiteral("blue"));
    EXPECT_FALSE(clip.isEmpty());
    auto d = dependencies(fileCameras({clip}));
    d.makeTimerClock = {};
    d.clock = {};
    engine_ = std::make_unique<StudioEngine>(d);
    StudioEngine& engine = *engine_;
    engine.projects().setProjectName(project);
    StudioSettings s = engine.settings();
    s.quality = 180;
    if (prepare) prepare(engine, s);
    engine.setSettings(s);
    engine.start();
    EXPECT_TRUE(waitFor([&] { return engine.sourcesRunning(); }))
        << engine.errorMessage().value_or(QString()).toStdString();
    EXPECT_TRUE(waitFor([&] { return engine.liveFrames().latestCamera().has_value(); }));
    EXPECT_TRUE(waitFor([&] { return engine.previewOutput().latestFrame().sequence >= 3; }));
    return engine;
  }

  // Lets the engine run for about `span` of real time; pacing only, never measured.
  static void runFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    waitFor([&] { return std::chrono::steady_clock::now() >= until; }, span + std::chrono::seconds(1));
  }

  std::unique_ptr<PrivateHome> home_;
  std::unique_ptr<StudioEngine> engine_;
};

}  // namespace qv::test
