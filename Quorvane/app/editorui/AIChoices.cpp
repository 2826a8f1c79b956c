/*
 * Keeps the fixed facts for each kind of result in one table and turns control values into texts,
 * settings keys and a ready generation. The functions hold no state besides that constant table,
 * so equal input gives equal output apart from the language of translated texts. `roundedSeconds`
 * serves both the length on show and the length sent, which keeps the two in agreement.
 */
#include "app/editorui/AIChoices.h"

#include "platform/CurrencyText.h"
#include "platform/Localization.h"
#include "platform/MediaFileKind.h"

#include <cmath>

namespace qv {

const AIModalityInfo& aiModalityInfo(PelmoraModality modality) {
  // Indexed by the enum's numeric value: the rows must stand in the order of PelmoraModality, and
  // a new kind needs its row here and a larger array size.
  static const std::array<AIModalityInfo, 5> table = {{
      {QV_TEXT("Image"), QV_TEXT("A picture to place on the video"), QV_TEXT("A clean title card that says “Part 2”, dark blue"), 0, 0,
       std::nullopt},
      {QV_TEXT("Video"), QV_TEXT("A short video clip to place on the video"), QV_TEXT("Slow zoom into the product on a desk, soft light"), 2, 15,
       5.0},
      {QV_TEXT("Voice"), QV_TEXT("A voice-over read from your text"), QV_TEXT("The text to read out"), 2, 60, 15.0},
      {QV_TEXT("Sound"), QV_TEXT("A sound effect or background sound"), QV_TEXT("A soft whoosh transition"), 2, 60, 5.0},
      {QV_TEXT("Music"), QV_TEXT("A music track to play under the video"), QV_TEXT("Calm lo-fi beat for a tutorial, no vocals"), 10, 180, 30.0},
  }};
  return table[size_t(modality)];
}

QString aiModalityNote(PelmoraModality modality) {
  return isVisual(modality) ? localized(QStringLiteral(
                                  "It's placed on the scene at the playhead. Drag it on the preview's Overlays to move "
                                  "it, or split the scene to show it for less time."))
                            : localized(QStringLiteral("It starts at the playhead and plays with your voice."));
}

QString aiModelKey(PelmoraModality modality) { return QStringLiteral("ai.model.") + modalityWord(modality); }

int roundedSeconds(double seconds) { return int(std::lround(seconds)); }

QString lengthText(double seconds) { return QString::number(roundedSeconds(seconds)) + QStringLiteral(" s"); }

// Rounds after scaling: 0.125 becomes 12.5 and shows as "13%".
QString volumeText(double volume) { return QString::number(std::lround(volume * 100)) + QStringLiteral("%"); }

bool canChangeWithAI(const QString& path) { return mediaKindOfPath(path) == MediaFileKind::picture; }

QString costLine(double dollars, const QString& locale) {
  return localized(QStringLiteral("Last result cost ")) + usDollarText(dollars, locale) +
         localized(QStringLiteral(" in Pelmora credits."));
}

// Trimming serves the test only; the prompt is sent as typed.
bool canGenerate(const QString& prompt, bool busy) { return !busy && !prompt.trimmed().isEmpty(); }

AIGeneration planGeneration(const QString& prompt, PelmoraModality modality, const QString& storedModel,
                            const AIReference& reference, double duration) {
  AIGeneration g;
  g.prompt = prompt;
  g.modality = modality;
  if (!storedModel.isEmpty()) g.modelId = storedModel;
  // A picture chosen earlier may still be held after switching to voice, sound or music; it is
  // dropped here instead of being sent along.
  g.reference = isVisual(modality) ? reference : AIReference::none();
  // A slider value of 4.6 goes out as 5; for a picture the length stays unset.
  if (modality != PelmoraModality::image) g.duration = double(roundedSeconds(duration));
  return g;
}

}  // namespace qv
