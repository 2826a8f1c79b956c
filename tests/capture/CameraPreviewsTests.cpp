// Still previews: the eighth frame (the ninth when the eighth has no picture), the
// 3-second give-up, the 4-second throttle and dropped requests during a refresh.
// Time is injected: the clock and the timeout timer are the test's own.
#include "CameraClips.h"

#include "capture/CameraPreviews.h"
#include "capture/FileCamera.h"
#include "imaging/Imaging.h"
#include "media/VideoFileReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Cameras = std::vector<std::shared_ptr<CameraDevice>>;

// The level goes unchanged into red, green and blue, so it must stay within 0 to 255; greySteps
// reaches 120 at 12 samples.
PixelBuffer grey(int level) {
  PixelBuffer frame = PixelBuffer::make(64, 48);
  fill(frame, 0xFF000000u | uint32_t(level) << 16 | uint32_t(level) << 8 | uint32_t(level));
  return frame;
}

// A camera that delivers a fixed run of samples and then falls silent, as a
// device does that stalls or sends a corrupt buffer.
class ScriptedCamera final : public CameraDevice {
 public:
  ScriptedCamera(QString id, std::vector<CameraSample> samples) : id_(std::move(id)), samples_(std::move(samples)) {}
  // Destroying a std::thread that is still joinable ends the program, so the thread is joined
  // first.
  ~ScriptedCamera() override { stopRunning(); }

  QString uniqueID() const override { return id_; }
  QString localizedName() const override { return id_; }
  std::vector<DeviceFormat> formats() const override { return {format_}; }
  std::optional<DeviceFormat> activeFormat() const override { return format_; }
  std::optional<AppError> open() override {
    // Counts uses of the camera, which lets a test tell a refresh that ran from one that was
    // skipped.
    opens += 1;
    return std::nullopt;
  }
  bool lockForConfiguration() override { return true; }
  void unlockForConfiguration() override {}
  void setActiveFormat(const DeviceFormat&) override {}
  void setFrameDuration(FrameDuration) override {}
  void startRunning(std::function<void(CameraSample)> onSample) override {
    // Set before the thread starts, otherwise the loop could read false and leave without a
    // sample. It stays true after the last sample: the camera is then silent but still running. A
    // second start needs a stop in between, because assigning to a joinable std::thread ends the
    // program.
    running_ = true;
    thread_ = std::thread([this, onSample = std::move(onSample)] {
      for (const auto& s : samples_) {
        if (!running_) return;
        onSample(s);
        // Raised only after the callback has returned, so delivered == 7 means that the seventh
        // sample has been fully handled.
        delivered += 1;
      }
    });
  }
  void stopRunning() override {
    // The flag is cleared before the join so that the loop ends after the sample in hand; once
    // this returns no callback runs any more. It must not be called from within onSample, where
    // the thread would join itself. The joinable test lets the destructor call it again after an
    // earlier stop.
    running_ = false;
    if (thread_.joinable()) thread_.join();
    // Read after the join, so the count is final. A stop before the first sample leaves the flag
    // false.
    if (delivered > 0) stopped = true;
  }
  bool isRunning() const override { return running_; }

  std::atomic<int> opens{0};
  std::atomic<int> delivered{0};
  std::atomic<bool> stopped{false};

 private:
  QString id_;
  std::vector<CameraSample> samples_;
  DeviceFormat format_{fourCC('B', 'G', 'R', 'A'), 64, 48, {{30, 30, {1, 30}}}};
  std::atomic<bool> running_{false};
  std::thread thread_;
};

// Samples of grey 10, 20, 30, …; `blank` (1-based) carries no picture.
std::vector<CameraSample> greySteps(int count, int blank = 0) {
  std::vector<CameraSample> samples;
  // The grey tells which sample a still came from: 90 is the ninth. The default blank of 0 matches
  // no sample, as n starts at 1.
  for (int n = 1; n <= count; ++n) samples.push_back({n == blank ? PixelBuffer() : grey(10 * n), n});
  return samples;
}

// Takes the middle pixel in real pixels, whatever the device pixel ratio. Green stands for all
// three channels, which are equal in a grey.
int stillGrey(const QImage& image) { return qGreen(image.pixel(image.width() / 2, image.height() / 2)); }

// Timers the test fires itself.
struct ManualTimers {
  std::mutex mutex;
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> pending;

  CameraPreviews::Scheduler scheduler() {
    // The returned function captures this, so the timers must outlive the previews that hold it;
    // the tests declare them first.
    return [this](std::chrono::milliseconds delay, std::function<void()> task) {
      std::lock_guard lock(mutex);
      pending.emplace_back(delay, std::move(task));
    };
  }
  size_t count() {
    std::lock_guard lock(mutex);
    return pending.size();
  }
  void fireAll() {
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> due;
    {
      // The tasks are swapped out under the lock and run without it. A task that schedules another
      // would otherwise lock the same mutex twice; the new one waits for the next fireAll. Delays
      // are ignored.
      std::lock_guard lock(mutex);
      due.swap(pending);
    }
    for (auto& [delay, task] : due) task();
  }
};

// True means only that the completion was called, which also happens when a refresh is throttled.
// Callers must check the images or open counts to learn whether it ran.
bool refreshAndWait(CameraPreviews& previews, const std::optional<QString>& excluding, bool force) {
  bool done = false;
  previews.refresh(excluding, force, [&] { done = true; });
  return test::waitFor([&] { return done; });
}

TEST(CameraPreviews, TheStillIsTheEighthFrameWithAllItsPixelsAtHalfSize) {
  QTemporaryDir dir;
  const QString clip = test::makeClip(dir, QStringLiteral("steps"), 1280, 720, 12, 30);
  ASSERT_FALSE(clip.isEmpty());
  // The greys of frames 7, 8 and 9 as the clip decodes.
  std::vector<int> greys;
  // The greys are read from the clip instead of being computed from N*20, because encoding and
  // conversion to BGRA may shift them. Index 7 is the eighth frame, written with luma 140 between
  // neighbours of 120 and 160.
  VideoFileReader reader;
  ASSERT_TRUE(reader.open(clip));
  while (auto frame = reader.next()) greys.push_back(int(pixelAt(frame->bgra, 640, 360) >> 8 & 0xFF));
  ASSERT_GE(greys.size(), 9u);

  ManualTimers timers;
  CameraPreviews previews(
      [&] { return Cameras{std::make_shared<FileCamera>(QStringLiteral("file:steps"), QStringLiteral("Steps"), clip)}; },
      {}, timers.scheduler());
  ASSERT_TRUE(refreshAndWait(previews, std::nullopt, false));
  ASSERT_EQ(previews.images().count(QStringLiteral("file:steps")), 1u);
  const QImage& still = previews.images().at(QStringLiteral("file:steps"));
  EXPECT_EQ(still.size(), QSize(1280, 720));
  // All 1280x720 pixels are kept, and the ratio of 2 makes the image count as 640x360 when drawn.
  EXPECT_EQ(still.devicePixelRatio(), 2.0);
  EXPECT_EQ(still.deviceIndependentSize(), QSizeF(640, 360));
  EXPECT_EQ(stillGrey(still), greys[7]);
  EXPECT_NE(stillGrey(still), greys[6]);
  EXPECT_NE(stillGrey(still), greys[8]);
  // The timeout was armed for 3 seconds; firing it after the still changes nothing.
  ASSERT_EQ(timers.count(), 1u);
  EXPECT_EQ(timers.pending.front().first, 3000ms);
  timers.fireAll();
  EXPECT_EQ(stillGrey(previews.images().at(QStringLiteral("file:steps"))), greys[7]);
}

TEST(CameraPreviews, AnEighthFrameWithoutAPictureGivesWayToTheNinth) {
  auto camera = std::make_shared<ScriptedCamera>(QStringLiteral("cam"), greySteps(12, 8));
  ManualTimers timers;
  CameraPreviews previews([&] { return Cameras{camera}; }, {}, timers.scheduler());
  ASSERT_TRUE(refreshAndWait(previews, std::nullopt, false));
  ASSERT_EQ(previews.images().count(QStringLiteral("cam")), 1u);
  // Sample 8 has no picture, so 90 shows that sample 9 was taken, not the earlier 70.
  EXPECT_EQ(stillGrey(previews.images().at(QStringLiteral("cam"))), 90);
  EXPECT_TRUE(camera->stopped);
}

TEST(CameraPreviews, ACameraThatStopsAtItsSeventhFrameIsGivenUpByTheTimeout) {
  auto camera = std::make_shared<ScriptedCamera>(QStringLiteral("cam"), greySteps(7));
  ManualTimers timers;
  CameraPreviews previews([&] { return Cameras{camera}; }, {}, timers.scheduler());
  bool done = false;
  previews.refresh(std::nullopt, false, [&] { done = true; });
  // Waits for both conditions: the seventh sample must be handled and the timer armed, since
  // pending.front() below needs an entry.
  ASSERT_TRUE(test::waitFor([&] { return camera->delivered == 7 && timers.count() == 1; }));
  EXPECT_EQ(timers.pending.front().first, CameraPreviews::snapshotTimeout);
  EXPECT_EQ(CameraPreviews::snapshotTimeout, 3000ms);
  // Without the timer nothing ends the snapshot.
  EXPECT_FALSE(test::waitFor([&] { return done; }, 50ms));
  EXPECT_TRUE(previews.isRefreshing());
  // Stands in for the 3 seconds passing; the refresh then completes without an image and with the
  // camera stopped.
  timers.fireAll();
  ASSERT_TRUE(test::waitFor([&] { return done; }));
  EXPECT_FALSE(previews.isRefreshing());
  EXPECT_TRUE(previews.images().empty());
  EXPECT_TRUE(camera->stopped);
}

TEST(CameraPreviews, RefreshesAreThrottledDroppedWhileRunningAndSkipTheExcludedCamera) {
  const Cameras cameras{std::make_shared<ScriptedCamera>(QStringLiteral("a"), greySteps(12)),
                        std::make_shared<ScriptedCamera>(QStringLiteral("b"), greySteps(12)),
                        std::make_shared<ScriptedCamera>(QStringLiteral("c"), greySteps(12))};
  auto opens = [&] {
    std::vector<int> n;
    // The cast holds because each entry of cameras was created as a ScriptedCamera. The counts
    // come in the order a, b, c.
    for (const auto& c : cameras) n.push_back(static_cast<ScriptedCamera&>(*c).opens);
    return n;
  };
  // The previews read this variable as their clock, so time stands still until the test assigns
  // it. That is why a refresh ends at exactly the time it began.
  auto now = std::chrono::steady_clock::time_point{} + 1000h;
  ManualTimers timers;
  CameraPreviews previews([&] { return cameras; }, [&] { return now; }, timers.scheduler());

  // The very first unforced refresh runs; a second request meanwhile returns at once.
  bool firstDone = false;
  previews.refresh(QStringLiteral("b"), false, [&] { firstDone = true; });
  EXPECT_TRUE(previews.isRefreshing());
  bool secondDone = false;
  // Force overrides the throttle but not a running refresh: this request completes inside the call
  // and opens no camera of its own.
  previews.refresh(std::nullopt, true, [&] { secondDone = true; });
  EXPECT_TRUE(secondDone);
  EXPECT_FALSE(firstDone);
  ASSERT_TRUE(test::waitFor([&] { return firstDone; }));
  // Camera b was excluded, so it was never opened and has no image.
  EXPECT_EQ(opens(), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(previews.images().count(QStringLiteral("a")), 1u);
  EXPECT_EQ(previews.images().count(QStringLiteral("b")), 0u);
  EXPECT_EQ(previews.images().count(QStringLiteral("c")), 1u);

  struct Step {
    const char* label;
    std::chrono::milliseconds after;  // since the last completed refresh
    bool force;
    bool runs;
  };
  // The limit is strict: exactly 4 s is still refused. The forced refresh at 3 s restarts the
  // period, so the last step runs 4.001 s after that one, 7.001 s after the first refresh.
  const std::vector<Step> steps{
      {"unforced after 3 s", 3000ms, false, false},
      {"unforced after exactly 4 s", 4000ms, false, false},
      {"forced after 3 s", 3000ms, true, true},
      {"unforced after 4.001 s", 4001ms, false, true},
  };
  auto lastEnd = now;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.label);
    // Measured from the last refresh that ran, so the clock goes back from 4 s to 3 s between the
    // second and third steps.
    now = lastEnd + s.after;
    const auto before = opens();
    ASSERT_TRUE(refreshAndWait(previews, std::nullopt, s.force));
    EXPECT_EQ(opens() != before, s.runs);
    if (s.runs) {
      // Nothing is excluded now, so b, left out of the first refresh, must be opened as well.
      EXPECT_EQ(opens()[1], before[1] + 1);
      lastEnd = now;
    }
  }
}

}  // namespace
}  // namespace qv
