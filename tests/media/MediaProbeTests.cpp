/*
 * Checks what the media readers say about pictures and videos: frame counts, stored delays,
 * aspect, reasons for refusal, and the frames themselves in order, after seeks and when turned.
 * Each test makes its files with ImageMagick or ffmpeg, or writes their bytes by hand, then opens
 * them through the code under test and compares the answers with the numbers the files were made
 * from. Frames are told apart by colour, so a wrong frame shows as a wrong channel or a wrong red
 * level. Both tools must be on PATH, since a file that couldn't be made fails its test.
 */
#include "media/MediaFixtures.h"
#include "support/TestSupport.h"

#include "media/AnimatedImageFile.h"
#include "media/MediaProbe.h"
#include "media/VideoFileReader.h"

#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv {
namespace {

class MediaProbeTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each has an empty folder of its own that
  // goes with it, and names such as turned.mp4 can be used twice. Its makers return an empty path
  // when the tool fails.
  test::MediaFolder media;
};

TEST_F(MediaProbeTest, GifDelaysAreReadPerFrameAsStored) {
  // Delays are in 1/100 s, so 1 and 50 must come back as 0.01 and 0.5 s. The very short first one
  // shows that storedDelay() doesn't raise it to some minimum.
  const QString gif = media.animation(QStringLiteral("three.gif"), {{1, "red"}, {50, "lime"}, {50, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  AnimatedImageFile file;
  ASSERT_TRUE(file.open(gif));
  ASSERT_EQ(file.frameCount(), 3);
  EXPECT_EQ(file.storedDelay(0), std::optional<double>(0.01));
  EXPECT_EQ(file.storedDelay(1), std::optional<double>(0.5));
  EXPECT_EQ(file.storedDelay(2), std::optional<double>(0.5));
  EXPECT_EQ(file.size(), (Size{16, 16}));
  EXPECT_TRUE(isAnimatedImage(gif));
}

TEST_F(MediaProbeTest, GifFramesWithoutGraphicControlHaveNoStoredDelay) {
  const QString gif = media.animation(QStringLiteral("plain.gif"), {{20, "red"}, {20, "blue"}});
  ASSERT_FALSE(gif.isEmpty());
  QFile in(gif);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray bytes = in.readAll();
  // Drop every graphic control extension (21 F9 04 .. .. .. .. 00).
  int removed = 0;
  // Removing 8 bytes moves the rest down to the same place, so the search resumes at `at` and not
  // after it.
  for (qsizetype at = bytes.indexOf("\x21\xF9\x04"); at >= 0; at = bytes.indexOf("\x21\xF9\x04", at)) {
    // Three bytes of introducer and length and four of data put the terminator at offset 7. A
    // chance match in the pixel data would most likely fail here instead of damaging the file.
    ASSERT_EQ(bytes[at + 7], '\0');
    bytes.remove(at, 8);
    ++removed;
  }
  // One extension for each of the two frames; any other count means the file isn't laid out as
  // this test needs.
  ASSERT_EQ(removed, 2);
  const QString stripped = media.path(QStringLiteral("stripped.gif"));
  ASSERT_TRUE(test::writeFile(stripped, bytes));
  AnimatedImageFile file;
  ASSERT_TRUE(file.open(stripped));
  ASSERT_EQ(file.frameCount(), 2);
  EXPECT_EQ(file.storedDelay(0), std::nullopt);
  EXPECT_EQ(file.storedDelay(1), std::nullopt);
  // A missing delay must not stop the frame itself from being decoded.
  EXPECT_FALSE(file.frame(1, {8, 8}).isNull());
}

TEST_F(MediaProbeTest, AnimatedPngIsAnimatedWithItsDelays) {
  // Five frames at 5 a second give each a delay of 1/5 = 0.2 s.
  const QString apng = media.apng(QStringLiteral("moving.png"), 5, 5);
  const QString still = media.picture(QStringLiteral("still.png"), 32, 24);
  ASSERT_FALSE(apng.isEmpty());
  ASSERT_FALSE(still.isEmpty());
  EXPECT_TRUE(isAnimatedImage(apng));
  EXPECT_FALSE(isAnimatedImage(still));

  AnimatedImageFile file;
  ASSERT_TRUE(file.open(apng));
  ASSERT_EQ(file.frameCount(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(file.storedDelay(i));
    EXPECT_NEAR(*file.storedDelay(i), 0.2, 1e-9);
  }
  // Frames come at the asked size, in order and again after going back.
  for (int i : {0, 3, 4, 1}) {
    SCOPED_TRACE(i);
    // The order 0, 3, 4, 1 covers a jump over two frames, a plain step on and a return to an
    // earlier frame.
    const PixelBuffer frame = file.frame(i, {16, 12});
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.width(), 16);
    EXPECT_EQ(frame.height(), 12);
  }
}

TEST_F(MediaProbeTest, AnimatedWebpIsAnimatedWithItsDelays) {
  // ImageMagick writes one delay for every WebP frame, so both ask for 0.3 s.
  const QString webp = media.animation(QStringLiteral("moving.webp"), {{30, "red"}, {30, "blue"}});
  ASSERT_FALSE(webp.isEmpty());
  EXPECT_TRUE(isAnimatedImage(webp));
  AnimatedImageFile file;
  ASSERT_TRUE(file.open(webp));
  ASSERT_EQ(file.frameCount(), 2);
  EXPECT_EQ(file.storedDelay(0), std::optional<double>(0.3));
  EXPECT_EQ(file.storedDelay(1), std::optional<double>(0.3));
  struct Case {
    int index;
    int channel;  // BGRA offset of the bright channel
  };
  // The blue frame 1 is asked for before the red frame 0, so the file must also go back; blue is
  // byte 0 of a pixel and red byte 2.
  for (const Case c : std::vector<Case>{{1, 0}, {0, 2}}) {
    SCOPED_TRACE(c.index);
    const PixelBuffer frame = file.frame(c.index, {8, 8});
    ASSERT_FALSE(frame.isNull());
    // The pixel at row 4, column 4 of the 8 x 8 frame, four bytes to a pixel. The threshold leaves
    // room for colour lost in coding.
    EXPECT_GT(frame.row(4)[4 * 4 + c.channel], 200);
  }
}

TEST_F(MediaProbeTest, StillPictureIsOneFrameDecodedAtTheAskedSize) {
  const QString jpeg = media.picture(QStringLiteral("big.jpg"), 1600, 1200, QStringLiteral("blue"));
  ASSERT_FALSE(jpeg.isEmpty());
  AnimatedImageFile file;
  ASSERT_TRUE(file.open(jpeg));
  EXPECT_EQ(file.frameCount(), 1);
  const PixelBuffer frame = file.frame(0, {40, 30});
  ASSERT_FALSE(frame.isNull());
  EXPECT_EQ(frame.width(), 40);
  EXPECT_EQ(frame.height(), 30);
  const uint8_t* centre = frame.row(15) + 20 * 4;
  EXPECT_GT(centre[0], 200);  // blue, in BGRA order
  EXPECT_LT(centre[2], 60);
}

TEST_F(MediaProbeTest, MediaAspectOfPicturesAndVideos) {
  const QString svg = media.path(QStringLiteral("wide.svg"));
  ASSERT_TRUE(test::writeFile(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                                   "<rect width=\"200\" height=\"100\" fill=\"red\"/></svg>"));
  const QString viewBoxOnly = media.path(QStringLiteral("viewbox.svg"));
  ASSERT_TRUE(test::writeFile(viewBoxOnly, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 30 60\">"
                                           "<rect width=\"30\" height=\"60\"/></svg>"));
  // ImageMagick writes no EXIF block for a new picture: add orientation 6 (turn 90).
  const QString flatJpeg = media.picture(QStringLiteral("flat.jpg"), 200, 100);
  ASSERT_FALSE(flatJpeg.isEmpty());
  QFile flat(flatJpeg);
  ASSERT_TRUE(flat.open(QIODevice::ReadOnly));
  const QString turnedJpeg = media.path(QStringLiteral("turned.jpg"));
  // Orientation 6 swaps the sides: the stored 200 x 100 is shown as 100 x 200, an aspect of 0.5.
  ASSERT_TRUE(test::writeFile(turnedJpeg, test::withExifOrientation(flat.readAll(), 6)));
  struct Case {
    const char* name;
    QString path;
    MediaKind kind;
    std::optional<double> aspect;
  };
  const std::vector<Case> cases{
      {"png 1920x1080", media.picture(QStringLiteral("hd.png"), 1920, 1080), MediaKind::picture, 1920.0 / 1080},
      {"svg 200x100", svg, MediaKind::picture, 2.0},
      {"svg view box 30x60", viewBoxOnly, MediaKind::picture, 0.5},
      {"jpeg turned by its orientation", turnedJpeg, MediaKind::picture, 0.5},
      {"jpeg without orientation", media.path(QStringLiteral("flat.jpg")), MediaKind::picture, 2.0},
      {"gif", media.animation(QStringLiteral("g.gif"), {{10, "red"}, {10, "blue"}}), MediaKind::picture, 1.0},
      {"video 192x108", media.clip(QStringLiteral("flat.mp4"), 192, 108), MediaKind::video, 192.0 / 108},
      {"video turned 90", media.clip(QStringLiteral("turned.mp4"), 192, 108, 90), MediaKind::video, 0.5625},
      {"video turned 180", media.clip(QStringLiteral("upside.mp4"), 192, 108, 180), MediaKind::video,
       192.0 / 108},
      {"missing picture", media.path(QStringLiteral("missing.png")), MediaKind::picture, std::nullopt},
      {"missing video", media.path(QStringLiteral("missing.mp4")), MediaKind::video, std::nullopt},
      {"picture as video", media.picture(QStringLiteral("p.png"), 20, 10), MediaKind::video, std::nullopt},
      {"empty file", media.path(QStringLiteral("empty.png")), MediaKind::picture, std::nullopt},
  };
  // The table above holds only this file's path, so writing it now is early enough: nothing is
  // opened before the loop.
  ASSERT_TRUE(test::writeFile(media.path(QStringLiteral("empty.png")), {}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a picture that convert failed to make would pass as "picture as video", where
    // no aspect is expected.
    ASSERT_FALSE(c.path.isEmpty());
    const auto aspect = mediaAspect(c.path, c.kind);
    // Stops the test on a mismatch, so `aspect` is dereferenced below only when it holds a value.
    ASSERT_EQ(aspect.has_value(), c.aspect.has_value());
    if (c.aspect) {
      EXPECT_NEAR(*aspect, *c.aspect, 1e-9);
    }
  }
}

// What a picture chosen for the stage is refused for: every reader's answer
// before any pixel is drawn.
TEST_F(MediaProbeTest, PicturesThatWouldShowAsNothingAreRefusedWithTheirReason) {
  const QString png = media.picture(QStringLiteral("ok.png"), 64, 36);
  QFile whole(png);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  const QByteArray bytes = whole.readAll();
  const QString cut = media.path(QStringLiteral("cut.png"));
  // The header still names a valid size, so looking at the header alone would not be enough to
  // refuse this file.
  ASSERT_TRUE(test::writeFile(cut, bytes.left(bytes.size() / 2)));  // the header, half the pixels
  const QString text = media.path(QStringLiteral("text.png"));
  ASSERT_TRUE(test::writeFile(text, "a shopping list"));
  const QString tooLarge = media.path(QStringLiteral("huge.png"));
  ASSERT_TRUE(test::writeBlackPng(tooLarge, 20000, 20000));
  const QString svg = media.path(QStringLiteral("vast.svg"));
  // The same size as the PNG above, yet accepted in the table below: the limit on pixels doesn't
  // apply to a drawing's named size.
  ASSERT_TRUE(test::writeFile(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\">"
                                   "<rect width=\"20000\" height=\"20000\" fill=\"red\"/></svg>"));
  const QSize largest = largestPicture();
  // allocationLimit() is in MiB and a pixel takes 4 bytes. The two checks pin the size from both
  // sides: it fits, and one more pixel each way doesn't. With a limit of 256 MiB, 8192 x 8192
  // would fit exactly.
  EXPECT_LE(qint64(largest.width()) * largest.height() * 4, qint64(QImageReader::allocationLimit()) * 1024 * 1024);
  EXPECT_GT(qint64(largest.width() + 1) * (largest.height() + 1) * 4,
            qint64(QImageReader::allocationLimit()) * 1024 * 1024);
  const struct {
    const char* what;
    QString path;
    std::optional<PictureRefusal> refusal;
  } cases[] = {
      {"a small PNG", png, std::nullopt},
      {"a drawing of any named size", svg, std::nullopt},
      {"a JPEG", media.picture(QStringLiteral("ok.jpg"), 320, 180), std::nullopt},
      {"a GIF", media.animation(QStringLiteral("ok.gif"), {{10, "red"}, {10, "blue"}}), std::nullopt},
      {"missing", media.path(QStringLiteral("missing.png")), PictureRefusal{PictureFault::unreadable, {}}},
      {"text named .png", text, PictureRefusal{PictureFault::notAPicture, {}}},
      {"cut short", cut, PictureRefusal{PictureFault::notAPicture, {}}},
      {"20000 x 20000", tooLarge, PictureRefusal{PictureFault::tooLarge, QSize(20000, 20000)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.path.isEmpty());
    const std::optional<PictureRefusal> refusal = pictureRefusal(c.path);
    ASSERT_EQ(refusal.has_value(), c.refusal.has_value());
    if (refusal) {
      EXPECT_EQ(int(refusal->fault), int(c.refusal->fault));
      // A default QSize is invalid, so the size is compared only for the case that names one, the
      // picture that is too large.
      if (c.refusal->size.isValid()) {
        EXPECT_EQ(refusal->size, c.refusal->size);
      }
    }
  }
}

TEST_F(MediaProbeTest, VideoReaderReadsInOrderAndSeeksToTheFrameShown) {
  const QString clip = media.indexedClip(QStringLiteral("indexed.mp4"), 10);
  ASSERT_FALSE(clip.isEmpty());
  VideoFileReader reader;
  ASSERT_TRUE(reader.open(clip));
  EXPECT_EQ(reader.frameSize(), (Size{64, 48}));
  EXPECT_DOUBLE_EQ(reader.frameRate(), 10);
  EXPECT_NEAR(reader.duration(), 1.0, 0.01);
  EXPECT_EQ(reader.rotation(), 0);
  reader.setOutputSize({32, 24});
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    auto frame = reader.next();
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->time, i * 0.1, 1e-6);
    EXPECT_EQ(frame->bgra.width(), 32);
    // The centre pixel's red byte at the 32 x 24 output size. redIndex() rounds to the nearest
    // multiple of 25, so any red from 63 to 87 counts as frame 3.
    EXPECT_EQ(test::redIndex(frame->bgra.row(12)[16 * 4 + 2]), i);
  }
  EXPECT_FALSE(reader.next());

  struct Seek {
    double time;
    int index;
  };
  // The reader is at its end when the first seek comes. A time between frames gives the one on
  // show then: 0.35 s falls in frame 3, shown from 0.3 to 0.4 s. Times before the start or past
  // the end give the first or last frame, and seek() still succeeds.
  for (const Seek s : std::vector<Seek>{{0.35, 3}, {0.0, 0}, {0.9, 9}, {0.2, 2}, {-1, 0}, {5, 9}}) {
    SCOPED_TRACE(s.time);
    ASSERT_TRUE(reader.seek(s.time));
    auto frame = reader.next();
    ASSERT_TRUE(frame);
    EXPECT_EQ(test::redIndex(frame->bgra.row(12)[16 * 4 + 2]), s.index);
  }
}

// Frames passed over are decoded but never converted; a picture handed out
// keeps its pixels while the reader goes on reusing the buffers it got back.
TEST_F(MediaProbeTest, VideoReaderLooksAheadSkipsAndKeepsPicturesHandedOut) {
  const QString clip = media.indexedClip(QStringLiteral("indexed.mp4"), 10);
  ASSERT_FALSE(clip.isEmpty());
  VideoFileReader reader;
  ASSERT_TRUE(reader.open(clip));
  auto held = reader.next();
  ASSERT_TRUE(held);
  // A copy of whole rows, any padding included, taken before the reader goes on, to compare with
  // the held picture at the end.
  const std::vector<uint8_t> before(held->bgra.data(), held->bgra.data() + held->bgra.bytesPerRow() * held->bgra.height());

  struct Step {
    int skips;        // frames dropped first
    int expectIndex;  // the frame next() then gives
  };
  // Index of the frame next() would give; frame 0 is already in `held`.
  int at = 1;
  for (const Step& step : {Step{0, 1}, Step{2, 4}, Step{1, 6}, Step{0, 7}}) {
    SCOPED_TRACE(step.expectIndex);
    // A missing time becomes -1, which is near no expected time and so fails the check.
    EXPECT_NEAR(reader.timeAhead(0).value_or(-1), at * 0.1, 1e-6);
    EXPECT_NEAR(reader.timeAhead(2).value_or(-1), (at + 2) * 0.1, 1e-6) << "looking further changes nothing";
    for (int i = 0; i < step.skips; ++i) ASSERT_TRUE(reader.skip());
    // Traced for the second step: `at` is 2, two skips make it 4, next() gives frame 4, and `at`
    // ends at 5.
    at += step.skips;
    auto frame = reader.next();
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->time, step.expectIndex * 0.1, 1e-6);
    EXPECT_EQ(test::redIndex(frame->bgra.row(24)[32 * 4 + 2]), step.expectIndex);
    ++at;
  }
  EXPECT_TRUE(std::equal(before.begin(), before.end(), held->bgra.data())) << "the first picture is untouched";
  EXPECT_EQ(test::redIndex(held->bgra.row(24)[32 * 4 + 2]), 0);
  // After the last step `at` is 8, so looking two further would need a frame 10 - the clip ends at
  // 9.
  EXPECT_FALSE(reader.timeAhead(2)) << "frames 8 and 9 are all that is left";
  EXPECT_TRUE(reader.skip());
  EXPECT_TRUE(reader.skip());
  EXPECT_FALSE(reader.skip());
  EXPECT_FALSE(reader.next());
}

TEST_F(MediaProbeTest, RotatedVideoFramesComeUpright) {
  const QString clip = media.clip(QStringLiteral("turned.mp4"), 192, 108, 90);
  ASSERT_FALSE(clip.isEmpty());
  VideoFileReader reader;
  ASSERT_TRUE(reader.open(clip));
  EXPECT_EQ(reader.frameSize(), (Size{192, 108}));
  // Accepts 90 or 270, since only the swap of sides matters to the sizes below.
  EXPECT_EQ(reader.rotation() % 180, 90);
  EXPECT_EQ(reader.displaySize(), (Size{108, 192}));
  auto frame = reader.next();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->bgra.width(), 108);
  EXPECT_EQ(frame->bgra.height(), 192);
  // Set between two frames, it must apply from the very next one, and it is given for the upright
  // picture: 54 x 96, not 96 x 54.
  reader.setOutputSize({54, 96});
  frame = reader.next();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->bgra.width(), 54);
  EXPECT_EQ(frame->bgra.height(), 96);
}

}  // namespace
}  // namespace qv
