// The backdrop layer: its key, each kind of backdrop, which setting wins, the
// cross-fade between backdrops, and picture files that are slow or never come.

#include "compositor/BackdropRenderer.h"
#include "compositor/Compositor.h"
#include "compositor/GradientImage.h"
#include "model/GradientStyle.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"
#include "media/ExactPictures.h"
#include "media/LivePictures.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::channelDistance;
using test::opaque;
using test::rgbAt;

// Some numbers below are worked out from this size: row 27 is the middle one, and the blur's sigma
// is a fraction of 54. Change them together.
constexpr int W = 96, H = 54;

TEST(BackdropKey, NamesSizeKindPathColourBlurAndGradient) {
  struct Case {
    const char* name;
    StudioSettings settings;
    double w, h;
    QString key;
  };
  StudioSettings plain;
  StudioSettings everything;
  everything.backdrop = Backdrop::sunset;
  everything.backdropImagePath = QStringLiteral("/tmp/a.png");
  everything.backdropColorHex = 0x00FF00;
  everything.backdropBlur = 0.5;
  everything.backdropGradient = CustomGradient{};
  everything.backdropGradient->kind = CustomGradient::Kind::radial;
  everything.backdropGradient->colors = {0xFF0000, 0x0000FF};
  everything.backdropGradient->angle = 90;
  StudioSettings wholeBlur;
  wholeBlur.backdropBlur = 1;
  // The parts are size, kind, path, colour, blur and gradient, joined by dashes; an unset part
  // stays empty but keeps its dash, hence the three in a row. Sizes are cut, not rounded (1280.9
  // gives 1280), and colours are in decimal: 0x00FF00 is 65280.
  const std::vector<Case> cases{
      {"defaults", plain, 1920, 1080, QStringLiteral("1920x1080-dusk---0.0-")},
      {"fractional size", plain, 1280.9, 720.2, QStringLiteral("1280x720-dusk---0.0-")},
      {"whole blur keeps .0", wholeBlur, 10, 10, QStringLiteral("10x10-dusk---1.0-")},
      {"everything", everything, 640, 360,
       QStringLiteral("640x360-sunset-/tmp/a.png-65280-0.5-radial[16711680, 255]90.0")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(backdropKey(c.settings, c.w, c.h), c.key);
  }
}

// Gives each test a fresh folder with a picture as large as the stage, and a named pipe that has a
// picture's file name but no writer.
class BackdropFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // Left half red, right half blue.
    QImage picture(W, H, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter p(&picture);
    // Columns 0 to 47 stay red and 48 to 95 turn blue, so the seam lies in the middle of the
    // stage.
    p.fillRect(QRect(W / 2, 0, W / 2, H), QColor(0, 0, 255));
    p.end();
    ASSERT_TRUE(picture.save(path("halves.png")));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. Code that simply opened the path would get stuck.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.png")).constData(), 0600), 0);
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  QTemporaryDir dir_;
};

TEST_F(BackdropFiles, EachKindShowsItsExpectedPixels) {
  // The reference comes straight from the gradient code, so the cases compare the whole frame with
  // it and need no colours written out.
  const PixelBuffer unblurredDusk = *gradientImage(style(Backdrop::dusk), W, H);
  CustomGradient custom;
  custom.colors = {0x000000, 0xFFFFFF};
  custom.angle = 0;
  struct Case {
    const char* name;
    std::optional<QString> file;
    std::optional<uint32_t> colour;
    std::optional<CustomGradient> gradient;
    double blur;
    std::function<void(const PixelBuffer&)> check;
  };
  const std::vector<Case> cases{
      {"solid colour", std::nullopt, 0x3366CC, std::nullopt, 0,
       [](const PixelBuffer& f) { EXPECT_EQ(test::bufferDistance(f, test::filled(W, H, opaque(0x3366CC))), 0); }},
      {"solid colour is not blurred", std::nullopt, 0x3366CC, std::nullopt, 2,
       [](const PixelBuffer& f) { EXPECT_EQ(test::bufferDistance(f, test::filled(W, H, opaque(0x3366CC))), 0); }},
      {"built-in gradient", std::nullopt, std::nullopt, std::nullopt, 0,
       [&](const PixelBuffer& f) { EXPECT_EQ(test::bufferDistance(f, unblurredDusk), 0); }},
      {"a blur of 0.01 is none", std::nullopt, std::nullopt, std::nullopt, 0.01,
       [&](const PixelBuffer& f) { EXPECT_EQ(test::bufferDistance(f, unblurredDusk), 0); }},
      {"user gradient, left to right", std::nullopt, std::nullopt, custom, 0,
       [](const PixelBuffer& f) {
         EXPECT_LE(channelDistance(rgbAt(f, 0, 27), 0x000000), 3);
         EXPECT_LE(channelDistance(rgbAt(f, W - 1, 27), 0xFFFFFF), 3);
       }},
      {"blurred user gradient", std::nullopt, std::nullopt, custom, 1,
       [](const PixelBuffer& f) {
         // Sigma 0.05 x 54 = 2.7: the blend is a straight ramp, so the middle stays grey.
         EXPECT_LE(channelDistance(rgbAt(f, W / 2, 27), 0x808080), 4);
       }},
      {"picture file", QStringLiteral("halves.png"), std::nullopt, std::nullopt, 0,
       [](const PixelBuffer& f) {
         // The picture has the size of the stage, so its colours must arrive exactly, with no
         // tolerance for scaling.
         EXPECT_EQ(rgbAt(f, 2, 2), 0xFF0000u);
         EXPECT_EQ(rgbAt(f, W - 3, H - 3), 0x0000FFu);
       }},
      {"blurred picture file", QStringLiteral("halves.png"), std::nullopt, std::nullopt, 1,
       [](const PixelBuffer& f) {
         // Column 48 is the first blue one, just past the seam, so the mix leans a little to blue;
         // that is why the limit of 30 is wider than the others.
         const uint32_t middle = rgbAt(f, W / 2, H / 2);
         EXPECT_LE(channelDistance(middle, 0x800080), 30);  // the halves run into each other
         // The corner is 48 columns from the seam and must stay red. A blur that drew in something
         // from beyond the picture's edge would show here.
         EXPECT_LE(channelDistance(rgbAt(f, 0, 0), 0xFF0000), 3);
       }},
  };
  // A new Compositor for each case means that none starts from the backdrop of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Exact pictures: the file is on the first frame.
    Compositor compositor(std::make_shared<ExactPictures>());
    CompositeInputs inputs;
    if (c.file) inputs.settings.backdropImagePath = path(*c.file);
    inputs.settings.backdropColorHex = c.colour;
    inputs.settings.backdropGradient = c.gradient;
    inputs.settings.backdropBlur = c.blur;
    const PixelBuffer frame = *compositor.compose(inputs, W, H);
    c.check(frame);
  }
}

TEST_F(BackdropFiles, APictureBeatsAColourAndAColourBeatsAGradient) {
  CustomGradient green;
  // A gradient of a single colour is flat, so the expected value doesn't depend on where the pixel
  // is read.
  green.colors = {0x00FF00};
  struct Case {
    const char* name;
    std::optional<QString> file;
    std::optional<uint32_t> colour;
    std::optional<CustomGradient> gradient;
    uint32_t expected;  // at the top-left pixel
  };
  // Read from the gradient at the same pixel the loop checks, so the expectation follows the
  // built-in style if its colours change.
  const uint32_t dusk = rgbAt(*gradientImage(style(Backdrop::dusk), W, H), 2, 2);
  // The cases take away the winning setting one at a time. In the last two a path is set but no
  // file is there, and the next setting in line must show as if the path were unset.
  const std::vector<Case> cases{
      {"picture, colour and gradient", QStringLiteral("halves.png"), 0x3366CC, green, 0xFF0000},
      {"colour and gradient", std::nullopt, 0x3366CC, green, 0x3366CC},
      {"gradient over the built-in backdrop", std::nullopt, std::nullopt, green, 0x00FF00},
      {"nothing set: the built-in backdrop", std::nullopt, std::nullopt, std::nullopt, dusk},
      {"missing picture falls to the colour", QStringLiteral("missing.png"), 0x3366CC, green, 0x3366CC},
      {"missing picture falls to the gradient", QStringLiteral("missing.png"), std::nullopt, green, 0x00FF00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compositor compositor(std::make_shared<ExactPictures>());
    CompositeInputs inputs;
    if (c.file) inputs.settings.backdropImagePath = path(*c.file);
    inputs.settings.backdropColorHex = c.colour;
    inputs.settings.backdropGradient = c.gradient;
    const PixelBuffer frame = *compositor.compose(inputs, W, H);
    EXPECT_LE(channelDistance(rgbAt(frame, 2, 2), c.expected), 3) << std::hex << rgbAt(frame, 2, 2);
  }
}

TEST_F(BackdropFiles, APathThatIsNoRegularFileNeverHoldsUpAFrame) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact pictures" : "live pictures");
    Compositor compositor(exact ? std::shared_ptr<PictureProvider>(std::make_shared<ExactPictures>())
                                : std::make_shared<LivePictures>());
    CompositeInputs inputs = CompositeInputs{};
    inputs.settings.backdropColorHex = 0x3366CC;
    inputs.settings.backdropImagePath = path("pipe.png");
    // Repeated frames with short pauses also cover the time after the first request, when a
    // provider that loads in the background may be busy with the pipe.
    for (int i = 0; i < 20; ++i) {
      // Run on another thread so that a wait on the pipe would show as a timeout, not a hang.
      auto frame = std::async(std::launch::async, [&] { return compositor.compose(inputs, W, H); });
      ASSERT_EQ(frame.wait_for(2s), std::future_status::ready) << "frame " << i;
      const auto got = frame.get();
      ASSERT_TRUE(got);
      EXPECT_EQ(rgbAt(*got, 2, 2), 0x3366CCu);
      std::this_thread::sleep_for(1ms);
    }
  }
}

TEST_F(BackdropFiles, WhileAPictureDecodesTheShownBackdropStaysThenCrossFades) {
  Compositor compositor(std::make_shared<LivePictures>());
  CompositeInputs inputs;
  inputs.settings.backdropColorHex = 0x00FF00;
  // A cross-fade needs a frame time; without one the new backdrop would replace the old at once.
  inputs.anim.time = 10;
  EXPECT_EQ(rgbAt(*compositor.compose(inputs, W, H), 2, 2), 0x00FF00u);

  inputs.settings.backdropImagePath = path("halves.png");
  double t = 10;
  PixelBuffer frame;
  // This limit is in real time because decoding is, while the fade follows only anim.time. If the
  // picture never arrives, the frame stays green and the check a quarter second into the fade
  // fails.
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  do {  // green until the picture is ready; never the gradient or a blank frame
    // The small step keeps the first visible change close to the start of the fade: 0.001 s of 0.5
    // s is p = 0.002, a mix of about 0.008, or 2 of 255.
    t += 0.001;
    inputs.anim.time = t;
    frame = *compositor.compose(inputs, W, H);
    if (rgbAt(frame, 2, 2) != 0x00FF00u) break;
    std::this_thread::sleep_for(2ms);
  } while (std::chrono::steady_clock::now() < deadline);
  // The first frame that differs is a hair into the cross-fade: still nearly green.
  EXPECT_LE(channelDistance(rgbAt(frame, 2, 2), 0x00FF00), 3) << std::hex << rgbAt(frame, 2, 2);
  // Halfway through, the mix is 1 - 0.5^4 = 0.9375: red reaches 239 (0xEF) and green falls to 16
  // (0x10).
  inputs.anim.time = t + 0.25;
  frame = *compositor.compose(inputs, W, H);
  EXPECT_LE(channelDistance(rgbAt(frame, 2, 2), 0xEF1000), 2) << std::hex << rgbAt(frame, 2, 2);
  inputs.anim.time = t + 0.5;
  EXPECT_EQ(rgbAt(*compositor.compose(inputs, W, H), 2, 2), 0xFF0000u);
}

TEST(BackdropCrossFade, MixesOverHalfASecondOnlyWithATimeAndTheSameSize) {
  // From 0x000000 to 0xFFFFFF; the mix at p is 1 - (1 - p)^4 of the new colour.
  struct Step {
    std::optional<double> time;
    int width;
    uint32_t expected;
  };
  struct Case {
    const char* name;
    std::vector<Step> afterChange;  // the first step is the frame of the change
  };
  // For the timed change, 0.125 s is p = 0.25 and a mix of 1 - 0.75^4 = 0.684, about 174 of 255,
  // within 2 of 0xAF. The times go back on purpose: during the fade the mix depends only on the
  // frame's time, so 100.125 may follow 100.25, but once 100.5 has finished the fade, 100.3 stays
  // white. A change made without a time or with a new size is final, so the later timed frame must
  // not start a fade.
  const std::vector<Case> cases{
      {"timed change", {{100.0, W, 0x000000}, {100.25, W, 0xEFEFEF}, {100.125, W, 0xAFAFAF},
                        {100.5, W, 0xFFFFFF}, {100.3, W, 0xFFFFFF}}},
      {"no time: at once", {{std::nullopt, W, 0xFFFFFF}, {100.1, W, 0xFFFFFF}}},
      {"new size: at once", {{100.0, W + 10, 0xFFFFFF}, {100.1, W + 10, 0xFFFFFF}}},
      {"time running backwards holds the old", {{100.0, W, 0x000000}, {99.0, W, 0x000000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Compositor compositor;
    CompositeInputs inputs;
    inputs.settings.backdropColorHex = 0x000000;
    inputs.anim.time = 99.0;
    // The black frame has to be drawn first, as the fade needs a shown backdrop to start from.
    ASSERT_EQ(rgbAt(*compositor.compose(inputs, W, H), 5, 5), 0x000000u);
    inputs.settings.backdropColorHex = 0xFFFFFF;
    for (const Step& s : c.afterChange) {
      // The -1 only labels a step without a time in the failure message.
      SCOPED_TRACE(s.time ? *s.time : -1);
      inputs.anim.time = s.time;
      const auto frame = compositor.compose(inputs, s.width, H);
      ASSERT_TRUE(frame);
      EXPECT_LE(channelDistance(rgbAt(*frame, 5, 5), s.expected), 2) << std::hex << rgbAt(*frame, 5, 5);
    }
  }
}

TEST(BackdropCrossFade, ALargeBlurIsCheapAndStillCoversTheStage) {
  // A stored blur far beyond any sensible value renders without a huge kernel.
  Compositor compositor;
  CompositeInputs inputs;
  inputs.settings.backdrop = Backdrop::iris;
  inputs.settings.backdropBlur = 1e9;
  const auto start = std::chrono::steady_clock::now();
  // Only this call is timed; a kernel that grew with the stored blur would go far past the two
  // seconds.
  const auto frame = compositor.compose(inputs, 640, 360);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  ASSERT_TRUE(frame);
  // Opposite corners are checked because a wide blur that mixed in transparent surroundings would
  // lower the alpha there first.
  EXPECT_EQ(test::alphaAt(*frame, 0, 0), 255);
  EXPECT_EQ(test::alphaAt(*frame, 639, 359), 255);
}

}  // namespace
}  // namespace qv
