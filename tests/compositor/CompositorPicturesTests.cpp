// Pictures through the whole frame: a backdrop picture and a picture overlay
// from the provider the compositor is given. The exact provider has both on
// the first frame; with the live one a frame never waits for a decode (shown
// with a decoder held at a gate: composing returns while it is held).

#include "compositor/Compositor.h"
#include "compositor/OverlayPlayback.h"
#include "imaging/PixelChecks.h"
#include "media/ExactPictures.h"
#include "media/GatedDecoder.h"
#include "media/LivePictures.h"
#include "media/MediaFixtures.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::rgbAt;

constexpr int W = 200, H = 100;

class CompositorPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    backdrop = media.picture(QStringLiteral("backdrop.png"), 400, 200, QStringLiteral("red"));
    overlay = media.picture(QStringLiteral("overlay.png"), 80, 40, QStringLiteral("blue"));
    ASSERT_FALSE(backdrop.isEmpty());
    ASSERT_FALSE(overlay.isEmpty());
  }

  // A green stand-in colour, the red backdrop picture, and the blue picture
  // overlay over the top-left quarter of the stage.
  CompositeInputs inputs() const {
    CompositeInputs in;
    in.settings.backdropColorHex = 0x00FF00;
    in.settings.backdropImagePath = backdrop;
    StageOverlay picture(QStringLiteral("Picture"), OverlayKind::image);
    picture.path = overlay;
    picture.x = 0;
    picture.y = 0;
    picture.width = 0.5;
    picture.height = 0.5;
    in.sceneOverlays = {{picture, 1, 0}};
    return in;
  }

  test::MediaFolder media;
  QString backdrop, overlay;
};

TEST_F(CompositorPictures, ExactPicturesAreOnTheFirstFrame) {
  Compositor compositor(std::make_shared<ExactPictures>());
  const auto frame = compositor.compose(inputs(), W, H);
  ASSERT_TRUE(frame);
  EXPECT_EQ(rgbAt(*frame, 10, 10), 0x0000FFu);            // the overlay, top-left
  EXPECT_EQ(rgbAt(*frame, W - 10, H - 10), 0xFF0000u);    // the backdrop picture elsewhere
}

TEST_F(CompositorPictures, LiveFramesNeverWaitForADecode) {
  test::Gate gate;
  const auto pictures = std::make_shared<LivePictures>(test::gated(gate));
  Compositor compositor(pictures);
  // Composed on this thread while every decode is held: a frame that waited
  // would never come back.
  for (int i = 0; i < 3; ++i) {
    const auto frame = compositor.compose(inputs(), W, H);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rgbAt(*frame, 10, 10), 0x00FF00u);  // the stand-in colour, no overlay yet
    EXPECT_EQ(rgbAt(*frame, W - 10, H - 10), 0x00FF00u);
    gate.awaitEntered(1);
  }
  gate.open();
  pictures->waitUntilIdle();
  compositor.compose(inputs(), W, H);  // the overlay's file is open: its picture decodes next
  pictures->waitUntilIdle();
  const auto frame = compositor.compose(inputs(), W, H);
  ASSERT_TRUE(frame);
  EXPECT_EQ(rgbAt(*frame, 10, 10), 0x0000FFu);
  EXPECT_EQ(rgbAt(*frame, W - 10, H - 10), 0xFF0000u);
}

TEST_F(CompositorPictures, WithoutAProviderPictureFilesAreNotDrawn) {
  Compositor compositor;
  const auto frame = compositor.compose(inputs(), W, H);
  ASSERT_TRUE(frame);
  EXPECT_EQ(rgbAt(*frame, 10, 10), 0x00FF00u);  // a path that did not load: the colour
}

TEST(OverlayPlayback, OnlyVisibleVideoOverlaysKeepTheirPlayers) {
  StageOverlay clip(QStringLiteral("Clip"), OverlayKind::video);
  clip.path = QStringLiteral("/videos/a.mp4");
  clip.loop = true;
  StageOverlay hidden = clip;
  hidden.id = QUuid::createUuid();
  hidden.visible = false;
  StageOverlay noFile(QStringLiteral("Clip"), OverlayKind::video);
  noFile.loop = false;
  StageOverlay text(QStringLiteral("Words"), OverlayKind::text);
  StageOverlay picture(QStringLiteral("Picture"), OverlayKind::image);
  picture.path = QStringLiteral("/pictures/a.png");

  const std::vector<PlaybackClip> kept = videosOnStage({text, clip, hidden, picture, noFile});
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], (PlaybackClip{clip.id, QStringLiteral("/videos/a.mp4"), true}));
  EXPECT_EQ(kept[1], (PlaybackClip{noFile.id, QString(), false}));
}

}  // namespace
}  // namespace qv
