// The presenter's panels in the real application on the private X server, driven
// with xdotool as a user would: the chord brings up the teleprompter where it
// belongs, its script scrolls and pauses, a click on it leaves another client's
// focus where it was, and its close button takes it away; the remote comes up
// with a take as a rounded card with scene sketches, or a capsule pill.
#include "Spawned.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "app/inspector/InspectorView.h"
#include "app/root/TitleBar.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "engine/HotkeyCenter.h"
#include "model/StudioSettings.h"
#include "platform/UserDefaults.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdlib>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::run;
using test::start;
using test::StudioApp;
using test::frameOf;
using test::outputOf;
using test::windowNamed;

QImage shotOf(const std::string& window, const QString& path) {
  if (!run("import", {"-window", window, path.toStdString()}, 30s)) return {};
  return QImage(path);
}

std::string focusedWindow() {
  std::string id = outputOf("xdotool", {"getwindowfocus"});
  while (!id.empty() && id.back() == '\n') id.pop_back();
  return id;
}

// Light pixels in a band of rows: the script's text.
int inkIn(const QImage& image, int top, int bottom) {
  int n = 0;
  for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) > 160) ++n;
  return n;
}

QString script() {
  QStringList words;
  for (int i = 0; i < 600; ++i) words << QStringLiteral("Welcome%1").arg(i);
  return words.join(QLatin1Char(' '));
}

// Pixels of `image` in `box` near `colour` (each channel within 24).
int pixelsNear(const QImage& image, const QRect& box, QRgb colour) {
  int n = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (std::abs(qRed(p) - qRed(colour)) < 24 && std::abs(qGreen(p) - qGreen(colour)) < 24 &&
          std::abs(qBlue(p) - qBlue(colour)) < 24)
        ++n;
    }
  return n;
}

bool waitForStart(StudioApp& app) {
  QDeadlineTimer deadline(120s);
  while (!deadline.hasExpired()) {
    const auto line = app.readLine(2s);
    if (line && line->find("the studio started") != std::string::npos) return true;
    if (app.ended()) return false;
  }
  return false;
}

TEST(PresenterX11, TheTeleprompterChordShowsTheScriptScrollingWithoutTakingTheFocus) {
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({}, std::nullopt, [](const QString& defaultsFile) {
    UserDefaults::setStandardPath(defaultsFile);
    StudioSettings settings;
    settings.teleprompterScript = script();
    settings.teleprompterSpeed = 60;
    settings.save();
    UserDefaults::standard().sync();
  });
  ASSERT_TRUE(waitForStart(app)) << "the studio never started";
  ASSERT_TRUE(app.focus());
  EXPECT_FALSE(windowNamed("Teleprompter"));

  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+t"}, 30s));
  std::optional<std::string> panel;
  ASSERT_TRUE(test::pollUntil([&] { return bool(panel = windowNamed("Teleprompter")); }, 30s));

  // Centred on the first monitor (1280 wide), 8 below its top.
  const QRect frame = frameOf(*panel);
  EXPECT_EQ(frame, QRect(640 - 310, 8, 620, 240));
  // On every desktop, out of the task bar and the pager, above the others.
  const std::string states = outputOf("xprop", {"-id", *panel, "_NET_WM_STATE", "_NET_WM_DESKTOP"});
  for (const char* state : {"_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                            "_NET_WM_STATE_ABOVE"})
    EXPECT_NE(states.find(state), std::string::npos) << state << " in " << states;
  EXPECT_NE(states.find("4294967295"), std::string::npos) << states;

  // Dark, with the script's text below the reading line and that line in blue.
  const QString dir = QString::fromStdString(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  const int scriptHeight = 240 - 36, reading = int(scriptHeight * 0.35);
  // The panel's window is mapped before its first paint reaches the screen.
  QImage first;
  test::pollUntil([&] {
    first = shotOf(*panel, dir + QStringLiteral("/prompter-1.png"));
    const QColor mark = first.isNull() ? QColor() : first.pixelColor(300, reading);
    return !first.isNull() && mark.blue() > mark.red() + 40 && inkIn(first, 0, scriptHeight) > 200;
  }, 30s);
  ASSERT_FALSE(first.isNull());
  EXPECT_LT(qGray(first.pixel(5, 5)), 30) << "the panel's ground is dark";
  const QColor line = first.pixelColor(300, reading);
  EXPECT_GT(line.blue(), line.red() + 40) << "the reading line is blue";
  EXPECT_GT(inkIn(first, 0, scriptHeight), 200) << "the script shows";

  // Scrolling: the text moves up between shots.
  QThread::msleep(1500);
  const QImage later = shotOf(*panel, dir + QStringLiteral("/prompter-2.png"));
  ASSERT_FALSE(later.isNull());
  EXPECT_NE(first.copy(0, 0, 620, scriptHeight), later.copy(0, 0, 620, scriptHeight)) << "the script never moved";

  // A click on the panel's bar leaves the focus with the client that had it.
  auto holder = start(QV_COLOUR_WINDOWS, {"holder:300x200+1500+700:203040:405060"});
  ASSERT_EQ(holder->readLine(20s), std::optional<std::string>("ready"));
  const auto held = windowNamed("holder");
  ASSERT_TRUE(held);
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *held}, 30s));
  const std::string before = focusedWindow();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(frame.x() + 400),
                              std::to_string(frame.y() + 240 - 18), "click", "1"},
                  30s));
  QThread::msleep(300);
  EXPECT_EQ(focusedWindow(), before);

  // The chord again pauses: the script stays still.
  ASSERT_TRUE(app.focus());
  ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+t"}, 30s));
  QThread::msleep(400);
  const QImage paused = shotOf(*panel, dir + QStringLiteral("/prompter-3.png"));
  QThread::msleep(800);
  const QImage stillPaused = shotOf(*panel, dir + QStringLiteral("/prompter-4.png"));
  EXPECT_EQ(paused.copy(0, 0, 620, scriptHeight), stillPaused.copy(0, 0, 620, scriptHeight));

  // The close button (the last of the bar, left of the size grip) hides it.
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(frame.x() + 567),
                              std::to_string(frame.y() + 240 - 18), "click", "1"},
                  30s));
  EXPECT_TRUE(test::pollUntil([&] { return !windowNamed("Teleprompter"); }, 10s));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

// The remote comes up while a take records, on the main window's monitor over
// the stage's picture when no side of the window has room, without taking the
// focus; a dragged place and the pill
// form stay across going off and on air.
TEST(PresenterX11, TheRemoteFollowsTheTakeAndKeepsItsPlaceAndForm) {
  HotkeyCenter::shared().unregisterAll();
  StudioApp app({});
  ASSERT_TRUE(waitForStart(app)) << "the studio never started";
  ASSERT_TRUE(app.focus());
  EXPECT_FALSE(windowNamed("Remote"));
  const auto record = [&] {
    ASSERT_TRUE(app.focus());
    ASSERT_TRUE(run("xdotool", {"key", "--clearmodifiers", "ctrl+shift+r"}, 30s));
  };

  // A magenta desktop where the remote will be dragged, over the stage's
  // picture, mapped before it so it lies below.
  auto under = start(QV_COLOUR_WINDOWS, {"under:900x700+1700+250:FF00FF:FF00FF"});
  ASSERT_EQ(under->readLine(20s), std::optional<std::string>("ready"));
  record();
  std::optional<std::string> remote;
  ASSERT_TRUE(test::pollUntil([&] { return bool(remote = windowNamed("Remote")); }, 60s));
  QThread::msleep(300);
  const QRect first = frameOf(*remote);
  // The studio's window is on the second monitor, which ends at x = 2880; no
  // side of the window has room for the remote, so it lies over the stage's
  // picture, clear of the title bar, the sidebar and the inspector.
  const QRect window = frameOf(*windowNamed("Quorvane"));
  const int body = test::menuBand(app.shot()) + TitleBar::barHeight;
  EXPECT_TRUE(window.contains(first)) << first.x() << "," << first.y();
  EXPECT_GE(first.y(), window.y() + body + StageColumn::paddingY + StageColumn::headerHeight);
  EXPECT_GE(first.x(), window.x() + SidebarView::sidebarWidth);
  EXPECT_LE(first.x() + first.width(), window.x() + window.width() - InspectorView::inspectorWidth);
  EXPECT_EQ(first.width(), 320);

  // A click on its header leaves another client's focus alone.
  auto holder = start(QV_COLOUR_WINDOWS, {"holder:300x200+1500+700:203040:405060"});
  ASSERT_EQ(holder->readLine(20s), std::optional<std::string>("ready"));
  const auto held = windowNamed("holder");
  ASSERT_TRUE(held);
  ASSERT_TRUE(run("xdotool", {"windowfocus", "--sync", *held}, 30s));
  const std::string before = focusedWindow();
  const int hx = first.x() + 200, hy = first.y() + 24;
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(hx), std::to_string(hy), "click", "1"}, 30s));
  QThread::msleep(300);
  EXPECT_EQ(focusedWindow(), before);

  // Dragged by its background 100 left and 200 down.
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(hx), std::to_string(hy), "mousedown", "1"}, 30s));
  for (int step = 1; step <= 4; ++step)
    ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(hx - 25 * step), std::to_string(hy + 50 * step)},
                    30s));
  ASSERT_TRUE(run("xdotool", {"mouseup", "1"}, 30s));
  QThread::msleep(300);
  const QPoint dragged = frameOf(*remote).topLeft();
  EXPECT_EQ(dragged, first.topLeft() + QPoint(-100, 200));

  EXPECT_GT(frameOf(*remote).height(), 150) << "a card with scene tiles";

  // The card's corners are rounded: the desktop shows at the very corner, the
  // card's ground a little inside it. The first scene tile holds a sketch of
  // its layout: the camera bubble in the accent colour.
  const QString dir = QString::fromStdString(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
  const QImage desk = shotOf("root", dir + QStringLiteral("/remote-card.png")).copy(QRect(dragged, first.size()));
  ASSERT_FALSE(desk.isNull());
  // The card's ground between the status and the chevron: the panel colour of either appearance.
  const QRgb ground = desk.pixel(200, 24);
  EXPECT_TRUE(ground == 0xFF14171Cu || ground == 0xFFF9FAFCu) << std::hex << ground;
  for (const QPoint corner : {QPoint(0, 0), QPoint(319, 0), QPoint(0, desk.height() - 1), QPoint(319, desk.height() - 1)})
    EXPECT_EQ(desk.pixel(corner), 0xFFFF00FFu) << "corner " << corner.x() << "," << corner.y() << " is the card's";
  EXPECT_EQ(desk.pixel(20, 3), ground) << "just inside the rounded corner";
  EXPECT_EQ(desk.pixel(6, 44), ground);
  const QRect firstThumbnail(12 + 9, 48 + 1 + 12 + 9, 144 - 18, 44);
  EXPECT_GT(pixelsNear(desk, firstThumbnail, 0x2670D6) + pixelsNear(desk, firstThumbnail, 0x6BB3FF), 60)
      << "no camera bubble in the first tile's sketch";
  // Inside its rounded corners the sketch covers the tile's picture area.
  EXPECT_EQ(pixelsNear(desk, firstThumbnail.adjusted(6, 6, -6, -6), ground), 0);

  // Collapsed to the pill with its chevron (the header's last control).
  ASSERT_TRUE(run("xdotool", {"mousemove", "--sync", std::to_string(dragged.x() + 320 - 12 - 16),
                              std::to_string(dragged.y() + 24), "click", "1"},
                  30s));
  ASSERT_TRUE(test::pollUntil([&] { return frameOf(*remote).height() < 80; }, 10s)) << "no pill";
  QThread::msleep(300);
  const QSize pill = frameOf(*remote).size();
  // A capsule: the desktop at its four corners, its ground half its height in from the left end.
  const QImage capsule = shotOf("root", dir + QStringLiteral("/remote-pill.png")).copy(QRect(dragged, pill));
  ASSERT_FALSE(capsule.isNull());
  for (const QPoint corner : {QPoint(1, 1), QPoint(pill.width() - 2, 1), QPoint(1, pill.height() - 2),
                              QPoint(pill.width() - 2, pill.height() - 2)})
    EXPECT_EQ(capsule.pixel(corner), 0xFFFF00FFu) << "corner " << corner.x() << "," << corner.y() << " is the pill's";
  EXPECT_EQ(capsule.pixel(pill.height() / 2, 4), ground) << std::hex << capsule.pixel(pill.height() / 2, 4);

  // Off air: gone. On air again: the same place, still the pill.
  record();
  ASSERT_TRUE(test::pollUntil([&] { return !windowNamed("Remote"); }, 60s));
  QThread::sleep(2);  // the take is written
  record();
  ASSERT_TRUE(test::pollUntil([&] { return bool(remote = windowNamed("Remote")); }, 60s));
  QThread::msleep(300);
  const QRect again = frameOf(*remote);
  EXPECT_EQ(again.topLeft(), dragged);
  EXPECT_EQ(again.size(), pill) << "still the pill";
  record();
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
