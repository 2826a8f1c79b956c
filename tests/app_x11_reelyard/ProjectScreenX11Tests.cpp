// One open video project in the real `quorvane` on the private X server, in
// light and in dark, against the fake video-project service, which also serves
// the project's movie (an ffmpeg-made mp4 whose answer never ends, so the
// player's connection stays open for as long as the player holds it). The
// keyboard alone drives the screen, as a user would: the selected tile's
// accent outline follows the arrows and stays on the last tile; Space does
// nothing on a scene without a video; Space with the back button focused
// plays and pauses without leaving; Escape while playing stops the movie and
// goes back to the projects. The hero's poster, its message pill and the
// player with its bar are kept for review and read in pixels.

#include "ServedShots.h"
#include "StudioApp.h"
#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/root/TitleBar.h"
#include "drovik/DrovikClient.h"
#include "engine/HotkeyCenter.h"
#include "platform/Keychain.h"
#include "platform/UserDefaults.h"
#include "support/FakeReelyard.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::StudioApp;
using Json = nlohmann::ordered_json;

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }
bool key(const char* name) { return xdo({"key", "--clearmodifiers", name}); }

void keep(const QImage& shot, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  const QString path = QStringLiteral(QV_ARTEFACTS_DIR "/reelyard-project-%1.png").arg(name);
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
  std::printf("  picture for review: %s\n", qPrintable(path));
}

bool near(QRgb pixel, const QColor& colour, int slack) {
  return std::abs(qRed(pixel) - colour.red()) <= slack && std::abs(qGreen(pixel) - colour.green()) <= slack &&
         std::abs(qBlue(pixel) - colour.blue()) <= slack;
}

QColor blended(const QColor& under, const QColor& over, double alpha) {
  const auto mix = [&](double u, double o) { return int(std::lround(u * (1 - alpha) + o * alpha)); };
  return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// Pixels of `area` in `shot` within `slack` of `colour` in each channel.
int count(const QImage& shot, const QColor& colour, int slack, QRect area = {}) {
  area = area.isNull() ? shot.rect() : area & shot.rect();
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += near(shot.pixel(x, y), colour, slack);
  return n;
}

// Where the movie's picture is big: the rows and columns holding more of its
// colour than two scene tiles side by side could. Null when it isn't shown.
QRect bigPicture(const QImage& shot, const QColor& movie) {
  constexpr int more = 2 * RYSceneTile::tileWidth + 40;
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    int n = 0, first = -1, last = -1;
    for (int x = 0; x < shot.width(); ++x)
      if (near(shot.pixel(x, y), movie, 14)) {
        ++n;
        if (first < 0) first = x;
        last = x;
      }
    if (n > more) box |= QRect(first, y, last - first + 1, 1);
  }
  return box;
}

// The left edges of the accent outlines around a selected tile: columns where
// the accent runs straight down at least most of a tile's poster, gathered
// into edges; a selected tile has two, one tile's width apart.
std::vector<int> accentEdges(const QImage& shot, const QColor& accent) {
  constexpr int straight = RYSceneTile::posterHeight - 30;
  std::vector<int> columns;
  for (int x = 0; x < shot.width(); ++x) {
    int run = 0, longest = 0;
    for (int y = 0; y < shot.height(); ++y) {
      run = near(shot.pixel(x, y), accent, 3) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (longest >= straight) columns.push_back(x);
  }
  std::vector<int> edges;
  for (size_t i = 0; i < columns.size(); ++i)
    if (i == 0 || columns[i] != columns[i - 1] + 1) edges.push_back(columns[i]);
  return edges;
}

// How many columns wide the edge starting at `x` is.
int edgeWidth(const QImage& shot, const QColor& accent, int x) {
  int width = 0;
  while (!accentEdges(shot.copy(x + width, 0, 1, shot.height()), accent).empty()) ++width;
  return width;
}

// The x of the selected tile's left edge; none unless exactly one tile is outlined.
std::optional<int> selectedTileX(const QImage& shot, const QColor& accent) {
  const std::vector<int> edges = accentEdges(shot, accent);
  if (edges.size() != 2 || std::abs(edges[1] - edges[0] - (RYSceneTile::tileWidth - 3)) > 3) return std::nullopt;
  return edges[0];
}

// Established connections of this computer to `port` on 127.0.0.1, from the
// client's side.
int connectionsTo(int port) {
  QFile table(QStringLiteral("/proc/net/tcp"));
  if (!table.open(QIODevice::ReadOnly)) return -1;
  const QByteArray remote = QByteArray("0100007F:") + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
  int n = 0;
  table.readLine();
  while (!table.atEnd()) {
    const QList<QByteArray> fields = table.readLine().simplified().split(' ');
    if (fields.size() > 3 && fields[2] == remote && fields[3] == "01") ++n;
  }
  return n;
}

// Lets the application and the fake service both run for a while.
void rest(std::chrono::milliseconds time) { test::pollUntil([] { return false; }, time); }

class ProjectScreenX11 : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariable("QV_SECRET_SERVICE_SANDBOX").isEmpty())
        << "run through scripts/with-secret-service.sh, never against a real keyring";
    HotkeyCenter::shared().unregisterAll();
    look = QLatin1String(GetParam()) == QLatin1String("dark") ? Appearance::dark : Appearance::light;
  }
  QColor c(const DynamicColor& d) const { return d.resolve(look); }
  QString name(const char* step) const { return QString::fromLatin1(step) + u'-' + QLatin1String(GetParam()); }

  Appearance look = Appearance::light;
  QTemporaryDir scratch;
};

TEST_P(ProjectScreenX11, KeysTilesHeroAndPlaybackAsAUserMeetsThem) {
  ASSERT_TRUE(Keychain::save(QString::fromLatin1(test::FakeReelyard::key), QString::fromLatin1(DrovikClient::keyAccount)));
  // Thirty seconds of one colour with a white block sliding across it.
  const QString movie = scratch.filePath(QStringLiteral("hero.mp4"));
  ASSERT_TRUE(test::runProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                                "color=c=0xC83CDC:s=640x360:r=25:d=30", "-f", "lavfi", "-i",
                                "color=c=white:s=40x60:r=25:d=30", "-filter_complex",
                                "[0][1]overlay=x='mod(t*160,600)':y=150", "-c:v", "libx264", "-preset", "ultrafast",
                                "-pix_fmt", "yuv420p", "-movflags", "+faststart", movie}));
  const QString still = scratch.filePath(QStringLiteral("still.png"));
  ASSERT_TRUE(test::runProgram({"ffmpeg", "-v", "error", "-y", "-i", movie, "-frames:v", "1", still}));
  const QColor picture = QImage(still).pixelColor(5, 5);
  QFile movieFile(movie);
  ASSERT_TRUE(movieFile.open(QIODevice::ReadOnly));
  const QByteArray movieBytes = movieFile.readAll();

  test::FakeReelyard fake;
  const QString moviePath = QStringLiteral("/media/hero.mp4");
  const QString movieURL = fake.server.url(moviePath);
  fake.before = [&](const test::RecordedRequest& r) -> std::optional<test::FakeReply> {
    if (r.path() == QLatin1String("/v1/accounts")) return test::FakeReply{200, "[]"};
    if (r.path() != moviePath) return std::nullopt;
    test::FakeReply reply{200, movieBytes, {{"Content-Type", "video/mp4"}}};
    reply.ending = test::FakeReply::Ending::Stall;
    return reply;
  };
  const auto movieReads = [&] {
    return std::count_if(fake.server.requests.begin(), fake.server.requests.end(),
                         [&](const test::RecordedRequest& r) { return r.path() == moviePath; });
  };
  const Json clip = {{"kind", "video"}, {"url", movieURL.toStdString()}};
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch"}, {"status", "awaiting_input"}},
                  Json::array({{{"id", "s1"}, {"position", 1}, {"title", "Intro"}, {"narration", "Hello there."},
                                {"durationSeconds", 30}, {"assets", Json::array({clip})}},
                               {{"id", "s2"}, {"position", 2}, {"title", "Close"}, {"narration", "Goodbye."}}}),
                  {{"nodes", Json::parse(R"([{"code":"RECORDING_REQUIRED"}])")},
                   {"artifacts", Json::array({{{"id", "r1"}, {"kind", "render"}, {"url", movieURL.toStdString()}}})}});

  const QString camera = scratch.filePath(QStringLiteral("camera.mp4"));
  ASSERT_TRUE(test::makeCameraClip(camera, "808080"));
  const QString base = fake.apiBase();
  StudioApp app({"QV_FILE_CAMERA=" + camera.toStdString()}, QString::fromLatin1(GetParam()),
                [base](const QString& file) {
                  UserDefaults defaults(file);
                  defaults.setString(QStringLiteral("library.section"), QStringLiteral("factory"));
                  defaults.setString(QString::fromLatin1(DrovikClient::baseURLKey), base);
                  defaults.sync();
                });
  std::string last;
  const QImage first = test::awaitServedShot(app, [](const QImage& s) {
    return s.width() > 1000 && test::menuBand(s) < 100 ? "" : "no painted window";
  }, last);
  ASSERT_FALSE(first.isNull()) << last;
  const std::string window = *test::windowNamed("Quorvane");
  const int top = test::menuBand(first);

  // The Library tab lists the project; Down reaches its card and Return opens it.
  const int libraryX = first.width() / 2 + TitleBar::chooserWidth / 3;
  const auto listed = [&] { return !fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects")).empty(); };
  ASSERT_TRUE(test::pollUntil([&] {
    xdo({"mousemove", "--window", window, std::to_string(libraryX), std::to_string(top + TitleBar::barHeight / 2),
         "click", "1"});
    return test::pollUntil(listed, 5s);
  }, 30s));
  rest(1500ms);
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(test::pollUntil([&] {
    key("Down");
    key("Return");
    return test::pollUntil(
        [&] { return !fake.requestsTo(QStringLiteral("GET"), QStringLiteral("/reelyard/projects/p1")).empty(); }, 2s);
  }, 30s));

  // The final video first, its poster a frame of the movie under the round
  // play button; the waiting notice in amber at the top of the side column.
  const QColor accent = c(RYPalette::accentBlue);
  const QColor disc = blended(picture, Qt::black, 0.58);
  const QColor amber = c(RYPalette::inkOfStatus(StatusTone::amber));
  QRect hero;
  const QImage poster = test::awaitServedShot(app, [&](const QImage& s) {
    hero = bigPicture(s, picture);
    if (hero.width() < 600) return std::string("no movie picture in the hero");
    if (count(s, disc, 6, hero) < 2500) return std::string("no play button over it");
    const QRect side(s.width() - 400, hero.top(), 400, s.height() - hero.top());
    if (count(s, amber, 30, side) < 20) return std::string("no amber notice beside it");
    return std::string();
  }, last, 60s);
  keep(poster.isNull() ? app.shot() : poster, name("poster"));
  ASSERT_FALSE(poster.isNull()) << last;
  EXPECT_NEAR(double(hero.width()) / hero.height(), 16.0 / 9.0, 0.05) << "a 16:9 hero";

  // The strip is under the hero: the wheel over the page's scroll bar brings
  // it up. The first tile, the video's, wears the 2.5-point accent outline.
  const int pageX = poster.width() - 6;
  const int pageY = (hero.top() + poster.height()) / 2;
  for (int i = 0; i < 12; ++i)
    xdo({"mousemove", "--window", window, std::to_string(pageX), std::to_string(pageY), "click", "5"});
  std::optional<int> firstTile;
  const QImage strip = test::awaitServedShot(app, [&](const QImage& s) {
    firstTile = selectedTileX(s, accent);
    return firstTile ? "" : "no single outlined tile";
  }, last);
  keep(strip.isNull() ? app.shot() : strip, name("strip"));
  ASSERT_FALSE(strip.isNull()) << last;
  EXPECT_GE(edgeWidth(strip, accent, *firstTile), 2) << "2.5 points: two whole columns and a blended third";
  EXPECT_LE(edgeWidth(strip, accent, *firstTile), 3);
  const int pitch = RYSceneTile::tileWidth + 12;

  // Right twice: the second scene, which has no video. The outline moves on;
  // the hero loses the movie and says so in its pill.
  ASSERT_TRUE(key("Right"));
  ASSERT_TRUE(key("Right"));
  const QImage lastTile = test::awaitServedShot(app, [&](const QImage& s) {
    const auto x = selectedTileX(s, accent);
    if (!x || std::abs(*x - (*firstTile + 2 * pitch)) > 2) return std::string("the outline isn't on the last tile");
    return bigPicture(s, picture).isNull() ? std::string() : std::string("the hero still shows the movie");
  }, last);
  ASSERT_FALSE(lastTile.isNull()) << last;
  rest(800ms);
  const QImage settled = app.shot().convertToFormat(QImage::Format_RGB32);
  // Everything below the header strip: the spinner of its refresh button may turn.
  const QRect page(0, hero.top() - 16, settled.width(), settled.height() - hero.top() + 16);

  // Right on the last entry and Space without a video change nothing and
  // fetch nothing.
  const auto readsBefore = movieReads();
  for (const char* pressed : {"Right", "space"}) {
    ASSERT_TRUE(key(pressed));
    rest(1200ms);
    const QImage after = app.shot().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(after.copy(page), settled.copy(page)) << pressed << " changed the page";
    if (after.copy(page) != settled.copy(page)) keep(after, name(pressed));
    EXPECT_EQ(selectedTileX(after, accent).value_or(-1), *firstTile + 2 * pitch) << pressed;
  }
  EXPECT_EQ(movieReads(), readsBefore) << "nothing to play was fetched";

  // Back at the top, the hero's pill over the empty poster.
  for (int i = 0; i < 12; ++i)
    xdo({"mousemove", "--window", window, std::to_string(pageX), std::to_string(pageY), "click", "4"});
  const QImage pill = test::awaitServedShot(app, [&](const QImage& s) {
    const QRect bottom(hero.left(), hero.bottom() - 14 - 28, hero.width(), 28);
    return count(s, Qt::white, 60, bottom) > 30 ? "" : "no pill at the hero's foot";
  }, last);
  keep(pill.isNull() ? app.shot() : pill, name("pill"));
  ASSERT_FALSE(pill.isNull()) << last;

  // Left: the first scene, with the movie again under its play button.
  ASSERT_TRUE(key("Left"));
  ASSERT_FALSE(test::awaitServedShot(app, [&](const QImage& s) {
    return count(s, disc, 6, hero) > 2500 ? "" : "no play button";
  }, last).isNull()) << last;

  // Tab to the back button, which shows its focus, then Space: it plays, and
  // the project stays.
  const QRect header(0, hero.top() - 75, 300, 55);
  const QImage unfocused = app.shot().convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(key("Tab"));
  ASSERT_FALSE(test::awaitServedShot(app, [&](const QImage& s) {
    return s.copy(header) != unfocused.copy(header) ? "" : "no focus on the back button";
  }, last, 10s).isNull()) << last;
  const auto readsBeforePlay = movieReads();
  ASSERT_TRUE(key("space"));
  ASSERT_TRUE(test::pollUntil([&] { return movieReads() > readsBeforePlay; }, 20s)) << "the movie was never asked for";
  QImage playing;
  const QImage moving = test::awaitServedShot(app, [&](const QImage& s) {
    const QRect shown = bigPicture(s, picture);
    if (shown.width() < 400) return std::string("no movie in the hero");
    if (count(s, disc, 6, hero) > 1500) return std::string("the play button is still there");
    if (!playing.isNull() && playing.copy(hero) != s.copy(hero)) return std::string();
    playing = s;
    return std::string("the picture doesn't move");
  }, last);
  ASSERT_FALSE(moving.isNull()) << last;
  keep(moving, name("playing"));
  // The bar under the picture, across most of the hero: the player's own
  // controls, not part of the movie.
  const QRect shown = bigPicture(moving, picture);
  const QRect bar(hero.left(), shown.bottom() + 2, hero.width(), hero.bottom() - shown.bottom() - 3);
  ASSERT_GT(bar.height(), 16) << "no room for a bar under the picture";
  int widest = 0;
  for (int y = bar.top(); y <= bar.bottom(); ++y) {
    int lit = 0;
    for (int x = bar.left(); x <= bar.right(); ++x) lit += !near(moving.pixel(x, y), Qt::black, 24);
    widest = std::max(widest, lit);
  }
  EXPECT_GT(widest, hero.width() / 2) << "a seek bar drawn across the player";
  EXPECT_GE(connectionsTo(QUrl(movieURL).port()), 1) << "the player reads the movie";

  // Space again pauses, and again plays; still on the project.
  ASSERT_TRUE(key("space"));
  rest(1000ms);
  const QImage paused = app.shot().convertToFormat(QImage::Format_RGB32);
  rest(600ms);
  EXPECT_EQ(app.shot().convertToFormat(QImage::Format_RGB32).copy(shown), paused.copy(shown)) << "still moving";
  ASSERT_TRUE(key("space"));
  QImage resumed;
  ASSERT_FALSE(test::awaitServedShot(app, [&](const QImage& s) {
    if (!resumed.isNull() && resumed.copy(shown) != s.copy(shown)) return std::string();
    resumed = s;
    return std::string("not moving again");
  }, last).isNull()) << last;
  EXPECT_FALSE(bigPicture(resumed, picture).isNull()) << "the back button was pressed";

  // Escape while it plays: the projects again, and the movie let go.
  ASSERT_TRUE(key("Escape"));
  // The projects are listed once the page holds more than its background.
  const QRgb canvas = poster.pixel(poster.width() / 2, poster.height() - 4);
  const QImage back = test::awaitServedShot(app, [&](const QImage& s) {
    if (!bigPicture(s, picture).isNull() || selectedTileX(s, accent)) return std::string("still the project");
    int drawn = 0;
    for (int y = hero.top(); y < s.height(); y += 2)
      for (int x = 0; x < s.width(); x += 2) drawn += !near(s.pixel(x, y), QColor(canvas), 2);
    return drawn > 1500 ? std::string() : std::string("no projects listed");
  }, last);
  keep(back.isNull() ? app.shot() : back, name("back"));
  ASSERT_FALSE(back.isNull()) << last;
  EXPECT_TRUE(test::pollUntil([&] { return connectionsTo(QUrl(movieURL).port()) == 0; }, 3s))
      << "the player still reads the movie";
  EXPECT_TRUE(app.close().has_value());
}

INSTANTIATE_TEST_SUITE_P(Appearances, ProjectScreenX11, ::testing::Values("light", "dark"));

}  // namespace
}  // namespace qv
