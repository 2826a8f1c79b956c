#pragma once
// Renders a take with its edit into a finished MP4: every frame at k × the
// frame duration up to the end of the picture, from the same editor
// compositor the player shows, the composition's sound mix as AAC, and the
// captions as a SubRip file beside it when asked. The movie is written to a
// hidden file beside the target and renamed to it only once complete, and
// never over a file that took the name meanwhile, so a failed or cancelled
// export leaves whatever was there before.
//
// Threads: `exportEdit` blocks for the whole export; call it on a worker,
// never on the main thread. `progress` is called on that worker.

#include "editor/Composition.h"
#include "editor/EditorError.h"
#include "editor/TakeMedia.h"
#include "media/MovieWriter.h"
#include "platform/Geometry.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace qv {

struct ExportOptions {
  StageAspect aspect = StageAspect::landscape;
  int64_t quality = 1080;  // the frame's short side in pixels
  bool burnCaptions = false;
  bool writeSRT = false;
};

// The one set of encoder settings every export uses: H.264 (libx264) below a
// short side of 2160, HEVC (libx265, tagged "hvc1") from there; a key frame
// every two seconds, the encoder's own constant quality, no B-frames.
struct ExportEncoding {
  static constexpr const char* preset = "veryfast";
  static constexpr int keyFrameSeconds = 2;
  static constexpr int hevcFromShortSide = 2160;
  static constexpr int64_t audioBitRate = 192000;
  static VideoTrackSettings video(Size frame, int fps);
  static AudioTrackSettings audio();
};

// The document as exported: the options' aspect, quality and captions; the
// custom ratio stays the document's.
EditDocument exportedDocument(EditDocument doc, const ExportOptions& options);

// Where a movie's captions go: `movie` with ".srt" in place of its extension.
QString subRipPathFor(const QString& movie);

// The movie file an export meant for `wanted` writes without replacing
// anything: `wanted` itself, else the first of "<name> 2.mp4", "<name> 3.mp4",
// … with no movie, no captions file and no movie being written of that name,
// and not in `busy` (the targets of exports still running).
QString freeExportPath(const QString& wanted, const QStringList& busy);

// Nothing on success (progress saw 1.0 last). Errors: the composition
// builder's own; 42 when the encoders or the file can't be set up (the reason
// as `underlying`); FFmpeg's message when encoding or writing fails; 43 when
// it was cancelled or failed without a message. `cancelled` is read between
// frames. Progress comes about every 0.2 s, below 1 until the end.
// Removes the hidden partial movies an export killed mid-way left in the
// projects' "Exports" folders: only regular files named as an export names
// them and last written before `startedAt`, so an export of this run is never
// touched. The paths removed. Blocking; any thread but the main one.
QStringList removeStalePartialExports(const QDateTime& startedAt);

//
// `endedEarly`, when given, gets the sentence naming a screen or camera movie
// whose pictures stop more than a second before the last kept moment of the
// take (a cut or damaged file: the movie is written, without that picture
// from there on); empty when every movie reaches the end.
std::optional<EditorError> exportEdit(const TakeBundle& take, const EditDocument& doc, const ExportOptions& options,
                                      const QString& to, const std::function<void(double)>& progress,
                                      const std::atomic<bool>& cancelled, QString* endedEarly = nullptr);

// The sentence for the first screen or camera movie of `built` that stops
// more than a second before the last kept moment of `doc`; empty otherwise.
QString sourceEndedEarly(const BuiltComposition& built, const EditDocument& doc);

}  // namespace qv
