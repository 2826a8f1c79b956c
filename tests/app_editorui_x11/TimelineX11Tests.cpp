// The editor's timeline in the real application on the private X server, over
// a take recorded as a user records it (one scene switch in it), driven with
// xdotool: S, Z and Backspace do nothing until the timeline was clicked; a
// ruler click moves the playhead line and the picture; S and Z edit at the
// playhead; a zoom block dragged lands in "edit.json" moved by drag ÷ pps and
// Ctrl+Z restores the file byte for byte; a drag across the cut lane adds a
// hatched manual cut; a scene's leading edge trims through cuts, and with Alt
// held (no window manager takes it here) moves the scene's start; the playhead
// runs right while the take plays, and after fast ruler drags the picture is
// the one of the last time scrubbed.
#include "EditorX11Support.h"

#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TimelineLanes.h"
#include "app/root/TitleBar.h"
#include "takes/TakeManifest.h"

namespace qv {
namespace {

using namespace livestudio;
using namespace editorx11;

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The playhead line's left column in the voice lane (pure red, 2 points wide).
std::optional<int> playheadX(const QImage& shot, const TimelineSpot& spot) {
  const Rgb red = paletteRgb(Palette::red, appearanceOf(shot));
  for (int x = int(spot.x0); x < shot.width() - EditorTimeline::sidePadding; ++x)
    if (shotPixel(shot, x, spot.laneY(TimelineLane::voice)).near(red, 24)) return x;
  return std::nullopt;
}

// The hatch's faint red over the band (8 % red on it, and its stripes).
bool reddish(const Rgb& c) { return c.r > c.g + 4 && c.r >= c.b + 3; }

// The stage and transport part of the middle column, sampled on a grid.
std::vector<Rgb> middleSamples(const QImage& shot, const TimelineSpot& spot) {
  std::vector<Rgb> out;
  const int left = 240, right = shot.width() - EditorView::inspectorWidth - 20;
  const int top = test::menuBand(shot) + TitleBar::barHeight + 20, bottom = spot.bandTop - 90;
  for (int y = top; y < bottom; y += (bottom - top) / 12)
    for (int x = left; x < right; x += (right - left) / 16) out.push_back(shotPixel(shot, x, y));
  return out;
}

// How many samples of two grids differ.
int differing(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  int n = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) n += !a[i].near(b[i], 30);
  return n;
}

class TimelineX11 : public LiveStudioX11 {
 protected:
  bool moveTo(double x, double y) {
    return xdo({"mousemove", "--window", window_, std::to_string(int(std::lround(x))),
                std::to_string(int(std::lround(y)))});
  }
  bool clickAt(double x, double y) { return moveTo(x, y) && xdo({"click", "1"}); }
  // A press at `from`, `steps` moves to `to` (30 ms apart), a release there.
  bool dragFrom(QPointF from, QPointF to, int steps = 10, int pauseMs = 30) {
    if (!moveTo(from.x(), from.y())) return false;
    QThread::msleep(150);
    if (!xdo({"mousedown", "1"})) return false;
    for (int s = 1; s <= steps; ++s) {
      const QPointF at = from + (to - from) * s / steps;
      if (!moveTo(at.x(), at.y())) return false;
      QThread::msleep(pauseMs);
    }
    QThread::msleep(100);
    return xdo({"mouseup", "1"});
  }
  std::string window_;
};

TEST_F(TimelineX11, TheTimelineEditsTheRecordedTakeWithPointerAndKeys) {
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({"QV_FILE_CAMERA=" + clip_.toStdString()});
  std::string last;
  const QImage first = app.awaitShot(
      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  window_ = *test::windowNamed("Quorvane");

  // The edit tab, then a take with one scene switch recorded while it shows.
  const int tabY = test::menuBand(first) + TitleBar::barHeight / 2;
  QImage page;
  for (int attempt = 0; attempt < 2 && page.isNull(); ++attempt) {
    ASSERT_TRUE(clickAt(first.width() / 2, tabY));
    page = app.awaitShot([](const QImage& s) { return showsProgram(s) ? "the studio still shows" : ""; }, last, 20s);
  }
  ASSERT_FALSE(page.isNull()) << last;
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  QThread::sleep(3);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "super+shift+2"}));
  QThread::sleep(4);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  const QString take = takes.front();
  const QString editFile = take + QStringLiteral("/edit.json");
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(take + QStringLiteral("/take.json")); }, 120s));
  const auto manifest = TakeManifest::decode(fileBytes(take + QStringLiteral("/take.json")));
  ASSERT_TRUE(manifest);
  const double duration = manifest->duration;
  ASSERT_GT(duration, 5.5) << "a take long enough for the edits below";

  // The band with the playhead's head at 0.
  std::optional<TimelineSpot> spot;
  QImage shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        spot = timelineIn(s, duration);
        if (!spot) return "no timeline band";
        const Rgb red = paletteRgb(Palette::red, appearanceOf(s));
        return shotPixel(s, spot->x0 + 2, spot->y0 + 3).near(red, 24) ? "" : "no playhead head at 0";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "timeline-opened");
  ASSERT_FALSE(shot.isNull()) << last;
  EXPECT_EQ(shot.height() - spot->bandTop, EditorTimeline::bandHeight);
  const Appearance appearance = appearanceOf(shot);
  const QByteArray untouched = fileBytes(editFile);

  // Before a click on the timeline its keys do nothing.
  ASSERT_TRUE(xdo({"key", "s", "z", "BackSpace"}));
  QThread::sleep(2);
  EXPECT_EQ(fileBytes(editFile), untouched) << "the keys acted without the timeline being clicked";

  // A ruler click at 1 s focuses the timeline and moves the playhead line there.
  ASSERT_TRUE(clickAt(spot->x(1.0), spot->rulerY()));
  const int lineAt = int(std::floor(spot->x(1.0))) - 1;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const auto x = playheadX(s, *spot);
        if (!x) return "no playhead line";
        return std::abs(*x - lineAt) <= 1 ? "" : "the line is at " + std::to_string(*x);
      },
      last, 15s);
  keep(shot.isNull() ? app.shot() : shot, "timeline-ruler-click");
  EXPECT_FALSE(shot.isNull()) << last << ", want " << lineAt;

  // S splits at the playhead, Z adds a zoom there.
  std::optional<EditDocument> doc;
  ASSERT_TRUE(xdo({"key", "s"}));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->scenes.size() >= 3; }, 10s))
      << "S split nothing";
  EXPECT_DOUBLE_EQ(doc->duration, duration);
  const double tolerance = 1.5 / spot->pps;
  EXPECT_NEAR(doc->scenes[1].start, 1.0, tolerance);
  ASSERT_TRUE(xdo({"key", "z"}));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->zooms.size() == 1; }, 10s))
      << "Z added no zoom";
  const ZoomBlock zoom = doc->zooms[0];
  EXPECT_NEAR(zoom.start, 1.0, tolerance);
  QThread::msleep(600);
  const QByteArray withZoom = fileBytes(editFile);

  // Drag the zoom block 90 points right: 0.4 s later the file holds it moved by 90 ÷ pps.
  const Rgb accent = paletteRgb(Palette::accent, appearance);
  const int zoomY = spot->laneY(TimelineLane::zoom);
  const QPointF grab(spot->x((zoom.start + zoom.end) / 2), zoomY);
  ASSERT_TRUE(dragFrom(grab, grab + QPointF(90, 0)));
  const double moved = 90 / spot->pps;
  ASSERT_TRUE(test::pollUntil(
      [&] { return (doc = savedEdit(take)) && !doc->zooms.empty() && doc->zooms[0].start > zoom.start + moved / 2; },
      10s))
      << "the move never reached edit.json";
  EXPECT_NEAR(doc->zooms[0].start, zoom.start + moved, tolerance);
  EXPECT_NEAR(doc->zooms[0].end, zoom.end + moved, tolerance);
  const auto zoomShown = [&](double start) {
    return [&, start](const QImage& s) -> std::string {
      if (!shotPixel(s, spot->x(start) + 8, zoomY + 10).near(accent, 20)) return "no zoom block at its start";
      if (shotPixel(s, spot->x(start) - 8, zoomY + 10).near(accent, 20)) return "the zoom block reaches before it";
      return {};
    };
  };
  shot = app.awaitShot(zoomShown(zoom.start + moved), last, 15s);
  keep(shot.isNull() ? app.shot() : shot, "timeline-zoom-moved");
  EXPECT_FALSE(shot.isNull()) << last;

  // Ctrl+Z: the file byte for byte as before the drag, the block back in place.
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+z"}));
  EXPECT_TRUE(test::pollUntil([&] { return fileBytes(editFile) == withZoom; }, 10s)) << "edit.json not restored";
  shot = app.awaitShot(zoomShown(zoom.start), last, 15s);
  keep(shot.isNull() ? app.shot() : shot, "timeline-zoom-undone");
  EXPECT_FALSE(shot.isNull()) << last;

  // A drag across the cut lane adds a manual cut, hatched in the next shot.
  const double cutFrom = duration * 0.62, cutTo = duration * 0.8;
  const int captionsY = spot->laneY(TimelineLane::captions);
  ASSERT_FALSE(reddish(shotPixel(app.shot(), spot->x((cutFrom + cutTo) / 2), captionsY))) << "hatched already";
  ASSERT_TRUE(dragFrom(QPointF(spot->x(cutFrom), spot->laneY(TimelineLane::cuts)),
                       QPointF(spot->x(cutTo), spot->laneY(TimelineLane::cuts))));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->cuts.size() == 1; }, 10s)) << "no cut";
  EXPECT_EQ(doc->cuts[0].reason, CutReason::manual);
  EXPECT_NEAR(doc->cuts[0].start, cutFrom, tolerance);
  EXPECT_NEAR(doc->cuts[0].end, cutTo, tolerance);
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        if (!reddish(shotPixel(s, spot->x((cutFrom + cutTo) / 2), captionsY))) return "no hatch over the cut";
        return reddish(shotPixel(s, spot->x(cutFrom) - 12, captionsY)) ? "hatched before the cut" : "";
      },
      last, 15s);
  keep(shot.isNull() ? app.shot() : shot, "timeline-cut");
  EXPECT_FALSE(shot.isNull()) << last;

  // The second scene's leading edge: a plain drag trims (only the cuts change) …
  doc = savedEdit(take);
  ASSERT_TRUE(doc);
  const std::vector<SceneBlock> scenes = doc->scenes;
  const std::vector<CutRange> cutsBefore = doc->cuts;
  const std::size_t cuts = cutsBefore.size();
  const QPointF edge(spot->x(scenes[1].start) + 3, spot->laneY(TimelineLane::scenes));
  ASSERT_TRUE(dragFrom(edge, edge + QPointF(40, 0)));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->cuts.size() == cuts + 1; }, 10s))
      << "the plain edge drag added no cut";
  EXPECT_EQ(doc->scenes, scenes) << "a trim moved a scene";
  const auto trimCut = std::find_if(doc->cuts.begin(), doc->cuts.end(), [&](const CutRange& c) {
    return std::none_of(cutsBefore.begin(), cutsBefore.end(), [&](const CutRange& b) { return b.id == c.id; });
  });
  ASSERT_NE(trimCut, doc->cuts.end());
  EXPECT_NEAR(trimCut->start, scenes[1].start, tolerance);
  EXPECT_NEAR(trimCut->end, scenes[1].start + 40 / spot->pps, tolerance);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+z"}));
  ASSERT_TRUE(test::pollUntil([&] { return (doc = savedEdit(take)) && doc->cuts.size() == cuts; }, 10s));

  // … with Alt held from the start it moves where the scene starts, cuts untouched.
  const std::vector<CutRange> keptCuts = doc->cuts;
  ASSERT_TRUE(moveTo(edge.x(), edge.y()));
  ASSERT_TRUE(xdo({"keydown", "alt"}));
  ASSERT_TRUE(dragFrom(edge, edge + QPointF(40, 0)));
  ASSERT_TRUE(xdo({"keyup", "alt"}));
  ASSERT_TRUE(test::pollUntil(
      [&] { return (doc = savedEdit(take)) && doc->scenes.size() == scenes.size() &&
                   doc->scenes[1].start > scenes[1].start + 10 / spot->pps; },
      10s))
      << "the Alt drag moved no scene start";
  EXPECT_NEAR(doc->scenes[1].start, scenes[1].start + 40 / spot->pps, tolerance);
  EXPECT_EQ(doc->cuts, keptCuts);
  EXPECT_EQ(doc->scenes[0], scenes[0]);
  EXPECT_EQ(doc->scenes[2], scenes[2]);

  // Playing, the line runs right; paused, it stands where a ruler click put it.
  ASSERT_TRUE(clickAt(spot->x(0.5), spot->rulerY()));
  QThread::msleep(500);
  ASSERT_TRUE(xdo({"key", "space"}));
  QThread::msleep(400);
  const QImage early = app.shot();
  QThread::msleep(700);
  const QImage later = app.shot();
  ASSERT_TRUE(xdo({"key", "space"}));
  keep(later, "timeline-playing");
  const auto x1 = playheadX(early, *spot), x2 = playheadX(later, *spot);
  ASSERT_TRUE(x1 && x2);
  EXPECT_GT(*x2, *x1 + 5) << "the playhead line did not move right while playing";

  // Fast ruler drags: the picture ends on the last time scrubbed. References
  // first: a plain click in each scene, the recorded switch between them.
  const double inFirst = 0.3, inSecond = duration - 0.5;
  const auto settledMiddle = [&](double t, const char* name) {
    EXPECT_TRUE(clickAt(spot->x(t), spot->rulerY()));
    QThread::sleep(2);
    const QImage s = app.shot();
    keep(s, name);
    return middleSamples(s, *spot);
  };
  const std::vector<Rgb> firstScene = settledMiddle(inFirst, "timeline-first-scene");
  const std::vector<Rgb> secondScene = settledMiddle(inSecond, "timeline-second-scene");
  ASSERT_GT(differing(firstScene, secondScene), int(firstScene.size() / 20)) << "the two scenes look alike";
  struct Case {
    double from, to;
    const std::vector<Rgb>* expected;
    const char* name;
  };
  for (const Case& c : {Case{inSecond, inFirst, &firstScene, "timeline-scrubbed-back"},
                        Case{inFirst, inSecond, &secondScene, "timeline-scrubbed-on"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(dragFrom(QPointF(spot->x(c.from), spot->rulerY()), QPointF(spot->x(c.to), spot->rulerY()), 25, 0));
    shot = app.awaitShot(
        [&](const QImage& s) -> std::string {
          const int off = differing(middleSamples(s, *spot), *c.expected);
          return off <= int(c.expected->size() / 40) ? "" : std::to_string(off) + " samples differ";
        },
        last, 20s);
    keep(shot.isNull() ? app.shot() : shot, c.name);
    EXPECT_FALSE(shot.isNull()) << last;
    const auto x = playheadX(shot.isNull() ? app.shot() : shot, *spot);
    ASSERT_TRUE(x);
    EXPECT_NEAR(*x, std::floor(spot->x(c.to)) - 1, 1.5) << "the line stands at the last time";
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
