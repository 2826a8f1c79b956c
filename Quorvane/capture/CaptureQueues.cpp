/*
 * Defines the serial-queue label strings once, so that code sharing a role shares one QString
 * object. Mask, face and preview work carry labels of their own, separate from the camera's.
 */
#include "capture/CaptureQueues.h"

namespace qv::captureQueues {

const QString screenVideo = QStringLiteral("digital.orvel.Quorvane.screen.video");
const QString screenAudio = QStringLiteral("digital.orvel.Quorvane.screen.audio");
const QString camera = QStringLiteral("digital.orvel.Quorvane.camera");
const QString cameraMask = QStringLiteral("digital.orvel.Quorvane.camera.mask");
const QString cameraFace = QStringLiteral("digital.orvel.Quorvane.camera.face");
const QString cameraPreview = QStringLiteral("digital.orvel.Quorvane.camera-preview");
const QString microphone = QStringLiteral("digital.orvel.Quorvane.mic");

}  // namespace qv::captureQueues
