#pragma once
// Opening a take's raw material for re-composition: the screen and camera
// movies, the microphone and system-audio tracks of the program movie (or the
// cleaned voice in its place), and the audio files an edit adds. Each movie is
// opened once and measured by its packets (a QuickTime movie's first and last
// ones only, found through its index); nothing is decoded.
//
// Blocking file I/O: call these off the main thread (the composition builder
// runs them on its own worker).

#include "editor/EditorError.h"
#include "takes/EditDocument.h"
#include "takes/TakeEvent.h"
#include "takes/TakeManifest.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace qv {

// A take's event log, never changed once read: copies share one list, so the
// builds a run of edits starts hold one log between them (tens of megabytes
// for an hour), not one each.
class SharedEvents {
 public:
  SharedEvents() = default;
  SharedEvents(std::vector<TakeEvent> events)  // NOLINT: a decoded log becomes the shared one
      : list_(std::make_shared<const std::vector<TakeEvent>>(std::move(events))) {}

  const std::vector<TakeEvent>& list() const { return list_ ? *list_ : none(); }
  operator const std::vector<TakeEvent>&() const { return list(); }  // NOLINT
  std::size_t size() const { return list().size(); }
  bool empty() const { return list().empty(); }
  // Whether two bundles hold the very same log (not an equal copy).
  bool sameAs(const SharedEvents& other) const { return list_ == other.list_; }
  // The list itself (none for an empty log read from nothing).
  const std::shared_ptr<const std::vector<TakeEvent>>& shared() const { return list_; }

 private:
  static const std::vector<TakeEvent>& none() {
    static const std::vector<TakeEvent> empty;
    return empty;
  }
  std::shared_ptr<const std::vector<TakeEvent>> list_;
};

// An opened take as the editor holds it. Copied freely; nothing here changes it.
struct TakeBundle {
  QString folder;
  TakeManifest manifest;
  SharedEvents events;  // file order; empty without a readable "events.json"
};

enum class TrackKind { video, audio };

// One track of an opened movie, with its times as FFmpeg presents them after
// the movie's edit list. A movie's timeline starts at 0: a track whose first
// frame comes later starts with an empty stretch before `firstFrame`.
struct SourceTrack {
  QString path;
  int streamIndex = -1;
  TrackKind kind = TrackKind::video;
  double start = 0;       // seconds: where the track's range begins
  double end = 0;         // seconds: where its last packet ends
  double firstFrame = 0;  // seconds: the first presented frame (start of the first non-empty stretch)

  // The four-character media type: "vide" or "soun".
  QString mediaType() const;
  friend bool operator==(const SourceTrack&, const SourceTrack&) = default;
};

struct TakeSources {
  std::optional<SourceTrack> screen;       // first video track of "screen.mov"
  std::optional<SourceTrack> camera;       // first video track of "camera.mov"
  std::optional<SourceTrack> microphone;   // "mic-clean.caf" when used, else the program's first audio track
  std::optional<SourceTrack> systemAudio;  // the program's second audio track
  std::vector<QString> openedFiles;        // every file opened, in the order they were read
};

// Loads, one after another: "screen.mov", "camera.mov", "program.mov" (its
// audio only; an unreadable one gives no audio and no error) and, only when
// the document's `cleanVoice` is on, "mic-clean.caf". A present movie that
// can't be read ends the load with FFmpeg's own error; a damaged
// "mic-clean.caf" is rendered again, and code 58 when that fails. Without a screen or a
// camera track, error 41 — after the audio has loaded.
// With `pictures` only the screen and the camera are loaded: a still frame
// needs no sound, nor waits for the program movie to be measured.
enum class TakeParts { picturesAndSound, pictures };
std::variant<TakeSources, EditorError> loadTakeSources(const TakeBundle& take, const EditDocument& doc,
                                                       TakeParts parts = TakeParts::picturesAndSound);

// The first audio track of an added clip, or nothing when the file is missing,
// refused (a FIFO or device from someone else's folder is never waited on),
// unreadable or without audio.
std::optional<SourceTrack> loadClipSource(const QString& path);

// How many times a movie's packets were read to measure its tracks.
// A movie is measured once per version of its file (its size and times of
// change), so a rebuild of an unchanged take reads no packet. Any thread.
int64_t measuredMovieCount();

// Starts measuring the movies of the take in `folder` side by side on workers
// of their own, so the loads that follow find them measured, or wait for the
// measuring under way rather than read again. Returns at once; any thread.
void measureTakeMoviesAhead(const QString& folder);

// Waits until the movie at `path` is measured (measuring it when nobody has),
// so that a reader opened next goes on with the demuxer that measured it.
// Blocks; any thread but the main one.
void awaitMovieMeasured(const QString& path);

// How many packets measuring movies has read so far. Any thread.
int64_t measuredPacketCount();

}  // namespace qv
