// Where the real `quorvane` puts its windows on the studio's two monitors:
// the main window, moved and resized by the user, comes back there in the next
// run, and a kept frame that no longer fits (a monitor gone) is brought onto a
// screen; the settings window opens on the main window's monitor.
#include "ShellX11.h"

#include "app/MainWindow.h"

namespace qv {
namespace {

using namespace shellx11;

QString key(const char* part) { return MainWindow::frameKey + QLatin1Char('.') + QLatin1String(part); }

std::string text(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

bool onOneMonitor(const QRect& frame) { return captured.contains(frame) || studio.contains(frame); }

TEST(WindowPlacesX11, TheMainWindowComesBackWhereTheUserLeftIt) {
  QTemporaryDir scratch;
  StudioApp app(test::withFileCamera(scratch, "30d030"), QStringLiteral("dark"), {}, unplacedProgram(scratch));
  std::string last;
  const auto window = painted(app, last);
  ASSERT_TRUE(window) << last;
  // As a user drags the window over and pulls its corner.
  const QRect chosen(1450, 150, 1300, 820);
  ASSERT_TRUE(xdo({"windowsize", *window, std::to_string(chosen.width()), std::to_string(chosen.height())}));
  ASSERT_TRUE(xdo({"windowmove", *window, std::to_string(chosen.x()), std::to_string(chosen.y())}));
  ASSERT_TRUE(test::pollUntil([&] { return test::frameOf(*window) == chosen; }, 10s)) << text(test::frameOf(*window));
  // The move reaches the settings file a moment later; a quit writes what waits.
  QThread::msleep(1000);
  EXPECT_EQ(app.close(), std::optional<int>(0));
  EXPECT_EQ(storedInteger(app.settingsFile(), key("x")), std::optional<qint64>(chosen.x()));

  app.relaunch();
  const auto again = painted(app, last);
  ASSERT_TRUE(again) << last;
  EXPECT_EQ(text(test::frameOf(*again)), text(chosen));
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

TEST(WindowPlacesX11, AKeptFrameOffEveryScreenIsBroughtOntoOne) {
  struct Case {
    const char* what;
    QRect kept;
  };
  for (const Case& c : {Case{"far right of both monitors, and larger", QRect(6000, -3000, 5000, 4000)},
                        Case{"half over the right edge", QRect(2400, 300, 1384, 844)},
                        Case{"straddling both, mostly on the studio's", QRect(1000, 200, 1384, 844)}}) {
    SCOPED_TRACE(c.what);
    QTemporaryDir scratch;
    StudioApp app(test::withFileCamera(scratch, "30d030"), QStringLiteral("dark"),
                  [&](const QString& file) {
                    UserDefaults defaults(file);
                    defaults.setInteger(key("x"), c.kept.x());
                    defaults.setInteger(key("y"), c.kept.y());
                    defaults.setInteger(key("width"), c.kept.width());
                    defaults.setInteger(key("height"), c.kept.height());
                    defaults.sync();
                  },
                  unplacedProgram(scratch));
    std::string last;
    const auto window = painted(app, last);
    ASSERT_TRUE(window) << last;
    const QRect frame = test::frameOf(*window);
    EXPECT_TRUE(onOneMonitor(frame)) << text(frame);
    EXPECT_GE(frame.width(), MainWindow::minimumWidth);
    EXPECT_GE(frame.height(), MainWindow::minimumHeight);
    // Kept where it fits: a frame that was mostly on the studio's monitor stays there.
    if (c.kept.intersected(studio).width() > c.kept.intersected(captured).width()) {
      EXPECT_TRUE(studio.contains(frame)) << text(frame);
    }
    EXPECT_EQ(app.close(), std::optional<int>(0));
  }
}

TEST(WindowPlacesX11, TheSettingsWindowOpensOnTheMainWindowsMonitor) {
  QTemporaryDir scratch;
  // The harness puts the main window on the studio's monitor, the right one.
  StudioApp app(test::withFileCamera(scratch, "30d030"), QStringLiteral("dark"));
  std::string last;
  const auto window = painted(app, last);
  ASSERT_TRUE(window) << last;
  ASSERT_TRUE(studio.contains(test::frameOf(*window).center()));
  const auto settings = openSettings(app);
  ASSERT_TRUE(settings) << "Ctrl+, opened no settings window";
  QRect frame;
  ASSERT_TRUE(test::pollUntil([&] { return (frame = test::frameOf(*settings)).width() > 0; }, 10s));
  EXPECT_TRUE(studio.contains(frame)) << text(frame) << " is not on the main window's monitor " << text(studio);
  EXPECT_EQ(app.close(), std::optional<int>(0));
}

}  // namespace
}  // namespace qv
