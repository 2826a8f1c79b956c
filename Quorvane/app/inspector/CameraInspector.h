#pragma once
// The Cam & Audio tab: under the place of the camera and microphone pickers, the
// sections "Camera look" (background mode, blur, cut-out, mirror), "Framing"
// (automatic framing, zoom and pan, the camera's formats) and "Image" (brightness,
// contrast, saturation, warmth), then the virtual camera. Each control writes one
// field as one commit; the two resets commit field by field.
//
// No camera here reports the traits of automatic framing or of a phone camera, so
// their rows stay hidden; `traits` lets a test stand in for such a camera.
//
// Thread: main.

#include "app/inspector/InspectorForm.h"
#include "capture/CameraTraits.h"

#include <functional>
#include <map>
#include <vector>

class QPushButton;

namespace qv {

class CameraCutoutControls;
class CameraExtensionManager;
class CameraPictureControls;
class CameraPreviews;
class LiveCapture;
class LiveFrames;
class SourceCatalog;
class SliderRow;
class SwitchRow;
struct StudioSettings;

// What the tab reaches of the live studio besides the document.
struct CameraParts {
  LiveCapture& capture;                // formats, traits, Center Stage, the key colour's pick
  SourceCatalog& sources;              // the camera and microphone lists
  LiveFrames& frames;                  // the live picture of the camera in use
  CameraPreviews& previews;            // stills of the other cameras
  CameraExtensionManager& extension;   // the virtual camera's install state
};

class CameraInspector : public InspectorForm {
 public:
  CameraInspector(StageDocument& document, LiveSide& live, CameraParts parts, std::function<CameraTraits()> traits = {},
                  QWidget* parent = nullptr);

  // Where the camera and microphone pickers go.
  CameraCutoutControls* cutout() const { return cutout_; }
  CameraPictureControls* formats() const { return formats_; }
  // Rows shown by state, by their titles.
  QWidget* row(const QString& title) const;
  QPushButton* resetButton(const QString& section) const;

 protected:
  void showState() override;

 private:
  QWidget* makeLookContent();
  QWidget* makeFramingContent();
  QWidget* makeImageContent();
  void commitEach(const std::vector<std::function<void(StudioSettings&)>>& changes);

  CameraParts parts_;
  std::function<CameraTraits()> traits_;
  CameraCutoutControls* cutout_ = nullptr;
  CameraPictureControls* formats_ = nullptr;
  std::map<QString, QWidget*> rows_;
  std::map<QString, QPushButton*> resets_;
};

}  // namespace qv
