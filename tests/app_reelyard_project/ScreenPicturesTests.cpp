// Pictures of the project screen in the light and the dark appearance, kept as
// artefacts: the loading look, a project waiting for a recording with its
// strip, script card, About notice, Next steps while starting and footage
// rows; the send sheet sending and failed; a scene's script card. The selected
// tile's outline, the waiting notice and the narration's lighter ink are
// checked by their pixels.

#include "ReelyardFixture.h"

#include "app/reelyard/RYPalette.h"
#include "app/reelyard/RYSceneStrip.h"
#include "app/reelyard/RYSceneTile.h"
#include "app/reelyard/RYSendSheet.h"
#include "app/root/RootView.h"
#include "app/reelyard/ReelyardProjectScreen.h"
#include "app/reelyard/StudioHandOver.h"
#include "app/shell/ApplicationAppearance.h"
#include "engine/StudioEngine.h"
#include "reelyard/DrovikFactoryStore.h"
#include "support/QuietEngine.h"
#include "takes/TakeFolders.h"
#include "takes/TakeManifest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

namespace qv::test {
namespace {

using namespace std::chrono_literals;

void keep(const QImage& picture, const QString& name) {
  QDir().mkpath(QStringLiteral(QV_ARTEFACTS_DIR));
  picture.save(QStringLiteral(QV_ARTEFACTS_DIR "/") + name + QStringLiteral(".png"));
}

// Lets posted layout passes and shows run before a picture is taken.
void settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 150) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// How many pixels of `picture` are within `tolerance` of `colour` in every channel.
int near(const QImage& picture, QColor colour, int tolerance = 12) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance &&
          std::abs(c.blue() - colour.blue()) <= tolerance)
        ++count;
    }
  return count;
}

class ScreenPictures : public ReelyardTest, public ::testing::WithParamInterface<Appearance> {
 protected:
  void SetUp() override {
    ReelyardTest::SetUp();
    QApplication::setPalette(GetParam() == Appearance::dark ? darkPalette() : lightPalette());
    engine = makeQuietEngine();
  }
  void TearDown() override {
    screen.reset();
    store.reset();
    engine.reset();
    QApplication::setPalette(lightPalette());
  }
  QString tag(const char* what) const {
    return QString::fromLatin1(what) + (GetParam() == Appearance::dark ? QStringLiteral("-dark") : QStringLiteral("-light"));
  }

  std::unique_ptr<StudioEngine> engine;
  std::unique_ptr<DrovikFactoryStore> store;
  QWidget window;
  // The studio side the screen reads, kept as long as the screen.
  const StudioSide& studioOf(StudioEngine& e) {
    studio = std::make_unique<StudioSide>(studioSideOf(e));
    return *studio;
  }
  std::unique_ptr<StudioSide> studio;
  std::unique_ptr<ReelyardProjectScreen> screen;
};

TEST_P(ScreenPictures, AProjectWaitingForARecordingWithItsFootage) {
  const Appearance look = GetParam();
  fake.addProject({}, {{"id", "p1"}, {"name", "Launch video"}, {"status", "awaiting_input"}, {"stage", "script_review"},
                       {"brief", "A short launch film.\nLine two of the brief."},
                       {"updatedAt", "2026-03-01T09:00:00Z"}},
                  Json::parse(R"([{"id":"s1","position":1,"title":"Intro","narration":"Hello there.",
                                   "direction":"Smile at the camera.","durationSeconds":65.4},
                                  {"id":"s2","position":2,"title":"Demo","narration":"Watch this.","durationSeconds":20},
                                  {"id":"s3","position":3,"title":"Close","narration":"Bye."}])"),
                  Json{{"nodes", Json::parse(R"([{"code":"RECORDING_REQUIRED"}])")}});
  // A linked local project with a take and an export.
  const QString folder = projectFolder(QStringLiteral("Launch video"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Take 1")));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Exports")));
  TakeManifest manifest;
  manifest.createdAt = QDateTime::fromString(QStringLiteral("2026-03-02T10:00:00Z"), Qt::ISODate);
  manifest.duration = 3;
  QFile json(folder + QStringLiteral("/Take 1/take.json"));
  ASSERT_TRUE(json.open(QIODevice::WriteOnly) && json.write(manifest.encode()) > 0);
  json.close();
  for (const char* name : {"/Take 1/program.mov", "/Exports/Launch cut.mp4"}) {
    QFile f(folder + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  store = std::make_unique<DrovikFactoryStore>();
  DrovikFactoryStore& store = *this->store;
  store.link(QStringLiteral("p1"), QStringLiteral("Launch video"));
  awaitDone([&](auto done) { store.loadProjects(done); });
  window.resize(1280, 900);
  screen = std::make_unique<ReelyardProjectScreen>(store, studioOf(*engine),
      ReelyardProjectScreen::Actions{[] {}, [](const TakeSummary&) {}, [] {}, [](const RYFootage&) {}, [] {}},
      &window);
  screen->resize(1280, 900);
  window.show();

  // Loading: the hero's block and the placeholder tiles.
  fake.hold = [](const RecordedRequest& r) { return r.path() == QLatin1String("/v1/reelyard/projects/p1"); };
  bool opened = false;
  store.open(QStringLiteral("p1"), [&] { opened = true; });
  ASSERT_TRUE(pollUntil([&] { return !fake.requestsTo("GET", "/reelyard/projects/p1").empty(); }, 10s));
  settle();
  keep(screen->grab().toImage(), tag("project-loading"));
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return opened; }, 10s));
  screen->step(+1);  // the second scene, picked
  // Start pressed with the answer held: the spinner shows.
  fake.released = false;
  fake.hold = [](const RecordedRequest& r) { return r.method == QLatin1String("POST"); };
  store.startProject();
  settle();
  ASSERT_TRUE(store.isStarting());
  const QImage shown = screen->grab().toImage();
  keep(shown, tag("project-waiting"));

  // The picked tile wears the accent outline: its left edge, halfway down the poster.
  RYSceneTile* tile = screen->strip()->tiles()[1];
  ASSERT_TRUE(tile->selected());
  const QImage tileShot = tile->grab().toImage();
  const QColor accent = RYPalette::accentBlue.resolve(look);
  EXPECT_GE(near(tileShot.copy(0, 20, 2, 60), accent, 40), 100) << "2.5 points of accent down the left edge";
  RYSceneTile* other = screen->strip()->tiles()[0];
  EXPECT_EQ(near(other->grab().toImage().copy(0, 20, 2, 60), accent, 40), 0) << "no accent on a tile not picked";

  // The waiting notice is in the amber ink.
  auto* notice = screen->findChild<QLabel*>(QStringLiteral("waitingNotice"));
  ASSERT_TRUE(notice && notice->isVisibleTo(screen.get()));
  EXPECT_EQ(notice->text(), "Drovik is waiting for your recording");
  EXPECT_GT(near(notice->grab().toImage(), RYPalette::inkOfStatus(StatusTone::amber).resolve(look), 30), 20);

  // Footage rows: the export and the take, "Edit" on the take only.
  EXPECT_EQ(screen->findChildren<QWidget*>(QStringLiteral("footageRow")).size(), 2);
  EXPECT_EQ(screen->findChildren<QPushButton*>(QStringLiteral("footageEdit")).size(), 1);
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return !store.isStarting(); }, 10s));

  // The sheet for the take, sending (held) and then failed.
  RYSendSheet sheet(store, store.footage().front(), &window);
  sheet.show();
  ASSERT_TRUE(pollUntil([&] { return sheet.durationLoaded(); }, 10s));
  fake.released = false;
  fake.hold = [](const RecordedRequest& r) { return r.path() == QLatin1String("/v1/media"); };
  fake.before = [](const RecordedRequest& r) -> std::optional<FakeReply> {
    if (r.path() != QLatin1String("/v1/media")) return std::nullopt;
    return FakeReply{500, R"({"error":{"message":"The upload failed on Drovik's side."}})"};
  };
  sheet.findChild<QPushButton*>(QStringLiteral("sendUpload"))->click();
  settle();
  keep(sheet.grab().toImage(), tag("sheet-sending"));
  fake.released = true;
  ASSERT_TRUE(pollUntil([&] { return !sheet.isSending(); }, 10s));
  keep(sheet.grab().toImage(), tag("sheet-failed"));
  EXPECT_GT(near(sheet.findChild<QLabel*>(QStringLiteral("sendError"))->grab().toImage(), RYPalette::red.resolve(look), 30),
            10);
  fake.before = {};
}

// The colour of `area` most like `ink`: where the text's strokes cover whole pixels.
QColor inkiest(const QImage& picture, const QRect& area, const QColor& ink) {
  QColor best;
  int closest = INT_MAX;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      const int d = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue());
      if (d < closest) {
        closest = d;
        best = c;
      }
    }
  return best;
}

// The commonest colour of `area`: what the text is drawn on.
QColor ground(const QImage& picture, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[picture.pixel(x, y)];
  return QColor(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
}

TEST_P(ScreenPictures, TheNarrationIsDrawnAtNineTenthsOfThePrimaryText) {
  const Appearance look = GetParam();
  // Rules and capitals: strokes that cover whole pixels at any size.
  fake.addProject({}, {{"id", "p1"}, {"name", "Narrated"}},
                  Json::parse(R"([{"id":"s1","position":1,"title":"HELLO ____ ====",
                                   "narration":"HELLO THERE ____ ==== HILL","direction":"Slowly."}])"));
  store = std::make_unique<DrovikFactoryStore>();
  awaitDone([&](auto done) { store->loadProjects(done); });
  window.resize(1280, 900);
  screen = std::make_unique<ReelyardProjectScreen>(*store, studioOf(*engine),
      ReelyardProjectScreen::Actions{[] {}, [](const TakeSummary&) {}, [] {}, [](const RYFootage&) {}, [] {}},
      &window);
  screen->resize(1280, 900);
  window.show();
  awaitDone([&](auto done) { store->open(QStringLiteral("p1"), done); });
  settle();
  auto* card = screen->findChild<QWidget*>(QStringLiteral("scriptCard"));
  auto* heading = screen->findChild<QLabel*>(QStringLiteral("scriptHeading"));
  auto* narration = screen->findChild<QLabel*>(QStringLiteral("narration"));
  ASSERT_TRUE(card && heading && narration);
  ASSERT_TRUE(narration->isVisibleTo(screen.get()));
  EXPECT_EQ(narration->width(), card->width() - 2 * 14) << "it wraps at the card's edge";
  const QImage picture = card->grab().toImage().convertToFormat(QImage::Format_RGB32);
  keep(picture, tag("script-card"));
  const QRect headingArea(heading->mapTo(card, QPoint()), heading->size());
  const QRect narrationArea(narration->mapTo(card, QPoint()), narration->size());
  const QColor primary = RYPalette::primaryText.resolve(look);
  const QColor behind = ground(picture, narrationArea);
  const QColor nineTenths(int(std::lround(behind.red() * 0.1 + primary.red() * 0.9)),
                          int(std::lround(behind.green() * 0.1 + primary.green() * 0.9)),
                          int(std::lround(behind.blue() * 0.1 + primary.blue() * 0.9)));
  const auto apart = [](const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
  };
  // The heading's solid strokes reach the primary colour itself; the
  // narration's stop at nine tenths of the way there from the card.
  EXPECT_LE(apart(inkiest(picture, headingArea, primary), primary), 4);
  const QColor strokes = inkiest(picture, narrationArea, primary);
  EXPECT_LE(apart(strokes, nineTenths), 4) << strokes.name().toStdString() << " vs " << nineTenths.name().toStdString();
  EXPECT_GE(apart(strokes, primary), 10) << strokes.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Appearances, ScreenPictures, ::testing::Values(Appearance::light, Appearance::dark));

}  // namespace
}  // namespace qv::test
