#pragma once
// Draws every frame of a built composition exactly: the take time of a
// composition time comes from its segment's instruction, the screen and camera
// pictures from the source movies through the tracks' edits (the held first
// picture of a late movie included), the person mask from a segmenter of its
// own when the edit removes or blurs the camera's background, and the frame
// from the same compositor the studio uses, with exact pictures and video
// overlay frames.
//
// Requests run one at a time, in the order they arrive, on the queue
// "digital.orvel.Quorvane.editor.compositor"; the compositor, its caches, the
// movie readers and the segmenter are only touched there.

#include "capture/VisionModels.h"
#include "compositor/Compositor.h"
#include "editor/Composition.h"
#include "editor/EditorError.h"
#include "editor/SourceFrames.h"
#include "platform/SerialQueue.h"

#include <functional>
#include <map>
#include <memory>
#include <variant>

namespace qv {

using FrameResult = std::variant<PixelBuffer, EditorError>;

class EditorCompositor {
 public:
  static constexpr const char* queueLabel = "digital.orvel.Quorvane.editor.compositor";

  // The segmenter is made (makePersonSegmenter) on the queue the first time a
  // mask is wanted; without installed models there are no masks.
  explicit EditorCompositor(BuiltComposition built);
  ~EditorCompositor();

  EditorCompositor(const EditorCompositor&) = delete;
  EditorCompositor& operator=(const EditorCompositor&) = delete;

  // Queues the frame at composition second `time`; `finished` runs on the
  // compositor's queue with the frame or error 40 (no instruction covers the
  // time, or no buffer could be had).
  void request(double time, std::function<void(FrameResult)> finished);
  // The same, waiting for the answer (never on the compositor's queue).
  FrameResult render(double time);
  // Frames requested after this are drawn with `video` (a change that only
  // alters the drawing); the tracks and their readers stay.
  void setVideoComposition(VideoComposition video);

  // What went into the last frame, for checking it: its take time and the
  // source pictures. Read only between requests.
  struct LastFrame {
    double takeTime = 0;
    std::optional<PixelBuffer> screen;
    std::optional<PixelBuffer> camera;
    std::optional<PixelBuffer> mask;
  };
  const LastFrame& lastFrame() const { return last_; }
  // How many frames were segmented so far.
  int segmentations() const { return segmentations_; }
  // How often the movie readers had to seek (backward or long jumps) so far.
  int seeks() const;

 private:
  FrameResult renderOnQueue(double time);
  std::optional<PixelBuffer> sourceFrame(std::optional<int32_t> trackID, Ticks at);
  std::optional<PixelBuffer> maskFor(const std::optional<PixelBuffer>& camera, const StudioSettings& settings);

  BuiltComposition built_;
  std::unique_ptr<PersonSegmenter> segmenter_;
  bool segmenterMade_ = false;
  std::map<int32_t, std::unique_ptr<SourceFrames>> readers_;
  Compositor compositor_;
  LastFrame last_;
  int segmentations_ = 0;
  SerialQueue queue_;  // last: stops before the rest goes
};

}  // namespace qv
