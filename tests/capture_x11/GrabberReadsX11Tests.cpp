// The grabber's ways of reading the screen on a real X server with two
// monitors: images through the connection, shared memory, and Render into a
// shared pixmap; what a frame holds and lends, and the byte counts sized for
// the largest sides.
#include "X11TestPictures.h"
#include "capture/X11RenderReader.h"
#include "capture/X11ScreenGrabber.h"
#include "capture/X11SharedSegments.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace qv {
namespace {

using namespace std::chrono_literals;
using namespace x11test;

TEST(ScreenCaptureX11, PicturesWithoutSharedMemoryMatchTheServersPicture) {
  ColourWindows helper({"left:300x200+100+100:ff0000:0000ff", "right:400x300+1200+100:00ff00:ffff00"});
  auto connection = X11Connection::open();
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<X11Connection>>(connection));
  X11ScreenGrabber grabber(std::move(std::get<std::unique_ptr<X11Connection>>(connection)), false);
  const QImage picture = serverPicture();
  for (const IntRect region : {IntRect{0, 0, 1920, 1080}, IntRect{900, 50, 421, 333}}) {
    SCOPED_TRACE(region.width);
    ASSERT_FALSE(grabber.begin(ScreenGrabber::Region{region}));
    PixelBuffer frame = grabber.grab();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame.width(), region.width);
    ASSERT_EQ(frame.height(), region.height);
    EXPECT_EQ(differingPixels(frame, picture, region.x, region.y), 0);
  }
}

std::unique_ptr<X11Connection> openConnection() {
  auto connection = X11Connection::open();
  EXPECT_TRUE(std::holds_alternative<std::unique_ptr<X11Connection>>(connection));
  return std::move(std::get<std::unique_ptr<X11Connection>>(connection));
}

// Whether `address` lies in one of this process's System V shared-memory
// mappings, where the X server writes MIT-SHM pictures.
bool inSharedMemory(const void* address) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    unsigned long from = 0, to = 0;
    if (line.find("SYSV") == std::string::npos || std::sscanf(line.c_str(), "%lx-%lx", &from, &to) != 2) continue;
    if (reinterpret_cast<uintptr_t>(address) >= from && reinterpret_cast<uintptr_t>(address) < to) return true;
  }
  return false;
}

// Through shared memory the frame is the server's picture itself, never
// copied; through the connection (a remote display) it is a copy. Both show
// the same pixels, opaque, and the pointer where it is.
TEST(ScreenCaptureX11, BothPathsShowTheWindowsAtTheirPlacesAndThePointer) {
  ColourWindows helper({"left:300x200+100+100:ff0000:0000ff", "right:400x300+1200+100:00ff00:ffff00"});
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "1000", "200"}));
  const QImage picture = serverPicture();
  const IntRect region{900, 50, 421, 333};
  for (const bool shared : {true, false}) {
    SCOPED_TRACE(shared ? "shared memory" : "through the connection");
    X11ScreenGrabber grabber(openConnection(), shared);
    ASSERT_FALSE(grabber.begin(ScreenGrabber::Region{region}));
    const PixelBuffer frame = grabber.grab();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame.width(), region.width);
    ASSERT_EQ(frame.height(), region.height);
    EXPECT_EQ(inSharedMemory(frame.data()), shared);
    // The right window's yellow corner and its green fill, at their places.
    EXPECT_EQ(rgbAt(frame, 1210 - region.x, 110 - region.y), 0xffff00u);
    EXPECT_EQ(rgbAt(frame, 1310 - region.x, 300 - region.y), 0x00ff00u);
    EXPECT_EQ(rgbAt(frame, 1199 - region.x, 300 - region.y), rgbAt(frame, 0, 0)) << "the desktop left of it";
    EXPECT_EQ(differingPixels(frame, picture, region.x, region.y), 0);
    const auto pointer = grabber.pointer();
    ASSERT_TRUE(pointer && pointer->shape);
    EXPECT_EQ(pointer->location, (Point{1000, 200}));
    const PixelBuffer& shape = pointer->shape->pixels;
    ASSERT_FALSE(shape.isNull());
    int opaque = 0;
    for (int y = 0; y < shape.height(); ++y)
      for (int x = 0; x < shape.width(); ++x) opaque += shape.row(y)[4 * x + 3] == 0xFF;
    EXPECT_GT(opaque, 10) << "the pointer's picture is empty";
  }
}

// Copied by the server into shared memory, a screen's or a window's picture
// arrives opaque and exactly as the server shows it, without the pointer,
// whatever the memory held before; one segment serves areas of two shapes with
// the same byte count.
TEST(ScreenCaptureX11, RenderedReadsAreTheServersPictureOpaqueWhateverTheMemoryHeld) {
  ColourWindows helper({"left:300x200+100+100:ff0000:0000ff", "right:400x300+1200+100:00ff00:ffff00"});
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", "1010", "210"}));
  const QImage picture = serverPicture();
  auto connection = openConnection();
  X11SharedSegments segments(connection->get());
  X11RenderReader reader(*connection);
  const auto segment = segments.take(X11ScreenGrabber::imageBytes(420, 330));
  ASSERT_TRUE(segment);
  for (const IntRect region : {IntRect{900, 50, 420, 330}, IntRect{950, 0, 330, 420}}) {
    SCOPED_TRACE(region.width);
    std::memset(segment->bytes, 0, segment->size);
    ASSERT_TRUE(reader.read(*segment, connection->root(), connection->rootVisual(), region));
    const PixelBuffer frame = X11SharedSegments::frame(segment, region.width, region.height);
    ASSERT_TRUE(frame);
    EXPECT_EQ(rgbAt(frame, 1210 - region.x, 110 - region.y), 0xffff00u);
    EXPECT_EQ(differingPixels(frame, picture, region.x, region.y), 0);
  }
  const auto window = rawWindow("right");
  ASSERT_TRUE(window);
  XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection->get(), xcb_get_window_attributes(connection->get(), window->id), nullptr));
  ASSERT_TRUE(attributes);
  const auto windowSegment = segments.take(X11ScreenGrabber::imageBytes(window->frame.width, window->frame.height));
  ASSERT_TRUE(windowSegment);
  std::memset(windowSegment->bytes, 0, windowSegment->size);
  ASSERT_TRUE(reader.read(*windowSegment, window->id, attributes->visual,
                          {0, 0, window->frame.width, window->frame.height}));
  const PixelBuffer frame = X11SharedSegments::frame(windowSegment, window->frame.width, window->frame.height);
  EXPECT_EQ(differingPixels(frame, picture, window->frame.x, window->frame.y), 0);
  EXPECT_TRUE(reader.usable());
}

// Shared memory the server writes into is never written again while a frame
// over it is held, even after the grabber is gone; memory of frames let go is
// used again rather than made anew.
TEST(ScreenCaptureX11, HeldFramesKeepTheirPictureAndLetGoFramesLendTheirMemory) {
  ColourWindows under({"under:300x200+100+100:ff0000:0000ff"});
  PixelBuffer before, after;
  std::set<const uint8_t*> used;  // where the frames read before the last ten lay
  {
    X11ScreenGrabber grabber(openConnection(), true);
    ASSERT_FALSE(grabber.begin(ScreenGrabber::Region{{0, 0, 400, 300}}));
    before = grabber.grab();
    ASSERT_TRUE(before);
    used.insert(before.data());
    ASSERT_EQ(rgbAt(before, 250, 250), 0xff0000u);
    ColourWindows over({"over:300x200+100+100:00ff00:ffff00"});
    for (int i = 0; i < 250 && !(after && rgbAt(after, 250, 250) == 0x00ff00u); ++i) {
      after = grabber.grab();
      used.insert(after.data());
      if (rgbAt(after, 250, 250) != 0x00ff00u) std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(after);
    ASSERT_EQ(rgbAt(after, 250, 250), 0x00ff00u) << "the covering window never showed";
    EXPECT_EQ(rgbAt(before, 250, 250), 0xff0000u) << "the held frame was written over";
    EXPECT_EQ(rgbAt(before, 110, 110), 0x0000ffu);
    EXPECT_NE(before.data(), after.data());
    after = {};
    std::set<const uint8_t*> lent;
    for (int i = 0; i < 10; ++i) {
      const PixelBuffer frame = grabber.grab();
      ASSERT_TRUE(frame);
      EXPECT_EQ(rgbAt(frame, 250, 250), 0x00ff00u);
      lent.insert(frame.data());
    }
    ASSERT_EQ(lent.size(), 1u) << "frames let go one by one took new memory";
    EXPECT_TRUE(used.count(*lent.begin())) << "the memory of a frame let go was not used again";
    EXPECT_FALSE(lent.count(before.data())) << "a held frame's memory was lent out";
  }
  // The grabber and its connection are gone; the held frame is still whole.
  EXPECT_EQ(rgbAt(before, 250, 250), 0xff0000u);
  EXPECT_EQ(rgbAt(before, 110, 110), 0x0000ffu);
  EXPECT_TRUE(inSharedMemory(before.data()));
}

TEST(ScreenCaptureX11, ImageByteCountsHoldTheLargestSides) {
  // X allows sides of 65535 pixels; as an int the byte count would overflow.
  EXPECT_EQ(X11ScreenGrabber::imageBytes(65535, 65535), 17'179'344'900u);
  EXPECT_GT(X11ScreenGrabber::imageBytes(23171, 23171), size_t(INT_MAX));
  EXPECT_EQ(X11ScreenGrabber::imageBytes(1920, 1080), 8'294'400u);
  EXPECT_EQ(X11ScreenGrabber::imageBytes(0, 1080), 0u);
  EXPECT_EQ(X11ScreenGrabber::imageBytes(-4, 1080), 0u);
}

}  // namespace
}  // namespace qv
