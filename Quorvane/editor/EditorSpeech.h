#pragma once
// The editor model's speech tools: the waveform, silence cuts, transcription
// into captions and filler cuts, and the cleaned-up voice. The long work runs
// on the model's pool; its results land only in the take they were made for.
//
// Threads: main thread, as its model.

#include "editor/CaptionBuilder.h"

#include <QString>

#include <atomic>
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

 private:
  friend class EditorModel;

  // Reads the open take's levels afresh (main thread when they arrive).
  void loadWaveform();
  void setLevels(std::vector<float> levels);
  // Recognition under way gives up (the model is going).
  void stop() { stop_->store(true); }
  void applyWords(const std::vector<CaptionWord>& words, bool cutFillers);

  EditorModel& model_;
  std::vector<float> waveform_;
  std::optional<QString> waveformError_;  // why the open take has no waveform
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace qv
