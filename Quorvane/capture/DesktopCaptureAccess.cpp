/*
 * Turns the probe's present findings into access answers and caches nothing. A request reads the
 * status at once and defers only the delivery of its result.
 */
#include "capture/DesktopCaptureAccess.h"

#include "capture/DesktopPermissionProbe.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace qv {

CaptureAuthorizationStatus DesktopCaptureAccess::authorizationStatus(CaptureMediaType type) const {
  return type == CaptureMediaType::video ? probe_.camera() : probe_.microphone();
}

void DesktopCaptureAccess::requestAccess(CaptureMediaType type, std::function<void(bool granted)> completion) {
  const bool granted = authorizationStatus(type) == CaptureAuthorizationStatus::authorized;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [completion = std::move(completion), granted] { completion(granted); },
      Qt::QueuedConnection);
}

CaptureAccess& systemCaptureAccess() {
  // Built on the first call. It stores a reference to the probe, which is itself a static.
  static DesktopCaptureAccess access(systemPermissionProbe());
  return access;
}

}  // namespace qv
