#pragma once
// What follows a take once it stops recording: finishing it in the background
// and publishing it as the last take, the takes an earlier run left unfinished,
// the notice about them, and the request to post a video. Starting, pausing and
// stopping stay with the engine, which owns the recorder's hand-over to the
// feeders and hands a stopped recorder here.
//
// Threads: every call runs on the main thread. A finish is waited for, and
// unfinished takes are recovered, on queues of the control's own; their results
// come back through the wiring's `onMain`. The destructor joins both queues.

#include "engine/SocialPostRequest.h"
#include "takes/TakeFolders.h"
#include "takes/TakeRecorder.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

class SerialQueue;

class TakeControl {
 public:
  // What the control reaches of the engine: the engine's, alive as long as the control.
  struct Wiring {
    // Emits the engine's `changed`. Main thread.
    std::function<void()> changed;
    // Runs `work` on the main thread on a later turn, in order; dropped once
    // the engine is gone. Any thread.
    std::function<void(std::function<void()> work)> onMain;
    // Shows a failure sentence, again even when the same one shows; no signal. Main thread.
    std::function<void(QString)> raiseError;
    // The project's takes on disk changed: the next take number follows them,
    // and with `listed` the project lists are read again; no signal. Main thread.
    std::function<void(bool listed)> takesChanged;
  };

  explicit TakeControl(Wiring wiring);
  ~TakeControl();

  TakeControl(const TakeControl&) = delete;
  TakeControl& operator=(const TakeControl&) = delete;

  // Finishes, from `hostTime`, a recorder no feeder reaches any more;
  // `isFinishingTake` holds until the result is published. The engine
  // announces the start together with its own flags.
  void finish(const std::shared_ptr<TakeRecorder>& recorder, int64_t hostTime);
  bool isFinishingTake() const { return isFinishingTake_; }
  // For the quit path: true once the take being finished (if any) is on disk,
  // false after `timeout`. What it publishes still comes later.
  bool waitUntilTakeFinished(std::chrono::milliseconds timeout) const;
  // The last take whose "take.json" was written.
  const std::optional<TakeSummary>& lastTake() const { return lastTake_; }
  // What the user should know of the last take without being stopped by a
  // box: which of its raw movies kept only every other picture, and from when.
  // The take strip shows it; the next take replaces it.
  const std::optional<QString>& lastTakeNote() const { return lastTakeNote_; }
  // Another project is current: its strip starts without the previous
  // project's take. A take still being finished is published when done.
  void forgetLastTake() {
    lastTake_.reset();
    lastTakeNote_.reset();
  }

  // Finishes, in the background, the takes an earlier run left unfinished when
  // its process died while recording; when there were any, they are listed from
  // then on and `notice` says so.
  void recoverUnfinishedTakes();
  // A sentence for the user that reports no failure; the window shows it until
  // the user closes it, which clears it.
  const std::optional<QString>& notice() const { return notice_; }
  void setNotice(std::optional<QString> notice);

  // Asks the publishing sheet to post `file` (an absolute path) under `title`.
  void postToSocial(const QString& file, const QString& title);
  const std::optional<SocialPostRequest>& socialPost() const { return socialPost_; }
  // The sheet clears the request when it closes.
  void setSocialPost(std::optional<SocialPostRequest> request);

 private:
  void takeFinished(const std::shared_ptr<TakeRecorder>& recorder, const TakeFinish& done);
  void takesRecovered(const std::vector<TakeSummary>& takes);
  // The sentence on which raw movies of the take were thinned, if any were.
  static std::optional<QString> thinningNote(const QString& take, const MovieThinning& thinning);

  Wiring w_;
  bool isFinishingTake_ = false;
  std::optional<QString> notice_;
  std::optional<TakeSummary> lastTake_;
  std::optional<QString> lastTakeNote_;
  std::optional<SocialPostRequest> socialPost_;
  std::shared_ptr<TakeRecorder> finishing_;
  // Last, so they are joined before anything their published work touches goes away.
  std::unique_ptr<SerialQueue> finishWaiter_;
  std::unique_ptr<SerialQueue> recoveryQueue_;  // reads every unfinished take's movies
};

}  // namespace qv
