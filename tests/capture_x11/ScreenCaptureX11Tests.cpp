// Screen capture against a real X server with two monitors, LEFT and RIGHT
// (960×1080 each), started by the wrapper. Windows with known pictures come from
// a small helper program; the server's own picture (`import -window root`) is
// the reference for pixels.
#include "Spawned.h"
#include "X11TestPictures.h"
#include "capture/ScreenFraming.h"
#include "capture/ScreenSource.h"
#include "capture/SourceDrops.h"
#include "capture/ShareableContent.h"
#include "capture/X11ScreenGrabber.h"
#include "platform/HostClock.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using namespace x11test;

// The real grabber, with one step added: right after the first window listing
// it runs `afterListing` once (which closes the window about to be followed), so
// the window is gone between the listing and the start of its capture.
class ClosesAfterListing : public ScreenGrabber {
 public:
  ClosesAfterListing(std::unique_ptr<ScreenGrabber> real, std::shared_ptr<std::function<void()>> afterListing)
      : real_(std::move(real)), afterListing_(std::move(afterListing)) {}
  std::vector<Display> displays() override { return real_->displays(); }
  std::vector<Window> windows() override {
    auto listed = real_->windows();
    if (*afterListing_) std::exchange(*afterListing_, nullptr)();
    return listed;
  }
  std::optional<IntRect> windowFrame(uint32_t id) override { return real_->windowFrame(id); }
  std::optional<Pointer> pointer() override { return real_->pointer(); }
  std::optional<AppError> begin(const Source& source) override { return real_->begin(source); }
  bool waitForChange(std::chrono::milliseconds timeout) override { return real_->waitForChange(timeout); }
  PixelBuffer grab() override { return real_->grab(); }

 private:
  std::unique_ptr<ScreenGrabber> real_;
  std::shared_ptr<std::function<void()>> afterListing_;
};

// Collects what a screen source delivers.
class Collector {
 public:
  explicit Collector(ScreenSource& source) : source_(source) {
    source.onVideo = [this](const PixelBuffer& frame, int64_t) {
      std::lock_guard lock(mutex_);
      frames_.push_back(frame.deepCopy());
      wake_.notify_all();
    };
    source.onError = [this](const AppError& error) {
      std::lock_guard lock(mutex_);
      error_ = error;
      wake_.notify_all();
    };
    source.onAudio = [this](const AudioSamples& samples) {
      std::lock_guard lock(mutex_);
      audio_.push_back(samples);
      wake_.notify_all();
    };
  }
  // No callback may outlive this object.
  ~Collector() { source_.stop(); }

  void clear() {
    std::lock_guard lock(mutex_);
    frames_.clear();
    audio_.clear();
  }
  // The first frame delivered after the call that satisfies `accept`.
  PixelBuffer next(std::function<bool(const PixelBuffer&)> accept = {}, std::chrono::milliseconds timeout = 3s) {
    std::unique_lock lock(mutex_);
    frames_.clear();
    PixelBuffer found;
    wake_.wait_for(lock, timeout, [&] {
      for (const auto& f : frames_) {
        if (!accept || accept(f)) {
          found = f;
          return true;
        }
      }
      frames_.clear();
      return false;
    });
    return found;
  }
  // The first frame collected since the last clear (or since the start) that
  // satisfies `accept`, waiting for it when there is none yet. Frames that came
  // before this call count: a still picture may send its only frame early.
  PixelBuffer first(std::function<bool(const PixelBuffer&)> accept = {}, std::chrono::milliseconds timeout = 5s) {
    std::unique_lock lock(mutex_);
    PixelBuffer found;
    wake_.wait_for(lock, timeout, [&] {
      auto it = std::find_if(frames_.begin(), frames_.end(), [&](const PixelBuffer& f) { return !accept || accept(f); });
      if (it != frames_.end()) found = *it;
      return bool(found);
    });
    return found;
  }
  std::vector<PixelBuffer> framesDuring(std::chrono::milliseconds span) {
    clear();
    std::this_thread::sleep_for(span);
    std::lock_guard lock(mutex_);
    return frames_;
  }
  std::optional<AppError> waitForError(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, timeout, [&] { return error_.has_value(); });
    return error_;
  }
  std::vector<AudioSamples> waitForAudio(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, timeout, [&] { return audio_.size() >= 3; });
    return audio_;
  }

 private:
  ScreenSource& source_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<PixelBuffer> frames_;
  std::vector<AudioSamples> audio_;
  std::optional<AppError> error_;
};

int threadCount() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

// The helper windows' picture: a fill with its top-left quarter in another colour.
void expectQuarteredPicture(const PixelBuffer& frame, uint32_t fill, uint32_t corner) {
  const int w = frame.width(), h = frame.height();
  EXPECT_EQ(rgbAt(frame, 0, 0), corner);
  EXPECT_EQ(rgbAt(frame, w / 2 - 1, h / 2 - 1), corner);
  EXPECT_EQ(rgbAt(frame, w / 2, h / 2), fill);
  EXPECT_EQ(rgbAt(frame, w - 1, h - 1), fill);
  EXPECT_EQ(rgbAt(frame, w - 1, 0), fill);
  EXPECT_EQ(rgbAt(frame, 0, h - 1), fill);
}

TEST(ShareableContentX11, ListsBothMonitorsWithNamesAndPixelSizes) {
  auto listed = shareableDisplays(screenDescriptions());
  ASSERT_TRUE(std::holds_alternative<std::vector<DisplayInfo>>(listed));
  const auto& displays = std::get<std::vector<DisplayInfo>>(listed);
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(displays[0].name, QStringLiteral("LEFT"));
  EXPECT_EQ(displays[1].name, QStringLiteral("RIGHT"));
  for (const auto& d : displays) EXPECT_EQ(d.pixelSize, (Size{960, 1080})) << d.name.toStdString();
  EXPECT_NE(displays[0].id, displays[1].id);

  // Screens and display numbers map both ways.
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2);
  for (QScreen* s : screens) {
    SCOPED_TRACE(s->name().toStdString());
    const uint32_t id = displayID(s);
    EXPECT_EQ(id, s->name() == QStringLiteral("LEFT") ? displays[0].id : displays[1].id);
    EXPECT_EQ(screen(id), s);
  }
  EXPECT_EQ(screen(std::nullopt), QGuiApplication::primaryScreen());
  EXPECT_EQ(screen(0xfffffff0u), QGuiApplication::primaryScreen());
}

TEST(ShareableContentX11, WindowListFiltersSizesKeepsOrderAndHidesOurOwn) {
  ColourWindows helper({"tall:120x400+10+10:808080:000000", "flat:400x80+10+500:808080:000000",
                        "fits:121x81+600+10:808080:000000", "Same:200x200+300+300:808080:000000",
                        "Same:200x200+350+350:808080:000000", "apple:200x200+1000+100:808080:000000",
                        "Banana:200x200+1100+150:808080:000000"});
  QWindow own;
  own.setTitle(QStringLiteral("own-window"));
  own.setGeometry(1200, 600, 300, 200);
  own.show();
  std::optional<ScreenGrabber::Window> ownRaw;
  for (int i = 0; i < 100 && !ownRaw; ++i) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(20ms);
    ownRaw = rawWindow(QStringLiteral("own-window"));
  }
  ASSERT_TRUE(ownRaw) << "our own window never showed";
  EXPECT_TRUE(ownRaw->ownProcess);

  auto listed = shareableWindows();
  ASSERT_TRUE(std::holds_alternative<std::vector<WindowInfo>>(listed));
  QStringList titles;
  std::vector<uint32_t> sameIDs;
  for (const auto& w : std::get<std::vector<WindowInfo>>(listed)) {
    titles << w.title;
    EXPECT_EQ(w.app, QStringLiteral("QvTest"));
    if (w.title == QStringLiteral("Same")) sameIDs.push_back(w.id);
  }
  EXPECT_EQ(titles, (QStringList{"apple", "Banana", "fits", "Same", "Same"}));

  // Equal names stay in the server's order (front-most first).
  std::vector<uint32_t> rawSameIDs;
  for (const auto& w : grabber()->windows()) {
    if (w.title == QStringLiteral("Same")) rawSameIDs.push_back(w.id);
  }
  ASSERT_EQ(rawSameIDs.size(), 2u);
  EXPECT_EQ(sameIDs, rawSameIDs);
}

TEST(ScreenCaptureX11, DisplayCaptureMatchesTheServersPicture) {
  ColourWindows helper({"left:300x200+100+100:ff0000:0000ff", "right:400x300+1200+100:00ff00:ffff00"});
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("RIGHT")), 30, false, screenDescriptions()));
  PixelBuffer frame = frames.first();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame.width(), 960);
  ASSERT_EQ(frame.height(), 1080);
  EXPECT_EQ(differingPixels(frame, serverPicture(), 960, 0), 0);
  EXPECT_EQ(rgbAt(frame, 1200 - 960 + 10, 110), 0xffff00u);
  EXPECT_EQ(rgbAt(frame, 1200 - 960 + 390, 390), 0x00ff00u);
  // The right screen's frame in the bottom-left space of the first screen.
  EXPECT_EQ(source.contentFrame(), (Rect{960, 0, 960, 1080}));
  EXPECT_FALSE(source.isDeviceCapture());
}

TEST(ScreenCaptureX11, FollowedWindowIsCapturedWholeWhenMovedCoveredAndResized) {
  ColourWindows helper({"follow:300x200+100+100:ff0000:0000ff:tick"});
  ColourWindows cover({"cover:600x600+1500+500:00ff00:00ff00"});
  auto followed = rawWindow("follow");
  ASSERT_TRUE(followed);
  const QString id = QString::number(followed->id);

  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::window(followed->id), 30, false, screenDescriptions()));
  EXPECT_EQ(source.contentFrame(), (Rect{100, 1080 - 300, 300, 200}));
  PixelBuffer first = frames.first();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.width(), 300);
  EXPECT_EQ(first.height(), 200);
  expectQuarteredPicture(first, 0xff0000, 0x0000ff);

  // Under the cover window and partly beyond the screen's right edge.
  ASSERT_TRUE(run("xdotool", {"windowmove", "--sync", id, "1700", "700"}));
  std::this_thread::sleep_for(100ms);
  PixelBuffer moved = frames.next();
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved.width(), 300);
  expectQuarteredPicture(moved, 0xff0000, 0x0000ff);
  std::this_thread::sleep_for(300ms);
  source.refreshWindowFrame();
  EXPECT_EQ(source.contentFrame(), (Rect{1700, 1080 - 900, 300, 200}));

  // Resized: the frames keep their size from the start; the window's picture is
  // fitted inside with its aspect kept (420 × 260 into 300 × 200 is 300 × 186,
  // 7 rows of black above and below), and the content frame names what the whole
  // frame shows, so desktop points still map linearly into it.
  ASSERT_TRUE(run("xdotool", {"windowsize", "--sync", id, "420", "260"}));
  const IntRect placed = fittedPlacement(420, 260, 300, 200);
  ASSERT_EQ(placed, (IntRect{0, 7, 300, 186}));
  // The window repaints after its resize: wait for the finished picture (bars and
  // the blue quarter), not just the first frame of the new size.
  PixelBuffer resized = frames.next(
      [&](const PixelBuffer& f) { return rgbAt(f, 150, 3) == 0x000000u && rgbAt(f, 75, 7 + 46) == 0x0000ffu; }, 5s);
  ASSERT_TRUE(resized) << "no frame with the resized window fitted in";
  EXPECT_EQ(resized.width(), 300);
  EXPECT_EQ(resized.height(), 200);
  for (int x : {0, 150, 299}) {
    EXPECT_EQ(rgbAt(resized, x, 0), 0x000000u);
    EXPECT_EQ(rgbAt(resized, x, 199), 0x000000u);
    EXPECT_EQ(resized.row(0)[x * 4 + 3], 0xff) << "bars are opaque";
  }
  EXPECT_EQ(rgbAt(resized, 75, 7 + 46), 0x0000ffu);         // the blue quarter, scaled
  EXPECT_EQ(rgbAt(resized, 225, 7 + 140), 0xff0000u);       // the red rest
  EXPECT_EQ(rgbAt(resized, 225, 7 + 46), 0xff0000u);
  std::this_thread::sleep_for(300ms);
  source.refreshWindowFrame();
  // The window is at (1700, 700) top-left, 420 × 260: 1.4 desktop pixels per frame pixel.
  const Rect window{1700, 1080 - 960, 420, 260};
  EXPECT_EQ(source.contentFrame(), framedContent(window, 420, 260, 300, 200));
  EXPECT_NEAR(source.contentFrame().minX(), 1700, 1e-9);
  EXPECT_NEAR(source.contentFrame().width, 420, 1e-9);
  EXPECT_GT(source.contentFrame().height, 260) << "the bars above and below are part of what the frame shows";
}

TEST(ScreenCaptureX11, WindowPlaceIsReadAtMostEveryQuarterSecond) {
  ColourWindows helper({"placed:300x200+100+100:ff0000:0000ff"});
  auto window = rawWindow("placed");
  ASSERT_TRUE(window);
  const QString id = QString::number(window->id);
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::window(window->id), 30, false, screenDescriptions()));

  ASSERT_TRUE(run("xdotool", {"windowmove", "--sync", id, "200", "100"}));
  source.refreshWindowFrame();  // the first read is due at once
  EXPECT_EQ(source.contentFrame(), (Rect{200, 780, 300, 200}));
  ASSERT_TRUE(run("xdotool", {"windowmove", "--sync", id, "400", "100"}));
  source.refreshWindowFrame();  // too soon: the place read before stands
  EXPECT_EQ(source.contentFrame(), (Rect{200, 780, 300, 200}));
  std::this_thread::sleep_for(300ms);
  source.refreshWindowFrame();
  EXPECT_EQ(source.contentFrame(), (Rect{400, 780, 300, 200}));
}

TEST(ScreenCaptureX11, AreasAreClippedToTheDisplayOrReplacedByIt) {
  ColourWindows helper({"under:200x200+850+950:ff00ff:00ffff"});
  struct Case {
    const char* name;
    const char* display;
    Rect area;
    IntRect region;  // on the whole screen
    Rect contentFrame;
  };
  const std::vector<Case> cases = {
      {"beyond the bottom-right corner", "LEFT", {900.5, 1000.2, 200, 200}, {900, 1000, 60, 80}, {900, 0, 60, 80}},
      {"inside, fractional", "RIGHT", {10.25, 20.5, 99.5, 50}, {970, 20, 100, 51}, {970, 1009, 100, 51}},
      {"under 16 points: the whole display", "RIGHT", {10, 10, 15, 200}, {960, 0, 960, 1080}, {960, 0, 960, 1080}},
  };
  const QImage picture = serverPicture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenSource source;
    Collector frames(source);
    ASSERT_FALSE(source.start(CaptureTarget::area(displayNamed(c.display), c.area), 30, false, screenDescriptions()));
    PixelBuffer frame = frames.first();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame.width(), c.region.width);
    ASSERT_EQ(frame.height(), c.region.height);
    EXPECT_EQ(differingPixels(frame, picture, c.region.x, c.region.y), 0);
    EXPECT_EQ(source.contentFrame(), c.contentFrame);
  }
}

TEST(ScreenCaptureX11, VanishedWindowFallsBackToTheFirstDisplay) {
  uint32_t gone = 0;
  {
    ColourWindows helper({"brief:300x200+100+100:ff0000:0000ff"});
    auto window = rawWindow("brief");
    ASSERT_TRUE(window);
    gone = window->id;
  }
  for (int i = 0; i < 100 && rawWindow("brief"); ++i) std::this_thread::sleep_for(20ms);
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::window(gone), 30, false, screenDescriptions()));
  PixelBuffer frame = frames.first();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame.width(), 960);
  EXPECT_EQ(frame.height(), 1080);
  EXPECT_EQ(source.contentFrame(), (Rect{0, 0, 960, 1080}));
  std::this_thread::sleep_for(300ms);
  source.refreshWindowFrame();  // no window is followed
  EXPECT_EQ(source.contentFrame(), (Rect{0, 0, 960, 1080}));
}

TEST(ScreenCaptureX11, WindowClosedDuringCaptureEndsItWithAnError) {
  auto helper = std::make_unique<ColourWindows>(QStringList{"closing:300x200+100+100:ff0000:0000ff:tick"});
  auto window = rawWindow("closing");
  ASSERT_TRUE(window);
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::window(window->id), 30, false, screenDescriptions()));
  ASSERT_TRUE(frames.first());
  helper.reset();
  auto error = frames.waitForError(3s);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, 13);
  for (int i = 0; i < 100 && source.isCapturing(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(source.isCapturing());
}

TEST(ScreenCaptureX11, StartingTwiceLeavesOneCaptureRunning) {
  // Straddles both monitors and repaints, so either capture keeps getting frames.
  ColourWindows helper({"busy:200x200+900+10:ff0000:0000ff:tick"});
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("LEFT")), 30, false, screenDescriptions()));
  ASSERT_TRUE(frames.first());
  const int threadsWithOne = threadCount();
  ASSERT_FALSE(source.start(CaptureTarget::area(displayNamed("RIGHT"), {0, 0, 100, 100}), 30, false, screenDescriptions()));
  EXPECT_EQ(threadCount(), threadsWithOne);
  EXPECT_TRUE(source.isCapturing());
  const std::vector<PixelBuffer> later = frames.framesDuring(600ms);
  ASSERT_FALSE(later.empty());
  for (const auto& f : later) {
    EXPECT_EQ(f.width(), 100);
    EXPECT_EQ(f.height(), 100);
  }
  // A failed start leaves nothing running.
  EXPECT_TRUE(source.start(CaptureTarget::mirroring(), 30, false, screenDescriptions()));
  EXPECT_FALSE(source.isCapturing());
  EXPECT_TRUE(frames.framesDuring(300ms).empty());
}

TEST(ScreenCaptureX11, AnIdleScreenSendsNoFrames) {
  ColourWindows busyElsewhere({"busy:200x200+1300+300:ff0000:0000ff:tick"});
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::area(displayNamed("LEFT"), {0, 0, 400, 400}), 30, false, screenDescriptions()));
  ASSERT_TRUE(frames.first());
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(frames.framesDuring(700ms).empty()) << "frames while nothing in the area changed";

  // The server shows a new window in its background colour before the helper
  // paints it, so a frame may hold the fill alone, and the finished picture may
  // arrive while the helper is still reporting that it is ready: keep every
  // frame from before the window appears and wait for the one that shows the
  // finished picture, however long the machine takes to get there.
  frames.clear();
  ColourWindows appearing({"appearing:200x200+100+100:00ff00:ffff00"});
  PixelBuffer changed = frames.first(
      [](const PixelBuffer& f) { return rgbAt(f, 110, 110) == 0xffff00u && rgbAt(f, 250, 250) == 0x00ff00u; }, 10s);
  ASSERT_TRUE(changed) << "no frame with the new window's final picture";
  EXPECT_EQ(rgbAt(changed, 50, 50), rgbAt(changed, 350, 350)) << "the background around the window changed";
}

TEST(ScreenCaptureX11, FramesComeNoFasterThanAsked) {
  ColourWindows helper({"busy:200x200+100+100:ff0000:0000ff:tick"});
  ScreenSource source;
  std::mutex mutex;
  std::vector<int64_t> times;
  source.onVideo = [&](const PixelBuffer&, int64_t time) {
    std::lock_guard lock(mutex);
    times.push_back(time);
  };
  // The helper repaints ten times a second; at 5 frames per second some repaints
  // share a frame. Frames are counted by the time they were read, so a busy
  // machine that delivers them late or oversleeps here can't skew the count.
  constexpr int fps = 5;
  constexpr int64_t period = 1'000'000'000 / fps;
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("LEFT")), fps, false, screenDescriptions()));
  const int64_t from = hostTimeNanos();
  std::this_thread::sleep_for(2s);
  const int64_t to = hostTimeNanos();
  source.stop();  // every frame read up to now has been delivered
  std::lock_guard lock(mutex);
  const auto count = size_t(std::count_if(times.begin(), times.end(), [&](int64_t t) { return t >= from && t <= to; }));
  EXPECT_GE(count, 3u);  // it runs; a loaded machine may repaint less often
  EXPECT_LE(count, size_t((to - from) / period + 1));
}

// After an idle spell, changes that come close together still get frames no
// closer than 1/fps apart (the frame rate is a minimum interval, not an average
// that idle time can save up for).
TEST(ScreenCaptureX11, ChangesAfterAnIdleSpellKeepTheMinimumInterval) {
  ColourWindows helper({"mover:200x200+100+100:ff0000:0000ff"});
  auto window = rawWindow("mover");
  ASSERT_TRUE(window);
  const QString id = QString::number(window->id);
  ScreenSource source;
  std::mutex mutex;
  std::vector<int64_t> times;
  source.onVideo = [&](const PixelBuffer&, int64_t time) {
    std::lock_guard lock(mutex);
    times.push_back(time);
  };
  constexpr int fps = 5;
  ASSERT_FALSE(source.start(CaptureTarget::area(displayNamed("LEFT"), {0, 0, 600, 600}), fps, false,
                            screenDescriptions()));
  std::this_thread::sleep_for(700ms);  // the first frame, then nothing changes
  for (int x : {150, 200, 250, 300}) ASSERT_TRUE(run("xdotool", {"windowmove", "--sync", id, QString::number(x), "100"}));
  std::this_thread::sleep_for(500ms);
  source.stop();
  std::lock_guard lock(mutex);
  ASSERT_GE(times.size(), 2u) << "the moves sent no frame";
  for (size_t i = 1; i < times.size(); ++i) {
    EXPECT_GE(times[i] - times[i - 1], 1'000'000'000 / fps - 1'000'000) << "frames " << i - 1 << " and " << i;
  }
}

// The place and the picture come in one answer; the picture is converted once
// and handed out again while the server shows the same one.
TEST(ScreenCaptureX11, PointerPositionAndPictureComeFromTheServer) {
  const std::unique_ptr<ScreenGrabber> g = grabber();
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "321", "654"}));
  const auto first = g->pointer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->location, (Point{321, 654}));
  ASSERT_TRUE(first->shape);
  const CursorImage& shape = *first->shape;
  ASSERT_FALSE(shape.pixels.isNull());
  EXPECT_GE(shape.pixels.width(), 8);
  EXPECT_GE(shape.hotSpot.x, 0);
  EXPECT_LT(shape.hotSpot.x, shape.pixels.width());
  EXPECT_LT(shape.hotSpot.y, shape.pixels.height());
  int opaque = 0;
  for (int y = 0; y < shape.pixels.height(); ++y)
    for (int x = 0; x < shape.pixels.width(); ++x) opaque += shape.pixels.row(y)[4 * x + 3] == 0xFF;
  EXPECT_GT(opaque, 10) << "the picture is empty";

  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "40", "50"}));
  const auto second = g->pointer();
  ASSERT_TRUE(second && second->shape);
  EXPECT_EQ(second->location, (Point{40, 50}));
  EXPECT_EQ(second->shape->serial, shape.serial);
  EXPECT_TRUE(second->shape->pixels == shape.pixels);
}

// Asked once a frame, the grabber hands out the answer to the request the
// previous call sent: the first call waits for a fresh one, later ones are one
// call late and never wait.
TEST(ScreenCaptureX11, ThePointerOneCallBehindTrailsByOneCall) {
  const std::unique_ptr<ScreenGrabber> g = grabber();
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "100", "200"}));
  const auto first = g->pointerOneBehind();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->location, (Point{100, 200}));
  EXPECT_TRUE(first->shape);
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "300", "400"}));
  const auto second = g->pointerOneBehind();  // the request sent by the first call
  ASSERT_TRUE(second);
  EXPECT_EQ(second->location, (Point{100, 200}));
  const auto third = g->pointerOneBehind();
  ASSERT_TRUE(third);
  EXPECT_EQ(third->location, (Point{300, 400}));
  // A plain read in between keeps its own order.
  EXPECT_EQ(g->pointer()->location, (Point{300, 400}));
}

TEST(ScreenCaptureX11, SystemAudioRunsWithTheCaptureAndStopsWithIt) {
  ScreenSource source;
  Collector frames(source);
  ASSERT_FALSE(source.start(CaptureTarget::display(std::nullopt), 30, true, screenDescriptions()));
  const std::vector<AudioSamples> audio = frames.waitForAudio(5s);
  ASSERT_GE(audio.size(), 3u);
  EXPECT_EQ(audio.front().sampleRate, 48000);
  EXPECT_EQ(audio.front().channels, 2);

  ASSERT_FALSE(source.start(CaptureTarget::display(std::nullopt), 30, false, screenDescriptions()));
  frames.clear();
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(frames.waitForAudio(0ms).empty()) << "audio after a start without it";
}


// The desktop's sound throws buffers away when its consumer stalls; the screen's
// drops carry that count, so the performance read-out and the health report see it.
TEST(ScreenCaptureX11, WhatTheDesktopsSoundDropsIsCountedWithTheScreensDrops) {
  ScreenSource source;
  std::atomic<bool> stalling{true};
  source.onVideo = [](const PixelBuffer&, int64_t) {};
  source.onAudio = [&](const AudioSamples&) {
    for (int i = 0; i < 1000 && stalling && source.drops().systemAudio.droppedBuffers == 0; ++i)
      std::this_thread::sleep_for(10ms);
    stalling = false;
  };
  EXPECT_EQ(source.drops().systemAudio, AudioDropCounts{}) << "counted before any sound";
  ASSERT_FALSE(source.start(CaptureTarget::display(std::nullopt), 30, true, screenDescriptions()));
  for (int i = 0; i < 1500 && source.drops().systemAudio.droppedBuffers == 0; ++i) std::this_thread::sleep_for(10ms);
  const ScreenSource::Drops drops = source.drops();
  stalling = false;
  source.stop();
  EXPECT_GT(drops.systemAudio.droppedBuffers, 0) << "a stalled consumer never made the sound drop";
  EXPECT_GT(drops.systemAudio.droppedFrames, 0);
  EXPECT_GT(droppedAudio(source.drops().systemAudio), 0) << "the count went away with the stop";
}

TEST(ScreenCaptureX11, WindowGoneBetweenListingAndStartCapturesTheFirstDisplay) {
  ColourWindows helper({"racing:300x200+100+100:ff0000:0000ff"});
  auto window = rawWindow("racing");
  ASSERT_TRUE(window);
  auto closeOnce = std::make_shared<std::function<void()>>([&] { helper.closeAndWaitFor("racing"); });
  ScreenSource source([closeOnce]() -> std::variant<std::unique_ptr<ScreenGrabber>, AppError> {
    auto made = makeScreenGrabber();
    if (auto* error = std::get_if<AppError>(&made)) return *error;
    return std::make_unique<ClosesAfterListing>(std::move(std::get<std::unique_ptr<ScreenGrabber>>(made)), closeOnce);
  });
  Collector frames(source);
  auto error = source.start(CaptureTarget::window(window->id), 30, false, screenDescriptions());
  ASSERT_FALSE(error) << error->description.toStdString();
  EXPECT_FALSE(*closeOnce) << "the window was never closed between listing and start";
  PixelBuffer frame = frames.first();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame.width(), 960);
  EXPECT_EQ(frame.height(), 1080);
  EXPECT_EQ(source.contentFrame(), (Rect{0, 0, 960, 1080}));
  std::this_thread::sleep_for(300ms);
  source.refreshWindowFrame();  // no window is followed
  EXPECT_EQ(source.contentFrame(), (Rect{0, 0, 960, 1080}));
  EXPECT_TRUE(source.isCapturing());
}

// The engine's likely reactions to a capture that ended by itself: stop the
// source, or start it again on something else, from inside the error callback.
TEST(ScreenCaptureX11, ErrorHandlerMayStopOrRestartTheSource) {
  for (const bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "restart" : "stop");
    const std::vector<ScreenDescription> screens = screenDescriptions();
    const uint32_t left = displayNamed("LEFT");
    auto helper = std::make_unique<ColourWindows>(QStringList{"closing:300x200+100+100:ff0000:0000ff:tick"});
    auto window = rawWindow("closing");
    ASSERT_TRUE(window);

    ScreenSource source;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<std::thread::id> videoThread, errorThread;
    std::optional<AppError> error, restartError;
    std::vector<int> widthsAfterError;
    bool handled = false;
    source.onVideo = [&](const PixelBuffer& frame, int64_t) {
      std::lock_guard lock(mutex);
      videoThread = std::this_thread::get_id();
      if (handled) widthsAfterError.push_back(frame.width());
      wake.notify_all();
    };
    source.onError = [&](const AppError& e) {
      std::optional<AppError> again;
      if (restart) again = source.start(CaptureTarget::display(left), 30, false, screens);
      else source.stop();
      std::lock_guard lock(mutex);
      error = e;
      restartError = again;
      errorThread = std::this_thread::get_id();
      handled = true;
      wake.notify_all();
    };
    ASSERT_FALSE(source.start(CaptureTarget::window(window->id), 30, false, screens));
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(wake.wait_for(lock, 5s, [&] { return videoThread.has_value(); })) << "no frame";
    }
    helper.reset();
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(wake.wait_for(lock, 10s, [&] { return handled; })) << "the error never came";
      EXPECT_EQ(error->code, 13);
      EXPECT_EQ(errorThread, videoThread) << "the error came on another thread than the frames";
      EXPECT_FALSE(restartError) << restartError->description.toStdString();
      if (restart) {
        EXPECT_TRUE(wake.wait_for(lock, 5s, [&] { return !widthsAfterError.empty(); })) << "no frame after restart";
        for (int w : widthsAfterError) EXPECT_EQ(w, 960);
      }
    }
    EXPECT_EQ(source.isCapturing(), restart);
    source.stop();
    EXPECT_FALSE(source.isCapturing());
  }
}

TEST(ScreenCaptureX11, StopFromAFrameCallbackEndsTheCaptureThere) {
  ColourWindows helper({"busy:200x200+100+100:ff0000:0000ff:tick"});
  ScreenSource source;
  std::mutex mutex;
  std::condition_variable wake;
  int calls = 0;
  bool stopped = false;
  source.onVideo = [&](const PixelBuffer&, int64_t) {
    {
      std::lock_guard lock(mutex);
      ++calls;
    }
    source.stop();
    std::lock_guard lock(mutex);
    stopped = true;
    wake.notify_all();
  };
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("LEFT")), 30, false, screenDescriptions()));
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(wake.wait_for(lock, 10s, [&] { return stopped; })) << "stop from the callback never returned";
  }
  EXPECT_FALSE(source.isCapturing());
  std::this_thread::sleep_for(300ms);  // the helper keeps repainting meanwhile
  std::lock_guard lock(mutex);
  EXPECT_EQ(calls, 1) << "frames after the stop";
}

TEST(ScreenCaptureX11, FramesAreStampedOnTheHostClockWhenRead) {
  ColourWindows helper({"busy:200x200+100+100:ff0000:0000ff:tick"});
  ScreenSource source;
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<std::pair<int64_t, int64_t>> stamps;  // (frame's time, time it arrived)
  source.onVideo = [&](const PixelBuffer&, int64_t time) {
    const int64_t arrived = hostTimeNanos();
    std::lock_guard lock(mutex);
    stamps.emplace_back(time, arrived);
    wake.notify_all();
  };
  const int64_t before = hostTimeNanos();
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("LEFT")), 30, false, screenDescriptions()));
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(wake.wait_for(lock, 10s, [&] { return stamps.size() >= 5; }));
  }
  source.stop();
  int64_t previous = before;
  for (const auto& [time, arrived] : stamps) {
    EXPECT_GT(time, previous) << "times go forward from the start";
    EXPECT_LE(time, arrived) << "a frame is stamped before it is handed on";
    previous = time;
  }
}

TEST(ScreenCaptureX11, FramesBeyondTheQueueAreDroppedAndCounted) {
  ColourWindows helper({"busy:200x200+100+100:ff0000:0000ff:tick"});
  ScreenSource source;
  std::mutex mutex;
  std::condition_variable wake;
  std::optional<int64_t> releasedAt;
  int readWhileStalled = 0;
  source.onVideo = [&](const PixelBuffer&, int64_t time) {
    std::unique_lock lock(mutex);
    wake.wait(lock, [&] { return releasedAt.has_value(); });  // a consumer that has stalled
    if (time < *releasedAt) ++readWhileStalled;
  };
  ASSERT_FALSE(source.start(CaptureTarget::display(displayNamed("LEFT")), 30, false, screenDescriptions()));
  for (int i = 0; i < 1000 && source.drops().queueFull < 3; ++i) std::this_thread::sleep_for(10ms);
  const ScreenSource::Drops drops = source.drops();
  {
    std::lock_guard lock(mutex);
    releasedAt = hostTimeNanos();
  }
  wake.notify_all();
  source.stop();
  EXPECT_GE(drops.queueFull, 3u) << "a stalled consumer never made the source drop";
  EXPECT_EQ(drops.unreadable, 0u);
  std::lock_guard lock(mutex);
  // Of the frames read while the consumer stalled, only the one in the callback
  // and those queued behind it, at most the queue's depth, ever arrive.
  EXPECT_GE(readWhileStalled, 1);
  EXPECT_LE(readWhileStalled, ScreenSource::queueDepth);
}

TEST(ShareableContentX11, ScreensAreReadOnlyOnTheMainThreadAndPassedOnAsValues) {
  const std::vector<ScreenDescription> screens = screenDescriptions();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0].name, QStringLiteral("LEFT"));
  EXPECT_EQ(screens[1].frame, (Rect{960, 0, 960, 1080}));
  QScreen* primary = QGuiApplication::primaryScreen();

  std::vector<ScreenDescription> offMain{ScreenDescription{}};
  uint32_t offMainID = 1;
  QScreen* offMainScreen = primary;
  std::variant<std::vector<DisplayInfo>, AppError> listedOffMain;
  std::thread worker([&] {
    offMain = screenDescriptions();
    offMainID = displayID(primary);
    offMainScreen = screen(std::nullopt);
    listedOffMain = shareableDisplays(screens);
  });
  worker.join();
  EXPECT_TRUE(offMain.empty());
  EXPECT_EQ(offMainID, 0u);
  EXPECT_EQ(offMainScreen, nullptr);
  // The listing itself works anywhere, with the screens described on the main thread.
  ASSERT_TRUE(std::holds_alternative<std::vector<DisplayInfo>>(listedOffMain));
  const auto& displays = std::get<std::vector<DisplayInfo>>(listedOffMain);
  ASSERT_EQ(displays.size(), 2u);
  EXPECT_EQ(displays[0].id, screens[0].displayID);
  EXPECT_EQ(displays[1].name, QStringLiteral("RIGHT"));
}

}  // namespace
}  // namespace qv
