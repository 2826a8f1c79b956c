// The Overlays tab over a real engine that is not started: the add buttons with
// real files made here (ffmpeg, ImageMagick, a pipe) through a chooser that
// answers in place of the dialog, the lists' rows and menus, the editor and its
// controls used as a user would, and what each does to the composed program.
#include "InspectorFormsFixture.h"
#include "app/controls/ElidedLabel.h"
#include "app/inspector/InspectorView.h"
#include "app/controls/GlyphButton.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/controls/SwitchRow.h"
#include "app/inspector/AddButton.h"
#include "app/inspector/OverlayEditor.h"
#include "app/inspector/OverlayFileChooser.h"
#include "app/inspector/OverlayInspector.h"
#include "app/inspector/OverlayList.h"
#include "app/inspector/OverlayRow.h"
#include "media/AnimatedImageCheck.h"
#include "media/MediaProbe.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::Pixel;
using test::programPixel;

// Answers the file dialog with the paths the test queues; nothing once they run out.
class QueuedFiles : public OverlayFileChooser {
 public:
  // Taken from the front, one per request, so a test queues them in the order of its clicks.
  // Pictures and videos draw from the same queue.
  std::vector<QString> paths;
  // The kind of each request in order, including those answered with nothing, because it is
  // recorded before the queue is looked at.
  std::vector<OverlayKind> asked;
  // An empty queue answers nullopt, which is how a cancelled dialog looks to the form. The path is
  // copied out before the erase, which would invalidate a reference to the front.
  std::optional<QString> choose(OverlayKind kind, QWidget*) override {
    asked.push_back(kind);
    if (paths.empty()) return std::nullopt;
    QString next = paths.front();
    paths.erase(paths.begin());
    return next;
  }
};

// The first argument is the program and the rest are passed to it. Callers assert on the result,
// since a test whose input file was not made would prove nothing.
bool make(const QStringList& arguments) { return test::runProgram(arguments); }

// Each test drives form_ with mouse and key events, then reads the outcome from
// engine().settings(), from the form's widgets or from the pixels of frame(). The form shares
// files_ and probes_ with the fixture, so a test can queue paths and count reads after the form is
// built.
class OverlayTab : public test::InspectorFormsTest {
 protected:
  // The engine, the scenes and the layout must be in place before the form is built, because the
  // form is constructed from the engine's document, live side and actions.
  void SetUp() override {
    InspectorFormsTest::SetUp();
    clockedEngine();
    edit([](StudioSettings& s) {
      s.quality = 360;
      s.ensureScenes();
    });
    // Passes if the layout is applied now or was screenOnly already, so a call that reports no
    // change is not a failure.
    ASSERT_TRUE(document().applyLayout(StageScene::screenOnly) || engine().layout() == StageScene::screenOnly);
    advance(5);
    // The counting reader stands in for the plain one: it is run by the check itself, so
    // probeCount_ counts actual file reads and not the questions put to the check. It captures
    // this, so it must not run once the fixture is gone.
    probes_ = std::make_shared<AnimatedImageCheck>([this](const QString& path) {
      ++probeCount_;
      return isAnimatedImage(path);
    });
    form_ = std::make_unique<OverlayInspector>(engine().document(), liveSideOf(engine()), overlayActionsOf(engine()), files_, probes_);
    // The form has to be shown, as isVisible() is false for any child of a hidden window and
    // several tests ask it.
    form_->resize(292, 1600);
    form_->show();
    QCoreApplication::processEvents();
  }
  // The form goes first, while the engine and document it was built on still exist.
  void TearDown() override {
    form_.reset();
    InspectorFormsTest::TearDown();
  }

  // Gives a path inside the test's directory without creating anything there.
  QString file(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
  // A failed assertion in here leaves only this helper, and the test carries on; the title in the
  // message tells which button was missing.
  void click(const char* title) {
    AddButton* b = form_->addButton(QString::fromUtf8(title));
    ASSERT_NE(b, nullptr) << title;
    QTest::mouseClick(b, Qt::LeftButton);
    // Widgets released with deleteLater stay alive until this event is delivered, and no event
    // loop is running to do so. Flushing it here keeps a replaced row or editor from being found
    // by the lines that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  OverlayEditor* editor() const { return form_->editor(); }
  // True picks the every-scene list, false the current scene's. The newest overlay is row 0
  // although it is last in the settings, so rows run opposite to the stored vector. The pointers
  // may dangle after any action that rebuilds the list, so tests fetch them again.
  std::vector<OverlayRow*> rows(bool global = false) const {
    return (global ? form_->everySceneList() : form_->sceneList())->rows();
  }
  // Finds the item by its exact English text and triggers it without opening the menu on screen.
  // The row must be treated as gone afterwards, since items such as Delete remove it.
  void menuItem(OverlayRow* row, const char* title) {
    std::unique_ptr<QMenu> menu(row->makeMenu(nullptr));
    for (QAction* a : menu->actions())
      if (a->text() == QString::fromUtf8(title)) {
        // Returns straight after the trigger and the flush: neither the row nor the rest of the
        // action list is touched again. The failure below is reached only when no text matched.
        a->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return;
      }
    ADD_FAILURE() << "no menu item " << title;
  }
  // Composes the current overlays over a plain green 640 x 360 picture, so fractions of the
  // program turn into pixels by those two sizes and any other colour comes from an overlay.
  const PixelBuffer frame() { return compose(test::picture(640, 360, 0x40A060), {}); }
  // Fractions run from 0 at the slider's left end to 1 at its right: on a slider 200 wide starting
  // at x = 10, 0.5 is x = 110. The list must not be empty, as its first entry places the press and
  // its last the release.
  static void drag(SliderRow* row, const std::vector<double>& fractions) {
    const QRectF r = row->sliderRect();
    const auto at = [&](double f) { return QPointF(r.left() + f * r.width(), r.center().y()).toPoint(); };
    QTest::mousePress(row, Qt::LeftButton, {}, at(fractions.front()));
    for (double f : fractions) {
      // Built by hand with the left button among those held and no button as the cause, which is
      // how Qt reports a move during a drag.
      QMouseEvent move(QEvent::MouseMove, at(f), row->mapToGlobal(at(f)), Qt::NoButton, Qt::LeftButton, {});
      QCoreApplication::sendEvent(row, &move);
    }
    QTest::mouseRelease(row, Qt::LeftButton, {}, at(fractions.back()));
  }

  std::shared_ptr<QueuedFiles> files_ = std::make_shared<QueuedFiles>();
  std::shared_ptr<AnimatedImageCheck> probes_;
  // Grows only when a file is really read; an answer the check remembers leaves it as it was.
  int probeCount_ = 0;
  std::unique_ptr<OverlayInspector> form_;
};

TEST_F(OverlayTab, ANewTextIsTheFirstRowHighlightedWithItsEditorAndADarkBoxOnStage) {
  EXPECT_TRUE(form_->sceneList()->hint()->isVisible());
  EXPECT_TRUE(form_->everySceneList()->hint()->isVisible());
  EXPECT_EQ(editor(), nullptr);
  click("Shape");
  click("Text");
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_FALSE(form_->sceneList()->hint()->isVisible());
  OverlayRow* first = rows().front();
  // The text was added last, so it is at the back of the settings and at the front of the rows.
  EXPECT_EQ(first->id(), engine().settings().overlays.back().id);
  EXPECT_TRUE(first->isSelected());
  EXPECT_FALSE(rows()[1]->isSelected());
  EXPECT_EQ(first->label()->text(), QStringLiteral("Your text here"));
  EXPECT_EQ(first->eye()->accessibleName(), QStringLiteral("Hide Text"));
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->section()->title(), QStringLiteral("Selected: Text"));
  EXPECT_EQ(editor()->nameField(), nullptr) << "a text has no name field";
  EXPECT_EQ(editor()->row(QStringLiteral("Size")), nullptr);
  EXPECT_EQ(editor()->row(QStringLiteral("Height")), nullptr);

  // The dark box's top-left corner sits at (0.06, 0.08) of the 640 x 360 program.
  // Its box is 0x0B0D10 at 70 %: far darker than what lies just left of it and above it.
  const PixelBuffer shown = frame();
  // Truncates to pixel (38, 28), from 38.4 and 28.8. The three samples are then (44, 32) inside
  // the box, (35, 32) to its left and (44, 25) above it.
  const QPoint corner(int(0.06 * 640), int(0.08 * 360));
  const int inside = programPixel(shown, corner.x() + 6, corner.y() + 4).luma();
  const int left = programPixel(shown, corner.x() - 3, corner.y() + 4).luma();
  const int above = programPixel(shown, corner.x() + 6, corner.y() - 3).luma();
  // At 70 % the near-black box lets about 30 % of the picture through, so even twice its luma
  // stays below the bare picture. A box that began too early would darken the outer sample too and
  // fail this.
  EXPECT_LT(inside * 2, left) << "no dark box at its corner, or it starts too far left";
  EXPECT_LT(inside * 2, above) << "the box starts too high";

  // The eye takes it off the program and the row says so.
  QTest::mouseClick(first->eye(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(engine().settings().overlays.back().visible);
  EXPECT_EQ(rows().front()->eye()->accessibleName(), QStringLiteral("Show Text"));
  // With the text hidden, the same pixel shows the bare picture again.
  EXPECT_GT(programPixel(frame(), corner.x() + 6, corner.y() + 4).luma(), inside * 2);
}

TEST_F(OverlayTab, ARowClickTogglesTheSelectionAndTheMenuReordersMovesAndDeletes) {
  click("Shape");
  click("Shape");
  click("Text");
  // A copy of the order shape, shape, text; the rows show it reversed, so before[2] is row 0 and
  // before[0] the last row.
  const std::vector<StageOverlay> before = engine().settings().overlays;
  ASSERT_EQ(before.size(), 3u);
  // A click on the highlighted row clears the selection; another selects it again.
  QTest::mouseClick(rows().front(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(document().selectedOverlayID(), std::nullopt);
  EXPECT_EQ(editor(), nullptr);
  QTest::mouseClick(rows().front(), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(document().selectedOverlayID(), std::optional<QUuid>(before.back().id));
  ASSERT_NE(editor(), nullptr);

  // Bring Forward on the first row and Send Backward on the last change nothing.
  auto commits = countCommits();
  menuItem(rows().front(), "Bring Forward");
  menuItem(rows().back(), "Send Backward");
  // Compares whole overlays in order, so neither a swap nor a changed field could slip by.
  EXPECT_EQ(engine().settings().overlays, before);
  // Send Backward on the first row draws it one place lower.
  menuItem(rows().front(), "Send Backward");
  // The stored order is now shape, text, shape, which puts the text in the middle row as well. The
  // next menu call relies on that when it takes rows()[1].
  EXPECT_EQ(engine().settings().overlays[1].id, before[2].id);

  // Show on Every Scene moves the selected text to the top of the other list, still edited.
  const QUuid text = before[2].id;
  menuItem(rows()[1], "Show on Every Scene");
  ASSERT_EQ(rows(true).size(), 1u);
  EXPECT_EQ(rows(true).front()->id(), text);
  EXPECT_TRUE(rows(true).front()->isSelected());
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->id(), text);
  QCoreApplication::processEvents();
  EXPECT_TRUE(editor()->isVisible());

  // Deleting an unselected overlay keeps the selection and the editor.
  OverlayEditor* kept = editor();
  // The text has left this list, so its last row is the first shape made. One scene overlay
  // remains, and the text is held among the every-scene ones.
  menuItem(rows().back(), "Delete");
  EXPECT_EQ(engine().settings().overlays.size(), 1u);
  EXPECT_EQ(document().selectedOverlayID(), std::optional<QUuid>(text));
  // Compares pointers: the same editor object must survive, not merely one with the same id.
  EXPECT_EQ(editor(), kept);
  // Deleting the selected one closes it.
  menuItem(rows(true).front(), "Delete");
  EXPECT_EQ(document().selectedOverlayID(), std::nullopt);
  EXPECT_EQ(editor(), nullptr);
}

TEST_F(OverlayTab, DuplicateCopiesTheStoredOverlayIntoItsOwnList) {
  click("Shape");
  const QUuid shape = engine().settings().overlays.back().id;
  // Changes the document directly, behind the row, so the copy has to be taken from the stored
  // overlay. The copy must then sit at 0.95, still within the program.
  document().updateOverlay(shape, [](StageOverlay& o) { o.x = 0.94; });
  menuItem(rows().front(), "Duplicate");
  ASSERT_EQ(engine().settings().overlays.size(), 2u);
  const StageOverlay copy = engine().settings().overlays.back();
  EXPECT_NE(copy.id, shape);
  EXPECT_EQ(copy.name, QStringLiteral("Shape copy"));
  EXPECT_DOUBLE_EQ(copy.x, 0.95);
  EXPECT_EQ(document().selectedOverlayID(), std::optional<QUuid>(copy.id));
  // The first row is now the copy itself, so its name gains a second suffix.
  menuItem(rows().front(), "Duplicate");
  EXPECT_EQ(engine().settings().overlays.back().name, QStringLiteral("Shape copy copy"));
  // An every-scene overlay's copy joins the every-scene list.
  menuItem(rows().front(), "Show on Every Scene");
  menuItem(rows(true).front(), "Duplicate");
  // Three scene overlays became two when one moved over, and its duplicate made the every-scene
  // list two. Had the copy landed in the scene's list, the counts would be one and three.
  EXPECT_EQ(engine().settings().globalOverlays.size(), 2u);
  EXPECT_EQ(engine().settings().overlays.size(), 2u);
  // A row whose overlay has gone duplicates nothing.
  OverlayRow* stale = rows().front();
  // The menu is made while the overlay still exists and triggered after its removal, as with a
  // menu left open. The test owns it, so it does not depend on the row's lifetime.
  std::unique_ptr<QMenu> menu(stale->makeMenu(nullptr));
  document().removeOverlay(stale->id());
  // Counting starts after the removal, so that commit does not hide one made by the action.
  auto commits = countCommits();
  menu->actions().front()->trigger();
  EXPECT_EQ(commits->count(), 0);
}

TEST_F(OverlayTab, TypingTwentyLettersIsTwentyCommitsWithFocusAndCursorKept) {
  click("Text");
  OverlayEditor* before = editor();
  QPlainTextEdit* words = editor()->textEditor();
  ASSERT_NE(words, nullptr);
  form_->activateWindow();
  // Keyboard focus is granted only in an active window, so without this wait the hasFocus() check
  // below could fail for reasons outside the editor.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  words->setFocus();
  words->selectAll();
  // Clears the starting words before the counter exists, so the twenty commits are the typed
  // characters alone, spaces included.
  QTest::keyClick(words, Qt::Key_Backspace);
  auto commits = countCommits();
  QTest::keyClicks(words, QStringLiteral("Twenty letters typed"));
  EXPECT_EQ(commits->count(), 20);
  EXPECT_EQ(engine().settings().overlays.back().text, QStringLiteral("Twenty letters typed"));
  EXPECT_EQ(editor(), before) << "the editor was rebuilt";
  EXPECT_TRUE(words->hasFocus());
  EXPECT_EQ(words->textCursor().position(), 20);
  EXPECT_EQ(rows().front()->label()->text(), QStringLiteral("Twenty letters typed"));
  // Return is a line break in the words.
  QTest::keyClick(words, Qt::Key_Return);
  QTest::keyClicks(words, QStringLiteral("two"));
  EXPECT_EQ(engine().settings().overlays.back().text, QStringLiteral("Twenty letters typed\ntwo"));
}

TEST_F(OverlayTab, EachKindShowsItsOwnRowsAndTheBoxRowsFollowTheSwitch) {
  click("Text");
  OverlayEditor* text = editor();
  // isVisibleTo asks whether the row is hidden inside the editor, whatever the state of the
  // windows around it.
  for (const char* title : {"Box color", "Box opacity", "Corners"})
    EXPECT_TRUE(text->row(QString::fromUtf8(title))->isVisibleTo(text)) << title;
  QTest::mouseClick(text->row(QStringLiteral("Background box")), Qt::LeftButton);
  EXPECT_FALSE(engine().settings().overlays.back().textBackground);
  EXPECT_FALSE(text->row(QStringLiteral("Box opacity"))->isVisibleTo(text));
  QTest::mouseClick(text->row(QStringLiteral("Background box")), Qt::LeftButton);
  EXPECT_TRUE(text->row(QStringLiteral("Box opacity"))->isVisibleTo(text));
  EXPECT_DOUBLE_EQ(engine().settings().overlays.back().fillOpacity, 0.7) << "the box's values stayed";

  click("Shape");
  OverlayEditor* shape = editor();
  EXPECT_EQ(shape->section()->title(), QStringLiteral("Selected: Shape"));
  EXPECT_TRUE(shape->row(QStringLiteral("Height"))->isVisibleTo(shape));
  EXPECT_TRUE(shape->row(QStringLiteral("Corners"))->isVisibleTo(shape));
  EXPECT_EQ(shape->nameField()->text(), QStringLiteral("Shape"));
  // The cast gives null if the row is missing or of another type, and the assertion below stops
  // the test before it is used.
  auto* outline = dynamic_cast<SegmentedTrack*>(shape->row(QStringLiteral("Shape")));
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->segment(2)->toolTip(), QStringLiteral("Make it a ellipse shape"));
  // Segment 0 is the rectangle and segment 2 the ellipse. Neither has corners to round, so Corners
  // hides for both, whereas it showed for the shape as first added.
  QTest::mouseClick(outline->segment(0), Qt::LeftButton);
  EXPECT_EQ(engine().settings().overlays.back().shape, OverlayShape::rectangle);
  EXPECT_FALSE(shape->row(QStringLiteral("Corners"))->isVisibleTo(shape));
  QTest::mouseClick(outline->segment(2), Qt::LeftButton);
  EXPECT_FALSE(shape->row(QStringLiteral("Corners"))->isVisibleTo(shape));
  // The name field renames at each keystroke.
  shape->nameField()->setFocus();
  // The letter lands at the end of the name, so this also needs the cursor there with nothing
  // selected; otherwise the old name would be replaced.
  QTest::keyClicks(shape->nameField(), QStringLiteral("!"));
  EXPECT_EQ(engine().settings().overlays.back().name, QStringLiteral("Shape!"));

  // Size rescales both sides from the slider's end; rotation reads in whole degrees.
  auto* size = dynamic_cast<SliderRow*>(shape->row(QStringLiteral("Size")));
  ASSERT_NE(size, nullptr);
  // Clicks the far right end, two pixels up from the bottom edge so the point falls within the
  // slider. That end stands for a width of 1, within the tolerance below.
  QTest::mouseClick(size, Qt::LeftButton, {}, size->sliderRect().bottomRight().toPoint() - QPoint(0, 2));
  const StageOverlay big = engine().settings().overlays.back();
  EXPECT_NEAR(big.width, 1, 0.02);
  EXPECT_NEAR(big.height, big.width, 1e-9) << "a square stays square";
  // 1.5 lies beyond the slider's end, yet the readout must tell the stored value. Rotation drops
  // its fraction toward zero: -12.7 reads -12 and not -13.
  document().updateOverlay(big.id, [](StageOverlay& o) {
    o.width = 1.5;
    o.rotation = -12.7;
  });
  EXPECT_EQ(size->accessibleValueText(), QStringLiteral("150%"));
  EXPECT_EQ(dynamic_cast<SliderRow*>(shape->row(QStringLiteral("Rotation")))->accessibleValueText(),
            QStringLiteral("-12\u00B0"));
}

TEST_F(OverlayTab, CentreMovesAShapesDrawnBoxToTheMiddleOfTheProgram) {
  click("Shape");
  const QUuid id = engine().settings().overlays.back().id;
  // A width of 0.2003 is 128.19 pixels of 640, so the box does not fall on whole pixels. Opaque
  // magenta without rounded corners makes its drawn edges easy to find.
  document().updateOverlay(id, [](StageOverlay& o) {
    o.x = 0.05, o.y = 0.1, o.width = 0.2003, o.height = 0.25, o.fillHex = 0xFF00FF, o.fillOpacity = 1;
    o.shape = OverlayShape::rectangle;
  });
  editor()->button(QStringLiteral("Center"))->click();
  const PixelBuffer shown = frame();
  // Starts null and grows by each magenta pixel into the box that bounds them all. The green
  // picture cannot match, as its red is only 64.
  QRect box;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (const Pixel p = programPixel(shown, x, y); p.r > 200 && p.g < 60 && p.b > 200) box |= QRect(x, y, 1, 1);
  ASSERT_FALSE(box.isEmpty());
  // The middle of 640 x 360 is (320, 180); one pixel is allowed for rounding.
  EXPECT_NEAR(box.left() + box.width() / 2.0, 320, 1);
  EXPECT_NEAR(box.top() + box.height() / 2.0, 180, 1);
}

TEST_F(OverlayTab, RealFilesArePlacedByTheirShapeAndAGifAloneOffersLooping) {
  const QString png = file("wide logo.png");
  const QString gif = file("spinner.gif");
  const QString turned = file("turned.mp4");
  const QString plain = file("plain.mp4");
  ASSERT_TRUE(make({"convert", "-size", "320x180", "xc:#FF00FF", png}));
  // Two frames a tenth of a second apart, which is what makes this GIF count as animated.
  ASSERT_TRUE(make({"convert", "-size", "40x40", "xc:red", "xc:blue", "-set", "delay", "10", "-loop", "0", gif}));
  ASSERT_TRUE(make({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=320x180:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", plain}));
  // The streams are copied, so the coded picture stays 320 x 180 and only the display turn differs
  // from the plain clip.
  ASSERT_TRUE(make({"ffmpeg", "-hide_banner", "-loglevel", "error", "-i", plain, "-c", "copy", "-metadata:s:v:0",
                    "rotate=90", turned}));
  // Checks the input itself: without the turn in the file, the aspect test further down would be
  // judging an ordinary clip.
  QProcess probe;
  probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                          "stream_side_data=rotation", "-of", "csv=p=0", turned});
  ASSERT_TRUE(probe.waitForFinished(10000));
  EXPECT_TRUE(probe.readAllStandardOutput().contains("90")) << "the clip carries no display turn";

  // An SVG sized only by its viewBox is twice as wide as high.
  const QString svg = file("badge.svg");
  {
    QFile out(svg);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100"><rect width="200" height="100" fill="#0f0"/></svg>)");
  }
  // Queued in the order of the clicks below: picture, picture, video, picture.
  files_->paths = {svg, png, turned, gif};
  click("Image / GIF");
  ASSERT_TRUE(engine().settings().overlays.back().aspect);
  EXPECT_NEAR(*engine().settings().overlays.back().aspect, 2, 1e-9);
  // At 0.3 of the width, a 2:1 picture is 0.3 * 16 / 9 / 2 = 0.267 of the height on a 16:9
  // program, which leaves 0.367 above it when centred.
  EXPECT_NEAR(engine().settings().overlays.back().y, (1 - 0.3 * 16 / 9 / 2) * 0.5, 1e-9);

  click("Image / GIF");
  // A copy, so it has to be read again after each click.
  StageOverlay o = engine().settings().overlays.back();
  EXPECT_EQ(o.name, QStringLiteral("wide logo"));
  EXPECT_EQ(o.path, std::optional<QString>(png));
  ASSERT_TRUE(o.aspect);
  EXPECT_NEAR(*o.aspect, 16.0 / 9, 1e-9);
  // A 16:9 picture takes the same share of both sides, 0.3, so centring gives (1 - 0.3) / 2 =
  // 0.35.
  EXPECT_NEAR(o.y, 0.35, 1e-9);
  EXPECT_EQ(editor()->section()->title(), QStringLiteral("Selected: Image or GIF"));
  EXPECT_FALSE(editor()->row(QStringLiteral("Loop animation"))->isVisibleTo(editor())) << "a still picture";
  EXPECT_EQ(editor()->fileName()->text(), QStringLiteral("wide logo.png"));

  click("Video");
  o = engine().settings().overlays.back();
  ASSERT_TRUE(o.aspect);
  // Shown upright the clip is 180 wide and 320 high, 180 / 320 = 0.5625; ignoring the turn would
  // give 1.78.
  EXPECT_NEAR(*o.aspect, 0.5625, 1e-9) << "the turn is applied";
  EXPECT_DOUBLE_EQ(o.y, 0);
  EXPECT_EQ(files_->asked.back(), OverlayKind::video);

  click("Image / GIF");
  EXPECT_TRUE(editor()->row(QStringLiteral("Loop animation"))->isVisibleTo(editor())) << "an animated GIF";

  // Dragging Opacity through 100 steps commits each and reads the GIF once.
  const int probesBefore = probeCount_;
  auto commits = countCommits();
  std::vector<double> steps;
  // Runs from 1 down to 0.505 in steps of 0.005.
  for (int i = 0; i < 100; ++i) steps.push_back(1 - i * 0.005);
  drag(dynamic_cast<SliderRow*>(editor()->row(QStringLiteral("Opacity"))), steps);
  // Positions are rounded to whole pixels, so neighbouring steps may meet on one and change
  // nothing; a few missing commits are allowed for that.
  EXPECT_GE(commits->count(), 95);
  EXPECT_EQ(probeCount_ - probesBefore, 0) << "probed again while dragging";
  // The slider keeps a few pixels of inset at each end, so the last step lands near, not on, its fraction.
  EXPECT_NEAR(engine().settings().overlays.back().opacity, 1 - 99 * 0.005, 0.05);
  // The SVG, the PNG and the GIF are the pictures chosen so far; the video is not one.
  EXPECT_LE(probeCount_, 3) << "one probe per picture file";

  // A cancelled chooser adds nothing.
  commits = countCommits();
  // The queue ran out with the GIF, so this request is answered with nothing.
  click("Image / GIF");
  EXPECT_EQ(commits->count(), 0);
}

TEST_F(OverlayTab, APipeOrAProtocolPathGetsNoAspectWithinTheBoundAndTheFallbackPlace) {
  const QString fifo = file("never-written.mp4");
  // Nobody ever opens the pipe for writing, so a plain blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // The second path reads as a list of two files to anything that honours ffmpeg's protocol
  // prefixes. As a file name it is merely one that does not exist.
  files_->paths = {fifo, QStringLiteral("concat:") + file("a.mp4") + QStringLiteral("|") + file("b.mp4")};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QElapsedTimer waited;
    waited.start();
    click("Video");
    // Covers the whole click, so an attempt to measure the clip must give up in time and still let
    // the overlay be added.
    EXPECT_LT(waited.elapsed(), 3200);
    const StageOverlay o = engine().settings().overlays.back();
    EXPECT_EQ(o.aspect, std::nullopt);
    EXPECT_DOUBLE_EQ(o.y, 0.3);
    // A leading slash means the name was made into an absolute path, so the text before the colon
    // no longer stands first, where a protocol would be.
    EXPECT_TRUE(o.path && o.path->startsWith(QLatin1Char('/'))) << "used as a file where it lies";
  }
  // A still picture on a pipe would show as nothing: refused at once, without
  // waiting on the pipe, with a sentence naming it.
  files_->paths = {fifo};
  // Taken after the two videos, so an unchanged size shows that the refused picture added nothing.
  const std::size_t before = engine().settings().overlays.size();
  QElapsedTimer waited;
  waited.start();
  click("Image / GIF");
  EXPECT_LT(waited.elapsed(), 1000);
  EXPECT_EQ(engine().settings().overlays.size(), before);
  // The click has already returned while the message is still there, so it must not be shown in a
  // way that blocks the caller.
  auto* refused = form_->findChild<QMessageBox*>(QStringLiteral("pictureRefused"));
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->text(), QStringLiteral("“never-written.mp4” can't be used: the file can't be read. Check that it "
                                            "is still there and that you may open it."));
}

TEST_F(OverlayTab, ReplaceIsOneCommitOfFileAspectAndNameAndPlayFromStartRestartsTheVideo) {
  const QString first = file("first.mp4");
  const QString second = file("Second Take.mp4");
  ASSERT_TRUE(make({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=320x180:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", first}));
  ASSERT_TRUE(make({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=180x180:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", second}));
  files_->paths = {first};
  click("Video");
  const QUuid id = engine().settings().overlays.back().id;
  // Gives the overlay a name unlike its file's, so the check after Replace shows that even a
  // chosen name is overwritten.
  document().updateOverlay(id, [](StageOverlay& o) { o.name = QStringLiteral("My clip"); });
  EXPECT_TRUE(editor()->row(QStringLiteral("Volume"))->isVisibleTo(editor()));
  QTest::mouseClick(editor()->row(QStringLiteral("Mute")), Qt::LeftButton);
  EXPECT_FALSE(editor()->row(QStringLiteral("Volume"))->isVisibleTo(editor()));

  files_->paths = {second};
  auto commits = countCommits();
  editor()->button(QStringLiteral("Replace\u2026"))->click();
  // File, aspect and name must arrive together; setting them one after another would count three.
  EXPECT_EQ(commits->count(), 1);
  const StageOverlay o = engine().settings().overlays.back();
  EXPECT_EQ(o.path, std::optional<QString>(second));
  ASSERT_TRUE(o.aspect);
  EXPECT_NEAR(*o.aspect, 1, 1e-9);
  EXPECT_EQ(o.name, QStringLiteral("Second Take"));
  EXPECT_EQ(editor()->fileName()->text(), QStringLiteral("Second Take.mp4"));
  // Cancelled: nothing.
  commits = countCommits();
  editor()->button(QStringLiteral("Replace\u2026"))->click();
  EXPECT_EQ(commits->count(), 0);

  // Played once through (no loop), the video rests on its last frame; "Play from
  // start" shows its first frames again.
  document().updateOverlay(id, [](StageOverlay& o) {
    o.loop = false;
    o.x = 0, o.y = 0, o.width = 1;
  });
  // Takes the luma of every ninth pixel both ways over 180 x 180, 20 x 20 = 400 bytes, as a
  // fingerprint of the frame shown.
  const auto corner = [&] {
    const PixelBuffer f = frame();
    QByteArray bytes;
    for (int y = 0; y < 180; y += 9)
      for (int x = 0; x < 180; x += 9) bytes.append(char(programPixel(f, x, y).luma()));
    return bytes;
  };
  QByteArray last = corner();
  EXPECT_TRUE(test::pollUntil(
      [&] {
        // At ten frames a second, 300 ms spans about three frames, so two equal samples mean the
        // clip has stopped and not that one frame was seen twice. The wait also lets events run.
        QTest::qWait(300);
        const QByteArray now = corner();
        const bool still = now == last;
        last = now;
        return still;
      },
      10s))
      << "the video never came to rest";
  const QByteArray rested = last;
  editor()->button(QStringLiteral("Play from start"))->click();
  // Any frame unlike the resting one is proof enough, and polling catches it before the clip
  // reaches its end again.
  EXPECT_TRUE(test::pollUntil([&] { return corner() != rested; }, 5s)) << "the video didn't start again";
}

TEST_F(OverlayTab, ALoopingVideoKeepsChangingAndAnEverySceneOverlayStaysAcrossAScene) {
  const QString clip = file("loop.mp4");
  ASSERT_TRUE(make({"ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=320x180:rate=10:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p", clip}));
  files_->paths = {clip};
  click("Video");
  const QUuid video = engine().settings().overlays.back().id;
  document().updateOverlay(video, [](StageOverlay& o) { o.x = 0, o.y = 0, o.width = 0.5; });
  // At half the width the clip fills 320 x 180 pixels, and this samples every sixth one both ways.
  const auto sample = [&] {
    const PixelBuffer f = frame();
    QByteArray bytes;
    for (int y = 0; y < 180; y += 6)
      for (int x = 0; x < 320; x += 6) bytes.append(char(programPixel(f, x, y).luma()));
    return bytes;
  };
  // Keeps only distinct frames, so a picture that stands still never gets past one.
  std::set<QByteArray> seen;
  EXPECT_TRUE(test::pollUntil(
      [&] {
        seen.insert(sample());
        return seen.size() >= 4;
      },
      10s))
      << "the video's frames didn't change";

  // A magenta shape on every scene stays when another scene goes on stage.
  click("Shape");
  const QUuid shape = engine().settings().overlays.back().id;
  document().updateOverlay(shape, [](StageOverlay& o) {
    o.fillHex = 0xFF00FF, o.x = 0.6, o.y = 0.6, o.width = 0.2, o.height = 0.2, o.shape = OverlayShape::rectangle;
  });
  menuItem(rows().front(), "Show on Every Scene");
  const QUuid second = document().addScene(QStringLiteral("Second"));
  document().removeOverlay(video);
  // Holds whether this call puts the scene on stage or it was the active one already.
  ASSERT_TRUE(document().activateScene(second) || engine().settings().activeSceneID == second);
  advance(5);
  EXPECT_EQ(form_->sceneName()->text(), QStringLiteral("Second"));
  const PixelBuffer f = frame();
  // The shape spans 0.6 to 0.8 both ways, so 0.7 is its middle, pixel (448, 252), well away from
  // its edges.
  const Pixel p = programPixel(f, int(0.7 * 640), int(0.7 * 360));
  EXPECT_TRUE(p.r > 200 && p.g < 60 && p.b > 200) << p.r << "," << p.g << "," << p.b;
  EXPECT_EQ(rows(true).size(), 1u);
}

// Collapsing one kind's editor leaves the others open; the open state is stored
// under the English title whatever the language, and the title shows translated.
TEST_F(OverlayTab, EachKindsEditorKeepsItsOwnOpenStateUnderAGermanTableToo) {
  QFile ts(dir_.filePath(QStringLiteral("de.ts")));
  ASSERT_TRUE(ts.open(QIODevice::WriteOnly));
  // The second entry is deliberately odd: looking up the finished title would show the German word
  // twice, while filling the translated format with the kind shows it once.
  ts.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE"><context><name>Quorvane</name>
<message><source>Selected: %1$@</source><translation>Ausgewählt: %1$@</translation></message>
<message><source>Selected: Text</source><translation>Ausgewählt: Ausgewählt: Text</translation></message>
</context></TS>
)");
  // Closing writes out what is buffered, so lrelease reads the complete table.
  ts.close();
  const QString qm = dir_.filePath(QStringLiteral("de.qm"));
  ASSERT_EQ(QProcess::execute(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                              {ts.fileName(), QStringLiteral("-qm"), qm}),
            0);
  click("Shape");
  click("Text");
  QTest::mouseClick(editor()->section()->header(), Qt::LeftButton);
  EXPECT_FALSE(editor()->section()->isOpen());
  // The key ends in the English title, which differs by kind, so collapsing Text leaves Shape
  // alone.
  EXPECT_EQ(UserDefaults::standard().boolValue(QStringLiteral("inspector.open.Selected: Text")), false);
  // Text was added last and holds row 0, so row 1 is the shape.
  QTest::mouseClick(rows()[1], Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(editor()->kind(), OverlayKind::shape);
  EXPECT_TRUE(editor()->section()->isOpen());

  QTranslator german;
  ASSERT_TRUE(german.load(qm));
  QCoreApplication::installTranslator(&german);
  // The table has no entry for the kind's own name, so only the part from the format turns German.
  EXPECT_EQ(editor()->section()->header()->shownTitle(), QStringLiteral("Ausgewählt: Shape"));
  EXPECT_TRUE(editor()->section()->isOpen());
  QTest::mouseClick(rows()[0], Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(editor()->kind(), OverlayKind::text);
  // Translated once, from the format; the English key keeps the stored state.
  EXPECT_EQ(editor()->section()->header()->shownTitle(), QStringLiteral("Ausgewählt: Text"));
  // The heading is German by now, so a key built from the shown title would miss the stored value
  // and the section would not be found closed.
  EXPECT_FALSE(editor()->section()->isOpen());
  // Taken out before the local translator goes out of scope, so later tests see English titles
  // again.
  QCoreApplication::removeTranslator(&german);
}

TEST(AnimatedImageCheck, AFileIsReadOncePerVersionAndPipesNever) {
  QTemporaryDir dir;
  const QString gif = dir.filePath(QStringLiteral("a.gif"));
  ASSERT_TRUE(make({"convert", "-size", "8x8", "xc:red", "xc:blue", "-set", "delay", "10", gif}));
  int reads = 0;
  // The counter is captured by reference and shows which questions reached the file; the others
  // were answered without reading.
  AnimatedImageCheck check([&](const QString& path) {
    ++reads;
    return isAnimatedImage(path);
  });
  EXPECT_TRUE(check.isAnimated(gif));
  EXPECT_TRUE(check.isAnimated(gif));
  EXPECT_EQ(reads, 1);
  // Rewritten as a still picture: read again.
  ASSERT_TRUE(make({"convert", "-size", "9x9", "xc:red", gif}));
  // The path is the same but the content is not, so the remembered true must not be given again.
  EXPECT_FALSE(check.isAnimated(gif));
  EXPECT_EQ(reads, 2);
  const QString fifo = dir.filePath(QStringLiteral("pipe.gif"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Opening a pipe without a writer could block for good, so the answer has to come without
  // calling the reader. The count staying at two below shows that for the pipe and for the missing
  // file.
  EXPECT_FALSE(check.isAnimated(fifo));
  EXPECT_FALSE(check.isAnimated(dir.filePath(QStringLiteral("missing.gif"))));
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace qv
