// The system discovery: V4L2 cameras whenever the machine has any, clip-backed
// cameras only on a machine without one.
#include "CameraClips.h"

#include "capture/CameraDiscovery.h"
#include "capture/CameraFormats.h"
#include "capture/V4l2Camera.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

std::vector<QString> ids(const std::vector<std::shared_ptr<CameraDevice>>& cameras) {
  std::vector<QString> result;
  for (const auto& c : cameras) result.push_back(c->uniqueID());
  return result;
}

TEST(CameraDiscovery, RealCamerasWinOverClips) {
  QTemporaryDir dir;
  const QString clip = test::makeClip(dir, QStringLiteral("desk"), 64, 48, 3, 30);
  ASSERT_FALSE(clip.isEmpty());
  const auto v4l2 = V4l2Camera::discover();
  const auto withClips = makeCameraDiscovery({clip})();
  const auto withoutClips = makeCameraDiscovery()();
  if (!v4l2.empty()) {
    EXPECT_EQ(ids(withClips), ids(v4l2));
    EXPECT_EQ(ids(withoutClips), ids(v4l2));
    return;
  }
  EXPECT_TRUE(withoutClips.empty());
  ASSERT_EQ(withClips.size(), 1u);
  EXPECT_EQ(withClips.front()->uniqueID(), QStringLiteral("file:") + clip);
  EXPECT_EQ(withClips.front()->localizedName(), QStringLiteral("desk"));
  EXPECT_EQ(cameraFormatInfos(withClips.front()->formats()).size(), 1u);
  // Fresh objects on every call.
  EXPECT_NE(makeCameraDiscovery({clip})().front(), withClips.front());
}

}  // namespace
}  // namespace qv
