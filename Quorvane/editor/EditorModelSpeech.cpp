// The editor model's speech tools: the waveform, silence cuts, transcription
// into captions and filler cuts, and the cleaned-up voice.

#include "editor/EditorModel.h"

#include "editor/SilenceRanges.h"
#include "editor/SpeechEdits.h"
#include "editor/SpeechRecognizer.h"
#include "editor/TakeAudio.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace qv {

namespace {

// Goes by reason, so cuts made by hand or for another reason stay.
void removeCuts(EditDocument& doc, CutReason reason) {
  std::erase_if(doc.cuts, [reason](const CutRange& c) { return c.reason == reason; });
}

}  // namespace

// Runs work on the pool and then done on the model's thread. Work must use only what it captured
// by value, as the model may change meanwhile. Done is called even when the take has changed, with
// false, so that it can still clean up after itself.
template <typename Result>
void EditorModel::offMainForTake(std::function<Result()> work, std::function<void(Result, bool)> done) {
  const uint64_t generation = generation_;
  pool_.start([this, generation, work = std::move(work), done = std::move(done)] {
    Result result = work();
    QMetaObject::invokeMethod(
        this, [this, generation, done, result = std::move(result)] { done(result, generation == generation_); },
        Qt::QueuedConnection);
  });
}

// Returns a number that the caller must hand to endBusy. Runs can overlap, and the text of the
// newest one shows.
int EditorModel::beginBusy(const QString& text) {
  const int run = nextBusyRun_++;
  const QString shown = localized(text);
  busyRuns_.emplace_back(run, shown);
  busy_ = shown;
  emit stateChanged();
  return run;
}

void EditorModel::endBusy(int run) {
  std::erase_if(busyRuns_, [run](const auto& r) { return r.first == run; });
  // Ending one run brings back the text of the newest still going: with runs 1 and 2 open, ending
  // 2 shows 1 again, while ending 1 leaves 2 showing.
  busy_ = busyRuns_.empty() ? std::nullopt : std::optional<QString>(busyRuns_.back().second);
  emit stateChanged();
}

// Fills waveform_ in the background, which cutSilences needs. The old error goes first, so a
// failure of an earlier attempt isn't reported for this one.
void EditorModel::loadWaveform() {
  if (!take_) return;
  waveformError_.reset();
  const QString folder = take_->folder;
  using Levels = std::variant<std::vector<float>, EditorError>;
  offMainForTake<Levels>(
      [folder]() -> Levels {
        auto mic = extractMic(folder);
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        return audioLevels(std::get<QString>(mic), levelsPerSecond);
      },
      [this](Levels levels, bool sameTake) {
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&levels)) {
          // An empty waveform together with an error is how cutSilences tells a failed analysis
          // from one still running.
          waveform_.clear();
          waveformError_ = error->description;
        } else {
          waveform_ = std::move(std::get<std::vector<float>>(levels));
        }
        emit stateChanged();
      });
}

void EditorModel::cutSilences() {
  if (waveform_.empty()) {
    // Analysis that failed says why; one still running says so.
    setErrorMessage(waveformError_.value_or(
        QStringLiteral("The audio is still being analysed. Try again in a moment.")));
    return;
  }
  const std::vector<TimeRange> ranges = silenceRanges(waveform_, levelsPerSecond);
  edit([&](EditDocument& d) {
    // Earlier silence cuts are replaced, so running this twice doesn't pile them up. Both steps
    // are in one edit, and when no silence is found the old cuts still go.
    removeCuts(d, CutReason::silence);
    for (const TimeRange& r : ranges) d.cuts.push_back({QUuid::createUuid(), r.lo, r.hi, CutReason::silence});
  });
}

void EditorModel::removeSilenceCuts() {
  edit([](EditDocument& d) { removeCuts(d, CutReason::silence); });
}

// Folder, language and stop flag are captured now, so later changes to the document don't reach a
// run under way.
void EditorModel::transcribe(bool cutFillers) {
  if (!take_ || !doc_) return;
  const QString folder = take_->folder;
  const QString locale = doc_->settings.captionLocale;
  const int run = beginBusy(QStringLiteral("Transcribing on this computer…"));
  using Words = std::variant<std::vector<CaptionWord>, EditorError>;
  offMainForTake<Words>(
      [folder, locale, stop = speechStop_]() -> Words {
        auto mic = extractMic(folder);
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        const auto dictionary = TranscriptionDictionary::load(UserDefaults::standard());
        return transcribeSpeech(std::get<QString>(mic), locale, dictionary, stop.get());
      },
      [this, run, cutFillers](Words words, bool sameTake) {
        // Before the take check: otherwise the busy text would stay up after a switch to another
        // take.
        endBusy(run);
        // Words of another take never land in this one.
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&words)) {
          setErrorMessage(error->description);
          return;
        }
        applyWords(std::get<std::vector<CaptionWord>>(words), cutFillers);
      });
}

void EditorModel::applyWords(const std::vector<CaptionWord>& words, bool cutFillers) {
  // Captions and filler cuts together: one undo step.
  std::size_t fillers = 0;
  // The count is filled in while edit runs and read below, so this relies on edit calling the
  // function before it returns.
  edit([&](EditDocument& d) { fillers = applyRecognisedWords(d, words, cutFillers); });
  if (words.empty())
    setErrorMessage(QStringLiteral("No speech was found in this take."));
  else if (cutFillers && fillers == 0)
    setErrorMessage(QStringLiteral("No filler words were detected."));
}

// The document only holds the switch; the voice itself is a file in the take's folder. Switching
// off leaves that file in place, which is why switching on again can be immediate.
void EditorModel::setCleanVoice(bool on) {
  if (!take_) return;
  if (!on) {
    edit([](EditDocument& d) { d.cleanVoice = false; });
    return;
  }
  const QString folder = take_->folder;
  // Rendered before: switched on again without rendering.
  if (QFileInfo::exists(takeFilePath(folder, kTakeCleanVoiceFile))) {
    edit([](EditDocument& d) { d.cleanVoice = true; });
    return;
  }
  // The switch is set only once rendering has succeeded, so until then, and after a failure, the
  // document keeps the value it had.
  const int run = beginBusy(QStringLiteral("Cleaning up voice…"));
  using Rendered = std::variant<QString, EditorError>;
  offMainForTake<Rendered>([folder]() -> Rendered { return renderCleanVoice(folder); },
                           [this, run](Rendered rendered, bool sameTake) {
                             endBusy(run);
                             if (!sameTake) return;
                             if (auto* error = std::get_if<EditorError>(&rendered)) {
                               setErrorMessage(QStringLiteral("Voice clean-up failed: ") + error->description);
                               return;
                             }
                             edit([](EditDocument& d) { d.cleanVoice = true; });
                           });
}

}  // namespace qv
