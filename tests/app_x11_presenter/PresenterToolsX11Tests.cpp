// The presenter's tools in the real application on the private X server with
// two monitors (the left one captured, the studio's window on the right),
// driven with xdotool as a user would: the laser from the tool row opens on the
// captured monitor with a bar that says how to stop and whose Done ends it,
// while a click on the studio's own monitor stays the studio's; drawing opens there too, wherever the pointer was; the timer and
// the remote cover none of the main window; and keystroke badges name the keys
// as this desktop does, on the stage and in the take.
#include "Spawned.h"
#include "StudioApp.h"
#include "support/TestSupport.h"
#include "app/inspector/InspectorView.h"
#include "app/presenter/DrawToolbar.h"
#include "app/root/TitleBar.h"
#include "app/studio/SidebarView.h"
#include "app/studio/StageColumn.h"
#include "compositor/KeystrokeBadge.h"
#include "compositor/TextImages.h"
#include "model/StudioSettings.h"
#include "platform/UserDefaults.h"
#include "takes/TakeFiles.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::frameOf;
using test::run;
using test::start;
using test::StudioApp;

// The monitors of the wrapper's server.
const QRect capturedMonitor(0, 0, 1280, 1080);
const QRect studioMonitor(1280, 0, 1600, 1080);

bool xdo(const std::vector<std::string>& arguments) { return run("xdotool", arguments, 30s); }

bool waitForStart(StudioApp& app, std::vector<std::string>& said) {
  QDeadlineTimer deadline(120s);
  while (!deadline.hasExpired()) {
    const auto line = app.readLine(2s);
    if (line) said.push_back(*line);
    if (line && line->find("the studio started") != std::string::npos) return true;
    if (app.ended()) return false;
  }
  return false;
}

// The frames of every shown top-level window titled exactly `title`.
std::vector<QRect> framesNamed(const std::string& title) {
  auto search = start("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
  std::vector<std::string> ids;
  while (auto id = search->readLine(5s))
    if (!id->empty()) ids.push_back(*id);
  search->wait(5s);
  std::vector<QRect> frames;
  for (const std::string& id : ids) frames.push_back(frameOf(id));
  return frames;
}

std::string text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << "+" << r.x() << "+" << r.y();
  return out.str();
}

// The tool row's buttons in a shot of the main window, left to right: the
// middles of the runs of inked columns in the stage column's header (a gap
// wider than a button's padding parts two buttons), taken from the middle of
// the header outwards, as the row is centred there.
std::vector<QPoint> toolButtons(const QImage& shot) {
  const int top = test::menuBand(shot) + TitleBar::barHeight + StageColumn::paddingY;
  const int bottom = top + StageColumn::headerHeight;
  const int left = SidebarView::sidebarWidth + StageColumn::paddingX;
  const int right = shot.width() - InspectorView::inspectorWidth - StageColumn::paddingX;
  const QRgb ground = shot.pixel(left + 2, top + 2);
  std::vector<bool> inked(std::size_t(shot.width()), false);
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom && !inked[std::size_t(x)]; ++y) {
      const QRgb p = shot.pixel(x, y);
      inked[std::size_t(x)] = std::abs(qGray(p) - qGray(ground)) > 40;
    }
  std::vector<std::pair<int, int>> runs;  // first, end
  for (int x = left; x < right; ++x) {
    if (!inked[std::size_t(x)]) continue;
    if (!runs.empty() && x - runs.back().second < 14) runs.back().second = x + 1;
    else runs.push_back({x, x + 1});
  }
  std::vector<QPoint> middles;
  for (const auto& [first, end] : runs) middles.push_back({(first + end) / 2, (top + bottom) / 2});
  return middles;
}

// The six tools (Auto-zoom, Spotlight, Draw, Laser, Prompter, Timer) lie
// around the header's middle: the six runs whose middle is nearest it.
std::map<std::string, QPoint> toolsOf(const QImage& shot) {
  std::vector<QPoint> runs = toolButtons(shot);
  const int middle = (SidebarView::sidebarWidth + shot.width() - InspectorView::inspectorWidth) / 2;
  std::map<std::string, QPoint> tools;
  if (runs.size() < 6) return tools;
  // The six consecutive runs whose span is centred nearest the middle.
  std::size_t best = 0;
  int bestOff = 1 << 30;
  for (std::size_t i = 0; i + 6 <= runs.size(); ++i) {
    const int off = std::abs((runs[i].x() + runs[i + 5].x()) / 2 - middle);
    if (off < bestOff) bestOff = off, best = i;
  }
  const char* names[] = {"Auto-zoom", "Spotlight", "Draw", "Laser", "Prompter", "Timer"};
  for (std::size_t k = 0; k < 6; ++k) tools[names[k]] = runs[best + k];
  return tools;
}

// A shot of the top-level window `id`; null when it can't be taken.
QImage windowShot(const std::string& id, const QTemporaryDir& scratch) {
  const QString path = scratch.filePath(QStringLiteral("window-%1.png").arg(QString::fromStdString(id)));
  QFile::remove(path);
  if (!run("import", {"-window", id, path.toStdString()}, 30s)) return {};
  return QImage(path);
}

// The share of `r`'s pixels that two pictures show alike.
double alikeIn(const QImage& a, const QImage& b, const QRect& r) {
  int alike = 0, all = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x, ++all) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      alike += std::abs(qRed(p) - qRed(q)) < 48 && std::abs(qGreen(p) - qGreen(q)) < 48 &&
               std::abs(qBlue(p) - qBlue(q)) < 48;
    }
  return all ? double(alike) / all : 0;
}

// The texts of the laser's bar as `bar` (a shot of the real one) shows them:
// the bar laid out again in this process, each of its labels kept whose place
// in the shot looks as it does here.
QStringList shownBarTexts(const QImage& bar) {
  DrawToolbar mirror(DrawToolbar::Tool::laser, true, false, {}, {});
  mirror.show();
  QApplication::processEvents();
  const QImage drawn = mirror.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QStringList shown;
  if (drawn.size() != bar.size()) return shown;
  for (const QLabel* label : mirror.findChildren<QLabel*>())
    if (!label->text().isEmpty() && alikeIn(drawn, bar.convertToFormat(QImage::Format_RGB32), label->geometry()) > 0.9)
      shown << label->text();
  return shown;
}

class PresenterToolsX11 : public ::testing::Test {
 protected:
  // The real application, its window shown with the tool row found.
  void launch(const std::function<void(const QString&)>& seed = {}) {
    app_ = std::make_unique<StudioApp>(test::withFileCamera(scratch_, "808080"), std::nullopt, seed);
    ASSERT_TRUE(waitForStart(*app_, said_)) << "the studio never started";
    std::string last;
    const QImage shot = app_->awaitShot(
        [&](const QImage& s) { return toolsOf(s).size() == 6 ? std::string() : "no tool row found"; }, last);
    ASSERT_FALSE(shot.isNull()) << last;
    tools_ = toolsOf(shot);
    window_ = *test::windowNamed("Quorvane");
    frame_ = frameOf(window_);
    ASSERT_TRUE(studioMonitor.contains(frame_)) << text(frame_);
  }
  bool click(const std::string& tool) {
    const QPoint at = tools_.at(tool);
    return xdo({"mousemove", "--window", window_, std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
  }
  void TearDown() override {
    if (app_) {
      EXPECT_EQ(app_->close(), std::optional<int>(0));
    }
  }

  QTemporaryDir scratch_;
  std::unique_ptr<StudioApp> app_;
  std::vector<std::string> said_;
  std::map<std::string, QPoint> tools_;
  std::string window_;
  QRect frame_;
};

TEST_F(PresenterToolsX11, TheLaserFromTheToolRowOpensOnTheCapturedMonitorWithABarWhoseDoneStopsIt) {
  ASSERT_NO_FATAL_FAILURE(launch());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(app_->focus());
    ASSERT_TRUE(click("Laser"));
    std::vector<QRect> bars;
    ASSERT_TRUE(test::pollUntil([&] { return (bars = framesNamed("Laser")).size() == 1; }, 20s))
        << "no bar says how to stop the laser";
    const QRect bar = bars.front();
    EXPECT_TRUE(capturedMonitor.contains(bar)) << "the laser's bar at " << text(bar) << " is off the captured monitor";
    // It says how to stop, in the words it shows.
    const auto barWindow = test::windowNamed("Laser");
    ASSERT_TRUE(barWindow);
    const QImage barShot = windowShot(*barWindow, scratch_);
    ASSERT_EQ(barShot.size(), bar.size());
    const QStringList shown = shownBarTexts(barShot);
    EXPECT_TRUE(shown.contains(QStringLiteral("Laser"))) << shown.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Esc, right-click or Done to stop the laser")))
        << "the bar shows " << shown.join(QStringLiteral(" | ")).toStdString();
    // The strokes' window covers the captured monitor, not the studio's.
    std::vector<QRect> drawn = framesNamed("Drawing");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn.front(), capturedMonitor) << text(drawn.front());
    if (round == 0) {
      // A click on the studio's own monitor is the studio's, not a laser dot:
      // the tool row's Timer opens the timer, and closes it again.
      ASSERT_TRUE(click("Timer"));
      EXPECT_TRUE(test::pollUntil([] { return framesNamed("Timer").size() == 1; }, 10s))
          << "the click on the studio's Timer never reached it";
      ASSERT_TRUE(click("Timer"));
      EXPECT_TRUE(test::pollUntil([] { return framesNamed("Timer").empty(); }, 10s));
      drawn = framesNamed("Drawing");
      ASSERT_EQ(drawn.size(), 1u) << "the clicks drew on the studio's monitor";
      EXPECT_EQ(drawn.front(), capturedMonitor) << text(drawn.front());
      EXPECT_EQ(framesNamed("Laser").size(), 1u) << "the laser ended without its Done";
    }

    // Its Done, the bar's last button, near its right end.
    ASSERT_TRUE(xdo({"mousemove", "--sync", std::to_string(bar.right() - 40), std::to_string(bar.center().y()),
                     "click", "1"}));
    EXPECT_TRUE(test::pollUntil([] { return framesNamed("Laser").empty(); }, 10s)) << "Done left the bar up";
    // The strokes' window goes once its lines have faded (1.2 + 0.6 s).
    EXPECT_TRUE(test::pollUntil([] { return framesNamed("Drawing").empty(); }, 10s)) << "the laser stayed";
  }
}

TEST_F(PresenterToolsX11, DrawingOpensOnTheCapturedMonitorWhereverThePointerIs) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(app_->focus());
  // The pointer on the studio's own monitor, over the tool row, as after a click there.
  ASSERT_TRUE(click("Draw"));
  std::vector<QRect> frames;
  ASSERT_TRUE(test::pollUntil([&] { return (frames = framesNamed("Drawing")).size() == 2; }, 20s))
      << "drawing never opened";
  std::vector<QRect> inside;
  for (const QRect& f : frames) {
    EXPECT_TRUE(capturedMonitor.contains(f)) << text(f) << " is off the captured monitor";
    if (f == capturedMonitor) inside.push_back(f);
  }
  EXPECT_EQ(inside.size(), 1u) << "no window over the whole captured monitor";
  // The drawing has the keyboard: Escape ends it.
  ASSERT_TRUE(xdo({"key", "Escape"}));
  EXPECT_TRUE(test::pollUntil([] { return framesNamed("Drawing").empty(); }, 10s));

  // The hot key, with the pointer over the studio's window, opens it there too.
  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(xdo({"mousemove", "--sync", std::to_string(frame_.center().x()), std::to_string(frame_.center().y())}));
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+d"}));
  ASSERT_TRUE(test::pollUntil([&] { return (frames = framesNamed("Drawing")).size() == 2; }, 20s));
  for (const QRect& f : frames) EXPECT_TRUE(capturedMonitor.contains(f)) << text(f);
  ASSERT_TRUE(xdo({"key", "Escape"}));
  EXPECT_TRUE(test::pollUntil([] { return framesNamed("Drawing").empty(); }, 10s));
}

// The parts of a main window at `frame` that hold controls, from a shot of it:
// the title bar (gear, camera pill, tab chooser), the sidebar, the inspector
// (its tabs on top) and the stage column's header (the tool row).
std::vector<std::pair<std::string, QRect>> controlsOf(const QRect& frame, const QImage& shot) {
  const int bar = test::menuBand(shot);
  const int body = bar + TitleBar::barHeight;
  const QPoint o = frame.topLeft();
  return {
      {"the title bar", QRect(o + QPoint(0, 0), QSize(frame.width(), body))},
      {"the sidebar", QRect(o + QPoint(0, body), QSize(SidebarView::sidebarWidth, frame.height() - body))},
      {"the inspector", QRect(o + QPoint(frame.width() - InspectorView::inspectorWidth, body),
                              QSize(InspectorView::inspectorWidth, frame.height() - body))},
      {"the tool row", QRect(o + QPoint(0, body), QSize(frame.width(), StageColumn::paddingY + StageColumn::headerHeight))},
  };
}

// Both panels stay off the captured monitor, where X11 would film them, and
// cover none of the main window's controls (gear, camera pill, inspector tabs):
// the timer beside the window while there is room; the remote, with the window
// filling the studio's monitor as a studio usually does, over the stage's picture.
TEST_F(PresenterToolsX11, TheTimerAndTheRemoteOpenAwayFromTheMainWindow) {
  ASSERT_NO_FATAL_FAILURE(launch());
  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(click("Timer"));
  std::vector<QRect> timer;
  ASSERT_TRUE(test::pollUntil([&] { return (timer = framesNamed("Timer")).size() == 1; }, 20s)) << "no timer";
  EXPECT_FALSE(timer.front().intersects(frame_)) << "the timer " << text(timer.front()) << " covers the window "
                                                 << text(frame_);
  EXPECT_FALSE(capturedMonitor.intersects(timer.front())) << text(timer.front());
  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(click("Timer"));
  ASSERT_TRUE(test::pollUntil([&] { return framesNamed("Timer").empty(); }, 20s)) << "the timer stayed";

  // The window pulled over the whole studio monitor: no room beside it.
  ASSERT_TRUE(xdo({"windowmove", window_, std::to_string(studioMonitor.x()), std::to_string(studioMonitor.y())}));
  ASSERT_TRUE(xdo({"windowsize", window_, std::to_string(studioMonitor.width()),
                   std::to_string(studioMonitor.height())}));
  ASSERT_TRUE(test::pollUntil([&] { return frameOf(window_) == studioMonitor; }, 10s)) << text(frameOf(window_));
  frame_ = studioMonitor;
  std::string last;
  const QImage shot = app_->awaitShot(
      [&](const QImage& s) { return s.size() == studioMonitor.size() && toolsOf(s).size() == 6 ? "" : "not laid out"; },
      last);
  ASSERT_FALSE(shot.isNull()) << last;
  tools_ = toolsOf(shot);
  const auto controls = controlsOf(frame_, shot);

  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  std::vector<QRect> remote;
  ASSERT_TRUE(test::pollUntil([&] { return (remote = framesNamed("Remote")).size() == 1; }, 60s)) << "no remote";
  for (const auto& [name, part] : controls)
    EXPECT_FALSE(remote.front().intersects(part))
        << "the remote " << text(remote.front()) << " covers " << name << " " << text(part);
  EXPECT_FALSE(capturedMonitor.intersects(remote.front())) << text(remote.front());
  EXPECT_TRUE(studioMonitor.contains(remote.front())) << text(remote.front());
  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  const QStringList takes = test::takeFolders(app_->home());
  ASSERT_EQ(takes.size(), 1);
  EXPECT_TRUE(test::pollUntil([&] { return QFileInfo::exists(takes.front() + QStringLiteral("/take.json")); }, 120s));
}

// The width over the height of the ink of the keystroke badge's text for
// `text`, as the compositor draws it on a 1920 x 1080 stage.
double badgeShape(const QString& text) {
  TextImages images;
  const PlacedImage drawn = images.pillTextImage(keystrokePill(text, 1920, 1080));
  const PixelBuffer& p = drawn.pixels;
  QRect ink;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x)
      if (p.row(y)[4 * x + 3] > 96) ink |= QRect(x, y, 1, 1);
  return ink.height() ? double(ink.width()) / ink.height() : 0;
}

// The bounds of what changed between two shots of the main window inside its
// stage picture's column, under the tool row and above the take strip.
QRect changedOnStage(const QImage& before, const QImage& after) {
  const int top = test::menuBand(before) + TitleBar::barHeight + StageColumn::paddingY + StageColumn::headerHeight + 12;
  const QRect column(SidebarView::sidebarWidth + StageColumn::paddingX, top,
                     before.width() - InspectorView::inspectorWidth - SidebarView::sidebarWidth - 2 * StageColumn::paddingX,
                     before.height() - top - 260);
  QRect changed;
  for (int y = column.top(); y <= column.bottom(); ++y)
    for (int x = column.left(); x <= column.right(); ++x) {
      const QRgb p = before.pixel(x, y), q = after.pixel(x, y);
      if (std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))}) > 16)
        changed |= QRect(x, y, 1, 1);
    }
  return changed;
}

// Keys typed in another application while a take records: each badge on the
// studio's stage, and the take's keystroke event, names the modifiers Ctrl, Alt, Shift and Super
// in that order and the key by its own symbol.
TEST_F(PresenterToolsX11, KeystrokeBadgesNameTheKeysAsThisDesktopDoes) {
  ASSERT_NO_FATAL_FAILURE(launch([](const QString& defaultsFile) {
    UserDefaults::setStandardPath(defaultsFile);
    StudioSettings s;
    s.showKeystrokes = true;
    s.keystrokesShortcutsOnly = false;
    s.save();
    UserDefaults::standard().sync();
  }));
  auto other = start(QV_COLOUR_WINDOWS, {"typist:300x200+1500+700:203040:405060"});
  ASSERT_EQ(other->readLine(20s), std::optional<std::string>("ready"));
  ASSERT_TRUE(app_->focus());
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  QStringList takes;
  ASSERT_TRUE(test::pollUntil([&] { return !(takes = test::takeFolders(app_->home())).isEmpty(); }, 60s));
  QThread::msleep(800);  // the take's clock has started
  const auto typist = test::windowNamed("typist");
  ASSERT_TRUE(typist);
  ASSERT_TRUE(xdo({"windowfocus", "--sync", *typist}));
  // A plain key first: the take's clock may start only after it. Each badge
  // is taken from the studio's stage while it shows.
  const QImage bare = app_->shot();
  ASSERT_FALSE(bare.isNull());
  std::vector<std::pair<QString, QImage>> badges;
  for (const auto& [chord, shown] : {std::pair{"x", "X"}, std::pair{"shift+3", "Shift+3"}, std::pair{"ctrl+alt+k", "Ctrl+Alt+K"},
                                     std::pair{"super+j", "Super+J"},
                                     std::pair{"ctrl+shift+BackSpace", "Ctrl+Shift+Backspace"}}) {
    ASSERT_TRUE(xdo({"key", chord}));
    QThread::msleep(400);
    badges.emplace_back(QString::fromLatin1(shown), app_->shot());
  }
  ASSERT_TRUE(xdo({"key", "--clearmodifiers", "ctrl+shift+r"}));
  ASSERT_EQ(takes.size(), 1);
  ASSERT_TRUE(test::pollUntil([&] { return QFileInfo::exists(takes.front() + QStringLiteral("/take.json")); }, 120s));
  const auto manifest = readTakeManifest(takes.front());
  ASSERT_TRUE(manifest);
  ASSERT_TRUE(manifest->settings.showKeystrokes);
  ASSERT_FALSE(manifest->settings.keystrokesShortcutsOnly) << "plain keys would not be shown";
  const auto events = readTakeEvents(takes.front());
  ASSERT_TRUE(events);
  QStringList keys;
  for (const TakeEvent& e : *events)
    if (e.kind == TakeEvent::Kind::keystroke) keys << e.text.value_or(QString());
  // The chord that stops the take may be logged before it does.
  keys.removeAll(QStringLiteral("Ctrl+Shift+R"));
  if (!keys.isEmpty() && keys.front() == QStringLiteral("X")) keys.removeFirst();
  EXPECT_EQ(keys, (QStringList{QStringLiteral("Shift+3"), QStringLiteral("Ctrl+Alt+K"), QStringLiteral("Super+J"),
                               QStringLiteral("Ctrl+Shift+Backspace")}));
  // The badge's text on the stage has the shape of these words: the glyphs of
  // another system ("⌘⌥K", "#") would make it far narrower.
  for (const auto& [shown, shot] : badges) {
    SCOPED_TRACE(shown.toStdString());
    const QRect badge = changedOnStage(bare, shot);
    ASSERT_GT(badge.height(), 6) << "no badge on the stage";
    const double shape = double(badge.width()) / badge.height(), expected = badgeShape(shown);
    EXPECT_NEAR(shape, expected, expected * 0.15) << "the badge " << text(badge) << " doesn't read \"" << shown.toStdString()
                                                  << "\"";
  }
}

}  // namespace
}  // namespace qv
