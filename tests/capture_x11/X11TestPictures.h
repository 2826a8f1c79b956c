#pragma once
// What the screen capture suites share on the private X server: the helper's
// coloured windows, the real grabber, the displays by name, and the server's
// own picture as the reference for pixels.
#include "Spawned.h"
#include "capture/ShareableContent.h"
#include "capture/X11ScreenGrabber.h"

#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <opencv2/core/utility.hpp>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qv::x11test {

using namespace std::chrono_literals;

#ifdef QV_SANITIZE_THREAD
// OpenCV's worker pool is not instrumented: ThreadSanitizer can't see its
// hand-overs, so its loops run on the calling thread in these suites.
inline const bool openCvOnCallingThread = [] {
  cv::setNumThreads(0);
  return true;
}();
#endif

inline std::vector<std::string> utf8(const QStringList& list) {
  std::vector<std::string> result;
  for (const QString& s : list) result.push_back(s.toStdString());
  return result;
}

// The helper's windows, alive as long as this object.
class ColourWindows {
 public:
  explicit ColourWindows(const QStringList& specs) : process_(QV_COLOUR_WINDOWS, utf8(specs)) {
    EXPECT_TRUE(process_.started()) << "helper didn't start";
    EXPECT_EQ(process_.readLine(10s), std::optional<std::string>("ready")) << "helper windows never appeared";
  }
  ~ColourWindows() { close(); }
  // Closes the windows and waits until the server no longer lists `title`.
  void closeAndWaitFor(const QString& title);
  void close() { process_.kill(); }

 private:
  test::Spawned process_;
};

inline std::unique_ptr<ScreenGrabber> grabber() {
  auto made = makeScreenGrabber();
  EXPECT_TRUE(std::holds_alternative<std::unique_ptr<ScreenGrabber>>(made));
  return std::move(std::get<std::unique_ptr<ScreenGrabber>>(made));
}

inline std::optional<ScreenGrabber::Window> rawWindow(const QString& title) {
  for (const auto& w : grabber()->windows()) {
    if (w.title == title) return w;
  }
  return std::nullopt;
}

inline uint32_t displayNamed(const QString& name) {
  auto displays = shareableDisplays(screenDescriptions());
  for (const auto& d : std::get<std::vector<DisplayInfo>>(displays)) {
    if (d.name == name) return d.id;
  }
  ADD_FAILURE() << "no display " << name.toStdString();
  return 0;
}

inline bool run(const QString& program, const QStringList& arguments) {
  return test::runProgram(program.toStdString(), utf8(arguments));
}

// The whole screen as the server draws it, without the pointer.
inline QImage serverPicture() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("root.png"));
  EXPECT_TRUE(run(QStringLiteral("import"), {"-window", "root", path}));
  return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// 0xRRGGBB of a BGRA frame's pixel.
inline uint32_t rgbAt(const PixelBuffer& frame, int x, int y) {
  const uint8_t* p = frame.row(y) + x * 4;
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

// Counts the pixels of `frame` that differ from the server's picture at
// (originX, originY); also checks that the frame is opaque.
inline int differingPixels(const PixelBuffer& frame, const QImage& picture, int originX, int originY) {
  int differing = 0;
  for (int y = 0; y < frame.height(); ++y) {
    const auto* expected = reinterpret_cast<const QRgb*>(picture.constScanLine(originY + y));
    for (int x = 0; x < frame.width(); ++x) {
      const bool opaque = frame.row(y)[x * 4 + 3] == 0xff;
      if (!opaque || rgbAt(frame, x, y) != (expected[originX + x] & 0xffffff)) ++differing;
    }
  }
  return differing;
}

inline void ColourWindows::closeAndWaitFor(const QString& title) {
  close();
  for (int i = 0; i < 250 && rawWindow(title); ++i) std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(rawWindow(title)) << "the window stayed";
}

}  // namespace qv::x11test
