// Clicks and key presses anywhere on the desktop, typed with xdotool into a
// private X server while a take records: clicks on the captured display are
// logged with their shares of it (right clicks flagged), clicks on its right
// and top edges are not, and shortcuts are logged as keystrokes.

#include "RunningEngineTest.h"

#include "../../capture_hotkeys/KeyInput.h"
#include "engine/DesktopInput.h"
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

class EngineInputMonitorLiveTest : public RunningEngineTest {
 protected:
  HotkeyCenter center_;
};

TEST_F(EngineInputMonitorLiveTest, ClicksAndShortcutsOnTheCapturedDisplayAreLogged) {
  StudioEngine& engine = runningEngine(QStringLiteral("Input"), [&](StudioEngine& e, StudioSettings& s) {
    e.desktopInput().setHotkeyCenter(&center_);
    s.showKeystrokes = true;
  });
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
  ASSERT_TRUE(waitFor([&] { return engine.takes().lastTake().has_value(); }));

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
  EXPECT_EQ(keys, (std::vector<QString>{QStringLiteral("Ctrl+C"), QStringLiteral("Esc")}));
}

}  // namespace
}  // namespace qv::test
