// What the Overlays tab's add buttons and Duplicate make, the texts its rows and
// editor show, and the value texts of the editor's sliders.
#include "inspector/OverlayAdding.h"
#include "inspector/OverlayTexts.h"
#include "inspector/ValueTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

TEST(OverlayAdding, TheTextAndShapeButtonsMakeTheirOverlaysAtFixedPlaces) {
  const StageOverlay text = newTextOverlay();
  EXPECT_EQ(text.kind, OverlayKind::text);
  EXPECT_EQ(text.name, QStringLiteral("Text"));
  EXPECT_EQ(text.text, QStringLiteral("Your text here"));
  EXPECT_TRUE(text.textBackground);
  EXPECT_EQ(text.fillHex, 0x0B0D10u);
  EXPECT_DOUBLE_EQ(text.fillOpacity, 0.7);
  EXPECT_DOUBLE_EQ(text.x, 0.06);
  EXPECT_DOUBLE_EQ(text.y, 0.08);
  EXPECT_DOUBLE_EQ(text.fontSize, 0.06) << "other fields keep the record's defaults";

  const StageOverlay shape = newShapeOverlay();
  EXPECT_EQ(shape.kind, OverlayKind::shape);
  EXPECT_EQ(shape.name, QStringLiteral("Shape"));
  // With a width and height of 0.2, a corner at 0.4 puts the middle of the shape at 0.4 + 0.1 =
  // 0.5 on both axes.
  EXPECT_DOUBLE_EQ(shape.x, 0.4);
  EXPECT_DOUBLE_EQ(shape.y, 0.4);
  EXPECT_DOUBLE_EQ(shape.width, 0.2);
  EXPECT_DOUBLE_EQ(shape.height, 0.2);
  EXPECT_DOUBLE_EQ(shape.fillOpacity, 0.85);
  EXPECT_EQ(shape.shape, OverlayShape::rounded);
  EXPECT_NE(text.id, shape.id);
}

TEST(OverlayAdding, AMediaOverlayIsCentredDownAsOnAWideStageAndNamedAfterItsFile) {
  struct Row {
    const char* name;
    OverlayKind kind;
    // Width divided by height. Without a value the placement reckons with 16:9, so those rows
    // expect the same y as the 16:9 rows.
    std::optional<double> aspect;
    // Centred across: (1 - width) / 2 gives 0.35 for images, 0.3 wide, and 0.3 for videos, 0.4
    // wide.
    double x;
    double width;
    double y;
  };
  // On a 16:9 stage the height is width * 16/9 / aspect, and y is half of what remains. A square
  // image is 0.3 * 16/9 = 0.533 high, so y is 0.233. At aspect 0.5 the height is 1.067 and y would
  // be -0.033, which is raised to 0. The row with aspect 0.3 * 16/9 sits exactly on that border,
  // with a height of 1.
  const Row rows[] = {
      {"16:9 image", OverlayKind::image, 16.0 / 9, 0.35, 0.3, 0.35},
      {"square image", OverlayKind::image, 1.0, 0.35, 0.3, (1 - 0.3 * 16 / 9) * 0.5},
      {"image of aspect 0.5 would start above the top", OverlayKind::image, 0.5, 0.35, 0.3, 0},
      {"image exactly as tall as the stage", OverlayKind::image, 0.3 * 16 / 9, 0.35, 0.3, 0},
      {"image without aspect", OverlayKind::image, std::nullopt, 0.35, 0.3, 0.35},
      {"16:9 video", OverlayKind::video, 16.0 / 9, 0.3, 0.4, 0.3},
      {"square video", OverlayKind::video, 1.0, 0.3, 0.4, (1 - 0.4 * 16 / 9) * 0.5},
      {"9:16 video", OverlayKind::video, 9.0 / 16, 0.3, 0.4, 0},
      {"video without aspect", OverlayKind::video, std::nullopt, 0.3, 0.4, 0.3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // One path serves all rows, so an image row also gets an .mp4 name: the kind comes from the
    // argument, not from the extension.
    const StageOverlay o = newMediaOverlay(QStringLiteral("/media/talks/intro.clip.mp4"), row.kind, row.aspect);
    EXPECT_EQ(o.kind, row.kind);
    EXPECT_EQ(o.path, std::optional<QString>(QStringLiteral("/media/talks/intro.clip.mp4")));
    EXPECT_EQ(o.aspect, row.aspect);
    // Only the last extension is dropped; the earlier dot belongs to the name.
    EXPECT_EQ(o.name, QStringLiteral("intro.clip"));
    EXPECT_DOUBLE_EQ(o.x, row.x);
    EXPECT_DOUBLE_EQ(o.width, row.width);
    // y goes through several divisions, so it is compared with a small tolerance, unlike the
    // values stored directly.
    EXPECT_NEAR(o.y, row.y, 1e-12);
    // The height worked out from the aspect is used to find y only and is not written to the
    // field.
    EXPECT_DOUBLE_EQ(o.height, 0.15) << "the height keeps its default";
  }
  EXPECT_NEAR(newMediaOverlayY(OverlayKind::image, 1.0), 0.2333333333333, 1e-12);
  EXPECT_NEAR(newMediaOverlayY(OverlayKind::video, 1.0), 0.1444444444444, 1e-12);
  EXPECT_EQ(mediaOverlayName(QStringLiteral("/tmp/logo")), QStringLiteral("logo"));
}

TEST(OverlayAdding, ADuplicateTakesAFreshIdACopyNameAndAStepDownRightCapped) {
  StageOverlay o(QStringLiteral("Logo"), OverlayKind::image);
  // Close enough to the cap that a step of 0.02 would reach 0.96, so x stops at 0.95. y has room
  // and takes the full step to 0.52.
  o.x = 0.94;
  o.y = 0.5;
  o.opacity = 0.4;
  const StageOverlay copy = duplicatedOverlay(o);
  EXPECT_NE(copy.id, o.id);
  EXPECT_EQ(copy.name, QStringLiteral("Logo copy"));
  EXPECT_DOUBLE_EQ(copy.x, 0.95);
  EXPECT_DOUBLE_EQ(copy.y, 0.52);
  EXPECT_DOUBLE_EQ(copy.opacity, 0.4);
  // A copy that already sits at the cap stays there across, and its name gets the suffix once more
  // instead of a number.
  const StageOverlay again = duplicatedOverlay(copy);
  EXPECT_EQ(again.name, QStringLiteral("Logo copy copy"));
  EXPECT_DOUBLE_EQ(again.x, 0.95);
  EXPECT_NE(again.id, copy.id);
}

TEST(OverlayTexts, TheEditorTitleKeepsTheKindNameInEnglishAndRowsShowWordsOrNames) {
  const std::pair<OverlayKind, const char*> titles[] = {{OverlayKind::text, "Selected: Text"},
                                                        {OverlayKind::shape, "Selected: Shape"},
                                                        {OverlayKind::image, "Selected: Image or GIF"},
                                                        {OverlayKind::video, "Selected: Video"}};
  for (const auto& [kind, title] : titles) {
    EXPECT_EQ(overlayEditorTitle(kind), QString::fromUtf8(title));
    // Without a translation both functions agree. They are separate because the first title has to
    // stay English in any language, while the second is the one to show.
    EXPECT_EQ(shownOverlayEditorTitle(kind), QString::fromUtf8(title)) << "no translation loaded";
  }
  StageOverlay text = newTextOverlay();
  // A text overlay's row shows its words, while the eye button below uses its name, "Text".
  EXPECT_EQ(overlayRowLabel(text), QStringLiteral("Your text here"));
  EXPECT_EQ(overlayEyeName(text), QStringLiteral("Hide Text"));
  // The button names what a click would do, so a hidden overlay offers "Show".
  text.visible = false;
  EXPECT_EQ(overlayEyeName(text), QStringLiteral("Show Text"));
  EXPECT_EQ(overlayRowLabel(newShapeOverlay()), QStringLiteral("Shape"));
}

// The suite name ValueTexts is also used in InspectorValuesTests.cpp, so the test names have to
// stay distinct if both are linked into one program.
TEST(ValueTexts, DegreesCutTowardZeroAndShareAndThousandthsRoundHalvesAway) {
  // Cut, not rounded: 179.9 stays 179, and -12.7 moves toward zero to -12. -0.5 becomes a plain 0
  // with no minus sign left over.
  const std::pair<double, const char*> degrees[] = {{179.9, "179\u00B0"}, {-12.7, "-12\u00B0"}, {-0.5, "0\u00B0"},
                                                    {180, "180\u00B0"},   {0, "0\u00B0"}};
  // The degree sign takes two bytes in these literals, so they are read as UTF-8; fromLatin1 would
  // make two characters of it.
  for (const auto& [value, text] : degrees) EXPECT_EQ(degreesText(value), QString::fromUtf8(text)) << value;
  EXPECT_EQ(percentText(0.85), QStringLiteral("85%"));
  EXPECT_EQ(percentText(0.125), QStringLiteral("13%"));
  // The share is not limited to 100 percent.
  EXPECT_EQ(percentText(1.5), QStringLiteral("150%"));
  EXPECT_EQ(thousandthsText(0.06), QStringLiteral("60"));
  EXPECT_EQ(thousandthsText(0.004), QStringLiteral("4"));
  EXPECT_EQ(thousandthsText(0.0125), QStringLiteral("13"));
}

}  // namespace
}  // namespace qv
