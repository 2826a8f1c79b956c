// The engine's side of the device lists and the capture: what they reach of
// the engine, and the stage offsets' reset.

#include "engine/StudioEngine.h"

#include "capture/CameraSource.h"
#include "capture/MicrophoneSource.h"
#include "capture/VisionModels.h"
#include "engine/PublishedField.h"
#include "outputs/ProgramOutput.h"

namespace qv {

void StudioEngine::makeCapture() {
  SourceCatalog::Wiring listing;
  // Called on the listing queue, which ends before the capture goes.
  listing.discoverCameras = [this] { return capture_->camera().discoverCameras(); };
  listing.discoverMicrophones = [backend = deps_.audioBackend] {
    return backend ? MicrophoneSource::discoverMicrophones(*backend) : MicrophoneSource::discoverMicrophones();
  };
  sources_ = std::make_unique<SourceCatalog>(engineAccess(&StudioStatus::sourcesChanged), std::move(listing));

  std::shared_ptr<PersonSegmenter> segmenter;
  std::shared_ptr<FaceDetector> faces;
  if (deps_.loadVisionModels) {
    segmenter = makePersonSegmenter();
    faces = makeFaceDetector();
  }
  LiveCapture::Wiring w;
  w.frames = &frames_;
  w.sources = sources_.get();
  w.access = deps_.access;
  w.watchDevices = deps_.watchDevices;
  w.setRunning = [this](bool running) {
    if (assign(status_.sourcesRunning_, running)) announce(&StudioStatus::sourcesChanged);
  };
  w.publishMicLevel = [this](float level) {
    // The engine's signal carries it on to the status' (StudioEngine.cpp).
    if (assign(status_.micLevel_, level)) emit micLevelChanged(level);
  };
  w.streamOutput = [this] { return outputs_.output(ProgramOutputName::stream); };
  capture_ = std::make_unique<LiveCapture>(
      engineAccess(&StudioStatus::captureChanged), std::move(w), std::make_unique<ScreenSource>(deps_.makeGrabber),
      std::make_unique<CameraSource>(deps_.cameraDiscovery, std::move(segmenter), std::move(faces)),
      deps_.audioBackend ? std::make_unique<MicrophoneSource>(deps_.audioBackend)
                         : std::make_unique<MicrophoneSource>());
}

void StudioEngine::resetPositions(bool camera, bool screen) {
  StudioSettings copy = settings_;
  if (camera) copy.cameraShiftX = copy.cameraShiftY = 0;
  if (screen) copy.screenShiftX = copy.screenShiftY = 0;
  setSettings(std::move(copy));
}

}  // namespace qv
