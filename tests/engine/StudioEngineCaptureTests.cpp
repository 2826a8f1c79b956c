// The engine's capture side: the camera cross-fade as the callbacks drive it,
// a real switch between two file-backed cameras, the muted microphone, the
// throttled level, and a capture start that fails.

#include "EngineFixture.h"

#include "capture/CameraSource.h"

#include <QSignalSpy>

namespace qv::test {
namespace {

PixelBuffer picture(int width = 64, int height = 48) { return PixelBuffer::make(width, height); }
PixelBuffer mask() { return PixelBuffer::make(32, 24, PixelFormat::oneComponent8); }

class EngineCaptureTest : public EngineTest {};

TEST_F(EngineCaptureTest, AMaskBetweenConfirmationAndTheFirstFrameArrivesWithThatFrame) {
  auto engine = makeEngine();
  LiveFrames& frames = engine->liveFrames();
  const PixelBuffer oldCamera = picture();
  const PixelBuffer oldMask = mask();
  engine->capture().cameraFrameArrived({}, oldCamera);
  engine->capture().maskArrived({oldMask, 0});
  ASSERT_TRUE(frames.beginCameraSwitch(clock_.nanos / 1e9));

  // The old camera still delivers: its frame and mask stay with the outgoing layer.
  const PixelBuffer lateOld = picture();
  const PixelBuffer lateOldMask = mask();
  engine->capture().cameraFrameArrived({}, lateOld);
  engine->capture().maskArrived({lateOldMask, 0});
  auto fade = frames.cameraFade();
  ASSERT_EQ(fade.layers.size(), 1u);
  EXPECT_EQ(fade.layers[0].frame, lateOld);
  EXPECT_EQ(fade.layers[0].mask, lateOldMask);

  engine->capture().cameraSwitchConfirmed();
  const PixelBuffer newMask = mask();
  engine->capture().maskArrived({newMask, 0});
  auto before = frames.takeSnapshot(clock_.nanos / 1e9);
  EXPECT_NE(before.mask, newMask) << "the new camera's mask showed before its picture";
  EXPECT_EQ(before.mask, oldMask);
  EXPECT_DOUBLE_EQ(before.cameraBlend, 0);

  const PixelBuffer firstNew = picture();
  clock_.advance(0.01);
  engine->capture().cameraFrameArrived({}, firstNew);
  auto after = frames.takeSnapshot(clock_.nanos / 1e9);
  EXPECT_EQ(after.camera, firstNew);
  EXPECT_EQ(after.mask, newMask);
  ASSERT_EQ(after.outgoing.size(), 1u);
  EXPECT_EQ(after.outgoing[0].frame, lateOld);
  EXPECT_TRUE(frames.cameraFade().startedAt.has_value());
  EXPECT_FALSE(frames.cameraFade().incomingMask.has_value());

  // Masks of the running fade are the camera's own again.
  const PixelBuffer runningMask = mask();
  engine->capture().maskArrived({runningMask, 0});
  EXPECT_EQ(frames.takeSnapshot(clock_.nanos / 1e9).mask, runningMask);

  // The tick ends the fade once it has run its length.
  clock_.advance(0.25);
  auto last = frames.takeSnapshot(clock_.nanos / 1e9);
  EXPECT_DOUBLE_EQ(last.cameraBlend, 1);
  EXPECT_TRUE(frames.cameraFade().layers.empty());
  EXPECT_TRUE(frames.takeSnapshot(clock_.nanos / 1e9).outgoing.empty());
}

TEST_F(EngineCaptureTest, TheCallbacksPairEachCameraFrameWithTheMaskOfItsTime) {
  auto engine = makeEngine();
  LiveFrames& frames = engine->liveFrames();
  const PixelBuffer at20 = mask(), at30 = mask();
  engine->capture().cameraFrameArrived({picture(), 20}, picture());
  engine->capture().maskArrived({at20, 20});
  engine->capture().maskArrived({at30, 30});  // made from a frame not drawn yet
  EXPECT_EQ(frames.takeSnapshot(clock_.nanos / 1e9).mask, at20);
  engine->capture().cameraFrameArrived({picture(), 30}, picture());
  EXPECT_EQ(frames.takeSnapshot(clock_.nanos / 1e9).mask, at30);
  engine->capture().cameraFrameArrived({picture(), 40}, picture());  // its mask lags
  EXPECT_EQ(frames.takeSnapshot(clock_.nanos / 1e9).mask, at30);
}

TEST_F(EngineCaptureTest, TheCameraAspectIsPublishedOnlyWhenTheShapeReallyChanges) {
  auto engine = makeEngine();
  QSignalSpy changed(engine.get(), &StudioEngine::changed);
  engine->capture().cameraFrameArrived({}, picture(640, 480));
  drainMainThread();
  EXPECT_DOUBLE_EQ(engine->capture().cameraAspect(), 640.0 / 480.0);
  const int afterFirst = changed.count();
  engine->capture().cameraFrameArrived({}, picture(642, 480));  // within 0.01
  drainMainThread();
  EXPECT_DOUBLE_EQ(engine->capture().cameraAspect(), 640.0 / 480.0);
  EXPECT_EQ(changed.count(), afterFirst);
  engine->capture().cameraFrameArrived({}, picture(1280, 720));
  drainMainThread();
  EXPECT_DOUBLE_EQ(engine->capture().cameraAspect(), 1280.0 / 720.0);
  engine->capture().cameraFrameArrived({}, picture(100, 1));  // a height under 2 counts as 1
  drainMainThread();
  EXPECT_DOUBLE_EQ(engine->capture().cameraAspect(), 100.0);
}

TEST_F(EngineCaptureTest, ARealCameraSwitchFadesAndAFirstStartDoesNot) {
  const QString red = makeCameraClip(dir_, QStringLiteral("red"), QStringLiteral("red"));
  const QString blue = makeCameraClip(dir_, QStringLiteral("blue"), QStringLiteral("blue"));
  ASSERT_FALSE(red.isEmpty() || blue.isEmpty()) << "ffmpeg could not make the clips";
  // The fade runs on the real media clock here.
  auto d = dependencies(fileCameras({red, blue}));
  d.clock = {};
  StudioEngine engine(d);
  StudioSettings s = engine.settings();
  s.cameraID = QStringLiteral("file:") + red;
  engine.setSettings(s);
  LiveFrames& frames = engine.liveFrames();

  engine.capture().setUpCamera();
  EXPECT_EQ(engine.capture().cameraSwitchCount(), 0);
  EXPECT_TRUE(frames.cameraFade().layers.empty());
  ASSERT_TRUE(waitFor([&] { return frames.latestCamera().has_value(); })) << "the red camera sent nothing";
  EXPECT_TRUE(frames.cameraFade().layers.empty()) << "a first start opened a fade";

  s.cameraID = QStringLiteral("file:") + blue;
  engine.setSettings(s);  // the observer sets the camera up again
  EXPECT_EQ(engine.capture().cameraSwitchCount(), 1);
  EXPECT_FALSE(frames.cameraFade().layers.empty());
  ASSERT_TRUE(waitFor([&] { return frames.cameraFade().startedAt.has_value(); }))
      << "the blue camera's first frame never started the fade";
  EXPECT_EQ(frames.cameraFade().unconfirmed, 0);
  // Blue is the latest picture once the fade runs.
  const auto latest = frames.latestCamera();
  ASSERT_TRUE(latest.has_value());
  const uint8_t* px = latest->data();
  EXPECT_GT(px[0], px[2]) << "expected blue (BGRA), got B=" << int(px[0]) << " R=" << int(px[2]);
}

TEST_F(EngineCaptureTest, ASwitchRightAfterTheFirstStartCountsAndHoldsAtMostOnePicture) {
  const QString red = makeCameraClip(dir_, QStringLiteral("red"), QStringLiteral("red"));
  const QString blue = makeCameraClip(dir_, QStringLiteral("blue"), QStringLiteral("blue"));
  ASSERT_FALSE(red.isEmpty() || blue.isEmpty());
  auto engine = makeEngine(fileCameras({red, blue}));
  StudioSettings s = engine->settings();
  s.cameraID = QStringLiteral("file:") + red;
  engine->setSettings(s);
  engine->capture().setUpCamera();
  // Without waiting for a frame. Whether the first camera's picture came in time
  // is a race here, so the fade holds at most that one picture; that no picture
  // opens no fade is LiveFramesTest's, where the timing is ours.
  s.cameraID = QStringLiteral("file:") + blue;
  engine->setSettings(s);
  EXPECT_EQ(engine->capture().cameraSwitchCount(), 1);
  EXPECT_LE(engine->liveFrames().cameraFade().layers.size(), 1u);
}

TEST_F(EngineCaptureTest, NoCameraLeavesAnErrorAndNoFade) {
  auto engine = makeEngine();
  engine->capture().setUpCamera();
  ASSERT_TRUE(engine->errorMessage().has_value());
  EXPECT_FALSE(engine->errorMessage()->isEmpty());
  EXPECT_TRUE(engine->liveFrames().cameraFade().layers.empty());
}

TEST_F(EngineCaptureTest, AMutedMicrophoneSendsSilenceToTheStreamAndShowsNoLevel) {
  auto engine = makeEngine();
  auto stream = std::make_shared<KeepingOutput>();
  engine->setStreamOutput(stream);
  engine->streamStateChanged(StreamState::live());
  drainMainThread();
  ASSERT_TRUE(engine->liveFrames().streaming());

  AudioSamples speech;
  speech.samples = {0.5f, -0.25f, 0.75f, -1.0f};
  speech.hostTimeNs = 42;
  StudioSettings s = engine->settings();
  s.micMuted = true;
  engine->setSettings(s);
  ASSERT_TRUE(engine->liveFrames().micMuted());

  engine->capture().microphoneSampleArrived(speech);
  engine->capture().microphoneLevelArrived(0.8f);
  drainMainThread();
  ASSERT_EQ(stream->audio().size(), 1u);
  const AudioSamples muted = stream->audio()[0];
  EXPECT_EQ(muted.samples, std::vector<float>(4, 0.0f));
  EXPECT_EQ(muted.hostTimeNs, 42);
  EXPECT_EQ(muted.frameCount(), speech.frameCount());
  EXPECT_EQ(engine->micLevel(), 0.0f);

  s.micMuted = false;
  engine->setSettings(s);
  clock_.advance(0.1);
  engine->capture().microphoneSampleArrived(speech);
  engine->capture().microphoneLevelArrived(0.8f);
  drainMainThread();
  ASSERT_EQ(stream->audio().size(), 2u);
  EXPECT_EQ(stream->audio()[1].samples, speech.samples);
  EXPECT_EQ(engine->micLevel(), 0.8f);

  // Not live: the stream gets nothing.
  engine->streamStateChanged(StreamState::idle());
  drainMainThread();
  engine->capture().microphoneSampleArrived(speech);
  EXPECT_EQ(stream->audio().size(), 2u);
}

TEST_F(EngineCaptureTest, TheMicrophoneLevelIsPublishedAtMostTwentyTimesASecond) {
  auto engine = makeEngine();
  struct Step {
    double after;  // seconds since the previous level
    float level;
    float shown;   // micLevel afterwards
  };
  const std::vector<Step> steps = {
      {0.0, 0.3f, 0.3f},    // the first level always shows
      {0.01, 0.9f, 0.3f},   // too soon
      {0.03, 0.9f, 0.3f},   // 0.04 since the last shown: still too soon
      {0.02, 0.6f, 0.6f},   // 0.06 since
      {0.04, 0.1f, 0.6f},
      {0.011, 0.2f, 0.2f},  // 0.051 since
  };
  for (const auto& step : steps) {
    clock_.advance(step.after);
    engine->capture().microphoneLevelArrived(step.level);
    drainMainThread();
    EXPECT_FLOAT_EQ(engine->micLevel(), step.shown) << "after " << step.after;
  }
}

}  // namespace
}  // namespace qv::test
