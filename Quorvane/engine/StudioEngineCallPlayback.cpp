// Playing a movie file into the call: the render tick shows the file's pictures
// as the whole stage until it ends or is stopped, then the live program returns.

#include "engine/StudioEngine.h"

#include "capture/PulseAudioBackend.h"
#include "capture/PulseSoundOutput.h"
#include "compositor/Compositor.h"
#include "engine/EngineRenderSide.h"
#include "media/PlaybackSource.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"

namespace qv {

std::shared_ptr<SoundOutput> StudioEngine::soundOutput() {
  if (!soundOutput_) {
    std::shared_ptr<AudioBackend> backend = deps_.audioBackend ? deps_.audioBackend : sharedAudioBackend();
    soundOutput_ = std::make_shared<PulseSoundOutput>(std::dynamic_pointer_cast<PulseAudioBackend>(backend));
  }
  return soundOutput_;
}

void StudioEngine::playIntoCall(const QString& path) {
  if (!playbackRelease_) playbackRelease_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.playback"));
  auto source = std::make_shared<PlaybackSource>(path, soundOutput());
  const PlaybackSource* identity = source.get();
  source->setOnFinish([this, identity](const std::optional<QString>& failure) { playbackFinished(identity, failure); });
  renderQueue_->async([this, source] {
    releasePlayback();
    render_->rPlayback = source;
    source->start();
  });
  playingSource_ = identity;
  playingIntoCall_ = path;
  emit changed();
  const bool streamActive = streamState_.kind == StreamState::Kind::connecting || streamState_.isLive();
  if (!virtualCameraOn_ && !streamActive) {
    setVirtualCameraOn(true);
    virtualCameraChanged(false);
  }
}

void StudioEngine::stopPlayingIntoCall() {
  renderQueue_->async([this] { releasePlayback(); });
  playingSource_ = nullptr;
  if (!playingIntoCall_) return;
  playingIntoCall_.reset();
  emit changed();
}

void StudioEngine::playbackFinished(const PlaybackSource* source, const std::optional<QString>& failure) {
  // A file replaced or stopped before its end was heard of no longer decides.
  if (source != playingSource_) return;
  if (failure) setErrorMessage(localized(QStringLiteral("Couldn't play the file: ")) + *failure);
  stopPlayingIntoCall();
}

void StudioEngine::releasePlayback() {
  if (!render_->rPlayback) return;
  std::shared_ptr<PlaybackSource> old = std::move(render_->rPlayback);
  old->stop();
  playbackRelease_->async([old = std::move(old)] {});
}

std::optional<PixelBuffer> StudioEngine::playbackFrame(PlaybackSource& source, const StudioSettings& settings) {
  StudioSettings plain = settings;
  plain.screenShadow = false;
  plain.screenCornerRadius = 0;
  plain.showCursor = false;
  plain.logoPath.reset();
  const Size size = plain.outputSize();

  CompositeInputs in;
  in.frame.screen = Rect{0, 0, size.width, size.height};
  in.frame.screenOpacity = 1;
  in.screen = source.currentFrame();
  in.cameraBlend = 1;
  in.visibleRect = Rect{0, 0, 1, 1};
  in.overlays.keystrokeOpacity = 1;
  in.overlays.timerStyle = TimerSettings{};
  in.anim.spotlight = 1;
  in.settings = std::move(plain);
  return compositor_->compose(in, size.width, size.height);
}

}  // namespace qv
