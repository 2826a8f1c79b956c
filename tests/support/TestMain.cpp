// Test entry point: a QApplication on the offscreen platform, so tests can use
// fonts, images and the event loop without a display.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef QV_SANITIZE_THREAD
#include <opencv2/core/utility.hpp>
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Quorvane"));
  QCoreApplication::setApplicationName(QStringLiteral("QuorvaneTests"));
  // Keep every test away from the developer's own settings and data folders.
  QStandardPaths::setTestModeEnabled(true);
#ifdef QV_SANITIZE_THREAD
  // OpenCV's worker pool (TBB) is not instrumented, so ThreadSanitizer cannot see
  // that a parallel loop has finished; run its loops on the calling thread.
  cv::setNumThreads(0);
#endif
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
