// The sink's delivery to the camera daemon, against a stand-in that speaks the
// daemon's wire: connection attempts and their spacing, the frame spacing, a
// daemon that restarts, and frames dropped rather than waited for.

#include "imaging/Imaging.h"
#include "outputs/VirtualCameraSink.h"
#include "support/TestSupport.h"
#include "support/VirtualCameraPeer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

constexpr int64_t second = 1'000'000'000;

class VirtualCameraSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    frame_ = PixelBuffer::make(1920, 1080);
    fill(frame_, 0xFF336699u);
  }

  std::string socket() const { return dir_.filePath(QStringLiteral("camera.sock")).toStdString(); }

  // Pushes one frame at `seconds` and waits until the worker has dealt with it.
  void push(VirtualCameraSink& sink, double seconds) {
    const int64_t before = sink.deliveredFrames();
    sink.pushFrame(frame_, int64_t(seconds * double(second)));
    ASSERT_TRUE(pollUntil([&] { return sink.deliveredFrames() > before; }));
  }

  QTemporaryDir dir_;
  PixelBuffer frame_;
};

TEST_F(VirtualCameraSinkTest, WithoutTheDaemonAttemptsAreSpacedByMoreThanTwoSeconds) {
  VirtualCameraSink sink(socket());
  ASSERT_TRUE(sink.start());
  struct Step {
    double at;
    int64_t attempts;
  };
  // The first attempt is due at once (the last one is at 0); then strictly more than 2 s apart.
  for (const Step step : {Step{10.0, 1}, Step{10.5, 1}, Step{12.0, 1}, Step{12.01, 2}, Step{13.5, 2}, Step{14.02, 3}}) {
    SCOPED_TRACE(step.at);
    push(sink, step.at);
    EXPECT_EQ(sink.connectionAttempts(), step.attempts);
    EXPECT_FALSE(sink.isConnected());
  }
  EXPECT_EQ(sink.sentFrames(), 0);
}

TEST_F(VirtualCameraSinkTest, FramesReachTheDaemonNoCloserThanTheMinimumInterval) {
  VirtualCameraPeer peer(socket());
  VirtualCameraSink sink(socket());
  ASSERT_TRUE(sink.start());
  // 10.02 comes too soon after 10.0; 10.03 is 0.03 s after it and goes.
  for (double t : {10.0, 10.02, 10.03, 10.05, 10.07}) push(sink, t);
  EXPECT_TRUE(sink.isConnected());
  EXPECT_EQ(sink.connectionAttempts(), 1);
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 3; }));
  EXPECT_EQ(sink.sentFrames(), 3);
  EXPECT_EQ(peer.lastFrameTime(), int64_t(10.07 * double(second)));
  EXPECT_EQ(peer.lastFramePixel(0, 0), 0xFF336699u);
  EXPECT_EQ(peer.lastFramePixel(1919, 1079), 0xFF336699u);
  EXPECT_EQ(sink.droppedCount(), 0);
}

TEST_F(VirtualCameraSinkTest, TheFramingChosenIsWhatTheDaemonGets) {
  VirtualCameraPeer peer(socket());
  VirtualCameraSink sink(socket());
  sink.setFraming({VirtualCameraFit::center43, 0, 0});
  ASSERT_TRUE(sink.start());
  push(sink, 10.0);
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 1; }));
  EXPECT_EQ(peer.lastFramePixel(960, 540), 0xFF336699u);
  EXPECT_NE(peer.lastFramePixel(960, 20), 0xFF336699u);  // above the fitted frame: the darkened copy
}

TEST_F(VirtualCameraSinkTest, ADaemonThatRestartsIsNoticedAndReconnected) {
  VirtualCameraPeer peer(socket());
  VirtualCameraSink sink(socket());
  ASSERT_TRUE(sink.start());
  push(sink, 10.0);
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 1; }));

  peer.stop();
  // The closed connection is noticed at the next frame, even one too early to
  // be sent; the next attempt waits for more than 2 s after the last one.
  push(sink, 10.01);
  EXPECT_EQ(sink.lostConnections(), 1);
  EXPECT_FALSE(sink.isConnected());
  push(sink, 10.1);
  EXPECT_EQ(sink.lostConnections(), 1);
  EXPECT_FALSE(sink.isConnected());
  EXPECT_EQ(sink.connectionAttempts(), 1);

  ASSERT_TRUE(peer.start());
  push(sink, 11.0);
  EXPECT_FALSE(sink.isConnected());
  push(sink, 12.2);
  EXPECT_TRUE(sink.isConnected());
  EXPECT_EQ(sink.connectionAttempts(), 2);
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 2; }));
  EXPECT_EQ(peer.senders(), 2);
  EXPECT_EQ(peer.lastFrameTime(), int64_t(12.2 * double(second)));
}

TEST_F(VirtualCameraSinkTest, WithEverySlotHeldAFrameIsDroppedAndTheNextOneGoes) {
  VirtualCameraPeer peer(socket());
  peer.setHoldReleases(true);
  VirtualCameraSink sink(socket());
  ASSERT_TRUE(sink.start());
  for (double t : {10.0, 10.04, 10.08}) push(sink, t);
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 3; }));
  push(sink, 10.12);
  EXPECT_EQ(sink.droppedCount(), 1);
  EXPECT_EQ(sink.sentFrames(), 3);

  peer.releaseHeld();
  // Released slots arrive over the socket; the first frame after them goes.
  // Its time is only 0.01 s after the dropped one: the drop left the last sent time alone.
  double t = 10.13;
  ASSERT_TRUE(pollUntil([&] {
    push(sink, t);
    t += 0.04;
    return sink.sentFrames() == 4;
  }));
  ASSERT_TRUE(pollUntil([&] { return peer.frames() == 4; }));
}

TEST_F(VirtualCameraSinkTest, PushingFasterThanTheWorkerDropsInsteadOfWaiting) {
  VirtualCameraPeer peer(socket());
  VirtualCameraSink sink(socket());
  sink.setFraming({VirtualCameraFit::center43, 0.1, 0.1});
  ASSERT_TRUE(sink.start());
  // Every push returns at once; a worker busy fitting can take two at most.
  for (int i = 0; i < 40; ++i) sink.pushFrame(frame_, 10 * second + i * second / 10);
  EXPECT_GT(sink.droppedCount(), 0);
  // Every push was either taken by the worker or dropped from the queue.
  ASSERT_TRUE(pollUntil([&] { return sink.deliveredFrames() + sink.QueuedOutput::droppedCount() == 40; }));
  EXPECT_LT(sink.deliveredFrames(), 40);
  // What the worker sent reached the daemon (read while the sink still runs: a
  // socket closed with unread replies resets the connection, and the peer may
  // lose the messages it had not read yet).
  EXPECT_GT(sink.sentFrames(), 0);
  EXPECT_TRUE(pollUntil([&] { return peer.frames() == sink.sentFrames(); }));
  sink.stop();
}

TEST_F(VirtualCameraSinkTest, TheDeviceLookupsAskTheDaemon) {
  EXPECT_FALSE(VirtualCameraSink::findDevice(socket()));
  EXPECT_EQ(VirtualCameraSink::readerCount(socket()), 0u);
  VirtualCameraPeer peer(socket());
  EXPECT_TRUE(VirtualCameraSink::findDevice(socket()));
  EXPECT_EQ(VirtualCameraSink::readerCount(socket()), 0u);
  peer.setReaders(2);
  EXPECT_EQ(VirtualCameraSink::readerCount(socket()), 2u);
  peer.stop();
  EXPECT_FALSE(VirtualCameraSink::findDevice(socket()));
}

}  // namespace
}  // namespace qv::test
