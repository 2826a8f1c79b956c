// The backdrop picker in the Scene tab over a real engine that is not started:
// which tile carries the ring, what the tiles write (one commit each), the gradient
// editor's sheet, and the program frames the engine composes from the choice.
#include "StudioTestEngine.h"
#include "app/controls/ColorWell.h"
#include "app/inspector/InspectorView.h"
#include "app/controls/SliderRow.h"
#include "app/inspector/BackdropSection.h"
#include "app/pickers/BackdropPicker.h"
#include "app/pickers/BackdropSwatch.h"
#include "app/pickers/GradientEditor.h"
#include "capture/WallpaperLibrary.h"
#include "compositor/GradientImage.h"
#include "imaging/Imaging.h"
#include "inspector/BackdropActions.h"
#include "model/GradientStyle.h"
#include "outputs/PreviewOutput.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Gives each test an engine and a wallpaper library that looks only in a temporary folder, so the
// desktop's own pictures can't change the tile counts.
class BackdropPickerTest : public test::StudioEngineTest {
 protected:
  void SetUp() override {
    test::StudioEngineTest::SetUp();
    ASSERT_TRUE(data_.isValid());
    // Tests drop their pictures into this subfolder, where the library finds them under its data
    // path.
    ASSERT_TRUE(QDir().mkpath(data_.filePath(QStringLiteral("backgrounds"))));
  }
  StageDocument& document() { return engine().document(); }
  // A picker on the engine's settings as the Scene tab builds it, with its own library.
  std::unique_ptr<BackdropPicker> picker() {
    // The binding's lambdas keep this reference to the engine's document, so the returned picker
    // must not outlive the engine.
    StageDocument& doc = document();
    auto p = std::make_unique<BackdropPicker>(
        Binding<StudioSettings>{[&doc] { return doc.settings(); },
                                [&doc](const StudioSettings& s) {
                                  // The whole settings value is replaced inside one named edit, so
                                  // one write by a tile counts as one commit for the signal spies.
                                  doc.edit(QStringLiteral("Change Backdrop"), [&s](StudioSettings& live) { live = s; });
                                }},
        library_);
    // Rings and tile lists follow changes made elsewhere, such as a direct edit of the document.
    // With the picker as context object, the connection ends when the picker is destroyed.
    QObject::connect(&engine(), &StudioEngine::settingsChanged, p.get(), &BackdropPicker::refresh);
    p->resize(264, 800);
    p->show();
    return p;
  }
  // The composed frame's colour near its top-left corner, where only the backdrop shows.
  QColor backdropPixel(int x = 6, int y = 6) {
    // The engine isn't started, so nothing ticks by itself: each call renders one frame. Polling
    // this function is what moves a cross-fade forward.
    engine().renderTick();
    PixelBuffer frame = engine().previewOutput().latestFrame().frame;
    // Without a frame the result is an invalid colour.
    if (frame.isNull()) return {};
    // Four bytes make a pixel, stored blue, green, red, so red is read from p[2] and blue from
    // p[0].
    const uint8_t* p = frame.row(y) + 4 * x;
    return QColor(p[2], p[1], p[0]);
  }
  // Counts the selected tiles, each true adding 1. A result of 0 means the chosen backdrop isn't
  // among the tiles passed in.
  static int ringed(const std::vector<BackdropSwatch*>& tiles) {
    int n = 0;
    for (BackdropSwatch* t : tiles) n += t->isSelected();
    return n;
  }

  QTemporaryDir data_;
  // Must stay below data_: members are built in order of declaration, and this one takes the
  // folder's path when it is built.
  WallpaperLibrary library_{QStringList{data_.path()}};
};

// Compares channel by channel, each allowed to be off by the given amount. With 2, a red of 0xE5
// accepts 0xE3 to 0xE7.
bool near(const QColor& a, const QColor& b, int within) {
  return std::abs(a.red() - b.red()) <= within && std::abs(a.green() - b.green()) <= within &&
         std::abs(a.blue() - b.blue()) <= within;
}

TEST_F(BackdropPickerTest, DuskIsTheEleventhSoItsRingShowsOnlyAfterShowMore) {
  auto p = picker();
  ASSERT_EQ(p->builtInTiles().size(), 10u);
  // The collapsed list holds indices 0 to 9 and Dusk sits at index 10, so no visible tile can
  // carry the ring.
  EXPECT_EQ(ringed(p->builtInTiles()), 0);
  EXPECT_EQ(p->showMoreGradients()->text(), QStringLiteral("Show more"));
  EXPECT_EQ(p->showMoreGradients()->toolTip(), QStringLiteral("Show all gradients"));
  p->showMoreGradients()->click();
  // The expanded state is kept in the user defaults rather than in the picker, which is how the
  // second picker below starts out expanded.
  EXPECT_EQ(UserDefaults::standard().boolValue(showAllGradientsKey), true);
  ASSERT_EQ(p->builtInTiles().size(), 27u);
  EXPECT_TRUE(p->builtInTiles()[10]->isSelected());
  EXPECT_EQ(p->builtInTiles()[10]->toolTip(), QStringLiteral("Dusk gradient"));
  EXPECT_EQ(p->showMoreGradients()->text(), QStringLiteral("Show less"));
  // A second picker shares the flag.
  auto other = picker();
  EXPECT_EQ(other->builtInTiles().size(), 27u);
}

TEST_F(BackdropPickerTest, TheRedDotSunsetAndAWallpaperChangeTheComposedBackdrop) {
  const QString wallpaper = data_.filePath(QStringLiteral("backgrounds/Blue Hour.jpg"));
  // Makes a flat #3366CC picture, so any pixel of the composed frame can be compared with that one
  // colour. It relies on ImageMagick's convert being installed; an exit code other than 0 stops
  // the test.
  ASSERT_EQ(QProcess::execute(QStringLiteral("convert"),
                              {QStringLiteral("-size"), QStringLiteral("640x360"), QStringLiteral("xc:#3366CC"), wallpaper}),
            0);
  auto p = picker();
  // The thumbnail may arrive later, so this waits for it. The size is tested first, which keeps
  // index 0 from being read on an empty list.
  ASSERT_TRUE(test::pollUntil([&] { return p->wallpaperTiles().size() == 1 && !p->wallpaperTiles()[0]->picture().isNull(); }))
      << p->wallpaperTiles().size() << " tiles, thumbnail made: " << !library_.thumbnailOf(wallpaper).isNull();
  // Attached only after the picker has settled, so it counts just the commits caused by the clicks
  // below.
  QSignalSpy commits(&document(), &StageDocument::changed);

  ColorDot* red = p->colorDots()[2];
  EXPECT_EQ(red->toolTip(), QStringLiteral("Plain #E5484D"));
  QTest::mouseClick(red, Qt::LeftButton);
  EXPECT_EQ(commits.count(), 1);
  EXPECT_TRUE(red->isSelected());
  // A flat colour has nothing to blur, so the row is hidden here and comes back with the gradient.
  EXPECT_TRUE(p->blurRow()->isHidden());
  // The backdrop cross-fades to the new choice over a few frames.
  EXPECT_TRUE(test::pollUntil([&] { return near(backdropPixel(), QColor(0xE5, 0x48, 0x4D), 2); }))
      << backdropPixel().name().toStdString();

  BackdropSwatch* sunset = p->builtInTiles()[5];
  EXPECT_EQ(sunset->toolTip(), QStringLiteral("Sunset gradient"));
  QTest::mouseClick(sunset, Qt::LeftButton);
  EXPECT_EQ(commits.count(), 2);
  // Choosing a gradient has to clear the plain colour: only one of them can be the backdrop.
  EXPECT_FALSE(document().settings().backdropColorHex.has_value());
  EXPECT_FALSE(p->blurRow()->isHidden());
  // A gradient's colour depends on the position, so the reference is drawn at the full output size
  // and sampled at (6, 6), the same point backdropPixel reads by default.
  auto expected = gradientImage(style(Backdrop::sunset), document().settings().outputSize().width,
                                document().settings().outputSize().height);
  ASSERT_TRUE(expected);
  const QColor drawn = imageView(*expected).pixelColor(6, 6);
  EXPECT_TRUE(test::pollUntil([&] { return near(backdropPixel(), drawn, 6); }))
      << backdropPixel().name().toStdString() << " vs " << drawn.name().toStdString();
  EXPECT_TRUE(sunset->isSelected());

  QTest::mouseClick(p->wallpaperTiles()[0], Qt::LeftButton);
  EXPECT_EQ(commits.count(), 3);
  EXPECT_EQ(document().settings().backdropImagePath, wallpaper);
  EXPECT_TRUE(document().settings().recentBackdropImages.empty());  // the desktop's own wallpapers are never recent
  // The tolerance is wider than for the plain colour because JPEG is lossy.
  EXPECT_TRUE(test::pollUntil([&] { return near(backdropPixel(), QColor(0x33, 0x66, 0xCC), 8); }))
      << backdropPixel().name().toStdString();
  EXPECT_TRUE(p->wallpaperTiles()[0]->isSelected());
  EXPECT_FALSE(sunset->isSelected());
}

TEST_F(BackdropPickerTest, EightWallpaperItemsShowSevenAndTheChooseTileAddsARecentPicture) {
  // Empty files are enough here, since the tiles are counted whether or not their pictures can be
  // read.
  for (int i = 0; i < 8; ++i) {
    const QString path = data_.filePath(QStringLiteral("backgrounds/w%1.jpg").arg(i));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  auto p = picker();
  EXPECT_EQ(p->wallpaperTiles().size(), 7u);
  EXPECT_FALSE(p->showMoreWallpapers()->isHidden());
  p->showMoreWallpapers()->click();
  EXPECT_EQ(p->wallpaperTiles().size(), 8u);
  EXPECT_TRUE(p->desktopTile()->isEnabled());
  EXPECT_FALSE(p->desktopTile()->toolTip().isEmpty());

  QTemporaryDir mine;
  const QString own = mine.filePath(QStringLiteral("Holiday.png"));
  QImage holiday(64, 36, QImage::Format_RGB32);
  holiday.fill(QColor(0x30, 0x80, 0xC0));
  ASSERT_TRUE(holiday.save(own));
  // A file that only looks like a picture: refused with a sentence naming it.
  const QString fake = mine.filePath(QStringLiteral("Beach.png"));
  {
    QFile f(fake);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }
  int asked = 0;
  p->setImageChooser([&](QWidget*) {
    ++asked;
    return asked == 1 ? QString() : asked == 2 ? fake : own;  // cancelled first, then a fake, then chosen
  });
  QSignalSpy commits(&document(), &StageDocument::changed);
  // The first request returns an empty path, which stands for a cancelled dialog and must commit
  // nothing.
  p->chooseTile()->click();
  EXPECT_EQ(commits.count(), 0);
  p->chooseTile()->click();
  EXPECT_EQ(commits.count(), 0) << "a file that shows nothing became the backdrop";
  // The click has already returned, so the message is open without blocking. It is looked up by
  // object name in the window that holds the picker.
  auto* refused = p->window()->findChild<QMessageBox*>(QStringLiteral("pictureRefused"));
  ASSERT_NE(refused, nullptr) << "nothing said why the picture was refused";
  EXPECT_EQ(refused->text(),
            QStringLiteral("“Beach.png” can't be used: it isn't a picture Quorvane can read, or the file is damaged."));
  refused->close();
  p->chooseTile()->click();
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(document().settings().backdropImagePath, own);
  EXPECT_EQ(document().settings().recentBackdropImages, std::vector<QString>{own});
  // The recent picture comes first among the items.
  ASSERT_EQ(p->wallpaperTiles().size(), 9u);
  // The tip is the file's name without its extension.
  EXPECT_EQ(p->wallpaperTiles()[0]->toolTip(), QStringLiteral("Holiday"));
  EXPECT_TRUE(p->wallpaperTiles()[0]->isSelected());
}

TEST_F(BackdropPickerTest, TheGradientEditorSavesOnceOnReturnAndEscapeSavesNothing) {
  auto p = picker();
  // Three separate edits, each of which refreshes the picker through the engine's signal. The
  // three gradients are also why the next new one is named "Gradient 4".
  for (int i = 0; i < 3; ++i) document().edit(QStringLiteral("t"), [](StudioSettings& s) { s.customGradients.push_back(CustomGradient()); });
  ASSERT_EQ(p->userTiles().size(), 3u);
  QSignalSpy commits(&document(), &StageDocument::changed);
  p->newGradientTile()->click();
  ASSERT_NE(p->editor(), nullptr);
  EXPECT_EQ(p->editor()->gradient().name, QStringLiteral("Gradient 4"));
  QTest::keyClick(p->editor(), Qt::Key_Escape);
  // Escape leaves the sheet to be deleted by a posted event. No event loop runs here, so the
  // deletion is flushed by hand before the editor is expected to be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(p->editor(), nullptr);
  EXPECT_EQ(commits.count(), 0);

  p->newGradientTile()->click();
  GradientEditor* editor = p->editor();
  ASSERT_NE(editor, nullptr);
  // The count is taken relative to the opening state, so the check covers just the button's own
  // effect: one change, one redraw.
  const int redraws = editor->previewRedraws();
  editor->button(QStringLiteral("Add a color (up to 4)"))->click();
  EXPECT_EQ(editor->previewRedraws(), redraws + 1);
  // The image has twice the preview's width and height, which keeps it sharp on high-density
  // displays.
  EXPECT_EQ(editor->previewImage().size(), QSize(2 * (GradientEditor::sheetWidth - 40), 2 * GradientEditor::previewHeight));
  editor->nameField()->setFocus();
  // The typed text lands after the existing name, so "Gradient 4" becomes "Gradient 4 bright".
  QTest::keyClicks(editor->nameField(), QStringLiteral(" bright"));
  QTest::keyClick(editor->nameField(), Qt::Key_Return);
  // The added colour and the new name arrive together in one commit, because changes stay inside
  // the sheet until Return.
  EXPECT_EQ(commits.count(), 1);
  ASSERT_EQ(document().settings().customGradients.size(), 4u);
  EXPECT_EQ(document().settings().customGradients.back().name, QStringLiteral("Gradient 4 bright"));
  // Saving a new gradient also selects it, so its tile gets the ring and the edit link names it.
  EXPECT_EQ(selectedCustomGradientID(document().settings()), document().settings().customGradients.back().id);
  ASSERT_EQ(p->userTiles().size(), 4u);
  EXPECT_TRUE(p->userTiles().back()->isSelected());
  EXPECT_FALSE(p->editLink()->isHidden());
  EXPECT_EQ(p->editLink()->text(), QString::fromUtf8("Edit “Gradient 4 bright”…"));
}

TEST_F(BackdropPickerTest, TheEditorsButtonsFollowTheColourCountAndTheStyle) {
  CustomGradient g;
  g.colors = {0x112233};
  int saves = 0;
  int draws = 0;  // a base hue of 0.5, then every draw at the top of its range
  // The injected random source makes the shuffle repeatable. Its counter is captured by reference
  // and must outlive the editor.
  GradientEditor editor(g, [&](const CustomGradient&) { ++saves; }, [&] { return draws++ == 0 ? 0.5 : 0.99; });
  editor.show();
  QPushButton* minus = editor.button(QStringLiteral("Use one color fewer"));
  QPushButton* plus = editor.button(QStringLiteral("Add a color (up to 4)"));
  // One colour is the minimum, so only adding is possible at the start.
  EXPECT_FALSE(minus->isEnabled());
  EXPECT_TRUE(plus->isEnabled());
  // One colour plus three clicks gives four, the maximum, at which the plus button turns itself
  // off.
  for (int i = 0; i < 3; ++i) plus->click();
  EXPECT_EQ(editor.wells().size(), 4u);
  EXPECT_FALSE(plus->isEnabled());
  EXPECT_TRUE(minus->isEnabled());
  editor.change([](CustomGradient& c) { c.kind = CustomGradient::Kind::radial; });
  // A radial gradient looks the same from every direction, so its angle row is hidden; the mesh
  // kind brings it back.
  EXPECT_TRUE(editor.angleRow()->isHidden());
  editor.change([](CustomGradient& c) { c.kind = CustomGradient::Kind::mesh; });
  EXPECT_FALSE(editor.angleRow()->isHidden());
  editor.button(QStringLiteral("Try random colors that go together"))->click();
  // The fixed draws lead to this exact angle. The shuffle picks new colours but keeps their number
  // at four.
  EXPECT_EQ(editor.gradient().angle, 315);
  EXPECT_EQ(editor.gradient().colors.size(), 4u);
  editor.cancelButton()->click();
  // The colour, kind and shuffle changes above all stayed in the editor: cancelling never calls
  // the save function.
  EXPECT_EQ(saves, 0);
}

// GNOME's setting names a JPEG; the desktop tile's result comes on a later turn.
// The Scene tab's section hands it to the engine, so it lands even when the
// section went meanwhile; a picker on its own binding drops it once it is gone.
TEST_F(BackdropPickerTest, TheDesktopPictureLandsAfterTheSectionHasGoneAndIsDroppedWithAGonePicker) {
  const QString jpeg = data_.filePath(QStringLiteral("desk.jpg"));
  ASSERT_EQ(QProcess::execute(QStringLiteral("convert"), {QStringLiteral("-size"), QStringLiteral("64x36"),
                                                          QStringLiteral("xc:#3366CC"), jpeg}),
            0);
  // gsettings prints a string value inside single quotes, so the faked answer carries them too.
  const QString uri = QLatin1Char('\'') + QUrl::fromLocalFile(jpeg).toString() + QLatin1Char('\'');
  // Answers only for the key picture-uri, the third argument, and has no value for other keys. The
  // address is captured by value, so copies of the reader don't depend on this function's locals.
  const DesktopPicture::SettingsReader gnome = [uri](const QStringList& args) -> std::optional<QString> {
    if (args.value(2) == QLatin1String("picture-uri")) return uri;
    return std::nullopt;
  };
  // The section's picker uses the shared library while the fixture's picker uses library_, so both
  // need the faked reader.
  WallpaperLibrary& shared = WallpaperLibrary::shared();
  shared.setSettingsReader(gnome);
  library_.setSettingsReader(gnome);

  // A picker on its own binding, gone before the answer: nothing is written.
  {
    auto p = picker();
    p->desktopTile()->click();
    // Confirms the request is still running when the picker is destroyed at the end of this block.
    EXPECT_TRUE(library_.capturingDesktop());
  }
  // Waits until the capture has finished; checking the settings earlier would pass merely because
  // no answer had come yet.
  EXPECT_TRUE(test::pollUntil([&] { return !library_.capturingDesktop(); }));
  EXPECT_NE(document().settings().backdropImagePath, std::optional<QString>(jpeg));

  // The Scene tab's section, gone before the answer: the engine gets it.
  auto section = std::make_unique<BackdropSection>(engine().document());
  section->show();
  section->picker()->desktopTile()->click();
  // The answer must still be pending when the section is destroyed on the next line, or the test
  // would prove nothing about a late result.
  EXPECT_TRUE(shared.capturingDesktop());
  section.reset();
  EXPECT_TRUE(test::pollUntil([&] { return document().settings().backdropImagePath == std::optional<QString>(jpeg); }))
      << "the desktop picture never landed";
  EXPECT_FALSE(shared.capturingDesktop());
  EXPECT_TRUE(test::pollUntil([&] { return near(backdropPixel(), QColor(0x33, 0x66, 0xCC), 8); }))
      << backdropPixel().name().toStdString();
  // The shared library lives as long as the process, so the real reader is put back for the tests
  // that follow.
  shared.setSettingsReader(DesktopPicture::gsettings());
}

}  // namespace
}  // namespace qv
