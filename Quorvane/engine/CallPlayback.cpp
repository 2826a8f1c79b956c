/*
 * Plays one file at a time on the engine's render side and composes its picture for output. play
 * and stop hand the change of rPlayback over through onRender, while source_ and playing_ record
 * here what should be playing. source_ is only compared, never dereferenced, which is how finished
 * recognises the current source.
 */
#include "engine/CallPlayback.h"

#include "capture/PulseAudioBackend.h"
#include "capture/PulseSoundOutput.h"
#include "compositor/Compositor.h"
#include "engine/EngineRenderSide.h"
#include "media/PlaybackSource.h"
#include "platform/Localization.h"
#include "platform/SerialQueue.h"

namespace qv {

CallPlayback::CallPlayback(EngineAccess engine, Compositor& compositor, std::shared_ptr<AudioBackend> audio,
                           std::function<void()> showOnCall)
    : engine_(std::move(engine)), compositor_(compositor), showOnCall_(std::move(showOnCall)) {
  if (!audio) audio = sharedAudioBackend();
  soundOutput_ = std::make_shared<PulseSoundOutput>(std::dynamic_pointer_cast<PulseAudioBackend>(audio));
}

CallPlayback::~CallPlayback() = default;

void CallPlayback::play(const QString& path) {
  // release needs this queue as soon as there is a source to let go, so it exists before the first
  // one is handed over.
  if (!release_) release_ = std::make_unique<SerialQueue>(QStringLiteral("digital.orvel.Quorvane.playback"));
  auto source = std::make_shared<PlaybackSource>(path, soundOutput_);
  const PlaybackSource* identity = source.get();
  // Captures the bare address: a shared pointer held by the source's own callback would keep the
  // source alive.
  source->setOnFinish([this, identity](const std::optional<QString>& failure) { finished(identity, failure); });
  engine_.onRender([this, source](EngineRenderSide& render) {
    // The previous source is stopped before the new one starts.
    release(render.rPlayback);
    render.rPlayback = source;
    source->start();
  });
  source_ = identity;
  playing_ = path;
  engine_.changed();
  showOnCall_();
}

void CallPlayback::stop() {
  engine_.onRender([this](EngineRenderSide& render) { release(render.rPlayback); });
  source_ = nullptr;
  if (!playing_) return;
  playing_.reset();
  engine_.changed();
}

void CallPlayback::finished(const PlaybackSource* source, const std::optional<QString>& failure) {
  // A file replaced or stopped before its end was heard of no longer decides.
  if (source != source_) return;
  if (failure) engine_.showError(localized(QStringLiteral("Couldn't play the file: ")) + *failure);
  stop();
}

void CallPlayback::release(std::shared_ptr<PlaybackSource>& onStage) {
  if (!onStage) return;
  std::shared_ptr<PlaybackSource> old = std::move(onStage);
  old->stop();
  // Moving the pointer into the empty job drops this reference on the queue, so if it is the last
  // one, the source is destroyed there and not on the render side.
  release_->async([old = std::move(old)] {});
}

std::optional<PixelBuffer> CallPlayback::frame(PlaybackSource& source, const StudioSettings& settings) {
  // Works on a copy, so the caller's settings keep their shadow, corners, cursor and logo while
  // the file is shown plain and fills the output.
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
  return compositor_.compose(in, size.width, size.height);
}

}  // namespace qv
