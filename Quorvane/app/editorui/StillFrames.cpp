#include "app/editorui/StillFrames.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"
#include "editor/EditorPlayback.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace qv {

StillFrames::StillFrames(EditorModel& model, std::shared_ptr<PlayerSurface::FrameSink> sink, QObject* parent)
    : QObject(parent), model_(model), sink_(std::move(sink)) {
  pool_.setMaxThreadCount(1);
  connect(&model_, &EditorModel::docChanged, this, &StillFrames::documentChanged);
  connect(&model_, &EditorModel::stateChanged, this, &StillFrames::playheadMoved);
  documentChanged();
}

StillFrames::~StillFrames() {
  nextGeneration();
  pool_.waitForDone();
}

void StillFrames::documentChanged() {
  const auto& take = model_.take();
  const auto& doc = model_.doc();
  if (!take || !doc) {
    nextGeneration();
    builtFor_.reset();
    compositor_.reset();
    composition_.reset();
    sink_->present({});
    return;
  }
  if (builtFor_ && *builtFor_ == *doc && builtFolder_ == take->folder) return;
  // A change of the drawing only (a style, a backdrop, a layout) goes to the
  // compositor at once, ahead of the next frame asked of it.
  if (composition_ && compositor_ && builtFolder_ == take->folder && drawnFor_ == generation_ &&
      !needsFullRebuild(*builtFor_, *doc)) {
    builtFor_ = *doc;
    drawnFor_ = nextGeneration();
    compositor_->setVideoComposition(videoCompositionFor(*composition_, *take, *doc));
    inFlight_ = false;
    presentedAt_.reset();
    playheadMoved();
    return;
  }
  // Another take's compositor never draws for this one, even while it builds.
  if (builtFolder_ != take->folder) {
    compositor_.reset();
    composition_.reset();
  }
  builtFor_ = *doc;
  builtFolder_ = take->folder;
  const uint64_t generation = nextGeneration();
  QPointer<StillFrames> self(this);
  pool_.start([self, generation, live = live_, take = *take, doc = *doc] {
    // A newer document came while this one waited: only the newest is built.
    if (live->load() != generation) return;
    CompositionResult result = buildComposition(take, doc);
    std::shared_ptr<const BuiltComposition> composition;
    std::shared_ptr<EditorCompositor> compositor;
    if (auto* built = std::get_if<BuiltComposition>(&result)) {
      composition = std::make_shared<const BuiltComposition>(*built);
      compositor = std::make_shared<EditorCompositor>(std::move(*built));
    }
    QMetaObject::invokeMethod(
        qApp, [self, generation, composition, compositor] {
          if (self) self->built(generation, composition, compositor);
        },
        Qt::QueuedConnection);
  });
}

uint64_t StillFrames::nextGeneration() {
  live_->store(++generation_);
  return generation_;
}

void StillFrames::built(uint64_t generation, std::shared_ptr<const BuiltComposition> composition,
                        std::shared_ptr<EditorCompositor> compositor) {
  if (generation != generation_) return;
  composition_ = std::move(composition);
  compositor_ = std::move(compositor);
  videoEnd_ = composition_ ? secondsOf(composition_->videoEnd) : 0;
  drawnFor_ = generation;
  inFlight_ = false;
  if (!compositor_) {
    sink_->present({});
    return;
  }
  presentedAt_.reset();
  playheadMoved();
}

void StillFrames::playheadMoved() {
  // While the take plays the player draws; a pause brings the exact frame back.
  if (model_.isPlaying()) {
    resumed_ = true;
    return;
  }
  if (!compositor_) {
    // Paused after playing with nothing to draw (the take couldn't be built):
    // the player's last frame goes.
    if (std::exchange(resumed_, false)) sink_->present({});
    return;
  }
  if (!model_.doc()) return;
  // While the newest document builds, the compositor of an older one draws
  // nothing: its picture could land after the new one's.
  if (drawnFor_ != generation_) return;
  requestFrame();
}

void StillFrames::requestFrame() {
  // The last frame starts one tick before the end: no instruction covers the end itself.
  const double at = std::clamp(editedTime(*model_.doc(), model_.playhead()), 0.0,
                               std::max(videoEnd_ - 1.0 / ticksPerSecond, 0.0));
  if (presentedAt_ == at && !inFlight_ && !resumed_) return;
  resumed_ = false;
  wanted_ = at;
  if (inFlight_) return;
  inFlight_ = true;
  wanted_.reset();
  const uint64_t generation = generation_;
  QPointer<StillFrames> self(this);
  compositor_->request(at, [self, generation, at, sink = sink_, live = live_](FrameResult result) {
    // The compositor's queue: the sink takes frames from any thread.
    if (generation == live->load())
      if (auto* frame = std::get_if<PixelBuffer>(&result)) sink->present(std::move(*frame));
    QMetaObject::invokeMethod(
        qApp, [self, generation, at] {
          if (self) self->frameDone(generation, at);
        },
        Qt::QueuedConnection);
  });
}

void StillFrames::frameDone(uint64_t generation, double at) {
  if (generation != generation_) return;
  inFlight_ = false;
  presentedAt_ = at;
  ++presentedCount_;
  emit framePresented();
  if (wanted_ && *wanted_ != at) requestFrame();
}

}  // namespace qv
