/*
 * Builds take records from literal ids, times and sizes, so tests can compare them field by field.
 * The small helpers supply overlays, layout and screen look to sampleEvents, which lists the
 * events in time order. minimalManifest is cut down from sampleManifest, so a value changed there
 * reaches both. fixtureBytes reads the stored counterparts from the source tree.
 */
#include "TakeSamples.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace qv::test {

namespace {

StageOverlay titleOverlay() {
  StageOverlay o(QStringLiteral("Title"), OverlayKind::text);
  o.id = QUuid(QStringLiteral("{6F1D3C2A-0B4E-4C8D-9A71-2E5F8B9C0D14}"));
  o.text = QStringLiteral("Quarterly review — Q3");
  o.x = 0.05;
  o.y = 0.8;
  return o;
}

StageOverlay logoOverlay() {
  StageOverlay o(QStringLiteral("Logo"), OverlayKind::image);
  o.id = QUuid(QStringLiteral("{0A9B8C7D-6E5F-4A3B-8C2D-1E0F9A8B7C6D}"));
  o.path = QStringLiteral("/home/presenter/logo.png");
  o.aspect = 2.0;
  o.width = 0.12;
  return o;
}

// Shared by the scene event at 14 and the layout event at 15.75, so a change here alters both.
LayoutParams sideParams() {
  LayoutParams p;
  p.cameraShape = CameraShape::rounded;
  p.cameraSize = 0.31;
  p.paddingY = 0.05;
  p.cameraShift = Point{0.02, -0.01};
  return p;
}

ScreenLook zoomedLook() {
  ScreenLook look;
  look.cropLeft = 0.1;
  look.zoom = 1.5;
  look.offsetX = -0.25;
  return look;
}

}  // namespace

std::vector<TakeEvent> sampleEvents() {
  using K = TakeEvent::Kind;
  // Times never go down, and events with equal times keep the order in which they are pushed.
  std::vector<TakeEvent> events;

  TakeEvent start(0, K::scene);
  start.scene = StageScene::screenAndCamera;
  start.params = LayoutParams();
  events.push_back(start);

  TakeEvent spotlight(0, K::spotlight);
  spotlight.on = true;
  events.push_back(spotlight);

  TakeEvent cursor(0.5, K::cursor);
  cursor.x = 0.25;
  cursor.y = 0.75;
  events.push_back(cursor);

  TakeEvent left(1.25, K::click);
  left.x = 0.5;
  left.y = 0.125;
  events.push_back(left);

  TakeEvent right(2, K::click);
  right.x = 0.9;
  right.y = 0.1;
  right.right = true;
  events.push_back(right);

  // This time has no short decimal form, so a writer that rounds to a few digits would not give
  // the same value back.
  TakeEvent zoomIn(3.0333333333333332, K::zoom);
  zoomIn.x = 0.4;
  zoomIn.y = 0.6;
  zoomIn.zoom = 2;
  events.push_back(zoomIn);

  TakeEvent key(4, K::keystroke);
  key.text = QStringLiteral("Ctrl+Shift+Z");
  events.push_back(key);

  // Take time stands still during a pause, so both events carry 10 and only their order tells
  // which came first.
  events.emplace_back(10, K::pause);
  events.emplace_back(10, K::resume);

  TakeEvent drawn(11.5, K::stroke);
  drawn.points = StrokePoints{{0.1, 0.2}, {0.15, 0.25}, {0.2, 0.3}};
  drawn.color = 0xFF3B30;
  events.push_back(drawn);

  TakeEvent laser(12, K::stroke);
  laser.points = StrokePoints{{0.5, 0.5}, {0.6, 0.55}};
  laser.color = 0x34C759;
  laser.fade = 1.5;
  laser.laser = true;
  events.push_back(laser);

  // No points are given here, unlike the two strokes above.
  events.emplace_back(13, K::stroke);  // drawing mode ended

  TakeEvent sceneSwitch(14, K::scene);
  sceneSwitch.scene = StageScene::sideBySide;
  sceneSwitch.params = sideParams();
  // The scene event at 0 leaves overlays, global overlays and screen look alone, so the list holds
  // a scene event with them and one without.
  sceneSwitch.overlays = std::vector<StageOverlay>{titleOverlay()};
  sceneSwitch.globalOverlays = std::vector<StageOverlay>{logoOverlay()};
  sceneSwitch.screenLook = zoomedLook();
  events.push_back(sceneSwitch);

  TakeEvent layout(15.75, K::layout);
  layout.params = sideParams();
  // Changes this event's own copy only: the scene event at 14 keeps 0.31.
  layout.params->cameraSize = 0.2;
  events.push_back(layout);

  TakeEvent zoomOut(16, K::zoom);
  zoomOut.x = 0.4;
  zoomOut.y = 0.6;
  zoomOut.zoom = 1;
  events.push_back(zoomOut);
  return events;
}

TakeManifest sampleManifest() {
  TakeManifest m;
  m.version = 1;
  // UTC keeps the instant independent of the machine's time zone.
  m.createdAt = QDateTime(QDate(2024, 3, 1), QTime(9, 30, 0), Qt::UTC);
  m.duration = 16.5;
  m.outputWidth = 1920;
  m.outputHeight = 1080;
  m.fps = 30;
  m.files = takeFiles(true, false);
  m.settings.presenterName = QStringLiteral("Ada Example");
  m.settings.captionLocale = QStringLiteral("en_US");  // the default follows the machine
  m.settings.fps = 30;
  StudioScene scene;
  scene.id = QUuid(QStringLiteral("{11111111-2222-4333-8444-555555555555}"));
  scene.name = QStringLiteral("Intro");
  m.settings.scenes = {scene};
  // Must match the id of a scene in the list above.
  m.settings.activeSceneID = scene.id;
  m.screenPointWidth = 1512;
  m.screenPointHeight = 982;
  m.cursorDrawnByApp = true;
  return m;
}

TakeManifest minimalManifest() {
  TakeManifest m = sampleManifest();
  // The file set differs from the full sample too, not only the optional keys.
  m.files = takeFiles(false, false);
  m.screenPointWidth.reset();
  m.screenPointHeight.reset();
  m.cursorDrawnByApp.reset();
  return m;
}

// EXPECT is used because ASSERT cannot return from a function with a result. If the file doesn't
// open, the failure is recorded and the caller gets an empty array.
QByteArray fixtureBytes(const QString& name) {
  QFile file(sourceDir() + QStringLiteral("/tests/takes/fixtures/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

}  // namespace qv::test
