// Cursor themes read from their files without a display: a theme made by the
// test (one cursor at two sizes, its hot spot off-centre) in a folder named by
// XCURSOR_PATH.

#include "platform/CursorTheme.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <X11/Xcursor/Xcursor.h>

namespace qv {
namespace {

// A `side` x `side` cursor: opaque red in its top-left quarter, clear elsewhere.
XcursorImage* quarterCursor(int side, int hotX, int hotY) {
  XcursorImage* image = XcursorImageCreate(side, side);
  image->size = XcursorDim(side);
  image->xhot = XcursorDim(hotX);
  image->yhot = XcursorDim(hotY);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      image->pixels[y * side + x] = (x < side / 2 && y < side / 2) ? 0xFFFF0000u : 0u;
  return image;
}

class CursorThemeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    ASSERT_TRUE(folder->isValid());
    const QString cursors = folder->filePath(QStringLiteral("made/cursors"));
    ASSERT_TRUE(QDir().mkpath(cursors));
    XcursorImages* images = XcursorImagesCreate(2);
    images->images[0] = quarterCursor(16, 3, 5);
    images->images[1] = quarterCursor(32, 6, 10);
    images->nimage = 2;
    ASSERT_TRUE(XcursorFilenameSaveImages(QDir(cursors).filePath(QStringLiteral("left_ptr")).toLocal8Bit().constData(),
                                          images));
    XcursorImagesDestroy(images);
    // libXcursor reads the search path once, at its first look-up.
    setenv("XCURSOR_PATH", folder->path().toLocal8Bit().constData(), 1);
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  static QTemporaryDir* folder;
};

QTemporaryDir* CursorThemeTest::folder = nullptr;

TEST_F(CursorThemeTest, ReadsTheNearestSizeWithItsHotSpotAndPixels) {
  struct Case {
    int asked;
    int side;
    QPoint hot;
  };
  for (const Case& c : {Case{16, 16, {3, 5}}, Case{30, 32, {6, 10}}, Case{48, 32, {6, 10}}}) {
    SCOPED_TRACE(c.asked);
    const auto cursor = loadThemeCursor("left_ptr", {"missing-theme", "made"}, c.asked);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->nominalSize, c.side);
    EXPECT_EQ(cursor->image.size(), QSize(c.side, c.side));
    EXPECT_EQ(cursor->image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(cursor->hotSpot, c.hot);
    // Top-left red, bottom-right clear: rows are not flipped.
    EXPECT_EQ(cursor->image.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(cursor->image.pixel(c.side - 2, c.side - 2)), 0);
  }
}

TEST_F(CursorThemeTest, NothingWhenNoThemeHasTheCursor) {
  EXPECT_FALSE(loadThemeCursor("no_such_cursor", {"made"}, 24));
  EXPECT_FALSE(loadThemeCursor("left_ptr", {"missing-theme"}, 24));
  EXPECT_FALSE(loadThemeCursor("left_ptr", {}, 24));
}

TEST(CursorThemes, TheUsersThemeComesFirst) {
  setenv("XCURSOR_THEME", "mine", 1);
  EXPECT_EQ(cursorThemes(), (std::vector<std::string>{"mine", "default", "Adwaita"}));
  unsetenv("XCURSOR_THEME");
  EXPECT_EQ(cursorThemes(), (std::vector<std::string>{"default", "Adwaita"}));
}

}  // namespace
}  // namespace qv
