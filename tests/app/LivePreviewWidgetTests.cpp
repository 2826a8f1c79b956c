#include "app/stage/LivePreviewWidget.h"
#include "imaging/Imaging.h"
#include "outputs/PreviewOutput.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace qv {
namespace {

PixelBuffer solidFrame(int width, int height, QColor colour) {
  PixelBuffer frame = PixelBuffer::make(width, height);
  fill(frame, premultipliedPixel(colour));
  return frame;
}

// Runs the event loop until `done` holds or a generous time has passed.
template <typename Done>
bool pumpUntil(Done done, int timeoutMs = 10000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

// Counts the requests the render side posts to the widget (queued calls).
class RequestCounter : public QObject {
 public:
  int requests = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MetaCall) ++requests;
    return false;
  }
};

bool near(QRgb a, QColor b, int tolerance = 6) {
  return std::abs(qRed(a) - b.red()) <= tolerance && std::abs(qGreen(a) - b.green()) <= tolerance &&
         std::abs(qBlue(a) - b.blue()) <= tolerance;
}

TEST(LivePreviewWidget, FitsTheFrameCentredInsideTheArea) {
  struct Case {
    QSize frame;
    QRect area;
    QRect fitted;
  };
  const Case cases[] = {
      {{1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},   // same aspect, same size
      {{1920, 1080}, {0, 0, 960, 1080}, {0, 270, 960, 540}},    // tall area: bars above and below
      {{1080, 1920}, {0, 0, 1600, 900}, {547, 0, 506, 900}},    // tall frame: bars left and right
      {{640, 480}, {10, 20, 400, 300}, {10, 20, 400, 300}},     // the area's origin is kept
      {{1920, 1080}, {0, 0, 3840, 2160}, {0, 0, 3840, 2160}},   // scaled up
      {{0, 0}, {0, 0, 100, 100}, {}},                           // no frame
      {{100, 100}, {0, 0, 0, 50}, {}},                          // no area
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LivePreviewWidget::fittedRect(c.frame, c.area), c.fitted) << c.frame.width() << "x" << c.frame.height();
  }
}

TEST(LivePreviewWidget, ShowsTheNewestFrameFittedOnBlack) {
  PreviewOutput output;
  LivePreviewWidget widget;
  widget.attach(output);
  widget.resize(400, 300);
  widget.show();
  pumpUntil([&] { return widget.isVisible(); });
  // Before the first frame: black all over.
  const QImage before = widget.grab().toImage();
  for (const QPoint at : {QPoint(0, 0), QPoint(200, 150), QPoint(399, 299)})
    EXPECT_TRUE(near(before.pixel(at), Qt::black));

  // A 16:9 frame in a 4:3 widget: black bars above and below.
  const QColor orange(240, 120, 30);
  std::thread render([&] { output.pushFrame(solidFrame(320, 180, orange), 1); });
  render.join();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 1; }));
  EXPECT_EQ(widget.shownFrameSize(), QSize(320, 180));

  const QImage shot = widget.grab().toImage();
  const QRect fitted = LivePreviewWidget::fittedRect({320, 180}, widget.rect());
  EXPECT_TRUE(near(shot.pixel(fitted.center()), orange));
  EXPECT_TRUE(near(shot.pixel(fitted.left() + 2, fitted.top() + 2), orange));
  EXPECT_TRUE(near(shot.pixel(200, fitted.top() / 2), Qt::black));
  EXPECT_TRUE(near(shot.pixel(200, fitted.bottom() + (300 - fitted.bottom()) / 2), Qt::black));

  // The next frame replaces it.
  const QColor teal(20, 160, 150);
  render = std::thread([&] { output.pushFrame(solidFrame(320, 180, teal), 2); });
  render.join();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 2; }));
  EXPECT_TRUE(near(widget.grab().toImage().pixel(fitted.center()), teal));
}

TEST(LivePreviewWidget, ABurstOfFramesPostsOneRequestAndShowsTheLast) {
  PreviewOutput output;
  LivePreviewWidget widget;
  widget.attach(output);
  widget.resize(320, 180);
  widget.show();
  pumpUntil([&] { return widget.isVisible(); });
  RequestCounter counter;
  widget.installEventFilter(&counter);

  // The main thread is busy (not running its loop) while the render side pushes.
  std::thread render([&] {
    for (int i = 0; i < 60; ++i) output.pushFrame(solidFrame(32, 18, QColor(i * 4, 0, 0)), i);
  });
  render.join();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 60; }));
  EXPECT_EQ(counter.requests, 1);
  EXPECT_EQ(output.droppedCount(), 59);  // the frames replaced before the paint took one

  // Once the paint has taken the frame, the next frame asks again.
  render = std::thread([&] { output.pushFrame(solidFrame(32, 18, Qt::blue), 61); });
  render.join();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 61; }));
  EXPECT_EQ(counter.requests, 2);
  widget.removeEventFilter(&counter);
}

TEST(LivePreviewWidget, ARenderSideThatOutlivesTheWidgetPostsNowhere) {
  PreviewOutput output;
  auto widget = std::make_unique<LivePreviewWidget>();
  widget->attach(output);
  widget->resize(320, 180);
  widget->show();

  std::atomic<bool> widgetGone{false};
  std::atomic<uint64_t> pushed{0};
  int pushedAfter = 0;
  std::thread render([&] {
    // Frames while the widget lives, then more once it is gone; taking each one
    // as a paint would makes every later push call back again.
    while (!widgetGone.load()) {
      output.pushFrame(solidFrame(16, 9, Qt::green), int64_t(++pushed));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (; pushedAfter < 200; ++pushedAfter) {
      output.pushFrame(solidFrame(16, 9, Qt::green), int64_t(++pushed));
      output.latestFrame();
    }
  });
  const bool painted = pumpUntil([&] { return widget->shownSequence() > 0; });
  widget.reset();
  widgetGone = true;
  render.join();
  QCoreApplication::processEvents();
  EXPECT_TRUE(painted);
  EXPECT_EQ(pushedAfter, 200);
  EXPECT_EQ(output.latestFrame().sequence, pushed.load());
}

TEST(LivePreviewWidget, AViewAttachedWhileFramesArriveTakesThemOver) {
  PreviewOutput output;
  auto first = std::make_unique<LivePreviewWidget>();
  first->attach(output);
  first->resize(320, 180);
  first->show();
  std::atomic<bool> rendering{true};
  std::atomic<int64_t> pushed{0};
  std::thread render([&] {
    while (rendering.load()) {
      output.pushFrame(solidFrame(16, 9, Qt::red), ++pushed);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  ASSERT_TRUE(pumpUntil([&] { return first->shownSequence() > 2; }));

  // The studio's page is built again: its new preview attaches while the render side pushes.
  LivePreviewWidget second;
  second.attach(output);
  second.resize(320, 180);
  second.show();
  first.reset();
  const uint64_t from = output.latestFrame().sequence;
  EXPECT_TRUE(pumpUntil([&] { return second.shownSequence() > from + 2; }));
  rendering = false;
  render.join();
}

TEST(LivePreviewWidget, ShownAgainAfterAnotherTabItShowsTheNewestFrameAtOnce) {
  PreviewOutput output;
  LivePreviewWidget widget;
  widget.attach(output);
  widget.resize(320, 180);
  widget.show();
  std::thread render([&] { output.pushFrame(solidFrame(32, 18, Qt::red), 1); });
  render.join();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 1; }));

  widget.hide();  // another tab
  render = std::thread([&] {
    for (int i = 2; i <= 5; ++i) output.pushFrame(solidFrame(32, 18, Qt::blue), i);
  });
  render.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(widget.shownSequence(), 1u);
  widget.show();
  ASSERT_TRUE(pumpUntil([&] { return widget.shownSequence() == 5; }));
  EXPECT_TRUE(near(widget.grab().toImage().pixel(160, 90), Qt::blue));
  // And it keeps following the render side.
  render = std::thread([&] { output.pushFrame(solidFrame(32, 18, Qt::green), 6); });
  render.join();
  EXPECT_TRUE(pumpUntil([&] { return widget.shownSequence() == 6; }));
}

}  // namespace
}  // namespace qv
