#pragma once
// Asks for the two capture permissions the camera and the microphone need, one
// after the other: the microphone is asked only once the camera request has
// answered, whatever that answer was.
//
// Thread: call on the main thread; `completion` runs on the main thread with true
// only when both were granted.

#include <functional>

#include "capture/CaptureAccess.h"

namespace qv {

void requestCaptureAccess(std::function<void(bool granted)> completion);
void requestCaptureAccess(CaptureAccess& access, std::function<void(bool granted)> completion);

}  // namespace qv
