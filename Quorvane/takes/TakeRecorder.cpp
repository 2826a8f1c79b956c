#include "takes/TakeRecorder.h"

#include "platform/Localization.h"
#include "takes/EventJournal.h"
#include "takes/MovieEncoder.h"
#include "takes/TakeFiles.h"
#include "takes/TakeMovies.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <pthread.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace qv {

struct TakeRecorder::SourceMovie {
  TakeMovie kind;
  QString file;
  std::shared_ptr<MovieEncoder> encoder;
  int width = 0;   // the movie's size; 0 until the first frame
  int height = 0;
  int fps = kCameraMovieFps;  // the movie's rate, once made
  PixelBuffer last = {};  // the last picture taken, as fitted
  int64_t lastTime = 0;   // and its take time
};

namespace {

// A screen source sends pictures only when something changes. A still source's
// last picture is given again after this much take time, so its movie keeps
// growing fragment by fragment while nothing moves and a process that dies
// loses at most the last moments, as the program movie does. Take time, not
// host time: a pause doesn't make a source look still.
constexpr int64_t kStillSourceRepeatNanos = 100'000'000;

// Seconds of pictures per fragment of a take's movies: what a process that
// dies loses at most, beyond what the encoder still held.
constexpr double kTakeFragmentSeconds = 0.25;

MovieEncoder::Opener openerFor(const QString& path, MovieSettings settings) {
  settings.fragmentSeconds = kTakeFragmentSeconds;
  return [path, settings](QString* error) { return MovieWriter::create(path, settings, error); };
}

const char* threadName(TakeMovie movie) {
  switch (movie) {
    case TakeMovie::program: return "take-program";
    case TakeMovie::screen: return "take-screen";
    case TakeMovie::camera: return "take-camera";
  }
  return "take-movie";
}

// `frames` frames of `channels` channels mixed to `wanted` channels: an average
// for mono, the first two (or one copied) for stereo.
std::vector<float> mixed(const float* in, size_t frames, int channels, int wanted) {
  std::vector<float> out(frames * size_t(wanted));
  for (size_t f = 0; f < frames; ++f) {
    const float* frame = in + f * size_t(channels);
    if (wanted == 1) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += frame[c];
      out[f] = sum / float(channels);
    } else {
      for (int c = 0; c < wanted; ++c) out[f * size_t(wanted) + size_t(c)] = frame[std::min(c, channels - 1)];
    }
  }
  return out;
}

}  // namespace

TakeRecorder::TakeRecorder(QString folder, const StudioSettings& settings)
    : folder_(std::move(folder)),
      settings_(settings),
      createdAt_(QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC)),  // stored in whole seconds
      screen_(std::make_unique<SourceMovie>(SourceMovie{TakeMovie::screen, kScreenMovieFile, nullptr})),
      camera_(std::make_unique<SourceMovie>(SourceMovie{TakeMovie::camera, kCameraMovieFile, nullptr})) {}

std::unique_ptr<TakeRecorder> TakeRecorder::create(const QString& folder, const StudioSettings& settings,
                                                   AppError* error) {
  auto failed = [&](const QString& why, int code = EIO) {
    if (error) *error = AppError{code, why};
    return nullptr;
  };
  std::error_code made;
  std::filesystem::create_directories(std::filesystem::path(folder.toStdString()), made);
  if (made) {
    // The system's reason (read-only, no space, no permission, a file in the
    // way) follows the sentence, so the user knows what to change.
    QString sentence = localizedFormat(QStringLiteral("The folder %@ can't be created."), {folder});
    sentence.chop(1);
    return failed(sentence + QStringLiteral(": ") + QString::fromLocal8Bit(made.message()) + QLatin1Char('.'),
                  made.value());
  }
  std::unique_ptr<TakeRecorder> r(new TakeRecorder(folder, settings));
  const Size size = takeProgramSize(settings);
  r->programWidth_ = int(size.width);
  r->programHeight_ = int(size.height);
  r->hasSystemAudio_ = settings.captureSystemAudio;

  // The program movie is made before the take starts, so a take that can't
  // record never starts; it opens on its encoder's thread, whose priority the
  // codec's threads take.
  MovieSettings program;
  program.video = takeVideoTrack(TakeMovie::program, r->programWidth_, r->programHeight_, settings);
  program.audio = takeAudioTracks(settings);
  r->program_ = std::make_shared<MovieEncoder>(QString::fromLatin1(threadName(TakeMovie::program)),
                                               openerFor(QDir(folder).filePath(kProgramMovieFile), program),
                                               MovieEncoder::Limits{});
  QString why;
  if (!r->program_->waitUntilOpened(&why)) return failed(why);
  QString journalError;
  r->journal_ = EventJournal::open(QDir(folder).filePath(kTakeEventsJournalFile), &journalError);
  if (!r->journal_) return failed(journalError);
  return r;
}

TakeRecorder::~TakeRecorder() {
  if (finishing_.joinable()) finishing_.join();
}

void TakeRecorder::setScreenPointSize(double width, double height) {
  std::lock_guard guard(lock_);
  // A content size of 0 comes before the first frame of a window; it is not a size.
  if (std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0)
    screenPointSize_ = Size{width, height};
  else
    screenPointSize_.reset();
}

void TakeRecorder::setCursorDrawnByApp(bool drawn) {
  std::lock_guard guard(lock_);
  cursorDrawnByApp_ = drawn;
}

void TakeRecorder::record(TakeEvent event) {
  journal_->append(event);
  events_.push_back(std::move(event));
}

void TakeRecorder::start(int64_t hostTime, StageScene scene, const LayoutParams& params) {
  std::lock_guard guard(lock_);
  if (started_ || finished_) return;
  started_ = true;
  mapper_.start(hostTime);
  journal_->writeHeader(manifest(0, false, false).toJson());
  TakeEvent first(0, TakeEvent::Kind::scene);
  first.scene = scene;
  first.params = params;
  record(std::move(first));
}

void TakeRecorder::appendSource(SourceMovie& movie, const PixelBuffer& frame, int64_t hostTime) {
  if (frame.isNull()) return;
  std::atomic<int64_t>& drops = movie.kind == TakeMovie::screen ? droppedScreen_ : droppedCamera_;
  std::shared_ptr<MovieEncoder> encoder;
  std::shared_ptr<MovieEncoder> stale;  // a movie that couldn't be made; let go outside the lock
  int width = 0;
  int height = 0;
  {
    std::lock_guard guard(lock_);
    if (finished_ || !mapper_.origin) return;
    if (movie.encoder && movie.encoder->openFailed()) stale = std::move(movie.encoder);
    if (!movie.encoder) {
      // The first frame (or the first since the movie couldn't be made) sets the size.
      const Size size = takeSourceMovieSize(frame.width(), frame.height());
      movie.width = int(size.width);
      movie.height = int(size.height);
      MovieSettings s;
      s.video = takeVideoTrack(movie.kind, movie.width, movie.height, settings_);
      movie.fps = s.video->fps;
      movie.encoder = std::make_shared<MovieEncoder>(QString::fromLatin1(threadName(movie.kind)),
                                                     openerFor(QDir(folder_).filePath(movie.file), s),
                                                     MovieEncoder::Limits{});
    }
    encoder = movie.encoder;
    width = movie.width;
    height = movie.height;
    // A thinned movie skips the picture before it is fitted.
    if (thinning_.thins(movie.kind) && !movie.last.isNull()) {
      const std::optional<int64_t> takeTime = mapper_.map(hostTime);
      if (takeTime && *takeTime - movie.lastTime < MovieThinning::spacingNanos(movie.fps)) return;
    }
  }
  stale.reset();
  const std::optional<PixelBuffer> fitted = fitter_.fit(frame, width, height);
  if (!fitted) {
    drops.fetch_add(1);
    return;
  }
  std::lock_guard guard(lock_);
  if (finished_ || movie.encoder != encoder) return;
  const std::optional<int64_t> takeTime = mapper_.map(hostTime);
  if (!takeTime) return;
  if (!push(*encoder, *fitted, *takeTime)) return;
  movie.last = *fitted;
  movie.lastTime = *takeTime;
}

void TakeRecorder::holdStillSource(SourceMovie& movie, int64_t takeTime) {
  if (!movie.encoder || movie.last.isNull() || takeTime - movie.lastTime < kStillSourceRepeatNanos) return;
  if (push(*movie.encoder, movie.last, takeTime)) movie.lastTime = takeTime;
}

bool TakeRecorder::push(MovieEncoder& encoder, PixelBuffer picture, int64_t takeTime) {
  if (encoder.pushVideo(std::move(picture), takeTime)) return true;
  // Not taken by a movie that works: its queue was full.
  if (!encoder.hasFailed()) thinning_.dropped(takeTime);
  return false;
}

void TakeRecorder::appendScreen(const PixelBuffer& frame, int64_t hostTime) { appendSource(*screen_, frame, hostTime); }

void TakeRecorder::appendCamera(const PixelBuffer& frame, int64_t hostTime) { appendSource(*camera_, frame, hostTime); }

void TakeRecorder::appendAudio(size_t track, int trackChannels, const float* interleaved, size_t frames, int channels,
                               int sampleRate, int64_t hostTime) {
  if (!interleaved || frames == 0 || channels <= 0) return;
  if (sampleRate != 48000) {
    droppedAudio_.fetch_add(1);
    return;
  }
  std::vector<float> samples = channels == trackChannels
                                   ? std::vector<float>(interleaved, interleaved + frames * size_t(channels))
                                   : mixed(interleaved, frames, channels, trackChannels);
  std::lock_guard guard(lock_);
  if (finished_) return;
  const std::optional<int64_t> takeTime = mapper_.map(hostTime);
  if (!takeTime) return;
  program_->pushAudio(track, std::move(samples), frames, *takeTime);
}

void TakeRecorder::appendMicrophone(const float* interleaved, size_t frames, int channels, int sampleRate,
                                    int64_t hostTime) {
  appendAudio(0, 1, interleaved, frames, channels, sampleRate, hostTime);
}

void TakeRecorder::appendSystemAudio(const float* interleaved, size_t frames, int channels, int sampleRate,
                                     int64_t hostTime) {
  if (!hasSystemAudio_) return;
  appendAudio(1, 2, interleaved, frames, channels, sampleRate, hostTime);
}

void TakeRecorder::appendProgram(const PixelBuffer& frame, int64_t hostTime) {
  if (frame.isNull()) return;
  PixelBuffer picture = frame;
  if (frame.width() != programWidth_ || frame.height() != programHeight_) {
    // An encoder opened at one size takes no other: fit, outside the lock.
    const std::optional<PixelBuffer> fitted = fitter_.fit(frame, programWidth_, programHeight_);
    if (!fitted) {
      droppedProgram_.fetch_add(1);
      return;
    }
    picture = *fitted;
  }
  std::lock_guard guard(lock_);
  if (finished_) return;
  const std::optional<int64_t> takeTime = mapper_.map(hostTime);
  if (!takeTime || *takeTime <= lastProgramTime_) return;
  if (push(*program_, std::move(picture), *takeTime)) lastProgramTime_ = *takeTime;
  // The render tick is the take's steady clock.
  holdStillSource(*screen_, *takeTime);
  holdStillSource(*camera_, *takeTime);
}

void TakeRecorder::log(TakeEvent::Kind kind, int64_t hostTime, std::optional<StageScene> scene,
                       std::optional<double> x, std::optional<double> y, std::optional<double> zoom,
                       const TakeEventExtras& extras) {
  std::lock_guard guard(lock_);
  if (finished_) return;
  const std::optional<int64_t> takeTime = mapper_.map(hostTime);
  if (!takeTime) return;
  record(TakeEvent(nanosToSeconds(*takeTime), kind, scene, x, y, zoom, extras));
}

void TakeRecorder::pause(int64_t hostTime) {
  std::lock_guard guard(lock_);
  if (finished_ || !mapper_.origin || mapper_.isPaused()) return;
  record(TakeEvent(mapper_.elapsedSeconds(hostTime), TakeEvent::Kind::pause));
  mapper_.pause(hostTime);
}

void TakeRecorder::resume(int64_t hostTime) {
  std::lock_guard guard(lock_);
  if (finished_ || !mapper_.isPaused()) return;
  mapper_.resume(hostTime);
  record(TakeEvent(mapper_.elapsedSeconds(hostTime), TakeEvent::Kind::resume));
}

bool TakeRecorder::hasFailed() const {
  std::shared_ptr<MovieEncoder> screen, camera;
  {
    std::lock_guard guard(lock_);
    screen = screen_->encoder;
    camera = camera_->encoder;
  }
  // A source movie that couldn't be made is tried again on its next picture.
  auto failedWhileWriting = [](const std::shared_ptr<MovieEncoder>& e) { return e && e->hasFailed() && !e->openFailed(); };
  return program_->hasFailed() || failedWhileWriting(screen) || failedWhileWriting(camera) || journal_->hasFailed();
}

MovieThinning TakeRecorder::thinning() const {
  std::lock_guard guard(lock_);
  return thinning_;
}

TimeMapper TakeRecorder::mapper() const {
  std::lock_guard guard(lock_);
  return mapper_;
}

TakeRecorder::Drops TakeRecorder::dropped() const {
  std::shared_ptr<MovieEncoder> program, screen, camera;
  {
    std::lock_guard guard(lock_);
    program = program_;
    screen = screen_->encoder;
    camera = camera_->encoder;
  }
  Drops d;
  d.programFrames = droppedProgram_.load() + program->droppedFrames();
  d.screenFrames = droppedScreen_.load() + (screen ? screen->droppedFrames() : 0);
  d.cameraFrames = droppedCamera_.load() + (camera ? camera->droppedFrames() : 0);
  d.audioBuffers = droppedAudio_.load() + program->droppedAudio();
  return d;
}

std::shared_future<TakeFinish> TakeRecorder::finish(int64_t hostTime) {
  std::lock_guard guard(lock_);
  if (finished_) return finishResult_;
  finished_ = true;
  const double duration = mapper_.elapsedSeconds(hostTime);
  auto promise = std::make_shared<std::promise<TakeFinish>>();
  finishResult_ = promise->get_future().share();
  finishing_ = std::thread([this, promise, duration, events = events_] {
    promise->set_value(finishWork(duration, events));
  });
  pthread_setname_np(finishing_.native_handle(), "take-finish");
  return finishResult_;
}

bool TakeRecorder::waitUntilFinished(std::chrono::milliseconds timeout) const {
  std::shared_future<TakeFinish> result;
  {
    std::lock_guard guard(lock_);
    result = finishResult_;
  }
  return result.valid() && result.wait_for(timeout) == std::future_status::ready;
}

// Finishing thread. Nothing appends any more (finished_ is set), so the movies
// and the journal are this thread's alone.
TakeFinish TakeRecorder::finishWork(double duration, std::vector<TakeEvent> events) {
  QStringList reasons;
  bool hasMovie[3] = {true, false, false};
  const std::pair<std::shared_ptr<MovieEncoder>, QString> movies[3] = {
      {program_, kProgramMovieFile}, {screen_->encoder, kScreenMovieFile}, {camera_->encoder, kCameraMovieFile}};
  for (int i = 0; i < 3; ++i) {
    const auto& [encoder, file] = movies[i];
    if (!encoder) continue;
    const MovieEncoder::Outcome outcome = encoder->finish();
    // A screen or camera movie that couldn't be made is simply not part of the take.
    if (i > 0) hasMovie[i] = outcome.opened;
    if (outcome.opened && outcome.error) reasons << file + QStringLiteral(": ") + *outcome.error;
  }
  if (auto failed = journal_->close()) reasons << kTakeEventsJournalFile + QStringLiteral(": ") + *failed;

  TakeFinish result;
  {
    std::lock_guard guard(lock_);
    result.manifest = manifest(duration, hasMovie[1], hasMovie[2]);
    result.thinning = thinning_;
  }
  const TakeManifest& m = result.manifest;

  // Without its events the take isn't finished: it gets no "take.json", so it
  // stays unfinished with its side file, and the next start recovers it. The
  // side file goes only once both documents are known to be on disk.
  if (auto failed = writeTakeEvents(folder_, events))
    reasons << kTakeEventsFile + QStringLiteral(": ") + failed->description;
  else if (auto manifestFailed = writeTakeManifest(folder_, m))
    reasons << kTakeManifestFile + QStringLiteral(": ") + manifestFailed->description;
  else
    result.manifestWritten = true;
  if (result.manifestWritten) QFile::remove(journal_->path());
  if (!reasons.isEmpty())
    result.failure = localized(QStringLiteral("Couldn't finish the take: ")) + reasons.join(QStringLiteral("; "));
  return result;
}

TakeManifest TakeRecorder::manifest(double duration, bool hasScreen, bool hasCamera) const {
  TakeManifest m;
  m.version = 1;
  m.createdAt = createdAt_;
  m.duration = duration;
  m.outputWidth = programWidth_;
  m.outputHeight = programHeight_;
  m.fps = settings_.fps;
  m.files = takeFiles(hasScreen, hasCamera);
  m.settings = settings_;
  m.cursorDrawnByApp = cursorDrawnByApp_;
  if (screenPointSize_) {
    m.screenPointWidth = screenPointSize_->width;
    m.screenPointHeight = screenPointSize_->height;
  }
  return m;
}

}  // namespace qv
