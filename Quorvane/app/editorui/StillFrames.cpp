#include "app/editorui/StillFrames.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "editor/EditorModel.h"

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
    sink_->present({});
    return;
  }
  if (builtFor_ && *builtFor_ == *doc && builtFolder_ == take->folder) return;
  // Another take's compositor never draws for this one, even while it builds.
  if (builtFolder_ != take->folder) compositor_.reset();
  builtFor_ = *doc;
  builtFolder_ = take->folder;
  const uint64_t generation = nextGeneration();
  QPointer<StillFrames> self(this);
  pool_.start([self, generation, take = *take, doc = *doc] {
    CompositionResult result = buildComposition(take, doc);
    std::shared_ptr<EditorCompositor> compositor;
    double end = 0;
    if (auto* composition = std::get_if<BuiltComposition>(&result)) {
      end = secondsOf(composition->videoEnd);
      compositor = std::make_shared<EditorCompositor>(std::move(*composition));
    }
    QMetaObject::invokeMethod(
        qApp, [self, generation, compositor, end] {
          if (self) self->built(generation, compositor, end);
        },
        Qt::QueuedConnection);
  });
}

uint64_t StillFrames::nextGeneration() {
  live_->store(++generation_);
  return generation_;
}

void StillFrames::built(uint64_t generation, std::shared_ptr<EditorCompositor> compositor, double videoEnd) {
  if (generation != generation_) return;
  compositor_ = std::move(compositor);
  videoEnd_ = videoEnd;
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
