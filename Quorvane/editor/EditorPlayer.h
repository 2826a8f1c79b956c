#pragma once
// The editor's player: plays a built composition in edited time. Frames come
// from an editor compositor of its own (the same drawing the export uses),
// asked for ahead of the clock; the sound is the composition's mix, laid on
// the same clock into the application's sound output (none: silence). A full
// rebuild makes a new composition off the main thread and goes on at the same
// take time, playing when it played; a light one gives the compositor new
// drawing instructions and keeps position and sound.
//
// Threads: made, called and destroyed on the main thread; the observer and
// the frame sink are called there too (the observer every 1/30 s while a
// composition is loaded, the sink as soon as a new frame is shown). The
// clock, frame requests and sound run on the player's own thread ("editor
// player"); frames are drawn by the compositor's workers; compositions are
// built, and replaced ones let go of, on the player's pool; new drawing and
// mixes (their evaluator spans the whole take) on a pool of their own.
//
// At most one full build runs and one waits: each newer full rebuild takes
// the waiting one's place, and a build a newer one superseded never lands.
// Drawing and sound changes are the same, one drawn and the newest waiting.

#include "editor/CompositionAudio.h"
#include "editor/EditorCompositor.h"
#include "editor/EditorPlayback.h"
#include "media/SoundOutput.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace qv {

class EditorPlayer final : public QObject, public EditorPlayback {
 public:
  // Frames are composed ahead of the clock: while playing, as many as fit in
  // `aheadBytes` (at least `pausedAhead`, at most `mostAhead`: half a second
  // rides over a cut's jump in the movies); while paused, `pausedAhead`, so
  // that playing starts with them drawn.
  static constexpr int pausedAhead = 6;
  static constexpr int mostAhead = 15;
  static constexpr double aheadBytes = 160.0 * 1024 * 1024;
  static constexpr double observerInterval = 1.0 / 30;

  explicit EditorPlayer(std::shared_ptr<SoundOutput> sound, QObject* parent = nullptr);
  ~EditorPlayer() override;

  std::optional<EditDocument> builtFrom() const override;
  void rebuild(const TakeBundle& take, const EditDocument& doc, RebuildKind kind) override;
  void clear() override;
  void seek(double editedSeconds) override;
  void play() override;
  void pause() override;
  bool isRunning() const override;

  // Main thread, every 1/30 s while a composition is loaded and playing, and
  // at the next such moment after a seek, pause or rebuild moved it: the
  // edited position and whether the clock runs.
  void setObserver(std::function<void(double editedSeconds, bool running)> observer);
  // Main thread: a full rebuild failed; the composition played before stays
  // when it is of the same take, and goes (nothing plays) when it is another's.
  void setFailureHandler(std::function<void(const EditorError&)> failed);
  // Main thread: each frame when it is first shown (the view draws it).
  void setFrameSink(std::function<void(const PixelBuffer& frame, double editedSeconds)> sink);

  struct Shown {
    int64_t frame = 0;  // index: its time is frame ÷ frame rate
    double editedSeconds = 0;
    PixelBuffer picture;
  };
  // The frame the clock is on, once drawn; nothing before.
  std::optional<Shown> shown() const;
  // Edited seconds on the player's clock; the composition's end, its length.
  double position() const;
  double duration() const;
  bool hasComposition() const;
  // The composition loaded now with the document it was built from and the
  // one it draws (newer after a light rebuild), for the take in `folder`;
  // nothing before the first one landed.
  struct Loaded {
    QString folder;
    std::shared_ptr<const BuiltComposition> built;
    EditDocument builtDoc;
    EditDocument doc;
  };
  std::optional<Loaded> loaded() const;
  // True while a full rebuild is under way.
  bool isBuilding() const { return building_.has_value(); }
  // For diagnostics: how many full builds ran so far (superseded ones never
  // start), and how many new drawings or mixes were made.
  int64_t compositionsBuilt() const { return compositionsBuilt_; }
  int64_t redrawsMade() const { return redrawsMade_; }

  // Frames the clock passed while playing, and those of them not drawn in
  // time (the previous frame stayed up instead).
  struct Timing {
    int64_t due = 0;
    int64_t late = 0;
  };
  Timing timing() const;
  void resetTiming();

 private:
  struct Session;
  struct Build {
    TakeBundle take;
    EditDocument doc;
    uint64_t id = 0;
  };
  void startBuild(Build build);
  void buildFinished(uint64_t id, const TakeBundle& take, const EditDocument& drawn,
                     std::variant<std::shared_ptr<const BuiltComposition>, EditorError> result);
  // The newest document drawn and mixed over the loaded composition.
  void requestRedraw();
  void redrawFinished(const std::weak_ptr<Session>& session, std::shared_ptr<const BuiltComposition> redrawn,
                      const EditDocument& doc);
  // Any thread: the newest document asked for.
  std::optional<EditDocument> newestDocument() const;
  void land(std::shared_ptr<const BuiltComposition> built, const TakeBundle& take, const EditDocument& doc);
  void install(std::shared_ptr<Session> session, double at, bool playing);
  // Stops and lets go of the loaded composition (the take stays chosen).
  void dropSession();
  void moveClock(double at, bool playing);
  double positionLocked(int64_t now) const;
  void tick();
  void run();
  void requestFrames(Session& session, int64_t from, int64_t count);
  void frameDrawn(uint64_t cacheGeneration, int64_t frame, FrameResult result);
  // On the compositor's queue: whether a frame asked for is still to be drawn.
  bool stillWanted(uint64_t cacheGeneration, int64_t frame);
  void deliverShown();
  void deliver(const std::optional<Shown>& now, uint64_t generation);
  void feedSound(Session& session, double position, bool resync);

  const std::shared_ptr<SoundOutput> sound_;
  QTimer observerTimer_;
  std::function<void(double, bool)> observer_;
  std::function<void(const EditorError&)> failed_;
  std::function<void(const PixelBuffer&, double)> sink_;
  int64_t sunkFrame_ = -1;
  std::optional<std::pair<double, bool>> reported_;
  uint64_t sunkGeneration_ = 0;

  // Main thread.
  std::optional<TakeBundle> take_;
  std::optional<EditDocument> building_;  // the document of the full build under way
  std::optional<EditDocument> latest_;    // the newest document asked for
  uint64_t builds_ = 0;
  bool buildRunning_ = false;
  std::optional<Build> waiting_;  // the full build to run next
  int64_t compositionsBuilt_ = 0;
  bool redrawRunning_ = false;
  bool redrawWanted_ = false;  // a newer document came while one was drawn
  int64_t redrawsMade_ = 0;
  std::optional<double> wantedAt_;  // a seek before the first composition landed

  mutable std::mutex newestMutex_;
  std::optional<EditDocument> newest_;  // under `newestMutex_`: read by the build when it ends

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  // Under `mutex_`:
  std::shared_ptr<Session> session_;
  bool stopping_ = false;
  bool playing_ = false;
  double anchorPosition_ = 0;
  int64_t anchorHost_ = 0;
  uint64_t cacheGeneration_ = 1;  // frames drawn for an older one are dropped
  bool resyncSound_ = false;
  std::map<int64_t, PixelBuffer> frames_;
  std::map<int64_t, bool> requested_;
  std::optional<Shown> shown_;
  int64_t lastPassed_ = -1;
  Timing timing_;

  std::thread thread_;
  QThreadPool drawPool_;
  QThreadPool pool_;  // last: waited for first
};

}  // namespace qv
