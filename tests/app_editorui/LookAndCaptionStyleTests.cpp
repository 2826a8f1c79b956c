// The Look tab and the caption style of the editor inspector over the real
// model: what they show without a take and with one, what each control
// writes, the value texts and colours, and the rows that come and go.
#include "EditorFormsFixture.h"

#include "app/controls/ClickStylePicker.h"
#include "app/controls/ColorWell.h"
#include "app/controls/InlineRow.h"
#include "app/controls/InspectorSection.h"
#include "app/editorui/CaptionStyleSection.h"
#include "app/pickers/BackdropPicker.h"
#include "app/pickers/BackdropSwatch.h"
#include "app/inspector/CameraCutoutControls.h"
#include "app/editorui/CaptionsInspector.h"
#include "app/editorui/LookInspector.h"
#include "platform/Color.h"
#include "support/GermanLocale.h"
#include "support/TestSupport.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLocale>

#include <cstdio>

namespace qv {
namespace {

// Sets up the Look form or the caption forms over the model and checks both directions: a control
// moved as a user would must change the document, and a document edited through the model must
// change the texts and the rows shown. Rows are found by their visible title and read through
// their accessible value text. Tests about undo note the depth after the form is up, so that only
// the action itself is counted. Without an open take the forms show defaults and must leave the
// model without a document.
class LookTest : public test::EditorFormsTest {
 protected:
  static EditDocument plain() { return test::documentWithScenes(20, {{0, StageScene::screenAndCamera}}); }
  const EditDocument& doc() { return *model().doc(); }
  // A title that matches no row gives a marker text, so the comparison fails with a readable
  // message and nothing dereferences null.
  static QString text(QWidget& form, const char* title) {
    SliderRow* r = test::titled<SliderRow>(&form, QString::fromUtf8(title));
    return r ? r->accessibleValueText() : QStringLiteral("(no row)");
  }
  // Picks `colour` in the well's dialog as a user would.
  static void pickColour(ColorWell* well, const QColor& colour) {
    well->click();
    // A fatal failure here only leaves this helper; the test that called it goes on to its own
    // checks.
    ASSERT_NE(well->dialog(), nullptr);
    well->dialog()->setCurrentColor(colour);
    well->dialog()->close();
  }
};

TEST_F(LookTest, WithoutATakeTheDefaultsShowAndNothingIsWritten) {
  LookInspector form(model());
  present(form);
  // With no document to read, these texts can only come from the settings' defaults.
  const std::pair<const char*, const char*> texts[] = {
      {"Camera size", "27%"}, {"Side padding", "9%"},       {"Top and bottom padding", "9%"},
      {"Corner radius", "12"}, {"Cursor size", "1.4×"}, {"Transition length", "0.55 s"}};
  for (const auto& [title, want] : texts) EXPECT_EQ(text(form, title), QString::fromUtf8(want)) << title;
  EXPECT_EQ(form.clickStyle()->currentText(), QStringLiteral("Ripple"));
  EXPECT_EQ(form.tapStyle()->currentText(), QStringLiteral("Touch"));
  EXPECT_EQ(form.cameraPosition()->currentText(), QStringLiteral("Bottom left"));
  // 10 lies past the end of these sliders, so each drag really tries to change its value.
  for (const char* title : {"Camera size", "Cursor size", "Transition length"})
    test::dragSlider(test::titled<SliderRow>(&form, QString::fromUtf8(title)), 10);
  test::clickSwitch(test::titled<SwitchRow>(&form, QStringLiteral("Show keystrokes")));
  EXPECT_FALSE(model().doc());
  EXPECT_EQ(text(form, "Camera size"), QStringLiteral("27%")) << "the control snaps back";
  pickColour(form.clickColor(), Qt::red);
  EXPECT_FALSE(model().doc());
}

TEST_F(LookTest, CameraSizeReachesTheTakeLayoutAndEveryOwnLayoutInOneStep) {
  EditDocument d = test::documentWithScenes(
      30, {{0, StageScene::screenAndCamera}, {10, StageScene::screenAndCamera}, {20, StageScene::cameraOnly}});
  // Scenes 0 and 2 get a layout of their own and scene 1 stays without one. Scene 2 also starts at
  // another size, so that overwriting it can be seen.
  d.scenes[0].params = LayoutParams{};
  d.scenes[2].params = LayoutParams{};
  d.scenes[2].params->cameraSize = 0.2;
  openTake(d);
  LookInspector form(model());
  present(form);
  SliderRow* size = test::titled<SliderRow>(&form, QStringLiteral("Camera size"));
  const std::size_t depth = model().undoDepth();
  test::dragSlider(size, 0.35);
  // A drag lands on the nearest pixel, so the value is only near 0.35. The stored number is kept
  // to compare the scenes with it exactly.
  const double stored = doc().settings.cameraSize;
  EXPECT_NEAR(stored, 0.35, 0.005);
  EXPECT_EQ(size->accessibleValueText(), QStringLiteral("35%"));
  EXPECT_EQ(doc().scenes[0].params->cameraSize, stored);
  EXPECT_EQ(doc().scenes[2].params->cameraSize, stored);
  // A scene that follows the take must not gain a layout of its own from this.
  EXPECT_FALSE(doc().scenes[1].params);
  // The drag and the writes to the take and two scenes undo together.
  EXPECT_EQ(model().undoDepth(), depth + 1);
}

TEST_F(LookTest, TheBackdropIsTheTakesOwnAndOneStep) {
  openTake(plain());
  LookInspector form(model());
  present(form);
  // A copy, not a reference, since the settings in the document are about to change.
  const StudioSettings before = doc().settings;
  const std::size_t depth = model().undoDepth();
  BackdropSwatch* tile = nullptr;
  // Takes a tile that is not selected yet, because a click on the current backdrop would prove
  // nothing.
  for (BackdropSwatch* t : form.backdrop()->builtInTiles())
    if (!t->isSelected()) tile = t;
  ASSERT_NE(tile, nullptr);
  tile->click();
  EXPECT_NE(doc().settings, before);
  EXPECT_TRUE(tile->isSelected());
  EXPECT_EQ(model().undoDepth(), depth + 1);
  // The engine has settings of its own, and these must still hold the default backdrop after the
  // take's has changed.
  EXPECT_EQ(engine().document().settings().backdrop, StudioSettings{}.backdrop) << "the live studio keeps its own";
}

TEST_F(LookTest, TopAndBottomPaddingFollowsTheSidesUntilMoved) {
  openTake(plain());
  LookInspector form(model());
  present(form);
  // 1.5 is past the slider's end, so the padding stops at its largest value, 18%, and the second
  // row shows the same.
  test::dragSlider(test::titled<SliderRow>(&form, QStringLiteral("Side padding")), 1.5);
  EXPECT_EQ(text(form, "Top and bottom padding"), QStringLiteral("18%"));
  // The field stays empty while it follows: the row works out its text from the side padding, and
  // nothing is copied.
  EXPECT_FALSE(doc().settings.paddingY);
  test::dragSlider(test::titled<SliderRow>(&form, QStringLiteral("Top and bottom padding")), -0.5);
  // A stored zero is not the same as an empty field. From here on the row has its own value, so
  // moving the sides again leaves it at 0%.
  EXPECT_EQ(doc().settings.paddingY, std::optional<double>(0.0));
  test::dragSlider(test::titled<SliderRow>(&form, QStringLiteral("Side padding")), 0.5);
  EXPECT_EQ(text(form, "Top and bottom padding"), QStringLiteral("0%"));
}

TEST_F(LookTest, CameraBackgroundSetsItsThreeFlags) {
  openTake(plain());
  LookInspector form(model());
  present(form);
  auto* background = test::named<SegmentedTrack>(&form, QStringLiteral("look.cameraBackground"));
  // The order jumps between the segments, so each click has to clear the flag set by the one
  // before as well as set its own. The last case clears all three.
  const struct {
    int segment;
    bool blur, remove, key;
    CameraCutoutControls::Content rows;
  } cases[] = {{2, false, true, false, CameraCutoutControls::Content::cutout},
               {3, false, false, true, CameraCutoutControls::Content::keyColor},
               {1, true, false, false, CameraCutoutControls::Content::cutout},
               {0, false, false, false, CameraCutoutControls::Content::none}};
  for (const auto& c : cases) {
    background->segment(c.segment)->click();
    // Taken again after each click, so the flags are read from the document as it is now.
    const StudioSettings& s = doc().settings;
    EXPECT_EQ(std::tuple(s.blurBackground, s.removeBackground, s.chromaKey), std::tuple(c.blur, c.remove, c.key))
        << c.segment;
    EXPECT_EQ(form.cutout()->content(), c.rows) << c.segment;
  }
  EXPECT_EQ(background->segment(3)->text(), QStringLiteral("Chroma key"));
  // The key colour comes from the take's camera picture; this take has none to read.
  background->segment(3)->click();
  // The pick button is there only while the chroma key rows are, so the segment is chosen again
  // first.
  ASSERT_NE(form.cutout()->pickButton(), nullptr);
  form.cutout()->pickButton()->click();
  // The picture is read in the background, so the message arrives some time after the click.
  ASSERT_TRUE(test::pollUntil([&] { return model().errorMessage().has_value(); }, std::chrono::seconds(10)));
  EXPECT_EQ(*model().errorMessage(), QStringLiteral("Couldn't read the camera picture at the playhead."));
}

TEST_F(LookTest, ValueTextsOfTheLookAndCameraRows) {
  openTake(plain());
  LookInspector form(model());
  // Brightness shows 0.15 as +50, so 0.3 would be +100, while contrast counts from 1: 0.6 is 40
  // below it. An offset of -0.004 is -0.4 in hundredths and rounds to zero but keeps its sign. A
  // radius of 0.0125 is 12.5 in thousandths and rounds up to 13.
  const struct {
    double StudioSettings::* field;
    double value;
    const char* title;
    const char* want;
  } cases[] = {{&StudioSettings::cameraBrightness, 0.15, "Brightness", "+50"},
               {&StudioSettings::cameraContrast, 0.6, "Contrast", "-40"},
               {&StudioSettings::cameraOffsetX, -0.25, "Horizontal", "-25"},
               {&StudioSettings::cameraOffsetY, -0.004, "Vertical", "-0"},
               {&StudioSettings::screenCornerRadius, 0.0125, "Corner radius", "13"},
               {&StudioSettings::cursorScale, 3.0, "Cursor size", "3.0×"},
               {&StudioSettings::transitionDuration, 1.2, "Transition length", "1.20 s"},
               {&StudioSettings::clickSize, 1.4, "Click size", "1.4×"},
               {&StudioSettings::cameraZoom, 3.0, "Zoom", "3.0×"}};
  for (const auto& c : cases) {
    // The pointer to member picks the field, so one loop serves all rows. The edit goes through
    // the model, so the open form has to notice it by itself.
    model().edit([&](EditDocument& d) { d.settings.*c.field = c.value; });
    EXPECT_EQ(text(form, c.title), QString::fromUtf8(c.want)) << c.title;
  }
}

// The colour dialog here hands over 8-bit sRGB colours; the wells convert
// whatever arrives as their form asks.
TEST_F(LookTest, ColoursAreStoredOpaqueTruncatedForClicksRoundedForCaptions) {
  openTake(plain());
  LookInspector look(model());
  CaptionStyleSection style(model());
  EXPECT_EQ(look.clickColor()->conversion(), ColorWell::Conversion::truncated);
  for (ColorWell* well : {style.textWell(), style.backgroundWell()})
    EXPECT_EQ(well->conversion(), ColorWell::Conversion::rounded);
  // Half transparent, to show that the alpha value is dropped and the red is stored in full.
  const QColor halfRed(255, 0, 0, 128);
  pickColour(look.clickColor(), halfRed);
  pickColour(style.textWell(), halfRed);
  EXPECT_EQ(doc().settings.clickColorHex, 0xFF0000u);
  EXPECT_EQ(doc().settings.captionStyle.textHex, 0xFF0000u);
  // 0.5 of 255 is 127.5, which truncates to 7F and rounds to 80; 0.999 gives about 254.7, so FE or
  // FF. 0.2 is exactly 51, or 33 in hex, both ways.
  const struct {
    QColor colour;
    uint32_t truncated, rounded;
  } cases[] = {{halfRed, 0xFF0000, 0xFF0000},
               {QColor::fromRgbF(0.5f, 0.5f, 0.5f), 0x7F7F7F, 0x808080},
               {QColor::fromRgbF(0.999f, 0.2f, 0.0f), 0xFE3300, 0xFF3300}};
  // The functions are called directly here, since 8-bit colours from the dialog have no fraction
  // that could tell them apart.
  for (const auto& c : cases) {
    EXPECT_EQ(truncatedHexValue(c.colour), c.truncated) << c.colour.name().toStdString();
    EXPECT_EQ(hexValue(c.colour), c.rounded) << c.colour.name().toStdString();
  }
}

TEST_F(LookTest, ValueTextsKeepTheirPointUnderAGermanLocale) {
  openTake(plain());
  LookInspector look(model());
  CaptionStyleSection style(model());
  // Declared after the forms, so it is destroyed before them at the end of the test.
  test::GermanLocale german;
  ASSERT_TRUE(german.active()) << "localedef could not build de_DE.UTF-8";
  char processText[16];
  // Proves that C formatting really uses a comma now; without that, the checks below would pass
  // even if the texts followed the locale.
  std::snprintf(processText, sizeof processText, "%.2f", 1.2);
  ASSERT_STREQ(processText, "1,20") << "the process writes a comma now";
  model().edit([](EditDocument& d) {
    d.settings.cursorScale = 1.4;
    d.settings.transitionDuration = 1.2;
    d.settings.cameraOffsetX = -0.25;
    d.settings.captionStyle.size = 0.02;
  });
  const std::pair<const char*, const char*> texts[] = {
      {"Cursor size", "1.4×"}, {"Transition length", "1.20 s"}, {"Horizontal", "-25"}, {"Camera size", "27%"}};
  for (const auto& [title, want] : texts) EXPECT_EQ(text(look, title), QString::fromUtf8(want)) << title;
  // The size is shown against the default of 0.036: 0.02 divided by that is 0.556, so 56%.
  EXPECT_EQ(text(style, "Size"), QStringLiteral("56%"));
}

// ---- captions and their style --------------------------------------------------

TEST_F(LookTest, CaptionStyleWithoutATakeShowsTheDefaults) {
  CaptionStyleSection form(model());
  present(form);
  const std::pair<const char*, const char*> texts[] = {
      {"Size", "100%"}, {"Opacity", "85%"}, {"Position", "7%"}, {"Line width", "86%"}};
  for (const auto& [title, want] : texts) EXPECT_EQ(text(form, title), QString::fromUtf8(want)) << title;
  EXPECT_EQ(test::named<SegmentedTrack>(&form, QStringLiteral("captionStyle.background"))->selectedIndex(), 0);
  EXPECT_EQ(form.animationPicker()->currentText(), QStringLiteral("None"));
  EXPECT_TRUE(test::shown(form.backgroundColorRow(), &form));
  EXPECT_TRUE(test::shown(form.opacityRow(), &form));
  EXPECT_FALSE(test::shown(form.highlightRow(), &form));
  // With the style at its defaults there is nothing to reset, so the button stays away.
  EXPECT_FALSE(test::shown(form.defaultButton(), &form));
  EXPECT_TRUE(test::shown(form.previewNote(), &form));
  // Resetting with no take open must do nothing and, above all, must not create a document.
  form.resetStyle();
  EXPECT_FALSE(model().doc());
}

TEST_F(LookTest, CaptionStyleRowsFollowTheBackgroundAndTheAnimation) {
  EditDocument d = plain();
  // The first line has a list of timings that is present but empty, the second a filled one.
  // Neither counts as untimed; only a missing list does, which the end of this test sets up.
  d.captions = {CaptionLine{QUuid::createUuid(), 1, 2, QStringLiteral("one"), std::vector<CaptionWordTime>{}},
                CaptionLine{QUuid::createUuid(), 3, 4, QStringLiteral("two"), std::vector<CaptionWordTime>{{3, 4}}}};
  openTake(d);
  CaptionStyleSection form(model());
  present(form);
  auto* background = test::named<SegmentedTrack>(&form, QStringLiteral("captionStyle.background"));
  // Set to a value other than the default 85%, so that a reset while the row is hidden would be
  // noticed.
  model().edit([](EditDocument& e) { e.settings.captionStyle.backgroundOpacity = 0.5; });
  background->segment(2)->click();
  EXPECT_FALSE(test::shown(form.backgroundColorRow(), &form));
  EXPECT_FALSE(test::shown(form.opacityRow(), &form));
  EXPECT_EQ(doc().settings.captionStyle.backgroundOpacity, 0.5) << "kept while hidden";
  // The outline uses the same two rows and the same stored opacity as the filled background, but
  // under other names and tool tips.
  background->segment(1)->click();
  EXPECT_TRUE(test::shown(form.opacityRow(), &form));
  EXPECT_EQ(form.backgroundColorRow()->titleLabel()->text(), QStringLiteral("Outline color"));
  EXPECT_EQ(form.backgroundColorRow()->toolTip(), QStringLiteral("Color of the outline around the letters"));
  EXPECT_EQ(form.opacityRow()->toolTip(), QStringLiteral("How solid the outline is"));
  EXPECT_EQ(text(form, "Opacity"), QStringLiteral("50%"));
  // Animations: the highlight colour for two of them; the note only for a line without timings.
  const struct {
    int option;
    bool highlight;
  } animations[] = {{2, true}, {3, false}, {1, true}};
  for (const auto& a : animations) {
    form.animationPicker()->setCurrentIndex(a.option);
    // Setting the index in code does not send activated, which Qt keeps for a user's choice, so
    // the test sends it itself.
    emit form.animationPicker()->activated(a.option);
    EXPECT_EQ(test::shown(form.highlightRow(), &form), a.highlight) << a.option;
    EXPECT_FALSE(test::shown(form.regenerateNote(), &form)) << "an empty list of timings counts as timed";
  }
  // Now the first line has no list at all, and one such line is enough to bring up the note.
  model().edit([](EditDocument& e) { e.captions[0].words.reset(); });
  EXPECT_TRUE(test::shown(form.regenerateNote(), &form));
  // The preview note is for captions that are switched off, so turning them on hides it.
  model().edit([](EditDocument& e) { e.showCaptions = true; });
  EXPECT_FALSE(test::shown(form.previewNote(), &form));
}

TEST_F(LookTest, DefaultStyleResetsEveryFieldInOneStep) {
  openTake(plain());
  CaptionStyleSection form(model());
  present(form);
  EXPECT_FALSE(test::shown(form.defaultButton(), &form));
  // These values are chosen away from the defaults, so a field the reset forgot would show in the
  // comparison with a fresh style.
  CaptionStyle changed;
  changed.font = CaptionStyle::Font::mono;
  changed.weight = CaptionStyle::Weight::heavy;
  changed.size = 0.02;
  changed.textHex = 0x112233;
  changed.background = CaptionStyle::Background::outline;
  changed.backgroundHex = 0x445566;
  changed.backgroundOpacity = 0.3;
  changed.position = 0.5;
  changed.maxWidth = 0.5;
  changed.uppercase = true;
  changed.animation = CaptionStyle::Animation::karaoke;
  changed.highlightHex = 0x778899;
  model().edit([&](EditDocument& e) { e.settings.captionStyle = changed; });
  EXPECT_EQ(text(form, "Size"), QStringLiteral("56%"));
  EXPECT_TRUE(test::shown(form.defaultButton(), &form));
  // Noted after the edit above, so that only the reset is counted.
  const std::size_t depth = model().undoDepth();
  form.defaultButton()->click();
  EXPECT_EQ(doc().settings.captionStyle, CaptionStyle{});
  EXPECT_EQ(model().undoDepth(), depth + 1);
  EXPECT_FALSE(test::shown(form.defaultButton(), &form));
  EXPECT_EQ(text(form, "Size"), QStringLiteral("100%"));
  // One field differing by the least amount is enough.
  model().edit([](EditDocument& e) { e.settings.captionStyle.size = std::nextafter(0.036, 1.0); });
  EXPECT_TRUE(test::shown(form.defaultButton(), &form));
  model().edit([](EditDocument& e) { e.settings.captionStyle.size = 0.08; });
  // 0.08 divided by 0.036 is 2.222; the text may go well past 100%.
  EXPECT_EQ(text(form, "Size"), QStringLiteral("222%"));
}

TEST_F(LookTest, ALanguageOfItsOwnIsOfferedUntilAnotherIsChosen) {
  EditDocument d = plain();
  d.settings.captionLocale = QStringLiteral("de_DE");
  openTake(d);
  CaptionsInspector form(model());
  QComboBox* picker = form.languagePicker();
  // Three fixed languages and one entry added for the take's own locale.
  ASSERT_EQ(picker->count(), 4);
  EXPECT_EQ(picker->currentText(), QStringLiteral("Deutsch (Deutschland)")) << "named, not coded";
  // Both steps are needed to act as a user: the index moves the picker, and the signal makes the
  // form write the choice.
  picker->setCurrentIndex(2);
  emit picker->activated(2);
  EXPECT_EQ(doc().settings.captionLocale, QStringLiteral("es_ES"));
  // The document no longer uses the added language, so its entry is gone.
  EXPECT_EQ(picker->count(), 3);
  EXPECT_EQ(picker->currentText(), QStringLiteral("Español"));
  EXPECT_TRUE(form.countLabel()->text().startsWith(QStringLiteral("0 lines.")));
  EXPECT_EQ(form.generateButton()->text(), QStringLiteral("Generate captions"));
  // The new line comes through the model, and both the button and the count have to follow, the
  // count in the singular.
  model().edit([](EditDocument& e) { e.captions = {CaptionLine{QUuid::createUuid(), 1, 2, QStringLiteral("x"), {}}}; });
  EXPECT_EQ(form.generateButton()->text(), QStringLiteral("Regenerate captions"));
  EXPECT_TRUE(form.countLabel()->text().startsWith(QStringLiteral("1 line.")));
}

// A take recorded under the C locale: its texts are English, and the picker says so.
TEST_F(LookTest, TheCLocaleIsOfferedAsEnglish) {
  EditDocument d = plain();
  d.settings.captionLocale = QStringLiteral("C");
  openTake(d);
  CaptionsInspector form(model());
  EXPECT_EQ(form.languagePicker()->currentText(), QStringLiteral("English (US)"));
  // A default-made QLocale is a copy of the current default, kept here to be put back.
  const QLocale before;
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(StudioSettings().captionLocale, QStringLiteral("en_US")) << "a new take under the C locale";
  // The default locale belongs to the whole process, so later tests would inherit the C locale.
  // The check above is not fatal, so this line is reached even when it fails.
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace qv
