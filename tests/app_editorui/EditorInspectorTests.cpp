// The editor inspector's tabs: their titles and help, which one shows, and the
// turn to "Selection" when a block becomes selected.
#include "EditorViewsFixture.h"

#include "app/editorui/EditorInspector.h"

#include <QAbstractButton>

namespace qv {
namespace {

using Tab = EditorInspectorTab;

// Takes each tab there and back: from tab to title and help, then from the title to the same tab.
// The table's order is part of the check, since entry i is compared with tab i.
TEST(EditorInspectorTab, TitlesHelpAndNamesInTabOrder) {
  const std::vector<std::pair<const char*, const char*>> want{
      {"Selection", "Edit the block selected on the timeline"},
      {"Look", "Framing, backdrop, cursor and camera look for the whole take"},
      {"Clean up", "Remove silences and filler words, and balance the audio"},
      {"Captions", "Generate and edit captions from your speech"},
      {"AI", "Make images, video clips, voice-overs and sounds with your Pelmora account"}};
  // Stops the test if the counts differ, because the loop uses one index for both lists and would
  // run past the shorter one.
  ASSERT_EQ(allEditorInspectorTabs.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const Tab tab = allEditorInspectorTabs[i];
    EXPECT_EQ(editorInspectorTabTitle(tab), QString::fromUtf8(want[i].first));
    EXPECT_EQ(editorInspectorTabHelp(tab), QString::fromUtf8(want[i].second));
    EXPECT_EQ(editorInspectorTabNamed(QString::fromUtf8(want[i].first)), std::optional<Tab>(tab));
  }
  // The lookup is exact: "Selection" finds its tab, while the same word in lower case and an empty
  // name find none.
  EXPECT_EQ(editorInspectorTabNamed(QStringLiteral("selection")), std::nullopt);
  EXPECT_EQ(editorInspectorTabNamed(QString()), std::nullopt);
}

class EditorInspectorTest : public test::EditorViewsTest {
 protected:
  void SetUp() override {
    EditorViewsTest::SetUp();
    model().open(test::writeTakeWithEdit(dir_.filePath(QStringLiteral("Take 1")),
                                         test::documentWithScenes(20, {{0, StageScene::screenAndCamera}})));
    // A fatal failure in SetUp() keeps the test body from running, so no test builds an inspector
    // on a model without a document.
    ASSERT_TRUE(model().doc());
  }
  // A fresh id each time makes every call a different selection. To select the same block twice,
  // keep the returned value.
  static EditorSelection zoom() { return {EditorSelection::Kind::zoom, QUuid::createUuid()}; }
};

TEST_F(EditorInspectorTest, OnlyTheCurrentTabsViewExistsAndItsButtonLooksChosen) {
  EditorInspector inspector(model());
  inspector.resize(EditorInspector::inspectorWidth, 600);
  inspector.show();
  for (Tab tab : allEditorInspectorTabs) {
    SCOPED_TRACE(editorInspectorTabTitle(tab).toStdString());
    QAbstractButton* button = inspector.tabButton(tab);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), editorInspectorTabHelp(tab));
    button->click();
    EXPECT_EQ(inspector.tab(), tab);
    ASSERT_NE(inspector.tabView(), nullptr);
    EXPECT_EQ(inspector.tabView()->objectName(), QStringLiteral("tabView.") + editorInspectorTabTitle(tab));
    int views = 0;
    // Counted straight after the click, with no events processed in between, so a left view that
    // was only waiting for deferred deletion as a child would still be found and make the count 2.
    for (QWidget* w : inspector.findChildren<QWidget*>())
      views += w->objectName().startsWith(QStringLiteral("tabView."));
    EXPECT_EQ(views, 1) << "the view of the tab left is gone";
  }
}

// The steps run on one inspector and one model, so each starts from what the last one left;
// reordering them changes what they prove. Setting `first` again while Captions is open changes no
// selection and leaves the tab alone, whereas a new id turns it to Selection.
TEST_F(EditorInspectorTest, ASelectionTurnsToSelectionAndClearingItTurnsNothing) {
  struct Step {
    const char* what;
    std::optional<Tab> click;
    std::function<void(EditorModel&)> act;
    Tab shown;
  };
  const EditorSelection first = zoom();
  const std::vector<Step> steps{
      {"the starting tab", std::nullopt, [](EditorModel&) {}, Tab::selection},
      {"a chosen tab", Tab::ai, [](EditorModel&) {}, Tab::ai},
      {"a block selected", std::nullopt, [&](EditorModel& m) { m.setSelection(first); }, Tab::selection},
      {"another tab", Tab::captions, [](EditorModel&) {}, Tab::captions},
      {"the same block again", std::nullopt, [&](EditorModel& m) { m.setSelection(first); }, Tab::captions},
      {"the selection cleared", std::nullopt, [](EditorModel& m) { m.setSelection(std::nullopt); }, Tab::captions},
      {"another block", std::nullopt, [](EditorModel& m) { m.setSelection(zoom()); }, Tab::selection}};
  EditorInspector inspector(model());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // The click comes before the step's action, so a step with both would show what the action
    // does to the tab just chosen.
    if (step.click) inspector.tabButton(*step.click)->click();
    step.act(model());
    EXPECT_EQ(inspector.tab(), step.shown);
  }
}

TEST_F(EditorInspectorTest, TheSelectionFoundAtCreationSwitchesNothing) {
  // Selected before the inspector exists, so the inspector has to take this selection as its
  // starting point. If it counted it as new, the unrelated volume edit below would be the first
  // change it hears of and would turn Look to Selection.
  model().setSelection(zoom());
  EditorInspector inspector(model(), Tab::look);
  model().edit([](EditDocument& d) { d.micVolume = 0.3; });  // other changes of the model
  EXPECT_EQ(inspector.tab(), Tab::look);
}

}  // namespace
}  // namespace qv
