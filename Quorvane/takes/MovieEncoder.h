#pragma once
// One movie of a take, encoded on its own thread: a bounded queue of pictures
// and sound in front of a MovieWriter. Pushing never waits: a full queue drops
// what was pushed and counts it, so the render tick and the capture queues
// never stall behind an encoder.
//
// Threads: the writer is opened, fed and finished on the encoder's own thread
// (x265 takes a while to start, and that wait belongs there). That thread runs
// `niceSteps` nice levels below the thread that made the encoder, and so do the
// codec's own threads, which inherit it when the codec opens there: when the
// machine is short of CPU the live program (render tick, preview, stream) keeps
// its time and the recording, which has queue slack, waits. `push…` from any
// thread; `waitUntilOpened` and `finish` from one thread (`finish` joins the
// encoder's thread).

#include "imaging/PixelBuffer.h"
#include "media/MovieWriter.h"
#include "takes/PictureAllowance.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace qv {

class MovieEncoder {
 public:
  // Runs first on the encoder's thread; nothing (with the reason) when the
  // movie can't be made.
  using Opener = std::function<std::unique_ptr<MovieWriter>(QString* error)>;

  struct Limits {
    // Pictures waiting, a third of a second at 30 fps: enough to ride out the
    // encoder's start (x265 takes a moment) and a slow frame now and then.
    size_t frames = 10;
    size_t audioBuffers = 256;  // sound buffers waiting, a few seconds
    // While the movie is still being opened (x265 can take most of a second on
    // a busy machine), and then until the encoder has caught up, pictures may
    // wait up to this many bytes, so the first second of a screen or camera
    // movie isn't lost to the encoder's start.
    size_t openingBytes = size_t(192) << 20;
  };

  struct Outcome {
    bool opened = false;           // the movie was made
    std::optional<QString> error;  // why opening, writing or finishing failed
    int64_t framesWritten = 0;
  };

  // How far below the maker the encoder's threads are scheduled, in Linux nice
  // levels. Ten kept every tick, but with other programs busy it starved the
  // movies, which then ended seconds short when the process was killed (x265
  // lowers its pool by ten more by itself); five keeps them up, and the quick
  // presets and few threads of the take's movies leave the ticks their turn.
  static constexpr int niceSteps = 5;

  MovieEncoder(QString threadName, Opener open, Limits limits);
  // Finishes the movie when `finish` wasn't called.
  ~MovieEncoder();

  MovieEncoder(const MovieEncoder&) = delete;
  MovieEncoder& operator=(const MovieEncoder&) = delete;

  // Times in nanoseconds from the movie's start. False when the item was not
  // taken: the queue is full (counted as dropped), the movie failed or could not
  // be made, or it is finishing.
  bool pushVideo(PixelBuffer frame, int64_t timeNanos);
  bool pushAudio(size_t track, std::vector<float> interleaved, size_t frames, int64_t timeNanos);

  // Waits until the movie is made (true) or couldn't be (false, with the reason).
  bool waitUntilOpened(QString* error);
  // True once opening the movie failed; the encoder takes nothing more.
  bool openFailed() const { return openFailed_.load(); }
  // True once opening, encoding or writing failed.
  bool hasFailed() const { return failed_.load(); }

  // Encodes what is queued, closes the movie and joins the encoder's thread.
  // Later calls return the same outcome.
  Outcome finish();

  int64_t droppedFrames() const { return droppedFrames_.load(); }
  int64_t droppedAudio() const { return droppedAudio_.load(); }

 private:
  struct Item {
    bool video = true;
    PixelBuffer frame;
    size_t track = 0;
    std::vector<float> samples;
    size_t frames = 0;
    int64_t timeNanos = 0;
  };

  void run(Opener open);
  bool enqueue(Item item);
  void deliver(MovieWriter& writer, Item& item);
  void fail(const QString& why);
  void settleOpen();

  const Limits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable openSettledWake_;
  std::deque<Item> items_;
  size_t queuedFrames_ = 0;
  size_t queuedAudio_ = 0;
  PictureAllowance pictures_;  // guarded by mutex_; `opened` once the movie is made
  bool stopping_ = false;
  bool openSettled_ = false;  // guarded by mutex_; the open succeeded or failed
  std::optional<QString> error_;  // guarded by mutex_
  std::thread worker_;
  std::optional<Outcome> outcome_;  // the finishing thread's only

  // The worker's own.
  int64_t lastVideoTime_ = INT64_MIN;
  int64_t written_ = 0;

  std::atomic<bool> openFailed_{false};
  std::atomic<bool> failed_{false};
  std::atomic<int64_t> droppedFrames_{0};
  std::atomic<int64_t> droppedAudio_{0};
};

}  // namespace qv
