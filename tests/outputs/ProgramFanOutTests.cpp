// The list the render tick hands its frame to: which outputs take a frame for
// each state of the studio, replacing and removing outputs by name, and the
// drops gathered for the read-out, and the size the frame is composed at for
// the outputs it reaches.

#include "outputs/NullOutput.h"
#include "outputs/PreviewOutput.h"
#include "outputs/ProgramFanOut.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace qv;

namespace {

// Counts the frames it was handed, in the order they came across all of them.
class CountingOutput : public ProgramOutput {
 public:
  bool start() override { return true; }
  void stop() override {}
  void pushFrame(const PixelBuffer&, int64_t time) override {
    ++frames;
    lastTime = time;
  }
  void pushAudio(const AudioSamples&) override {}
  int64_t droppedCount() const override { return 0; }

  std::atomic<int> frames{0};
  std::atomic<int64_t> lastTime{0};
};

struct Outputs {
  std::shared_ptr<PreviewOutput> preview = std::make_shared<PreviewOutput>();
  std::shared_ptr<CountingOutput> take = std::make_shared<CountingOutput>();
  std::shared_ptr<CountingOutput> stream = std::make_shared<CountingOutput>();
  std::shared_ptr<CountingOutput> vcam = std::make_shared<CountingOutput>();
  std::shared_ptr<NullOutput> null = std::make_shared<NullOutput>();

  void addTo(ProgramFanOut& list) const {
    null->start();
    list.set(ProgramOutputName::preview, OutputRule::always, preview);
    list.set(QStringLiteral("null"), OutputRule::always, null);
    list.set(ProgramOutputName::takeProgram, OutputRule::takeProgram, take);
    list.set(ProgramOutputName::stream, OutputRule::stream, stream);
    list.set(ProgramOutputName::virtualCamera, OutputRule::virtualCamera, vcam);
  }
};

TEST(ProgramFanOut, EachOutputTakesTheFrameOnlyWhenItsRuleHolds) {
  struct Row {
    bool recording, playing, vcamOn, streaming;
    bool toTake, toVcam, toStream;  // the preview always takes it
  };
  const Row rows[] = {
      {false, false, false, false, false, false, false},
      {true, false, false, false, true, false, false},
      {true, true, false, false, false, false, false},  // a played file never reaches the take
      {false, true, false, false, false, false, false},
      {false, false, true, false, false, true, false},
      {false, false, false, true, false, false, true},
      {true, false, true, true, true, true, true},
      {true, true, true, true, false, true, true},  // the call still sees the file
      {false, true, true, false, false, true, false},
      {false, true, false, true, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "recording " << r.recording << " playing " << r.playing << " vcam "
                                    << r.vcamOn << " streaming " << r.streaming);
    ProgramFanOut list;
    Outputs o;
    o.addTo(list);
    const PixelBuffer frame = PixelBuffer::make(8, 8);
    list.deliver(frame, 42, ProgramRoute{r.recording, r.playing, r.vcamOn, r.streaming});
    const PreviewOutput::Shown shown = o.preview->latestFrame();
    EXPECT_EQ(shown.sequence, 1u);
    EXPECT_EQ(shown.frame, frame);
    EXPECT_EQ(shown.hostTimeNanos, 42);
    EXPECT_EQ(o.take->frames, r.toTake ? 1 : 0);
    EXPECT_EQ(o.vcam->frames, r.toVcam ? 1 : 0);
    EXPECT_EQ(o.stream->frames, r.toStream ? 1 : 0);
    for (const auto& out : {o.take, o.vcam, o.stream}) {
      if (out->frames > 0) {
        EXPECT_EQ(out->lastTime, 42);
      }
    }
    o.null->stop();  // delivers what it queued
    EXPECT_EQ(o.null->deliveredFrames(), 1);
  }
}

TEST(ProgramFanOut, ANameIsReplacedInItsPlaceOrTakenOutAndAMissingOneGetsNothing) {
  ProgramFanOut list;
  Outputs o;
  o.addTo(list);
  EXPECT_EQ(list.output(ProgramOutputName::stream), o.stream);
  auto other = std::make_shared<CountingOutput>();
  list.set(ProgramOutputName::stream, OutputRule::stream, other);
  list.set(ProgramOutputName::virtualCamera, OutputRule::virtualCamera, nullptr);
  EXPECT_EQ(list.output(ProgramOutputName::stream), other);
  EXPECT_EQ(list.output(ProgramOutputName::virtualCamera), nullptr);

  list.deliver(PixelBuffer::make(8, 8), 1, ProgramRoute{true, false, true, true});
  EXPECT_EQ(other->frames, 1);
  EXPECT_EQ(o.stream->frames, 0) << "the replaced stream output still got the frame";
  EXPECT_EQ(o.vcam->frames, 0) << "the removed virtual camera still got the frame";
  EXPECT_EQ(o.take->frames, 1);
}

TEST(ProgramFanOut, DropsListTheOutputsThatDroppedInListOrder) {
  ProgramFanOut list;
  // Previews drop exactly: every frame nobody took before the next is replaced.
  auto preview = std::make_shared<PreviewOutput>();
  auto stream = std::make_shared<PreviewOutput>();
  auto keeps = std::make_shared<CountingOutput>();
  list.set(ProgramOutputName::preview, OutputRule::always, preview);
  list.set(ProgramOutputName::takeProgram, OutputRule::always, keeps);
  list.set(ProgramOutputName::stream, OutputRule::stream, stream);
  EXPECT_TRUE(list.drops().empty());

  for (int64_t t = 1; t <= 5; ++t) list.deliver(PixelBuffer::make(8, 8), t, ProgramRoute{.streaming = true});
  EXPECT_EQ(list.drops(), (std::vector<OutputDrops>{{ProgramOutputName::preview, 4}, {ProgramOutputName::stream, 4}}));
  preview->latestFrame();
  for (int64_t t = 6; t <= 7; ++t) list.deliver(PixelBuffer::make(8, 8), t, ProgramRoute{});
  EXPECT_EQ(list.drops(), (std::vector<OutputDrops>{{ProgramOutputName::preview, 5}, {ProgramOutputName::stream, 4}}))
      << "a taken frame is no drop; the stream that is off drops nothing more";
  EXPECT_EQ(keeps->frames, 7);
}

TEST(ProgramFanOut, TheStageScaledForAViewKeepsItsAspectAndNeverGrows) {
  struct Row {
    Size stage, wanted, expected;
  };
  const Row rows[] = {
      {{1920, 1080}, {640, 360}, {640, 360}},
      {{1920, 1080}, {640, 1000}, {640, 360}},    // the width limits the fit
      {{1920, 1080}, {2000, 300}, {534, 300}},    // the height does; 533.3 rounded up
      {{1920, 1080}, {1920, 1080}, {1920, 1080}},
      {{1920, 1080}, {3840, 2160}, {1920, 1080}},  // never above the stage
      {{1080, 1920}, {300, 300}, {169, 300}},
      {{1920, 1080}, {1, 1}, {1, 1}},
      {{0, 0}, {640, 360}, {0, 0}},  // an empty stage stays as it is
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.stage.width << "x" << r.stage.height << " for " << r.wanted.width << "x"
                                    << r.wanted.height);
    EXPECT_EQ(stageScaledFor(r.stage, r.wanted), r.expected);
  }
}

TEST(ProgramFanOut, TheFrameIsSmallOnlyWhileEveryOutputItReachesWantsItSmall) {
  const Size stage{1920, 1080};
  ProgramFanOut list;
  Outputs o;
  o.addTo(list);
  list.set(QStringLiteral("null"), OutputRule::always, nullptr);
  EXPECT_EQ(list.pictureSize(ProgramRoute{}, stage), stage) << "a preview that never said its size";
  o.preview->setViewSize(Size{480, 400});
  struct Row {
    ProgramRoute route;
    bool small;
  };
  const Row rows[] = {
      {ProgramRoute{}, true},
      {ProgramRoute{.recording = true}, false},
      {ProgramRoute{.recording = true, .playingIntoCall = true}, true},  // the take gets nothing then
      {ProgramRoute{.virtualCameraOn = true}, false},
      {ProgramRoute{.streaming = true}, false},
      {ProgramRoute{.playingIntoCall = true}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "recording " << r.route.recording << " playing " << r.route.playingIntoCall
                                    << " vcam " << r.route.virtualCameraOn << " streaming " << r.route.streaming);
    EXPECT_EQ(list.pictureSize(r.route, stage), (r.small ? Size{480, 270} : stage));
  }

  // A second output that also wants a small picture: the larger of the two.
  auto view = std::make_shared<PreviewOutput>();
  view->setViewSize(Size{960, 2000});
  list.set(QStringLiteral("second view"), OutputRule::always, view);
  EXPECT_EQ(list.pictureSize(ProgramRoute{}, stage), (Size{960, 540}));
  // One that wants the whole stage wins over both.
  list.set(QStringLiteral("null"), OutputRule::always, o.null);
  EXPECT_EQ(list.pictureSize(ProgramRoute{}, stage), stage);
  list.set(QStringLiteral("null"), OutputRule::always, nullptr);
  o.preview->setViewSize(std::nullopt);
  EXPECT_EQ(list.pictureSize(ProgramRoute{}, stage), stage) << "the preview forgot its size";
}

}  // namespace
