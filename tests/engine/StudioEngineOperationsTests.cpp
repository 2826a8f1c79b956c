// The small capture operations: the chroma key from the camera, the camera's
// format choice, resetting dragged positions and the area outline.

#include "EngineFixture.h"

namespace qv::test {
namespace {

// These tests call one engine operation at a time and read the result back from the settings, or
// from the handler it reports to.
class EngineOperationsTest : public EngineTest {};

// The arguments follow the order of the bytes in memory, blue first, and every pixel is opaque.
PixelBuffer solid(uint8_t b, uint8_t g, uint8_t r) {
  PixelBuffer p = PixelBuffer::make(64, 48);
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      // Each row is fetched anew, so the buffer may have padding between its rows; a pixel takes
      // four bytes.
      uint8_t* px = p.row(y) + x * 4;
      px[0] = b, px[1] = g, px[2] = r, px[3] = 255;
    }
  return p;
}

TEST_F(EngineOperationsTest, RefreshingListsTheCamerasInDiscoveryOrderOnALaterTurn) {
  const QString a = makeCameraClip(dir_, QStringLiteral("Desk"), QStringLiteral("red"));
  const QString b = makeCameraClip(dir_, QStringLiteral("Room"), QStringLiteral("blue"));
  // An empty path means that the clip couldn't be made, and the rest would then fail for the wrong
  // reason.
  ASSERT_FALSE(a.isEmpty() || b.isEmpty());
  auto engine = makeEngine(fileCameras({a, b}));
  engine->sources().refresh();
  // refresh() returns before the list is filled, so the test has to let the event loop run.
  ASSERT_TRUE(waitFor([&] { return !engine->sources().cameras().empty(); }));
  const std::vector<MediaDeviceInfo> expected = {{QStringLiteral("file:") + a, QStringLiteral("Desk")},
                                                 {QStringLiteral("file:") + b, QStringLiteral("Room")}};
  EXPECT_EQ(engine->sources().cameras(), expected);
}

TEST_F(EngineOperationsTest, TheChromaKeyIsTakenFromTheCameraOnlyWhenThereIsAPicture) {
  auto engine = makeEngine();
  const StudioSettings before = engine->settings();
  // Without a frame the call reports false and must leave the stored key colour alone.
  EXPECT_FALSE(engine->capture().pickChromaKeyColorFromCamera());
  EXPECT_EQ(engine->settings(), before);

  engine->capture().cameraFrameArrived({}, solid(0x30, 0xC0, 0x10));
  EXPECT_TRUE(engine->capture().pickChromaKeyColorFromCamera());
  // The stored number is written red, green, blue, the reverse of the buffer: bytes 30, C0, 10
  // become 0x10C030.
  EXPECT_EQ(engine->settings().chromaKeyHex, 0x10C030u);
}

TEST_F(EngineOperationsTest, TheFormatChoiceIsStoredNormalisedAndAnEmptyOneRemovesIt) {
  const QString clip = makeCameraClip(dir_, QStringLiteral("grey"), QStringLiteral("gray"));
  ASSERT_FALSE(clip.isEmpty());
  auto engine = makeEngine(fileCameras({clip}));
  // No camera yet: nothing to read or write.
  EXPECT_TRUE(engine->capture().cameraFormatChoice().isAutomatic());
  // The fields are shape, long side and frame rate. A choice is filed under the camera's id, so
  // before a camera is set up it is dropped.
  engine->capture().setCameraFormatChoice({std::nullopt, 160, std::nullopt});
  EXPECT_TRUE(engine->settings().cameraFormatChoices.empty());

  // From here on there is a camera, and with it an id to file the choice under.
  engine->capture().setUpCamera();
  ASSERT_FALSE(engine->capture().cameraFormats().empty());
  const QString id = QStringLiteral("file:") + clip;
  engine->capture().setCameraFormatChoice({QStringLiteral("4:3"), 160, std::nullopt});
  ASSERT_EQ(engine->settings().cameraFormatChoices.count(id), 1u);
  const CameraFormatChoice stored = engine->capture().cameraFormatChoice();
  EXPECT_EQ(stored.shape, QStringLiteral("4:3"));
  EXPECT_EQ(stored.longSide, 160);
  EXPECT_FALSE(stored.frameRate.has_value());

  engine->capture().setCameraFormatChoice({});
  // The entry is erased rather than kept as an empty choice, and a missing entry reads back as
  // automatic.
  EXPECT_EQ(engine->settings().cameraFormatChoices.count(id), 0u);
  EXPECT_TRUE(engine->capture().cameraFormatChoice().isAutomatic());
}

TEST_F(EngineOperationsTest, ResettingPositionsClearsOnlyTheShiftsAskedFor) {
  struct Row {
    bool camera;
    bool screen;
  };
  for (const Row row : {Row{true, false}, Row{false, true}, Row{true, true}}) {
    auto engine = makeEngine();
    StudioSettings s = engine->settings();
    // All four shifts are set to different values, so one that is cleared or swapped by mistake
    // shows. The values are stored and not computed, which is why the checks below can compare
    // them exactly.
    s.cameraShiftX = 0.1, s.cameraShiftY = 0.2, s.screenShiftX = 0.3, s.screenShiftY = 0.4;
    engine->setSettings(s);
    engine->resetPositions(row.camera, row.screen);
    const StudioSettings& now = engine->settings();
    EXPECT_EQ(now.cameraShiftX, row.camera ? 0 : 0.1);
    EXPECT_EQ(now.cameraShiftY, row.camera ? 0 : 0.2);
    EXPECT_EQ(now.screenShiftX, row.screen ? 0 : 0.3);
    EXPECT_EQ(now.screenShiftY, row.screen ? 0 : 0.4);
  }
}

TEST_F(EngineOperationsTest, TheAreaOutlineShowsOnlyForAShownCapturedArea) {
  auto engine = makeEngine();
  std::vector<std::optional<AreaOutlinePlacement>> calls;
  engine->capture().setAreaOutlineHandler([&](const std::optional<AreaOutlinePlacement>& p) { calls.push_back(p); });
  StudioSettings s = engine->settings();
  s.captureKind = CaptureKind::area;
  s.captureArea = Rect{5, 6, 200, 100};
  s.displayID = 2;
  s.showAreaOutline = true;
  engine->setSettings(s);
  // back() on an empty vector is undefined, so the test must stop here if the handler was not
  // called.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (AreaOutlinePlacement{Rect{5, 6, 200, 100}, 2}));

  s.showAreaOutline = false;
  engine->setSettings(s);
  EXPECT_EQ(calls.back(), std::nullopt);

  // The outline is wanted again, but now a whole display is captured; the stored area alone must
  // not bring it back.
  s.showAreaOutline = true;
  s.captureKind = CaptureKind::display;
  engine->setSettings(s);
  EXPECT_EQ(calls.back(), std::nullopt);
}

}  // namespace
}  // namespace qv::test
