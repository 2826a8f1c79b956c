#include "app/MainWindow.h"
#include "app/QuorvaneApp.h"
#include "platform/UserDefaults.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(MainWindow, OpensAtItsDefaultSizeAndKeepsItsMinimum) {
  MainWindow window;
  window.show();
  EXPECT_EQ(window.objectName(), QStringLiteral("main"));
  EXPECT_EQ(window.size(), QSize(1384, 844));
  window.resize(800, 600);
  EXPECT_GE(window.width(), 1180);
  EXPECT_GE(window.height(), 760);
}

TEST(QuorvaneApp, StartsDarkByDefaultAndFollowsTheStoredAppearance) {
  QTemporaryDir dir;
  UserDefaults::setStandardPath(dir.filePath(QStringLiteral("defaults.conf")));
  prepareApplication();

  MainWindow window;
  window.show();
  EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 100);
  EXPECT_GT(window.palette().color(QPalette::WindowText).lightness(), 150);

  UserDefaults::standard().setString(QStringLiteral("appearance.mode"), QStringLiteral("light"));
  QCoreApplication::processEvents();
  EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 180);
}

}  // namespace
}  // namespace qv
