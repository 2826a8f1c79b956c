#include "capture/DesktopCaptureAccess.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qv {

CaptureAuthorizationStatus DesktopCaptureAccess::authorizationStatus(CaptureMediaType) const {
  return CaptureAuthorizationStatus::authorized;
}

void DesktopCaptureAccess::requestAccess(CaptureMediaType, std::function<void(bool granted)> completion) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [completion = std::move(completion)] { completion(true); },
      Qt::QueuedConnection);
}

CaptureAccess& systemCaptureAccess() {
  static DesktopCaptureAccess access;
  return access;
}

}  // namespace qv
