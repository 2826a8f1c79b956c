// The paused stage's picture over a real model and a recorded take: a burst
// of edits builds only what the newest document needs, and the picture that
// ends up shown is the newest document's.
#include "RecordedTake.h"

#include "app/editorui/StillFrames.h"
#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "editor/EditorCompositor.h"
#include "editor/EditorModel.h"
#include "editor/EditorTransport.h"
#include "editor/EditorPlayer.h"
#include "media/OutsideMedia.h"
#include "support/TestSupport.h"

#include <QDir>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>

namespace qv {
namespace {

bool waitFor(const std::function<bool()>& done) {
  return test::pollUntil(done, std::chrono::seconds(20) * test::slowdown);
}

bool samePixels(const PixelBuffer& a, const PixelBuffer& b) {
  // A null buffer equals nothing, not even another null one, so two missing pictures can't pass as
  // a match.
  if (!a || !b || a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.row(y), b.row(y), size_t(a.width()) * 4) != 0) return false;
  return true;
}

// Keeps every frame the stage was given.
class KeptFrames final : public PlayerSurface::FrameSink {
 public:
  // May be called from another thread than the one reading last(), hence the lock. Each frame
  // replaces the one before.
  void present(PixelBuffer frame) override {
    std::lock_guard lock(mutex_);
    last_ = std::move(frame);
  }
  PixelBuffer last() const {
    std::lock_guard lock(mutex_);
    return last_;
  }

 private:
  mutable std::mutex mutex_;
  PixelBuffer last_;
};

class StillFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
    model.open(test::summaryOf(folder));
    ASSERT_TRUE(model.doc());
    model.transport().seek(0.5);
    // Waits for a first picture and an idle builder, so the counters a test reads as its baseline
    // have settled.
    ASSERT_TRUE(waitFor([&] { return stills.presented() > 0 && !stills.isBuilding(); }));
  }
  // The newest document's frame at the playhead, drawn afresh.
  PixelBuffer expected() {
    auto result = buildComposition(*model.take(), *model.doc());
    if (!std::holds_alternative<BuiltComposition>(result)) return {};
    EditorCompositor reference(std::get<BuiltComposition>(std::move(result)));
    // The playhead is in take time and render wants edited time, so it is converted; without this
    // a cut before the playhead would give the wrong frame.
    FrameResult frame = reference.render(editedTime(*model.doc(), model.playhead()));
    // Failure comes back as a null buffer, which the caller has to check before comparing.
    return std::holds_alternative<PixelBuffer>(frame) ? std::get<PixelBuffer>(frame) : PixelBuffer{};
  }

  QTemporaryDir dir;
  QString folder;
  EditorModel model;
  std::shared_ptr<KeptFrames> sink = std::make_shared<KeptFrames>();
  // Declared after the model and the sink, so it is destroyed before them.
  StillFrames stills{model, sink};
};

TEST_F(StillFramesTest, ABurstOfEditsBuildsOnlyWhatTheNewestNeedsAndShowsIt) {
  struct Row {
    const char* name;
    std::function<void(EditDocument&, int)> change;
    // The most builds of each kind that 20 quick edits may cause: one already running and one for
    // the newest document. Zero means that such an edit must not start that kind at all.
    int mostCompositions, mostRedraws;
  };
  // Captions change the drawing alone, a volume leaves the picture as it is, and cuts need a new
  // composition. The cuts start at 1 s, past the playhead at 0.5 s, so the playhead is never
  // inside one.
  const std::vector<Row> rows = {
      {"caption keys",
       [](EditDocument& d, int i) {
         if (d.captions.empty()) d.captions.push_back({QUuid::createUuid(), 0, 2, QString(), std::nullopt});
         d.showCaptions = true;
         d.captions.front().text += QChar(u'a' + i);
       },
       0, 2},
      {"a volume drag", [](EditDocument& d, int i) { d.micVolume = 0.5 + i / 20.0; }, 0, 0},
      {"cuts", [](EditDocument& d, int i) { d.cuts.push_back({QUuid::createUuid(), 1 + 0.05 * i, 1.03 + 0.05 * i, CutReason::manual}); },
       2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int compositions = stills.compositionsBuilt(), redraws = stills.redrawsMade();
    const int shown = stills.presented();
    for (int i = 0; i < 20; ++i) model.edit([&](EditDocument& d) { row.change(d, i); });
    // A row with no builds allowed may present nothing new, so waiting for another picture there
    // would run into the deadline.
    ASSERT_TRUE(waitFor([&] { return !stills.isBuilding() && (row.mostCompositions + row.mostRedraws == 0 || stills.presented() > shown); }));
    EXPECT_LE(stills.compositionsBuilt() - compositions, row.mostCompositions);
    EXPECT_LE(stills.redrawsMade() - redraws, row.mostRedraws);
    const PixelBuffer newest = expected();
    ASSERT_TRUE(newest);
    EXPECT_TRUE(samePixels(sink->last(), newest)) << "the newest document's picture";
  }
}

// Opening a take reads each of its movies' index once: the movie measured
// for the composition, the player's readers and the paused stage's, and the
// camera's shape, all go on with that one reading; and so do a seek and a
// short play afterwards.
TEST(TakeOpening, EachMovieIndexIsReadOncePerOpen) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = test::copyOfRecordedTake(dir, QStringLiteral("Take 1"));
  EditorModel model;
  EditorPlayer player(nullptr);
  model.transport().attachPlayer(&player);
  auto sink = std::make_shared<KeptFrames>();
  StillFrames stills(model, sink);
  bool aspectKnown = false;
  // Until the camera has been read the aspect is 16:9, so any other value is the sign that it was.
  // The flag stays set once raised. This needs a take whose camera is not 16:9.
  QObject::connect(&model, &EditorModel::stateChanged, [&] { aspectKnown = aspectKnown || model.cameraAspect() != 16.0 / 9.0; });
  model.open(test::summaryOf(folder));
  ASSERT_TRUE(model.doc());
  // Holds until the paused stage, the player and the camera's shape have each had their result, so
  // that all the opening reads are in the count.
  ASSERT_TRUE(waitFor([&] { return stills.presented() > 0 && player.shown() && aspectKnown; }));
  model.transport().seek(2.2);
  // Checks the time of the presented picture, since the picture from before the seek also counts
  // as presented.
  ASSERT_TRUE(waitFor([&] { return stills.presentedAt() && std::abs(*stills.presentedAt() - 2.2) < 0.05; }));
  model.transport().togglePlay();
  ASSERT_TRUE(waitFor([&] { return model.playhead() > 2.6 || !model.isPlaying(); }));
  model.transport().togglePlay();
  const QDir take(folder);
  // Exactly 1 is wanted: 0 would mean that the movie was not read through the shared index, and 2
  // that some reader had opened it again.
  for (const char* movie : {"screen.mov", "camera.mov"})
    EXPECT_EQ(indexedOutsideMediaCount(take.filePath(QString::fromLatin1(movie))), 1) << movie;
  EXPECT_EQ(indexedOutsideMediaCount(take.filePath(QStringLiteral("program.mov"))), 1) << "program.mov";
}

}  // namespace
}  // namespace qv
