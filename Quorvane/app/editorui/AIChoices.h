#pragma once
// What the editor's AI tab shows and sends for each kind of result, and the
// small rules between its controls and a generation: the lengths per kind,
// the rounding of lengths and volumes, which results can be changed with AI,
// the cost line and what Generate sends. Plain values; any thread (the texts
// translate, so the views ask on the main thread).

#include "editor/AIReference.h"
#include "pelmora/PelmoraRecords.h"

#include <QString>

#include <array>
#include <optional>

namespace qv {

inline constexpr std::array<PelmoraModality, 5> allPelmoraModalities{
    PelmoraModality::image, PelmoraModality::video, PelmoraModality::voice, PelmoraModality::audio,
    PelmoraModality::music};

struct AIModalityInfo {
  const char* label;
  const char* help;
  const char* placeholder;
  double shortest = 0, longest = 0;     // the "Length" slider's range; none for pictures
  std::optional<double> switchedLength;  // set when switching to it; pictures keep the length
};
const AIModalityInfo& aiModalityInfo(PelmoraModality modality);
// The note under the controls: where the result goes.
QString aiModalityNote(PelmoraModality modality);

inline const QString aiModalityKey = QStringLiteral("ai.modality");
// "ai.model." + the kind's word; an empty value is Automatic.
QString aiModelKey(PelmoraModality modality);

// Whole seconds, halves away from zero.
int roundedSeconds(double seconds);
QString lengthText(double seconds);  // "13 s"
QString volumeText(double volume);   // "13%"
// Pictures ("png", "jpg", "jpeg", "webp", "gif" in any case) can be changed with AI.
bool canChangeWithAI(const QString& path);
// "Last result cost " + the dollars in the user's locale + " in Pelmora credits."
QString costLine(double dollars, const QString& locale = {});
// A prompt with something besides blanks and line ends, while nothing runs.
bool canGenerate(const QString& prompt, bool busy);

// What Generate hands to the editor model.
struct AIGeneration {
  QString prompt;
  PelmoraModality modality = PelmoraModality::image;
  std::optional<QString> modelId;
  AIReference reference;
  std::optional<double> duration;
  friend bool operator==(const AIGeneration&, const AIGeneration&) = default;
};
// The prompt as typed; the stored model unless empty; the reference only for
// pictures and clips; the rounded length for all but pictures.
AIGeneration planGeneration(const QString& prompt, PelmoraModality modality, const QString& storedModel,
                            const AIReference& reference, double duration);

}  // namespace qv
