// The engine as the stage document's observer: an edit made on the document
// alone (no engine operation) is in the very next composed frame, undo takes it
// out again, a burst of edits saves the project once, and a drag's preview
// stays out of the document until the release commits it once.

#include "EngineFixture.h"
#include "PrivateHome.h"
#include "ProgramPixels.h"

#include "engine/ProjectControl.h"
#include "outputs/PreviewOutput.h"
#include "takes/TakeFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace qv::test {
namespace {

class DocumentObserverTest : public EngineTest {
 protected:
  // The centre pixel of a frame composed from a plain white screen.
  Rgb centreAfterTick(StudioEngine& engine) {
    engine.capture().screenFrameArrived(solidFrame(320, 200, 255, 255, 255), clock_.nanos);
    engine.renderTick();
    const PixelBuffer& f = engine.previewOutput().latestFrame().frame;
    return rgbAt(f, f.width() / 2, f.height() / 2);
  }

  static bool isRed(Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; }

  // A red box over the middle of the stage.
  static StageOverlay redBox() {
    StageOverlay box(QStringLiteral("Box"), OverlayKind::shape);
    box.shape = OverlayShape::rectangle;
    box.x = box.y = 0.3;
    box.width = box.height = 0.4;
    box.fillHex = 0xFF0000;
    box.cornerRadius = 0;
    return box;
  }
};

TEST_F(DocumentObserverTest, AnEditOnTheDocumentIsInTheNextComposedFrameAndUndoTakesItOut) {
  auto engine = makeEngine();
  useSmallProgram(*engine);
  StageDocument& document = engine->document();
  document.applyLayout(StageScene::screenOnly);
  ASSERT_EQ(engine->layout(), StageScene::screenOnly);
  // Let the layout transition end, so only the edit below changes the picture.
  clock_.advance(5);
  const Rgb before = centreAfterTick(*engine);
  ASSERT_FALSE(isRed(before)) << before.r << "," << before.g << "," << before.b;

  document.addOverlay(redBox(), false);
  clock_.advance(1.0 / 30);
  const Rgb edited = centreAfterTick(*engine);
  EXPECT_TRUE(isRed(edited)) << edited.r << "," << edited.g << "," << edited.b;

  ASSERT_TRUE(document.undo());
  clock_.advance(1.0 / 30);
  const Rgb undone = centreAfterTick(*engine);
  EXPECT_FALSE(isRed(undone)) << undone.r << "," << undone.g << "," << undone.b;
}

TEST_F(DocumentObserverTest, ABurstOfDocumentEditsSavesTheProjectOnceWithTheLastValue) {
  PrivateHome home(dir_.filePath(QStringLiteral("home")));
  auto engine = makeEngine();
  engine->projects().setProjectName(QStringLiteral("Burst"));
  StageDocument& document = engine->document();
  const int before = engine->projects().projectsVersion();
  const QUuid second = engine->settings().scenes.at(1).id;
  const std::function<void()> edits[] = {
      [&] { document.activateScene(second); },
      [&] { document.addOverlay(redBox(), true); },
      [&] { document.setShifts({0.1, 0}, {0, 0.05}); },
      [&] { document.toggleWatermarks(); },
      [&] { document.renameScene(second, QStringLiteral("Close-up")); },
  };
  QElapsedTimer sinceLast;
  for (const auto& edit : edits) {
    edit();
    sinceLast.start();
    EXPECT_TRUE(engine->projects().autosavePending());
    waitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(engine->projects().projectsVersion(), before) << "saved during the burst";
  }
  EXPECT_EQ(document.history().undoCount(), std::size(edits));
  ASSERT_TRUE(waitFor([&] { return engine->projects().projectsVersion() != before; }));
  EXPECT_GE(sinceLast.elapsed(), qint64(ProjectControl::autosaveDelaySeconds * 1000));
  waitFor([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(engine->projects().projectsVersion(), before + 1);

  QFile file(QDir(projectFolder(QStringLiteral("Burst"))).filePath(kProjectPresetFile));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  StudioSettings read;
  ASSERT_TRUE(read.applyPreset(file.readAll()));
  EXPECT_EQ(read.scenes.at(1).name, "Close-up");
  EXPECT_EQ(read.activeSceneID, second);
  EXPECT_FALSE(read.globalOverlays.back().visible);
}

TEST_F(DocumentObserverTest, ADragPreviewStaysOutOfTheDocumentAndTheReleaseCommitsOnce) {
  auto engine = makeEngine();
  StageDocument& document = engine->document();
  const StudioSettings start = document.settings();
  int commits = 0;
  QObject::connect(&document, &StageDocument::changed, [&] { ++commits; });

  for (double x : {0.05, 0.1, 0.15}) engine->previewShifts({x, 0}, {});
  EXPECT_EQ(engine->renderLayoutState().rParams.cameraShift, (Point{0.15, 0}));
  EXPECT_EQ(document.settings(), start);
  EXPECT_EQ(document.history().undoCount(), 0u);

  document.setShifts({0.15, 0}, {});
  EXPECT_EQ(commits, 1);
  EXPECT_EQ(document.history().undoCount(), 1u);
  EXPECT_EQ(engine->settings().cameraShiftX, 0.15);
}

}  // namespace
}  // namespace qv::test
