// Every symbol the views name shows a real drawing even where the desktop has no
// icon theme (a bare X server, a minimal desktop), and each streaming platform's
// tile shows a glyph of its own rather than an initial two platforms share.
#include "app/controls/SymbolIcon.h"
#include "app/golive/PlatformTile.h"
#include "platform/Enum.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <map>

namespace qv {
namespace {

// The pixels of `image` that are not transparent.
int inkPixels(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(image.pixel(x, y)) > 64;
  return ink;
}

// Without an icon theme the shipped drawings stand in.
class NoIconTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("no-such-theme"));
  }
  void TearDown() override { QIcon::setThemeName(saved_); }
  QString saved_;
};

TEST_F(NoIconTheme, EverySymbolOfTheViewsIsDrawnInTheInkAsked) {
  const QColor ink(0x20, 0x60, 0xD0);
  for (const char* symbol : {"plus.magnifyingglass", "light.max", "pencil.tip", "wand.and.rays", "text.alignleft",
                             "timer", "seal", "gearshape", "plus", "square.stack.3d.up", "newspaper", "folder",
                             "chevron.down", "aspectratio", "xmark", "rectangle.3.group", "macwindow",
                             "video.and.waveform", "cursorarrow.click.2", "text.bubble", "chevron.right", "rectangle",
                             "rectangle.portrait", "checkmark", "minus", "arrow.left.arrow.right", "dice",
                             "menubar.dock.rectangle", "eye", "eye.slash", "textformat", "square.on.circle",
                             "photo", "film", "trash", "backward.end"}) {
    SCOPED_TRACE(symbol);
    const QPixmap pixmap = symbolPixmap(QString::fromLatin1(symbol), 24, ink);
    ASSERT_FALSE(pixmap.isNull());
    const QImage image = pixmap.toImage();
    EXPECT_GT(inkPixels(image), 20);
    // Every drawn pixel takes the ink's colour, whatever the drawing's own.
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, y)) == 255) {
          ASSERT_EQ(QColor(image.pixel(x, y)).rgb(), ink.rgb());
        }
      }
    }
  }
  EXPECT_TRUE(symbolPixmap(QStringLiteral("no.such.symbol"), 24, ink).isNull());
}

TEST(PlatformTile, EachPlatformHasAGlyphOfItsOwn) {
  std::map<StreamPlatform, QImage> glyphs;
  for (StreamPlatform platform : allCases<StreamPlatform>()) {
    SCOPED_TRACE(rawValue(platform).data());
    const QIcon icon = brandGlyph(platform);
    ASSERT_FALSE(icon.isNull());
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();
    EXPECT_GT(inkPixels(image), 60);
    for (const auto& [other, seen] : glyphs) EXPECT_NE(image, seen) << "same glyph as " << rawValue(other).data();
    glyphs.emplace(platform, image);
  }
}

}  // namespace
}  // namespace qv
