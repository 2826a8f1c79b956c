#include "editor/EditorPlayer.h"

#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "media/TimedSound.h"
#include "platform/HostClock.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qv {

namespace {

// Sound is laid this far ahead of the clock, more than the output's latency.
constexpr double soundLeadSeconds = 0.5;
constexpr std::size_t soundChunkFrames = CompositionAudio::sampleRate / 50;
// The player's thread looks at the clock at least this often.
constexpr auto clockLook = std::chrono::milliseconds(4);
// Frames are drawn side by side on this many workers at most: one 1080p frame
// takes longer to draw than it is shown.
constexpr int maximumWorkers = 3;

int64_t nanosOf(double seconds) { return std::llround(seconds * 1e9); }

}  // namespace

// One loaded composition: what it was built from, its compositor, and the
// sound mix (made and used on the player's thread only).
struct EditorPlayer::Session {
  QString folder;  // of the take
  std::shared_ptr<const BuiltComposition> built;
  EditDocument builtDoc;  // the document of the composition
  EditDocument doc;       // the document of the drawing (newer after a light rebuild)
  int fps = 30;
  int64_t frames = 1;
  int64_t ahead = pausedAhead;  // frames drawn ahead while playing
  double end = 0;
  std::unique_ptr<EditorCompositor> compositor;
  // The player's thread only: the mix and the composition it mixes.
  std::unique_ptr<CompositionAudio> audio;
  std::shared_ptr<const BuiltComposition> audioOf;

  int64_t frameAt(double seconds) const {
    return std::clamp<int64_t>(int64_t(std::floor(seconds * fps + 1e-6)), 0, frames - 1);
  }
};

EditorPlayer::EditorPlayer(std::shared_ptr<SoundOutput> sound, QObject* parent)
    : QObject(parent), sound_(std::move(sound)) {
  pool_.setMaxThreadCount(1);
  drawPool_.setMaxThreadCount(1);
  observerTimer_.setInterval(int(std::lround(observerInterval * 1000)));
  observerTimer_.setTimerType(Qt::PreciseTimer);
  connect(&observerTimer_, &QTimer::timeout, this, [this] { tick(); });
  thread_ = std::thread([this] { run(); });
}

EditorPlayer::~EditorPlayer() {
  pool_.waitForDone();
  drawPool_.waitForDone();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  std::shared_ptr<Session> last;
  {
    std::lock_guard lock(mutex_);
    last = std::move(session_);
  }
  last.reset();  // its compositor finishes the frames asked for, which land here
}

void EditorPlayer::setObserver(std::function<void(double, bool)> observer) { observer_ = std::move(observer); }
void EditorPlayer::setFailureHandler(std::function<void(const EditorError&)> failed) { failed_ = std::move(failed); }
void EditorPlayer::setFrameSink(std::function<void(const PixelBuffer&, double)> sink) { sink_ = std::move(sink); }

std::optional<EditDocument> EditorPlayer::builtFrom() const {
  if (building_) return building_;
  std::lock_guard lock(mutex_);
  if (!session_) return std::nullopt;
  return session_->builtDoc;
}

void EditorPlayer::rebuild(const TakeBundle& take, const EditDocument& doc, RebuildKind kind) {
  const bool newTake = !take_ || take_->folder != take.folder;
  take_ = take;  // shares the events: a copy of the log per edit would grow with them
  latest_ = doc;
  {
    std::lock_guard lock(newestMutex_);
    newest_ = doc;
  }
  if (!newTake && kind != RebuildKind::composition) {
    if (building_) return;  // the build under way lands with the newest drawing and mix
    if (hasComposition()) return requestRedraw();
  }
  building_ = doc;
  Build next{take, doc, ++builds_};
  // One build at a time; the newest waits, in place of any that waited before.
  if (buildRunning_) {
    waiting_ = std::move(next);
    return;
  }
  startBuild(std::move(next));
}

std::optional<EditDocument> EditorPlayer::newestDocument() const {
  std::lock_guard lock(newestMutex_);
  return newest_;
}

void EditorPlayer::startBuild(Build build) {
  buildRunning_ = true;
  ++compositionsBuilt_;
  pool_.start([this, build = std::move(build)] {
    CompositionResult result = buildComposition(build.take, build.doc);
    EditDocument drawn = build.doc;
    std::variant<std::shared_ptr<const BuiltComposition>, EditorError> outcome;
    if (auto* composition = std::get_if<BuiltComposition>(&result)) {
      // Edits made meanwhile that need no new tracks are drawn and mixed in
      // here, off the main thread.
      if (const auto newest = newestDocument();
          newest && *newest != build.doc && rebuildKindFor(build.doc, *newest) != RebuildKind::composition) {
        composition->video = videoCompositionFor(*composition, build.take, *newest);
        setMixVolumes(*composition, *newest);
        drawn = *newest;
      }
      outcome = std::make_shared<const BuiltComposition>(std::move(*composition));
    } else {
      outcome = std::get<EditorError>(std::move(result));
    }
    QMetaObject::invokeMethod(
        this,
        [this, id = build.id, take = build.take, drawn = std::move(drawn), outcome = std::move(outcome)]() mutable {
          buildFinished(id, take, drawn, std::move(outcome));
        },
        Qt::QueuedConnection);
  });
}

void EditorPlayer::buildFinished(uint64_t id, const TakeBundle& take, const EditDocument& drawn,
                                 std::variant<std::shared_ptr<const BuiltComposition>, EditorError> result) {
  buildRunning_ = false;
  if (waiting_) {
    // A newer edit superseded this build: only the newest one lands.
    Build next = std::move(*waiting_);
    waiting_.reset();
    return startBuild(std::move(next));
  }
  if (id != builds_) return;  // the take closed
  building_.reset();
  if (auto* error = std::get_if<EditorError>(&result)) {
    // What plays is never another take than the one open: a new take
    // that can't be built leaves nothing playing.
    if (const auto now = loaded(); now && now->folder != take.folder) dropSession();
    if (failed_) failed_(*error);
    return;
  }
  land(std::get<std::shared_ptr<const BuiltComposition>>(std::move(result)), take, drawn);
}

void EditorPlayer::requestRedraw() {
  if (redrawRunning_) {
    redrawWanted_ = true;
    return;
  }
  std::shared_ptr<Session> session;
  {
    std::lock_guard lock(mutex_);
    session = session_;
  }
  // A build under way lands with the newest document itself; another take's
  // composition is never drawn with this one's document.
  if (!session || !take_ || !latest_ || building_ || session->folder != take_->folder) return;
  redrawRunning_ = true;
  ++redrawsMade_;
  drawPool_.start([this, weak = std::weak_ptr<Session>(session), built = session->built, take = *take_,
                   doc = *latest_] {
    auto redrawn = redrawnComposition(*built, take, doc);
    QMetaObject::invokeMethod(
        this, [this, weak, redrawn = std::move(redrawn), doc]() mutable { redrawFinished(weak, std::move(redrawn), doc); },
        Qt::QueuedConnection);
  });
}

void EditorPlayer::redrawFinished(const std::weak_ptr<Session>& session, std::shared_ptr<const BuiltComposition> redrawn,
                                  const EditDocument& doc) {
  redrawRunning_ = false;
  {
    std::lock_guard lock(mutex_);
    // A composition landed meanwhile draws the newest document itself.
    if (session_ && session_ == session.lock()) {
      if (redrawn->audioMix != session_->built->audioMix) resyncSound_ = true;
      session_->compositor->setVideoComposition(redrawn->video);
      std::swap(session_->built, redrawn);
      session_->builtDoc = doc;
      session_->doc = doc;
      // Frames drawn ahead with the old drawing go; a paused picture is drawn again.
      ++cacheGeneration_;
      frames_.clear();
      requested_.clear();
    }
  }
  wake_.notify_all();
  // The composition let go of holds the old evaluator: it goes off the main thread.
  if (redrawn) drawPool_.start([old = std::move(redrawn)]() mutable { old.reset(); });
  if (std::exchange(redrawWanted_, false)) requestRedraw();
}

void EditorPlayer::land(std::shared_ptr<const BuiltComposition> built, const TakeBundle& take,
                        const EditDocument& doc) {
  auto session = std::make_shared<Session>();
  session->folder = take.folder;
  session->built = built;
  session->builtDoc = doc;
  session->doc = doc;
  session->fps = std::max(built->video.frameRate, 1);
  session->end = secondsOf(built->videoEnd);
  session->frames = std::max<int64_t>((built->videoEnd * session->fps + ticksPerSecond - 1) / ticksPerSecond, 1);
  const double frameBytes = 4.0 * built->video.renderSize.width * built->video.renderSize.height;
  session->ahead = std::clamp<int64_t>(int64_t(aheadBytes / std::max(frameBytes, 1.0)), pausedAhead, mostAhead);
  session->compositor = std::make_unique<EditorCompositor>(
      *built, std::clamp(ComposeWorkers::availableCores() / 2, 1, maximumWorkers));

  // Goes on at the same take time, playing when it played.
  double at = std::exchange(wantedAt_, std::nullopt).value_or(0.0);
  bool playing = false;
  {
    std::lock_guard lock(mutex_);
    if (session_ && session_->folder == take.folder) {
      at = editedTime(session->doc, takeTime(session_->doc, positionLocked(hostTimeNanos())));
      playing = playing_;
      // The movies stay open where they stood: the frame after an edit needs no new seek.
      session->compositor->inherit(session_->compositor->handOverReaders());
    }
  }
  install(std::move(session), at, playing);
  // An edit after the build took the newest document is drawn now.
  if (latest_ && *latest_ != doc) requestRedraw();
}

void EditorPlayer::install(std::shared_ptr<Session> session, double at, bool playing) {
  std::shared_ptr<Session> old;
  {
    std::lock_guard lock(mutex_);
    old = std::move(session_);
    session_ = std::move(session);
    ++cacheGeneration_;
    frames_.clear();
    requested_.clear();
    shown_.reset();
  }
  moveClock(at, playing);
  // The old compositor finishes the frames its workers already draw before it
  // goes: off the main thread, which keeps the clock's observer ticking.
  if (old) pool_.start([old = std::move(old)]() mutable { old.reset(); });
  reported_.reset();
  observerTimer_.start();  // runs while a composition is loaded
}

void EditorPlayer::clear() {
  ++builds_;
  building_.reset();
  waiting_.reset();
  redrawWanted_ = false;
  take_.reset();
  latest_.reset();
  wantedAt_.reset();
  dropSession();
}

void EditorPlayer::dropSession() {
  std::shared_ptr<Session> old;
  {
    std::lock_guard lock(mutex_);
    old = std::move(session_);
    playing_ = false;
    anchorPosition_ = 0;
    ++cacheGeneration_;
    frames_.clear();
    requested_.clear();
    shown_.reset();
  }
  wake_.notify_all();
  // Its compositor finishes the frames under way as it goes: off the main thread.
  if (old) pool_.start([old = std::move(old)]() mutable { old.reset(); });
  observerTimer_.stop();
}

double EditorPlayer::positionLocked(int64_t now) const {
  if (!session_) return 0;
  const double p = playing_ ? anchorPosition_ + double(now - anchorHost_) / 1e9 : anchorPosition_;
  return std::clamp(p, 0.0, session_->end);
}

void EditorPlayer::moveClock(double at, bool playing) {
  {
    std::lock_guard lock(mutex_);
    if (!session_) return;
    anchorPosition_ = std::clamp(std::isfinite(at) ? at : 0.0, 0.0, session_->end);
    anchorHost_ = hostTimeNanos();
    playing_ = playing && anchorPosition_ < session_->end;
    resyncSound_ = true;
    lastPassed_ = session_->frameAt(anchorPosition_);
  }
  wake_.notify_all();
}

void EditorPlayer::seek(double editedSeconds) {
  if (!hasComposition()) wantedAt_ = editedSeconds;
  // Frames drawn ahead stay: the drawing is the same, and stepping forward
  // finds them (the movies would have to seek back for them otherwise).
  moveClock(editedSeconds, isRunning());
}

void EditorPlayer::play() { moveClock(position(), true); }
void EditorPlayer::pause() { moveClock(position(), false); }

bool EditorPlayer::isRunning() const {
  std::lock_guard lock(mutex_);
  return playing_;
}

double EditorPlayer::position() const {
  std::lock_guard lock(mutex_);
  return positionLocked(hostTimeNanos());
}

double EditorPlayer::duration() const {
  std::lock_guard lock(mutex_);
  return session_ ? session_->end : 0;
}

std::optional<EditorPlayer::Loaded> EditorPlayer::loaded() const {
  std::lock_guard lock(mutex_);
  if (!session_) return std::nullopt;
  return Loaded{session_->folder, session_->built, session_->builtDoc, session_->doc};
}

bool EditorPlayer::hasComposition() const {
  std::lock_guard lock(mutex_);
  return bool(session_);
}

std::optional<EditorPlayer::Shown> EditorPlayer::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

EditorPlayer::Timing EditorPlayer::timing() const {
  std::lock_guard lock(mutex_);
  return timing_;
}

void EditorPlayer::resetTiming() {
  std::lock_guard lock(mutex_);
  timing_ = {};
}

void EditorPlayer::tick() {
  std::optional<Shown> now;
  double at = 0;
  bool running = false;
  uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    if (!session_) return;
    at = positionLocked(hostTimeNanos());
    running = playing_;
    now = shown_;
    generation = cacheGeneration_;
  }
  if (observer_ && (running || reported_ != std::pair{at, running})) {
    reported_ = std::pair{at, running};
    observer_(at, running);
  }
  deliver(now, generation);
}

void EditorPlayer::deliverShown() {
  std::optional<Shown> now;
  uint64_t generation = 0;
  {
    std::lock_guard lock(mutex_);
    now = shown_;
    generation = cacheGeneration_;
  }
  deliver(now, generation);
}

void EditorPlayer::deliver(const std::optional<Shown>& now, uint64_t generation) {
  if (now && sink_ && (now->frame != sunkFrame_ || generation != sunkGeneration_)) {
    sunkFrame_ = now->frame;
    sunkGeneration_ = generation;
    sink_(now->picture, now->editedSeconds);
  }
}

void EditorPlayer::requestFrames(Session& session, int64_t from, int64_t count) {
  const uint64_t generation = cacheGeneration_;
  for (int64_t k = from; k < std::min(from + count, session.frames); ++k) {
    if (requested_.count(k)) continue;
    requested_[k] = true;
    session.compositor->request(
        double(k) / session.fps, [this, generation, k](FrameResult r) { frameDrawn(generation, k, std::move(r)); },
        [this, generation, k] { return stillWanted(generation, k); });
  }
}

bool EditorPlayer::stillWanted(uint64_t cacheGeneration, int64_t frame) {
  std::lock_guard lock(mutex_);
  if (cacheGeneration != cacheGeneration_ || !session_) return false;
  const int64_t current = session_->frameAt(positionLocked(hostTimeNanos()));
  if (frame >= current && frame < current + session_->ahead) return true;
  requested_.erase(frame);  // passed, or left behind by a seek: asked for again if it comes due
  return false;
}

void EditorPlayer::frameDrawn(uint64_t cacheGeneration, int64_t frame, FrameResult result) {
  {
    std::lock_guard lock(mutex_);
    if (cacheGeneration != cacheGeneration_) return;
    if (auto* picture = std::get_if<PixelBuffer>(&result)) frames_[frame] = std::move(*picture);
  }
  wake_.notify_all();
}

void EditorPlayer::run() {
  std::shared_ptr<TimedSound> timed = std::make_shared<TimedSound>();
  std::unique_ptr<SoundOutput::Voice> voice;
  const Session* voiced = nullptr;
  int64_t soundAt = 0;

  std::unique_lock lock(mutex_);
  while (!stopping_) {
    std::shared_ptr<Session> session = session_;
    if (!session) {
      lock.unlock();
      voice.reset();
      timed->clear();
      voiced = nullptr;
      lock.lock();
      wake_.wait(lock, [&] { return stopping_ || session_; });
      continue;
    }
    const int64_t now = hostTimeNanos();
    double position = positionLocked(now);
    if (playing_ && position >= session->end) {
      anchorPosition_ = session->end;  // played to the end: paused there
      anchorHost_ = now;
      playing_ = false;
    }
    const int64_t current = session->frameAt(position);
    if (playing_) {
      for (int64_t k = lastPassed_ + 1; k <= current; ++k) {
        ++timing_.due;
        if (!frames_.count(k)) ++timing_.late;
      }
      lastPassed_ = std::max(lastPassed_, current);
    }
    if (auto drawn = frames_.find(current);
        drawn != frames_.end() && (!shown_ || shown_->frame != current || shown_->picture != drawn->second)) {
      shown_ = Shown{current, double(current) / session->fps, drawn->second};
      // The view gets it now, not at the observer's next tick.
      QMetaObject::invokeMethod(this, [this] { deliverShown(); }, Qt::QueuedConnection);
    }
    // Only the frames from the clock's to those ahead of it are kept and drawn.
    const int64_t ahead = playing_ ? session->ahead : std::min<int64_t>(session->ahead, pausedAhead);
    const int64_t beyond = current + ahead;
    frames_.erase(frames_.begin(), frames_.lower_bound(current));
    frames_.erase(frames_.lower_bound(beyond), frames_.end());
    requested_.erase(requested_.begin(), requested_.lower_bound(current));
    requested_.erase(requested_.lower_bound(beyond), requested_.end());
    requestFrames(*session, current, ahead);

    const bool playing = playing_;
    const bool resync = std::exchange(resyncSound_, false) || voiced != session.get();
    const std::shared_ptr<const BuiltComposition> built = session->built;
    const double anchorPosition = anchorPosition_;
    const int64_t anchorHost = anchorHost_;
    lock.unlock();
    if (!playing || !sound_) {
      voice.reset();
      timed->clear();
      voiced = nullptr;
    } else {
      if (resync || !voice) {
        voice.reset();
        timed->clear();
        if (!session->audio || session->audioOf != built) {
          session->audio = std::make_unique<CompositionAudio>(*built);
          session->audioOf = built;
        }
        soundAt = CompositionAudio::frameOf(position);
        voiced = session.get();
        voice = sound_->play(timed);
      }
      // The mix ahead of the clock, each piece stamped with the host time it is heard.
      const int64_t until = std::min(CompositionAudio::frameOf(position + soundLeadSeconds), session->audio->length());
      while (soundAt < until) {
        const auto n = std::min<int64_t>(int64_t(soundChunkFrames), until - soundAt);
        std::vector<float> mixed = session->audio->mix(soundAt, std::size_t(n));
        timed->queue(std::move(mixed),
                     anchorHost + nanosOf(double(soundAt) / CompositionAudio::sampleRate - anchorPosition));
        soundAt += n;
      }
    }
    session.reset();
    lock.lock();
    wake_.wait_for(lock, clockLook);
  }
  lock.unlock();
  voice.reset();
}

}  // namespace qv
