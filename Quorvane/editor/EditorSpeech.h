#pragma once
// The editor model's speech tools: the waveform, silence cuts, transcription
// into captions and filler cuts, and the cleaned-up voice. The long work runs
// on the model's pool; it stops when its take goes, and its results land only
// in the take they were made for.
//
// Threads: main thread, as its model.

#include "editor/CaptionBuilder.h"
#include "editor/LongWork.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qv {

class EditorModel;

class EditorSpeech {
 public:
  static constexpr double levelsPerSecond = 50;

  explicit EditorSpeech(EditorModel& model) : model_(model) {}

  // The open take's waveform: its microphone's levels, 50 a second; empty
  // when the take has no readable microphone or it is still being read.
  const std::vector<float>& waveform() const { return waveform_; }
  // Quiet stretches (levels below 0.3 for at least 0.7 s) become silence cuts,
  // 0.15 s of quiet left at each side; they replace the earlier silence cuts.
  // Refused (saying why) while the take has no waveform.
  bool cutSilences();
  bool removeSilenceCuts();
  // Recognises the take's speech on a worker; when it ends, still on the same
  // take, the captions are rebuilt from the words (fillers left out) and, with
  // `cutFillers`, the filler cuts replaced: one undo step. Refused without a take.
  bool transcribe(bool cutFillers);
  // On: renders "mic-clean.caf" unless it exists, then switches to it; off:
  // switches back at once and keeps the file. Refused without a take.
  bool setCleanVoice(bool on);

  // How far the newest running transcription or clean-up is through the
  // take's audio, 0 to 1, a few updates a second; none while none runs.
  std::optional<double> progress() const;
  // Whether a run is under way that hasn't been asked to stop yet.
  bool canCancel() const;
  // Asks every running transcription and clean-up to stop. Each ends soon
  // after (its busy text goes then) having changed nothing: not the document,
  // not undo or redo, not the take folder, and nothing is said.
  void cancel();
  // Transcriptions and clean-ups whose workers still run, those of a take
  // that went included.
  std::size_t workers() const { return workers_; }

 private:
  friend class EditorModel;

  struct Run {
    int id = 0;
    int busy = 0;  // the model's busy run
    double fraction = 0;
    std::shared_ptr<std::atomic<bool>> stop;
  };

  // Reads the open take's levels afresh (main thread when they arrive).
  void loadWaveform();
  void setLevels(std::vector<float> levels);
  // Work under way gives up (the model is going).
  void stop();
  // The open take goes (another opens, or it closes): its runs stop as at
  // Cancel, their busy texts and percent go at once, and so does the waveform read.
  void takeGoes();
  void applyWords(const std::vector<CaptionWord>& words, bool cutFillers);
  // Runs `work` on the model's pool under the busy `text`, its progress
  // brought to the main thread. `done` runs there when it ends, with whether
  // the same take is still open, unless it was cancelled: then `dropped` does.
  template <typename Result>
  void start(const QString& text, std::function<Result(const LongWork&)> work,
             std::function<void(Result, bool sameTake)> done, std::function<void(Result)> dropped = {});
  void setFraction(int run, double fraction);

  EditorModel& model_;
  std::vector<float> waveform_;
  std::optional<QString> waveformError_;  // why the open take has no waveform
  std::shared_ptr<std::atomic<bool>> waveformStop_;
  std::vector<Run> runs_;  // oldest first
  std::size_t workers_ = 0;
  int nextRun_ = 0;
};

}  // namespace qv
