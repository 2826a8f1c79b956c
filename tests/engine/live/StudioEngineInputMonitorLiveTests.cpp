// Clicks and key presses anywhere on the desktop, typed with xdotool into a
// private X server while a take records: clicks on the captured display are
// logged with their shares of it (right clicks flagged), clicks on its right
// and top edges are not, and shortcuts are logged as keystrokes.

#include "EngineFixture.h"
#include "PrivateHome.h"

#include "../../capture_hotkeys/KeyInput.h"
#include "engine/HotkeyCenter.h"
#include "outputs/PreviewOutput.h"
#include "takes/TakeEvent.h"
#include "takes/TakeFiles.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QFile>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

class EngineInputMonitorLiveTest : public EngineTest {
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
  std::unique_ptr<PrivateHome> home_;
  HotkeyCenter center_;
  std::unique_ptr<StudioEngine> engine_;
};

// Runs the main thread for about `span`; pacing only.
void runFor(std::chrono::milliseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  waitFor([&] { return std::chrono::steady_clock::now() >= until; }, span + 1s);
}

TEST_F(EngineInputMonitorLiveTest, ClicksAndShortcutsOnTheCapturedDisplayAreLogged) {
  const QString clip = makeCameraClip(dir_, QStringLiteral("blue"), QStringLiteral("blue"));
  ASSERT_FALSE(clip.isEmpty());
  auto d = dependencies(fileCameras({clip}));
  d.makeTimerClock = {};
  d.clock = {};
  engine_ = std::make_unique<StudioEngine>(d);
  StudioEngine& engine = *engine_;
  engine.setHotkeyCenter(&center_);
  engine.setProjectName(QStringLiteral("Input"));
  StudioSettings s = engine.settings();
  s.quality = 180;
  s.showKeystrokes = true;
  engine.setSettings(s);
  engine.start();
  ASSERT_TRUE(waitFor([&] { return engine.sourcesRunning(); }))
      << engine.errorMessage().value_or(QString()).toStdString();
  ASSERT_TRUE(waitFor([&] { return engine.previewOutput().latestFrame().sequence >= 3; }));
  engine.startRecording();
  ASSERT_TRUE(engine.isRecording()) << engine.errorMessage().value_or(QString()).toStdString();
  const QString folder = engine.liveFrames().recorder()->folder();

  // The first monitor (960x1080 at the top-left) is the captured display.
  ASSERT_TRUE(xdotool({"mousemove", "240", "270", "click", "1"}));
  ASSERT_TRUE(xdotool({"mousemove", "720", "540", "click", "3"}));
  ASSERT_TRUE(xdotool({"mousemove", "0", "0", "click", "1"}));      // top edge
  ASSERT_TRUE(xdotool({"mousemove", "960", "500", "click", "1"}));  // right edge
  ASSERT_TRUE(xdotool({"mousemove", "0", "1079", "click", "1"}));   // bottom-left pixel
  ASSERT_TRUE(xdotool({"key", "a", "ctrl+c", "Escape"}));
  runFor(1500ms);
  engine.stopRecording();
  ASSERT_TRUE(waitFor([&] { return engine.lastTake().has_value(); }));

  QFile file(QDir(folder).filePath(kTakeEventsFile));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const auto events = decodeTakeEvents(file.readAll());
  ASSERT_TRUE(events);
  struct Click {
    double x, y;
    std::optional<bool> right;
  };
  std::vector<Click> clicks;
  std::vector<QString> keys;
  for (const auto& e : *events) {
    if (e.kind == TakeEvent::Kind::click) clicks.push_back({e.x.value_or(-1), e.y.value_or(-1), e.right});
    if (e.kind == TakeEvent::Kind::keystroke) keys.push_back(e.text.value_or(QString()));
  }
  std::string seen;
  for (const auto& c : clicks) seen += std::to_string(c.x) + "," + std::to_string(c.y) + (c.right ? " right" : "") + "; ";
  ASSERT_EQ(clicks.size(), 3u) << seen;
  EXPECT_DOUBLE_EQ(clicks[0].x, 0.25);
  EXPECT_DOUBLE_EQ(clicks[0].y, 0.25);
  EXPECT_EQ(clicks[0].right, std::nullopt);
  EXPECT_DOUBLE_EQ(clicks[1].x, 0.75);
  EXPECT_DOUBLE_EQ(clicks[1].y, 0.5);
  EXPECT_EQ(clicks[1].right, std::optional<bool>(true));
  EXPECT_DOUBLE_EQ(clicks[2].x, 0);
  EXPECT_NEAR(clicks[2].y, 1, 1.5 / 1080);
  // Shortcuts only (the default): the plain A is not shown.
  EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("⌘ C"), QStringLiteral("Esc")}));
}

}  // namespace
}  // namespace qv::test
