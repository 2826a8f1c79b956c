/*
 * Renders an edited take to a movie file and, when asked, a captions file beside it. exportEdit
 * applies the options to a copy of the document, builds the composition, writes the movie under a
 * hidden name and renames it once it is finished. In between, a FrameRun has frames drawn ahead on
 * worker threads and hands them to the writer strictly in order, each followed by its sound.
 * Writing, mixing and the check for cancelling stay on the caller's thread.
 */
#include "editor/EditExporter.h"

#include "editor/CompositionAudio.h"
#include "editor/CompositionBuilder.h"
#include "editor/EditTimeline.h"
#include "editor/EditorCompositor.h"
#include "editor/SubRip.h"
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <future>

namespace qv {

namespace {

constexpr auto progressEvery = std::chrono::milliseconds(200);

EditorError unavailable(const QString& why) {
  return EditorError::app(42, QStringLiteral("Export isn't available."), why);
}
EditorError failed() { return EditorError::app(43, QStringLiteral("Export failed.")); }

const QString kPartialSuffix = QStringLiteral(".exporting.mp4");

// The hidden file the movie is written to before it takes the target's place.
QString partialPathFor(const QString& to) {
  // "Demo.mp4" gives ".Demo.exporting.mp4" in the same folder, so the final step is a rename
  // rather than a copy.
  const QFileInfo target(to);
  return target.dir().filePath(QStringLiteral(".") + target.completeBaseName() + kPartialSuffix);
}

bool isPartialExportName(const QString& name) {
  // The length test asks for at least one character between the leading dot and the suffix.
  return name.size() > 1 + kPartialSuffix.size() && name.startsWith(u'.') && name.endsWith(kPartialSuffix);
}

// Worked out from the frame number, not by adding up durations, so rounding doesn't pile up: at 30
// fps frame 1 is at 33333333 and frame 3 at exactly 100000000.
int64_t nanosOf(int64_t frame, int fps) { return frame * 1'000'000'000 / fps; }

// Sends frames and their sound to the writer in order. One compositor reads
// each source movie once, forward; its workers draw several frames at once, as
// far ahead of the encoder as the memory allowance lets them, and convert each
// for the encoder as soon as it is drawn.
class FrameRun {
 public:
  // The frame count is rounded up so that a last partial frame is still drawn: 1001 ticks at 30
  // fps are 50.05 frames, so 51.
  FrameRun(const BuiltComposition& built, MovieWriter& writer)
      : audio_(built), writer_(writer), fps_(built.video.frameRate),
        frames_((built.videoEnd * fps_ + ticksPerSecond - 1) / ticksPerSecond) {
    // The encoder's threads want about half the machine; the drawing the rest.
    const int workers = std::clamp(ComposeWorkers::availableCores() / 2, 1, maximumWorkers);
    compositor_ = std::make_unique<EditorCompositor>(built, workers);
    const double frameBytes = 4.0 * built.video.renderSize.width * built.video.renderSize.height;
    // With 4 workers, frames of 1920×1080 would fit 32 times but are held to 10, while 3840×2160
    // fits only 8 times. At least 1, or step() would find nothing pending.
    ahead_ = std::clamp(int64_t(aheadBytes / std::max(frameBytes, 1.0)), int64_t(1), int64_t(workers) * 2 + 2);
  }

  int64_t frames() const { return frames_; }

  // The next frame in; an error when it couldn't be drawn or written.
  std::optional<EditorError> step() {
    while (requested_ < frames_ && requested_ < written_ + ahead_) request(requested_++);
    // The front is always frame `written_`, whichever worker finishes first, and get() waits for
    // it. Call step() only while written() is below frames(), otherwise the queue can be empty.
    Prepared result = pending_.front().get();
    // Popped before any return: get() leaves the future without a state, and the destructor's wait
    // needs one.
    pending_.pop_front();
    // The frame's own error says which movie couldn't be read.
    if (auto* error = std::get_if<EditorError>(&result))
      return EditorError::app(43, QStringLiteral("Export failed."), error->description);
    if (!writer_.appendVideo(std::move(std::get<EncoderPicture>(result)), nanosOf(written_, fps_)))
      return writeError();
    ++written_;
    // Sound goes in up to the end of the picture just written, 1600 sound frames for each at 30
    // fps, so the two streams advance together. The last picture takes all the sound that is left.
    const int64_t soundUntil = written_ == frames_ ? audio_.length() : CompositionAudio::frameOf(double(written_) / fps_);
    if (!addSound(std::min(soundUntil, audio_.length()))) return writeError();
    return std::nullopt;
  }

  int64_t written() const { return written_; }

  // What the compositors still draw is awaited before they go.
  ~FrameRun() {
    for (auto& f : pending_) f.wait();
  }

 private:
  static constexpr int maximumWorkers = 6;
  static constexpr double aheadBytes = 256.0 * 1024 * 1024;

  using Prepared = std::variant<EncoderPicture, EditorError>;

  // The answer comes on a compose worker, where the frame was just drawn.
  void request(int64_t frame) {
    // Shared because the promise must outlive this call and, held by value, would make the
    // callback impossible to copy. Each path below sets it exactly once; step() waits for that.
    auto promise = std::make_shared<std::promise<Prepared>>();
    pending_.push_back(promise->get_future());
    compositor_->request(double(frame) / fps_, [promise, &writer = writer_](FrameResult r) {
      if (auto* error = std::get_if<EditorError>(&r)) return promise->set_value(std::move(*error));
      // Can run on several workers at once, and while step() is appending an earlier frame.
      EncoderPicture picture = writer.prepareVideo(std::get<PixelBuffer>(r));
      if (!picture) return promise->set_value(failed());
      promise->set_value(std::move(picture));
    });
  }

  bool addSound(int64_t until) {
    constexpr int64_t chunk = 4800;
    while (soundAt_ < until) {
      const int64_t n = std::min(chunk, until - soundAt_);
      const std::vector<float> mixed = audio_.mix(soundAt_, std::size_t(n));
      if (!writer_.appendAudio(0, mixed.data(), std::size_t(n), soundAt_ * 1'000'000'000 / CompositionAudio::sampleRate))
        return false;
      soundAt_ += n;
    }
    return true;
  }

  EditorError writeError() const {
    const QString why = writer_.lastError();
    return why.isEmpty() ? failed() : EditorError::media(0, why);
  }

  CompositionAudio audio_;
  MovieWriter& writer_;
  const int fps_;
  // Computed from fps_ in the constructor, so it has to stay declared after it.
  const int64_t frames_;
  std::unique_ptr<EditorCompositor> compositor_;
  int64_t ahead_ = 1;
  std::deque<std::future<Prepared>> pending_;
  // Between steps pending_ holds the frames from written_ up to, but not including, requested_.
  int64_t requested_ = 0;
  int64_t written_ = 0;
  int64_t soundAt_ = 0;
};

std::optional<EditorError> writeMovie(const BuiltComposition& built, const QString& path,
                                      const std::function<void(double)>& progress, const std::atomic<bool>& cancelled) {
  MovieSettings settings;
  settings.video = ExportEncoding::video(built.video.renderSize, built.video.frameRate);
  settings.audio = {ExportEncoding::audio()};
  settings.fastStart = true;
  QString why;
  std::unique_ptr<MovieWriter> writer = MovieWriter::create(path, settings, &why);
  if (!writer) return unavailable(why);

  // Declared after the writer so that it is destroyed first, on early returns too: its callbacks
  // use the writer until the last pending frame is done.
  FrameRun run(built, *writer);
  auto lastReport = std::chrono::steady_clock::now();
  progress(0.0);
  while (run.written() < run.frames()) {
    // Looked at once per frame. Cancelling comes back as the plain error 43, after the frames
    // already requested have been drawn.
    if (cancelled.load()) return failed();
    if (auto error = run.step()) return error;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport >= progressEvery) {
      lastReport = now;
      // Held below 1 because finishing the file and renaming it are still to come; exportEdit
      // reports 1.0 after the rename.
      progress(std::min(double(run.written()) / double(run.frames()), 0.999));
    }
  }
  if (!writer->finish()) {
    why = writer->lastError();
    return why.isEmpty() ? failed() : EditorError::media(0, why);
  }
  return std::nullopt;
}

}  // namespace

VideoTrackSettings ExportEncoding::video(Size frame, int fps) {
  VideoTrackSettings v;
  v.width = int(frame.width);
  v.height = int(frame.height);
  // Goes by the shorter side, so an upright frame gets the same codec as the same frame lying
  // down.
  v.codec = std::min(v.width, v.height) >= hevcFromShortSide ? VideoTrackSettings::Codec::hevc
                                                              : VideoTrackSettings::Codec::h264;
  v.fps = fps;
  v.bitRate = 0;  // the encoder's own constant quality
  // Counted in frames, so the time between key frames is the same at every rate.
  v.keyFrameInterval = keyFrameSeconds * fps;
  v.preset = QString::fromLatin1(preset);
  return v;
}

AudioTrackSettings ExportEncoding::audio() {
  AudioTrackSettings a;
  a.channels = CompositionAudio::channels;
  a.sampleRate = CompositionAudio::sampleRate;
  a.bitRate = audioBitRate;
  return a;
}

EditDocument exportedDocument(EditDocument doc, const ExportOptions& options) {
  doc.settings.aspect = options.aspect;
  doc.settings.quality = options.quality;
  // Governs only captions drawn into the picture; the captions file depends on writeSRT alone.
  doc.showCaptions = options.burnCaptions;
  return doc;
}

QStringList removeStalePartialExports(const QDateTime& startedAt) {
  QStringList removed;
  const QDir root(projectsFolder());
  for (const QString& project : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    const QDir exports(root.filePath(project + QStringLiteral("/Exports")));
    const QFileInfoList entries = exports.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
      // A file changed at or after `startedAt` may belong to an export that is still running, so
      // it stays.
      if (!isPartialExportName(entry.fileName()) || !entry.isFile() || entry.lastModified() >= startedAt) continue;
      if (QFile::remove(entry.absoluteFilePath())) removed.append(entry.absoluteFilePath());
    }
  }
  return removed;
}

QString sourceEndedEarly(const BuiltComposition& built, const EditDocument& doc) {
  // A loaded machine can end a movie a few frames early; a cut file ends seconds early.
  constexpr double leeway = 1.0;
  double lastKept = 0;
  for (const TimeRange& kept : keptRanges(doc)) lastKept = std::max(lastKept, kept.hi);
  // With the last kept range ending at 60, a movie that ends at 58.5 is reported and one that ends
  // at 59.2 is not. The screen is looked at first, so when both end early only the screen is
  // named.
  for (const std::optional<int32_t>& id : {built.screenTrackID, built.cameraTrackID}) {
    const CompositionTrack* track = id ? built.track(*id) : nullptr;
    if (!track || track->source.end >= lastKept - leeway) continue;
    const QString file = QFileInfo(track->source.path).fileName();
    const QString at = clockText(track->source.end);
    return id == built.screenTrackID
               ? localizedFormat(QStringLiteral("The screen movie “%1$@” ends early, at %2$@ of the take: the export "
                                                "shows no screen picture after that. The file may be cut or damaged."),
                                 {file, at})
               : localizedFormat(QStringLiteral("The camera movie “%1$@” ends early, at %2$@ of the take: the export "
                                                "shows no camera picture after that. The file may be cut or damaged."),
                                 {file, at});
  }
  return {};
}

QString subRipPathFor(const QString& movie) {
  const QFileInfo info(movie);
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".srt"));
}

QString freeExportPath(const QString& wanted, const QStringList& busy) {
  const QFileInfo info(wanted);
  const QString stem = info.dir().filePath(info.completeBaseName());
  const QString extension = QStringLiteral(".") + info.suffix();
  QString candidate = wanted;
  // A name also counts as taken when its captions file or hidden partial file exists, since the
  // export would write to those too. Nothing is reserved: the final rename still has to cope with
  // a name taken later.
  const auto taken = [&busy](const QString& movie) {
    return busy.contains(movie) || QFileInfo::exists(movie) || QFileInfo::exists(subRipPathFor(movie)) ||
           QFileInfo::exists(partialPathFor(movie));
  };
  for (qint64 n = 2; taken(candidate); ++n) candidate = stem + u' ' + QString::number(n) + extension;
  return candidate;
}

std::optional<EditorError> exportEdit(const TakeBundle& take, const EditDocument& doc, const ExportOptions& options,
                                      const QString& to, const std::function<void(double)>& progress,
                                      const std::atomic<bool>& cancelled, QString* endedEarly) {
  const EditDocument exported = exportedDocument(doc, options);
  CompositionResult built = buildComposition(take, exported);
  if (auto* error = std::get_if<EditorError>(&built)) return *error;
  // Filled in before any frame is drawn, so the caller has it even if the export then fails or is
  // cancelled.
  if (endedEarly) *endedEarly = sourceEndedEarly(std::get<BuiltComposition>(built), exported);

  const QString partial = partialPathFor(to);
  // Tried first: the writer's own words would name the hidden file, not the folder the user chose.
  QFile probe(partial);
  // Opening creates the hidden file or empties one already there; it is closed again before the
  // writer opens the same path.
  if (!probe.open(QIODevice::WriteOnly))
    return unavailable(QStringLiteral("Couldn't write in the folder “%1”: %2.")
                           .arg(QDir::toNativeSeparators(QFileInfo(to).absolutePath()), probe.errorString()));
  probe.close();
  if (auto error = writeMovie(std::get<BuiltComposition>(built), partial, progress, cancelled)) {
    // The writer was destroyed when writeMovie returned, so it no longer holds the file.
    QFile::remove(partial);
    return error;
  }
  // A file that took the name while the movie was written stays.
  QString why;
  if (!renameWithoutReplacing(partial, to, &why)) {
    QFile::remove(partial);
    return EditorError::app(43, QStringLiteral("Export failed."), why);
  }
  progress(1.0);
  // The movie already has its final name here, so error 46 means that the captions failed and the
  // movie stays.
  if (options.writeSRT && !exported.captions.empty()) {
    QString why;
    if (!writeFileAtomically(subRipPathFor(to), subRipText(exported).toUtf8(), &why))
      return EditorError::app(46, QStringLiteral("Couldn't write the captions: ") + why);
  }
  return std::nullopt;
}

}  // namespace qv
