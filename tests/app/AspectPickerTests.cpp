// The stage-shape menu over a real engine's settings: its rows and checkmark, the
// custom row opening the editor on the stored ratio, and Return setting what was
// typed into the stage the engine composes.
#include "StudioTestEngine.h"
#include "app/pickers/AspectPicker.h"
#include "app/pickers/CustomAspectEditor.h"
#include "app/studio/StageColumn.h"

#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace qv {
namespace {

class AspectPickerTest : public test::StudioEngineTest {};

TEST_F(AspectPickerTest, TheMenuListsEveryShapeWithItsUseAndChecksTheChosenOne) {
  StageColumn column(engine());
  column.show();
  AspectPicker* picker = column.aspectPicker();
  // 3:4 is the row at index 4 of the menu, which is why the icon check below singles out that
  // index.
  picker->choose(StageAspect::standardPortrait);
  EXPECT_EQ(picker->currentSymbol(), QStringLiteral("rectangle.portrait"));
  EXPECT_EQ(picker->button()->toolTip(), QString::fromUtf8("Stage shape: 3:4 — Tall — Instagram and LinkedIn feed posts"));
  const QList<QAction*> rows = picker->menu()->actions();
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(rows[0]->text(), QString::fromUtf8("16:9  —  Widescreen — YouTube, most streams and calls"));
  EXPECT_EQ(rows[5]->text(), QString::fromUtf8("Custom…  —  Any shape you type in"));
  // A row's icon is its checkmark, so exactly one row may have one. The index is streamed to name
  // the row that fails.
  for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(!rows[i]->icon().isNull(), i == 4) << i;
  EXPECT_FALSE(picker->isEditingCustom());

  // The chosen row is written again when clicked.
  StageAspect aspect = StageAspect::square;
  double w = 21, h = 9;
  int writes = 0;
  // The bindings and lambdas refer to the locals above, so those must be declared before this
  // picker and outlive it.
  AspectPicker own({[&] { return aspect; }, [&](const StageAspect& a) { aspect = a, ++writes; }},
                   Binding<double>::to(w), Binding<double>::to(h), 24);
  // Row 2 is the square shape the binding already holds. The count of 1 therefore proves the
  // setter runs even when the value stays the same.
  own.menu()->actions().at(2)->trigger();
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(own.button()->height(), 24);
}

TEST_F(AspectPickerTest, CustomSwitchesAtOnceOpensOnTheStoredRatioAndReturnSets) {
  StageColumn column(engine());
  column.show();
  AspectPicker* picker = column.aspectPicker();
  // Later expectations are worked out from a stored 21:9, so the test stops here if the defaults
  // differ.
  ASSERT_EQ(engine().settings().customAspectWidth, 21);
  ASSERT_EQ(engine().settings().customAspectHeight, 9);
  picker->menu()->actions().at(5)->trigger();
  EXPECT_EQ(engine().settings().aspect, StageAspect::custom);
  // The height stays at 1080 and the width follows from the ratio: 1080 × 21 / 9 = 2520.
  EXPECT_EQ(engine().settings().outputSize(), (Size{2520, 1080}));
  ASSERT_TRUE(picker->isEditingCustom());
  CustomAspectEditor* editor = picker->editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(picker->popup()->windowFlags().testFlag(Qt::Popup));
  EXPECT_EQ(editor->widthField()->text(), QStringLiteral("21"));
  EXPECT_EQ(editor->heightField()->text(), QStringLiteral("9"));
  EXPECT_TRUE(editor->setButton()->isDefault());
  EXPECT_EQ(picker->button()->text(), QStringLiteral("21:9"));

  // Width before height: the stage never passes through 5:9.
  std::vector<std::pair<double, double>> written;
  // Records the pair after every document change, so intermediate states show up as well as the
  // final one.
  QObject::connect(&engine().document(), &StageDocument::changed, &column, [&](const StudioSettings&, const StudioSettings& s) {
    written.emplace_back(s.customAspectWidth, s.customAspectHeight);
  });
  editor->widthField()->setText(QStringLiteral("5"));
  editor->heightField()->setText(QStringLiteral("1"));
  QTest::keyClick(editor->heightField(), Qt::Key_Return);
  // Return makes two changes. The first pairs the new width with the old height, 5:9. The second
  // stores 1.25 for the typed 1, which brings 5:1 down to a ratio of 4, since 5 / 1.25 = 4.
  EXPECT_EQ(written, (std::vector<std::pair<double, double>>{{5, 9}, {5, 1.25}}));
  EXPECT_EQ(picker->button()->text(), QStringLiteral("5:1.25"));
  EXPECT_EQ(editor->heightField()->text(), QStringLiteral("1"));  // the field keeps what was typed
  EXPECT_TRUE(picker->isEditingCustom());

  // What no setting may hold changes nothing.
  written.clear();
  for (const char* typed : {"nan", "inf", "0x10", "-2", "0"}) {
    editor->widthField()->setText(QString::fromLatin1(typed));
    editor->heightField()->setText(QString::fromLatin1(typed));
    editor->setButton()->click();
  }
  // Either no change was signalled at all, or the last one left the earlier 5:1.25 in place.
  EXPECT_TRUE(written.empty() || (written.back() == std::pair<double, double>{5, 1.25}));
  EXPECT_EQ(engine().settings().customAspectWidth, 5);
  EXPECT_EQ(engine().settings().customAspectHeight, 1.25);

  // A preset fills the fields and sets.
  editor->presetButtons().at(4)->click();
  EXPECT_EQ(editor->widthField()->text(), QStringLiteral("2.35"));
  EXPECT_EQ(engine().settings().customAspectWidth, 2.35);
  EXPECT_EQ(picker->button()->text(), QStringLiteral("2.35:1"));

  // Setting a ratio leaves the editor open, as checked above; closing the popup is what ends
  // editing.
  picker->popup()->close();
  EXPECT_FALSE(picker->isEditingCustom());
}

}  // namespace
}  // namespace qv
