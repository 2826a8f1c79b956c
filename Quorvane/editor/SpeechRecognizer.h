#pragma once
// Speech of an audio file into timed words, recognised on this computer with
// PocketSphinx and its US English model. The audio is read at 16 kHz mono and
// recognised in utterances cut at pauses; each is one result, merged into the
// running list as it arrives, the last one final.
//
// Threads: blocking; call it off the main thread. Each call makes its own
// recogniser, so calls may run at once.

#include "editor/CaptionBuilder.h"
#include "editor/EditorError.h"
#include "editor/LongWork.h"
#include "editor/TranscriptionDictionary.h"

#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace qv {

inline constexpr int speechUnavailableCode = 54;
inline constexpr int speechSampleRate = 16000;

// Whether a recogniser exists for `localeID` ("en_US" …), else for the
// default locale's language; also false when the model isn't installed.
bool speechRecognizerAvailable(const QString& localeID);

// The words of `audio` in start order, with `dictionary`'s replacements
// applied. Code 54 "Speech recognition isn't available for this language."
// without a recogniser; the media library's error when the audio can't be read.
// `work` hears the fraction of the audio read and recognised (reading is the
// first 5 %); asked to stop, it ends between chunks (words so far are returned).
std::variant<std::vector<CaptionWord>, EditorError> transcribeSpeech(const QString& audio, const QString& localeID,
                                                                     const TranscriptionDictionary& dictionary,
                                                                     const LongWork& work = {});

// A later result's words replace the running words they overlap by more than
// 0.01 s; the list stays sorted by start (stable, kept words first).
std::vector<CaptionWord> mergeWords(std::vector<CaptionWord> running, const std::vector<CaptionWord>& added);

}  // namespace qv
