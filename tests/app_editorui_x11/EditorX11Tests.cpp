// The edit tab of the real application on the private X server, driven with
// xdotool as a user drives it: an empty project shows no inspector; a take
// recorded while the tab shows (one scene switch in it) opens at once with the
// screen and the camera where the layout puts them; dragging the camera moves
// it in that scene only, shows the ghost at home and the outline under the
// pointer while dragging, lands in "edit.json", and Ctrl+Z, Ctrl+Shift+Z and a
// double-click act on file and picture alike; while the take plays only the
// double-click acts. The export sheet's Esc writes
// nothing; 9:16 and Return render the movie into the project's Exports folder,
// after which "Post…" asks the engine to post it.
#include "EditorX11Support.h"

#include "app/editorui/EditorTimeline.h"
#include "app/editorui/EditorView.h"
#include "app/editorui/TakesList.h"
#include "app/editorui/TransportBar.h"
#include "app/root/TitleBar.h"

namespace qv {
namespace {

using namespace livestudio;
using namespace editorx11;

std::optional<Point> savedCameraShift(const QString& folder, int scene) {
  const auto doc = savedEdit(folder);
  if (!doc || scene >= int(doc->scenes.size())) return std::nullopt;
  const auto& params = doc->scenes[size_t(scene)].params;
  return params ? params->cameraShift : Point{};
}

// Columns along a horizontal edge at `y` (±1) from x0 to x1 where any pixel is near `colour`.
int edgeHits(const QImage& shot, double x0, double x1, double y, const std::vector<Rgb>& colours, int within) {
  int hits = 0;
  for (int x = int(x0) + 3; x < int(x1) - 3; ++x) {
    bool hit = false;
    for (int dy = -1; dy <= 1 && !hit; ++dy)
      for (const Rgb& c : colours) hit = hit || shotPixel(shot, x, y + dy).near(c, within);
    hits += hit;
  }
  return hits;
}

// Columns along a horizontal edge at `y` (±1) where `shot` shows white at
// `whiteAlpha` over what `before` showed there.
int ghostHits(const QImage& shot, const QImage& before, double x0, double x1, double y, double whiteAlpha);

Rgb over(const Rgb& under, double whiteAlpha) {
  const auto mix = [&](int v) { return int(std::lround(v * (1 - whiteAlpha) + 255 * whiteAlpha)); };
  return {mix(under.r), mix(under.g), mix(under.b)};
}

int ghostHits(const QImage& shot, const QImage& before, double x0, double x1, double y, double whiteAlpha) {
  int hits = 0;
  for (int x = int(x0) + 3; x < int(x1) - 3; ++x) {
    bool hit = false;
    for (int dy = -1; dy <= 1 && !hit; ++dy) {
      const Rgb under = shotPixel(before, x, y + dy), seen = shotPixel(shot, x, y + dy);
      hit = !seen.near(under, 12) && seen.near(over(under, whiteAlpha), 30);
    }
    hits += hit;
  }
  return hits;
}

// Where two shots differ inside `area`.
QRect changed(const QImage& a, const QImage& b, const QRect& area) {
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (!shotPixel(a, x, y).near(shotPixel(b, x, y), 8)) box |= QRect(x, y, 1, 1);
  return box;
}

// ffprobe's answer for one entry list of the movie, as "key=value" lines.
QString probe(const QString& movie, const std::string& entries, const std::string& stream = "") {
  std::vector<std::string> args{"-v", "error"};
  if (!stream.empty()) args.insert(args.end(), {"-select_streams", stream});
  args.insert(args.end(), {"-show_entries", entries, "-of", "default=noprint_wrappers=1", movie.toStdString()});
  return QString::fromStdString(test::outputOf("ffprobe", args)).trimmed();
}

class EditorX11 : public LiveStudioX11 {};

TEST_F(EditorX11, ARecordedTakeOpensOnTheStageAndItsCameraIsDraggedUndoneAndReset) {
  HotkeyCenter::shared().unregisterAll();
  // An xdg-open that notes what it was asked to show: the export is revealed through it.
  QTemporaryDir scratch;
  const QString revealed = scratch.filePath(QStringLiteral("revealed.txt"));
  StudioApp app = startWithNotingOpener(clip_, scratch, revealed);
  std::string last;
  const QImage first = app.awaitShot(
      [](const QImage& shot) { return showsProgram(shot) ? std::string() : "no program shown"; }, last);
  ASSERT_FALSE(first.isNull()) << last;
  ASSERT_TRUE(app.focus());
  const std::string window = *test::windowNamed("Quorvane");

  // The edit tab: the middle segment of the tab switch, under the menu bar.
  int top = 0;
  while (top < 100 && first.pixel(5, top) == first.pixel(5, 0)) ++top;
  const int tabY = top + TitleBar::barHeight / 2;
  const auto chooseEdit = [&] {
    return xdo({"mousemove", "--window", window, std::to_string(first.width() / 2), std::to_string(tabY), "click", "1"});
  };
  // No take yet: no stage, no inspector; the right column is the page's canvas.
  const auto emptyEditor = [&](const QImage& s) -> std::string {
    if (showsProgram(s)) return "the studio's program still shows";
    const int x = s.width() - EditorView::inspectorWidth / 2;
    const Rgb canvas = paletteRgb(Palette::canvas, appearanceOf(s));
    if (!shotPixel(s, s.width() / 2, s.height() * 0.3).near(canvas, 3)) return "the middle isn't the empty page";
    return shotPixel(s, x, s.height() * 0.6).near(canvas, 3) ? "" : "an inspector column shows";
  };
  QImage shot;
  for (int attempt = 0; attempt < 2 && shot.isNull(); ++attempt) {
    ASSERT_TRUE(chooseEdit());
    shot = app.awaitShot(emptyEditor, last, 20s);
  }
  keep(shot.isNull() ? app.shot() : shot, "empty");
  ASSERT_FALSE(shot.isNull()) << last;

  // A take recorded as a user records it, while the edit tab shows.
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = takeFolders(app.home())).isEmpty(); }, 60s));
  // The first scene must outlast the playing checks below, and on a loaded
  // machine the take's clock starts a second or two after its folder appears.
  QThread::sleep(5);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "super+shift+2"}));
  QThread::sleep(2);
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  const QString take = takes.front();
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(take + QStringLiteral("/take.json")); }, 120s));

  // It opens at once: the stage shows the screen and the camera where the
  // default scene puts them.
  const StudioSettings settings;
  std::optional<ShownProgram> program;
  const auto onStage = [&](const QImage& s) -> std::string {
    program = shownProgram(s, settings);
    if (!program) return "no take on the stage";
    return mismatches(expectedSpots(settings), [&](double x, double y) { return program->pixel(s, x, y); });
  };
  shot = app.awaitShot(onStage, last, 20s);
  if (shot.isNull()) {
    // On a loaded machine the sources' first pictures can come a moment
    // after the take starts, so its first frame is only the backdrop: play
    // for a moment (still in the first scene) and look again.
    ASSERT_TRUE(xdo({"key", "space"}));
    QThread::sleep(1);
    ASSERT_TRUE(xdo({"key", "space"}));
    shot = app.awaitShot(onStage, last, 60s);
  }
  keep(shot.isNull() ? app.shot() : shot, "opened");
  ASSERT_FALSE(shot.isNull()) << last;
  const QImage opened = shot;
  // The new take's row is highlighted in the list: the selected fill beside the thumbnail.
  const Appearance appearance = appearanceOf(shot);
  const Rgb selectedFill = paletteRgb(Palette::control, appearance);
  EXPECT_GT(countNear(shot, QRect(0, top + TitleBar::barHeight, TakesList::listWidth, 200), selectedFill, 2), 500);

  // Drag the bubble (in the bottom-left corner) up and to the right.
  const LayoutFrame home = defaultLayout(settings);
  const double scale = program->scale;
  const QPointF origin = program->origin;
  const QPoint grab(int(origin.x() + home.camera.midX() * scale), int(origin.y() + home.camera.midY() * scale));
  const QPoint drop = grab + QPoint(240, -150);
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(grab.x()), std::to_string(grab.y())}));
  QThread::msleep(200);
  ASSERT_TRUE(xdo({"mousedown", "1"}));
  for (int step = 1; step <= 12; ++step) {
    const QPoint at = grab + (drop - grab) * step / 12;
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(at.x()), std::to_string(at.y())}));
    QThread::msleep(30);
  }
  // Mid-drag: the dashed ghost on the bubble's home edge, the accent outline
  // around the pointer; the picture itself waits for the release.
  const Rgb accent = paletteRgb(Palette::accent, appearance);
  const double viewW = 1920 * scale, viewH = 1080 * scale;
  const Point shift{240.0 / viewW, -150.0 / viewH};
  const Rect moved{home.camera.x + shift.x * 1920, home.camera.y + shift.y * 1080, home.camera.width,
                   home.camera.height};
  const auto ghostAndOutline = [&](const QImage& s) -> std::string {
    const double homeTop = origin.y() + home.camera.y * scale;
    // Over the camera and the backdrop alike, so it is seen whatever the stage's size.
    const int ghost = ghostHits(s, opened, origin.x() + home.camera.x * scale,
                                origin.x() + home.camera.maxX() * scale, homeTop, 0.45);
    const int outline = edgeHits(s, origin.x() + moved.x * scale, origin.x() + moved.maxX() * scale,
                                 origin.y() + moved.y * scale, {accent}, 40);
    if (ghost < 10) return "no ghost at home (" + std::to_string(ghost) + ")";
    if (outline < 20) return "no outline under the pointer (" + std::to_string(outline) + ")";
    return {};
  };
  shot = app.awaitShot(ghostAndOutline, last, 15s);
  keep(shot.isNull() ? app.shot() : shot, "dragging");
  EXPECT_FALSE(shot.isNull()) << last;
  EXPECT_EQ(savedCameraShift(take, 0), std::optional<Point>(Point{})) << "nothing stored mid-drag";
  ASSERT_TRUE(xdo({"mouseup", "1"}));

  // 0.4 s later the file holds the shift: the translation over the view's size.
  std::optional<Point> stored;
  ASSERT_TRUE(test::pollUntil(
      [&] { return (stored = savedCameraShift(take, 0)) && *stored != Point{}; }, 10s));
  EXPECT_NEAR(stored->x, shift.x, 0.01);
  EXPECT_NEAR(stored->y, shift.y, 0.01);
  const auto doc = savedEdit(take);
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->scenes.size(), 2u) << "the scene switch made a second block";
  for (size_t i = 1; i < doc->scenes.size(); ++i)
    EXPECT_EQ(doc->scenes[i].params ? doc->scenes[i].params->cameraShift : Point{}, (Point{})) << "scene " << i;

  const auto cameraAt = [&](const Rect& camera) {
    return [&, camera](const QImage& s) -> std::string {
      const Rgb seen = program->pixel(s, camera.midX(), camera.midY());
      return seen.near(Rgb::of(cameraColour), tolerance) ? "" : "the camera isn't there";
    };
  };
  const Rect storedRect{home.camera.x + stored->x * 1920, home.camera.y + stored->y * 1080, home.camera.width,
                        home.camera.height};
  shot = app.awaitShot(cameraAt(storedRect), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "dropped");
  EXPECT_FALSE(shot.isNull()) << last;

  // Ctrl+Z restores file and picture; Ctrl+Shift+Z brings the move back.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+z"}));
  EXPECT_TRUE(test::pollUntil([&] { return savedCameraShift(take, 0) == std::optional<Point>(Point{}); }, 10s));
  shot = app.awaitShot(cameraAt(home.camera), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "undone");
  EXPECT_FALSE(shot.isNull()) << last;
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+z"}));
  EXPECT_TRUE(test::pollUntil([&] { return savedCameraShift(take, 0) == stored; }, 10s));
  shot = app.awaitShot(cameraAt(storedRect), last, 30s);
  EXPECT_FALSE(shot.isNull()) << last;

  // Playing (Space): a drag does nothing, a double-click on the moved camera
  // still puts it back (the first scene lasts the first seconds of the take).
  const QPoint movedCentre(int(origin.x() + storedRect.midX() * scale), int(origin.y() + storedRect.midY() * scale));
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(movedCentre.x()), std::to_string(movedCentre.y())}));
  ASSERT_TRUE(xdo({"key", "space"}));
  QThread::msleep(150);
  ASSERT_TRUE(xdo({"mousedown", "1"}));
  for (int step = 1; step <= 4; ++step)
    ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(movedCentre.x() + 30 * step),
                     std::to_string(movedCentre.y())}));
  ASSERT_TRUE(xdo({"mouseup", "1"}));
  QThread::msleep(600);
  EXPECT_EQ(savedCameraShift(take, 0), stored) << "a drag while playing moved the camera";
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(movedCentre.x()), std::to_string(movedCentre.y()),
                   "click", "--repeat", "2", "--delay", "80", "1"}));
  EXPECT_TRUE(test::pollUntil([&] { return savedCameraShift(take, 0) == std::optional<Point>(Point{}); }, 10s));
  // Back in the first scene through the timeline's ruler (the take may have
  // played on into the second scene meanwhile): the bubble is home.
  const int rulerY = app.shot().height() - EditorTimeline::bandHeight + EditorTimeline::topPadding +
                     EditorTimeline::toolRowHeight + EditorTimeline::rowSpacing + 10;
  const int rulerX = EditorTimeline::sidePadding + EditorTimeline::labelW + EditorTimeline::columnSpacing + 20;
  ASSERT_TRUE(xdo({"mousemove", "--window", window, std::to_string(rulerX), std::to_string(rulerY), "click", "1"}));
  shot = app.awaitShot(cameraAt(home.camera), last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "reset");
  EXPECT_FALSE(shot.isNull()) << last;

  // Export: Esc closes the sheet and writes nothing.
  const QString exports = QDir(take).absoluteFilePath(QStringLiteral("../Exports"));
  const QImage before = app.shot();
  const std::optional<QRect> exportAt = exportButton(before, appearance);
  ASSERT_TRUE(exportAt) << "no Export button in the transport bar";
  const auto clickAt = [&](const QPoint& p) {
    return xdo({"mousemove", "--window", window, std::to_string(p.x()), std::to_string(p.y()), "click", "1"});
  };
  const auto focusSheet = [&](const std::string& title) {
    std::optional<std::string> id;
    if (!test::pollUntil([&] { return (id = test::windowNamed(title)).has_value(); }, 20s)) return false;
    return xdo({"windowfocus", "--sync", *id});
  };
  ASSERT_TRUE(clickAt(exportAt->center()));
  ASSERT_TRUE(focusSheet("Export")) << "no export sheet";
  ASSERT_TRUE(xdo({"key", "Escape"}));
  EXPECT_TRUE(test::pollUntil([] { return !test::windowNamed("Export"); }, 20s)) << "the sheet stayed";
  QThread::sleep(1);
  EXPECT_TRUE(QDir(exports).entryList(QDir::Files).isEmpty()) << "Esc wrote something";

  // 9:16, then Return: the movie lands in the project's Exports folder.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(clickAt(exportAt->center()));
  ASSERT_TRUE(focusSheet("Export")) << "no export sheet";
  ASSERT_TRUE(xdo({"key", "Down", "Return"}));
  const QString movie = exports + QStringLiteral("/Take 1 9x16.mp4");
  // The progress bar stands where the buttons were while it renders.
  QImage rendering = app.awaitShot(
      [&](const QImage& s) { return exportButton(s, appearance) ? "the Export button still shows" : ""; }, last, 30s);
  keep(rendering.isNull() ? app.shot() : rendering, "exporting");
  EXPECT_FALSE(rendering.isNull()) << last;
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(movie); }, 180s)) << "no movie";
  EXPECT_EQ(probe(movie, "stream=codec_name,width,height", "v:0"),
            QStringLiteral("codec_name=h264\nwidth=1080\nheight=1920"));
  EXPECT_EQ(probe(movie, "stream=codec_name", "a:0"), QStringLiteral("codec_name=aac"));
  // The picture's length: the sound may run on to the end of its last packet.
  // Pictures exist only as far as the longer raw movie reaches, which on a
  // loaded machine can end a few frames before the take's own length.
  const auto rawEnd = [&](const char* file) {
    const QString movieFile = QDir(take).filePath(QString::fromLatin1(file));
    const QString fields = probe(movieFile, "stream=start_time,duration", "v:0");
    double end = 0;
    for (const QString& line : fields.split(u'\n')) end += line.section(u'=', 1).toDouble();
    return end;
  };
  const double pictured = std::min(doc->duration, std::max(rawEnd("screen.mov"), rawEnd("camera.mov")));
  const double length = probe(movie, "stream=duration", "v:0").section(u'=', 1).toDouble();
  EXPECT_NEAR(length, pictured, 1.0 / doc->settings.fps + 1e-3);
  EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(revealed); }, 20s)) << "the movie wasn't shown";

  // The buttons come back, now with "Post…" before Export; it asks the engine to post.
  QImage after;
  ASSERT_FALSE((after = app.awaitShot([&](const QImage& s) { return exportButton(s, appearance) ? "" : "no Export"; },
                                      last, 60s))
                   .isNull())
      << last;
  keep(after, "exported");
  // The button right before Export, which now stands where Play into call was.
  const QPoint post(exportAt->left() - TransportBar::spacing - 20, exportAt->center().y());
  ASSERT_FALSE(changed(before, after, QRect(post - QPoint(2, 2), QSize(5, 5))).isEmpty()) << "no Post… button";
  ASSERT_TRUE(clickAt(post));
  EXPECT_TRUE(test::pollUntil([] { return test::windowNamed("Post to social").has_value(); }, 20s)) << "no posting sheet";
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
