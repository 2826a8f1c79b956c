// The Clean up and Captions tabs of the editor inspector: which button each
// row shows, what it is bound to, and what pressing it changes.
#include "EditorFormsFixture.h"

#include "app/controls/SwitchRow.h"
#include "app/editorui/CaptionsInspector.h"
#include "app/editorui/CleanupInspector.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace qv {
namespace {

// Fixture for the Clean up and Captions tabs. Its openTake() writes the document to a take folder
// on disk and opens it from there, so each test starts from a loaded take, and a tab built on the
// model has to follow it from then on.
class SpeechTabsTest : public test::EditorViewsTest {
 protected:
  void openTake(EditDocument doc) {
    model().open(test::writeTakeWithEdit(dir_.filePath(QStringLiteral("Take 1")), doc));
    // A fatal check needs a function returning void, and it ends this helper only, not the test
    // that called it.
    ASSERT_TRUE(model().doc());
  }
  static EditDocument plain() { return test::documentWithScenes(20, {{0, StageScene::screenAndCamera}}); }
  static CutRange cut(double a, double b, CutReason reason) { return {QUuid::createUuid(), a, b, reason}; }
};

TEST_F(SpeechTabsTest, WithoutATakeTheRowsOfferTheirToolsAndNothingChanges) {
  CleanupInspector cleanup(model());
  EXPECT_EQ(cleanup.silenceButton()->text(), QStringLiteral("Remove"));
  EXPECT_EQ(cleanup.fillerButton()->text(), QStringLiteral("Find"));
  // The fallback is the opposite of the expected state, so a switch that reports no checked state
  // at all fails here as well.
  EXPECT_FALSE(cleanup.cleanVoiceSwitch()->accessibleChecked().value_or(true));
  cleanup.fillerButton()->click();
  // Called directly because the row shows Find without a take and offers no button for it. It must
  // return without a document to edit.
  cleanup.restoreFillers();
  EXPECT_FALSE(model().doc());
  CaptionsInspector captions(model());
  EXPECT_EQ(captions.generateButton()->text(), QStringLiteral("Generate captions"));
  EXPECT_TRUE(captions.generateButton()->isEnabled());
  EXPECT_EQ(captions.languagePicker()->currentText(), QStringLiteral("English (US)"));
  EXPECT_TRUE(captions.countLabel()->text().startsWith(QStringLiteral("0 lines.")));
  captions.generateButton()->click();
  EXPECT_EQ(model().busy(), std::nullopt) << "nothing to transcribe without a take";
}

TEST_F(SpeechTabsTest, RowsTurnToRestoreForTheirOwnCutsOnly) {
  EditDocument doc = plain();
  // A manual cut belongs to neither row, so both must keep offering their tool despite it.
  doc.cuts = {cut(1, 2, CutReason::manual)};
  openTake(doc);
  CleanupInspector cleanup(model());
  EXPECT_EQ(cleanup.silenceButton()->text(), QStringLiteral("Remove"));
  EXPECT_EQ(cleanup.fillerButton()->text(), QStringLiteral("Find"));
  // The two filler cuts stand on either side of the silence cut, so restoring must select by
  // reason and not take a run of neighbours.
  model().edit([&](EditDocument& d) {
    d.cuts.push_back(cut(3, 4, CutReason::filler));
    d.cuts.push_back(cut(5, 6, CutReason::silence));
    d.cuts.push_back(cut(7, 8, CutReason::filler));
  });
  EXPECT_EQ(cleanup.silenceButton()->text(), QStringLiteral("Restore"));
  EXPECT_EQ(cleanup.fillerButton()->text(), QStringLiteral("Restore"));
  const std::size_t depth = model().undoDepth();
  cleanup.fillerButton()->click();
  ASSERT_EQ(model().doc()->cuts.size(), 2u);
  EXPECT_EQ(model().doc()->cuts[0].reason, CutReason::manual);
  EXPECT_EQ(model().doc()->cuts[1].reason, CutReason::silence);
  // Two cuts went away, but they come back with a single undo.
  EXPECT_EQ(model().undoDepth(), depth + 1);
  EXPECT_EQ(cleanup.fillerButton()->text(), QStringLiteral("Find"));
  cleanup.silenceButton()->click();
  ASSERT_EQ(model().doc()->cuts.size(), 1u);
  EXPECT_EQ(cleanup.silenceButton()->text(), QStringLiteral("Remove"));
}

TEST_F(SpeechTabsTest, CaptionsTabFollowsTheDocument) {
  EditDocument doc = plain();
  // This locale is not among the three standard entries, so the picker adds it as a fourth to be
  // able to show what the document holds.
  doc.settings.captionLocale = QStringLiteral("de_DE");
  openTake(doc);
  CaptionsInspector captions(model());
  QComboBox* picker = captions.languagePicker();
  ASSERT_EQ(picker->count(), 4);
  EXPECT_EQ(picker->currentData().toString(), QStringLiteral("de_DE"));
  picker->setCurrentIndex(2);
  // QComboBox emits activated only when a user chooses an entry, not when setCurrentIndex() is
  // called, so the test sends it itself to trigger the write.
  emit picker->activated(2);
  EXPECT_EQ(model().doc()->settings.captionLocale, QStringLiteral("es_ES"));
  // With es_ES stored, the added German entry is no longer needed and the list drops back to its
  // three.
  EXPECT_EQ(picker->count(), 3);
  model().edit([](EditDocument& d) {
    d.captions.push_back({QUuid::createUuid(), 1, 2, QStringLiteral("one"), std::nullopt});
    d.captions.push_back({QUuid::createUuid(), 3, 4, QStringLiteral("two"), std::nullopt});
  });
  EXPECT_EQ(captions.generateButton()->text(), QStringLiteral("Regenerate captions"));
  EXPECT_TRUE(captions.countLabel()->text().startsWith(QStringLiteral("2 lines.")));
  // Emptying the list must turn the button back, so its text follows the current lines and not the
  // fact that captions were once generated.
  model().edit([](EditDocument& d) { d.captions.clear(); });
  EXPECT_EQ(captions.generateButton()->text(), QStringLiteral("Generate captions"));
}

TEST_F(SpeechTabsTest, WhileBusyTheTranscribingButtonsWaitAndTheOthersDoNot) {
  openTake(plain());
  CleanupInspector cleanup(model());
  CaptionsInspector captions(model());
  captions.generateButton()->click();
  // The model is busy as soon as the click returns, so the checks below run before the
  // transcription can end.
  ASSERT_TRUE(model().busy());
  EXPECT_FALSE(captions.generateButton()->isEnabled());
  EXPECT_FALSE(cleanup.fillerButton()->isEnabled());
  // Removing silence needs no transcription, so this button stays usable during the run.
  EXPECT_TRUE(cleanup.silenceButton()->isEnabled());
  // This take has no movie to hear: the run ends with the reason.
  ASSERT_TRUE(test::pollUntil([&] { return !model().busy(); }, std::chrono::seconds(20)));
  EXPECT_TRUE(captions.generateButton()->isEnabled());
  EXPECT_TRUE(cleanup.fillerButton()->isEnabled());
  // The buttons come back after a failed run too, and the reason stays readable in the model.
  EXPECT_TRUE(model().errorMessage());
}

TEST_F(SpeechTabsTest, VolumesTruncateAndEveryDraggedValueIsAStep) {
  CleanupInspector idle(model());
  // The size gives the sliders a track to be dragged along.
  idle.resize(292, 800);
  SliderRow* mic = test::titled<SliderRow>(&idle, QStringLiteral("Microphone"));
  SliderRow* system = test::titled<SliderRow>(&idle, QStringLiteral("System audio"));
  EXPECT_EQ(mic->accessibleValueText(), QStringLiteral("100%"));
  EXPECT_EQ(system->accessibleValueText(), QStringLiteral("80%"));
  test::dragSlider(mic, 2.0);
  EXPECT_FALSE(model().doc());
  // Without a document the drag has nowhere to store its value, so the row falls back to the
  // default of 100%.
  EXPECT_EQ(mic->accessibleValueText(), QStringLiteral("100%"));
  openTake(plain());
  for (const auto& [value, want] : {std::pair{2.0, "200%"}, {0.29, "28%"}, {0.999, "99%"}, {0.8, "80%"}}) {
    // Volumes cut off the fraction like the zoom's focus: 0.29 × 100 is just below 29 and shows
    // 28%, 0.999 shows 99%.
    model().edit([value](EditDocument& d) { d.systemVolume = value; });
    EXPECT_EQ(system->accessibleValueText(), QString::fromUtf8(want)) << value;
  }
  const std::size_t depth = model().undoDepth();
  // The press at 0.5 and three moves make four positions and four undo steps. The last two lie
  // past the right end and both give the upper bound of 2.0, yet each counts as a step.
  test::dragSlider(mic, 0.5, {0.7, 1.5, 2.5});
  EXPECT_EQ(model().doc()->micVolume, 2.0);
  EXPECT_EQ(model().undoDepth(), depth + 4);
}

TEST_F(SpeechTabsTest, TheVoiceSwitchShowsOnlyWhatTheModelDid) {
  openTake(plain());
  CleanupInspector cleanup(model());
  cleanup.resize(292, 800);
  SwitchRow* voice = cleanup.cleanVoiceSwitch();
  // This take has no microphone to clean: the switch waits, then stays off.
  test::clickSwitch(voice);
  // The click alone must not turn the switch on: it shows the document's value, which is still off
  // while the model works.
  EXPECT_FALSE(voice->accessibleChecked().value_or(true));
  ASSERT_TRUE(test::pollUntil([&] { return !model().busy(); }, std::chrono::seconds(20)));
  EXPECT_FALSE(model().doc()->cleanVoice);
  EXPECT_FALSE(voice->accessibleChecked().value_or(true));
  model().edit([](EditDocument& d) { d.cleanVoice = true; });
  // Here the fallback is false, so a missing state fails again. The edit bypasses the switch,
  // which proves that it follows the document.
  EXPECT_TRUE(voice->accessibleChecked().value_or(false));
  test::clickSwitch(voice);  // off switches back at once
  // Checked without polling, because turning the cleaning off starts no work that has to finish
  // first.
  EXPECT_FALSE(model().doc()->cleanVoice);
  EXPECT_FALSE(voice->accessibleChecked().value_or(true));
}

}  // namespace
}  // namespace qv
