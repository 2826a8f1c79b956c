/*
 * Covers the records that describe capture sources and the CaptureTarget that picks one. The
 * window tests fix how a title and an application name are joined for display. The record tests
 * check that equality looks at the values and not just the id, and that sets, which rely on
 * hashing, agree with it. The target tests show that both the kind of target and the values it
 * carries decide equality, and that as gives access to those values.
 */
#include "model/SourceDescriptions.h"

#include <QSet>
#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

TEST(WindowInfo, DisplayNameIsAppAloneOrAppDashTitle) {
  struct Case {
    const char* label;
    WindowInfo window;
    QString expected;
  };
  // The records hold id, title and application in that order, while the shown name puts the
  // application first. Names containing placeholders must come out unchanged, which fails if the
  // text is built by filling a format in two passes: the second pass would fill the marks brought
  // in by the first.
  const std::vector<Case> cases{
      {"untitled window shows its application", {1, "", "Mail"}, "Mail"},
      {"application first, em dash between spaces", {2, "Notes", "Mail"}, QString::fromUtf8("Mail \xE2\x80\x94 Notes")},
      {"a title with placeholders is shown as it stands",
       {3, "%1$@ and %@", "Editor"},
       QString::fromUtf8("Editor \xE2\x80\x94 %1$@ and %@")},
      {"an application name with placeholders is not filled again",
       {4, "Draft", "%2$@"},
       QString::fromUtf8("%2$@ \xE2\x80\x94 Draft")},
      {"no owning application", {5, "", "Window"}, "Window"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(c.window.displayName(), c.expected);
  }
}

TEST(WindowInfo, DisplayNameSeparatorIsTheEmDashCodePoint) {
  const QString name = WindowInfo{7, "B", "A"}.displayName();
  // One letter, a space, the dash, a space and one letter make five; the at calls below need that
  // length.
  ASSERT_EQ(name.size(), 5);
  EXPECT_EQ(name.at(1), QChar(u' '));
  EXPECT_EQ(name.at(2).unicode(), 0x2014);
  EXPECT_EQ(name.at(3), QChar(u' '));
}

TEST(SourceRecords, EqualityCoversEveryFieldAndHashingAgrees) {
  const MediaDeviceInfo cam{"cam-1", "Desk Camera"};
  const MediaDeviceInfo renamed{"cam-1", "Desk Camera (2)"};
  EXPECT_EQ(cam.id, renamed.id);  // same identity …
  EXPECT_NE(cam, renamed);        // … different values
  EXPECT_EQ(cam, (MediaDeviceInfo{"cam-1", "Desk Camera"}));
  // Three go in and two remain: the repeated cam collapses, while renamed stays although its id is
  // the same.
  EXPECT_EQ(QSet<MediaDeviceInfo>({cam, renamed, cam}).size(), 2);

  // The next two lines each change one field, first the height and then the id, so neither can be
  // left out of the comparison.
  const DisplayInfo display{2, "Display 2", {2560, 1440}};
  EXPECT_NE(display, (DisplayInfo{2, "Display 2", {2560, 1600}}));
  EXPECT_NE(display, (DisplayInfo{3, "Display 2", {2560, 1440}}));
  EXPECT_EQ(QSet<DisplayInfo>({display, DisplayInfo{2, "Display 2", {2560, 1440}}}).size(), 1);

  const WindowInfo window{9, "Plan", "Notes"};
  EXPECT_NE(window, (WindowInfo{9, "Plan", "Mail"}));
  EXPECT_NE(window, (WindowInfo{9, "Ideas", "Notes"}));
  // The equal window collapses into the first, and the one with id 10 stays separate despite its
  // matching texts.
  EXPECT_EQ(QSet<WindowInfo>({window, WindowInfo{9, "Plan", "Notes"}, WindowInfo{10, "Plan", "Notes"}}).size(), 2);
}

TEST(CaptureTarget, AreasDifferingInAnyValueAreDifferentTargets) {
  const Rect r{10, 20, 640, 360};
  const CaptureTarget base = CaptureTarget::area(1, r);
  EXPECT_EQ(base, CaptureTarget::area(1, r));

  struct Case {
    const char* label;
    CaptureTarget other;
  };
  // Each entry changes one thing from the base. The width of 640.0001 shows that sizes are
  // compared exactly and not within a tolerance.
  const std::vector<Case> cases{
      {"x", CaptureTarget::area(1, {10.5, 20, 640, 360})},
      {"y", CaptureTarget::area(1, {10, 21, 640, 360})},
      {"width", CaptureTarget::area(1, {10, 20, 640.0001, 360})},
      {"height", CaptureTarget::area(1, {10, 20, 640, 359})},
      {"other display", CaptureTarget::area(2, r)},
      {"no display", CaptureTarget::area(std::nullopt, r)},
      {"a display, not an area", CaptureTarget::display(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_NE(base, c.other);
    // Compared the other way round too, so that inequality does not depend on which side the base
    // stands.
    EXPECT_NE(c.other, base);
  }
}

TEST(CaptureTarget, CasesCompareByCaseThenValues) {
  struct Case {
    const char* label;
    CaptureTarget a;
    CaptureTarget b;
    bool equal;
  };
  // No number means the first display, which is not the same target as display 0. Likewise window
  // 5 and display 5 share a number but differ in kind, and two targets that both carry nothing are
  // equal only if their kinds match.
  const std::vector<Case> cases{
      {"first display twice", CaptureTarget::display(std::nullopt), CaptureTarget::display(std::nullopt), true},
      {"first display vs display 0", CaptureTarget::display(std::nullopt), CaptureTarget::display(0u), false},
      {"same window", CaptureTarget::window(5), CaptureTarget::window(5), true},
      {"window vs display with same number", CaptureTarget::window(5), CaptureTarget::display(5u), false},
      {"same device", CaptureTarget::device(QString("A1")), CaptureTarget::device(QString("A1")), true},
      {"device ids compare case-sensitively", CaptureTarget::device(QString("a1")),
       CaptureTarget::device(QString("A1")), false},
      {"first device vs first display", CaptureTarget::device(std::nullopt), CaptureTarget::display(std::nullopt),
       false},
      {"mirroring twice", CaptureTarget::mirroring(), CaptureTarget::mirroring(), true},
      {"mirroring vs first device", CaptureTarget::mirroring(), CaptureTarget::device(std::nullopt), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Comparing the result of == with a flag lets one table hold both equal and unequal pairs.
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST(CaptureTarget, CaseValuesAreReadable) {
  const auto area = CaptureTarget::area(3, {1, 2, 3, 4});
  // as gives a pointer that is null when the target is of another kind, so it is asserted before
  // the lines below follow it.
  ASSERT_NE(area.as<CaptureTarget::Area>(), nullptr);
  EXPECT_EQ(area.as<CaptureTarget::Area>()->displayID, 3u);
  EXPECT_EQ(area.as<CaptureTarget::Area>()->rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(area.as<CaptureTarget::Display>(), nullptr);
  // The target is built again on each line and read within the same expression, so nothing is read
  // from a temporary after it is gone.
  ASSERT_NE(CaptureTarget::window(8).as<CaptureTarget::Window>(), nullptr);
  EXPECT_EQ(CaptureTarget::window(8).as<CaptureTarget::Window>()->id, 8u);
}

}  // namespace
}  // namespace qv
