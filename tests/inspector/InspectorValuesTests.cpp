// The inspector's texts and rules without widgets: slider value texts, typed whole
// numbers, where a section keeps its open state, and what the Scene tab's layout
// form shows for a settings value.
#include "inspector/LayoutFormValues.h"
#include "inspector/SectionOpenState.h"
#include "inspector/ValueTexts.h"
#include "platform/UserDefaults.h"
#include "support/GermanLocale.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

// The tests call free functions with plain values or a StudioSettings and compare what comes back,
// so no window or event loop takes part. Number texts and typed numbers are checked as tables of
// input and expected output. The SectionState tests share a fixture whose defaults store writes to
// a file in a temporary directory. The layout tests change fields of a StudioSettings and then ask
// again for the derived values, which must follow the settings at every call.
TEST(ValueTexts, PercentRoundsHalvesAwayFromZeroAndKeepsTheSign) {
  // 0.125 is 12.5 percent and must give 13, where rounding halves to even would give 12. Its
  // negative must give -13, where adding a half and taking the floor would give -12. 0.0049 is
  // 0.49 percent and drops to 0.
  const std::pair<double, const char*> cases[] = {{0, "0%"},       {1, "100%"},   {0.5, "50%"},  {0.125, "13%"},
                                                  {-0.125, "-13%"}, {0.345, "35%"}, {0.0049, "0%"}, {-0.005, "-1%"}};
  for (const auto& [share, text] : cases) EXPECT_EQ(percentText(share), QString::fromLatin1(text)) << share;
  // The same rounding at a scale of 1000: 0.0805 is 80.5 thousandths and shows as 81. The text
  // carries no unit.
  const std::pair<double, const char*> thousandths[] = {{0.015, "15"}, {0, "0"}, {0.0805, "81"}, {0.08, "80"}};
  for (const auto& [value, text] : thousandths) EXPECT_EQ(thousandthsText(value), QString::fromLatin1(text)) << value;
}

TEST(ValueTexts, SecondsKeepAPointUnderAGermanProcessLocale) {
  test::GermanLocale german;
  // A fatal check, because without the German locale the expectations below would pass even for a
  // formatter that follows the process locale and writes a comma.
  ASSERT_TRUE(german.active()) << "localedef could not build de_DE.UTF-8";
  EXPECT_EQ(secondsText(0.35), QStringLiteral("0.35s"));
  // Two decimals are always written, so 1.2 is padded to 1.20. The next line shows that a third
  // decimal is rounded, not cut to 0.55.
  EXPECT_EQ(secondsText(1.2), QStringLiteral("1.20s"));
  EXPECT_EQ(secondsText(0.555), QStringLiteral("0.56s"));
}

TEST(ValueTexts, ATypedWholeNumberIsClampedIntoItsRange) {
  // Both ends belong to the range: a typed 0 becomes 1 and a typed 75 becomes 60.
  const WholeRange minutes{1, 60};
  struct Case {
    const char* typed;
    // Empty means the text was no number, which is different from a number out of range: that one
    // is clamped and still gives a value.
    std::optional<int64_t> stored;
  };
  // The twenty-digit numbers lie beyond int64_t, yet must land on the nearer end, 60 or 1, and not
  // wrap or be refused. In the C locale the comma groups digits, so "1,000" is 1000 and clamps to
  // 60. A fraction is rounded, 2.6 to 3, and blanks around the digits are ignored.
  const Case english[] = {{"0", 1},      {"75", 60},      {"abc", std::nullopt},  {"99999999999999999999", 60},
                          {"-99999999999999999999", 1},     {"30", 30},     {" 12 ", 12},
                          {"", std::nullopt}, {"1,000", 60}, {"2.6", 3},   {"nan", std::nullopt}};
  for (const Case& c : english) EXPECT_EQ(typedWholeNumber(QString::fromLatin1(c.typed), QLocale::c(), minutes), c.stored) << c.typed;
  const QLocale german(QLocale::German, QLocale::Germany);
  // In German the point groups digits, so the text means 1000. The upper end of 5000 lets that
  // value through unclamped, while a decimal reading would give 1.
  EXPECT_EQ(typedWholeNumber(QStringLiteral("1.000"), german, {1, 5000}), 1000);
  EXPECT_EQ(typedWholeNumber(QStringLiteral("12"), german, minutes), 12);
}

// Gives each test its own defaults file, since GoogleTest builds a new fixture object per test.
// The order of the members matters: dir_ must be declared before defaults_, whose initializer asks
// it for a path. Destruction runs the other way, so the store is gone before the directory is
// removed.
class SectionState : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QTemporaryDir dir_;
  UserDefaults defaults_{dir_.filePath(QStringLiteral("defaults.conf"))};
};

TEST_F(SectionState, OneTitleOneStoredStateEachSectionFallingBackToItsOwnStart) {
  // The title goes into the key unchanged, blanks and ampersand included, so a section whose title
  // changes looks under a new key and starts from its fallback again.
  EXPECT_EQ(sectionOpenKey(QStringLiteral("Draw & laser")), QStringLiteral("inspector.open.Draw & laser"));
  const QString every = QStringLiteral("Every scene");
  // Nothing stored: the overlay panel's section opens, the screen panel's stays closed.
  EXPECT_TRUE(sectionIsOpen(defaults_, every, true));
  EXPECT_FALSE(sectionIsOpen(defaults_, every, false));
  // One stored value now answers for both sections with this title, whatever fallback each passes.
  storeSectionOpen(defaults_, every, false);
  // Reads through the literal key, so storing and key building are checked against each other.
  EXPECT_EQ(defaults_.boolValue(QStringLiteral("inspector.open.Every scene")), false);
  EXPECT_FALSE(sectionIsOpen(defaults_, every, true));
  EXPECT_FALSE(sectionIsOpen(defaults_, every, false));
  // The state survives a relaunch: a new store on the same file reads it.
  UserDefaults again(dir_.filePath(QStringLiteral("defaults.conf")));
  // The fallback is true, so false can only come from stored data. The first store is still alive,
  // so the value must not wait for its destructor to be written.
  EXPECT_FALSE(sectionIsOpen(again, every, true));

  EXPECT_EQ(sectionAccessibleName(QStringLiteral("Layout"), true), QStringLiteral("Layout, expanded"));
  EXPECT_EQ(sectionAccessibleName(QStringLiteral("Layout"), false), QStringLiteral("Layout, collapsed"));
}

// Sets only the stage's size and shape. The side-by-side fields stay at their defaults, so the
// values derived from this are the layout's own.
StudioSettings sideBySideOn(int64_t quality, StageAspect aspect) {
  StudioSettings s;
  s.quality = quality;
  s.aspect = aspect;
  return s;
}

TEST(LayoutFormValues, TheSideBySideSlidersShowTheLayoutsOwnSplitWhileUnset) {
  struct Case {
    const char* name;
    StageAspect aspect;
    bool tall;
    // Expected as shown texts, which leaves room for the exact split: "34%" fits any share from
    // about 0.335 up to 0.345.
    const char *share, *fill;
  };
  const Case cases[] = {{"1920 x 1080", StageAspect::landscape, false, "34%", "70%"},
                        {"1080 x 1080", StageAspect::square, true, "51%", "86%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StudioSettings s = sideBySideOn(1080, c.aspect);
    const SideBySideValues v = sideBySideValues(s);
    EXPECT_EQ(v.tall, c.tall);
    EXPECT_EQ(percentText(v.cameraShare), QString::fromLatin1(c.share));
    EXPECT_EQ(percentText(v.screenFill), QString::fromLatin1(c.fill));
    // Compared with the same text as the screen fill, because an unset camera fill takes over the
    // screen's.
    EXPECT_EQ(percentText(v.cameraFill), QString::fromLatin1(c.fill));
    // The split that depends on the stage shape is no difference from the default, on the tall
    // stage either.
    EXPECT_FALSE(v.differsFromDefault);
  }
}

TEST(LayoutFormValues, TheCameraFillFollowsTheScreenFillUntilSetItself) {
  StudioSettings s;
  s.sideFill = 0.5;
  EXPECT_EQ(sideBySideValues(s).cameraFill, 0.5);
  // From here the camera has a fill of its own, so lowering the screen fill to 0.4 must leave it
  // at 0.9.
  s.sideCameraFill = 0.9;
  s.sideFill = 0.4;
  EXPECT_EQ(sideBySideValues(s).cameraFill, 0.9);
  // Corners while unset: 0 for a square camera, 15 otherwise.
  StudioSettings corners;
  EXPECT_EQ(thousandthsText(sideBySideValues(corners).radius), QStringLiteral("15"));
  corners.cameraShape = CameraShape::square;
  EXPECT_EQ(thousandthsText(sideBySideValues(corners).radius), QStringLiteral("0"));
}

TEST(LayoutFormValues, DefaultProportionsAreOfferedForEveryDifferenceAndRestoreThemAll) {
  // Share 0.34, fill 0.7 and radius 0.015 read just like the unset values checked above, yet count
  // as differences, because having the field set is enough. The gap is compared without tolerance:
  // nextafter gives the very next double above 0.03, and that already counts.
  const std::pair<const char*, std::function<void(StudioSettings&)>> changes[] = {
      {"share", [](StudioSettings& s) { s.sideCameraShare = 0.34; }},
      {"fill", [](StudioSettings& s) { s.sideFill = 0.7; }},
      {"camera fill", [](StudioSettings& s) { s.sideCameraFill = 0.7; }},
      {"radius", [](StudioSettings& s) { s.sideRadius = 0.015; }},
      {"gap a hair off", [](StudioSettings& s) { s.sideGap = std::nextafter(0.03, 1.0); }},
      {"gap 0", [](StudioSettings& s) { s.sideGap = 0; }},
      {"camera first", [](StudioSettings& s) { s.sideCameraFirst = true; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    // Fresh settings for each change, so that every single field has to raise the flag by itself.
    StudioSettings s;
    change(s);
    EXPECT_TRUE(sideBySideValues(s).differsFromDefault);
    resetSideBySideProportions(s);
    EXPECT_FALSE(sideBySideValues(s).differsFromDefault);
    // Gap and camera order go back to plain values, 0.03 and false. They are checked after each
    // change, also where another field was the one altered.
    EXPECT_EQ(s.sideGap, 0.03);
    EXPECT_FALSE(s.sideCameraFirst);
  }
}

TEST(LayoutFormValues, PaddingCornersAndDraggedPositions) {
  StudioSettings s;
  s.padding = 0.12;
  // paddingY is still unset here, so top and bottom follow the general padding until line by line
  // a value of their own is stored.
  EXPECT_EQ(topBottomPadding(s), 0.12);
  s.paddingY = 0.02;
  EXPECT_EQ(topBottomPadding(s), 0.02);

  EXPECT_EQ(draggedPositionTitle(s), QString());
  s.screenShiftY = 0.1;
  EXPECT_EQ(draggedPositionTitle(s), QStringLiteral("Screen moved"));
  // A negative shift counts as moved too, and one axis is enough for either part.
  s.cameraShiftX = -0.2;
  EXPECT_EQ(draggedPositionTitle(s), QStringLiteral("Camera & screen moved"));
  // Choosing a corner, even the current one, clears the camera's drag in the same change.
  chooseCameraCorner(s, s.cameraCorner);
  EXPECT_EQ(s.cameraShiftX, 0);
  EXPECT_EQ(s.cameraShiftY, 0);
  EXPECT_EQ(draggedPositionTitle(s), QStringLiteral("Screen moved"));
  s.screenShiftY = 0;
  s.cameraShiftY = 0.3;
  EXPECT_EQ(draggedPositionTitle(s), QStringLiteral("Camera moved"));
}

TEST(LayoutFormValues, TheHeaderNamesTheSceneOnStageOrNothing) {
  StudioSettings s;
  s.ensureScenes();
  ASSERT_FALSE(s.scenes.empty());
  s.activeSceneID = s.scenes[1].id;
  EXPECT_EQ(activeSceneName(s), s.scenes[1].name);
  // A new random id matches no scene in the list. The name must then be empty rather than fall
  // back to some other scene.
  s.activeSceneID = QUuid::createUuid();
  EXPECT_EQ(activeSceneName(s), QString());
}

}  // namespace
}  // namespace qv
