// Pixel buffers and their pool: sizes, sharing, views over the same memory, reuse.

#include "imaging/Imaging.h"
#include "imaging/PixelBuffer.h"
#include "imaging/PixelBufferPool.h"
#include "imaging/PixelChecks.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

using test::opaque;

// Checks PixelBuffer as a shared handle on pixel memory, and PixelBufferPool as a recycler of that
// memory. Pixels go in through fill(), a QPainter or an OpenCV matrix and are read back with
// pixelAt() or row(), so a view that worked on a copy would show. Ownership is followed through
// isUnique(), a weak pointer and compared data addresses. Inner blocks set the order: they end
// painters, handles and the pool itself before the checks that depend on their being gone.
TEST(PixelBuffer, MakesClearedBuffersWithAlignedRowsAndRefusesUnusableSizes) {
  struct Case {
    int w, h;
    PixelFormat format;
    bool valid;
  };
  const std::vector<Case> cases{
      {1, 1, PixelFormat::bgra32Premultiplied, true},
      {33, 7, PixelFormat::bgra32Premultiplied, true},
      {33, 7, PixelFormat::oneComponent8, true},
      {0, 10, PixelFormat::bgra32Premultiplied, false},
      {10, -1, PixelFormat::oneComponent8, false},
      {PixelBuffer::maximumSide + 1, 2, PixelFormat::bgra32Premultiplied, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    PixelBuffer b = PixelBuffer::make(c.w, c.h, c.format);
    // Stops here on a mismatch, so the size and pixel checks below run only on a buffer that
    // exists.
    ASSERT_EQ(!b.isNull(), c.valid);
    if (!c.valid) continue;
    EXPECT_EQ(b.width(), c.w);
    EXPECT_EQ(b.height(), c.h);
    // At four bytes a pixel, 33 pixels need 132 bytes, so a row that is also a multiple of 64
    // takes at least 192.
    EXPECT_GE(b.bytesPerRow(), c.w * b.bytesPerPixel());
    EXPECT_EQ(b.bytesPerRow() % 64, 0);
    EXPECT_EQ(pixelAt(b, c.w - 1, c.h - 1), 0u);
  }
}

TEST(PixelBuffer, HandlesShareOnePictureAndDeepCopiesDoNot) {
  PixelBuffer a = test::filled(4, 3, opaque(0x112233));
  EXPECT_TRUE(a.isUnique());
  PixelBuffer shared = a;
  EXPECT_FALSE(a.isUnique());
  EXPECT_EQ(shared, a);
  PixelBuffer copy = a.deepCopy();
  EXPECT_FALSE(copy == a);
  // Written through one handle and read through the other: the new colour must show in a, while
  // the copy made earlier keeps the old one.
  fill(shared, opaque(0x445566));
  EXPECT_EQ(pixelAt(a, 2, 2), opaque(0x445566));
  EXPECT_EQ(pixelAt(copy, 2, 2), opaque(0x112233));
}

// Memory another owner keeps (shared with the X server, say) with rows packed
// closer than make() packs them: read in place, let go with the last handle,
// copied row by row.
TEST(PixelBuffer, BuffersOverForeignMemoryKeepItUntilTheLastHandleAndCopyByRows) {
  constexpr int w = 5, h = 3;  // 20-byte rows
  auto memory = std::make_shared<std::vector<uint32_t>>(w * h);
  // Gives each pixel its own colour, so a misplaced row or column shows. The largest factor, 15,
  // gives 0x0F1E2D, with no carry between channels.
  for (int i = 0; i < w * h; ++i) (*memory)[i] = opaque(0x010203u * uint32_t(i + 1));
  std::weak_ptr<std::vector<uint32_t>> watch = memory;
  // Taken before the move in the next line, which leaves memory empty.
  auto* bytes = reinterpret_cast<uint8_t*>(memory->data());
  PixelBuffer b = PixelBuffer::over(bytes, w, h, w * 4, std::move(memory));
  ASSERT_FALSE(b.isNull());
  EXPECT_EQ(b.bytesPerRow(), w * 4);
  EXPECT_EQ(b.data(), bytes);
  EXPECT_EQ(pixelAt(b, 4, 2), opaque(0x010203u * 15));

  // The source rows are 20 bytes and the copy's a multiple of 64, so copying it all as one block
  // would misplace the rows after the first.
  const PixelBuffer copy = b.deepCopy();
  EXPECT_EQ(copy.bytesPerRow() % 64, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(pixelAt(copy, x, y), pixelAt(b, x, y)) << x << "," << y;

  PixelBuffer second = b;
  b = {};
  EXPECT_FALSE(watch.expired()) << "let go while a handle remained";
  second = {};
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(pixelAt(copy, 0, 0), opaque(0x010203u)) << "the copy holds pixels of its own";

  uint8_t row[w * 4] = {};
  // Five pixels need 20 bytes; a row of 19 is refused, and so is memory without an owner.
  EXPECT_TRUE(PixelBuffer::over(row, w, 1, w * 4 - 1, std::make_shared<int>()).isNull());
  EXPECT_TRUE(PixelBuffer::over(row, w, 1, w * 4, nullptr).isNull());
}

TEST(PixelBuffer, QPainterAndOpenCvViewsWriteTheBuffersOwnMemory) {
  PixelBuffer b = PixelBuffer::make(20, 10);
  {
    // The painter is declared after the view, so it ends first, and both are gone before the bytes
    // are read.
    QImage view = imageView(b);
    ASSERT_EQ(view.format(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&view);
    p.fillRect(QRect(0, 0, 5, 10), QColor(255, 0, 0));
  }
  // BGRA bytes in memory: QImage's ARGB32 read little-endian.
  EXPECT_EQ(b.row(0)[0], 0);    // blue
  EXPECT_EQ(b.row(0)[2], 255);  // red
  EXPECT_EQ(b.row(0)[3], 255);  // alpha
  matView(b)(cv::Rect(10, 0, 10, 10)).setTo(cv::Scalar(255, 0, 0, 255));  // B, G, R, A
  EXPECT_EQ(pixelAt(b, 15, 5), opaque(0x0000FF));
  // Column 7 lies between the painted columns 0 to 4 and 10 to 19, so it must still be clear.
  EXPECT_EQ(pixelAt(b, 7, 5), 0u);

  PixelBuffer mask = PixelBuffer::make(8, 8, PixelFormat::oneComponent8);
  QImage maskView = imageView(mask);
  ASSERT_EQ(maskView.format(), QImage::Format_Alpha8);
  {
    QPainter p(&maskView);
    p.fillRect(QRect(0, 0, 4, 8), Qt::white);
  }
  EXPECT_EQ(pixelAt(mask, 1, 1), 255u);
  EXPECT_EQ(pixelAt(mask, 6, 1), 0u);
}

TEST(PixelBufferPool, ReusesReleasedBuffersAndKeepsAtMostItsMinimumIdle) {
  PixelBufferPool pool(64, 32, PixelFormat::bgra32Premultiplied, 2);
  const uint8_t* first = nullptr;
  {
    auto b = pool.makeBuffer();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->width(), 64);
    EXPECT_EQ(b->height(), 32);
    // Kept only as an address to compare; it is not read through after the buffer is released.
    first = b->data();
  }
  EXPECT_EQ(pool.idleCount(), 1);
  auto again = pool.makeBuffer();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->data(), first);
  EXPECT_EQ(pool.allocatedCount(), 1);

  {
    std::vector<PixelBuffer> many;
    // The one buffer made so far is still held by again, so these four are new: 1 + 4 = 5
    // allocated. When they are released together, two stay idle.
    for (int i = 0; i < 4; ++i) many.push_back(*pool.makeBuffer());
  }
  EXPECT_EQ(pool.allocatedCount(), 5);
  EXPECT_EQ(pool.idleCount(), 2);
}

TEST(PixelBufferPool, BuffersComeBackFromOtherThreadsAndOutliveThePool) {
  PixelBuffer survivor;
  {
    PixelBufferPool pool(16, 16);
    auto b = pool.makeBuffer();
    ASSERT_TRUE(b);
    // The thread drops the handle it was given, and join() makes sure that has happened before the
    // idle count is read.
    std::thread([held = std::move(*b)]() mutable { held = {}; }).join();
    b.reset();
    EXPECT_EQ(pool.idleCount(), 1);
    survivor = *pool.makeBuffer();
    fill(survivor, opaque(0xABCDEF));
  }
  // The pool is gone; the buffer is still whole and is freed on its own.
  EXPECT_EQ(pixelAt(survivor, 15, 15), opaque(0xABCDEF));
  survivor = {};
}

}  // namespace
}  // namespace qv
