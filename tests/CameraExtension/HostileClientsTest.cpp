// The real daemon against clients of the same user that misbehave, each for a
// minute: another program saying Hello while the application sends, sixteen
// connections that never say anything, and a sender flooding frames. The
// application's frames keep going out, no second holds more than 30 frames,
// and the daemon's memory and log stay flat.

#include "DaemonHarness.h"
#include "WireClient.h"
#include "imaging/Imaging.h"
#include "outputs/VirtualCameraSink.h"
#include "platform/HostClock.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

constexpr int64_t second = 1'000'000'000;
constexpr auto soakLength = 60s;
constexpr auto warmUp = 5s;

uint64_t digestOf(const PixelBuffer& frame) {
  std::vector<uint8_t> packed(size_t(frame.width()) * 4 * size_t(frame.height()));
  for (int y = 0; y < frame.height(); ++y)
    std::memcpy(packed.data() + size_t(y) * size_t(frame.width()) * 4, frame.row(y), size_t(frame.width()) * 4);
  return frameDigest(packed.data(), packed.size());
}

// Six pictures of one colour each, so every outgoing frame says whose it is.
std::vector<PixelBuffer> pictures(uint32_t base) {
  std::vector<PixelBuffer> frames;
  for (uint32_t i = 0; i < 6; ++i) {
    PixelBuffer frame = PixelBuffer::make(vcam::frameWidth, vcam::frameHeight);
    fill(frame, 0xFF000000u | (base + i * 0x101010u));
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The application's own sink, fed 30 pictures a second from its own thread as
// the render tick would.
class ApplicationFeed {
 public:
  explicit ApplicationFeed(const std::string& socketPath) : sink_(socketPath), frames_(pictures(0x203040)) {
    for (const PixelBuffer& frame : frames_) digests_.insert(digestOf(frame));
  }
  ~ApplicationFeed() { stop(); }

  void start() {
    ASSERT_TRUE(sink_.start());
    going_ = true;
    thread_ = std::thread([this] {
      auto next = std::chrono::steady_clock::now();
      for (size_t i = 0; going_; ++i) {
        sink_.pushFrame(frames_[i % frames_.size()], hostTimeNanos());
        next += std::chrono::nanoseconds(second / 30);
        std::this_thread::sleep_until(next);
      }
    });
  }
  void stop() {
    going_ = false;
    if (thread_.joinable()) thread_.join();
    sink_.stop();
  }

  bool isOurs(uint64_t digest) const { return digests_.count(digest) > 0; }
  const VirtualCameraSink& sink() const { return sink_; }

 private:
  VirtualCameraSink sink_;
  std::vector<PixelBuffer> frames_;
  std::set<uint64_t> digests_;
  std::atomic<bool> going_{false};
  std::thread thread_;
};

// What came out between two times.
struct Figures {
  size_t out = 0;              // every frame
  size_t shown = 0;            // the sender's frames
  size_t fewestShownInASecond = 0;
  size_t mostOutInASecond = 0;  // over any second, not only whole ones
};

Figures figures(const std::vector<OutgoingFrame>& all, int64_t from, int64_t to,
                const std::function<bool(uint64_t)>& isSenders) {
  std::vector<OutgoingFrame> frames;
  std::copy_if(all.begin(), all.end(), std::back_inserter(frames),
               [&](const OutgoingFrame& f) { return f.hostTimeNanos >= from && f.hostTimeNanos < to; });
  Figures result;
  result.out = frames.size();
  std::vector<size_t> perSecond(size_t((to - from) / second), 0);
  for (const OutgoingFrame& frame : frames) {
    if (!isSenders(frame.digest)) continue;
    ++result.shown;
    const size_t bucket = size_t((frame.hostTimeNanos - from) / second);
    if (bucket < perSecond.size()) ++perSecond[bucket];
  }
  result.fewestShownInASecond = perSecond.empty() ? 0 : *std::min_element(perSecond.begin(), perSecond.end());
  for (size_t first = 0, last = 0; first < frames.size(); ++first) {
    while (last < frames.size() && frames[last].hostTimeNanos < frames[first].hostTimeNanos + second) ++last;
    result.mostOutInASecond = std::max(result.mostOutInASecond, last - first);
  }
  return result;
}

// A minute of `hostile` (run on its own thread until told to stop) after a
// short warm-up; the figures of that minute. `warmingUp` runs on this thread
// once the attack is under way, `halfway` in the middle of the minute.
struct Soak {
  Figures frames;
  int64_t memoryBeforeKiB = 0, memoryAfterKiB = 0;
  int descriptorsBefore = 0, descriptorsAfter = 0;
  size_t logLinesDuring = 0;
};

Soak soak(DaemonHarness& daemon, const std::function<bool(uint64_t)>& isSenders,
          const std::function<void(const std::atomic<bool>&)>& hostile, const std::function<void()>& warmingUp = {},
          const std::function<void()>& halfway = {}) {
  std::atomic<bool> going{true};
  std::thread attacker([&] { hostile(going); });
  std::this_thread::sleep_for(1s);
  if (warmingUp) warmingUp();
  std::this_thread::sleep_for(warmUp);
  Soak result;
  result.memoryBeforeKiB = daemon.residentKiB();
  result.descriptorsBefore = daemon.openDescriptors();
  const size_t logBefore = daemon.logLines();
  const int64_t from = hostTimeNanos();
  std::this_thread::sleep_for(soakLength / 2);
  if (halfway) halfway();
  std::this_thread::sleep_for(soakLength / 2);
  const int64_t to = hostTimeNanos();
  result.memoryAfterKiB = daemon.residentKiB();
  result.descriptorsAfter = daemon.openDescriptors();
  result.logLinesDuring = daemon.logLines() - logBefore;
  going = false;
  attacker.join();
  result.frames = figures(daemon.frames(), from, to, isSenders);
  return result;
}

void report(const char* what, const Soak& s) {
  std::printf("  %s: %zu frames out in 60 s, %zu of them the sender's (fewest in a second: %zu), most in any second: "
              "%zu; daemon memory %lld → %lld KiB, descriptors %d → %d; %zu log lines\n",
              what, s.frames.out, s.frames.shown, s.frames.fewestShownInASecond, s.frames.mostOutInASecond,
              static_cast<long long>(s.memoryBeforeKiB), static_cast<long long>(s.memoryAfterKiB), s.descriptorsBefore,
              s.descriptorsAfter, s.logLinesDuring);
}

// What every minute of abuse must leave standing.
void expectSteady(const Soak& s) {
  // 30 a second at best; a busy test machine costs some (a loaded build
  // machine was seen at 20 a second), never a whole second.
  EXPECT_GE(s.frames.shown, size_t(60 * 15)) << "the sender's frames went out too rarely";
  EXPECT_GE(s.frames.fewestShownInASecond, 1u) << "the sender's frames stopped going out";
  // 30 a second; a frame its thread sent late may share a second with 30 others.
  EXPECT_LE(s.frames.out, size_t(60 * 30 + 1));
  EXPECT_LE(s.frames.mostOutInASecond, 31u);
  EXPECT_GT(s.memoryBeforeKiB, 0);
  // A sanitizer's allocator keeps freed memory aside and adds its shadow: the
  // daemon's resident size is weighed in a plain build only.
#if !defined(QV_SANITIZE_ADDRESS) && !defined(QV_SANITIZE_THREAD)
  EXPECT_LE(s.memoryAfterKiB - s.memoryBeforeKiB, 2048) << "the daemon's memory grew";
#endif
  // Each abusive connection is closed, with whatever it passed the daemon.
  EXPECT_LE(s.descriptorsAfter, s.descriptorsBefore + 17) << "descriptors pile up";
  EXPECT_LE(s.logLinesDuring, 3u) << "the daemon's log grew with the abuse";
}

class HostileClients : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(daemon.start());
    daemon.holdReader();
    ASSERT_TRUE(daemon.waitForFrames(1)) << "no placeholder after a reader appeared";
  }

  // Starts the application's feed and waits until its frames go out.
  void startApplication(ApplicationFeed& feed) {
    feed.start();
    ASSERT_TRUE(pollUntil(
        [&] {
          const auto frames = daemon.frames();
          return std::any_of(frames.begin(), frames.end(), [&](const OutgoingFrame& f) { return feed.isOurs(f.digest); });
        },
        10s))
        << "the application's frames never went out";
  }

  DaemonHarness daemon;
};

TEST_F(HostileClients, AnotherProgramSayingHelloIsTurnedAwayWhileTheApplicationSends) {
  ApplicationFeed application(daemon.socketPath());
  startApplication(application);
  std::atomic<int> hellos{0}, turnedAway{0}, accepted{0};
  const Soak s = soak(daemon, [&](uint64_t d) { return application.isOurs(d); }, [&](const std::atomic<bool>& going) {
    while (going) {
      WireClient other;
      if (!other.connect(daemon.socketPath())) continue;
      ++hellos;
      if (other.hello()) ++accepted;
      if (other.turnedAway()) ++turnedAway;
      std::this_thread::sleep_for(10ms);
    }
  });
  report("a second Hello", s);
  std::printf("  %d Hellos from another program, %d turned away, %d accepted\n", hellos.load(), turnedAway.load(),
              accepted.load());
  expectSteady(s);
  EXPECT_GT(hellos.load(), 1000);
  EXPECT_EQ(accepted.load(), 0);
  EXPECT_EQ(turnedAway.load(), hellos.load()) << "every other sender is told why";
  EXPECT_EQ(application.sink().refusedConnections(), 0);
  EXPECT_EQ(application.sink().lostConnections(), 0);
}

TEST_F(HostileClients, SixteenSilentConnectionsCantLockTheApplicationOut) {
  std::atomic<int> opened{0}, droppedByDaemon{0};
  ApplicationFeed application(daemon.socketPath());
  const Soak s = soak(
      daemon, [&](uint64_t d) { return application.isOurs(d); },
      [&](const std::atomic<bool>& going) {
        // Every place the daemon has, taken again as soon as it is given back.
        std::vector<std::unique_ptr<WireClient>> silent(16);
        while (going) {
          for (auto& client : silent) {
            if (client && !client->closedByDaemon(0ms)) continue;
            if (client) ++droppedByDaemon;
            client = std::make_unique<WireClient>();
            if (client->connect(daemon.socketPath())) ++opened;
          }
          std::this_thread::sleep_for(20ms);
        }
      },
      [&] { startApplication(application); },
      [&] {
        // The user switches the camera off and on again while the places are taken.
        application.stop();
        application.start();
      });
  report("16 silent connections", s);
  std::printf("  %d silent connections opened, %d of them dropped by the daemon; the application connected %lld times\n",
              opened.load(), droppedByDaemon.load(), static_cast<long long>(application.sink().connectionAttempts()));
  expectSteady(s);
  EXPECT_GE(droppedByDaemon.load(), 16 * 25) << "silent connections are dropped within about 2 s";
  EXPECT_EQ(application.sink().connectionAttempts(), 2) << "each start connected at the first attempt";
  EXPECT_EQ(application.sink().lostConnections(), 0);
}

TEST_F(HostileClients, AFloodingSenderGetsNoMoreThanThirtyFramesASecond) {
  const std::vector<PixelBuffer> flood = pictures(0x405060);
  std::set<uint64_t> floodDigests;
  std::vector<std::vector<uint8_t>> packed;
  for (const PixelBuffer& frame : flood) {
    floodDigests.insert(digestOf(frame));
    packed.emplace_back(vcam::frameBytes);
    for (int y = 0; y < frame.height(); ++y)
      std::memcpy(packed.back().data() + size_t(y) * vcam::frameBytesPerRow, frame.row(y), vcam::frameBytesPerRow);
  }
  std::atomic<int64_t> sent{0}, questions{0}, answers{0};
  const Soak s = soak(daemon, [&](uint64_t d) { return floodDigests.count(d) > 0; }, [&](const std::atomic<bool>& going) {
    // Status questions as fast as they are answered, on connections of their own.
    std::thread asker([&] {
      while (going) {
        WireClient asking;
        if (!asking.connect(daemon.socketPath())) continue;
        ++questions;
        if (asking.query()) ++answers;
      }
    });
    WireClient sender;
    const bool greeted = sender.connect(daemon.socketPath()) && sender.hello(vcam::maxSlotCount).has_value();
    EXPECT_TRUE(greeted);
    for (size_t i = 0; greeted && going; ++i) {
      if (sender.sendFrame(packed[i % packed.size()].data(), hostTimeNanos()))
        ++sent;
      else
        std::this_thread::sleep_for(200us);  // every slot is still the daemon's
    }
    asker.join();
  });
  report("a flooding sender", s);
  std::printf("  the sender handed over %lld frames (%.0f a second); %lld status questions, %lld answered\n",
              static_cast<long long>(sent.load()), double(sent.load()) / (60.0 + 6.0),
              static_cast<long long>(questions.load()), static_cast<long long>(answers.load()));
  expectSteady(s);
  EXPECT_GT(sent.load(), 66 * 60) << "the flood was no flood";
  EXPECT_EQ(answers.load(), questions.load());
  // Only the sender's frames, and the placeholder where a busy machine held
  // them back for more than half a second.
  EXPECT_LE(s.frames.out - s.frames.shown, 30u) << "the sender's frames didn't go out";
}

// The application is the one turned away while another program holds the
// camera: its sink knows it, and takes the camera once the other one leaves.
TEST_F(HostileClients, TheApplicationLearnsTheCameraIsTakenAndGetsItWhenTheOtherLeaves) {
  auto other = std::make_unique<WireClient>();
  ASSERT_TRUE(other->connect(daemon.socketPath()));
  ASSERT_TRUE(other->hello());
  ApplicationFeed application(daemon.socketPath());
  application.start();
  ASSERT_TRUE(pollUntil([&] { return application.sink().isRefused(); }, 10s));
  EXPECT_GE(application.sink().refusedConnections(), 1);
  std::this_thread::sleep_for(3s);
  const auto frames = daemon.frames();
  EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [&](const OutgoingFrame& f) { return application.isOurs(f.digest); }));

  other.reset();
  const int64_t left = hostTimeNanos();
  ASSERT_TRUE(pollUntil(
      [&] {
        const auto now = daemon.frames();
        return std::any_of(now.begin(), now.end(), [&](const OutgoingFrame& f) { return application.isOurs(f.digest); });
      },
      10s))
      << "the application never took the free camera";
  std::printf("  the application's frames went out %.1f s after the other sender left\n",
              double(hostTimeNanos() - left) / second);
  // The sink reads the daemon's welcome with its next frame.
  EXPECT_TRUE(pollUntil([&] { return !application.sink().isRefused(); }, 2s));
  EXPECT_TRUE(application.sink().isConnected());
}

}  // namespace
}  // namespace qv::test
