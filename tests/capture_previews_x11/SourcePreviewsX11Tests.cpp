// The source pickers' thumbnails on a private X server: windows of known size
// and colour opened by a helper program (and one of this test's own), one
// 1920-point monitor (the wrapper's two made one), and the refresh rules over
// an injected clock and listing.
#include "Spawned.h"
#include "capture/ScreenGrabber.h"
#include "capture/SourcePreviews.h"
#include "support/TestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Null when `makeScreenGrabber` gave something other than a grabber, so callers check before use.
std::unique_ptr<ScreenGrabber> grabber() {
  auto made = makeScreenGrabber();
  auto* g = std::get_if<std::unique_ptr<ScreenGrabber>>(&made);
  return g ? std::move(*g) : nullptr;
}

// The listed windows by title.
std::map<std::string, ScreenGrabber::Window> windowsByTitle() {
  // Windows sharing a title collapse into the last one listed, so the tests look up distinct
  // titles. Without a grabber the map is empty, which a polling caller sees as "not yet".
  std::map<std::string, ScreenGrabber::Window> found;
  if (auto g = grabber())
    for (const auto& w : g->windows()) found[w.title.toStdString()] = w;
  return found;
}

// Each description is a title, a geometry and two colours, separated by colons. Returning only
// after the "ready" line matters, because a listing taken earlier could miss the windows. The
// checks are EXPECT since ASSERT can't be used in a function that returns a value.
std::unique_ptr<test::Spawned> openWindows(const std::vector<std::string>& descriptions) {
  auto windows = std::make_unique<test::Spawned>(QV_COLOUR_WINDOWS, descriptions);
  EXPECT_TRUE(windows->started());
  EXPECT_EQ(windows->readLine(20s), std::optional<std::string>("ready")) << "the helper windows never appeared";
  return windows;
}

// Runs one refresh to its end; false when it didn't end.
bool refreshed(SourcePreviews& previews, bool force) {
  bool done = false;
  previews.refresh(force, [&] { done = true; });
  // A refresh that the rules skip also counts as ended, because its callback still runs. True
  // therefore doesn't mean that new pictures were taken.
  return test::pollUntil([&] { return done; }, 30s);
}

// Each channel is compared on its own, so three small differences don't add up to a failure.
bool near(QRgb p, QRgb c, int within) {
  return std::abs(qRed(p) - qRed(c)) <= within && std::abs(qGreen(p) - qGreen(c)) <= within &&
         std::abs(qBlue(p) - qBlue(c)) <= within;
}

// The wrapper's two 960-point monitors become one of 1920 points.
class OneWideMonitor : public ::testing::Environment {
 public:
  // The old monitors go first, then one takes over the whole width. The geometry gives each side
  // as pixels/millimetres followed by the offset. A failed step ends the set-up at once.
  void SetUp() override {
    ASSERT_TRUE(test::runProgram("xrandr", {"--delmonitor", "RIGHT"}));
    ASSERT_TRUE(test::runProgram("xrandr", {"--delmonitor", "LEFT"}));
    ASSERT_TRUE(test::runProgram("xrandr", {"--setmonitor", "WIDE", "1920/508x1080/286+0+0", "screen"}));
  }
};
// The variable exists for its initializer, which registers the environment before main runs the
// tests. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto* const wideMonitor = ::testing::AddGlobalTestEnvironment(new OneWideMonitor);

TEST(SourcePreviewSizes, ThumbnailPixelsAreTwiceTheLimitedPointSizeAndAtLeastTwo) {
  struct Case {
    double width, height, maxWidth;
    QSize pixels;
  };
  // The width is limited in points first and doubled afterwards: 1920 × 1080 limited to 480 is 480
  // × 270, so 960 × 540 pixels. Smaller sources aren't enlarged: 200 × 100 stays as it is and
  // gives 400 × 200. At 3000 × 10 the height shrinks to about 1.07 points, or 2 pixels. A zero or
  // negative side gives a default QSize, which is -1 by -1 and not 0 by 0.
  const Case cases[] = {
      {1920, 1080, 480, {960, 540}}, {200, 100, 320, {400, 200}}, {320, 240, 320, {640, 480}},
      {3000, 10, 320, {640, 2}},     {0.4, 0.6, 320, {2, 2}},     {1.5, 1, 320, {3, 2}},
      {100, 0, 320, {}},             {0, 100, 320, {}},            {-5, 100, 320, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SourcePreviews::thumbnailPixels(c.width, c.height, c.maxWidth), c.pixels) << c.width << "x" << c.height;
}

// A real grabber that counts the pictures it was asked to prepare.
class CountingGrabber : public ScreenGrabber {
 public:
  explicit CountingGrabber(std::unique_ptr<ScreenGrabber> real) : real_(std::move(real)) {}
  std::vector<Display> displays() override { return real_->displays(); }
  std::vector<Window> windows() override { return real_->windows(); }
  std::optional<IntRect> windowFrame(uint32_t id) override { return real_->windowFrame(id); }
  std::optional<Pointer> pointer() override { return real_->pointer(); }
  std::optional<AppError> begin(const Source& source) override {
    // Counted before the call is passed on, so a failed attempt counts too.
    ++begun;
    return real_->begin(source);
  }
  bool waitForChange(std::chrono::milliseconds timeout) override { return real_->waitForChange(timeout); }
  PixelBuffer grab() override { return real_->grab(); }
  int begun = 0;

 private:
  std::unique_ptr<ScreenGrabber> real_;
};

TEST(SourcePreviewsX11, ASourceWithoutAreaIsNeverGrabbed) {
  auto real = grabber();
  ASSERT_TRUE(real);
  CountingGrabber counting(std::move(real));
  // The frame has an area of its own; only the width and height arguments below are zero. The
  // refusal must therefore come from those arguments, before `begin` is reached.
  const IntRect frame{0, 0, 100, 100};
  EXPECT_FALSE(SourcePreviews::thumbnail(counting, ScreenGrabber::Region{frame}, 0, 100, 480));
  EXPECT_FALSE(SourcePreviews::thumbnail(counting, ScreenGrabber::Region{frame}, 100, 0, 480));
  EXPECT_EQ(counting.begun, 0);
  // The same call with a real size shows that the counter works, so the zero above means
  // something.
  EXPECT_TRUE(SourcePreviews::thumbnail(counting, ScreenGrabber::Region{frame}, 100, 100, 480));
  EXPECT_EQ(counting.begun, 1);
}

TEST(SourcePreviewsX11, WindowsBySizeLayerAndOwnerAndTheWideMonitor) {
  // The sizes sit on both sides of the limit: a window must be more than 120 wide and also more
  // than 80 high. 121 × 81 passes, while 120 × 81 and 121 × 80 each fail on one side.
  const auto helper = openWindows({"w121x81:121x81+10+10:D02020:D02020", "w120x80:120x80+200+10:D02020:D02020",
                                   "w120x81:120x81+400+10:D02020:D02020", "w121x80:121x80+600+10:D02020:D02020",
                                   "w200x100:200x100+800+300:2060C0:2060C0"});
  QWidget own;
  own.setWindowTitle(QStringLiteral("ours"));
  // Well over the size limit, so a missing thumbnail can't be blamed on the size.
  own.setGeometry(1200, 600, 300, 200);
  own.show();
  // The window has to be listed before the refresh; otherwise it would have no thumbnail simply
  // because it wasn't there yet.
  ASSERT_TRUE(test::pollUntil([] { return windowsByTitle().count("ours") > 0; }, 20s)) << "our window isn't listed";

  SourcePreviews previews;
  ASSERT_TRUE(refreshed(previews, false));
  EXPECT_FALSE(previews.isRefreshing());
  const auto listed = windowsByTitle();
  // `at` throws for a title that isn't listed, so the EXPECT_FALSE checks can't pass just because
  // a helper window is missing.
  const auto has = [&](const char* title) { return previews.windows().count(listed.at(title).id) > 0; };
  EXPECT_TRUE(has("w121x81"));
  EXPECT_FALSE(has("w120x80"));
  EXPECT_FALSE(has("w120x81"));
  EXPECT_FALSE(has("w121x80"));
  EXPECT_FALSE(has("ours")) << "our own window got a thumbnail";

  // 200 points is below the width limit, so the picture is the window's own size at two pixels per
  // point.
  const QImage small = previews.windows().at(listed.at("w200x100").id);
  EXPECT_EQ(small.size(), QSize(400, 200));
  EXPECT_EQ(small.devicePixelRatio(), 2.0);
  EXPECT_EQ(small.deviceIndependentSize(), QSizeF(200, 100));
  // (200, 100) is the middle of the 400 × 200 picture, away from the window's edges.
  EXPECT_TRUE(near(small.pixel(200, 100), 0x2060C0, 12)) << std::hex << small.pixel(200, 100);

  auto g = grabber();
  ASSERT_TRUE(g);
  // Without this flag the size checks in the loop would be skipped unnoticed if no display were
  // 1920 wide.
  bool sawWide = false;
  for (const auto& d : g->displays()) {
    ASSERT_TRUE(previews.displays().count(d.id)) << d.name.toStdString();
    const QImage& picture = previews.displays().at(d.id);
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    if (d.frame.width == 1920) {
      sawWide = true;
      EXPECT_EQ(picture.size(), QSize(960, 540));
      EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(480, 270));
    }
  }
  EXPECT_TRUE(sawWide) << "no 1920-point monitor listed";
}

TEST(SourcePreviewsX11, OnlyTheFirstFortyListedWindowsGetThumbnails) {
  std::vector<std::string> many;
  for (int i = 0; i < 45; ++i) {
    char d[96];
    // Thirteen to a row, 140 apart across and 110 down, keeps the 130 × 90 windows from
    // overlapping. The last column ends at 10 + 12 × 140 + 130 = 1820, inside the screen. Both
    // sides are above the minimum for a thumbnail.
    std::snprintf(d, sizeof d, "many%02d:130x90+%d+%d:20A040:20A040", i, 10 + (i % 13) * 140, 10 + (i / 13) * 110);
    many.push_back(d);
  }
  const auto helper = openWindows(many);
  std::vector<uint32_t> order;  // the helper's windows in listing order
  auto g = grabber();
  ASSERT_TRUE(g);
  for (const auto& w : g->windows())
    if (w.title.startsWith(QStringLiteral("many"))) order.push_back(w.id);
  ASSERT_EQ(order.size(), 45u);

  SourcePreviews previews;
  ASSERT_TRUE(refreshed(previews, true));
  EXPECT_EQ(previews.windows().size(), 40u);
  // The limit follows listing order, so the first forty of the helper's windows have a picture and
  // the last five don't. This relies on no other eligible window being listed ahead of them.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(previews.windows().count(order[i]), i < 40 ? 1u : 0u) << i;
}

TEST(SourcePreviewsX11, RefreshRulesPauseAfterTheEndAndNeverOverlap) {
  const auto helper = openWindows({"kept:300x200+50+50:C08020:C08020"});
  // The clock moves only when the test changes it, so the pauses below are exact and take no real
  // time.
  auto now = std::make_shared<Clock::time_point>(Clock::time_point{} + 1000s);
  auto listings = std::make_shared<std::atomic<int>>(0);
  auto failing = std::make_shared<std::atomic<bool>>(false);
  SourcePreviews previews(
      {},
      [listings, failing](ScreenGrabber& g) -> std::variant<SourcePreviews::Content, AppError> {
        // Counted before the failure check, so a refused listing counts as a run as well.
        ++*listings;
        if (*failing) return AppError{1, QStringLiteral("listing refused")};
        return SourcePreviews::Content{g.displays(), g.windows()};
      },
      [now] { return *now; });

  // The first call ever runs; one during it returns at once, forced or not.
  bool firstDone = false;
  previews.refresh(false, [&] { firstDone = true; });
  EXPECT_TRUE(previews.isRefreshing());
  for (bool force : {false, true}) {
    bool answered = false;
    previews.refresh(force, [&] { answered = true; });
    // Nothing is polled between the call and this check, so the callback must have run inside
    // `refresh` itself.
    EXPECT_TRUE(answered) << "a call during a refresh waited";
  }
  *now += 5s;  // the refresh ends 5 s after it began
  ASSERT_TRUE(test::pollUntil([&] { return firstDone; }, 30s));
  // Still one listing: neither of the calls made during the refresh, forced or not, started
  // another or left one queued.
  EXPECT_EQ(listings->load(), 1);
  EXPECT_FALSE(previews.isRefreshing());
  EXPECT_FALSE(previews.windows().empty());

  struct Step {
    const char* name;
    std::chrono::milliseconds advance;  // from the end of the last refresh that ran
    bool force;
    bool runs;
  };
  // The first row tells the two ways of measuring apart: 6.5 s after the start would be long
  // enough, 1.5 s after the end isn't. The pause must be more than 2 s, so 2000 ms is refused and
  // 2001 ms runs. A forced refresh ignores the pause but starts a new one, which stops the last
  // row.
  const Step steps[] = {
      {"unforced 1.5 s after the end (6.5 s after the start)", 1500ms, false, false},
      {"unforced exactly 2 s after the end", 2000ms, false, false},
      {"unforced just over 2 s after the end", 2001ms, false, true},
      {"forced right after the end", 0ms, true, true},
      {"unforced right after a forced one", 10ms, false, false},
  };
  // Taken after the 5 s step, so this is the end of the first refresh, at 1005 s on the test's
  // clock.
  Clock::time_point lastEnd = *now;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const int before = listings->load();
    *now = lastEnd + step.advance;
    // Skipped steps must report back too; the listing count below is what tells them from real
    // runs.
    ASSERT_TRUE(refreshed(previews, step.force));
    EXPECT_EQ(listings->load(), before + (step.runs ? 1 : 0));
    // Skipped calls don't move the reference, so the 2000 ms and 2001 ms rows count from the same
    // end.
    if (step.runs) lastEnd = *now;
  }

  // A failing listing ends the refresh and keeps both dictionaries.
  const auto displays = previews.displays().size();
  // A copy, so it still holds the old pictures whatever the failed refresh does to the object's
  // own map.
  const auto windows = previews.windows();
  ASSERT_FALSE(windows.empty());
  *failing = true;
  ASSERT_TRUE(refreshed(previews, true));
  EXPECT_FALSE(previews.isRefreshing());
  EXPECT_EQ(previews.displays().size(), displays);
  EXPECT_EQ(previews.windows().size(), windows.size());
  // Equal cache keys mean the very same image data; a window grabbed again would differ here even
  // with identical colours.
  for (const auto& [id, image] : windows) EXPECT_EQ(previews.windows().at(id).cacheKey(), image.cacheKey());
  // Its end is stamped too: an unforced call right after does nothing.
  const int before = listings->load();
  ASSERT_TRUE(refreshed(previews, false));
  EXPECT_EQ(listings->load(), before);
}

TEST(SourcePreviewsX11, GoingAwayDuringARefreshWaitsForThePicturesInFlight) {
  std::vector<std::string> some;
  // Twenty windows give the refresh enough work to be still under way when the object is
  // destroyed.
  for (int i = 0; i < 20; ++i) {
    char d[96];
    std::snprintf(d, sizeof d, "busy%02d:300x200+%d+%d:4040C0:4040C0", i, (i % 6) * 310, (i / 6) * 210);
    some.push_back(d);
  }
  const auto helper = openWindows(some);
  // Declared outside the block, so a late callback would still write to a live variable and be
  // noticed.
  bool done = false;
  {
    // The closing brace of this block destroys the object in the middle of its refresh, which is
    // the case under test.
    SourcePreviews previews;
    previews.refresh(true, [&] { done = true; });
    // Let the listing and some pictures start.
    test::pollUntil([&] { return !previews.windows().empty() || !previews.displays().empty(); }, 200ms);
  }
  // Nothing of the gone object runs afterwards.
  test::pollUntil([] { return false; }, 300ms);
  // The poll above can't succeed, so it waits out its 300 ms and gives a stray callback time to
  // show itself.
  EXPECT_FALSE(done);
}

}  // namespace
}  // namespace qv
