// What a screen capture start decides before it reads a pixel: which region or
// window, the frame size, the content frame, the fall-backs and the errors; and
// how the window list is filtered and sorted. Plain values, no display needed.
#include "capture/CaptureErrors.h"
#include "capture/CapturePlan.h"
#include "capture/ScreenFraming.h"
#include "capture/ScreenSource.h"
#include "capture/ShareableContent.h"
#include "capture/X11Connection.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Display = ScreenGrabber::Display;
using Window = ScreenGrabber::Window;

// Two 960×1080 monitors side by side, named as the toolkit names them; the
// right one has a device-pixel ratio of 2 (so 480×540 points).
const std::vector<Display> twoDisplays = {{301, "LEFT", {0, 0, 960, 1080}}, {302, "RIGHT", {960, 0, 960, 1080}}};
// The ids tie these to the displays above. The right screen's origin stays at 960 while its size
// is halved to points, so a position inside it has to be scaled apart from the origin.
const std::vector<ScreenDescription> twoScreens = {{301, "LEFT", 1, {0, 0, 960, 1080}},
                                                   {302, "RIGHT", 2, {960, 0, 480, 540}}};

// std::get throws if the plan follows a window instead of a region, which fails the test at once.
IntRect regionOf(const CapturePlan& plan) { return std::get<ScreenGrabber::Region>(plan.source).frame; }

// Plans a target that is expected to succeed, by default on the two displays with no windows. It
// returns a value, so gtest's ASSERT macros, which need a void function, can't be used: a failure
// is recorded by EXPECT and an empty plan lets the caller carry on.
CapturePlan planned(const CaptureTarget& target, const std::vector<Window>& windows = {},
                    const std::vector<Display>& displays = twoDisplays,
                    const std::vector<ScreenDescription>& screens = twoScreens) {
  auto result = planCapture(target, displays, windows, screens);
  EXPECT_TRUE(std::holds_alternative<CapturePlan>(result));
  return std::holds_alternative<CapturePlan>(result) ? std::get<CapturePlan>(result) : CapturePlan{};
}

TEST(CapturePlan, DisplayTargetsPickTheDisplayOrTheFirstOne) {
  struct Case {
    const char* name;
    std::optional<uint32_t> id;
    IntRect region;
    Rect contentFrame;  // bottom-left origin: the first screen is 1080 high
  };
  // The region and output size are in pixels from the top left, the content frame in points from
  // the bottom left. The right display shows the difference: 960 × 1080 pixels are read, yet its
  // frame is 480 × 540 with its bottom at 1080 - 540 = 540.
  const std::vector<Case> cases = {
      {"no id: the first display", std::nullopt, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
      {"the right display", 302, {960, 0, 960, 1080}, {960, 540, 480, 540}},
      {"an unknown id: the first display", 999, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapturePlan plan = planned(CaptureTarget::display(c.id));
    EXPECT_EQ(regionOf(plan), c.region);
    EXPECT_EQ(plan.outputWidth, c.region.width);
    EXPECT_EQ(plan.outputHeight, c.region.height);
    EXPECT_EQ(plan.contentFrame, c.contentFrame);
    EXPECT_FALSE(plan.trackedWindowID);
  }
}

// With no screen of id 302 there is no ratio and no place in the desktop to go by: the content
// frame takes the display's pixel size and starts at 0, 0, although the region read still starts
// at 960.
TEST(CapturePlan, DisplayWithoutScreenIsMeasuredInItsOwnPixels) {
  CapturePlan plan = planned(CaptureTarget::display(302), {}, twoDisplays, {twoScreens.front()});
  EXPECT_EQ(regionOf(plan), (IntRect{960, 0, 960, 1080}));
  EXPECT_EQ(plan.contentFrame, (Rect{0, 0, 960, 1080}));
}

TEST(CapturePlan, AreasAreClippedMadeWholeOrReplacedByTheDisplay) {
  struct Case {
    const char* name;
    std::optional<uint32_t> display;
    Rect area;  // display points from its top-left corner
    IntRect region;
    Rect contentFrame;
  };
  // The area is clipped to the display before its size is judged, so 100 points from x = 950 leave
  // 10 and count as too small. Fractions round outward: 10.5 to 110.7 becomes 10 to 111, hence 101
  // wide. At ratio 2 the region starts at 960 + 10 × 2 = 980 pixels, while the content frame
  // starts at 960 + 10 = 970 points and 1080 - 20 - 50 = 1010 from the bottom.
  const std::vector<Case> cases = {
      {"inside", 301, {100, 200, 300, 150}, {100, 200, 300, 150}, {100, 730, 300, 150}},
      {"beyond the right and bottom edges", 301, {900, 1000, 200, 200}, {900, 1000, 60, 80}, {900, 0, 60, 80}},
      {"beyond the top-left corner", 301, {-50, -20, 100, 60}, {0, 0, 50, 40}, {0, 1040, 50, 40}},
      {"fractional edges widen outward", 301, {10.5, 20.25, 100.2, 50.6}, {10, 20, 101, 51}, {10, 1009, 101, 51}},
      {"points on a display of ratio 2", 302, {10, 20, 100, 50}, {980, 40, 200, 100}, {970, 1010, 100, 50}},
      {"exactly 16 points is enough", 301, {0, 0, 16, 16}, {0, 0, 16, 16}, {0, 1064, 16, 16}},
      {"15 points wide: the whole display", 301, {0, 0, 15, 300}, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
      {"clipped below 16: the whole display", 301, {950, 10, 100, 100}, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
      {"entirely off the display: the whole display", 301, {2000, 10, 100, 100}, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
      {"not a number: the whole display", 301, {NAN, 0, 100, 100}, {0, 0, 960, 1080}, {0, 0, 960, 1080}},
      {"no display id: the first display", std::nullopt, {0, 0, 40, 40}, {0, 0, 40, 40}, {0, 1040, 40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapturePlan plan = planned(CaptureTarget::area(c.display, c.area));
    EXPECT_EQ(regionOf(plan), c.region);
    EXPECT_EQ(plan.outputWidth, c.region.width);
    EXPECT_EQ(plan.outputHeight, c.region.height);
    EXPECT_EQ(plan.contentFrame, c.contentFrame);
  }
}

// A listed window gives the plan its id, its size and its place; trackedWindowID is set for it and
// stays empty when the plan falls back to a display.
TEST(CapturePlan, WindowsAreFollowedOrFallBackToTheFirstDisplay) {
  const std::vector<Window> windows = {{77, "Notes", "Mail", {100, 80, 400, 300}, true, false}};
  CapturePlan followed = planned(CaptureTarget::window(77), windows);
  EXPECT_EQ(std::get<ScreenGrabber::FollowedWindow>(followed.source).id, 77u);
  EXPECT_EQ(followed.trackedWindowID, std::optional<uint32_t>(77));
  EXPECT_EQ(followed.outputWidth, 400);
  EXPECT_EQ(followed.outputHeight, 300);
  // The window's lower edge is 80 + 300 = 380 from the top of the first screen, and so 1080 - 380
  // = 700 from its bottom.
  EXPECT_EQ(followed.contentFrame, (Rect{100, 1080 - 380, 400, 300}));

  CapturePlan gone = planned(CaptureTarget::window(78), windows);
  EXPECT_EQ(regionOf(gone), (IntRect{0, 0, 960, 1080}));
  EXPECT_FALSE(gone.trackedWindowID);
  EXPECT_EQ(gone.contentFrame, (Rect{0, 0, 960, 1080}));
}

TEST(CapturePlan, TargetsThatCannotBeCapturedFailWithTheirCodes) {
  struct Case {
    const char* name;
    CaptureTarget target;
    std::vector<Display> displays;
    int code;
    QString message;
  };
  // Code 10 comes up when even the fall-back has no display to use, whether or not the target
  // names an id. The device and mirroring targets fail with both displays present: they never fall
  // back to a display.
  const std::vector<Case> cases = {
      {"display, none listed", CaptureTarget::display(std::nullopt), {}, 10, "No display available to capture."},
      {"area, none listed", CaptureTarget::area(1, {0, 0, 100, 100}), {}, 10, "No display available to capture."},
      {"vanished window, none listed", CaptureTarget::window(5), {}, 10, "No display available to capture."},
      {"cabled device", CaptureTarget::device(std::nullopt), twoDisplays, 11,
       "No iPhone or iPad found. Connect it with a cable, unlock it and tap Trust."},
      {"mirroring", CaptureTarget::mirroring(), twoDisplays, 12,
       "Open iPhone Mirroring and connect to your iPhone, then pick it again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = planCapture(c.target, c.displays, {}, twoScreens);
    ASSERT_TRUE(std::holds_alternative<AppError>(result));
    EXPECT_EQ(std::get<AppError>(result), (AppError{c.code, c.message}));
  }
}

// start() hands back an error or nothing, so each result is asserted before it is read. The second
// start uses the same source, which shows that a refused start doesn't stand in the way of the
// next one.
TEST(ScreenSource, DeviceAndMirroringTargetsFailAndLeaveNothingRunning) {
  ScreenSource source;
  EXPECT_TRUE(ScreenSource::discoverDevices().empty());
  auto device = source.start(CaptureTarget::device(QStringLiteral("any")), 30, false, twoScreens);
  ASSERT_TRUE(device);
  EXPECT_EQ(device->code, 11);
  auto mirroring = source.start(CaptureTarget::mirroring(), 30, false, twoScreens);
  ASSERT_TRUE(mirroring);
  EXPECT_EQ(mirroring->code, 12);
  EXPECT_FALSE(source.isCapturing());
}

TEST(ShareableContent, WindowListKeepsOrdinaryWindowsLargerThanTheMinimum) {
  struct Case {
    const char* name;
    Window window;
    bool listed;
  };
  // Both limits are strict and both must be passed: 120 wide is refused however high the window
  // is, 121 × 81 is the smallest size let in. The last two windows are large enough, so their
  // flags alone keep them out: not an ordinary window, or one of our own.
  const std::vector<Case> cases = {
      {"120 wide", {1, "a", "App", {0, 0, 120, 400}, true, false}, false},
      {"80 high", {2, "b", "App", {0, 0, 400, 80}, true, false}, false},
      {"121 × 81", {3, "c", "App", {0, 0, 121, 81}, true, false}, true},
      {"a special layer", {4, "d", "App", {0, 0, 500, 500}, false, false}, false},
      {"our own", {5, "e", "App", {0, 0, 500, 500}, true, true}, false},
  };
  // Windows are listed one at a time, so a wrong answer points to its own case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(listedWindows({c.window}).size(), c.listed ? 1u : 0u);
  }
}

TEST(ShareableContent, WindowListIsSortedStablyByDisplayNameIgnoringCase) {
  const IntRect big{0, 0, 300, 200};
  // Windows 3, 4 and 5 have equal names once case is ignored, so their order shows whether the
  // sort is stable. Comparing by character code instead would put the capitals first and give 3,
  // 5, 2, 4, 1.
  const std::vector<Window> raw = {
      {1, "zeta", "beta", big, true, false}, {2, "", "", big, true, false},
      {3, "Same", "Alpha", big, true, false}, {4, "same", "alpha", big, true, false},
      {5, "Same", "Alpha", big, true, false},
  };
  std::vector<WindowInfo> listed = listedWindows(raw);
  std::vector<uint32_t> ids;
  for (const auto& w : listed) ids.push_back(w.id);
  // "Alpha — Same" ×3 in listed order, "beta — zeta", then "Window" for no app.
  EXPECT_EQ(ids, (std::vector<uint32_t>{3, 4, 5, 1, 2}));
  EXPECT_EQ(listed.back().app, QStringLiteral("Window"));
  EXPECT_EQ(listed.back().displayName(), QStringLiteral("Window"));
}

// A screen with the display's id lends its name. Without one the number is used, and the display's
// own "DP-9" is passed over: id 3 becomes "Display 3".
TEST(ShareableContent, DisplaysAreNamedAfterTheirScreenOrTheirNumber) {
  const Display left = twoDisplays[0];
  EXPECT_EQ(displayInfo(left, twoScreens), (DisplayInfo{301, "LEFT", {960, 1080}}));
  const Display unmatched{3, "DP-9", {0, 0, 1280, 720}};
  EXPECT_EQ(displayInfo(unmatched, twoScreens), (DisplayInfo{3, "Display 3", {1280, 720}}));
}

// The new y is the first screen's height less the rectangle's lower edge: 1080 - (80 + 300) = 700.
// With no screens the height counts as 0, which gives -380.
TEST(ShareableContent, TopLeftRectanglesTurnIntoTheFirstScreensBottomLeftSpace) {
  EXPECT_EQ(appKitRect({100, 80, 400, 300}, twoScreens), (Rect{100, 700, 400, 300}));
  EXPECT_EQ(appKitRect({100, 80, 400, 300}, {}), (Rect{100, -380, 400, 300}));
}

TEST(X11Connection, SessionsWithoutAnXDisplayAreExplained) {
  struct Case {
    const char* name;
    QString display, waylandDisplay, sessionType;
    std::optional<int> code;
    bool mentionsWayland;
  };
  // A set X display settles it, even in a Wayland session, since Xwayland serves it. Without one,
  // either sign of Wayland, the socket or the session type, gives code 14; with neither it is the
  // plain code 10.
  const std::vector<Case> cases = {
      {"X11", ":0", "", "x11", std::nullopt, false},
      {"Wayland with Xwayland", ":0", "wayland-0", "wayland", std::nullopt, false},
      {"Wayland socket only", "", "wayland-0", "", 14, true},
      {"Wayland session type only", "", "", "wayland", 14, true},
      {"nothing at all", "", "", "", 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto problem = X11Connection::sessionProblem(c.display, c.waylandDisplay, c.sessionType);
    ASSERT_EQ(problem.has_value(), c.code.has_value());
    // The assertion before has shown that problem and expected code are both there or both
    // missing, so past this point c.code can be read.
    if (!problem) continue;
    EXPECT_EQ(problem->code, *c.code);
    EXPECT_EQ(problem->description.contains(QStringLiteral("Wayland")), c.mentionsWayland) << problem->description.toStdString();
  }
}


TEST(ScreenFraming, PicturesAreFittedWithTheirAspectKeptAndCentred) {
  struct Case {
    const char* name;
    int sourceWidth, sourceHeight, frameWidth, frameHeight;
    IntRect placed;
  };
  // The tighter side sets the scale and the other is rounded: 420 × 260 into 300 × 200 gives 260 ×
  // 300 / 420 = 185.7, so 186 rows, and the 14 left over make bars of 7. The sliver would be 0.075
  // rows high and is held at 1; of the 199 left over, the upper bar gets the smaller half, 99.
  const std::vector<Case> cases = {
      {"same size", 300, 200, 300, 200, {0, 0, 300, 200}},
      {"same aspect, larger", 600, 400, 300, 200, {0, 0, 300, 200}},
      {"wider: bars above and below", 420, 260, 300, 200, {0, 7, 300, 186}},
      {"taller: bars left and right", 200, 400, 300, 200, {100, 0, 100, 200}},
      {"smaller: scaled up", 150, 50, 300, 200, {0, 50, 300, 100}},
      {"a sliver keeps one pixel", 4000, 1, 300, 200, {0, 99, 300, 1}},
      {"an empty picture fills the frame", 0, 0, 300, 200, {0, 0, 300, 200}},
      {"an empty frame places nothing", 300, 200, 0, 200, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fittedPlacement(c.sourceWidth, c.sourceHeight, c.frameWidth, c.frameHeight), c.placed);
  }
}

TEST(ScreenFraming, ContentFrameCoversWhatTheWholeFrameShows) {
  // Bottom-left, y-up desktop space; the window at (100, 50), 400 × 100 in a
  // frame fixed at 300 × 200 when it started 300 × 200: 300 × 75 with 62 rows
  // above and 63 below, 4/3 desktop units per frame pixel across.
  const Rect window{100, 50, 400, 100};
  // framedContent widens the window's rectangle by the bars, so that it describes the whole frame
  // and not just the picture in it. The 125 spare rows split unevenly, and as y runs upward here,
  // minY takes the lower bar: 50 - 63 × 4/3 = -34.
  const Rect shown = framedContent(window, 400, 100, 300, 200);
  const IntRect p = fittedPlacement(400, 100, 300, 200);
  ASSERT_EQ(p, (IntRect{0, 62, 300, 75}));
  EXPECT_DOUBLE_EQ(shown.minX(), 100);
  EXPECT_DOUBLE_EQ(shown.width, 400);
  EXPECT_DOUBLE_EQ(shown.height, 200 * 100.0 / 75);
  EXPECT_DOUBLE_EQ(shown.minY(), 50 - 63 * 100.0 / 75);
  // The window's own corners land on the picture's corners in the frame.
  auto toFrameY = [&](double y) { return (shown.maxY() - y) * 200 / shown.height; };
  // Mapping back checks both edges against the placement: the top edge at 150 lands on row 62, the
  // bottom edge at 50 on row 62 + 75 = 137.
  EXPECT_NEAR(toFrameY(window.maxY()), p.y, 1e-9);
  EXPECT_NEAR(toFrameY(window.minY()), p.maxY(), 1e-9);

  EXPECT_EQ(framedContent(window, 300, 200, 300, 200), window) << "a window of the frame's size is the frame";
  // Here the bars are at the sides: the picture keeps its scale of 1 and 100 spare columns on
  // either side stretch the frame from -100 to 200.
  const Rect narrow = framedContent({0, 0, 100, 200}, 100, 200, 300, 200);
  EXPECT_DOUBLE_EQ(narrow.minX(), -100);
  EXPECT_DOUBLE_EQ(narrow.width, 300);
  EXPECT_DOUBLE_EQ(narrow.height, 200);
}

TEST(ScreenFraming, FramerScalesIntoItsSizeWithBlackBars) {
  ScreenFramer framer(40, 20);
  PixelBuffer same = PixelBuffer::make(40, 20);
  EXPECT_EQ(framer.frame(same), same) << "a picture of the frame's size is passed on as it is";

  // 20 × 20, left half red and right half blue, into 40 × 20: a 20 × 20 square
  // in the middle, 10 columns of black on each side.
  PixelBuffer square = PixelBuffer::make(20, 20);
  for (int y = 0; y < 20; ++y) {
    // Pixels are written as whole 32-bit words, alpha in the top byte, through each row's own
    // pointer, so the test needn't assume that rows follow one another without a gap.
    auto* row = reinterpret_cast<uint32_t*>(square.row(y));
    for (int x = 0; x < 20; ++x) row[x] = x < 10 ? 0xffff0000u : 0xff0000ffu;
  }
  PixelBuffer framed = framer.frame(square);
  ASSERT_TRUE(framed);
  ASSERT_EQ(framed.width(), 40);
  ASSERT_EQ(framed.height(), 20);
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(framed.row(y))[x]; };
  // The picture fills columns 10 to 29. Columns 9 and 30 are the bars' innermost, which catches a
  // square placed one column off; 12 and 27 lie well away from the seam at 20, where scaling may
  // mix red and blue.
  EXPECT_EQ(at(0, 0), 0xff000000u);
  EXPECT_EQ(at(9, 19), 0xff000000u);
  EXPECT_EQ(at(12, 10), 0xffff0000u);
  EXPECT_EQ(at(27, 10), 0xff0000ffu);
  EXPECT_EQ(at(30, 5), 0xff000000u);
  EXPECT_EQ(at(39, 19), 0xff000000u);
}

TEST(CaptureErrors, CodesAndSentences) {
  using namespace captureErrors;
  struct Case {
    const char* name;
    AppError error;
    int code;
    QString description;
  };
  const std::vector<Case> cases = {
      {"no display", noDisplayAvailable(), 10, "No display available to capture."},
      {"no cabled device", noCabledDeviceFound(), 11,
       "No iPhone or iPad found. Connect it with a cable, unlock it and tap Trust."},
      {"no mirroring window", noMirroringWindowFound(), 12,
       "Open iPhone Mirroring and connect to your iPhone, then pick it again."},
      {"window closed", capturedWindowClosed(), 13, "The captured window was closed."},
      {"no camera", noCameraFound(), 20, "No camera found."},
      {"no microphone", noMicrophoneFound(), 21, "No microphone found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.error, (AppError{c.code, c.description}));
  }
  // Just the code is compared here, the same 14 that sessionProblem gives for a Wayland session.
  EXPECT_EQ(screenCaptureNeedsX11().code, 14);
}

TEST(CaptureErrors, TheBackendsOwnWordsFollowTheSentence) {
  using captureErrors::withDetail;
  // The sentence's full stop makes way for a colon when a detail follows. A detail of mere spaces
  // counts as none and leaves the full stop in place, a sentence without one gets the colon all
  // the same, and the detail's trailing newline is trimmed.
  EXPECT_EQ(withDetail("Couldn't connect to the display server.", "X display \":9\": the connection failed"),
            QStringLiteral("Couldn't connect to the display server: X display \":9\": the connection failed"));
  EXPECT_EQ(withDetail("Couldn't connect.", "  "), QStringLiteral("Couldn't connect."));
  EXPECT_EQ(withDetail("No reason", "broken pipe\n"), QStringLiteral("No reason: broken pipe"));

  // Built from an error constant without connecting, which reaches a reason that's hard to bring
  // about on purpose; the display's name is passed in just to be quoted.
  const AppError unreachable =
      captureErrors::displayServerUnavailable(X11Connection::connectionErrorText(XCB_CONN_CLOSED_PARSE_ERR, ":x"));
  EXPECT_EQ(unreachable.code, 15);

  // A display nobody serves: the connection's own reason, naming the display.
  const QByteArray saved = qgetenv("DISPLAY");
  // qgetenv gives an empty array both for an unset variable and for an empty one, so whether
  // DISPLAY was there is noted apart, to put back exactly what was found.
  const bool hadDisplay = qEnvironmentVariableIsSet("DISPLAY");
  qputenv("DISPLAY", ":65000");
  auto opened = X11Connection::open();
  // The environment belongs to the whole process. DISPLAY is put back before the assertions,
  // because a failing ASSERT returns at once and would leave later tests with display 65000.
  if (hadDisplay) qputenv("DISPLAY", saved);
  else qunsetenv("DISPLAY");
  ASSERT_TRUE(std::holds_alternative<AppError>(opened));
  EXPECT_EQ(std::get<AppError>(opened).code, 15);
  EXPECT_EQ(std::get<AppError>(opened).description,
            QStringLiteral("Couldn't connect to the display server: X display \":65000\": the connection failed "
                           "(xcb error 1)"));
  EXPECT_EQ(unreachable.description, QStringLiteral("Couldn't connect to the display server: X display \":x\": "
                                                    "the display name can't be read (xcb error 5)"));
}

}  // namespace
}  // namespace qv
