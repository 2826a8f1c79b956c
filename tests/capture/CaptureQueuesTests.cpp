/*
 * Checks that the seven capture queue labels differ from one another, by comparing the size of a
 * set built from them with the size of the list, and that each begins with the same prefix,
 * closing dot included.
 */
#include "capture/CaptureQueues.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

TEST(CaptureQueues, EachRoleHasItsOwnLabelUnderTheBundleIdentifier) {
  const std::vector<QString> labels = {captureQueues::screenVideo, captureQueues::screenAudio,
                                       captureQueues::camera,      captureQueues::cameraMask,
                                       captureQueues::cameraFace,  captureQueues::cameraPreview,
                                       captureQueues::microphone};
  std::set<QString> unique(labels.begin(), labels.end());
  EXPECT_EQ(unique.size(), labels.size());
  for (const auto& l : labels) EXPECT_TRUE(l.startsWith(QStringLiteral("digital.orvel.Quorvane."))) << l.toStdString();
}

}  // namespace
}  // namespace qv
