// Large PNGs of every kind a desktop might ship, made by ImageMagick, read
// straight to thumbnail size: the small picture has the right size and the
// colours Qt's own whole decode and smooth scaling give; pictures the row reader
// leaves to Qt (interlaced, already small, no PNG) come back null.
#include "capture/ReducedPngReader.h"

#include <QColor>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

bool convert(const QStringList& arguments) { return QProcess::execute(QStringLiteral("convert"), arguments) == 0; }

int largestDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

TEST(ReducedPngReader, EveryKindOfLargePngShrinksToTheColoursOfAWholeDecode) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    QStringList make;  // ImageMagick's arguments before the output file
    QSize size;
    bool alpha;
  } cases[] = {
      {"16-bit colour gradient", {"-size", "1920x1080", "gradient:#3366CC-#E5484D", "-depth", "16"}, {256, 144}, false},
      {"8-bit colour, tall", {"-size", "600x1200", "gradient:#30A46C-#101010", "-depth", "8", "-define", "png:color-type=2"},
       {128, 256}, false},
      {"a palette", {"-size", "1000x500", "xc:#E5484D", "-define", "png:color-type=3"}, {256, 128}, false},
      {"1-bit grey", {"-size", "800x800", "xc:white", "-monochrome", "-define", "png:bit-depth=1"}, {256, 256}, false},
      {"grey with alpha", {"-size", "700x350", "xc:gray50", "-alpha", "set", "-channel", "A", "-evaluate", "set", "50%",
                           "+channel", "-define", "png:color-type=4"},
       {256, 128}, true},
      {"colour with alpha", {"-size", "1024x768", "gradient:#3366CCFF-#E5484D00", "-define", "png:color-type=6"},
       {256, 192}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + QStringLiteral(".png"));
    ASSERT_TRUE(convert(QStringList(c.make) << QStringLiteral("PNG:") + path));
    const QImage small = readReducedPng(path, 256);
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.size(), c.size);
    EXPECT_EQ(small.hasAlphaChannel(), c.alpha);
    const QImage whole = QImage(path).convertToFormat(QImage::Format_ARGB32).scaled(
        c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int worst = 0;
    for (int y = 2; y < c.size.height() - 2; y += 7)
      for (int x = 2; x < c.size.width() - 2; x += 7) {
        // Qt scales premultiplied colour: nearly clear pixels keep too little of it to compare.
        if (qAlpha(whole.pixel(x, y)) < 64) continue;
        worst = std::max(worst, largestDifference(small.pixel(x, y), whole.pixel(x, y)));
      }
    // Box averaging and Qt's smooth scaling weigh the edges of each step a little differently.
    EXPECT_LE(worst, 6);
  }
  // A plain colour stays exactly that colour.
  const QString plain = dir.filePath(QStringLiteral("plain.png"));
  ASSERT_TRUE(convert({QStringLiteral("-size"), QStringLiteral("3840x2160"), QStringLiteral("xc:#3366CC"),
                       QStringLiteral("-depth"), QStringLiteral("16"), plain}));
  const QImage small = readReducedPng(plain, 256);
  ASSERT_EQ(small.size(), QSize(256, 144));
  for (const QPoint at : {QPoint(0, 0), QPoint(128, 72), QPoint(255, 143)})
    EXPECT_EQ(small.pixel(at) & 0xFFFFFF, 0x3366CCu);
}

TEST(ReducedPngReader, WhatItLeavesToTheWholeDecodeComesBackNull) {
  QTemporaryDir dir;
  const QString interlaced = dir.filePath(QStringLiteral("interlaced.png"));
  ASSERT_TRUE(convert({QStringLiteral("-size"), QStringLiteral("1200x800"), QStringLiteral("xc:#3366CC"),
                       QStringLiteral("-interlace"), QStringLiteral("PNG"), interlaced}));
  const QString small = dir.filePath(QStringLiteral("small.png"));
  ASSERT_TRUE(convert({QStringLiteral("-size"), QStringLiteral("200x100"), QStringLiteral("xc:#3366CC"), small}));
  const QString jpeg = dir.filePath(QStringLiteral("picture.png"));  // a JPEG by another name
  ASSERT_TRUE(convert({QStringLiteral("-size"), QStringLiteral("1200x800"), QStringLiteral("xc:#3366CC"),
                       QStringLiteral("JPEG:") + jpeg}));
  const QString cut = dir.filePath(QStringLiteral("cut.png"));
  ASSERT_TRUE(convert({QStringLiteral("-size"), QStringLiteral("1200x800"), QStringLiteral("gradient:"), cut}));
  {
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.resize(file.size() / 2));
  }
  for (const QString& path : {interlaced, small, jpeg, cut, dir.filePath(QStringLiteral("missing.png"))}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(readReducedPng(path, 256).isNull());
  }
}

}  // namespace
}  // namespace qv
