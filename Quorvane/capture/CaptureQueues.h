#pragma once
// The labels of the capture sources' serial queues, one per role.

#include <QString>

namespace qv::captureQueues {

extern const QString screenVideo;    // "digital.orvel.Quorvane.screen.video"
extern const QString screenAudio;    // "digital.orvel.Quorvane.screen.audio"
extern const QString camera;         // "digital.orvel.Quorvane.camera"
extern const QString cameraMask;     // "digital.orvel.Quorvane.camera.mask"
extern const QString cameraFace;     // "digital.orvel.Quorvane.camera.face"
extern const QString cameraPreview;  // "digital.orvel.Quorvane.camera-preview"
extern const QString microphone;     // "digital.orvel.Quorvane.mic"

}  // namespace qv::captureQueues
