// From the camera source to a composed program frame: the receiver pairs frames
// with masks as the engine does, and the real compositor draws them. Every frame
// of the clip differs from its neighbours in brightness, and the stand-in model
// puts the person on a side that depends on it (dark: left, bright: right), so a
// frame drawn with a neighbour's mask shows the camera on the wrong side.
#include "CameraClips.h"

#include "capture/CameraMaskPairing.h"
#include "capture/CameraSource.h"
#include "capture/FileCamera.h"
#include "compositor/Compositor.h"
#include "imaging/MaskSmoother.h"
#include "imaging/PixelChecks.h"
#include "platform/HostClock.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Cameras = std::vector<std::shared_ptr<CameraDevice>>;

constexpr int frameWidth = 160, frameHeight = 90;
constexpr int maskWidth = 32, maskHeight = 18;
constexpr uint32_t backdropBlue = 0x0000FF;
// Sample points well inside each half, far from the edge the refinement softens.
constexpr int leftX = frameWidth / 4, rightX = 3 * frameWidth / 4, midY = frameHeight / 2;
constexpr int maskLeftX = maskWidth / 4, maskRightX = 3 * maskWidth / 4, maskMidY = maskHeight / 2;

bool isDark(const PixelBuffer& frame) { return test::rgbAt(frame, frameWidth / 2, midY) < 0x808080; }

// The person is the left half of a dark frame and the right half of a bright one.
class SideSegmenter final : public PersonSegmenter {
 public:
  std::optional<PixelBuffer> segment(const PixelBuffer& frame, CutoutQuality) override {
    if (delay.count() > 0) std::this_thread::sleep_for(delay);
    const bool left = isDark(frame);
    PixelBuffer mask = PixelBuffer::make(maskWidth, maskHeight, PixelFormat::oneComponent8);
    for (int y = 0; y < maskHeight; ++y) {
      for (int x = 0; x < maskWidth; ++x) mask.row(y)[x] = (x < maskWidth / 2) == left ? 255 : 0;
    }
    return mask;
  }
  std::chrono::milliseconds delay{0};
};

// One camera frame as the engine would draw it.
struct Drawn {
  CameraSample sample;
  CameraMaskMatch match;
  std::optional<int64_t> newestMask;  // the newest mask handed over when the frame came
};

// The engine's side of the callbacks: masks into the pairing, each frame matched
// as it arrives. Declared before the source, so it outlives the callbacks.
struct Receiver {
  CameraMaskPairing pairing;
  std::mutex mutex;
  std::vector<CameraMask> masks;  // in arrival order
  std::vector<Drawn> frames;
  int64_t startedAt = 0;

  void connect(CameraSource& source) {
    source.setOnMask([this](const CameraMask& mask) {
      std::lock_guard lock(mutex);
      masks.push_back(mask);
      pairing.addMask(mask);
    });
    source.setOnFrame([this](const CameraSample& sample, const PixelBuffer&) {
      // One clock: stamped after the start, not after now.
      EXPECT_GT(sample.timestampNs, startedAt);
      EXPECT_LE(sample.timestampNs, hostTimeNanos());
      std::lock_guard lock(mutex);
      std::optional<int64_t> newest;
      if (!masks.empty()) newest = masks.back().frameTimeNs;
      frames.push_back({sample, pairing.match(sample.timestampNs), newest});
    });
  }
  size_t frameCount() {
    std::lock_guard lock(mutex);
    return frames.size();
  }
  size_t maskCount() {
    std::lock_guard lock(mutex);
    return masks.size();
  }
};

// The program frame for one camera frame: the camera over the whole stage, its
// background removed by the mask, a blue backdrop behind.
PixelBuffer compose(const Drawn& drawn) {
  CompositeInputs in;
  in.settings.backdropColorHex = backdropBlue;
  in.settings.mirrorCamera = false;
  in.camera = drawn.sample.image;
  if (drawn.match.mask) in.cameraMask = drawn.match.mask->image;
  in.frame.camera = {0, 0, double(frameWidth), double(frameHeight)};
  in.frame.cameraOpacity = 1;
  in.anim.backgroundRemoval = 1;
  Compositor compositor;
  auto frame = compositor.compose(in, frameWidth, frameHeight);
  EXPECT_TRUE(frame);
  return frame ? *frame : PixelBuffer();
}

// The camera shows where the mask holds the person, the backdrop elsewhere.
void expectDrawnWithMask(const Drawn& drawn) {
  ASSERT_TRUE(drawn.match.mask);
  const PixelBuffer& mask = drawn.match.mask->image;
  const bool personLeft = mask.row(maskMidY)[maskLeftX] > mask.row(maskMidY)[maskRightX];
  const PixelBuffer program = compose(drawn);
  ASSERT_FALSE(program.isNull());
  const int personX = personLeft ? leftX : rightX, backX = personLeft ? rightX : leftX;
  EXPECT_LE(test::channelDistance(test::rgbAt(program, personX, midY), test::rgbAt(drawn.sample.image, personX, midY)),
            24);
  EXPECT_LE(test::channelDistance(test::rgbAt(program, backX, midY), backdropBlue), 24);
}

class CameraToCompositorTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    // Twelve frames, dark and bright by turns, also across the loop.
    clip_ = test::makeLavfiClip(*dir_, QStringLiteral("turns"),
                                QStringLiteral("color=c=black:size=%1x%2:rate=30,format=yuv420p,"
                                               "geq=lum='if(mod(N,2),220,40)':cb=128:cr=128")
                                    .arg(frameWidth)
                                    .arg(frameHeight),
                                12);
  }
  static void TearDownTestSuite() { delete dir_; }
  void SetUp() override { ASSERT_FALSE(clip_.isEmpty()) << "ffmpeg could not make the clip"; }

  CameraDiscovery discovery() const {
    return [clip = clip_] {
      return Cameras{std::make_shared<FileCamera>(QStringLiteral("file:turns"), QStringLiteral("Turns"), clip)};
    };
  }

  static QTemporaryDir* dir_;
  static QString clip_;
};

QTemporaryDir* CameraToCompositorTest::dir_ = nullptr;
QString CameraToCompositorTest::clip_;

TEST_F(CameraToCompositorTest, AtBalancedQualityEachFrameIsDrawnWithItsOwnSmoothedMask) {
  Receiver receiver;
  auto segmenter = std::make_shared<SideSegmenter>();
  CameraSource source(discovery(), segmenter, nullptr);
  receiver.connect(source);
  source.setCutoutQuality(CutoutQuality::balanced);
  source.setSegmentationEnabled(true);
  receiver.startedAt = hostTimeNanos();
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return receiver.frameCount() >= 8; }));

  // Off and on again: the engine forgets its masks, the source its smoothing.
  const int64_t switchedOff = hostTimeNanos();
  source.setSegmentationEnabled(false);
  receiver.pairing.clear();
  const size_t off = receiver.frameCount();
  ASSERT_TRUE(test::waitFor([&] { return receiver.frameCount() >= off + 3; }));
  const int64_t switchedOn = hostTimeNanos();
  source.setSegmentationEnabled(true);
  const size_t on = receiver.maskCount();
  ASSERT_TRUE(test::waitFor([&] { return receiver.maskCount() >= on + 4; }));
  source.stop();

  std::lock_guard lock(receiver.mutex);
  // The first eight frames came while segmentation was on, and so did those
  // taken after it was on again; the ones between may have no mask.
  const int64_t lastBeforeOff = receiver.frames[7].sample.timestampNs;
  int drawnWithOwnMask = 0;
  for (const Drawn& drawn : receiver.frames) {
    const int64_t t = drawn.sample.timestampNs;
    if (t > lastBeforeOff && t < switchedOn) continue;
    SCOPED_TRACE(t);
    // Frame N with mask N: the mask came first and carries the frame's time.
    EXPECT_EQ(drawn.match.mask->frameTimeNs, drawn.sample.timestampNs);
    EXPECT_EQ(drawn.match.ageNs, 0);
    expectDrawnWithMask(drawn);
    // ... and that mask puts the person where this frame's picture says.
    const PixelBuffer& mask = drawn.match.mask->image;
    EXPECT_EQ(mask.row(maskMidY)[maskLeftX] > mask.row(maskMidY)[maskRightX], isDark(drawn.sample.image));
    drawnWithOwnMask += 1;
  }
  EXPECT_GE(drawnWithOwnMask, 8 + 3);

  // The masks are smoothed in arrival order; the first after switching on again
  // starts afresh instead of blending with the last one before.
  const auto fresh = std::find_if(receiver.masks.begin(), receiver.masks.end(),
                                  [&](const CameraMask& m) { return m.frameTimeNs > switchedOff; });
  ASSERT_NE(fresh, receiver.masks.end());
  int blended = 0;
  for (size_t i = 0; i < receiver.masks.size(); ++i) {
    SCOPED_TRACE(i);
    const PixelBuffer& mask = receiver.masks[i].image;
    const auto frame = std::find_if(receiver.frames.begin(), receiver.frames.end(), [&](const Drawn& d) {
      return d.sample.timestampNs == receiver.masks[i].frameTimeNs;
    });
    ASSERT_NE(frame, receiver.frames.end());
    const bool left = isDark(frame->sample.image);
    for (const int x : {maskLeftX, maskRightX}) {
      const uint8_t raw = (x < maskWidth / 2) == left ? 255 : 0;
      const bool restart = i == 0 || receiver.masks.begin() + long(i) == fresh;
      const uint8_t expected = restart ? raw : MaskSmoother::smoothedValue(raw, receiver.masks[i - 1].image.row(maskMidY)[x]);
      EXPECT_EQ(mask.row(maskMidY)[x], expected);
      if (expected != raw) blended += 1;
    }
  }
  // Alternating masks are blended: 255 after 0 is (7 x 255 + 0) / 8 = 223.
  EXPECT_GT(blended, 0);
}

TEST_F(CameraToCompositorTest, AtBestQualityTheNewestMaskIsUsedAndItsAgeReported) {
  Receiver receiver;
  auto segmenter = std::make_shared<SideSegmenter>();
  segmenter->delay = 70ms;  // about two frame times: frames go on with older masks
  CameraSource source(discovery(), segmenter, nullptr);
  receiver.connect(source);
  source.setCutoutQuality(CutoutQuality::best);
  source.setSegmentationEnabled(true);
  receiver.startedAt = hostTimeNanos();
  ASSERT_EQ(test::startCamera(source, std::nullopt, {}), std::nullopt);
  ASSERT_TRUE(test::waitFor([&] { return receiver.maskCount() >= 4; }));
  source.stop();

  std::lock_guard lock(receiver.mutex);
  int older = 0;
  for (const Drawn& drawn : receiver.frames) {
    SCOPED_TRACE(drawn.sample.timestampNs);
    ASSERT_EQ(drawn.match.mask.has_value(), drawn.newestMask.has_value());
    if (!drawn.match.mask) continue;
    // The newest mask handed over, however old, with its age.
    EXPECT_EQ(drawn.match.mask->frameTimeNs, *drawn.newestMask);
    EXPECT_EQ(drawn.match.ageNs, drawn.sample.timestampNs - drawn.match.mask->frameTimeNs);
    EXPECT_GE(drawn.match.ageNs, 0);
    expectDrawnWithMask(drawn);
    if (drawn.match.ageNs > 0) older += 1;
  }
  EXPECT_GT(older, 0);
  // Frames that found the model busy went on without a mask of their own.
  EXPECT_GT(source.dropCounts().masksSkipped, 0);
}

}  // namespace
}  // namespace qv
