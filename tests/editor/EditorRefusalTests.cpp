// Refused edits leave everything as it was; accepted ones answer so; undo and
// redo walk back and forth through the very documents the edits made.

#include "RecordedTake.h"
#include "RecordingPlayback.h"
#include "SteppedClock.h"

#include "editor/EditorAI.h"
#include "editor/EditorBlocks.h"
#include "editor/EditorExport.h"
#include "editor/EditorLayout.h"
#include "editor/EditorModel.h"
#include "editor/EditorSpeech.h"
#include "editor/EditorTransport.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace qv {
namespace {

struct Row {
  const char* name;
  std::function<void()> prepare;  // before the state is noted: a seek, a selection
  std::function<bool()> act;
};

// What a refused edit must leave alone.
struct Noted {
  std::optional<EditDocument> doc;
  std::size_t undo = 0;
  std::size_t redo = 0;
  std::size_t pendingSaves = 0;
  std::size_t rebuilds = 0;
};

class EditorRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    model.transport().setPlayback(&playback);
    QObject::connect(&model, &EditorModel::docChanged, [this] { ++docChanges; });
  }

  // Scenes at 0 and 4 of 10 s, one zoom and one audio clip, and both stacks
  // holding a step; no save pending.
  void openPrepared() {
    model.open(test::summaryOf(test::copyOfRecordedTake(dir, QStringLiteral("Take"))));
    ASSERT_TRUE(model.doc());
    recorded = *model.doc();
    ASSERT_TRUE(model.edit([this](EditDocument& d) {
      d.duration = 10;
      d.scenes.clear();
      for (double start : {0.0, 4.0}) {
        SceneBlock b;
        b.start = start;
        d.scenes.push_back(b);
      }
      d.cuts.clear();
      d.zooms.clear();
      ZoomBlock z;
      z.start = 6;
      z.end = 7;
      d.zooms.push_back(z);
      d.audioClips = std::vector<AudioClip>{AudioClip{clip, QStringLiteral("/music/Theme.mp3"), 1, 1}};
    }));
    prepared = *model.doc();
    ASSERT_TRUE(model.edit([](EditDocument& d) { d.micVolume = 0.8; }));
    ASSERT_TRUE(model.edit([](EditDocument& d) { d.micVolume = 0.6; }));
    ASSERT_TRUE(model.undo());
    clock->advance(1);
  }

  Noted note() const {
    return {model.doc(), model.undoDepth(), model.redoDepth(), clock->pending(), playback.requests.size()};
  }

  void expectRefused(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      SCOPED_TRACE(row.name);
      if (row.prepare) row.prepare();
      const Noted before = note();
      const int changes = docChanges;
      EXPECT_FALSE(row.act());
      const Noted after = note();
      EXPECT_EQ(after.doc, before.doc);
      EXPECT_EQ(after.undo, before.undo);
      EXPECT_EQ(after.redo, before.redo);
      EXPECT_EQ(after.pendingSaves, before.pendingSaves) << "no save is scheduled";
      EXPECT_EQ(after.rebuilds, before.rebuilds) << "nothing is rebuilt";
      EXPECT_EQ(docChanges, changes) << "no docChanged";
    }
  }

  QTemporaryDir dir;
  std::shared_ptr<test::SteppedClock> clock = std::make_shared<test::SteppedClock>();
  test::RecordingPlayback playback;
  EditorModel model{clock};
  int docChanges = 0;
  QUuid clip = QUuid::createUuid();
  EditDocument recorded;  // as the take opened
  EditDocument prepared;  // its blocks set, the first of the steps
};

TEST_F(EditorRefusalTest, WithoutATakeEveryEditIsRefused) {
  const auto noChange = [](LayoutParams&) {};
  expectRefused({
      {"edit", {}, [&] { return model.edit([](EditDocument& d) { d.micVolume = 0.5; }); }},
      {"undo", {}, [&] { return model.undo(); }},
      {"redo", {}, [&] { return model.redo(); }},
      {"add media", {}, [&] { return model.blocks().addMedia(QStringLiteral("/music/a.mp3"), 1, 1); }},
      {"split", {}, [&] { return model.blocks().splitScene(); }},
      {"set scene", {}, [&] { return model.blocks().setScene(StageScene::cameraOnly); }},
      {"zoom", {}, [&] { return model.blocks().addZoom(); }},
      {"trim", {}, [&] { return model.blocks().trimScene(0, TrimEdge::left, 1); }},
      {"cut", {}, [&] { return model.blocks().addCut(1, 3); }},
      {"volume", {}, [&] { return model.blocks().setVolume(0.5, clip); }},
      {"delete", [&] { model.setSelection(EditorSelection{EditorSelection::Kind::zoom, QUuid::createUuid()}); },
       [&] { return model.blocks().deleteSelection(); }},
      {"scene layout", {}, [&] { return model.layout().updateLayout(0, noChange); }},
      {"take layout", {}, [&] { return model.layout().setPaddingY(0.1); }},
      {"corner", {}, [&] { return model.layout().setCameraCorner(CameraCorner::topLeft); }},
      {"layout everywhere", {}, [&] { return model.layout().useLayoutInAllScenes(0); }},
      {"key colour", {}, [&] { return model.layout().sampleChromaKeyAtPlayhead(); }},
      {"silence cuts", {}, [&] { return model.speech().cutSilences(); }},
      {"no silence cuts", {}, [&] { return model.speech().removeSilenceCuts(); }},
      {"transcribe", {}, [&] { return model.speech().transcribe(true); }},
      {"clean voice", {}, [&] { return model.speech().setCleanVoice(true); }},
      {"delete generated", {}, [&] { return model.ai().deleteGenerated(dir.filePath(QStringLiteral("x.png"))); }},
      {"export", {}, [&] { return model.exports().exportEdit(StageAspect::landscape, 1080, false, false, {}); }},
  });
  EXPECT_FALSE(model.exports().isExporting());
}

TEST_F(EditorRefusalTest, AnEditOfWhatIsNotThereIsRefused) {
  openPrepared();
  ASSERT_EQ(model.undoDepth(), 2u);
  ASSERT_EQ(model.redoDepth(), 1u);
  const EditDocument opened = *model.doc();
  const auto select = [&](EditorSelection::Kind kind, QUuid id) {
    return [this, kind, id] { model.setSelection(EditorSelection{kind, id}); };
  };
  const auto seek = [&](double t) { return [this, t] { model.transport().seek(t); }; };
  const auto noChange = [](LayoutParams&) {};
  expectRefused({
      {"a trim of a scene past the list", {}, [&] { return model.blocks().trimScene(2, TrimEdge::left, 5); }},
      {"a trim of scene -1", {}, [&] { return model.blocks().trimScene(-1, TrimEdge::right, 1); }},
      {"a trim that moves nothing", {}, [&] { return model.blocks().trimScene(0, TrimEdge::left, -3); }},
      {"a cut of zero length", {}, [&] { return model.blocks().addCut(2, 2); }},
      {"a cut of a twentieth of a second", {}, [&] { return model.blocks().addCut(2.05, 2); }},
      {"a split 0.1 s into a block", seek(4.1), [&] { return model.blocks().splitScene(); }},
      {"a zoom of 0.2 s before the end", seek(9.8), [&] { return model.blocks().addZoom(); }},
      {"the volume of an unknown clip", {}, [&] { return model.blocks().setVolume(0.3, QUuid::createUuid()); }},
      {"a change of an unknown clip", {},
       [&] { return model.blocks().updateAudioClip(QUuid::createUuid(), [](AudioClip& c) { c.start = 3; }); }},
      {"removing an unknown clip", {}, [&] { return model.blocks().removeAudioClip(QUuid::createUuid()); }},
      {"deleting the first scene", select(EditorSelection::Kind::scene, opened.scenes[0].id),
       [&] { return model.blocks().deleteSelection(); }},
      {"deleting a zoom that is gone", select(EditorSelection::Kind::zoom, QUuid::createUuid()),
       [&] { return model.blocks().deleteSelection(); }},
      {"deleting without a selection", [&] { model.setSelection(std::nullopt); },
       [&] { return model.blocks().deleteSelection(); }},
      {"the layout of scene 2", {}, [&] { return model.layout().updateLayout(2, noChange); }},
      {"a shift in scene -1", {},
       [&] { return model.layout().setShift({0.1, 0.1}, EditorLayout::ShiftTarget::camera, -1); }},
      {"resetting a shift in scene 5", {},
       [&] { return model.layout().resetShift(5, EditorLayout::ShiftTarget::screen); }},
      {"resetting positions in scene 5", {}, [&] { return model.layout().resetPositions(5); }},
      {"a corner for scene 3", {}, [&] { return model.layout().setCameraCorner(CameraCorner::topRight, 3); }},
      {"scene 4's layout everywhere", {}, [&] { return model.layout().useLayoutInAllScenes(4); }},
  });

  // The stacks are the ones from before: one redo, then three undos to the opening.
  ASSERT_TRUE(model.redo());
  EXPECT_DOUBLE_EQ(model.doc()->micVolume, 0.6);
  EXPECT_FALSE(model.redo()) << "nothing more to redo";
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.doc(), opened);
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.doc(), prepared);
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.doc(), recorded);
  EXPECT_FALSE(model.undo()) << "nothing more to undo";
}

TEST_F(EditorRefusalTest, AcceptedEditsAnswerSoAndCommitOnce) {
  openPrepared();
  const auto seek = [&](double t) { return [this, t] { model.transport().seek(t); }; };
  const std::vector<Row> rows = {
      {"an edit that changes nothing", {}, [&] { return model.edit([](EditDocument&) {}); }},
      {"a cut", {}, [&] { return model.blocks().addCut(1, 2); }},
      {"a split", seek(5), [&] { return model.blocks().splitScene(); }},
      {"a zoom", seek(1), [&] { return model.blocks().addZoom(); }},
      {"a trim", {}, [&] { return model.blocks().trimScene(2, TrimEdge::right, 9); }},
      {"a volume", {}, [&] { return model.blocks().setVolume(0.4, clip); }},
      {"a scene", {}, [&] { return model.blocks().setScene(StageScene::screenOnly); }},
      {"deleting the zoom", [&] { model.setSelection(EditorSelection{EditorSelection::Kind::zoom, model.doc()->zooms[0].id}); },
       [&] { return model.blocks().deleteSelection(); }},
      {"a shift", {}, [&] { return model.layout().setShift({0.1, 0}, EditorLayout::ShiftTarget::screen, 1); }},
      {"an unchanged scene layout", {}, [&] { return model.layout().updateLayout(0, [](LayoutParams&) {}); }},
      {"a padding", {}, [&] { return model.layout().setPaddingY(0.05); }},
      {"removing the clip", {}, [&] { return model.blocks().removeAudioClip(clip); }},
      {"no silence cuts", {}, [&] { return model.speech().removeSilenceCuts(); }},
      {"clean voice off", {}, [&] { return model.speech().setCleanVoice(false); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.prepare) row.prepare();
    const int changes = docChanges;
    EXPECT_TRUE(row.act());
    EXPECT_EQ(docChanges, changes + 1);
    EXPECT_GT(clock->pending(), 0u) << "a save is scheduled";
    clock->advance(1);
  }
  EXPECT_TRUE(model.undo());
  EXPECT_TRUE(model.redo());
}

// Each edit's document comes back with undo, in reverse, and again with redo;
// a gesture's edits come back as the one document it ended with.
TEST_F(EditorRefusalTest, UndoAndRedoWalkThroughTheDocumentsTheEditsMade) {
  openPrepared();
  std::vector<EditDocument> made{*model.doc()};
  ASSERT_TRUE(model.blocks().addCut(1, 2));
  made.push_back(*model.doc());
  model.beginGesture();
  for (int i = 1; i <= 5; ++i) ASSERT_TRUE(model.edit([i](EditDocument& d) { d.systemVolume = i / 10.0; }));
  model.endGesture();
  made.push_back(*model.doc());
  ASSERT_TRUE(model.layout().setShift({0.2, 0.1}, EditorLayout::ShiftTarget::camera, 1));
  made.push_back(*model.doc());
  ASSERT_FALSE(model.blocks().addCut(3, 3)) << "a refused edit in between is no step";
  model.transport().seek(6);
  ASSERT_TRUE(model.blocks().splitScene());
  made.push_back(*model.doc());

  EXPECT_EQ(model.undoDepth(), 2 + made.size() - 1) << "the two before, then one per edit and gesture";
  EXPECT_EQ(model.redoDepth(), 0u);
  for (std::size_t i = made.size() - 1; i > 0; --i) {
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.doc(), made[i - 1]) << "undo " << made.size() - i;
  }
  for (std::size_t i = 1; i < made.size(); ++i) {
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.doc(), made[i]) << "redo " << i;
  }
  EXPECT_FALSE(model.redo());
  // Further back: the steps from before the walk.
  for (std::size_t i = 1; i < made.size(); ++i) ASSERT_TRUE(model.undo());
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.doc(), prepared);
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.doc(), recorded);
}

}  // namespace
}  // namespace qv
