// Decoding outside picture files off the asking thread, and refusing paths that
// are no regular files without ever waiting on them.

#include "imaging/ImageFileLoader.h"
#include "imaging/Imaging.h"
#include "imaging/PixelChecks.h"
#include "platform/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace qv {
namespace {

using namespace std::chrono_literals;

class OutsidePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // 200 x 100: red left half, blue right half, a green block at the top-left corner.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    QPainter p(&picture);
    p.fillRect(QRect(100, 0, 100, 100), QColor(0, 0, 255));
    p.fillRect(QRect(0, 0, 20, 20), QColor(0, 255, 0));
    p.end();
    ASSERT_TRUE(picture.save(path("picture.png")));
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture at all");
    junk.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.png")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.png")));
  }

  QString path(const QString& name) const { return dir_.filePath(name); }

  // Asks until the answer is no longer pending, for at most a few seconds.
  static ImageFileLoader::Result settled(ImageFileLoader& loader, const QString& file, int w, int h) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    auto result = loader.coverImage(file, w, h);
    while (result.state == ImageFileLoader::State::pending && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(2ms);
      result = loader.coverImage(file, w, h);
    }
    return result;
  }

  QTemporaryDir dir_;
};

TEST_F(OutsidePaths, OnlyAbsolutePathsToRegularFilesAreRead) {
  struct Case {
    QString path;
    bool readable;
  };
  const std::vector<Case> cases{
      {path("picture.png"), true},
      {path("junk.png"), true},
      {QStringLiteral("picture.png"), false},
      {path("missing.png"), false},
      {path("pipe.png"), false},
      {path("folder.png"), false},
      {QStringLiteral("/dev/zero"), false},
      {QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(isReadableOutsideFile(c.path), c.readable);
    EXPECT_EQ(readOutsideFile(c.path, 1 << 20).has_value(), c.readable);
  }
  EXPECT_FALSE(readOutsideFile(path("junk.png"), 4).has_value());  // larger than allowed
}

TEST_F(OutsidePaths, RefusedAndUnreadablePathsFailWithoutHoldingUpTheLoader) {
  ImageFileLoader loader;
  for (const QString& file : {path("pipe.png"), QStringLiteral("/dev/zero"), path("missing.png"), path("junk.png"),
                              path("folder.png"), QStringLiteral("relative/picture.png")}) {
    SCOPED_TRACE(file.toStdString());
    const auto start = std::chrono::steady_clock::now();
    const auto first = loader.coverImage(file, 40, 30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms);  // the ask itself never waits
    EXPECT_EQ(first.state, ImageFileLoader::State::pending);
    EXPECT_EQ(settled(loader, file, 40, 30).state, ImageFileLoader::State::failed);
  }
  // After all of that the loader still decodes.
  EXPECT_EQ(settled(loader, path("picture.png"), 40, 30).state, ImageFileLoader::State::ready);
}

TEST_F(OutsidePaths, APictureIsScaledToCoverAndCentred) {
  struct Case {
    int w, h;
    // Expected colours at the buffer's left edge, right edge and top-left corner.
    uint32_t left, right, corner;
  };
  const std::vector<Case> cases{
      // Same aspect, shrunk: the whole picture.
      {100, 50, 0xFF0000, 0x0000FF, 0x00FF00},
      // Square stage: the centre 100 x 100 of the picture, the green corner cut away.
      {100, 100, 0xFF0000, 0x0000FF, 0xFF0000},
      // Tall stage: the middle column band, twice enlarged; only blue right of centre.
      {40, 200, 0xFF0000, 0x0000FF, 0xFF0000},
      // Enlarged with the same aspect: the green corner stays at the top-left.
      {400, 200, 0xFF0000, 0x0000FF, 0x00FF00},
  };
  ImageFileLoader loader;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    const auto result = settled(loader, path("picture.png"), c.w, c.h);
    ASSERT_EQ(result.state, ImageFileLoader::State::ready);
    ASSERT_EQ(result.pixels.width(), c.w);
    ASSERT_EQ(result.pixels.height(), c.h);
    EXPECT_LE(test::channelDistance(test::rgbAt(result.pixels, 0, c.h - 1), c.left), 2);
    EXPECT_LE(test::channelDistance(test::rgbAt(result.pixels, c.w - 1, c.h / 2), c.right), 2);
    EXPECT_LE(test::channelDistance(test::rgbAt(result.pixels, 0, 0), c.corner), 2);
    EXPECT_EQ(test::alphaAt(result.pixels, c.w - 1, c.h - 1), 255);
  }
}

}  // namespace
}  // namespace qv
