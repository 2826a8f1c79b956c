#include "editor/EditorSpeech.h"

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

void removeCuts(EditDocument& doc, CutReason reason) {
  std::erase_if(doc.cuts, [reason](const CutRange& c) { return c.reason == reason; });
}

}  // namespace

void EditorSpeech::setLevels(std::vector<float> levels) {
  waveform_ = std::move(levels);
  emit model_.stateChanged();
}

void EditorSpeech::loadWaveform() {
  const auto& take = model_.take();
  if (!take) return;
  waveformError_.reset();
  const QString folder = take->folder;
  using Levels = std::variant<std::vector<float>, EditorError>;
  model_.offMainForTake<Levels>(
      [folder]() -> Levels {
        auto mic = extractMic(folder);
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        return audioLevels(std::get<QString>(mic), levelsPerSecond);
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
  const std::vector<TimeRange> ranges = silenceRanges(waveform_, levelsPerSecond);
  return model_.edit([&](EditDocument& d) {
    removeCuts(d, CutReason::silence);
    for (const TimeRange& r : ranges) d.cuts.push_back({QUuid::createUuid(), r.lo, r.hi, CutReason::silence});
  });
}

bool EditorSpeech::removeSilenceCuts() {
  return model_.edit([](EditDocument& d) { removeCuts(d, CutReason::silence); });
}

bool EditorSpeech::transcribe(bool cutFillers) {
  const auto& take = model_.take();
  if (!take || !model_.doc()) return false;
  const QString folder = take->folder;
  const QString locale = model_.doc()->settings.captionLocale;
  const int run = model_.beginBusy(QStringLiteral("Transcribing on this computer…"));
  using Words = std::variant<std::vector<CaptionWord>, EditorError>;
  model_.offMainForTake<Words>(
      [folder, locale, stop = stop_]() -> Words {
        auto mic = extractMic(folder);
        if (auto* error = std::get_if<EditorError>(&mic)) return *error;
        const auto dictionary = TranscriptionDictionary::load(UserDefaults::standard());
        return transcribeSpeech(std::get<QString>(mic), locale, dictionary, stop.get());
      },
      [this, run, cutFillers](Words words, bool sameTake) {
        model_.endBusy(run);
        // Words of another take never land in this one.
        if (!sameTake) return;
        if (auto* error = std::get_if<EditorError>(&words)) {
          model_.setErrorMessage(error->description);
          return;
        }
        applyWords(std::get<std::vector<CaptionWord>>(words), cutFillers);
      });
  return true;
}

void EditorSpeech::applyWords(const std::vector<CaptionWord>& words, bool cutFillers) {
  // Captions and filler cuts together: one undo step.
  std::size_t fillers = 0;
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
  const int run = model_.beginBusy(QStringLiteral("Cleaning up voice…"));
  using Rendered = std::variant<QString, EditorError>;
  model_.offMainForTake<Rendered>([folder]() -> Rendered { return renderCleanVoice(folder); },
                                  [this, run](Rendered rendered, bool sameTake) {
                                    model_.endBusy(run);
                                    if (!sameTake) return;
                                    if (auto* error = std::get_if<EditorError>(&rendered)) {
                                      model_.setErrorMessage(QStringLiteral("Voice clean-up failed: ") +
                                                             error->description);
                                      return;
                                    }
                                    model_.edit([](EditDocument& d) { d.cleanVoice = true; });
                                  });
  return true;
}

}  // namespace qv
