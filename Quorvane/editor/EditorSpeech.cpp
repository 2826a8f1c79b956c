/*
 * Turns the open take's microphone sound into levels, silence cuts, captions, filler cuts and a
 * cleaned voice. Long work goes to the model's pool with a shared stop flag; its result returns
 * with word of whether the same take is still open, and only then is the document changed, through
 * the model's edit. Transcription and clean-up share one launcher, which keeps the `runs_` that
 * progress and cancelling read, while the waveform read has a stop flag of its own.
 */
#include "editor/EditorSpeech.h"

#include "editor/EditorModel.h"

#include "editor/SilenceRanges.h"
#include "editor/SpeechEdits.h"
#include "editor/SpeechRecognizer.h"
#include "editor/TakeAudio.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace qv {

namespace {

void removeCuts(EditDocument& doc, CutReason reason) {
  std::erase_if(doc.cuts, [reason](const CutRange& c) { return c.reason == reason; });
}

}  // namespace

void EditorSpeech::setLevels(std::vector<float> levels) {
  waveform_ = std::move(levels);
  emit model_.stateChanged();
}

// The levels already held stay until the new ones land; only the earlier error goes at once. The
// folder is copied because the worker can outlive the open take.
void EditorSpeech::loadWaveform() {
  const auto& take = model_.take();
  if (!take) return;
  waveformError_.reset();
  const QString folder = take->folder;
  waveformStop_ = std::make_shared<std::atomic<bool>>(false);
  using Levels = std::variant<std::vector<float>, EditorError>;
  model_.offMainForTake<Levels>(
      [folder, stop = waveformStop_]() -> Levels {
        const LongWork work{stop.get(), {}};
        auto mic = extractMic(folder, work);
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        return audioLevels(std::get<QString>(mic), levelsPerSecond, work);
      },
      [this](Levels levels, bool sameTake) {
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&levels)) {
          waveform_.clear();
          waveformError_ = error->description;
        } else {
          waveform_ = std::move(std::get<std::vector<float>>(levels));
        }
        emit model_.stateChanged();
      });
}

bool EditorSpeech::cutSilences() {
  if (waveform_.empty()) {
    // Analysis that failed says why; one still running says so.
    model_.setErrorMessage(waveformError_.value_or(
        QStringLiteral("The audio is still being analysed. Try again in a moment.")));
    return false;
  }
  // The ranges are worked out before the edit, which then swaps old silence cuts for new ones in
  // one go, so a second use doesn't pile them up. Cuts made for other reasons stay.
  const std::vector<TimeRange> ranges = silenceRanges(waveform_, levelsPerSecond);
  return model_.edit([&](EditDocument& d) {
    removeCuts(d, CutReason::silence);
    for (const TimeRange& r : ranges) d.cuts.push_back({QUuid::createUuid(), r.lo, r.hi, CutReason::silence});
  });
}

bool EditorSpeech::removeSilenceCuts() {
  return model_.edit([](EditDocument& d) { removeCuts(d, CutReason::silence); });
}

template <typename Result>
void EditorSpeech::start(const QString& text, std::function<Result(const LongWork&)> work,
                         std::function<void(Result, bool)> done, std::function<void(Result)> dropped) {
  // The copy of `run` captured below shares its stop flag with the entry in `runs_`, so a cancel
  // through the list reaches the worker and the ending callback alike. The fraction isn't shared:
  // only the list's entry moves.
  const Run run{nextRun_++, model_.beginBusy(text), 0, std::make_shared<std::atomic<bool>>(false)};
  runs_.push_back(run);
  ++workers_;
  // Called on the worker; each value that passes the throttle is one queued call.
  auto post = throttled([this, id = run.id](double fraction) {
    // Passes the id, not a pointer into `runs_`: by the time the queued call is handled the entry
    // may have been erased or moved.
    QMetaObject::invokeMethod(&model_, [this, id, fraction] { setFraction(id, fraction); }, Qt::QueuedConnection);
  });
  model_.offMainForTake<Result>(
      [work = std::move(work), stop = run.stop, post = std::move(post)] { return work(LongWork{stop.get(), post}); },
      [this, run, done = std::move(done), dropped = std::move(dropped)](Result result, bool sameTake) {
        // After takeGoes the run is already off the list and this erases nothing, but its worker
        // is counted until here.
        std::erase_if(runs_, [&](const Run& r) { return r.id == run.id; });
        --workers_;
        model_.endBusy(run.busy);
        // The flag is read on arrival, not when the work ended: a cancel that comes between the
        // two still sends a finished result to `dropped`.
        if (!run.stop->load())
          done(std::move(result), sameTake);
        else if (dropped)
          dropped(std::move(result));
      });
}

void EditorSpeech::setFraction(int run, double fraction) {
  const auto it = std::find_if(runs_.begin(), runs_.end(), [run](const Run& r) { return r.id == run; });
  // Late values of a run that ended or was asked to stop change nothing.
  if (it == runs_.end() || it->stop->load() || fraction <= it->fraction) return;
  // Fractions only rise: after 0.4, a late 0.3 is ignored and sends no signal.
  it->fraction = fraction;
  emit model_.stateChanged();
}

std::optional<double> EditorSpeech::progress() const {
  if (runs_.empty()) return std::nullopt;
  // Runs are appended as they start, so the last is the newest; when it ends, an older one still
  // running shows again.
  return runs_.back().fraction;
}

bool EditorSpeech::canCancel() const {
  return std::any_of(runs_.begin(), runs_.end(), [](const Run& r) { return !r.stop->load(); });
}

// The runs stay listed until their workers return, so progress keeps its last value meanwhile and
// a second cancel does nothing.
void EditorSpeech::cancel() {
  if (!canCancel()) return;
  for (const Run& r : runs_) r.stop->store(true);
  emit model_.stateChanged();
}

void EditorSpeech::stop() {
  if (waveformStop_) waveformStop_->store(true);
  for (const Run& r : runs_) r.stop->store(true);
}

// The flags must be set before the list is emptied, since stop reaches the runs through it.
void EditorSpeech::takeGoes() {
  stop();
  // Their workers end on their own; whatever they bring then is dropped.
  for (const Run& r : runs_) model_.endBusy(r.busy);
  runs_.clear();
}

bool EditorSpeech::transcribe(bool cutFillers) {
  const auto& take = model_.take();
  if (!take || !model_.doc()) return false;
  // Folder and locale are copied here, on the main thread; a locale changed during the run counts
  // from the next one.
  const QString folder = take->folder;
  const QString locale = model_.doc()->settings.captionLocale;
  using Words = std::variant<std::vector<CaptionWord>, EditorError>;
  start<Words>(
      QStringLiteral("Transcribing on this computer…"),
      [folder, locale](const LongWork& work) -> Words {
        // With the microphone copy already there, transcription fills the whole of 0 to 1;
        // otherwise extraction takes the first share and transcription the rest.
        const double copying = hasMicCopy(folder) ? 0 : transcriptionCopyShare;
        auto mic = extractMic(folder, work.part(0, copying));
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        const auto dictionary = TranscriptionDictionary::load(UserDefaults::standard());
        return transcribeSpeech(std::get<QString>(mic), locale, dictionary, work.part(copying, 1));
      },
      [this, cutFillers](Words words, bool sameTake) {
        // Words of another take never land in this one.
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&words)) {
          model_.setErrorMessage(error->description);
          return;
        }
        applyWords(std::get<std::vector<CaptionWord>>(words), cutFillers);
      });
  // True means the run was started; failures are told later through the error message.
  return true;
}

void EditorSpeech::applyWords(const std::vector<CaptionWord>& words, bool cutFillers) {
  // Captions and filler cuts together: one undo step.
  std::size_t fillers = 0;
  // `fillers` is filled inside the edit and read right after it, so the edit has to run its
  // function before returning.
  model_.edit([&](EditDocument& d) { fillers = applyRecognisedWords(d, words, cutFillers); });
  if (words.empty())
    model_.setErrorMessage(QStringLiteral("No speech was found in this take."));
  else if (cutFillers && fillers == 0)
    model_.setErrorMessage(QStringLiteral("No filler words were detected."));
}

bool EditorSpeech::setCleanVoice(bool on) {
  const auto& take = model_.take();
  if (!take || !model_.doc()) return false;
  if (!on) return model_.edit([](EditDocument& d) { d.cleanVoice = false; });
  const QString folder = take->folder;
  // Rendered before: switched on again without rendering.
  if (QFileInfo::exists(takeFilePath(folder, kTakeCleanVoiceFile)))
    return model_.edit([](EditDocument& d) { d.cleanVoice = true; });
  using Rendered = std::variant<QString, EditorError>;
  start<Rendered>(
      QStringLiteral("Cleaning up voice…"), [folder](const LongWork& work) -> Rendered { return renderCleanVoice(folder, work); },
      [this](Rendered rendered, bool sameTake) {
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&rendered)) {
          model_.setErrorMessage(QStringLiteral("Voice clean-up failed: ") + error->description);
          return;
        }
        model_.edit([](EditDocument& d) { d.cleanVoice = true; });
      },
      // Asked to stop just as it finished: the take folder stays as it was.
      [](Rendered rendered) {
        // The file has to go because its mere existence counts as a finished render the next time
        // the voice is switched on.
        if (const auto* file = std::get_if<QString>(&rendered)) QFile::remove(*file);
      });
  return true;
}

}  // namespace qv
