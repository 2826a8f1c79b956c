#include "app/editorui/StillFrames.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditorPlayback.h"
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
    building_.reset();
    newerWaits_ = false;
    built_.reset();
    letGoOfCompositor();
    sink_->present({});
    return;
  }
  const std::optional<EditDocument>& newest = building_ ? building_ : builtFor_;
  if (newest && *newest == *doc && builtFolder_ == take->folder) return;
  if (building_) {
    newerWaits_ = true;
    return;
  }
  startBuild();
}

namespace {

// Whether the pictures of `a` and `b` are the same: they differ in volumes only.
bool samePictures(const EditDocument& a, EditDocument b) {
  b.micVolume = a.micVolume;
  b.systemVolume = a.systemVolume;
  b.audioClips = a.audioClips;
  return a == b;
}

}  // namespace

void StillFrames::startBuild() {
  const TakeBundle& take = *model_.take();
  const EditDocument& doc = *model_.doc();
  // Another take's compositor never draws for this one, even while it builds.
  if (builtFolder_ != take.folder) {
    letGoOfCompositor();
    built_.reset();
    builtFor_.reset();
    builtFolder_ = take.folder;
  }
  if (builtFor_ && *builtFor_ == doc) return;
  const bool sameTracks = built_ && compositor_ && builtFor_ && rebuildKindFor(*builtFor_, doc) != RebuildKind::composition;
  if (sameTracks && samePictures(*builtFor_, doc)) {
    builtFor_ = doc;  // a volume: the picture stays as it is
    return;
  }
  building_ = doc;
  ++(sameTracks ? redrawsMade_ : compositionsBuilt_);
  const uint64_t generation = nextGeneration();
  QPointer<StillFrames> self(this);
  pool_.start([self, generation, take, doc, base = sameTracks ? built_ : nullptr] {
    std::shared_ptr<const BuiltComposition> built;
    std::shared_ptr<EditorCompositor> compositor;
    if (base) {
      built = redrawnComposition(*base, take, doc);  // the compositor there takes the new drawing
    } else if (CompositionResult result = buildComposition(take, doc, TakeParts::pictures);
               auto* composition = std::get_if<BuiltComposition>(&result)) {
      built = std::make_shared<const BuiltComposition>(std::move(*composition));
      compositor = std::make_shared<EditorCompositor>(*built);
    }
    QMetaObject::invokeMethod(
        qApp, [self, generation, built, compositor] {
          if (self) self->built(generation, built, compositor);
        },
        Qt::QueuedConnection);
  });
}

// An old compositor finishes the frame it decodes before it goes: never on
// the main thread.
void StillFrames::letGoOfCompositor(std::shared_ptr<EditorCompositor> next) {
  std::shared_ptr<EditorCompositor> old = std::exchange(compositor_, std::move(next));
  if (old) pool_.start([old = std::move(old)]() mutable { old.reset(); });
}

uint64_t StillFrames::nextGeneration() {
  live_->store(++generation_);
  return generation_;
}

void StillFrames::built(uint64_t generation, std::shared_ptr<const BuiltComposition> composition,
                        std::shared_ptr<EditorCompositor> compositor) {
  if (generation != generation_ || !building_) return;
  builtFor_ = std::move(building_);
  building_.reset();
  if (!composition) {
    built_.reset();
    letGoOfCompositor();
  } else {
    built_ = composition;
    // The movies stay open where they stood, near the playhead.
    if (compositor && compositor_) compositor->inherit(compositor_->handOverReaders());
    if (compositor)
      letGoOfCompositor(std::move(compositor));
    else if (compositor_)
      compositor_->setVideoComposition(composition->video);
    videoEnd_ = secondsOf(composition->videoEnd);
  }
  inFlight_ = false;
  // A newer document waited: only its picture is shown.
  if (std::exchange(newerWaits_, false) && model_.take() && model_.doc()) {
    startBuild();
    if (building_) return;
  }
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
