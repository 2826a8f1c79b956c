#pragma once
// The editor model's playing: the player it plays through, play and pause,
// seeking and the player's reports, which move the model's playhead.
//
// Threads: main thread, as its model.

namespace qv {

class EditorModel;
class EditorPlayback;
class EditorPlayer;

class EditorTransport {
 public:
  explicit EditorTransport(EditorModel& model) : model_(model) {}

  // Without a playback, nothing plays.
  void setPlayback(EditorPlayback* playback) { playback_ = playback; }
  EditorPlayback* playback() const { return playback_; }
  // Whether anything can play: a playback is attached.
  bool canPlay() const { return playback_ != nullptr; }
  // Plays through `player` (the caller keeps it alive as long as the model):
  // its 1/30 s reports move the playhead (main thread), and a failed full
  // rebuild shows the builder's sentence. The views draw its frames by
  // attaching a frame sink to it (EditorPlayer::setFrameSink).
  void attachPlayer(EditorPlayer* player);
  EditorPlayer* player() const { return player_; }

  // Pauses a running player; otherwise plays from the playhead, or from the
  // start when the playhead is within 0.05 s of the edited end.
  void togglePlay();
  // The playhead to `takeSeconds` within the take, the player to its edited time.
  void seek(double takeSeconds);
  // The player's periodic report (main thread): its edited time and whether it runs.
  void playerReached(double editedSeconds, bool running);

 private:
  EditorModel& model_;
  EditorPlayback* playback_ = nullptr;
  EditorPlayer* player_ = nullptr;
};

}  // namespace qv
