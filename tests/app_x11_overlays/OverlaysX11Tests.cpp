// The Overlays tab in the real application window, driven with xdotool on the
// private X server: the Text and Shape buttons add their overlays (stored, drawn
// on the stage, listed first and edited below the lists) beside an every-scene
// overlay, in both appearances, with pictures of the tab kept for review.
#include "InspectorPanelPlaces.h"
#include "Spawned.h"
#include "StudioApp.h"
#include "app/controls/InspectorSection.h"
#include "app/studio/SidebarView.h"
#include "inspector/SectionOpenState.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::near;
using test::StudioApp;

QString artefactsDir() { return QStringLiteral(QV_ARTEFACTS_DIR); }

// Before launch: the Overlays tab chosen, the camera alone on stage, and one
// magenta frame on every scene.
void seedOverlaysTab(const QString& file) {
  UserDefaults::setStandardPath(file);
  UserDefaults& defaults = UserDefaults::standard();
  defaults.setString(inspectorTabKey, QStringLiteral("Overlays"));
  StudioSettings s;
  s.ensureScenes();
  s.scenes[*s.activeSceneIndex()].base = StageScene::cameraOnly;
  s.apply(s.scenes[*s.activeSceneIndex()]);
  StageOverlay frame(QStringLiteral("Frame"), OverlayKind::shape);
  frame.fillHex = 0xFF00FF;
  frame.x = 0.8, frame.y = 0.75, frame.width = 0.15, frame.height = 0.2;
  s.globalOverlays.push_back(frame);
  ASSERT_TRUE(s.save());
  defaults.sync();
}

// Pixels of the stage column that are nearly black (the text's box is 0x0B0D10 at 70 %).
int darkStagePixels(const QImage& shot, int from) {
  int n = 0;
  for (int y = from; y < shot.height(); y += 2)
    for (int x = SidebarView::sidebarWidth; x < shot.width() - InspectorView::inspectorWidth; x += 2)
      n += qGray(shot.pixel(x, y)) < 45;
  return n;
}

// The add buttons' first row: the first run of control-coloured rows along the
// form's left inset, under the "Add" header.
std::optional<int> addRowMiddle(const QImage& shot, const test::PanelPlaces& places, Appearance appearance) {
  const QColor plate = Palette::control.resolve(appearance);
  const int x = places.left + InspectorSection::sideInset + 20;
  int run = 0;
  for (int y = places.formTop() + InspectorSection::headerHeight; y < shot.height() / 2; ++y) {
    run = near(shot.pixel(x, y), plate, 3) ? run + 1 : 0;
    if (run == 20) return y - 5;
  }
  return std::nullopt;
}

class OverlaysX11 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    clip_ = dir_->filePath(QStringLiteral("camera.mp4"));
    ASSERT_TRUE(test::makeCameraClip(clip_, "30B050")) << "ffmpeg couldn't make the camera clip";
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  static inline QTemporaryDir* dir_ = nullptr;
  static inline QString clip_;
};

TEST_F(OverlaysX11, TheTextAndShapeButtonsAddEditableOverlaysBesideAnEverySceneOneInBothAppearances) {
  for (const auto& [mode, appearance] : {std::pair{"light", Appearance::light}, std::pair{"dark", Appearance::dark}}) {
    SCOPED_TRACE(mode);
    StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, QString::fromLatin1(mode), seedOverlaysTab);
    const QColor chip = Palette::control.resolve(appearance);
    const QColor surface = Palette::surface.resolve(appearance);
    std::optional<test::PanelPlaces> places;
    std::string last;
    QImage shot = app.awaitShot(
        [&](const QImage& s) -> std::string {
          places = test::panelPlaces(s, appearance);
          if (!places) return "no title bar found";
          if (!near(s.pixel(places->chip(InspectorTab::overlays)), chip, 3)) return "the Overlays tab isn't chosen";
          return addRowMiddle(s, *places, appearance) ? "" : "no add buttons";
        },
        last);
    ASSERT_FALSE(shot.isNull()) << last;
    const auto window = test::windowNamed("Quorvane");
    ASSERT_TRUE(window);
    const int row = *addRowMiddle(shot, *places, appearance);
    const QPoint textButton(places->left + InspectorSection::sideInset + 30, row);
    const QPoint shapeButton(places->left + InspectorView::inspectorWidth - InspectorSection::sideInset - 30, row);
    const int darkBefore = darkStagePixels(shot, places->formTop());

    // Text: stored with its box, drawn dark on the stage, listed and edited.
    const auto hasText = [&] {
      const StudioSettings s = test::storedSettings(app);
      return s.overlays.size() == 1 && s.overlays[0].kind == OverlayKind::text;
    };
    // A bare X server may drop the very first click of a fresh window: a user would click again.
    ASSERT_TRUE(test::clickAt(*window, textButton));
    if (!test::pollUntil(hasText, 10s)) ASSERT_TRUE(test::clickAt(*window, textButton));
    ASSERT_TRUE(test::pollUntil(hasText, 30s)) << "the Text button stored nothing";
    const StageOverlay text = test::storedSettings(app).overlays[0];
    EXPECT_EQ(text.text, QStringLiteral("Your text here"));
    EXPECT_TRUE(text.textBackground);
    EXPECT_EQ(text.fillHex, 0x0B0D10u);
    EXPECT_DOUBLE_EQ(text.x, 0.06);
    EXPECT_DOUBLE_EQ(text.y, 0.08);
    EXPECT_EQ(test::storedSettings(app).globalOverlays.size(), 1u);
    shot = app.awaitShot(
        [&](const QImage& s) {
          return darkStagePixels(s, places->formTop()) > darkBefore + 300 ? "" : "no dark box on the stage";
        },
        last, 30s);
    ASSERT_FALSE(shot.isNull()) << last;
    EXPECT_TRUE(near(shot.pixel(places->left + 6, places->formTop() + 18), surface, 3));
    const auto panel = [&](const QImage& s) { return s.copy(places->left, 0, InspectorView::inspectorWidth, s.height()); };
    test::saveReview(panel(shot), QStringLiteral("overlays-text-%1.png").arg(QLatin1String(mode)), artefactsDir());

    // Shape: stored in front of the text, and its editor replaces the text's.
    const auto hasShape = [&] {
      const StudioSettings s = test::storedSettings(app);
      return s.overlays.size() == 2 && s.overlays[1].kind == OverlayKind::shape;
    };
    ASSERT_TRUE(test::clickAt(*window, shapeButton));
    ASSERT_TRUE(test::pollUntil(hasShape, 30s)) << "the Shape button stored nothing";
    const StageOverlay shape = test::storedSettings(app).overlays[1];
    EXPECT_DOUBLE_EQ(shape.x, 0.4);
    EXPECT_DOUBLE_EQ(shape.width, 0.2);
    EXPECT_DOUBLE_EQ(shape.fillOpacity, 0.85);
    // The shape's blue fill shows in the middle of the stage.
    const QColor shapeBlue = QColor::fromRgb(0x6BB3FF);
    shot = app.awaitShot(
        [&](const QImage& s) {
          int n = 0;
          for (int y = places->formTop(); y < s.height(); y += 2)
            for (int x = SidebarView::sidebarWidth; x < s.width() - InspectorView::inspectorWidth; x += 2)
              n += near(s.pixel(x, y), shapeBlue, 40);
          return n > 200 ? "" : "no shape on the stage";
        },
        last, 30s);
    ASSERT_FALSE(shot.isNull()) << last;
    test::saveReview(panel(shot), QStringLiteral("overlays-shape-%1.png").arg(QLatin1String(mode)), artefactsDir());
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

}  // namespace
}  // namespace qv
