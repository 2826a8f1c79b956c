// The editor's picture in the real application on the private X server, driven
// with xdotool as a user drives it, over take folders made the way the recorder
// leaves them: a take whose screen and camera movies end a moment apart rests,
// played to its end, on the last picture of both; and the paused picture
// follows every backdrop picked on the Look tab, a plain colour and a gradient
// in turn, one at a time and several at once.
#include "LibraryEditorX11.h"

#include "model/SettingEnums.h"

namespace qv {
namespace {

using namespace libraryeditor;

class EditorPictureX11 : public LibraryEditorX11 {};

// The box of the pixels in `area` within `within` of `colour` in every channel.
QRect boxOf(const QImage& shot, const QRect& area, QRgb colour, int within) {
  QRect box;
  const QRect r = area.intersected(shot.rect());
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (near(shot.pixel(x, y), colour, within)) box |= QRect(x, y, 1, 1);
  return box;
}

// Whether the stage of two shots is the same: the picture rests.
bool stageRests(const QImage& a, const QImage& b, const QRect& stage) {
  return !a.isNull() && !b.isNull() && a.copy(stage) == b.copy(stage);
}

// A take's screen and camera movies stop a few milliseconds apart, either one
// first. Played to its end, the take rests on the last second's colours of both
// movies: neither picture goes for the last frame.
TEST_F(EditorPictureX11, ATakePlayedToItsEndRestsOnTheLastPictureOfBothMovies) {
  constexpr QRgb screenEnd = qRgb(0xe0, 0x30, 0xa0), cameraEnd = qRgb(0xf0, 0x90, 0x10);
  struct Row {
    const char* what;
    MovieRun camera, screen;
  };
  // 179 frames at 60 a second end 1/60 s before 90 frames at 30.
  for (const Row& row : {Row{"the screen ends first", {3, 30, cameraEnd}, {179.0 / 60, 60, screenEnd}},
                         Row{"the camera ends first", {179.0 / 60, 60, cameraEnd}, {3, 30, screenEnd}}}) {
    SCOPED_TRACE(row.what);
    QTemporaryDir scratch;
    QString take;
    StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt,
                  inAppHome([&] { take = makeTakeOf(row.camera, row.screen); }));
    ASSERT_FALSE(take.isEmpty());
    const std::optional<OpenedStage> opened = openInTheEditor(app, "apart-opened");
    ASSERT_TRUE(opened);
    const QRect stage = opened->area;
    const int camera = opened->camera, screen = opened->screen;
    ASSERT_GT(screen, 2000) << "the screen isn't on the stage";

    // Space plays it through; a while after its end it rests there, on both.
    ASSERT_TRUE(playThrough(app, 3));
    std::string last;
    QImage previous;
    const QImage shot = app.awaitShot(
        [&](const QImage& s) -> std::string {
          const bool rests = stageRests(previous, s, stage);
          previous = s;
          if (pixelsIn(s, stage, screenEnd) < screen * 9 / 10) return "the screen's last picture is gone";
          if (pixelsIn(s, stage, cameraEnd) < camera * 9 / 10) return "the camera's last picture is gone";
          return rests ? "" : "the picture still changes";
        },
        last, 30s);
    keep(shot.isNull() ? app.shot() : shot, "apart-rested");
    EXPECT_FALSE(shot.isNull()) << last;
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

// Paused, the user picks a plain colour and a gradient on the Look tab in
// turn, one at a time and three in a quick row: each time the picture ends on
// the backdrop picked last, never on the one before.
TEST_F(EditorPictureX11, ThePausedPictureFollowsEveryBackdropPickedInTurn) {
  // Plain #30A46C among the Look tab's colours; the sunset gradient's tile
  // runs from #FF5F6D to #FFC371, a colour no other tile has.
  constexpr QRgb plain = qRgb(0x30, 0xa4, 0x6c);
  const auto sunsetTile = [](QRgb p) {
    return qRed(p) > 245 && qGreen(p) > 95 && qGreen(p) < 190 && qBlue(p) > 100 && qBlue(p) < 125;
  };
  QTemporaryDir scratch;
  QString take;
  constexpr double seconds = 6;
  StudioApp app(test::withFileCamera(scratch, "808080"), std::nullopt,
                inAppHome([&] { take = makeFullTake(seconds, true); }));
  ASSERT_FALSE(take.isEmpty());
  const std::optional<OpenedStage> opened = openInTheEditor(app, "backdrops-opened");
  ASSERT_TRUE(opened);
  QImage shot = opened->shot;
  const EditorPlaces places = editorPlaces(shot);

  // The playhead at 2 s, then the Look tab, the second.
  ASSERT_TRUE(clickAt(rulerPoint(shot, 2, seconds)));
  const std::vector<QRect> tabs = inspectorTabs(shot);
  ASSERT_EQ(tabs.size(), 5u) << "the inspector's tabs aren't where they were";
  ASSERT_TRUE(clickAt(tabs[1].center()));
  const QRect row = inspectorTabRow(shot);
  const QRect inspector(row.left(), row.bottom(), row.width(), shot.height() - EditorTimeline::bandHeight - row.bottom());
  QRect plainDot, sunset;
  std::string last;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        plainDot = boxOf(s, inspector, plain, 6);
        sunset = QRect();
        for (int y = inspector.top(); y <= inspector.bottom(); ++y)
          for (int x = inspector.left(); x <= inspector.right(); ++x)
            if (sunsetTile(s.pixel(x, y))) sunset |= QRect(x, y, 1, 1);
        if (plainDot.width() < 10 || plainDot.width() > 60) return "no plain colour dot";
        return sunset.width() < 20 || sunset.width() > 80 ? "no sunset tile" : "";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "backdrops-look");
  ASSERT_FALSE(shot.isNull()) << last;
  const auto pick = [&](const std::vector<QPoint>& tiles) {
    std::vector<std::string> arguments;
    for (const QPoint& at : tiles) {
      if (!arguments.empty()) arguments.insert(arguments.end(), {"sleep", "0.06"});
      arguments.insert(arguments.end(), {"mousemove", "--window", window_, std::to_string(at.x()),
                                         std::to_string(at.y()), "click", "1"});
    }
    return xdo(arguments);
  };

  // The plain colour fills the picture's ground: where it shows, the points
  // near its corners that the screen and the camera leave to the backdrop.
  ASSERT_TRUE(pick({plainDot.center()}));
  std::vector<QPoint> ground;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const QRect box = boxOf(s, places.stage, plain, 8);
        if (box.width() < 300 || box.height() < 160) return "the stage shows no plain ground";
        ground = {box.topLeft() + QPoint(6, 6), box.topRight() + QPoint(-6, 6), box.bottomRight() + QPoint(-6, -6),
                  QPoint(box.center().x(), box.top() + 6)};
        for (const QPoint& p : ground)
          if (!near(s.pixel(p), plain, 8)) return "the plain ground has a hole";
        return "";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "backdrops-plain");
  ASSERT_FALSE(shot.isNull()) << last;

  // The gradient as it shows at those points once the picture rests on it.
  ASSERT_TRUE(pick({sunset.center()}));
  ASSERT_TRUE(test::pollUntil([&] {
    const std::optional<EditDocument> saved = savedEdit(take);
    return saved && saved->settings.backdrop == Backdrop::sunset && !saved->settings.backdropColorHex;
  }, 20s)) << "the sunset gradient wasn't picked";
  std::vector<QRgb> gradient;
  QImage previous;
  shot = app.awaitShot(
      [&](const QImage& s) -> std::string {
        const bool rests = stageRests(previous, s, places.stage);
        previous = s;
        gradient.clear();
        for (const QPoint& p : ground) {
          gradient.push_back(s.pixel(p));
          if (qRed(s.pixel(p)) < 200) return "the ground isn't the sunset gradient";
        }
        return rests ? "" : "the picture still changes";
      },
      last, 30s);
  keep(shot.isNull() ? app.shot() : shot, "backdrops-gradient");
  ASSERT_FALSE(shot.isNull()) << last;

  // What the ground shows, against what the backdrop picked last shows there.
  const auto shows = [&](bool plainPicked) {
    return [&, plainPicked](const QImage& s) -> std::string {
      for (std::size_t i = 0; i < ground.size(); ++i)
        if (!near(s.pixel(ground[i]), plainPicked ? plain : gradient[i], 8))
          return std::string(plainPicked ? "plain picked, " : "the gradient picked, ") + "the ground shows " +
                 hex(s.pixel(ground[i])).toStdString() + " at point " + std::to_string(i);
      return "";
    };
  };
  const QPoint p = plainDot.center(), g = sunset.center();
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(pick({p}));
    EXPECT_FALSE(app.awaitShot(shows(true), last, 15s).isNull()) << last;
    ASSERT_TRUE(pick({g}));
    EXPECT_FALSE(app.awaitShot(shows(false), last, 15s).isNull()) << last;
    ASSERT_TRUE(pick({p, g, p}));
    shot = app.awaitShot(shows(true), last, 15s);
    if (shot.isNull()) keep(app.shot(), "backdrops-stale");
    EXPECT_FALSE(shot.isNull()) << "three at once: " << last;
    ASSERT_TRUE(pick({g, p, g}));
    shot = app.awaitShot(shows(false), last, 15s);
    if (shot.isNull()) keep(app.shot(), "backdrops-stale");
    EXPECT_FALSE(shot.isNull()) << "three at once: " << last;
  }
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
