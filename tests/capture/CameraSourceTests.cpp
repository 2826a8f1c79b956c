// The camera source over clip-backed cameras: frames on the capture queue, the
// switch confirmation before the new camera's format, the program's own camera
// never listed, error 20 without cameras, masks and faces on their queues.
#include "CameraClips.h"

#include "capture/CameraSource.h"
#include "capture/CaptureQueues.h"
#include "capture/FileCamera.h"

#include <gtest/gtest.h>

#include <mutex>

namespace qv {
namespace {

using namespace std::chrono_literals;

using Cameras = std::vector<std::shared_ptr<CameraDevice>>;

// Gives one BGRA format with a single rate range from 1 up to `maxRate`, and 1/maxRate as its
// frame duration. `clipFormat(320, 180, 60)` covers 1 to 60 frames a second at a duration of {1,
// 60}, so each rate from 24 to 60 that the switch test expects lies inside it.
DeviceFormat clipFormat(int width, int height, int maxRate) {
  return {fourCC('B', 'G', 'R', 'A'), width, height, {{1, double(maxRate), {1, maxRate}}}};
}

// What the callbacks saw, in order, with the thread each ran on.
struct Events {
  // Guards the three vectors below, because the callbacks append on the capture queue while the
  // test thread polls.
  std::mutex mutex;
  std::vector<QString> log;  // "switch", "frame WxH", "mask", "face"
  // Entry i is the thread of `log[i]`; `add` pushes both under one lock, so the two stay the same
  // length.
  std::vector<QString> threads;
  // Holds only events that came with a picture, so once a switch is logged its indexes no longer
  // match those of `log`.
  std::vector<PixelBuffer> frames;

  void add(QString event, const PixelBuffer* frame = nullptr) {
    std::lock_guard lock(mutex);
    log.push_back(std::move(event));
    threads.push_back(test::currentThreadName());
    if (frame) frames.push_back(*frame);
  }
  // Matches the whole string, so "frame 320x240" and "frame 320x180" are counted apart. It takes
  // the mutex itself and must not be called by a thread that already holds it.
  int count(const QString& event) {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count(log.begin(), log.end(), event));
  }
  // Returns a copy, so a test can walk the log with iterators while a running camera goes on
  // appending to the original.
  std::vector<QString> snapshot() {
    std::lock_guard lock(mutex);
    return log;
  }
};

// Must come before the start, as the source refuses new callbacks while it runs. The callbacks
// refer to the caller's `events`, which therefore has to outlive the source.
void record(CameraSource& source, Events& events) {
  source.setOnFrame([&](const CameraSample&, const PixelBuffer& frame) {
    // The size is read from the delivered picture, not from the format that was asked for, so the
    // log shows which format really applied.
    events.add(QStringLiteral("frame %1x%2").arg(frame.width()).arg(frame.height()), &frame);
  });
  source.setOnSwitch([&] { events.add(QStringLiteral("switch")); });
}

// The clips are made once for the suite and shared as paths; the tests build their own devices
// from them, so no device state passes from one test to the next.
class CameraSourceTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    deskClip_ = test::makeClip(*dir_, QStringLiteral("desk"), 320, 240, 30, 30);
    roomClip_ = test::makeClip(*dir_, QStringLiteral("room"), 640, 360, 30, 30, false);
  }
  static void TearDownTestSuite() { delete dir_; }

  // A fatal failure in `SetUp` makes GoogleTest skip the test body, so a clip that could not be
  // made is reported as such and not as a camera fault.
  void SetUp() override { ASSERT_FALSE(deskClip_.isEmpty() || roomClip_.isEmpty()) << "ffmpeg could not make the clips"; }

  // Each call makes a new device under the same identifier, so a discovery that calls this returns
  // a different object each time.
  std::shared_ptr<FileCamera> desk() const {
    return std::make_shared<FileCamera>(QStringLiteral("file:desk"), QStringLiteral("Desk"), deskClip_);
  }
  // Offers two 16:9 sizes; the larger one is active until a choice applies.
  std::shared_ptr<FileCamera> room() const {
    return std::make_shared<FileCamera>(QStringLiteral("file:room"), QStringLiteral("Room"), roomClip_,
                                        std::vector<DeviceFormat>{clipFormat(640, 360, 60), clipFormat(320, 180, 60)});
  }
  // Backed by a clip that plays, so when it is absent from the list the source has left it out; it
  // did not merely fail to open.
  std::shared_ptr<FileCamera> virtualCamera() const {
    return std::make_shared<FileCamera>(QStringLiteral("file:loopback"), QStringLiteral("Quorvane Camera"), deskClip_);
  }

  static QTemporaryDir* dir_;
  static QString deskClip_;
  static QString roomClip_;
};

QTemporaryDir* CameraSourceTest::dir_ = nullptr;
QString CameraSourceTest::deskClip_;
QString CameraSourceTest::roomClip_;

TEST_F(CameraSourceTest, FramesArriveOnTheCameraQueueAtTheClipsSize) {
  Events events;  // before the source: its callbacks write here until it is gone
  // The two null arguments mean no person model and no face detector, leaving only frames and
  // switches to observe.
  CameraSource source([&] { return Cameras{desk()}; }, nullptr, nullptr);
  record(source, events);
  EXPECT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("file:desk"));
  EXPECT_EQ(source.formats(), (std::vector<CameraFormatInfo>{{320, 240, {30}}}));
  EXPECT_EQ(source.traits(), CameraTraits{});
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) >= 5; }));
  // Declared after the source, so it is released first. The source's destructor waits for
  // callbacks in flight, and such a callback may itself be waiting for this mutex.
  std::lock_guard lock(events.mutex);
  for (const auto& thread : events.threads) EXPECT_EQ(thread, test::queueThreadName(captureQueues::camera));
  // Distinct frames, not one picture repeated.
  EXPECT_NE(events.frames.front(), events.frames.back());
}

TEST_F(CameraSourceTest, SwitchConfirmsOnceBeforeTheNewCamerasFormatApplies) {
  Events events;
  CameraSource source([&] { return Cameras{desk(), room()}; }, nullptr, nullptr);
  record(source, events);
  ASSERT_EQ(test::startCamera(source, QStringLiteral("file:desk"), {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) >= 2; }));
  // The first start has no earlier camera to switch from, so it confirms nothing.
  EXPECT_EQ(events.count(QStringLiteral("switch")), 0);

  // The choice names width 320 and rate 30, which picks the 320x180 format over the 640x360 one
  // that is active at first.
  const std::map<QString, CameraFormatChoice> choices{{QStringLiteral("file:room"), {std::nullopt, 320, 30}}};
  ASSERT_EQ(test::startCamera(source, QStringLiteral("file:room"), choices), std::nullopt);
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("file:room"));
  EXPECT_EQ(source.formats(), (std::vector<CameraFormatInfo>{{640, 360, {24, 25, 30, 50, 60}},
                                                             {320, 180, {24, 25, 30, 50, 60}}}));
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x180")) >= 3; }));
  // The same camera again: no confirmation.
  ASSERT_EQ(test::startCamera(source, QStringLiteral("file:room"), choices), std::nullopt);
  // Frames of this size already arrived before the restart, so the wait is for three more than
  // now, not for a fixed total.
  const int before = events.count(QStringLiteral("frame 320x180"));
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x180")) >= before + 3; }));

  const auto log = events.snapshot();
  const auto switchAt = std::find(log.begin(), log.end(), QStringLiteral("switch"));
  // Has to be fatal: without a switch in the log, `switchAt + 1` below would step past the end.
  ASSERT_NE(switchAt, log.end());
  EXPECT_EQ(std::count(log.begin(), log.end(), QStringLiteral("switch")), 1);
  // Before the confirmation only the old camera; after it only the new camera at
  // its chosen size, never at the size it had before the format applied.
  for (auto it = log.begin(); it != switchAt; ++it) EXPECT_EQ(*it, QStringLiteral("frame 320x240"));
  for (auto it = switchAt + 1; it != log.end(); ++it) EXPECT_EQ(*it, QStringLiteral("frame 320x180"));
}

TEST_F(CameraSourceTest, TheProgramsOwnCameraIsNeverListedOrCaptured) {
  // The program's own camera comes first on purpose: if it were not filtered out, it would be both
  // the front of the list and the fallback camera.
  CameraSource source([&] { return Cameras{virtualCamera(), desk()}; }, nullptr, nullptr);
  const auto cameras = source.discoverCameras();
  ASSERT_EQ(cameras.size(), 1u);
  EXPECT_EQ(cameras.front()->localizedName(), QStringLiteral("Desk"));
  // Asked for by its identifier it is not found, so the first listed camera runs.
  EXPECT_EQ(test::resolvedCamera(source, QStringLiteral("file:loopback")), QStringLiteral("file:desk"));
  EXPECT_EQ(test::startCamera(source, QStringLiteral("file:loopback"), {}), std::nullopt);
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("file:desk"));
}

TEST_F(CameraSourceTest, NoCameraGivesErrorTwentyAndChangesNothing) {
  Events events;
  Cameras available{desk()};
  // `available` is captured by reference, so assigning to it changes what the next discovery finds
  // without building a new source.
  CameraSource source([&] { return available; }, nullptr, nullptr);
  record(source, events);
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) >= 1; }));

  struct Case {
    const char* label;
    Cameras cameras;
  };
  // A list holding only the filtered camera has to end the same way as an empty one, which shows
  // that the filter runs before the check for no cameras.
  const std::vector<Case> cases{{"no device at all", {}}, {"only the program's own camera", {virtualCamera()}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    available = c.cameras;
    EXPECT_EQ(test::startCamera(source, QStringLiteral("file:desk"), {}), (AppError{20, QStringLiteral("No camera found.")}));
    EXPECT_EQ(source.currentDeviceID(), QStringLiteral("file:desk"));
    EXPECT_EQ(source.formats(), (std::vector<CameraFormatInfo>{{320, 240, {30}}}));
    // Resolving looks at what discovery finds now, so the desk camera is not resolved although it
    // is still the current one and running.
    EXPECT_EQ(test::resolvedCamera(source, QStringLiteral("file:desk")), std::nullopt);
    // The running camera keeps running.
    const int before = events.count(QStringLiteral("frame 320x240"));
    EXPECT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) > before; }));
  }
}

TEST_F(CameraSourceTest, ACameraThatCannotBeOpenedReportsItsOwnErrorAndKeepsTheLastCameraNamed) {
  Events events;
  Cameras available{desk()};
  CameraSource source([&] { return available; }, nullptr, nullptr);
  record(source, events);
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) >= 1; }));

  // Discovery does find this device, but its clip does not exist, so the failure comes from
  // opening it.
  available = {std::make_shared<FileCamera>(QStringLiteral("file:gone"), QStringLiteral("Gone"),
                                            dir_->filePath(QStringLiteral("missing.mkv")))};
  const auto error = test::startCamera(source, std::nullopt, {});
  ASSERT_TRUE(error);
  // Code 20 is for finding no camera; here one was found, so the error must be a different one,
  // led by the camera's name.
  EXPECT_NE(error->code, 20);
  EXPECT_TRUE(error->description.startsWith(QStringLiteral("Gone: "))) << error->description.toStdString();
  EXPECT_EQ(source.currentDeviceID(), QStringLiteral("file:desk"));
  EXPECT_EQ(source.formats(), (std::vector<CameraFormatInfo>{{320, 240, {30}}}));
  EXPECT_EQ(events.count(QStringLiteral("switch")), 0);
  // The old camera was let go before the new one failed to open: no more frames.
  const int settled = events.count(QStringLiteral("frame 320x240"));
  // The wait is expected to time out. One frame beyond `settled` is allowed for a callback that
  // was already under way; at 30 frames a second a camera still running would add about six in 200
  // ms. With `settled` at 4, a count of 5 passes and 6 fails.
  EXPECT_FALSE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x240")) > settled + 1; }, 200ms));
}

TEST_F(CameraSourceTest, ACameraWhoseChoiceWasClearedReturnsToThirtyOnce) {
  // The frame duration set by one start has to be there for the next, which a discovery calling
  // `room()` each time would lose.
  auto camera = room();  // one device across starts, as hardware is
  std::atomic<int> frames{0};
  CameraSource source([&] { return Cameras{camera}; }, nullptr, nullptr);
  source.setOnFrame([&](const CameraSample&, const PixelBuffer&) { frames += 1; });
  const std::map<QString, CameraFormatChoice> pal{{QStringLiteral("file:room"), {std::nullopt, 320, 25}}};
  ASSERT_EQ(test::startCamera(source, std::nullopt, pal), std::nullopt);
  // Polled because the format is applied on the capture queue, possibly after the start has
  // returned.
  ASSERT_TRUE(test::waitFor([&] { return camera->activeFrameDuration() == FrameDuration{1, 25}; }));
  EXPECT_EQ(camera->activeFormat(), clipFormat(320, 180, 60));

  // An all-absent entry is no choice: back to 30 once.
  const std::map<QString, CameraFormatChoice> cleared{{QStringLiteral("file:room"), {}}};
  ASSERT_EQ(test::startCamera(source, std::nullopt, cleared), std::nullopt);
  // The format allows up to 60, so {1, 30} shows a deliberate return to 30 and not the range's own
  // duration of {1, 60}.
  ASSERT_TRUE(test::waitFor([&] { return camera->activeFrameDuration() == FrameDuration{1, 30}; }));

  // Someone else slows it down; a further start without a choice leaves it so.
  ASSERT_TRUE(camera->lockForConfiguration());
  // Ten frames a second lies within the 1 to 60 range and differs from both 25 and 30, so any
  // reset by the source would show.
  camera->setFrameDuration({1, 10});
  camera->unlockForConfiguration();
  const int before = frames;
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  // The second new frame comes from the restarted capture, after its format block.
  ASSERT_TRUE(test::waitFor([&] { return frames >= before + 2; }));
  // The return to 30 was used up by the start before; a second one would have replaced this value.
  EXPECT_EQ(camera->activeFrameDuration(), (FrameDuration{1, 10}));
}

TEST_F(CameraSourceTest, ARateListedAtTheBottomOfARangeIsApplied) {
  // 24 is listed for a 24-30 range, so choosing it must take effect.
  const DeviceFormat large{fourCC('B', 'G', 'R', 'A'), 640, 360, {{24, 30, {1, 30}}}};
  const DeviceFormat small{fourCC('B', 'G', 'R', 'A'), 320, 180, {{24, 30, {1, 30}}}};
  auto camera = std::make_shared<FileCamera>(QStringLiteral("file:room"), QStringLiteral("Room"), roomClip_,
                                             std::vector<DeviceFormat>{large, small});
  Events events;
  CameraSource source([&] { return Cameras{camera}; }, nullptr, nullptr);
  record(source, events);
  // Rate 24 equals the lower bound of the range, so a comparison that left out the bound would
  // reject it.
  const std::map<QString, CameraFormatChoice> choices{{QStringLiteral("file:room"), {std::nullopt, 320, 24}}};
  ASSERT_EQ(test::startCamera(source, std::nullopt, choices), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 320x180")) >= 2; }));
  // Even one large frame would mean that the capture began before the chosen format was applied.
  EXPECT_EQ(events.count(QStringLiteral("frame 640x360")), 0);
  EXPECT_EQ(camera->activeFrameDuration(), (FrameDuration{1, 24}));
}

TEST_F(CameraSourceTest, AnAllAbsentChoiceLeavesTheCameraAsItIs) {
  const DeviceFormat large{fourCC('B', 'G', 'R', 'A'), 640, 360, {{24, 30, {1, 30}}}};
  const DeviceFormat small{fourCC('B', 'G', 'R', 'A'), 320, 180, {{24, 30, {1, 30}}}};
  auto camera = std::make_shared<FileCamera>(QStringLiteral("file:room"), QStringLiteral("Room"), roomClip_,
                                             std::vector<DeviceFormat>{large, small});
  Events events;
  CameraSource source([&] { return Cameras{camera}; }, nullptr, nullptr);
  record(source, events);
  // The camera has an entry here, but with no field set, which must count the same as having no
  // entry.
  const std::map<QString, CameraFormatChoice> choices{{QStringLiteral("file:room"), {}}};
  ASSERT_EQ(test::startCamera(source, std::nullopt, choices), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return events.count(QStringLiteral("frame 640x360")) >= 2; }));
  // The large format was active from the beginning, so a single small frame would mean the empty
  // entry had been taken as a choice.
  EXPECT_EQ(events.count(QStringLiteral("frame 320x180")), 0);
  EXPECT_EQ(camera->activeFrameDuration(), (FrameDuration{1, 30}));
}

}  // namespace
}  // namespace qv
