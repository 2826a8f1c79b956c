// The inspector panel over a real engine that is not started: the tab bar, the
// stored tab, forms built anew on each switch, and the Scene tab's form showing the
// live settings, writing only when the user acts, each action one commit.
#include "StudioTestEngine.h"
#include "app/controls/CornerPicker.h"
#include "app/controls/InspectorSection.h"
#include "app/controls/LabeledField.h"
#include "app/controls/Segmented.h"
#include "app/controls/SliderRow.h"
#include "app/inspector/InspectorTabButton.h"
#include "app/inspector/InspectorView.h"
#include "app/inspector/LayoutInspector.h"
#include "app/inspector/OverlayInspector.h"
#include "app/inspector/LayoutTile.h"
#include "inspector/InspectorTab.h"
#include "inspector/ValueTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

// The children of `parent` of a widget type without its own meta-object (so
// findChildren can't tell them apart), optionally by object name.
template <typename T>
std::vector<T*> childrenOf(QWidget* parent, const QString& name = {}) {
  // findChildren searches the whole tree below the parent, so nested widgets are found too. An
  // empty name accepts every T; any other has to equal the object name.
  std::vector<T*> found;
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (auto* t = dynamic_cast<T*>(child); t && (name.isEmpty() || child->objectName() == name)) found.push_back(t);
  return found;
}

template <typename T>
T* childOf(QWidget* parent, const QString& name = {}) {
  // Gives the first match, or null if there is none, so a test checks the result before using it
  // where the widget might be absent.
  const std::vector<T*> found = childrenOf<T>(parent, name);
  return found.empty() ? nullptr : found.front();
}

// Tests change settings through edit() and watch StageDocument::changed to count commits. The
// helpers read the sliders by their accessible texts, so a test sees the title and value a screen
// reader would get.
class InspectorPanel : public test::StudioEngineTest {
 protected:
  StageDocument& document() { return engine().document(); }
  // This is a real commit on the document, so a signal spy that already exists counts it. Tests
  // make their spy after such edits or clear it before the step they measure.
  void edit(const std::function<void(StudioSettings&)>& change) { document().edit(QStringLiteral("test"), change); }
  // The sliders of the layout group: title → value text.
  static std::map<QString, QString> sliderTexts(QWidget* group) {
    // The map sorts by title, so comparisons don't depend on the order of the rows. Two rows with
    // one title would leave a single entry, the later one.
    std::map<QString, QString> texts;
    for (SliderRow* row : childrenOf<SliderRow>(group)) texts[row->accessibleName()] = row->accessibleValueText();
    return texts;
  }
  // Titles depend on the layout and the stage shape, for example "Screen height" or "Screen
  // width". The result is null if the group has no such slider at the moment.
  static SliderRow* slider(QWidget* group, const QString& title) {
    for (SliderRow* row : childrenOf<SliderRow>(group))
      if (row->accessibleName() == title) return row;
    return nullptr;
  }
};

TEST_F(InspectorPanel, SixEqualTabsLabelsThatShrinkAndTheStoredTab) {
  InspectorView panel(engine());
  panel.resize(InspectorView::inspectorWidth, 700);
  panel.show();
  QStringList labels;
  for (InspectorTab tab : allInspectorTabs) {
    InspectorTabButton* button = panel.tabButton(tab);
    EXPECT_EQ(button->width(), 45) << rawValue(tab).toStdString();
    EXPECT_EQ(button->height(), 44);
    EXPECT_GE(button->shownLabelPoints(), 7.0);  // 70 % of 10 at the least
    labels << inspectorTabLabel(tab);
  }
  EXPECT_EQ(labels, (QStringList{"Scene", "Screen", "Overlays", "Cam & Audio", "Pointer", "Presenter"}));
  // The widest label doesn't fit at 10 points, so it is drawn smaller, on one line.
  EXPECT_LT(panel.tabButton(InspectorTab::camera)->shownLabelPoints(), 10.0);
  // A short label keeps the full 10 points, so shrinking applies to the label that needs it and
  // not to the whole bar.
  EXPECT_EQ(panel.tabButton(InspectorTab::screen)->shownLabelPoints(), 10.0);

  struct Stored {
    const char* raw;
    InspectorTab shown;
  };
  // Only the exact raw value selects a tab. "Cam & Audio" is the camera tab's label and "camera"
  // differs in case, so both fall back to the first tab, as an empty string does. "Overlays"
  // stands before the empty string so that the last row has to switch back.
  for (const Stored& s : {Stored{"Camera", InspectorTab::camera}, Stored{"Cam & Audio", InspectorTab::look},
                          Stored{"camera", InspectorTab::look}, Stored{"Overlays", InspectorTab::overlays},
                          Stored{"", InspectorTab::look}}) {
    // The value is stored while the panel is showing, and the page is checked at once: the panel
    // has to follow the setting by itself, without a click.
    UserDefaults::standard().setString(inspectorTabKey, QString::fromLatin1(s.raw));
    EXPECT_EQ(panel.currentPage()->objectName(), rawValue(s.shown)) << s.raw;
    EXPECT_TRUE(panel.tabButton(s.shown)->isChosen());
  }
}

TEST_F(InspectorPanel, ASwitchDestroysTheOldFormAndBuildsTheChosenTabsForm) {
  InspectorView panel(engine());
  // The height is kept small so that the Scene form with one more section open is taller than the
  // room left for it.
  panel.resize(InspectorView::inspectorWidth, 300);
  panel.show();
  // A QPointer becomes null when its widget is destroyed, so the old form can be checked after the
  // switch without touching freed memory.
  QPointer<QWidget> scene = panel.currentPage();
  ASSERT_NE(dynamic_cast<LayoutInspector*>(scene.data()), nullptr);
  QTest::mouseClick(panel.tabButton(InspectorTab::overlays), Qt::LeftButton);
  // Qt holds back deletions posted with deleteLater() until control returns to an event loop, and
  // the test body doesn't return to one. This call carries them out now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(scene.isNull());
  EXPECT_EQ(UserDefaults::standard().string(inspectorTabKey), QStringLiteral("Overlays"));
  EXPECT_NE(dynamic_cast<OverlayInspector*>(panel.currentPage()), nullptr);
  // The camera page keeps the virtual camera's section.
  QTest::mouseClick(panel.tabButton(InspectorTab::camera), Qt::LeftButton);
  EXPECT_FALSE(panel.currentPage()->findChildren<QPushButton*>().isEmpty());
  // A long form scrolls under a tab bar that stays.
  QTest::mouseClick(panel.tabButton(InspectorTab::look), Qt::LeftButton);
  // Opening the section through its stored state makes the form longer. The events processed next
  // let the layout and the scroll bar's range catch up before they are measured.
  UserDefaults::standard().setBool(QStringLiteral("inspector.open.Motion"), true);
  QCoreApplication::processEvents();
  EXPECT_GT(panel.scrollArea()->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(panel.tabButton(InspectorTab::look)->y(), InspectorView::barInset);
  // With the scroll bar shown the form narrows to what is left; nothing runs under the bar.
  EXPECT_LE(panel.scrollArea()->widget()->width(), panel.scrollArea()->viewport()->width());
}

TEST_F(InspectorPanel, OpeningEveryFormAndSwitchingTabsCommitsNothing) {
  for (StageScene layout : {StageScene::sideBySide, StageScene::away, StageScene::cameraOnly,
                            StageScene::screenAndCamera, StageScene::screenOnly}) {
    // applyLayout() may return false when the layout is on stage already, so the second condition
    // accepts that case.
    ASSERT_TRUE(document().applyLayout(layout) || engine().layout() == layout);
    // A gap no slider step would land on, and no stored subline: showing must not store either.
    edit([](StudioSettings& s) { s.sideGap = 0.0333333; });
    // The spy starts after the setup edits and before the panel exists, so it also catches a
    // commit made while a form is being built.
    QSignalSpy commits(&document(), &StageDocument::changed);
    const StudioSettings before = engine().settings();
    InspectorView panel(engine());
    panel.show();
    for (InspectorTab tab : allInspectorTabs) QTest::mouseClick(panel.tabButton(tab), Qt::LeftButton);
    // The last switch builds a new Scene form, so the page has to be fetched after it and not kept
    // from an earlier visit.
    QTest::mouseClick(panel.tabButton(InspectorTab::look), Qt::LeftButton);
    auto* form = dynamic_cast<LayoutInspector*>(panel.currentPage());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->shownLayout(), layout);
    for (const char* title : {"Layout", "Backdrop", "Motion"}) {
      // Two clicks flip the section's state and put it back, so the next layout starts with the
      // same sections open. That state lives in UserDefaults and not in the document, so neither
      // click may commit.
      QTest::mouseClick(form->section(QString::fromLatin1(title))->header(), Qt::LeftButton);
      QTest::mouseClick(form->section(QString::fromLatin1(title))->header(), Qt::LeftButton);
    }
    EXPECT_EQ(commits.count(), 0) << qPrintable(form->layoutGroup()->objectName());
    // Comparing the whole settings as JSON also catches a change that was made without the signal.
    EXPECT_EQ(engine().settings().toJson(), before.toJson());
  }
}

TEST_F(InspectorPanel, SideBySideShowsTheLayoutsOwnSplitForTheStageShape) {
  ASSERT_TRUE(document().applyLayout(StageScene::sideBySide));
  // The form is built directly, without the panel around it. The lambda supplies the action that
  // resets positions and keeps a pointer to the engine, so the engine has to outlive the form.
  LayoutInspector form(engine().document(), liveSideOf(engine()), [e = &engine()] { e->resetPositions(true, true); });
  form.show();
  // Comparing the whole map makes an extra or a missing slider fail just like a wrong value.
  EXPECT_EQ(sliderTexts(form.layoutGroup()),
            (std::map<QString, QString>{{"Camera share", "34%"}, {"Screen height", "70%"}, {"Camera height", "70%"},
                                        {"Gap", "3%"}, {"Corners", "15"}}));
  auto* side = childOf<SegmentedTrack>(form.layoutGroup(), QStringLiteral("camera side"));
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->segment(0)->text(), QStringLiteral("Left"));
  EXPECT_EQ(side->segment(1)->toolTip(), QStringLiteral("Camera on the right"));

  // On a square stage the two pictures are stacked: the share is then of the height, the fill
  // sliders speak of width, and left and right become top and bottom. The open form has to follow
  // the edit.
  edit([](StudioSettings& s) { s.aspect = StageAspect::square; });
  EXPECT_EQ(sliderTexts(form.layoutGroup()),
            (std::map<QString, QString>{{"Camera share", "51%"}, {"Screen width", "86%"}, {"Camera width", "86%"},
                                        {"Gap", "3%"}, {"Corners", "15"}}));
  // The track is looked up again after the edit, so the test doesn't rely on the old one surviving
  // the change of shape.
  side = childOf<SegmentedTrack>(form.layoutGroup(), QStringLiteral("camera side"));
  EXPECT_EQ(side->segment(0)->text(), QStringLiteral("Top"));
  EXPECT_EQ(side->segment(1)->text(), QStringLiteral("Bottom"));
  EXPECT_EQ(slider(form.layoutGroup(), QStringLiteral("Camera share"))->toolTip(),
            QStringLiteral("How much of the height the camera takes; the screen gets the rest"));

  // Moving a slider stores its field and offers the way back; the button takes all back.
  auto* defaults = childOf<QPushButton>(form.layoutGroup(), QStringLiteral("default proportions"));
  ASSERT_NE(defaults, nullptr);
  EXPECT_TRUE(defaults->isHidden());
  SliderRow* fill = slider(form.layoutGroup(), QStringLiteral("Screen width"));
  QSignalSpy commits(&document(), &StageDocument::changed);
  // A click in the middle of the track sets the middle of the slider's range, about 0.65. The
  // tolerance below covers rounding the position to a whole pixel.
  QTest::mouseClick(fill, Qt::LeftButton, {}, fill->sliderRect().center().toPoint());
  EXPECT_EQ(commits.count(), 1);
  ASSERT_TRUE(engine().settings().sideFill.has_value());
  EXPECT_NEAR(*engine().settings().sideFill, 0.65, 0.02);
  EXPECT_FALSE(engine().settings().sideCameraFill.has_value());
  // The camera's fill is still unset, yet its slider shows the new screen value: without a value
  // of its own it follows the screen's.
  EXPECT_EQ(sliderTexts(form.layoutGroup())[QStringLiteral("Camera width")], percentText(*engine().settings().sideFill));
  EXPECT_FALSE(defaults->isHidden());
  defaults->click();
  EXPECT_EQ(commits.count(), 2);
  // Going back removes the stored value and doesn't write 86% into it, so the layout's own
  // proportion applies again for whatever shape the stage has.
  EXPECT_FALSE(engine().settings().sideFill.has_value());
  EXPECT_TRUE(defaults->isHidden());
}

TEST_F(InspectorPanel, ATileAppliesItsLayoutOnceAndTheCornerClearsTheDragInOneCommit) {
  LayoutInspector form(engine().document(), liveSideOf(engine()), [e = &engine()] { e->resetPositions(true, true); });
  form.show();
  // The tiles are used by index below, so a wrong count has to end the test here.
  ASSERT_EQ(form.tiles().size(), 5u);
  QSignalSpy commits(&document(), &StageDocument::changed);
  LayoutTile* current = form.tiles()[0];
  EXPECT_TRUE(current->isSelected());
  QTest::mouseClick(current, Qt::LeftButton);
  EXPECT_EQ(commits.count(), 0);  // the layout on stage already
  QTest::mouseClick(form.tiles()[3], Qt::LeftButton);
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(engine().layout(), StageScene::screenOnly);
  EXPECT_EQ(form.layoutGroup()->objectName(), QStringLiteral("screenOnly"));
  EXPECT_TRUE(form.tiles()[3]->isSelected());
  EXPECT_EQ(form.tiles()[3]->toolTip(), QStringLiteral("Use the Screen only layout for this scene"));

  QTest::mouseClick(form.tiles()[0], Qt::LeftButton);
  // Both shifts are set in one edit, which stands in for a finished drag. The form then shows that
  // the camera was moved in place of its hint about dragging.
  edit([](StudioSettings& s) {
    s.cameraShiftX = 0.2;
    s.cameraShiftY = -0.1;
  });
  EXPECT_EQ(form.movedTitle()->text(), QStringLiteral("Camera moved"));
  EXPECT_TRUE(form.movedHint()->isHidden());
  // The tile click and the edit above were counted too; clearing leaves only the corner click for
  // the next check.
  commits.clear();
  auto* corners = childOf<CornerPicker>(form.layoutGroup());
  ASSERT_NE(corners, nullptr);
  const CameraCorner chosen = engine().settings().cameraCorner;
  QTest::mouseClick(corners->dot(chosen), Qt::LeftButton);  // the current one still clears the drag
  // The stored corner doesn't change, so this commit comes from clearing the drag. Both shifts
  // have to go in it; one write for each axis would count 2.
  EXPECT_EQ(commits.count(), 1);
  EXPECT_EQ(engine().settings().cameraShiftX, 0);
  EXPECT_EQ(engine().settings().cameraShiftY, 0);
  EXPECT_FALSE(form.movedHint()->isHidden());
  // The row around the title is what gets hidden. isHidden() on the title itself would stay false,
  // since it doesn't look at the parents.
  EXPECT_TRUE(form.movedTitle()->parentWidget()->isHidden());
}

// The second line has three cases: no value shows name and title, an empty string shows nothing,
// and any other text shows as typed. Showing the form must not turn the first case into one of the
// others.
TEST_F(InspectorPanel, TheAwayCardsSecondLineIsStoredOnlyWhenTyped) {
  ASSERT_TRUE(document().applyLayout(StageScene::away));
  edit([](StudioSettings& s) {
    s.presenterName = QStringLiteral("Ada Lovelace");
    s.presenterTitle = QStringLiteral("Analyst");
  });
  LayoutInspector form(engine().document(), liveSideOf(engine()), [e = &engine()] { e->resetPositions(true, true); });
  form.show();
  auto* subline = childOf<LabeledField>(form.layoutGroup(), QStringLiteral("second line"));
  auto* useName = childOf<QPushButton>(form.layoutGroup(), QStringLiteral("use my name"));
  ASSERT_TRUE(subline && useName);
  EXPECT_EQ(subline->field()->text(), QString::fromUtf8("Ada Lovelace · Analyst"));
  EXPECT_TRUE(useName->isHidden());
  EXPECT_TRUE(form.movedHint()->isHidden());  // the away card has nothing to drag
  subline->field()->setFocus();
  subline->field()->selectAll();
  QTest::keyClick(subline->field(), Qt::Key_Backspace);
  // Clearing the field stores an empty string at once, without Return. That differs from no value,
  // which would bring the name straight back.
  EXPECT_EQ(engine().settings().awaySubline, std::optional<QString>(QString()));
  EXPECT_FALSE(useName->isHidden());
  useName->click();
  EXPECT_FALSE(engine().settings().awaySubline.has_value());
  EXPECT_TRUE(useName->isHidden());
  // Leaving the field must not write its text back as a value of its own. The events are processed
  // so that a late write would be seen by the check below.
  subline->field()->clearFocus();
  form.layoutGroup()->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(engine().settings().awaySublineText(), QString::fromUtf8("Ada Lovelace · Analyst"));
}

}  // namespace
}  // namespace qv
