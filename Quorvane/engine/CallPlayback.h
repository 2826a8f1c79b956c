#pragma once
// Playing a movie file into the call: owns the file being played, the default
// sound output of played files and video overlays, and the queue that releases
// stopped sources. The render tick shows the file's pictures as the whole stage
// until it ends or is stopped, then the live program returns.
//
// Threads: `play`, `stop` and `playing` run on the main thread, as does the
// source's end; `frame` runs on the render queue. The published file
// announces itself through the engine's `changed`.

#include "engine/EngineAccess.h"
#include "imaging/PixelBuffer.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qv {

class AudioBackend;
class Compositor;
class PlaybackSource;
class SerialQueue;
class SoundOutput;
struct StudioSettings;

class CallPlayback {
 public:
  // `audio`: the sound-server connection of the default output (null: the
  // shared one). `compositor` is used on the render queue only. `showOnCall`
  // runs on the main thread after a file started, so the engine can put the
  // picture on the virtual camera.
  CallPlayback(EngineAccess engine, Compositor& compositor, std::shared_ptr<AudioBackend> audio,
               std::function<void()> showOnCall);
  ~CallPlayback();

  CallPlayback(const CallPlayback&) = delete;
  CallPlayback& operator=(const CallPlayback&) = delete;

  // Plays the movie at `path` (an absolute path) in place of the live program:
  // its pictures go to the preview, the stream and the virtual camera but not
  // into a running take, its sound to the default output only. A second file
  // replaces the first. At the file's end the live program returns; a file
  // that can't be played sets `errorMessage` to "Couldn't play the file: " and
  // why, and the live program returns too.
  void play(const QString& path);
  // Back to the live program; the virtual camera stays as it is.
  void stop();
  // The file being played; nothing while the live program is shown.
  const std::optional<QString>& playing() const { return playing_; }

  // Render queue: the played picture as the whole stage; nothing without an
  // output buffer.
  std::optional<PixelBuffer> frame(PlaybackSource& source, const StudioSettings& settings);
  // The default sound output, made with this object.
  const std::shared_ptr<SoundOutput>& soundOutput() const { return soundOutput_; }

 private:
  // Main thread: the source's end or failure.
  void finished(const PlaybackSource* source, const std::optional<QString>& failure);
  // Render queue: stops the source on stage and hands it to `release_`.
  void release(std::shared_ptr<PlaybackSource>& onStage);

  EngineAccess engine_;
  Compositor& compositor_;
  std::function<void()> showOnCall_;
  std::shared_ptr<SoundOutput> soundOutput_;
  std::optional<QString> playing_;
  const PlaybackSource* source_ = nullptr;  // main thread; identity only
  // Stopped sources are released here: joining a decoder must not hold up a tick.
  std::unique_ptr<SerialQueue> release_;
};

}  // namespace qv
