/*
 * Checks the small drawing of a stage layout by its geometry and by its pixels. A recording paint
 * engine keeps the device-space box, fill and clip of each path, and the tests compare these with
 * expected shapes, the ground coming first. A last test paints into a real image to see the
 * rounded corners and the silhouette's colour.
 */
#include "ControlPaint.h"

#include "app/controls/Palette.h"
#include "app/scenes/SceneThumbnail.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

// What a painter drew: each filled path's box in device points, its fill and
// the clip it was drawn under (empty: none).
struct Drawn {
  QRectF box;
  QColor fill;
  QPainterPath clip;
};

// A paint engine that keeps the paths it is asked to draw.
class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    // Clip changes arrive separately from the drawing, so the latest one is kept for the paths
    // that follow. It is mapped to device points to be comparable with the boxes.
    if (s.state() & QPaintEngine::DirtyClipPath) clip_ = s.transform().map(s.clipPath());
    // A clip set as a region is recorded as none, so a thumbnail clipped that way would fail the
    // clip checks.
    if (s.state() & QPaintEngine::DirtyClipRegion) clip_ = QPainterPath();
    if ((s.state() & QPaintEngine::DirtyClipEnabled) && !s.isClipEnabled()) clip_ = QPainterPath();
  }
  void drawPath(const QPainterPath& path) override {
    // The box is taken before clipping, so a shape may reach beyond the thumbnail's frame.
    drawn.push_back({state->transform().map(path).boundingRect(), state->brush().color(), clip_});
  }
  // Anything drawn as a pixmap or polygon would be missing from the record, so it fails the test
  // instead of passing unseen.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ADD_FAILURE() << "no pixmaps"; }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ADD_FAILURE() << "shapes are paths"; }

  std::vector<Drawn> drawn;

 private:
  QPainterPath clip_;
};

using RecordingDevice = test::RecordingDevice<RecordingEngine>;

// The shapes of one thumbnail, ground first, drawn at (x, y) on a larger device.
RecordingEngine& record(RecordingDevice& device, StageScene scene, QRectF frame, Appearance appearance) {
  QPainter painter(&device);
  SceneThumbnail{scene}.paint(painter, frame, appearance);
  // The engine belongs to the device, so the result is only usable while the caller keeps the
  // device.
  return device.engine();
}

::testing::AssertionResult boxNear(const QRectF& got, const QRectF& want) {
  // Leaves room for floating-point rounding in sizes such as 34 × 0.36 = 12.24.
  constexpr double tolerance = 1e-3;
  if (std::abs(got.x() - want.x()) < tolerance && std::abs(got.y() - want.y()) < tolerance &&
      std::abs(got.width() - want.width()) < tolerance && std::abs(got.height() - want.height()) < tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "box " << got.x() << "," << got.y() << " " << got.width() << "×"
                                       << got.height() << ", expected " << want.x() << "," << want.y() << " "
                                       << want.width() << "×" << want.height();
}

const QColor silhouette(0x1E, 0x3A, 0x5C);

// Boxes are relative to the frame's top left corner. Colours are kept as pointers and resolved for
// each appearance, while the silhouette has one colour for both.
struct ShapeCase {
  StageScene scene;
  QSizeF size;
  const DynamicColor* ground;
  std::vector<std::pair<QRectF, const DynamicColor*>> shapes;  // null colour: the silhouette
};

TEST(SceneThumbnail, DrawsEachLayoutsShapesAtItsSize) {
  using namespace Palette;
  // For screen and camera at 60×34, margins of 6 and 5 leave a 48×24 screen; the camera is 0.36 of
  // the height, 12.24, and sits 3 from the left and bottom, so y = 34 − 12.24 − 3 = 18.76. The
  // silhouette's head is 10.2 wide and centred: (60 − 10.2) / 2 = 24.9, or 54.9 at a width of 120.
  const std::vector<ShapeCase> cases = {
      {StageScene::screenAndCamera, {60, 34}, &controlStrong,
       {{{6, 5, 48, 24}, &placeholder}, {{3, 18.76, 12.24, 12.24}, &accent}}},
      {StageScene::sideBySide, {60, 34}, &controlStrong,
       {{{4, 6, 32.4, 22}, &placeholder}, {{39.8, 6, 16.2, 22}, &accent}}},
      {StageScene::cameraOnly, {60, 34}, &accent,
       {{{24.9, 8.84, 10.2, 10.2}, nullptr}, {{21.5, 25.16, 17, 13.6}, nullptr}}},
      {StageScene::screenOnly, {60, 34}, &controlStrong, {{{4, 4, 52, 26}, &placeholder}}},
      {StageScene::away, {60, 34}, &controlStrong,
       {{{16.2, 12.24, 27.6, 4}, &textSecondary}, {{21, 19.72, 18, 3}, &placeholder}}},
      // The smaller rows: margins stay, the rest follows the size.
      {StageScene::screenAndCamera, {44, 26}, &controlStrong,
       {{{6, 5, 32, 16}, &placeholder}, {{3, 26 - 9.36 - 3, 9.36, 9.36}, &accent}}},
      // Wider: the silhouette keeps its size and stays centred.
      {StageScene::cameraOnly, {120, 34}, &accent,
       {{{54.9, 8.84, 10.2, 10.2}, nullptr}, {{51.5, 25.16, 17, 13.6}, nullptr}}},
  };
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    for (const ShapeCase& c : cases) {
      SCOPED_TRACE(testing::Message() << int(c.scene) << " at " << c.size.width() << "×" << c.size.height()
                                      << (appearance == Appearance::dark ? " dark" : " light"));
      // Placed away from the device's origin: the drawing follows its frame.
      const QPointF at(7, 11);
      RecordingDevice device(QSize(200, 80));
      const RecordingEngine& drawn = record(device, c.scene, QRectF(at, c.size), appearance);
      // One more than the listed shapes, for the ground. Stopping here on a mismatch keeps the
      // indexing below in range.
      ASSERT_EQ(drawn.drawn.size(), c.shapes.size() + 1);
      EXPECT_TRUE(boxNear(drawn.drawn[0].box, QRectF(at, c.size)));
      EXPECT_EQ(drawn.drawn[0].fill, c.ground->resolve(appearance));
      for (std::size_t i = 0; i < c.shapes.size(); ++i) {
        EXPECT_TRUE(boxNear(drawn.drawn[i + 1].box, c.shapes[i].first.translated(at))) << "shape " << i;
        const QColor fill = c.shapes[i].second ? c.shapes[i].second->resolve(appearance) : silhouette;
        EXPECT_EQ(drawn.drawn[i + 1].fill, fill) << "shape " << i;
      }
      // Everything is cut to the rounded frame: its corners lie outside, its edges inside.
      for (const Drawn& d : drawn.drawn) {
        EXPECT_TRUE(boxNear(d.clip.boundingRect(), QRectF(at, c.size)));
        // The frame's own box contains this point, 0.3 in from the corner, so only a rounded clip
        // leaves it out.
        EXPECT_FALSE(d.clip.contains(at + QPointF(0.3, 0.3)));
        EXPECT_TRUE(d.clip.contains(at + QPointF(c.size.width() / 2, 0.3)));
      }
    }
  }
}

TEST(SceneThumbnail, ShrinksShapesToNothingBelowItsMargins) {
  // These layouts have fixed margins. In an 8×8 frame the screen's margins of 6 and 5 would leave
  // 8 − 12 = −4 by 8 − 10 = −2, so sizes have to stop at zero.
  for (const StageScene scene : {StageScene::screenAndCamera, StageScene::sideBySide, StageScene::screenOnly}) {
    RecordingDevice small(QSize(20, 20));
    const RecordingEngine& drawn = record(small, scene, QRectF(0, 0, 8, 8), Appearance::dark);
    // With nothing recorded, the loop below would pass without checking a single box.
    ASSERT_FALSE(drawn.drawn.empty());
    for (const Drawn& d : drawn.drawn) {
      EXPECT_GE(d.box.width(), 0);
      EXPECT_GE(d.box.height(), 0);
    }
  }
}

TEST(SceneThumbnail, PaintsTheGroundInsideRoundedCornersAndKeepsTheSilhouetteColour) {
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    QImage image(60, 34, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      // The painter ends with this block, before the pixels are read.
      QPainter painter(&image);
      SceneThumbnail{StageScene::cameraOnly}.paint(painter, QRectF(0, 0, 60, 34), appearance);
    }
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is cut";
    // Left of the shoulders, which start at x = 21.5, so the ground shows.
    EXPECT_EQ(QColor(image.pixel(5, 17)), Palette::accent.resolve(appearance));
    // Inside the head, and inside the shoulders on the last row (the rest is cut off).
    EXPECT_EQ(QColor(image.pixel(30, 14)), silhouette);
    // The shoulders run from y = 25.16 to 38.76, past the frame's 34, so they still fill its last
    // row.
    EXPECT_EQ(QColor(image.pixel(30, 33)), silhouette);
  }
}

}  // namespace
}  // namespace qv
