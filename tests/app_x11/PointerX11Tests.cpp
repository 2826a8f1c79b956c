// The real application driven as a user would with xdotool: the pointer in the
// program, the zoom key, the clicks of a take and the area outline.
#include "LiveStudioX11.h"

namespace qv {
namespace {

using namespace livestudio;

// Moves the pointer to share `p` of the captured monitor.
bool pointerTo(Point p) {
  return run("xdotool",
             {"mousemove", "--sync", std::to_string(int(p.x * capturedWidth)), std::to_string(int(p.y * capturedHeight))},
             30s);
}

// Where the program frame (pixels from its top-left) shows share `p` of the
// captured monitor, unzoomed.
Point framePointOf(Point p, const StudioSettings& settings) {
  const Rect picture = capturedPicture(settings);
  return {picture.x + p.x * picture.width, picture.y + p.y * picture.height};
}

Rgb windowColourAt(Point p) { return Rgb::of(p.x < 0.5 && p.y < 0.5 ? windowCorner : windowFill); }

// The largest channel difference from `background` among the pixels within
// `radius` of `centre`: large where the pointer's picture is drawn over a
// flat colour.
template <typename PixelAt>
int largestDeviation(PixelAt pixelAt, Point centre, int radius, const Rgb& background) {
  int most = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const Rgb c = pixelAt(centre.x + dx, centre.y + dy);
      most = std::max({most, std::abs(c.r - background.r), std::abs(c.g - background.g), std::abs(c.b - background.b)});
    }
  return most;
}

// `r` with every edge moved out by `by` (in by a negative `by`).
Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
bool holds(const Rect& r, Point p) { return p.x >= r.minX() && p.x < r.maxX() && p.y >= r.minY() && p.y < r.maxY(); }

// A pixel of a click mark's light blue (0x6BB3FF, or the right clicks' cyan set below, blended) over the window's
// red; neither the red, the pointer's black and white nor their blends pass.
// Only places on the red are checked.
bool clickColoured(const Rgb& c) { return c.r < 200 && c.g > 110 && c.b > 150; }

// Click-coloured pixels within `radius` of `centre` (frame pixels), on a grid
// of two frame pixels.
template <typename PixelAt>
int clickColouredNear(PixelAt pixelAt, Point centre, int radius) {
  int n = 0;
  for (int dy = -radius; dy <= radius; dy += 2)
    for (int dx = -radius; dx <= radius; dx += 2)
      if (dx * dx + dy * dy <= radius * radius && clickColoured(pixelAt(centre.x + dx, centre.y + dy))) ++n;
  return n;
}

// Shares of the captured monitor visited in turn. Each step is longer than the
// pointer smoother's snapping distance (0.35 of the content), so the drawn
// pointer lands on the new place at once; all lie on the window's red, away
// from its blue quarter and from the camera bubble.
const std::vector<Point> pointerPath = {{0.62, 0.22}, {0.2, 0.7}, {0.85, 0.45}, {0.3, 0.9}, {0.75, 0.15}, {0.55, 0.62}};

std::string shareText(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// The path's places must stay clear of the camera bubble and the quarter for
// the checks below to mean anything.
void expectPathClearOfTheCamera(const StudioSettings& settings) {
  const Rect camera = defaultLayout(settings).camera;
  for (Point p : pointerPath) {
    const Point f = framePointOf(p, settings);
    EXPECT_FALSE(holds(grown(camera, 60), f))
        << shareText(p) << " lies on the camera";
    EXPECT_FALSE(p.x < 0.56 && p.y < 0.56) << shareText(p) << " lies on or near the blue quarter";
  }
}

// Settings for the application whose first scene captures the first monitor
// whole and whose second an area of it.
constexpr Rect outlinedArea{200, 150, 480, 360};
StudioSettings sceneSettings() {
  StudioSettings s;
  s.ensureScenes();
  while (s.scenes.size() < 2) s.scenes.push_back(s.scenes.front()), s.scenes.back().id = QUuid::createUuid();
  SceneSources display;
  display.captureKind = CaptureKind::display;
  SceneSources area;
  area.captureKind = CaptureKind::area;
  area.area = outlinedArea;
  s.scenes[0].sources = display;
  s.scenes[1].sources = area;
  s.scenes[1].name = QStringLiteral("Area");
  s.activeSceneID = s.scenes[0].id;
  // Marks that last long enough for a shot of the window; clicks that keep the
  // whole picture, so every place maps as unzoomed.
  s.clickDuration = 4;
  s.autoZoom = false;
  // Right clicks get a colour of their own, light as the left one's.
  s.rightClickColorHex = 0x5CE1E6;
  return s;
}

// What xwininfo says of the window titled `title`: its place and whether it is
// shown; nothing when there is no such window.
struct WindowState {
  QRect frame;
  bool viewable = false;
};
std::optional<WindowState> windowState(const std::string& title) {
  const auto info = start("xwininfo", {"-name", title});
  WindowState state;
  bool any = false;
  std::map<std::string, int> numbers;
  while (const auto line = info->readLine(10s)) {
    const auto colon = line->find(':');
    if (colon == std::string::npos) continue;
    std::string key = line->substr(0, colon);
    key.erase(0, key.find_first_not_of(' '));
    const std::string value = line->substr(colon + 1);
    if (key == "Map State") {
      any = true;
      state.viewable = value.find("IsViewable") != std::string::npos;
    } else {
      try {
        numbers[key] = std::stoi(value);
      } catch (...) {
      }
    }
  }
  info->wait(10s);
  if (!any) return std::nullopt;
  state.frame = QRect(numbers["Absolute upper-left X"], numbers["Absolute upper-left Y"], numbers["Width"],
                      numbers["Height"]);
  return state;
}

// The real application, driven as a user would with xdotool: the pointer shows
// where the layout maps it, holding the zoom key zooms toward it, a take logs
// the pointer's path and every click (the first one too), each click is marked
// on the stage, and a captured area gets its outline.
TEST_F(LiveStudioX11, TheApplicationFollowsThePointerItsClicksAndTheZoomKey) {
  HotkeyCenter::shared().unregisterAll();
  // No remote with the take: with no room beside the window it would lie over
  // the stage's picture, where this test reads the clicks.
  const StudioSettings settings = [] {
    StudioSettings s = sceneSettings();
    s.showRemoteWhenLive = false;
    return s;
  }();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()}, std::nullopt, [&settings](const QString& defaultsFile) {
    UserDefaults::setStandardPath(defaultsFile);
    settings.save();
    UserDefaults::standard().sync();
  });
  expectPathClearOfTheCamera(settings);
  std::string last;
  const QImage first = app.awaitShot(
      [&](const QImage& shot) {
        const std::optional<ShownProgram> program = shownProgram(shot, settings);
        if (!program) return std::string("the program isn't in the window");
        return mismatches(expectedSpots(settings), [&](double x, double y) { return program->pixel(shot, x, y); });
      },
      last);
  ASSERT_FALSE(first.isNull()) << last;
  const ShownProgram program = *shownProgram(first, settings);
  const auto inShot = [&](const QImage& shot) {
    return [&shot, &program](double x, double y) { return program.pixel(shot, x, y); };
  };

  // The pointer along the path, in the window's preview.
  std::optional<Point> previous;
  for (Point p : pointerPath) {
    SCOPED_TRACE(shareText(p));
    ASSERT_TRUE(pointerTo(p));
    const QImage shown = app.awaitShot(
        [&](const QImage& shot) -> std::string {
          // A few pixels of the shot around the point: the preview is scaled down.
          const int at = largestDeviation(inShot(shot), framePointOf(p, settings), 8, windowColourAt(p));
          if (at <= 90) return "no pointer drawn there (" + std::to_string(at) + ")";
          if (previous && largestDeviation(inShot(shot), framePointOf(*previous, settings), 8,
                                           windowColourAt(*previous)) > tolerance)
            return "the pointer still shows at " + shareText(*previous);
          return {};
        },
        last);
    EXPECT_FALSE(shown.isNull()) << last;
    previous = p;
  }
  const QString pointerShot = artefactsDir() + QStringLiteral("/pointer-in-preview.png");
  app.shot().save(pointerShot);
  std::printf("  picture for review: %s\n", qPrintable(pointerShot));

  // Holding the zoom key (Alt alone) with another program in front zooms toward
  // the pointer: with the pointer low on the right, a place a fifth in from the
  // picture's top-left corner shows the red fill instead of the blue quarter,
  // while the picture's very corner still shows the quarter.
  const auto captured = windowNamed("captured");
  ASSERT_TRUE(captured);
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *captured}, 30s));
  const Point held{0.75, 0.62};
  ASSERT_TRUE(pointerTo(held));
  const Rect picture = capturedPicture(settings);
  const auto pictureSpot = [&](const char* what, double u, double v, uint32_t colour) {
    return Spot{what, picture.x + u * picture.width, picture.y + v * picture.height, Rgb::of(colour)};
  };
  const std::vector<Spot> unzoomed = {pictureSpot("a fifth in", 0.2, 0.2, windowCorner)};
  const std::vector<Spot> zoomed = {pictureSpot("a fifth in", 0.2, 0.2, windowFill),
                                    pictureSpot("the corner", 0.03, 0.03, windowCorner)};
  EXPECT_EQ(mismatches(unzoomed, inShot(app.shot())), "");
  ASSERT_TRUE(run("xdotool", {"keydown", "alt"}, 30s));
  const QImage zoomedShot = app.awaitShot([&](const QImage& shot) { return mismatches(zoomed, inShot(shot)); }, last);
  ASSERT_TRUE(run("xdotool", {"keyup", "alt"}, 30s));
  EXPECT_FALSE(zoomedShot.isNull()) << "holding the zoom key never zoomed: " << last;
  const QString zoomShot = artefactsDir() + QStringLiteral("/zoom-key-held.png");
  zoomedShot.save(zoomShot);
  std::printf("  picture for review: %s\n", qPrintable(zoomShot));
  // Released: back to the whole picture once the automatic zoom's hold is over.
  EXPECT_FALSE(app.awaitShot([&](const QImage& shot) { return mismatches(unzoomed, inShot(shot)); }, last).isNull())
      << last;

  // A take, started with the window in front (as after pressing Record in it):
  // the pointer rests at each place of the path and clicks at most of them.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(pointerTo(pointerPath.front()));
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  QThread::msleep(800);  // the take's clock has started
  struct Click {
    Point at;
    bool right;
  };
  std::vector<Click> clicks;
  for (size_t i = 0; i < pointerPath.size(); ++i) {
    const Point p = pointerPath[i];
    ASSERT_TRUE(pointerTo(p));
    QThread::msleep(350 * test::slowdown);  // a few ticks log the pointer at rest
    if (i == 3) continue;
    const Point f = framePointOf(p, settings);
    EXPECT_LT(clickColouredNear(inShot(app.shot()), f, 40), 6) << "a mark before the click at " << shareText(p);
    const bool right = i == 2;
    ASSERT_TRUE(run("xdotool", {"click", right ? "3" : "1"}, 30s));
    clicks.push_back({p, right});
    const QImage marked = app.awaitShot(
        [&](const QImage& shot) {
          const int n = clickColouredNear(inShot(shot), f, 40);
          return n >= 15 ? std::string() : "no click mark around the click (" + std::to_string(n) + " pixels)";
        },
        last);
    EXPECT_FALSE(marked.isNull()) << "click " << clicks.size() << " at " << shareText(p) << ": " << last;
    if (!marked.isNull())
      std::printf("  click %zu: mark of %d pixels\n", clicks.size(), clickColouredNear(inShot(marked), f, 40));
    if (clicks.size() == 1 && !marked.isNull()) {
      const QString path = artefactsDir() + QStringLiteral("/first-click-of-take.png");
      marked.save(path);
      std::printf("  picture for review: %s\n", qPrintable(path));
    }
  }
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s));
  ASSERT_EQ(takes.size(), 1);
  const QString folder = takes.front();
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(folder + QStringLiteral("/take.json")); }, 120s));

  const auto manifest = readTakeManifest(folder);
  const auto events = readTakeEvents(folder);
  ASSERT_TRUE(manifest);
  ASSERT_TRUE(events);
  EXPECT_TRUE(manifest->cursorDrawnByApp);
  const auto pixelsApart = [](Point a, Point b) {
    return std::hypot((a.x - b.x) * capturedWidth, (a.y - b.y) * capturedHeight);
  };

  // Every click, the first one too, at its place and with its button.
  std::vector<TakeEvent> logged;
  for (const TakeEvent& e : *events)
    if (e.kind == TakeEvent::Kind::click) logged.push_back(e);
  ASSERT_EQ(logged.size(), clicks.size());
  for (size_t i = 0; i < clicks.size(); ++i) {
    SCOPED_TRACE("click " + std::to_string(i));
    ASSERT_TRUE(logged[i].x && logged[i].y);
    EXPECT_LE(pixelsApart({*logged[i].x, *logged[i].y}, clicks[i].at), 2.0);
    EXPECT_EQ(logged[i].right.value_or(false), clicks[i].right);
  }

  // The cursor events follow the path: each lies on one of its places, in the
  // path's order, and every place has some.
  std::vector<std::vector<double>> timesAt(pointerPath.size());
  size_t place = 0;
  int cursorEvents = 0;
  for (const TakeEvent& e : *events) {
    if (e.kind != TakeEvent::Kind::cursor) continue;
    ++cursorEvents;
    ASSERT_TRUE(e.x && e.y);
    // The take opens with wherever the pointer was left before the path began.
    if (cursorEvents == 1 && pixelsApart({*e.x, *e.y}, pointerPath.front()) > 2.0) continue;
    while (place < pointerPath.size() && pixelsApart({*e.x, *e.y}, pointerPath[place]) > 2.0) ++place;
    ASSERT_LT(place, pointerPath.size()) << "a cursor event off the path at " << shareText({*e.x, *e.y}) << ", t "
                                         << e.t;
    timesAt[place].push_back(e.t);
  }
  std::printf("  take: %d cursor events, %zu clicks\n", cursorEvents, logged.size());
  EditDocument doc;
  doc.duration = manifest->duration;
  doc.settings = manifest->settings;
  const TimelineEvaluator evaluator(doc, manifest, *events);
  double worst = 0;
  for (size_t i = 0; i < pointerPath.size(); ++i) {
    SCOPED_TRACE(shareText(pointerPath[i]));
    ASSERT_GE(timesAt[i].size(), test::slowdown == 1 ? 3u : 1u) << "the pointer rested there without cursor events";
    // The replay joins samples at most 0.3 s apart; a sanitized build ticks a
    // few times a second, so there the events alone are checked.
    if (test::slowdown > 1) continue;
    const double t = (timesAt[i].front() + timesAt[i].back()) / 2;
    const std::optional<Point> replayed = evaluator.cursor(t, false);
    ASSERT_TRUE(replayed) << "no pointer at " << t << " s of a " << manifest->duration << " s take";
    worst = std::max(worst, pixelsApart(*replayed, pointerPath[i]));
    EXPECT_LE(pixelsApart(*replayed, pointerPath[i]), 2.0);
  }
  std::printf("  the evaluator's pointer at the path's %zu places: at most %.2f px off\n", pointerPath.size(), worst);

  // The area scene (its hot key) shows the outline around the area; the display
  // scene takes it away again.
  const std::string outline = "Quorvane area outline";
  const auto shownOutline = [&] {
    const auto state = windowState(outline);
    return state && state->viewable;
  };
  EXPECT_FALSE(shownOutline());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "super+shift+2"}, 30s));
  ASSERT_TRUE(test::pollUntil(shownOutline, 30s)) << "no outline around the captured area";
  const auto around = windowState(outline);
  ASSERT_TRUE(around);
  std::printf("  outline window: %dx%d+%d+%d\n", around->frame.width(), around->frame.height(), around->frame.x(),
              around->frame.y());
  const int pad = AreaOutline::pad;
  EXPECT_EQ(around->frame, QRect(int(outlinedArea.x) - pad, int(outlinedArea.y) - pad - AreaOutline::tabStrip,
                                 int(outlinedArea.width) + 2 * pad, int(outlinedArea.height) + 2 * pad + AreaOutline::tabStrip));
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "super+shift+1"}, 30s));
  EXPECT_TRUE(test::pollUntil([&] { return !shownOutline(); }, 30s)) << "the outline stayed with a display captured";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
