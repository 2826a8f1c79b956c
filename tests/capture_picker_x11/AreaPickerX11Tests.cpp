// The area picker on a real X server, driven by xdotool as a user would drive it.
#include "capture/picker/AreaOutline.h"
#include "capture/picker/AreaPicker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

namespace qv {
namespace {

// Runs xdotool with each argument list in turn, letting the picker handle events
// in between, as real input would arrive.
void xdotool(const std::vector<QStringList>& steps) {
  for (const auto& args : steps) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    QElapsedTimer t;
    t.start();
    // The picker must keep handling events while xdotool runs.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 10000) {
      p.waitForFinished(10);
      QCoreApplication::processEvents();
    }
    ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << args.join(u' ').toStdString();
    ASSERT_EQ(p.exitCode(), 0) << args.join(u' ').toStdString();
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(5);
    }
  }
}

QStringList move(int x, int y) { return {QStringLiteral("mousemove"), QString::number(x), QString::number(y)}; }
QStringList down() { return {QStringLiteral("mousedown"), QStringLiteral("1")}; }
QStringList up() { return {QStringLiteral("mouseup"), QStringLiteral("1")}; }
QStringList key(const char* name) { return {QStringLiteral("key"), QString::fromLatin1(name)}; }

struct Result {
  bool done = false;
  std::optional<Rect> area;
};

// Opens a picker and waits until its window can take input.
Result* openPicker(std::optional<Rect> selection = std::nullopt) {
  auto* result = new Result;
  AreaPicker::open(QGuiApplication::primaryScreen(), selection, 16.0 / 9.0, [result](std::optional<Rect> area) {
    result->done = true;
    result->area = area;
  });
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 5000 && !(AreaPicker::current() && AreaPicker::current()->window()->isActiveWindow()))
    QCoreApplication::processEvents();
  return result;
}

void waitFor(const Result& r) {
  QElapsedTimer t;
  t.start();
  while (!r.done && t.elapsed() < 5000) QCoreApplication::processEvents();
}

TEST(AreaPickerX11, DraggingEitherWayThenReturnGivesTheSameWholePointRectangle) {
  for (bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "bottom-right to top-left" : "top-left to bottom-right");
    std::unique_ptr<Result> r(openPicker());
    ASSERT_TRUE(AreaPicker::current());
    const QPoint a(300, 250), b(941, 611);
    const QPoint from = backwards ? b : a, to = backwards ? a : b;
    xdotool({move(from.x(), from.y()), down(), move(500, 400), move(to.x(), to.y()), up(), key("Return")});
    waitFor(*r);
    ASSERT_TRUE(r->done);
    ASSERT_TRUE(r->area.has_value());
    EXPECT_EQ(*r->area, (Rect{300, 250, 641, 361}));
    EXPECT_EQ(AreaPicker::current(), nullptr);
  }
}

TEST(AreaPickerX11, EscapeCancelsAndATinyAreaOnlyBeeps) {
  std::unique_ptr<Result> r(openPicker());
  xdotool({move(100, 100), down(), move(105, 108), move(110, 110), up(), key("Return")});
  EXPECT_FALSE(r->done);  // under 16 points: dropped, Return beeps, the picker stays
  xdotool({key("Escape")});
  waitFor(*r);
  EXPECT_TRUE(r->done);
  EXPECT_FALSE(r->area.has_value());
}

TEST(AreaPickerX11, ACornerGrabResizesFromTheOppositeCorner) {
  std::unique_ptr<Result> r(openPicker(Rect{200, 200, 400, 300}));
  xdotool({move(598, 498), down(), move(700, 560), move(800, 650), up(), key("Return")});
  waitFor(*r);
  ASSERT_TRUE(r->area.has_value());
  EXPECT_EQ(*r->area, (Rect{200, 200, 600, 450}));
}

TEST(AreaPickerX11, OpeningASecondPickerCancelsTheFirst) {
  std::unique_ptr<Result> first(openPicker());
  std::unique_ptr<Result> second(openPicker());
  EXPECT_TRUE(first->done);
  EXPECT_FALSE(first->area.has_value());
  EXPECT_FALSE(second->done);
  xdotool({key("Escape")});
  waitFor(*second);
  EXPECT_TRUE(second->done);
}

TEST(AreaPickerX11, OutlineSurroundsTheAreaWithoutCoveringIt) {
  QWidget red;
  red.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  red.setStyleSheet(QStringLiteral("background: rgb(255, 0, 0);"));
  red.setGeometry(0, 0, 1920, 1080);
  red.show();
  AreaOutline outline;
  outline.update(Rect{400, 300, 320, 180}, QGuiApplication::primaryScreen());
  ASSERT_TRUE(outline.window());
  EXPECT_EQ(outline.window()->geometry(), QRect(396, 276, 328, 208));
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 500) QCoreApplication::processEvents();

  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  // Inside the area: the red window, untouched. On the frame: the accent blue.
  for (const QPoint p : {QPoint(401, 301), QPoint(560, 390), QPoint(718, 478)})
    EXPECT_EQ(QColor(shot.pixel(p)), QColor(255, 0, 0)) << p.x() << "," << p.y();
  // The dashed frame runs down the left margin; some of it is accent blue.
  int accent = 0;
  for (int y = 320; y < 360; ++y) {
    const QColor c(shot.pixel(397, y));
    if (c.blue() > 200 && c.red() < 150) ++accent;
  }
  EXPECT_GT(accent, 10);

  outline.update(std::nullopt, QGuiApplication::primaryScreen());
  EXPECT_FALSE(outline.window()->isVisible());
}

}  // namespace
}  // namespace qv
