// The desktop input on its own wiring, no engine, on a private X server: scene
// chords reach only scenes the settings hold, the fixed chords call their
// actions, and once the object is gone the shared registry's chords do nothing.

#include "EngineFixture.h"

#include "../../capture_hotkeys/KeyInput.h"
#include "capture/ScreenSource.h"
#include "engine/DesktopInput.h"
#include "engine/DrawingTools.h"
#include "engine/HotkeyCenter.h"
#include "model/StudioSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

class DesktopInputTest : public ::testing::Test {
 protected:
  EngineAccess access() {
    EngineAccess a;
    a.settings = [this]() -> const StudioSettings& { return settings_; };
    a.changed = [this] { ++changes_; };
    a.showError = [](const QString&) {};
    a.onRender = [](std::function<void(EngineRenderSide&)>) {};
    a.onMain = [](std::function<void()> work) { work(); };
    a.clock = [] { return int64_t(0); };
    a.recorder = [] { return std::shared_ptr<TakeRecorder>(); };
    return a;
  }
  std::unique_ptr<DesktopInput> makeInput(int scenes) {
    settings_.scenes.assign(size_t(scenes), StudioScene{});
    settings_.sceneHotkeys = SceneHotkeyModifier::controlShift;
    DesktopInput::Actions a;
    a.scene = [this](int n) { calls_.push_back("scene " + std::to_string(n)); };
    a.record = [this] { calls_.push_back("record"); };
    a.pause = [this] { calls_.push_back("pause"); };
    a.camera = [this] { calls_.push_back("camera"); };
    a.stream = [this] { calls_.push_back("stream"); };
    a.prompter = [this] { calls_.push_back("prompter"); };
    auto input = std::make_unique<DesktopInput>(access(), std::move(a), screen_, drawing_);
    input->setHotkeyCenter(&center_);
    return input;
  }
  // Types each chord and waits until `count` calls arrived (or a short while
  // when none should).
  void type(const std::vector<std::string>& chords, size_t count) {
    for (const auto& chord : chords) ASSERT_TRUE(xdotool({"key", chord}));
    waitFor([&] { return calls_.size() >= count && count > 0; }, count ? 5000ms : 400ms);
  }

  StudioSettings settings_;
  int changes_ = 0;
  std::vector<std::string> calls_;
  ScreenSource screen_;
  DrawingTools drawing_{access(), [](Point) { return std::optional<Point>(); }, [](Point) {}};
  HotkeyCenter center_;
};

TEST_F(DesktopInputTest, SceneChordsReachOnlyExistingScenesAndFixedChordsAct) {
  auto input = makeInput(2);
  input->registerHotkeys();
  EXPECT_EQ(input->hotkeyFailures(), 0);
  EXPECT_EQ(changes_, 0) << "an unchanged count is not announced";
  type({"super+shift+3", "super+shift+2", "ctrl+shift+r", "ctrl+shift+p", "ctrl+shift+v", "ctrl+shift+l", "ctrl+shift+t"},
       6);
  EXPECT_EQ(calls_, (std::vector<std::string>{"scene 2", "record", "pause", "camera", "stream", "prompter"}));
}

TEST_F(DesktopInputTest, ChordsLeftInTheRegistryDoNothingOnceTheInputIsGone) {
  auto input = makeInput(3);
  input->registerHotkeys();
  type({"super+shift+1"}, 1);
  ASSERT_EQ(calls_, (std::vector<std::string>{"scene 1"}));
  input.reset();
  type({"super+shift+1", "ctrl+shift+r"}, 0);
  EXPECT_EQ(calls_, (std::vector<std::string>{"scene 1"}));
}

}  // namespace
}  // namespace qv::test
