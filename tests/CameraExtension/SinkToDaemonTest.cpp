// The application's virtual-camera sink against the real camera daemon: the
// picture the sink hands over is the one the camera shows, byte for byte, and
// a daemon that restarts while the camera is on is found again.

#include "DaemonHarness.h"
#include "imaging/Imaging.h"
#include "outputs/VirtualCameraSink.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

uint64_t digestOf(const PixelBuffer& frame) {
  std::vector<uint8_t> packed(size_t(frame.width()) * 4 * size_t(frame.height()));
  for (int y = 0; y < frame.height(); ++y)
    std::memcpy(packed.data() + size_t(y) * size_t(frame.width()) * 4, frame.row(y), size_t(frame.width()) * 4);
  return frameDigest(packed.data(), packed.size());
}

size_t countFrom(const DaemonHarness& daemon, size_t from, uint64_t digest) {
  const std::vector<OutgoingFrame> frames = daemon.frames();
  size_t count = 0;
  for (size_t i = from; i < frames.size(); ++i) count += frames[i].digest == digest;
  return count;
}

TEST(SinkToDaemon, TheSinksPictureIsWhatTheCameraShowsAndARestartedDaemonIsFoundAgain) {
  DaemonHarness daemon;
  ASSERT_TRUE(daemon.start());
  daemon.holdReader();
  ASSERT_TRUE(daemon.waitForFrames(1)) << "no placeholder after a reader appeared";
  EXPECT_EQ(VirtualCameraSink::readerCount(daemon.socketPath()), 1u);

  PixelBuffer frame = PixelBuffer::make(1920, 1080);
  fill(frame, 0xFF336699u);
  const uint64_t shown = digestOf(frame);
  VirtualCameraSink sink(daemon.socketPath());
  ASSERT_TRUE(sink.start());
  // The sink's clock is the frames' own time: 30 frames a second from 10 s on.
  double t = 10.0;
  const auto sendFor = [&](double seconds) {
    for (const double end = t + seconds; t < end; t += 1.0 / 30) {
      sink.pushFrame(frame, int64_t(t * 1e9));
      std::this_thread::sleep_for(33ms);
    }
  };

  sendFor(1.0);
  EXPECT_TRUE(pollUntil([&] { return countFrom(daemon, 0, shown) >= 10; }))
      << "the program's frames never reached the camera";

  ASSERT_TRUE(daemon.restartDaemon());
  const size_t afterRestart = daemon.frameCount();
  // More than the 2 s between connection attempts.
  sendFor(3.0);
  EXPECT_TRUE(pollUntil([&] { return countFrom(daemon, afterRestart, shown) >= 5; }))
      << "no program frame reached the restarted daemon";
  EXPECT_GE(sink.lostConnections(), 1);
  EXPECT_TRUE(sink.isConnected());
  sink.stop();
}

}  // namespace
}  // namespace qv::test
