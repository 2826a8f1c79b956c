/*
 * Checks a row that offers one stage layout: its selected and plain looks, its click area, its
 * translated and accessible names, and a later change of selection. Rows are built directly from a
 * layout, a selected flag and a click callback, with no engine. Painting is judged by probing
 * pixels against colours blended over the window's background.
 */
#include "ControlPaint.h"

#include "app/controls/Palette.h"
#include "app/scenes/SceneRow.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SceneRow, SelectedRowIsFilledAndOutlinedAnUnselectedOneIsNot) {
  // The expected colours are resolved for each appearance, so the scope has to be in force before
  // rendering and blending.
  for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
    test::AppearanceScope scope(appearance);
    SceneRow selected(StageScene::sideBySide, true, {});
    SceneRow plain(StageScene::sideBySide, false, {});
    for (SceneRow* row : {&selected, &plain}) row->resize(300, 52);
    EXPECT_EQ(selected.height(), 52);
    const QImage on = test::render(selected);
    const QImage off = test::render(plain);
    const QColor fill = test::onWindow(Palette::control);
    // Inside, clear of thumbnail and name.
    EXPECT_TRUE(test::pixelNear(on, {250, 26}, fill));
    EXPECT_TRUE(test::pixelNear(off, {250, 26}, test::windowColour()));
    // The top edge: the 1-point wash outline over the fill's half-covered edge.
    const QColor halfFilled = test::over(Palette::control.resolve(appearance), test::windowColour(), 0.5);
    const QColor edge = test::over(Palette::wash(0.22).resolve(appearance), halfFilled);
    EXPECT_TRUE(test::pixelNear(on, {150, 0}, edge, 8));
    EXPECT_TRUE(test::pixelNear(off, {150, 0}, test::windowColour()));
    // The thumbnail sits at the leading padding, centred: its ground shows at its middle top.
    EXPECT_TRUE(test::pixelNear(off, {39, 10}, test::onWindow(Palette::controlStrong)));
    // At the same height but only 5 points in, left of the thumbnail, the bare window must show.
    EXPECT_TRUE(test::pixelNear(off, {5, 10}, test::windowColour()));
  }
}

TEST(SceneRow, TheWholeRowTakesClicks) {
  int runs = 0;
  SceneRow row(StageScene::screenOnly, false, [&runs] { ++runs; });
  row.resize(300, 52);
  row.show();
  // Right of the name, and the empty top and bottom edges.
  for (const QPoint at : {QPoint(295, 26), QPoint(150, 1), QPoint(150, 50), QPoint(2, 26)}) {
    QTest::mouseClick(&row, Qt::LeftButton, {}, at);
  }
  // Four points were clicked, so 4 means one run for each.
  EXPECT_EQ(runs, 4);
}

TEST(SceneRow, TranslatesItsNameButNamesTheLayoutUntranslatedToAssistiveTechnology) {
  // The table translates both the layout's name and the phrase around it. The accessible text uses
  // the translated phrase with the original name, "Diseño Side by side"; translating both would
  // give "Diseño Lado a lado".
  test::TableTranslator spanish({{QStringLiteral("Side by side"), QStringLiteral("Lado a lado")},
                                 {QStringLiteral("%1$@ layout"), QStringLiteral("Diseño %1$@")}});
  for (const bool selected : {true, false}) {
    SceneRow row(StageScene::sideBySide, selected, {});
    EXPECT_EQ(row.shownName(), QStringLiteral("Lado a lado"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&row);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Diseño Side by side"));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(bool(accessible->state().selected), selected);
  }
}

TEST(SceneRow, FollowsItsSelection) {
  test::AppearanceScope scope(Appearance::dark);
  SceneRow row(StageScene::away, false, {});
  row.resize(300, 52);
  // Changed after construction, so both the painting and the accessible state have to follow the
  // new value.
  row.setSelected(true);
  EXPECT_TRUE(test::pixelNear(test::render(row), {250, 26}, test::onWindow(Palette::control)));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&row)->state().selected);
}

}  // namespace
}  // namespace qv
