// A take opens its log with the live state it starts in: a take started zoomed
// in logs the zoom-in before the zoom-out the composer logs later, and one
// started with the spotlight on logs the spotlight right after the scene event.

#include "engine/TakeStartState.h"

#include "takes/TakeRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

constexpr int64_t kStart = 50'000'000'000;  // host nanos of the take's start

StudioSettings smallStage() {
  StudioSettings s;
  s.quality = 180;
  return s;
}

std::vector<TakeEvent> finishedEvents(TakeRecorder& recorder, int64_t stop) {
  const TakeFinish done = recorder.finish(stop).get();
  EXPECT_FALSE(done.failure) << done.failure.value_or(QString()).toStdString();
  QFile file(QDir(recorder.folder()).filePath(QStringLiteral("events.json")));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return decodeTakeEvents(file.readAll()).value_or(std::vector<TakeEvent>{});
}

struct Row {
  const char* name;
  bool zoomed;
  bool spotlight;
  std::vector<TakeEvent::Kind> kinds;  // what follows the scene event
};

TEST(TakeStartState, TheLogOpensWithTheZoomAndSpotlightTheTakeStartsIn) {
  using K = TakeEvent::Kind;
  const std::vector<Row> rows = {
      {"nothing on", false, false, {}},
      {"zoomed in", true, false, {K::zoom}},
      {"spotlight on", false, true, {K::spotlight}},
      {"both", true, true, {K::zoom, K::spotlight}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir dir;
    AppError error;
    auto recorder = TakeRecorder::create(dir.filePath(QStringLiteral("Take 1")), smallStage(), &error);
    ASSERT_TRUE(recorder) << error.description.toStdString();
    recorder->start(kStart, StageScene::screenAndCamera, smallStage().layoutParams());

    LiveComposerState state;
    state.rWasZoomed = row.zoomed;
    state.rZoom.zoom = row.zoomed ? 1.7 : 1;
    state.rZoom.strength = 1.8;
    state.rZoom.center = {0.25, 0.75};
    state.rSpotlight = row.spotlight;
    logTakeStartState(state, *recorder, kStart + 5'000);

    const auto events = finishedEvents(*recorder, kStart + 1'000'000'000);
    ASSERT_EQ(events.size(), 1 + row.kinds.size());
    EXPECT_EQ(events[0].kind, K::scene);
    EXPECT_EQ(events[0].t, 0);
    for (size_t i = 0; i < row.kinds.size(); ++i) {
      const TakeEvent& e = events[1 + i];
      EXPECT_EQ(e.kind, row.kinds[i]) << i;
      EXPECT_NEAR(e.t, 5e-6, 1e-9);
      if (e.kind == K::zoom) {
        EXPECT_EQ(e.zoom, 1.8);
        EXPECT_EQ(e.x, 0.25);
        EXPECT_EQ(e.y, 0.75);
      } else {
        EXPECT_EQ(e.on, true);
        EXPECT_FALSE(e.x || e.y || e.zoom || e.scene);
      }
    }
  }
}

// The composer only logs flips of the zoom state; with the opening zoom-in the
// zoom-out it logs once the zoom relaxes is matched.
TEST(TakeStartState, ATakeStartedZoomedInLogsTheZoomInBeforeItsZoomOut) {
  Compositor compositor;
  const PointerReading pointer{Point{0.4, 0.6}, 1440, std::nullopt};
  LiveComposer composer(compositor, nullptr, [&] { return pointer; });
  const StudioSettings settings = smallStage();

  QTemporaryDir dir;
  AppError error;
  std::shared_ptr<TakeRecorder> recorder =
      TakeRecorder::create(dir.filePath(QStringLiteral("Take 1")), settings, &error);
  ASSERT_TRUE(recorder) << error.description.toStdString();

  auto tick = [&](double now, bool recording) {
    LiveTick t;
    t.now = now;
    t.hostTimeNanos = int64_t(now * 1e9);
    t.settings = settings;
    if (recording)
      t.takeEvents = [&](TakeEvent::Kind kind, int64_t host, Point at, std::optional<double> zoom) {
        recorder->log(kind, host, std::nullopt, at.x, at.y, zoom);
      };
    composer.liveInputs(t);
  };

  // Zoomed in by a click before the take starts.
  double now = 50;
  tick(now, false);
  composer.state().rZoom.clicked({0.4, 0.6}, now);
  for (int i = 0; i < 60; ++i) tick(now += 1.0 / 30, false);
  ASSERT_TRUE(composer.state().rWasZoomed);

  recorder->start(int64_t(now * 1e9), StageScene::screenAndCamera, settings.layoutParams());
  logTakeStartState(composer.state(), *recorder, int64_t(now * 1e9) + 1000);
  for (int i = 0; i < 180 && composer.state().rWasZoomed; ++i) tick(now += 1.0 / 30, true);
  ASSERT_FALSE(composer.state().rWasZoomed) << "the zoom never relaxed";

  const auto events = finishedEvents(*recorder, int64_t((now + 0.1) * 1e9));
  std::vector<std::optional<double>> zooms;
  for (const auto& e : events)
    if (e.kind == TakeEvent::Kind::zoom) zooms.push_back(e.zoom);
  ASSERT_EQ(zooms.size(), 2u);
  EXPECT_EQ(zooms[0], 1.8);  // in
  EXPECT_EQ(zooms[1], 1.0);  // out
}

}  // namespace
