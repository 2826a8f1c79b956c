/*
 * Builds a callable that looks for V4L2 cameras again on each call and, only when it finds none,
 * makes FileCamera objects from its own copy of the clip list.
 */
#include "capture/CameraDiscovery.h"

#include "capture/FileCamera.h"
#include "capture/V4l2Camera.h"

#include <QFileInfo>

namespace qv {

CameraDiscovery makeCameraDiscovery(QStringList fallbackClips) {
  return [clips = std::move(fallbackClips)] {
    auto cameras = V4l2Camera::discover();
    if (!cameras.empty()) return cameras;
    for (const auto& clip : clips) {
      cameras.push_back(std::make_shared<FileCamera>(QStringLiteral("file:") + clip, QFileInfo(clip).completeBaseName(), clip));
    }
    return cameras;
  };
}

}  // namespace qv
