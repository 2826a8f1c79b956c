// The engine against a real X server: starting up captures the screen, a
// capture restart that fails leaves no screen marked as running, and a captured
// window that closes stops capture with a message; starting also looks where
// the virtual camera stands.

#include "EngineFixture.h"
#include "engine/VirtualCameraControl.h"

#include "capture/CaptureErrors.h"
#include "outputs/PreviewOutput.h"
#include "../../capture_x11/Spawned.h"

namespace qv::test {
namespace {

// The tests here start a StudioEngine from the fixture's dependencies, change its settings or call
// a start, and then poll with waitFor, since most results are not there when the call returns. A
// capture failure shows in two places that are checked together: sourcesRunning() is false and
// errorMessage() holds a sentence with a known beginning. This class adds a grabber factory that a
// test can make fail while the engine is running.
class EngineLiveTest : public EngineTest {
 protected:
  // The window system's grabber, refused while `refuse` is set.
  StudioEngine::Dependencies refusable() {
    auto d = dependencies();
    // The lambda reads refuse_ when it is called, not when the engine is built, so a test can let
    // the first start work and refuse the next one. It holds `this`, so the engine must not
    // outlive the fixture.
    d.makeGrabber = [this]() -> std::variant<std::unique_ptr<ScreenGrabber>, AppError> {
      if (refuse_) return captureErrors::displayServerUnavailable(QStringLiteral("refused"));
      return makeScreenGrabber();
    };
    return d;
  }
  // Atomic, so that the factory may read it on whichever thread calls it while the test writes it.
  std::atomic<bool> refuse_{false};
};

TEST_F(EngineLiveTest, AFailedCaptureRestartLeavesNoScreenRunning) {
  struct Row {
    const char* name;
    std::function<void(StudioSettings&)> change;
    bool refuse;  // a device target fails by itself: there are no cabled devices here
  };
  const std::vector<Row> rows = {
      {"display, new rate", [](StudioSettings& s) { s.fps = 24; }, true},
      {"area", [](StudioSettings& s) {
         s.captureKind = CaptureKind::area;
         s.captureArea = Rect{0, 0, 400, 300};
       }, true},
      {"window", [](StudioSettings& s) {
         s.captureKind = CaptureKind::window;
         // The id need not belong to a window, because this row's failure comes from the refused
         // grabber.
         s.windowID = 1234;
       }, true},
      {"device", [](StudioSettings& s) { s.captureKind = CaptureKind::device; }, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    refuse_ = false;
    StudioEngine engine(refusable());
    engine.capture().startCapture();
    ASSERT_TRUE(waitFor([&] { return engine.capture().captureStarts() == 1; }));
    ASSERT_TRUE(engine.sourcesRunning()) << engine.errorMessage().value_or(QString()).toStdString();

    // Set before the settings are committed, because the commit triggers the restart and with it
    // the factory call that reads the flag.
    refuse_ = row.refuse;
    StudioSettings s = engine.settings();
    row.change(s);
    engine.setSettings(s);
    // A refused start is counted too. The count going from 1 to 2 tells the test that the restart
    // was attempted, so the false below is not just a restart that has yet to happen.
    ASSERT_TRUE(waitFor([&] { return engine.capture().captureStarts() == 2; }));
    EXPECT_FALSE(engine.sourcesRunning());
    ASSERT_TRUE(engine.errorMessage().has_value());
    EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't capture: ")))
        << engine.errorMessage()->toStdString();

    // The next start that works marks the screen running again.
    refuse_ = false;
    // These two values undo whichever change the row made: the first row left a rate of 24, the
    // other three left another capture kind.
    s.captureKind = CaptureKind::display;
    s.fps = 30;
    engine.setSettings(s);
    ASSERT_TRUE(waitFor([&] { return engine.capture().captureStarts() >= 3; }));
    EXPECT_TRUE(engine.sourcesRunning());
  }
}

TEST_F(EngineLiveTest, StartingLooksWhereTheVirtualCameraStands) {
  StudioEngine engine(dependencies());
  ASSERT_EQ(engine.virtualCamera().extensionManager().state().kind, CameraExtensionManager::State::Kind::unknown);
  engine.start();
  // Read without waitFor, so start() must have settled the state by the time it returns.
  EXPECT_EQ(engine.virtualCamera().extensionManager().state().kind, CameraExtensionManager::State::Kind::ready);
}

TEST_F(EngineLiveTest, WithoutASoundServerTheScreenIsStillCaptured) {
  const QByteArray saved = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/quorvane-test/native");
  StudioEngine engine(dependencies());
  StudioSettings s = engine.settings();
  s.captureSystemAudio = true;
  engine.setSettings(s);
  // Counted from here rather than from zero, so a start caused by the settings commit would not be
  // taken for the one asked for below.
  const int before = engine.capture().captureStarts();
  engine.capture().startCapture();
  const bool started = waitFor([&] { return engine.capture().captureStarts() > before; });
  // Restored before the first ASSERT, which returns from the test when it fails and would leave
  // the whole process pointing at the missing socket.
  qputenv("PULSE_SERVER", saved);
  ASSERT_TRUE(started);
  // Losing system audio is a partial failure: the message is set, yet the screen counts as
  // running.
  EXPECT_TRUE(engine.sourcesRunning());
  ASSERT_TRUE(engine.errorMessage().has_value());
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Couldn't capture system audio: ")))
      << engine.errorMessage()->toStdString();
}

TEST_F(EngineLiveTest, AClosedCapturedWindowStopsCaptureAndSaysSo) {
  // Held by pointer so that the test can end the helper, and its window, halfway through.
  auto windows = std::make_unique<Spawned>(
      QV_COLOUR_WINDOWS, std::vector<std::string>{"Notes:400x300+100+100:FF0000:00FF00:tick"});
  ASSERT_TRUE(windows->started());
  // The helper prints this line once it is up; listing the windows earlier could miss the one
  // under test.
  ASSERT_EQ(windows->readLine(std::chrono::seconds(10)), std::optional<std::string>("ready"));

  StudioEngine engine(dependencies());
  engine.sources().refresh();
  std::optional<uint32_t> id;
  ASSERT_TRUE(waitFor([&] {
    for (const auto& w : engine.sources().windows())
      if (w.title == QStringLiteral("Notes")) id = w.id;
    return id.has_value();
  })) << "the window was never listed";

  StudioSettings s = engine.settings();
  s.captureKind = CaptureKind::window;
  s.windowID = id;
  // No startCapture call is made in this test; committing the window choice sets capture going.
  engine.setSettings(s);
  ASSERT_TRUE(waitFor([&] { return engine.sourcesRunning(); }))
      << engine.errorMessage().value_or(QString()).toStdString();

  windows.reset();  // kills the helper: the window goes away
  ASSERT_TRUE(waitFor([&] { return !engine.sourcesRunning(); })) << "capture went on without its window";
  ASSERT_TRUE(engine.errorMessage().has_value());
  EXPECT_TRUE(engine.errorMessage()->startsWith(QStringLiteral("Screen capture stopped: ")))
      << engine.errorMessage()->toStdString();
}

TEST_F(EngineLiveTest, StartingCapturesTheScreenAndFillsThePreview) {
  const QString clip = makeCameraClip(dir_, QStringLiteral("green"), QStringLiteral("green"));
  ASSERT_FALSE(clip.isEmpty());
  auto d = dependencies(fileCameras({clip}));
  // Without the fixture's clocks the engine runs in real time, which the waits below depend on.
  d.makeTimerClock = {};
  d.clock = {};
  StudioEngine engine(d);
  StudioSettings s = engine.settings();
  s.quality = 180;
  engine.setSettings(s);
  engine.start();
  EXPECT_TRUE(waitFor([&] { return engine.sourcesRunning(); }))
      << engine.errorMessage().value_or(QString()).toStdString();
  EXPECT_TRUE(waitFor([&] { return !engine.sources().displays().empty(); })) << "the displays were never listed";
  ASSERT_TRUE(waitFor([&] { return engine.sources().cameras().size() == 1; }));
  EXPECT_EQ(engine.sources().cameras()[0].id, QStringLiteral("file:") + clip);
  EXPECT_TRUE(waitFor([&] { return engine.liveFrames().latestCamera().has_value(); }));
  // Five frames show that the preview keeps being fed, where one could be a single first picture.
  EXPECT_TRUE(waitFor([&] { return engine.previewOutput().latestFrame().sequence >= 5; }));
  // The height follows from the quality of 180 committed before the start.
  EXPECT_EQ(engine.previewOutput().latestFrame().frame.height(), 180);
}

}  // namespace
}  // namespace qv::test
