#include "outputs/PreviewOutput.h"
#include "outputs/QueuedOutput.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <future>
#include <mutex>
#include <vector>

using namespace qv;

namespace {

// An output whose delivery waits until the test opens its gate.
class GatedOutput : public QueuedOutput {
 public:
  explicit GatedOutput(Limits limits) : QueuedOutput(QStringLiteral("gated.output"), limits) {}
  ~GatedOutput() override {
    openGate();
    stop();
  }
  void openGate() {
    std::call_once(opened_, [this] { gate_.set_value(); });
  }
  std::vector<int64_t> times() {
    std::lock_guard lock(mutex_);
    return times_;
  }
  int64_t audioFrames() {
    std::lock_guard lock(mutex_);
    return audioFrames_;
  }
  bool failOpen = false;

 protected:
  bool open() override { return !failOpen; }
  void deliverFrame(const PixelBuffer&, int64_t t) override {
    gateOpen_.wait();
    std::lock_guard lock(mutex_);
    times_.push_back(t);
  }
  void deliverAudio(const AudioSamples& s) override {
    std::lock_guard lock(mutex_);
    audioFrames_ += static_cast<int64_t>(s.frameCount());
  }

 private:
  std::promise<void> gate_;
  std::shared_future<void> gateOpen_ = gate_.get_future().share();
  std::once_flag opened_;
  std::mutex mutex_;
  std::vector<int64_t> times_;
  int64_t audioFrames_ = 0;
};

PixelBuffer frame() { return PixelBuffer::make(4, 4); }

}  // namespace

TEST(QueuedOutput, AFullQueueDropsTheNewestAndNeverBlocks) {
  GatedOutput out({.frames = 3, .audioBuffers = 8});
  ASSERT_TRUE(out.start());
  // The first frame is taken by the worker and held at the gate; three more fill the queue.
  for (int64_t t = 1; t <= 10; ++t) out.pushFrame(frame(), t);
  out.openGate();
  out.stop();
  const auto times = out.times();
  ASSERT_GE(times.size(), 3u);
  ASSERT_LE(times.size(), 4u);
  // The oldest are kept, in order. Whether the worker took the first frame
  // before the queue filled decides only which later frame found room.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(times[i], static_cast<int64_t>(i) + 1);
  EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
  EXPECT_EQ(out.droppedCount(), 10 - static_cast<int64_t>(times.size()));
}

TEST(QueuedOutput, StopDeliversWhatIsQueuedAndRefusesWhatComesAfter) {
  GatedOutput out({});
  ASSERT_TRUE(out.start());
  out.openGate();
  out.pushFrame(frame(), 7);
  out.pushAudio(AudioSamples{std::vector<float>(480), 48000, 1, 7});
  out.stop();
  out.pushFrame(frame(), 8);
  EXPECT_EQ(out.times(), std::vector<int64_t>{7});
  EXPECT_EQ(out.audioFrames(), 480);
  EXPECT_EQ(out.droppedCount(), 0);
  EXPECT_EQ(out.deliveredFrames(), 1);
}

TEST(QueuedOutput, AnOutputThatCannotOpenDoesNotStart) {
  GatedOutput out({});
  out.failOpen = true;
  EXPECT_FALSE(out.start());
  out.pushFrame(frame(), 1);
  EXPECT_TRUE(out.times().empty());
  out.failOpen = false;
  EXPECT_TRUE(out.start());  // a later start may succeed
}

TEST(PreviewOutput, TheNewestFrameWinsAndWakesTheViewerOnce) {
  PreviewOutput preview;
  int wakes = 0;
  preview.setOnFrame([&] { ++wakes; });
  const PixelBuffer a = frame(), b = frame(), c = frame();
  preview.pushFrame(a, 1);
  preview.pushFrame(b, 2);
  preview.pushFrame(c, 3);
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(preview.droppedCount(), 2);
  const auto shown = preview.latestFrame();
  EXPECT_TRUE(shown.frame == c);
  EXPECT_EQ(shown.hostTimeNanos, 3);
  EXPECT_EQ(shown.sequence, 3u);
  preview.pushFrame(a, 4);
  EXPECT_EQ(wakes, 2);
  preview.stop();
  preview.pushFrame(b, 5);
  EXPECT_TRUE(preview.latestFrame().frame.isNull());
}
