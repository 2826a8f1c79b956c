// What the Camera, Screen and Presenter forms do to the composed program: the
// real engine composes pictures fed to its capture callbacks, and each control is
// used the way a user would (slider clicks, switches, wells, menus, buttons).
#include "InspectorFormsFixture.h"
#include "app/controls/ColorWell.h"
#include "app/inspector/InspectorView.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/inspector/CameraInspector.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/inspector/PresenterInspector.h"
#include "app/inspector/ScreenInspector.h"
#include "engine/MeetingTimer.h"
#include "platform/UserDefaults.h"

#include <QColorDialog>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

using test::Pixel;
using test::programPixel;
using test::widgetOf;

constexpr uint32_t white = 0xFFFFFF;

// Each test brings a layout on stage, lays out a form, composes a frame, uses a control and
// composes again. The proof lies in the pixels of the second frame and not only in the stored
// setting.
class ProgramPixels : public test::InspectorFormsTest {
 protected:
  void SetUp() override {
    InspectorFormsTest::SetUp();
    clockedEngine();
    // The sections read their open state from these keys. Storing it before a form is built puts
    // the controls inside on show, where clicks can reach them.
    for (const char* title : {"Camera look", "Frame", "Image", "Meeting timer", "Logo"})
      UserDefaults::standard().setBool(QStringLiteral("inspector.open.") + QString::fromUtf8(title), true);
  }
  // A program of `quality` rows showing `layout` once its transition is over.
  void stage(StageScene layout, int quality) {
    edit([quality](StudioSettings& s) { s.quality = quality; });
    ASSERT_TRUE(document().applyLayout(layout) || engine().layout() == layout);
    advance(5);
  }
  template <typename Form>
  static void place(Form& form) {
    // The form is tall so that its open sections have room. Pending layout events are processed
    // before any click, because click positions are taken from the rows' geometry.
    form.resize(292, 1400);
    form.show();
    QCoreApplication::processEvents();
  }
  // The fraction runs from 0 at the left end of the track to 1 at the right. On a track that
  // starts at 10 and is 200 wide, 0.5 clicks at 110.
  static void clickSlider(SliderRow* row, double fraction) {
    const QRectF r = row->sliderRect();
    QTest::mouseClick(row, Qt::LeftButton, {}, QPointF(r.left() + fraction * r.width(), r.center().y()).toPoint());
  }
  // Thresholds are used in place of an exact colour, since composing can shift or blend a pixel
  // slightly.
  static bool isRed(Pixel p) { return p.r > 190 && p.g < 70 && p.b < 70; }
};

TEST_F(ProgramPixels, ARedBorderOfTwoHundredthsOutlinesTheScreenLayer) {
  stage(StageScene::screenOnly, 360);
  const PixelBuffer screen = test::picture(640, 360, white);
  ScreenInspector form(engine().document(), liveSideOf(engine()), engine().sources(), [e = &engine()] { e->pickCaptureArea(); });
  place(form);
  const PixelBuffer before = compose(screen, {});
  ASSERT_FALSE(before.isNull());
  const int row = before.height() / 2;
  // The row has to be free of red first; otherwise red found later would not prove that the border
  // drew it.
  for (int x = 0; x < before.width(); ++x) ASSERT_FALSE(isRed(programPixel(before, x, row))) << x;

  clickSlider(widgetOf<SliderRow>(&form, QStringLiteral("Border")), 1.0);
  EXPECT_NEAR(engine().settings().screenBorderWidth, 0.02, 1e-9);
  auto* well = widgetOf<ColorWell>(&form);
  ASSERT_NE(well, nullptr);
  well->click();
  // Setting the dialog's colour stands for the user's choice, and the well stores it while the
  // dialog is open.
  well->dialog()->setCurrentColor(QColor(255, 0, 0));
  well->dialog()->close();
  EXPECT_EQ(engine().settings().screenBorderHex, 0xFF0000u);

  const PixelBuffer after = compose(screen, {});
  // Along the middle row: backdrop, then the red outline, then the white screen.
  int firstRed = -1, firstWhite = -1;
  // White counts only once red has been seen, so a bright backdrop can't be taken for the screen.
  // The search stops at the first white pixel or at the middle.
  for (int x = 0; x < after.width() / 2 && firstWhite < 0; ++x) {
    const Pixel p = programPixel(after, x, row);
    if (firstRed < 0 && isRed(p)) firstRed = x;
    if (firstRed >= 0 && p.luma() > 240) firstWhite = x;
  }
  ASSERT_GT(firstRed, 0) << "no red outline left of the screen";
  ASSERT_GT(firstWhite, firstRed);
  // 0.02 of the frame's short side is about 7 pixels; the outline hugs the screen.
  EXPECT_GE(firstWhite - firstRed, 3);
  // With 360 rows the border is 0.02 × 360 = 7.2 pixels. The range from 3 to 12 leaves room for
  // softened edges.
  EXPECT_LE(firstWhite - firstRed, 12);
  EXPECT_FALSE(isRed(programPixel(after, after.width() / 2, row)));
  // The same on the right edge.
  int redRight = 0;
  // Adding the bool counts the red pixels in the right half, so an outline drawn on the left side
  // only would fail.
  for (int x = after.width() / 2; x < after.width(); ++x) redRight += isRed(programPixel(after, x, row));
  EXPECT_GE(redRight, 3);
}

TEST_F(ProgramPixels, ScreenBrightnessAtItsLowestDarkensTheScreenLayer) {
  stage(StageScene::screenOnly, 180);
  const PixelBuffer screen = test::picture(320, 180, 0xC0C0C0);
  ScreenInspector form(engine().document(), liveSideOf(engine()), engine().sources(), [e = &engine()] { e->pickCaptureArea(); });
  place(form);
  const PixelBuffer before = compose(screen, {});
  // The centre pixel lies well inside the screen layer, away from the backdrop and the edges.
  const Pixel centre = programPixel(before, before.width() / 2, before.height() / 2);
  clickSlider(widgetOf<SliderRow>(&form, QStringLiteral("Brightness")), 0.0);
  EXPECT_NEAR(engine().settings().screenBrightness, -0.3, 1e-9);
  const PixelBuffer after = compose(screen, {});
  const Pixel darker = programPixel(after, after.width() / 2, after.height() / 2);
  // A light grey screen leaves plenty of room to get darker; the drop has to exceed 40 so that a
  // small shift in composing doesn't pass.
  EXPECT_LT(darker.luma(), centre.luma() - 40) << centre.luma() << " → " << darker.luma();
}

TEST_F(ProgramPixels, MirrorFlipsTheCamerasCornerMark) {
  stage(StageScene::cameraOnly, 180);
  ASSERT_TRUE(engine().settings().mirrorCamera);
  const PixelBuffer camera = test::picture(320, 180, 0x20C040, 0xFF0000);
  CameraInspector form(engine().document(), liveSideOf(engine()), cameraPartsOf(engine()));
  place(form);
  // Looks near the left and right edges, a tenth of the way down. In a frame of 320 by 180 these
  // are the points (16, 18) and (304, 18), and the pair tells which of them is red.
  const auto markSide = [](const PixelBuffer& f) {
    const int y = f.height() / 10;
    return std::pair(isRed(programPixel(f, f.width() / 20, y)), isRed(programPixel(f, f.width() - f.width() / 20, y)));
  };
  PixelBuffer frame = compose({}, camera);
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(markSide(frame), std::pair(false, true));  // mirrored: the mark shows at the right
  QTest::mouseClick(widgetOf<SwitchRow>(&form, QStringLiteral("Mirror")), Qt::LeftButton);
  EXPECT_FALSE(engine().settings().mirrorCamera);
  // The switch may restart the camera's picture path: a few frames later the mark is on the left.
  for (int i = 0; i < 30 && markSide(frame) != std::pair(true, false); ++i) frame = compose({}, camera);
  EXPECT_EQ(markSide(frame), std::pair(true, false));
}

TEST_F(ProgramPixels, MeAndTheAudienceDrawsTheTimerOnTheStage) {
  stage(StageScene::screenOnly, 360);
  const PixelBuffer screen = test::picture(640, 360, 0x203040);
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()));
  place(form);
  engine().timer().start();
  // The timer has to be running before the first frame is composed. Then both frames have a
  // running timer, and who may see it is the only setting changed between them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine().timer().state().startedAt.has_value(); }, 5000));
  const PixelBuffer hidden = compose(screen, {});
  QComboBox* who = form.menu(QStringLiteral("Who sees it"));
  ASSERT_NE(who, nullptr);
  who->setCurrentIndex(1);
  // Changing the index in code doesn't emit activated(), which Qt keeps for the user's own choice,
  // so the test emits it.
  emit who->activated(1);
  EXPECT_EQ(engine().settings().timer.visibility, TimerVisibility::audience);
  const PixelBuffer shown = compose(screen, {});
  // The timer sits at the top centre: that band changes, the bottom band doesn't.
  const auto changed = [&](int y0, int y1) {
    // Counts the pixels in the middle third of the given rows whose brightness differs by more
    // than 30 between the two frames.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = shown.width() / 3; x < 2 * shown.width() / 3; ++x)
        n += std::abs(programPixel(shown, x, y).luma() - programPixel(hidden, x, y).luma()) > 30;
    return n;
  };
  EXPECT_GT(changed(0, shown.height() / 4), 100);
  EXPECT_EQ(changed(3 * shown.height() / 4, shown.height()), 0);
  engine().timer().stop();
}

// Takes the place of the file dialog: it returns one fixed path for every kind of overlay and
// opens no window, so the button can be used unattended.
class OneFile : public OverlayFileChooser {
 public:
  explicit OneFile(QString path) : path_(std::move(path)) {}
  std::optional<QString> choose(OverlayKind, QWidget*) override { return path_; }

 private:
  QString path_;
};

TEST_F(ProgramPixels, ASquareWatermarkSitsInTheTopRightCornerOfA1080pProgram) {
  stage(StageScene::screenOnly, 1080);
  // The positions checked at the end are pixels of a 1920 by 1080 frame and mean nothing at
  // another size.
  ASSERT_EQ(engine().settings().outputSize(), (Size{1920, 1080}));
  const QString logo = dir_.filePath(QStringLiteral("logo.png"));
  QImage square(512, 512, QImage::Format_RGB32);
  // Magenta is far from the dark blue screen picture, so the watermark can be found by its colour
  // alone.
  square.fill(QColor(255, 0, 255));
  ASSERT_TRUE(square.save(logo));
  PresenterInspector form(engine().document(), liveSideOf(engine()), presenterPartsOf(engine()), std::make_shared<OneFile>(logo));
  place(form);
  form.watermarkButton()->click();
  ASSERT_EQ(engine().settings().globalOverlays.size(), 1u);
  const PixelBuffer screen = test::picture(640, 360, 0x203040);
  const auto magenta = [](Pixel p) { return p.r > 200 && p.g < 60 && p.b > 200; };
  QRect box;
  // Composes up to 50 frames with 20 ms between tries, which gives the picture about a second or
  // more to load.
  for (int attempt = 0; attempt < 50 && box.isEmpty(); ++attempt) {
    const PixelBuffer f = compose(screen, {});
    box = {};
    // Only the top right region is searched: rows 0 to 199, columns from 1500. It holds the
    // expected square, which ends near row 196 and column 1876. Uniting the matching pixels one by
    // one gives its bounding box.
    for (int y = 0; y < 200; ++y)
      for (int x = 1500; x < f.width(); ++x)
        if (magenta(programPixel(f, x, y))) box |= QRect(x, y, 1, 1);
    if (box.isEmpty()) QTest::qWait(20);  // the picture loads on its own
  }
  ASSERT_FALSE(box.isEmpty()) << "no watermark drawn";
  // The margins agree: 1723 + 154 = 1877 leaves 43 pixels to the right edge, the same as above the
  // square.
  EXPECT_NEAR(box.left(), 1723, 3);
  EXPECT_NEAR(box.top(), 43, 3);
  EXPECT_NEAR(box.width(), 154, 3);
  EXPECT_NEAR(box.height(), 154, 3);
}

}  // namespace
}  // namespace qv
