#pragma once
// Groups recognised words into caption lines and tells filler words apart.
// Pure functions; any thread.

#include "takes/EditDocument.h"

#include <QString>

#include <vector>

namespace qv {

struct CaptionWord {
  QString text;         // as recognised, punctuation attached
  double start = 0;     // take seconds
  double duration = 0;  // seconds spoken
};

// The editor's line limits.
inline constexpr int captionMaxChars = 42;
inline constexpr double captionMaxDuration = 5;
inline constexpr double captionMaxGap = 0.6;

// Words in spoken order into lines: a line closes before a word that follows a
// pause longer than `maxGap`, would make it longer than `maxChars` characters
// (one space between words) or would stretch it past `maxDuration`, and after a
// word ending in ".", "?" or "!". A single word too long stands alone.
std::vector<CaptionLine> captionLines(const std::vector<CaptionWord>& words, int maxChars = captionMaxChars,
                                      double maxDuration = captionMaxDuration, double maxGap = captionMaxGap);

// "um", "uh", "é" and the others, lower case and in NFC.
const std::vector<QString>& fillerWords();
// True when the word, lower-cased, in NFC and without punctuation or white
// space at its ends, is a filler word.
bool isFillerWord(const QString& word);

}  // namespace qv
