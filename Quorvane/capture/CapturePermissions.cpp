/*
 * Chains the video and audio requests and reports one combined answer; the overload without an
 * access object uses the desktop's own.
 */
#include "capture/CapturePermissions.h"

namespace qv {

void requestCaptureAccess(std::function<void(bool granted)> completion) {
  requestCaptureAccess(systemCaptureAccess(), std::move(completion));
}

void requestCaptureAccess(CaptureAccess& access, std::function<void(bool granted)> completion) {
  // `access` is captured by reference, so it must outlive the video answer, which starts the audio
  // request.
  access.requestAccess(CaptureMediaType::video, [&access, completion = std::move(completion)](bool videoGranted) {
    access.requestAccess(CaptureMediaType::audio, [videoGranted, completion](bool audioGranted) {
      completion(videoGranted && audioGranted);
    });
  });
}

}  // namespace qv
