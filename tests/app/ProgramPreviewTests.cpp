// The program preview: the picture fitted in the output's shape, its frame's
// colour by state, what lies over it, and the performance read-out's lines.
#include "ControlPaint.h"
#include "StageEngine.h"

#include "app/controls/Palette.h"
#include "app/stage/CallPlaybackBanner.h"
#include "app/stage/CapturePrompt.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/stage/PerformanceHUD.h"
#include "app/stage/PreviewBorder.h"
#include "app/stage/ProgramPreview.h"
#include "app/studio/StudioView.h"
#include "app/stage/StageDragOverlay.h"
#include "app/stage/StageLabel.h"
#include "outputs/PreviewOutput.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::pixelNear;
using test::render;

TEST(ProgramPreview, ThePictureIsTheLargestRectangleOfTheOutputsShapeCentredInTheSpace) {
  struct Case {
    const char* what;
    Size output;
    QRect area;
    QRect picture;
  };
  // The sizes round to the nearest pixel and the offsets round down. 400 wide gives 400 × 9 / 16 =
  // 225 high, and (800 - 225) / 2 = 287.5 becomes 287. In the portrait row 600 × 9 / 16 = 337.5
  // becomes 338 wide, leaving (800 - 338) / 2 = 231 on the left. The square row shows that the
  // area's own origin is added: 10 + (500 - 300) / 2 = 110.
  const Case cases[] = {
      {"16:9 in a tall, narrow column: full width, centred vertically",
       {1920, 1080},
       {0, 0, 400, 800},
       {0, 287, 400, 225}},
      {"16:9 in a wide, short column: full height, centred horizontally",
       {1920, 1080},
       {0, 0, 1200, 300},
       {333, 0, 533, 300}},
      {"9:16: a centred portrait rectangle of full height", {1080, 1920}, {0, 0, 800, 600}, {231, 0, 338, 600}},
      {"the same shape: all of it", {1920, 1080}, {0, 0, 1600, 900}, {0, 0, 1600, 900}},
      {"square in a landscape space", {1080, 1080}, {10, 20, 500, 300}, {110, 20, 300, 300}},
      {"no space: nothing", {1920, 1080}, {0, 0, 0, 300}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramPreview::pictureRect(c.output, c.area), c.picture) << c.what;
}

TEST(ProgramPreview, TheFramesColourFollowsRecordingThenTheVirtualCamera) {
  struct Case {
    bool recording;
    bool virtualCamera;
    DynamicColor colour;
  };
  // These are the four combinations of the two flags. The colours are compared as light and dark
  // pairs, not resolved for one appearance, so the test needs no appearance set.
  const Case cases[] = {
      {false, false, Palette::wash(0.10)},
      {false, true, Palette::accent},
      {true, false, Palette::red},
      {true, true, Palette::red},  // recording wins
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ProgramPreview::borderColour(c.recording, c.virtualCamera), c.colour)
        << c.recording << c.virtualCamera;
  }
}

// The frame drawn around a picture on black: the line covers the picture's edge.
TEST(PreviewBorder, DrawsItsColourOnThePicturesEdgeAndEasesOnlyWhenAsked) {
  test::AppearanceScope scope(Appearance::dark);
  QWidget ground;
  // The picture is 200 x 100 at (2, 2), which leaves two pixels around it. The border reaches one
  // pixel outside the picture and so still fits inside the ground.
  ground.resize(204, 104);
  QPalette black = ground.palette();
  black.setColor(QPalette::Window, Qt::black);
  ground.setPalette(black);
  ground.setAutoFillBackground(true);
  auto* border = new PreviewBorder(&ground);
  border->outline(QRect(2, 2, 200, 100));
  EXPECT_EQ(border->geometry(), QRect(1, 1, 202, 102));

  // With false the colour is taken at once, so the render below can expect full red without
  // waiting.
  border->setColour(Palette::red, false);
  EXPECT_FALSE(border->isEasing());
  const QColor red = Palette::red.resolve(Appearance::dark);
  QImage shot = render(ground);
  EXPECT_TRUE(pixelNear(shot, {100, 2}, red));         // top edge
  EXPECT_TRUE(pixelNear(shot, {2, 50}, red));          // left edge
  EXPECT_TRUE(pixelNear(shot, {100, 50}, Qt::black));  // the picture stays clear

  // A take stopping with the virtual camera on: red eases to the accent.
  border->setColour(Palette::accent, true);
  // An assertion that stops the test, because the poll below ends as soon as no easing runs and
  // would otherwise watch nothing.
  ASSERT_TRUE(border->isEasing());
  // No events have been processed since the colour was set, so the easing still stands at its
  // starting colour.
  EXPECT_EQ(border->shownColour(), red);
  const QColor accent = Palette::accent.resolve(Appearance::dark);
  bool sawBetween = false;
  ASSERT_TRUE(test::pollUntil(
      [&] {
        const QColor now = border->shownColour();
        // Sampled at each poll and remembered once true. A colour that is neither end shows that
        // the change went through steps, and a plain jump from red to the accent would leave this
        // false.
        sawBetween = sawBetween || (now != red && now != accent);
        return !border->isEasing();
      },
      5s));
  EXPECT_TRUE(sawBetween);
  EXPECT_EQ(border->shownColour(), accent);
  EXPECT_TRUE(pixelNear(render(ground), {100, 2}, accent));
}

TEST(PerformanceHUD, TheRenderLineTurnsRedAboveEightyFivePercentOfTheFrameBudget) {
  struct Budget {
    int64_t fps;
    double budgetMs;
  };
  // The budget is 1000 ms divided by the frame rate, with rates below 1 counted as 1. Zero
  // therefore can't divide, and -5 can't give a negative budget that would make any render time
  // late.
  for (const Budget& b : {Budget{0, 1000}, Budget{1, 1000}, Budget{-5, 1000}, Budget{2, 500}, Budget{30, 1000.0 / 30},
                          Budget{60, 1000.0 / 60}}) {
    EXPECT_DOUBLE_EQ(PerformanceHUD::frameBudgetMs(b.fps), b.budgetMs) << b.fps;
  }
  struct Case {
    double p95Ms;
    int64_t fps;
    bool late;
  };
  const double atThirty = 0.85 * (1000.0 / 30);  // about 28.33
  // The limit is strict: a time is late when it is above 0.85 of the budget, not when it equals
  // it. At 2 fps the budget is 500 ms and the limit 425, so 425.1 is late. At 0 fps the budget is
  // 1000 ms, so 850 is still on time and 850.01 is not.
  const Case cases[] = {
      {atThirty, 30, false},  // exactly 0.85 × budget stays normal
      {28.34, 30, true},     {28.3, 30, false}, {850, 0, false},  {850.01, 0, true},
      {850.01, 1, true},     {849, 1, false},   {425.1, 2, true}, {0, 30, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PerformanceHUD::renderLineIsLate(c.p95Ms, c.fps), c.late) << c.p95Ms << " " << c.fps;
}

TEST(PerformanceHUD, LinesReadTheSnapshot) {
  // The values are chosen to show the rounding: 29.6 becomes 30 where cutting off would give 29,
  // while 4.24 and 7.94 keep one decimal as 4.2 and 7.9.
  const PerformanceMonitor::Snapshot s{29.6, 4.24, 7.94, 12};
  EXPECT_EQ(PerformanceHUD::fpsLine(s), QStringLiteral("30 fps"));
  EXPECT_EQ(PerformanceHUD::renderLine(s), QString::fromUtf8("render 4.2 ms · p95 7.9"));
  EXPECT_EQ(PerformanceHUD::lateFramesLine(s), QStringLiteral("late frames 12"));
}

TEST(PerformanceHUD, TheDropsLineNamesEachOutputThatDroppedAndIsEmptyWhenNoneDid) {
  PerformanceMonitor::Snapshot s;
  // With nothing dropped the line is an empty string, without the "dropped:" prefix.
  EXPECT_EQ(PerformanceHUD::outputDropsLine(s), QString());
  s.outputDrops = {{QStringLiteral("preview"), 3}, {QStringLiteral("stream"), 120}};
  EXPECT_EQ(PerformanceHUD::outputDropsLine(s), QString::fromUtf8("dropped: preview 3 · stream 120"));
}

TEST(PerformanceHUD, TheDropsLineNamesEachCaptureSourceThatDroppedAfterTheOutputs) {
  PerformanceMonitor::Snapshot s;
  s.sourceDrops = {{CaptureSourceName::camera, 5}};
  EXPECT_EQ(PerformanceHUD::outputDropsLine(s), QString::fromUtf8("dropped: camera 5"));
  s.outputDrops = {{QStringLiteral("stream"), 2}};
  // The sources were filled in before the outputs, yet the line lists the stream first. The order
  // comes from the kind of drop, not from when it was recorded; within a kind the list's own order
  // stays.
  s.sourceDrops.push_back({CaptureSourceName::microphone, 3});
  EXPECT_EQ(PerformanceHUD::outputDropsLine(s), QString::fromUtf8("dropped: stream 2 · camera 5 · microphone 3"));
}

using ProgramPreviewTest = test::StageEngineTest;

TEST_F(ProgramPreviewTest, TheReadOutIsDarkWhateverTheAppearanceAndShowsTheEnginesSnapshot) {
  test::AppearanceScope scope(Appearance::light);
  QWidget ground;
  QPalette white = ground.palette();
  white.setColor(QPalette::Window, Qt::white);
  ground.setPalette(white);
  ground.setAutoFillBackground(true);
  // The ground is the parent and deletes the read-out, so the test holds a plain pointer.
  auto* hud = new PerformanceHUD(engine().status(), engine().document(), &ground);
  // Nothing has been rendered yet, so the numbers are zero. There are three lines and not four,
  // because an empty drops line is left out.
  EXPECT_EQ(hud->lines(), (QStringList{QStringLiteral("0 fps"), QString::fromUtf8("render 0.0 ms · p95 0.0"),
                                       QStringLiteral("late frames 0")}));
  // The scope above set the light appearance, so a read-out that followed it would show the light
  // text colour here.
  EXPECT_EQ(hud->renderLabel().shownColour(), Palette::textPrimary.resolve(Appearance::dark));
  hud->adjustSize();
  // The size is known only after adjustSize(). Twenty more pixels leave a margin of ten on each
  // side once the read-out is moved to (10, 10). The sample at x = 12 then lies two pixels inside
  // the plate, and (5, 5) lies outside it.
  ground.resize(hud->size() + QSize(20, 20));
  hud->move(10, 10);
  // On its dark, translucent plate, over whatever is below.
  EXPECT_TRUE(pixelNear(render(ground), {12, 10 + hud->height() / 2}, test::over(QColor(0, 0, 0, 179), Qt::white)));
  EXPECT_TRUE(pixelNear(render(ground), {5, 5}, Qt::white));
}

TEST_F(ProgramPreviewTest, LaysThePictureItsFrameAndWhatIsOverItOnTheFittedRectangle) {
  test::AppearanceScope scope(Appearance::light);
  ProgramPreview preview(programPreviewParts(engine()));
  preview.resize(800, 800);
  preview.show();
  // 800 × 1080 / 1920 = 450 high, with (800 - 450) / 2 = 175 above and below.
  const QRect picture(0, 175, 800, 450);  // 1920 x 1080 in 800 x 800
  ASSERT_EQ(preview.pictureRect(), picture);
  EXPECT_EQ(preview.picture()->geometry(), picture);
  EXPECT_EQ(preview.border().geometry(), picture.adjusted(-1, -1, 1, 1));
  EXPECT_EQ(preview.border().colour(), Palette::wash(0.10));
  EXPECT_EQ(preview.accessibleName(), QStringLiteral("Program preview"));

  // Capture isn't running: the prompt, centred on the picture, and no drag layer.
  EXPECT_FALSE(preview.dragOverlay());
  ASSERT_TRUE(preview.capturePrompt()->isVisible());
  EXPECT_EQ(preview.capturePrompt()->geometry().center(), picture.center());
  // On the dark picture it keeps the dark appearance, so its text stays readable.
  EXPECT_EQ(appearanceOf(preview.capturePrompt()->palette()), Appearance::dark);
  EXPECT_FALSE(preview.hud()->isVisible());
  EXPECT_FALSE(preview.banner()->isVisible());
  // Its button explains, in the prompt's own sentence, how this desktop allows
  // recording the screen.
  QTest::mouseClick(preview.capturePrompt()->helpButton(), Qt::LeftButton);
  // The box is looked for under the top-level window while it is still open. This needs a box that
  // doesn't block: if the button ran it in a loop of its own, the click above would not return.
  auto* box = preview.window()->findChild<QMessageBox*>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), preview.capturePrompt()->shownSentence());
  box->close();

  // Only the setting changes here. The preview isn't told anything directly, so it has to pick up
  // the change from the engine.
  changeSettings([](StudioSettings& s) { s.showPerformanceHUD = true; });
  ASSERT_TRUE(preview.hud()->isVisible());
  EXPECT_EQ(preview.hud()->pos(), picture.topLeft() + QPoint(10, 10));

  // A portrait output: a centred portrait picture of full height; everything follows.
  changeSettings([](StudioSettings& s) { s.aspect = StageAspect::portrait; });
  // The same sum turned on its side: 800 high gives 800 × 9 / 16 = 450 wide, with 175 on the left.
  // The square preview makes the shape change swap the two axes, so a child left at its old place
  // would be caught.
  const QRect portrait(175, 0, 450, 800);
  ASSERT_EQ(preview.pictureRect(), portrait);
  EXPECT_EQ(preview.picture()->geometry(), portrait);
  EXPECT_EQ(preview.border().geometry(), portrait.adjusted(-1, -1, 1, 1));
  EXPECT_EQ(preview.hud()->pos(), portrait.topLeft() + QPoint(10, 10));
  EXPECT_EQ(preview.capturePrompt()->geometry().center(), portrait.center());

  // The window narrows: the picture follows the space.
  preview.resize(300, 800);
  EXPECT_EQ(preview.picture()->geometry(),
            ProgramPreview::pictureRect(engine().settings().outputSize(), preview.rect()));
}

TEST_F(ProgramPreviewTest, BlackBeforeTheFirstFrameThenTheEnginesProgramWithAShadowBelow) {
  test::AppearanceScope scope(Appearance::light);
  // The comparison further down goes 100 rows below the middle both in the frame and in the
  // window. That needs frame and picture at the same scale, and the picture here is 640 x 360.
  changeSettings([](StudioSettings& s) { s.quality = 360; });
  QWidget window;
  window.resize(680, 480);
  auto* preview = new ProgramPreview(programPreviewParts(engine()), &window);
  // Room above and below the picture, where its shadow shows.
  preview->setGeometry(20, 20, 640, 440);
  window.show();
  // The picture's rectangle is relative to the preview, and the renders below are of the window,
  // so the preview's position is added. Inside the preview the picture starts at (440 - 360) / 2 =
  // 40, which makes 60 in the window.
  const QRect picture = preview->pictureRect().translated(preview->pos());
  ASSERT_EQ(picture, QRect(20, 60, 640, 360));
  EXPECT_TRUE(pixelNear(render(window), picture.center() + QPoint(0, 100), Qt::black));

  engine().renderTick();
  // A sequence above zero means that the preview has taken over a frame. Without the wait the
  // render below could still show the black of the start.
  ASSERT_TRUE(test::pollUntil([&] { return preview->picture()->shownSequence() > 0; }));
  // Kept in a local because the pixel pointer below points into its rows and is read again after
  // the render.
  PixelBuffer frame = engine().previewOutput().latestFrame().frame;
  ASSERT_FALSE(frame.isNull());
  // Below the capture prompt, which sits in the middle.
  const uint8_t* spot = frame.row(frame.height() / 2 + 100) + 4 * (frame.width() / 2);
  const QImage shot = render(window);
  // A pixel takes four bytes, with blue first, so the indexes run 2, 1, 0 to give red, green and
  // blue. The tolerance of 6 leaves room for small differences in drawing.
  EXPECT_TRUE(pixelNear(shot, picture.center() + QPoint(0, 100), QColor(spot[2], spot[1], spot[0]), 6));
  // The shadow falls below the picture, darker than the window.
  const QColor belowShadow = shot.pixelColor(picture.center().x(), picture.bottom() + 8);
  EXPECT_LT(belowShadow.lightness(), shot.pixelColor(5, 5).lightness() - 4);
  // This point is at y = 60 - 38 = 22, still inside the preview, which starts at 20. The shadow
  // must have faded out by there, so the colour equals the window's corner.
  EXPECT_TRUE(pixelNear(shot, {picture.center().x(), picture.top() - 38}, shot.pixelColor(5, 5), 1));

  // In the dark appearance the shadow is made again in its dark colour.
  test::AppearanceScope::set(Appearance::dark);
  // Lets the events posted by the switch be handled before the window is rendered again.
  QCoreApplication::processEvents();
  const QImage dark = render(window);
  EXPECT_TRUE(pixelNear(dark, {5, 5}, Palette::canvas.resolve(Appearance::dark), 1));
  // The margin is smaller than in light because the dark canvas, 0x101216, has a lightness of only
  // 19, which leaves the shadow little room to be darker.
  EXPECT_LT(dark.pixelColor(picture.center().x(), picture.bottom() + 8).lightness(),
            dark.pixelColor(5, 5).lightness() - 3);
}

}  // namespace
}  // namespace qv
