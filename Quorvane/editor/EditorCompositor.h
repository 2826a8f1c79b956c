#pragma once
// Draws every frame of a built composition exactly: the take time of a
// composition time comes from its segment's instruction, the screen and camera
// pictures from the source movies through the tracks' edits (the held first
// picture of a late movie included, and the last one of a movie that ended
// less than a frame before), the person mask from a segmenter of its
// own when the edit removes or blurs the camera's background, and the frame
// from the same compositor the studio uses, with exact pictures and video
// overlay frames.
//
// Requests are taken one at a time, in the order they arrive, on the queue
// "digital.orvel.Quorvane.editor.compositor": the movie readers (each source
// movie decoded once, forward; the camera's beside the screen's on a queue of
// its own) and the segmenter are only touched there. The frames are then drawn
// side by side by the compose workers, each with a compositor of its own.

#include "capture/VisionModels.h"
#include "compositor/Compositor.h"
#include "editor/ComposeWorkers.h"
#include "editor/Composition.h"
#include "editor/EditorError.h"
#include "editor/SourceFrames.h"
#include "imaging/PixelBufferPool.h"
#include "platform/SerialQueue.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace qv {

using FrameResult = std::variant<PixelBuffer, EditorError>;

class EditorCompositor {
 public:
  static constexpr const char* queueLabel = "digital.orvel.Quorvane.editor.compositor";

  // The segmenter is made (makePersonSegmenter) on the queue the first time a
  // mask is wanted; without installed models there are no masks. The
  // camera's movie decodes beside the screen's. With `workers`, up to that
  // many frames are drawn at once; without, each is drawn on the queue, one
  // frame after another (the shortest wait for one frame).
  explicit EditorCompositor(BuiltComposition built, int workers = 0);
  ~EditorCompositor();

  EditorCompositor(const EditorCompositor&) = delete;
  EditorCompositor& operator=(const EditorCompositor&) = delete;

  // Queues the frame at composition second `time`; `finished` runs on a
  // compose worker, or on the compositor's queue (without workers, and for
  // error 40: no instruction covers the time, or no buffer could be had). Frames asked for together may
  // finish in any order. A request whose `wanted` (asked on the compositor's
  // queue) says no by the time its turn comes is answered with error 40
  // without reading or drawing anything: the movies decode past it unconverted.
  void request(double time, std::function<void(FrameResult)> finished, std::function<bool()> wanted = {});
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
  // How many movie readers this compositor opened itself (those handed over
  // not counted). Read only between requests.
  int readersOpened() const { return readersOpened_; }

  // The movie readers, standing open near the frames drawn last, go to the
  // next compositor of the same take: it starts where this one stood rather
  // than open, seek and decode up to the frame again. They go once the
  // frames asked for before are done; a frame asked for after opens readers
  // anew. Returns at once; any thread.
  using Readers = std::vector<std::unique_ptr<SourceFrames>>;
  std::shared_future<std::shared_ptr<Readers>> handOverReaders();
  // Takes up the readers another compositor hands over, each for the track
  // it reads (the same track of the same file); call before the first
  // request. Returns at once (the readers are waited for, on the queue, when
  // the first is needed); any thread.
  void inherit(std::shared_future<std::shared_ptr<Readers>> readers);

 private:
  void takeOnQueue(double time, const std::function<void(FrameResult)>& finished);
  SourceFrames* reader(std::optional<int32_t> trackID, Ticks at, double* sourceTime);
  std::unique_ptr<SourceFrames> inherited(const SourceTrack& track);
  std::optional<PixelBuffer> maskFor(const std::optional<PixelBuffer>& camera, const StudioSettings& settings);
  std::optional<PixelBuffer> outputBuffer(Size size);

  // Frames drawn come from one pool, taken on the queue: a frame goes back to
  // it from whichever thread lets go of it last, and the player and the
  // exporter hold up to about this many at once.
  static constexpr int keptFrames = 20;

  BuiltComposition built_;
  std::unique_ptr<PersonSegmenter> segmenter_;
  bool segmenterMade_ = false;
  std::map<int32_t, std::unique_ptr<SourceFrames>> readers_;
  std::shared_future<std::shared_ptr<Readers>> inherited_;  // the queue's; until first needed
  Readers spares_;  // handed over, not yet taken by a track
  int readersOpened_ = 0;
  std::unique_ptr<PixelBufferPool> outputs_;
  LastFrame last_;
  int segmentations_ = 0;
  Compositor compositor_;  // without workers
  std::unique_ptr<ComposeWorkers> workers_;  // after the queues: finishes what they posted
  SerialQueue cameraQueue_;
  SerialQueue queue_;  // last: stops before the rest goes
};

}  // namespace qv
