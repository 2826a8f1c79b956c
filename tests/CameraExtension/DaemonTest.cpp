// The real daemon process with its test output: what call applications would
// read, frame by frame, before conversion.

#include "DaemonHarness.h"
#include "SlateCheck.h"
#include "support/TestSupport.h"
#include "WireClient.h"
#include "platform/HostClock.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <thread>

namespace qv::test {
namespace {

using namespace std::chrono_literals;
using vcam::frameBytes;

constexpr int64_t second = 1'000'000'000;

// A frame no other frame equals: its number in the first bytes, a pattern after.
std::vector<uint8_t> patternFrame(uint32_t number) {
  std::vector<uint8_t> frame(frameBytes);
  auto* words = reinterpret_cast<uint32_t*>(frame.data());
  for (size_t i = 0; i < frame.size() / 4; ++i) words[i] = 0xFF000000u | uint32_t(i * 2654435761u + number * 40503u);
  words[0] = number;
  return frame;
}

// Sends `count` frames, one every 34 ms (a little slower than the camera's 30 a
// second, so none has to wait for its turn); returns the digests of those
// sent, by sending order.
std::vector<uint64_t> sendEvery34ms(WireClient& client, uint32_t firstNumber, int count) {
  std::vector<uint64_t> sent;
  auto next = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) {
    const std::vector<uint8_t> frame = patternFrame(firstNumber + uint32_t(i));
    if (client.sendFrame(frame.data(), hostTimeNanos())) sent.push_back(frameDigest(frame.data(), frame.size()));
    next += 34ms;
    std::this_thread::sleep_until(next);
  }
  return sent;
}

class CameraDaemon : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(daemon.start()); }

  uint64_t slateDigest() {
    const std::vector<uint8_t> first = daemon.firstFrame();
    return frameDigest(first.data(), first.size());
  }

  // Waits until the daemon has seen the reader: the first placeholder is out.
  void startReading() {
    daemon.holdReader();
    ASSERT_TRUE(daemon.waitForFrames(1)) << "no frame after a reader appeared";
  }

  DaemonHarness daemon;
};

TEST_F(CameraDaemon, WithoutTheApplicationReadersGetThePlaceholderThirtyTimesASecond) {
  startReading();
  ASSERT_TRUE(daemon.waitForFrames(80));
  expectSlatePicture(daemon.firstFrame());
  const std::vector<OutgoingFrame> frames = daemon.frames();
  const uint64_t slate = slateDigest();
  for (const OutgoingFrame& frame : frames) ASSERT_EQ(frame.digest, slate) << "every frame is the same placeholder";
  // Frames per second over two whole seconds after the first half second.
  const int64_t from = frames.front().hostTimeNanos + second / 2;
  const auto inWindow = std::count_if(frames.begin(), frames.end(), [&](const OutgoingFrame& frame) {
    return frame.hostTimeNanos >= from && frame.hostTimeNanos < from + 2 * second;
  });
  EXPECT_NEAR(double(inWindow) / 2.0, 30.0, 2.0);
}

TEST_F(CameraDaemon, ApplicationFramesPassThroughUnchangedAndThePlaceholderResumesAfterHalfASecond) {
  startReading();
  WireClient client;
  ASSERT_TRUE(client.connect(daemon.socketPath()));
  const auto status = client.hello();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->readers, 1u);
  ASSERT_TRUE(daemon.waitForFrames(5));
  const uint64_t slate = slateDigest();

  const std::vector<uint64_t> firstRun = sendEvery34ms(client, 1, 45);
  std::this_thread::sleep_for(1000ms);  // the application pauses
  const std::vector<uint64_t> secondRun = sendEvery34ms(client, 1000, 20);
  std::this_thread::sleep_for(200ms);
  ASSERT_EQ(firstRun.size(), 45u) << "the daemon released its slots in time";

  std::map<uint64_t, size_t> order;  // digest → sending order over both runs
  for (uint64_t digest : firstRun) order.emplace(digest, order.size());
  for (uint64_t digest : secondRun) order.emplace(digest, order.size());
  const std::vector<OutgoingFrame> frames = daemon.frames();

  // The outgoing frames: placeholders, the first run, placeholders, the second run.
  std::vector<char> kinds;
  std::vector<int64_t> runEnds;
  long lastOrder = -1;
  size_t passed = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto sent = order.find(frames[i].digest);
    if (sent == order.end()) {
      ASSERT_EQ(frames[i].digest, slate) << "frame " << i << " is neither the placeholder nor one that was sent";
      if (kinds.empty() || kinds.back() != 's') kinds.push_back('s');
      continue;
    }
    EXPECT_GT(long(sent->second), lastOrder) << "frames came out of order";
    lastOrder = long(sent->second);
    ++passed;
    if (kinds.empty() || kinds.back() != 'f') {
      kinds.push_back('f');
      runEnds.push_back(0);
    }
    runEnds.back() = frames[i].hostTimeNanos;
    // The placeholder resumes at the first tick more than half a second after
    // the last application frame, not earlier.
    if (i + 1 < frames.size() && frames[i + 1].digest == slate) {
      const double gap = double(frames[i + 1].hostTimeNanos - frames[i].hostTimeNanos) / second;
      EXPECT_GE(gap, 0.49);
      EXPECT_LE(gap, 0.60);
    }
  }
  EXPECT_EQ(std::string(kinds.begin(), kinds.end()), "sfsf")
      << "no placeholder among the application's frames, and one between the two runs";
  // A frame that comes while the one before it still waits for its turn (the
  // camera keeps 1/30 s between frames) replaces it: on a busy machine a few do.
  EXPECT_GE(passed, size_t(55)) << "most of the 65 frames went out";
}

TEST_F(CameraDaemon, ThePlaceholderReturnsAtTheNextTickWhenTheApplicationDisconnects) {
  startReading();
  auto client = std::make_unique<WireClient>();
  ASSERT_TRUE(client->connect(daemon.socketPath()));
  ASSERT_TRUE(client->hello());
  const std::vector<uint64_t> sent = sendEvery34ms(*client, 1, 10);
  client.reset();
  std::this_thread::sleep_for(300ms);
  const std::vector<OutgoingFrame> frames = daemon.frames();
  const auto last = std::find_if(frames.rbegin(), frames.rend(), [&](const OutgoingFrame& frame) {
    return std::find(sent.begin(), sent.end(), frame.digest) != sent.end();
  });
  ASSERT_NE(last, frames.rend());
  ASSERT_NE(last, frames.rbegin()) << "no placeholder after the application left";
  const OutgoingFrame& next = *(last - 1);
  EXPECT_EQ(next.digest, slateDigest());
  EXPECT_LT(next.hostTimeNanos - last->hostTimeNanos, second / 10);
}

// The application's last frame may still wait for its turn when it leaves: once
// the placeholder is out, that frame must not follow it (a call would show the
// program again for a moment after the user's Off).
TEST_F(CameraDaemon, NoFrameOfAnApplicationThatLeftFollowsThePlaceholder) {
  startReading();
  const uint64_t slate = slateDigest();
  std::vector<std::vector<uint64_t>> rounds;
  for (uint32_t round = 0; round < 12; ++round) {
    auto client = std::make_unique<WireClient>();
    ASSERT_TRUE(client->connect(daemon.socketPath()));
    ASSERT_TRUE(client->hello());
    std::vector<uint64_t> sent = sendEvery34ms(*client, 1000 * (round + 1), 3);
    // Two more at once: the second waits behind the first when the client leaves.
    for (uint32_t n = 0; n < 2; ++n) {
      const std::vector<uint8_t> frame = patternFrame(1000 * (round + 1) + 100 + n);
      if (client->sendFrame(frame.data(), hostTimeNanos())) sent.push_back(frameDigest(frame.data(), frame.size()));
    }
    client.reset();
    std::this_thread::sleep_for(150ms);
    rounds.push_back(sent);
  }
  const std::vector<OutgoingFrame> frames = daemon.frames();
  for (size_t round = 0; round < rounds.size(); ++round) {
    const auto ofRound = [&](const OutgoingFrame& f) {
      return std::find(rounds[round].begin(), rounds[round].end(), f.digest) != rounds[round].end();
    };
    const auto first = std::find_if(frames.begin(), frames.end(), ofRound);
    if (first == frames.end()) continue;
    const auto slateAfter = std::find_if(first, frames.end(), [&](const OutgoingFrame& f) { return f.digest == slate; });
    EXPECT_EQ(std::find_if(slateAfter, frames.end(), ofRound), frames.end())
        << "round " << round << ": a frame of the application that left came after the placeholder";
  }
}

TEST_F(CameraDaemon, TheFirstSenderKeepsTheCameraAndALaterOneIsTurnedAway) {
  startReading();
  WireClient first, later;
  ASSERT_TRUE(first.connect(daemon.socketPath()));
  ASSERT_TRUE(first.hello());
  ASSERT_TRUE(later.connect(daemon.socketPath()));
  EXPECT_FALSE(later.hello());
  EXPECT_TRUE(later.turnedAway()) << "the later sender is told why";
  EXPECT_TRUE(later.closedByDaemon(3s));

  const std::vector<uint64_t> shown = sendEvery34ms(first, 100, 10);
  // The later sender leaving changes nothing for the first.
  later.disconnect();
  const std::vector<uint64_t> stillShown = sendEvery34ms(first, 200, 10);
  // Once the first has left, the camera is free for another.
  first.disconnect();
  ASSERT_TRUE(later.connect(daemon.socketPath()));
  ASSERT_TRUE(later.hello());
  const std::vector<uint64_t> next = sendEvery34ms(later, 300, 10);
  std::this_thread::sleep_for(200ms);

  const auto outgoing = [&](const std::vector<uint64_t>& digests) {
    const auto frames = daemon.frames();
    return std::count_if(frames.begin(), frames.end(), [&](const OutgoingFrame& frame) {
      return std::find(digests.begin(), digests.end(), frame.digest) != digests.end();
    });
  };
  // Most of each ten; a busy machine costs a few (see above).
  EXPECT_GE(outgoing(shown), 5);
  EXPECT_GE(outgoing(stillShown), 5);
  EXPECT_GE(outgoing(next), 5);
}

TEST_F(CameraDaemon, NothingIsWrittenWhileNoProgramReadsTheCamera) {
  WireClient client;
  ASSERT_TRUE(client.connect(daemon.socketPath()));
  const auto status = client.hello();
  ASSERT_TRUE(status);
  EXPECT_EQ(status->readers, 0u);
  sendEvery34ms(client, 1, 30);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(daemon.frameCount(), 0u);

  daemon.holdReader();
  EXPECT_TRUE(pollUntil([&] { return client.pump(), client.readers() == 1u; })) << "status on the reader's arrival";
  ASSERT_TRUE(daemon.waitForFrames(3));

  daemon.releaseReader();
  EXPECT_TRUE(pollUntil([&] { return client.pump(), client.readers() == 0u; })) << "status on the reader's departure";
  std::this_thread::sleep_for(100ms);
  const size_t before = daemon.frameCount();
  sendEvery34ms(client, 100, 20);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(daemon.frameCount(), before);
}

TEST_F(CameraDaemon, CountsEachReadingProgramAndSendsOneStreamUntilTheLastLeaves) {
  WireClient client;
  ASSERT_TRUE(client.connect(daemon.socketPath()));
  ASSERT_TRUE(client.hello());
  const auto readersBecome = [&](uint32_t count) { return pollUntil([&] { return client.pump(), client.readers() == count; }); };

  daemon.holdReader();
  ASSERT_TRUE(readersBecome(1));
  // A second program: a child holding the same file open.
  QProcess other;
  other.setStandardInputFile(QString::fromStdString(daemon.folder() + "/readers"));
  other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
  ASSERT_TRUE(other.waitForStarted());
  EXPECT_TRUE(readersBecome(2));

  // Two readers still get one placeholder stream at 30 per second.
  const size_t before = daemon.frameCount();
  std::this_thread::sleep_for(1000ms);
  EXPECT_NEAR(double(daemon.frameCount() - before), 30.0, 3.0);

  daemon.releaseReader();
  EXPECT_TRUE(readersBecome(1));
  const size_t withOne = daemon.frameCount();
  std::this_thread::sleep_for(300ms);
  EXPECT_GT(daemon.frameCount(), withOne) << "one reader left: frames go on";

  other.kill();
  other.waitForFinished();
  EXPECT_TRUE(readersBecome(0));
  std::this_thread::sleep_for(100ms);
  const size_t withNone = daemon.frameCount();
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(daemon.frameCount(), withNone) << "the last reader left: frames stop";
}

TEST_F(CameraDaemon, RefusesAClientOfAnotherUser) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run the client as nobody";
  // Let the other user reach the socket, so that the refusal is the daemon's own.
  ASSERT_EQ(chmod(daemon.socketPath().c_str(), 0666), 0);
  const QString probe = QString::fromStdString(daemon.folder()) + QStringLiteral("/camera_wire_probe");
  ASSERT_TRUE(QFile::copy(QStringLiteral(QV_WIRE_PROBE), probe));
  QFile::setPermissions(probe, QFile::permissions(probe) | QFileDevice::ExeOther | QFileDevice::ReadOther);

  const auto run = [&](const QStringList& prefix, const QString& mode) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(prefix.isEmpty() ? probe : prefix.front(),
                  (prefix.isEmpty() ? QStringList() : prefix.mid(1) + QStringList{probe}) +
                      QStringList{mode, QString::fromStdString(daemon.socketPath())});
    process.waitForFinished(10000);
    return process.exitCode();
  };
  const QStringList asNobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                QStringLiteral("--clear-groups")};
  EXPECT_EQ(run(asNobody, QStringLiteral("query")), 3) << "closed without an answer";
  EXPECT_EQ(run(asNobody, QStringLiteral("hello")), 3) << "closed without an answer";
  EXPECT_EQ(run({}, QStringLiteral("query")), 0) << "the daemon still answers its own user";
}

// Each case breaks the protocol on a connection of its own: the daemon drops
// that connection and carries on serving.
TEST_F(CameraDaemon, DropsAPeerThatBreaksTheProtocolAndKeepsServing) {
  using namespace vcam;
  struct Case {
    const char* name;
    std::function<void(WireClient&)> breakIt;
  };
  const auto memfd = [](int64_t size) {
    const int fd = memfd_create("bad", MFD_CLOEXEC);
    EXPECT_EQ(ftruncate(fd, size), 0);
    return fd;
  };
  const auto sendHello = [](WireClient& c, Hello hello, std::vector<int> fds) {
    c.sendRaw(&hello, sizeof hello, fds);
    for (int fd : fds) close(fd);
  };
  const auto greeted = [](WireClient& c) { ASSERT_TRUE(c.hello()); };
  const Case cases[] = {
      {"wrong magic", [](WireClient& c) { QueryMessage q; q.magic = 0xDEADBEEF; c.sendRaw(&q, sizeof q); }},
      {"short packet", [](WireClient& c) { const uint32_t magic = wireMagic; c.sendRaw(&magic, sizeof magic); }},
      {"oversized packet", [](WireClient& c) { std::vector<uint8_t> big(4096, 0); std::memcpy(big.data(), &wireMagic, 4); c.sendRaw(big.data(), big.size()); }},
      {"unknown type", [](WireClient& c) { QueryMessage q; q.type = MessageType(99); c.sendRaw(&q, sizeof q); }},
      {"the daemon's own status", [](WireClient& c) { StatusMessage s; c.sendRaw(&s, sizeof s); }},
      {"release from the client", [](WireClient& c) { ReleaseMessage r; c.sendRaw(&r, sizeof r); }},
      {"query with a descriptor", [&](WireClient& c) { QueryMessage q; const int fd = memfd(16); c.sendRaw(&q, sizeof q, {fd}); close(fd); }},
      {"hello without memory", [](WireClient& c) { Hello h; c.sendRaw(&h, sizeof h); }},
      {"hello with two descriptors", [&](WireClient& c) { sendHello(c, Hello{}, {memfd(3 * frameBytes), memfd(3 * frameBytes)}); }},
      {"hello of another version", [&](WireClient& c) { Hello h; h.version = 2; sendHello(c, h, {memfd(3 * frameBytes)}); }},
      {"hello without slots", [&](WireClient& c) { Hello h; h.slotCount = 0; sendHello(c, h, {memfd(frameBytes)}); }},
      {"hello with too many slots", [&](WireClient& c) { Hello h; h.slotCount = maxSlotCount + 1; sendHello(c, h, {memfd(frameBytes)}); }},
      {"hello with slots too small for a frame", [&](WireClient& c) { Hello h; h.slotBytes = frameBytes - 1; sendHello(c, h, {memfd(3 * frameBytes)}); }},
      {"hello with memory smaller than its slots", [&](WireClient& c) { sendHello(c, Hello{}, {memfd(3 * frameBytes - 1)}); }},
      {"hello whose slot sizes overflow", [&](WireClient& c) { Hello h; h.slotCount = 8; h.slotBytes = (uint64_t(1) << 61); sendHello(c, h, {memfd(frameBytes)}); }},
      {"hello with a pipe instead of memory", [&](WireClient& c) { int ends[2]; ASSERT_EQ(pipe(ends), 0); close(ends[0]); sendHello(c, Hello{}, {ends[1]}); }},
      {"second hello", [&](WireClient& c) { greeted(c); sendHello(c, Hello{}, {memfd(3 * frameBytes)}); }},
      {"frame before hello", [](WireClient& c) { FrameMessage f; c.sendRaw(&f, sizeof f); }},
      {"frame in a slot that does not exist", [&](WireClient& c) { greeted(c); FrameMessage f; f.slot = defaultSlotCount; c.sendRaw(&f, sizeof f); }},
      {"frame of another size", [&](WireClient& c) { greeted(c); FrameMessage f; f.width = 640; f.height = 480; c.sendRaw(&f, sizeof f); }},
      {"frame of another pixel format", [&](WireClient& c) { greeted(c); FrameMessage f; f.pixelFormat = 0x32315659; c.sendRaw(&f, sizeof f); }},
      {"frame rows too short", [&](WireClient& c) { greeted(c); FrameMessage f; f.bytesPerRow = frameBytesPerRow - 4; c.sendRaw(&f, sizeof f); }},
      {"frame rows beyond the slot", [&](WireClient& c) { greeted(c); FrameMessage f; f.bytesPerRow = frameBytesPerRow + 4; c.sendRaw(&f, sizeof f); }},
      {"memory shrunk after hello", [&](WireClient& c) { greeted(c); ASSERT_EQ(ftruncate(c.memory(), 4096), 0); FrameMessage f; f.slot = 2; c.sendRaw(&f, sizeof f); }},
  };
  startReading();  // frames would be forwarded, so the sink path really runs
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WireClient bad;
    ASSERT_TRUE(bad.connect(daemon.socketPath()));
    c.breakIt(bad);
    EXPECT_TRUE(bad.closedByDaemon()) << "the peer was not dropped";
    WireClient good;
    ASSERT_TRUE(good.connect(daemon.socketPath()));
    EXPECT_TRUE(good.query()) << "the daemon stopped answering";
  }
  // And the sink still works for an honest sender afterwards.
  WireClient honest;
  ASSERT_TRUE(honest.connect(daemon.socketPath()));
  ASSERT_TRUE(honest.hello());
  const std::vector<uint64_t> sent = sendEvery34ms(honest, 7, 5);
  ASSERT_FALSE(sent.empty());
  EXPECT_TRUE(pollUntil([&] {
    const auto frames = daemon.frames();
    return std::any_of(frames.begin(), frames.end(), [&](const OutgoingFrame& f) { return f.digest == sent.back(); });
  }));
}

}  // namespace
}  // namespace qv::test
