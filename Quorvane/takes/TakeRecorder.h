#pragma once
// Records one take into its folder: the composed program with the microphone
// and system audio ("program.mov"), the raw screen and camera pictures
// ("screen.mov", "camera.mov") and the event log, kept in an append-only side
// file while recording and written as "events.json", then "take.json", when the
// take finishes. Every sample and event is stamped with take time through the
// recorder's own take clock, so paused spans are cut out of movies and log alike.
//
// Threads: created, started, paused, resumed and finished from the main thread;
// program frames and cursor and zoom events from the render queue; screen,
// camera, microphone and system-audio samples from their capture queues; events
// from the main thread and the render queue. Nothing here waits for an encoder:
// each movie encodes on its own thread behind a bounded queue, and what doesn't
// fit is dropped and counted; drops that keep coming thin the raw movies
// (MovieThinning), so the machine's time goes to the program movie. The
// recorder's lock guards the take clock, the event list and the movies; it is
// never held while a frame is fitted.

#include "model/StageLayout.h"
#include "model/StudioSettings.h"
#include "platform/AppError.h"
#include "takes/FrameFitter.h"
#include "takes/MovieThinning.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"
#include "takes/TimeMapper.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

class EventJournal;
class MovieEncoder;

// What finishing a take gave.
struct TakeFinish {
  TakeManifest manifest;
  // "take.json" is on disk: only then may the take be listed and published.
  bool manifestWritten = false;
  // "Couldn't finish the take: " and the reasons, when a movie failed while
  // recording or finishing, or a JSON file could not be written.
  std::optional<QString> failure;
  // Which raw movies kept only every other picture, and from when.
  MovieThinning thinning;
};

class TakeRecorder {
 public:
  // Creates the take folder (and missing parents) and opens the program movie.
  // Nothing, with the error, when either fails.
  static std::unique_ptr<TakeRecorder> create(const QString& folder, const StudioSettings& settings, AppError* error);
  // Waits for a finish under way; a take never finished keeps its movies (closed
  // as far as they got) and its side file, and gets no JSON files.
  ~TakeRecorder();

  TakeRecorder(const TakeRecorder&) = delete;
  TakeRecorder& operator=(const TakeRecorder&) = delete;

  // Before the start. A side that is 0, negative or not finite counts as not
  // known: both are then left out of the manifest.
  void setScreenPointSize(double width, double height);
  void setCursorDrawnByApp(bool drawn);

  // Starts the take clock at `hostTime` and logs the start event (scene and
  // params at t = 0). Only the first call counts.
  void start(int64_t hostTime, StageScene scene, const LayoutParams& params);

  // Raw frames with their capture time. The first one after the start makes the
  // movie at its size (odd sides brought up to even); later frames of another
  // size are fitted into it over black.
  void appendScreen(const PixelBuffer& frame, int64_t hostTime);
  void appendCamera(const PixelBuffer& frame, int64_t hostTime);

  // Interleaved float sound at 48 kHz whose first frame was captured at
  // `hostTime`; mixed to the track's channel count (mono microphone, stereo
  // system audio). Another rate is dropped and counted.
  void appendMicrophone(const float* interleaved, size_t frames, int channels, int sampleRate, int64_t hostTime);
  void appendSystemAudio(const float* interleaved, size_t frames, int channels, int sampleRate, int64_t hostTime);

  // A composed frame with the render tick's host time; dropped unless its take
  // time is later than the last program frame's. A frame of another size than
  // the program movie is fitted into it.
  void appendProgram(const PixelBuffer& frame, int64_t hostTime);

  // Stamps the event with the take time of `hostTime`; dropped before the
  // start, inside a pause, for a time that doesn't map and after the finish.
  void log(TakeEvent::Kind kind, int64_t hostTime, std::optional<StageScene> scene = std::nullopt,
           std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
           std::optional<double> zoom = std::nullopt, const TakeEventExtras& extras = {});

  // A "pause" event at the pause point, once per pause; a "resume" event at the
  // same take time when it ends.
  void pause(int64_t hostTime);
  void resume(int64_t hostTime);

  // True once a movie that was made, or the event side file, could not be
  // written (a full disk, a failing encoder): the take should stop at once.
  // What was written so far stays.
  bool hasFailed() const;

  // A copy of the take clock, read under the lock.
  TimeMapper mapper() const;

  // Which raw movies keep only every other picture since the take fell
  // behind, and from when (see MovieThinning for the order).
  MovieThinning thinning() const;

  // Stops taking anything, finishes the movies in order (program, screen,
  // camera), writes "events.json" (then removes the side file) and "take.json".
  // The work runs on the recorder's own finishing thread, which also makes the
  // result ready; every call returns the same future. `hostTime` ends the take.
  std::shared_future<TakeFinish> finish(int64_t hostTime);
  // True once the finish has completed; false after `timeout`, or when the
  // take is not being finished.
  bool waitUntilFinished(std::chrono::milliseconds timeout) const;

  struct Drops {
    int64_t programFrames = 0;
    int64_t screenFrames = 0;
    int64_t cameraFrames = 0;
    int64_t audioBuffers = 0;
  };
  // What was dropped because an encoder's queue was full or a frame couldn't
  // be fitted or placed on the movie's timeline.
  Drops dropped() const;

  const QString& folder() const { return folder_; }
  // The program movie's size in pixels.
  int programWidth() const { return programWidth_; }
  int programHeight() const { return programHeight_; }

 private:
  struct SourceMovie;

  TakeRecorder(QString folder, const StudioSettings& settings);
  void appendSource(SourceMovie& movie, const PixelBuffer& frame, int64_t hostTime);
  void appendAudio(size_t track, int trackChannels, const float* interleaved, size_t frames, int channels,
                   int sampleRate, int64_t hostTime);
  void record(TakeEvent event);  // under lock_
  TakeFinish finishWork(double duration, std::vector<TakeEvent> events);
  // The manifest of this take with the given duration and movies; under lock_.
  TakeManifest manifest(double duration, bool hasScreen, bool hasCamera) const;
  // Repeats a still source's last picture into its movie (under lock_).
  void holdStillSource(SourceMovie& movie, int64_t takeTime);
  // Hands a picture to a movie; one its full queue refused counts towards
  // thinning the raw movies (under lock_).
  bool push(MovieEncoder& encoder, PixelBuffer picture, int64_t takeTime);

  const QString folder_;
  const StudioSettings settings_;
  const QDateTime createdAt_;
  int programWidth_ = 0;
  int programHeight_ = 0;
  bool hasSystemAudio_ = false;

  mutable std::mutex lock_;
  TimeMapper mapper_;
  std::vector<TakeEvent> events_;
  bool started_ = false;
  bool finished_ = false;
  int64_t lastProgramTime_ = INT64_MIN;
  std::shared_ptr<MovieEncoder> program_;
  std::unique_ptr<SourceMovie> screen_;
  std::unique_ptr<SourceMovie> camera_;
  std::unique_ptr<EventJournal> journal_;
  std::optional<Size> screenPointSize_;
  MovieThinning thinning_;
  bool cursorDrawnByApp_ = true;
  std::shared_future<TakeFinish> finishResult_;

  FrameFitter fitter_;
  std::atomic<int64_t> droppedProgram_{0};
  std::atomic<int64_t> droppedScreen_{0};
  std::atomic<int64_t> droppedCamera_{0};
  std::atomic<int64_t> droppedAudio_{0};

  std::thread finishing_;
};

}  // namespace qv
