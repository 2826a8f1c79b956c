/*
 * Builds a main window over the fixture's engine and checks its opening size, the nesting of its
 * views, and that the palette is dark at first and turns light once the stored appearance changes.
 */
#include "StudioTestEngine.h"

#include "app/MainWindow.h"
#include "app/QuorvaneApp.h"
#include "app/root/RootView.h"
#include "app/stage/LivePreviewWidget.h"
#include "app/studio/StudioView.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qv {
namespace {

using MainWindowTest = test::StudioEngineTest;

TEST_F(MainWindowTest, OpensAtItsDefaultSizeWithTheRootViewAndKeepsItsMinimum) {
  MainWindow window(engine(), [] { return true; });
  window.show();
  EXPECT_EQ(window.objectName(), QStringLiteral("main"));
  EXPECT_EQ(window.centralWidget(), window.rootView());
  // The live preview is the studio page's.
  ASSERT_NE(window.livePreview(), nullptr);
  EXPECT_TRUE(window.rootView()->studio()->isAncestorOf(window.livePreview()));
  EXPECT_EQ(window.size(), QSize(1384, 844));
  // 800 x 600 is below the minimum on both axes, so the resize has to be held at 1180 x 760 or
  // more.
  window.resize(800, 600);
  EXPECT_GE(window.width(), 1180);
  EXPECT_GE(window.height(), 760);
}

TEST_F(MainWindowTest, StartsDarkByDefaultAndFollowsTheStoredAppearance) {
  prepareApplication();

  MainWindow window(engine(), [] { return true; });
  window.show();
  EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 100);
  EXPECT_GT(window.palette().color(QPalette::WindowText).lightness(), 150);

  UserDefaults::standard().setString(QStringLiteral("appearance.mode"), QStringLiteral("light"));
  // Runs queued events before the palette is read, so a change applied through the event loop
  // counts too.
  QCoreApplication::processEvents();
  EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 180);
}

}  // namespace
}  // namespace qv
