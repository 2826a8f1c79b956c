#include "editor/EditorCompositor.h"

#include "media/ExactPictures.h"

#include <algorithm>
#include <cmath>
#include <future>

namespace qv {

namespace {

EditorError noFrame() { return EditorError::app(40, QString()); }

const StageInstruction* instructionAt(const VideoComposition& video, Ticks at) {
  for (const StageInstruction& i : video.instructions)
    if (i.start <= at && at < i.end) return &i;
  return nullptr;
}

// The source second of composition tick `at` inside edit `e` (a stretched
// edit plays its piece slower).
double sourceTimeIn(const TrackEdit& e, Ticks at) {
  const double into = double(at - e.destStart) * double(e.sourceDuration) / double(e.destDuration);
  return e.sourceStart + into / ticksPerSecond;
}

// The source second that a track plays at composition tick `at`, through the
// edit covering it. A take's screen and camera movies stop a few milliseconds
// apart: a track that ended less than `hold` before `at` still shows its last
// picture, so the composition's last frame keeps both.
std::optional<double> sourceTimeAt(const CompositionTrack& track, Ticks at, Ticks hold) {
  const TrackEdit* ended = nullptr;  // the edit that ended last before `at`
  for (const TrackEdit& e : track.edits) {
    const Ticks end = e.destStart + e.destDuration;
    if (at >= e.destStart && at < end) return sourceTimeIn(e, at);
    if (end <= at && e.destDuration > 0 && (!ended || end > ended->destStart + ended->destDuration)) ended = &e;
  }
  if (!ended || at - (ended->destStart + ended->destDuration) >= hold) return std::nullopt;
  return sourceTimeIn(*ended, ended->destStart + ended->destDuration - 1);
}

}  // namespace

EditorCompositor::EditorCompositor(BuiltComposition built, int workers)
    : built_(std::move(built)),
      compositor_(std::make_shared<ExactPictures>()),
      workers_(workers > 0 ? std::make_unique<ComposeWorkers>(workers) : nullptr),
      cameraQueue_(QStringLiteral("editor.camera")),
      queue_(QString::fromLatin1(queueLabel)) {}

EditorCompositor::~EditorCompositor() = default;

int EditorCompositor::seeks() const {
  int total = 0;
  for (const auto& [id, reader] : readers_) total += reader->seeks();
  return total;
}

void EditorCompositor::request(double time, std::function<void(FrameResult)> finished, std::function<bool()> wanted) {
  queue_.async([this, time, finished = std::move(finished), wanted = std::move(wanted)] {
    if (wanted && !wanted()) return finished(noFrame());
    takeOnQueue(time, finished);
  });
}

FrameResult EditorCompositor::render(double time) {
  std::promise<FrameResult> answer;
  request(time, [&answer](FrameResult result) { answer.set_value(std::move(result)); });
  return answer.get_future().get();
}

void EditorCompositor::setVideoComposition(VideoComposition video) {
  queue_.async([this, video = std::move(video)]() mutable { built_.video = std::move(video); });
}

SourceFrames* EditorCompositor::reader(std::optional<int32_t> trackID, Ticks at, double* sourceTime) {
  if (!trackID) return nullptr;
  const CompositionTrack* track = built_.track(*trackID);
  if (!track) return nullptr;
  // Up to one frame of the composition.
  const int rate = std::max(built_.video.frameRate, 1);
  const Ticks hold = (ticksPerSecond + rate - 1) / rate;
  const auto time = sourceTimeAt(*track, at, hold);
  if (!time) return nullptr;  // no media there: no picture, the frame is still drawn
  auto& reader = readers_[*trackID];
  if (!reader) reader = inherited(track->source);
  if (!reader) {
    reader = std::make_unique<SourceFrames>(track->source);
    ++readersOpened_;
  }
  *sourceTime = *time;
  return reader.get();
}

std::shared_future<std::shared_ptr<EditorCompositor::Readers>> EditorCompositor::handOverReaders() {
  auto promise = std::make_shared<std::promise<std::shared_ptr<Readers>>>();
  auto readers = promise->get_future().share();
  queue_.async([this, promise] {
    auto given = std::make_shared<Readers>();
    for (auto& [id, reader] : readers_)
      if (reader) given->push_back(std::move(reader));
    readers_.clear();
    promise->set_value(std::move(given));
  });
  return readers;
}

void EditorCompositor::inherit(std::shared_future<std::shared_ptr<Readers>> readers) {
  queue_.async([this, readers = std::move(readers)] { inherited_ = readers; });
}

std::unique_ptr<SourceFrames> EditorCompositor::inherited(const SourceTrack& track) {
  if (inherited_.valid()) {
    // Waits for the previous compositor to finish the frames it had.
    if (const std::shared_ptr<Readers>& given = inherited_.get()) spares_ = std::move(*given);
    inherited_ = {};
  }
  for (auto it = spares_.begin(); it != spares_.end(); ++it)
    if ((*it)->track() == track && (*it)->readsFileOnDisk()) {
      std::unique_ptr<SourceFrames> reader = std::move(*it);
      spares_.erase(it);
      return reader;
    }
  return nullptr;
}

std::optional<PixelBuffer> EditorCompositor::maskFor(const std::optional<PixelBuffer>& camera,
                                                     const StudioSettings& settings) {
  if (!camera || !(settings.removeBackground || settings.blurBackground)) return std::nullopt;
  if (!segmenterMade_) {
    segmenterMade_ = true;
    segmenter_ = makePersonSegmenter();
  }
  if (!segmenter_) return std::nullopt;
  ++segmentations_;
  return segmenter_->segment(*camera, settings.cutoutQuality);  // a failure only drops the mask
}

std::optional<PixelBuffer> EditorCompositor::outputBuffer(Size size) {
  if (!std::isfinite(size.width) || !std::isfinite(size.height) || size.width < 1 || size.height < 1 ||
      size.width > PixelBuffer::maximumSide || size.height > PixelBuffer::maximumSide)
    return std::nullopt;
  if (!outputs_ || outputs_->width() != int(size.width) || outputs_->height() != int(size.height))
    outputs_ = std::make_unique<PixelBufferPool>(int(size.width), int(size.height), PixelFormat::bgra32Premultiplied,
                                                 keptFrames);
  return outputs_->makeBuffer();
}

void EditorCompositor::takeOnQueue(double time, const std::function<void(FrameResult)>& finished) {
  const Ticks at = ticksOf(time);
  const StageInstruction* instruction = instructionAt(built_.video, at);
  if (!instruction || !instruction->evaluator) return finished(noFrame());
  const Size size = built_.video.renderSize;
  last_ = {};
  last_.takeTime = time + instruction->takeOffset;
  // The camera's movie decodes beside the screen's.
  double screenTime = 0, cameraTime = 0;
  SourceFrames* screen = reader(instruction->screenTrackID, at, &screenTime);
  SourceFrames* camera = reader(instruction->cameraTrackID, at, &cameraTime);
  std::promise<std::optional<PixelBuffer>> cameraFrame;
  if (camera) cameraQueue_.async([&] { cameraFrame.set_value(camera->frameAt(cameraTime)); });
  if (screen) last_.screen = screen->frameAt(screenTime);
  if (camera) last_.camera = cameraFrame.get_future().get();
  last_.mask = maskFor(last_.camera, instruction->evaluator->doc().settings);
  std::optional<PixelBuffer> target = outputBuffer(size);
  if (!target) return finished(noFrame());
  // The inputs draw video overlays from the evaluator's readers: the job keeps
  // the evaluator, which a new composition may replace before the job runs.
  auto draw = [evaluator = instruction->evaluator,
               inputs = instruction->evaluator->inputs(last_.takeTime, last_.screen, last_.camera, last_.mask),
               target = std::move(*target), finished](Compositor& compositor) mutable {
    compositor.composeInto(inputs, target);
    finished(std::move(target));
  };
  if (workers_) workers_->post(std::move(draw));
  else draw(compositor_);
}

}  // namespace qv
