#include "editor/EditorCompositor.h"

#include "media/ExactPictures.h"

#include <future>

namespace qv {

namespace {

EditorError noFrame() { return EditorError::app(40, QString()); }

const StageInstruction* instructionAt(const VideoComposition& video, Ticks at) {
  for (const StageInstruction& i : video.instructions)
    if (i.start <= at && at < i.end) return &i;
  return nullptr;
}

// The source second that a track plays at composition tick `at`, through the
// edit covering it (a stretched edit plays its piece slower).
std::optional<double> sourceTimeAt(const CompositionTrack& track, Ticks at) {
  for (const TrackEdit& e : track.edits) {
    if (at < e.destStart || at >= e.destStart + e.destDuration) continue;
    const double into = double(at - e.destStart) * double(e.sourceDuration) / double(e.destDuration);
    return e.sourceStart + into / ticksPerSecond;
  }
  return std::nullopt;
}

}  // namespace

EditorCompositor::EditorCompositor(BuiltComposition built)
    : built_(std::move(built)),
      compositor_(std::make_shared<ExactPictures>()),
      queue_(QString::fromLatin1(queueLabel)) {}

EditorCompositor::~EditorCompositor() = default;

int EditorCompositor::seeks() const {
  int total = 0;
  for (const auto& [id, reader] : readers_) total += reader->seeks();
  return total;
}

void EditorCompositor::request(double time, std::function<void(FrameResult)> finished) {
  queue_.async([this, time, finished = std::move(finished)] { finished(renderOnQueue(time)); });
}

FrameResult EditorCompositor::render(double time) {
  std::promise<FrameResult> answer;
  request(time, [&answer](FrameResult result) { answer.set_value(std::move(result)); });
  return answer.get_future().get();
}

void EditorCompositor::setVideoComposition(VideoComposition video) {
  queue_.async([this, video = std::move(video)]() mutable { built_.video = std::move(video); });
}

std::optional<PixelBuffer> EditorCompositor::sourceFrame(std::optional<int32_t> trackID, Ticks at) {
  if (!trackID) return std::nullopt;
  const CompositionTrack* track = built_.track(*trackID);
  if (!track) return std::nullopt;
  const auto sourceTime = sourceTimeAt(*track, at);
  if (!sourceTime) return std::nullopt;  // no media there: no picture, the frame is still drawn
  auto& reader = readers_[*trackID];
  if (!reader) reader = std::make_unique<SourceFrames>(track->source);
  return reader->frameAt(*sourceTime);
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

FrameResult EditorCompositor::renderOnQueue(double time) {
  const Ticks at = ticksOf(time);
  const StageInstruction* instruction = instructionAt(built_.video, at);
  if (!instruction || !instruction->evaluator) return noFrame();
  auto target = compositor_.makeOutputBuffer(built_.video.renderSize.width, built_.video.renderSize.height);
  if (!target) return noFrame();

  last_ = {};
  last_.takeTime = time + instruction->takeOffset;
  last_.screen = sourceFrame(instruction->screenTrackID, at);
  last_.camera = sourceFrame(instruction->cameraTrackID, at);
  last_.mask = maskFor(last_.camera, instruction->evaluator->doc().settings);
  const CompositeInputs inputs = instruction->evaluator->inputs(last_.takeTime, last_.screen, last_.camera, last_.mask);
  compositor_.composeInto(inputs, *target);
  return std::move(*target);
}

}  // namespace qv
