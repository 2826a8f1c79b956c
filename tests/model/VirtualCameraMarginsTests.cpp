// The virtual camera's margins as the settings page edits them, the slider's
// text, the laser clash of the scene keys, and the framing diagram's picture.

#include "model/ChordClash.h"
#include "model/VirtualCameraMargins.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(CameraMargins, SliderWritesBothWhileLinkedAndItsOwnOtherwise) {
  struct Case {
    const char* name;
    bool linked;
    MarginAxis axis;
    double value;
    double x, y;
  };
  const Case cases[] = {
      {"linked margin", true, MarginAxis::horizontal, 0.1, 0.1, 0.1},
      {"linked through top/bottom", true, MarginAxis::vertical, 0.15, 0.15, 0.15},
      {"left/right alone", false, MarginAxis::horizontal, 0.05, 0.05, 0.02},
      {"top/bottom alone", false, MarginAxis::vertical, 0.15, 0.03, 0.15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudioSettings s;
    s.virtualCameraMarginX = 0.03;
    s.virtualCameraMarginY = 0.02;
    s.virtualCameraMarginLinked = c.linked;
    setCameraMargin(s, c.axis, c.value);
    EXPECT_DOUBLE_EQ(s.virtualCameraMarginX, c.x);
    EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, c.y);
    EXPECT_EQ(s.virtualCameraMarginLinked, c.linked);
  }
}

TEST(CameraMargins, LinkingCopiesLeftRightAndUnlinkingKeepsBoth) {
  StudioSettings s;
  s.virtualCameraMarginLinked = false;
  s.virtualCameraMarginX = 0.05;
  s.virtualCameraMarginY = 0.15;
  setCameraMarginsLinked(s, true);
  EXPECT_TRUE(s.virtualCameraMarginLinked);
  EXPECT_DOUBLE_EQ(s.virtualCameraMarginX, 0.05);
  EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, 0.05);
  s.virtualCameraMarginY = 0.12;
  setCameraMarginsLinked(s, false);
  EXPECT_FALSE(s.virtualCameraMarginLinked);
  EXPECT_DOUBLE_EQ(s.virtualCameraMarginX, 0.05);
  EXPECT_DOUBLE_EQ(s.virtualCameraMarginY, 0.12);
}

TEST(CameraMargins, PercentRoundsHalvesAwayFromZero) {
  const std::pair<double, const char*> cases[] = {
      {0.125, "13%"}, {0.2, "20%"}, {0, "0%"}, {0.05, "5%"}, {0.124, "12%"}, {0.005, "1%"}, {-0.125, "-13%"},
  };
  for (const auto& [value, text] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(marginPercentText(value), QString::fromLatin1(text));
  }
}

TEST(CameraMargins, DiagramPictureFitsSixteenByNineInTheFramingArea) {
  struct Case {
    const char* name;
    VirtualCameraFit fit;
    double mx, my;
    Rect picture;
  };
  const Case cases[] = {
      {"full frame fills the diagram", VirtualCameraFit::full, 0, 0, {0, 0, 96, 54}},
      {"safe centre: as wide as the 4:3 area, centred vertically", VirtualCameraFit::center43, 0, 0,
       {12, 6.75, 72, 40.5}},
      {"linked 0.1 shrinks every side", VirtualCameraFit::full, 0.1, 0.1, {9.6, 5.4, 76.8, 43.2}},
      {"top/bottom only: narrower, still centred", VirtualCameraFit::full, 0, 0.2,
       {(96 - 32.4 * 16 / 9) / 2, 10.8, 32.4 * 16 / 9, 32.4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rect r = marginDiagramPicture(c.fit, c.mx, c.my, 96, 54);
    EXPECT_NEAR(r.x, c.picture.x, 1e-9);
    EXPECT_NEAR(r.y, c.picture.y, 1e-9);
    EXPECT_NEAR(r.width, c.picture.width, 1e-9);
    EXPECT_NEAR(r.height, c.picture.height, 1e-9);
  }
  EXPECT_DOUBLE_EQ(diagramProgramAspect, 1.7777777777777777);
}

TEST(ChordClash, OnlyEqualModifierSetsWithTheLaserOnClash) {
  using S = SceneHotkeyModifier;
  using L = LaserKey;
  struct Case {
    S scenes;
    L laser;
    bool clash;
  };
  const Case cases[] = {
      {S::controlOption, L::controlOption, true}, {S::optionCommand, L::optionCommand, true},
      {S::controlShift, L::controlOption, false}, {S::control, L::controlOption, false},
      {S::controlOption, L::off, false},          {S::control, L::off, false},
      {S::optionCommand, L::controlCommand, false}, {S::controlOption, L::optionCommand, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(rawValue(c.scenes)) + " / " + std::string(rawValue(c.laser)));
    EXPECT_EQ(laserClashes(c.scenes, c.laser), c.clash);
  }
}

}  // namespace
}  // namespace qv
