/*
 * Cuts a stream of timed words into caption lines and recognises hesitation sounds. Words gather
 * in a pending list, which is turned into a line when the next word would not fit, after a
 * sentence ends, and once more at the end of input. The two jobs are independent: filler words are
 * not removed from the lines.
 */
#include "editor/CaptionBuilder.h"

#include <QStringList>

#include <algorithm>

namespace qv {

namespace {

constexpr double shortestLineTail = 0.2;   // a last word shows at least this long
constexpr double shortestWordTiming = 0.05;

int joinedLength(const std::vector<CaptionWord>& pending) {
  int length = 0;
  for (const CaptionWord& w : pending) length += graphemeCount(w.text);
  // Three words have two spaces between them; an empty list would give -1, so callers pass at
  // least one word.
  return length + static_cast<int>(pending.size()) - 1;
}

CaptionLine lineOf(const std::vector<CaptionWord>& pending) {
  CaptionLine line;
  line.start = pending.front().start;
  // A last word at 3.0 lasting 0.05 ends the line at 3.2, though its own timing ends at 3.05.
  line.end = pending.back().start + std::max(shortestLineTail, pending.back().duration);
  QStringList texts;
  std::vector<CaptionWordTime> timings;
  for (const CaptionWord& w : pending) {
    texts << w.text;
    timings.push_back({w.start, w.start + std::max(shortestWordTiming, w.duration)});
  }
  line.text = texts.join(QLatin1Char(' '));
  line.words = std::move(timings);
  return line;
}

bool endsSentence(const QString& text) {
  return text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('?')) || text.endsWith(QLatin1Char('!'));
}

bool closesBefore(const std::vector<CaptionWord>& pending, const CaptionWord& w, int maxChars, double maxDuration,
                  double maxGap) {
  const CaptionWord& last = pending.back();
  // With 42 allowed, 37 pending characters plus a space take a word of 4 but not one of 5.
  return w.start - (last.start + last.duration) > maxGap ||
         joinedLength(pending) + 1 + graphemeCount(w.text) > maxChars ||
         (w.start + w.duration) - pending.front().start > maxDuration;
}

}  // namespace

std::vector<CaptionLine> captionLines(const std::vector<CaptionWord>& words, int maxChars, double maxDuration,
                                      double maxGap) {
  std::vector<CaptionLine> lines;
  std::vector<CaptionWord> pending;
  for (const CaptionWord& w : words) {
    // The empty test comes first because closesBefore reads the last pending word; it also lets an
    // overlong word start a line.
    if (!pending.empty() && closesBefore(pending, w, maxChars, maxDuration, maxGap)) {
      lines.push_back(lineOf(pending));
      pending.clear();
    }
    pending.push_back(w);
    if (endsSentence(w.text)) {
      lines.push_back(lineOf(pending));
      pending.clear();
    }
  }
  if (!pending.empty()) lines.push_back(lineOf(pending));
  return lines;
}

const std::vector<QString>& fillerWords() {
  static const std::vector<QString> words = [] {
    std::vector<QString> out;
    for (const char* w : {"um", "uh", "uhm", "umm", "erm", "er", "ah", "hmm", "mm", "é", "ã", "ãh", "ahn", "hã", "éh",
                          "eh", "ehh", "ahm", "hum", "eee", "ééé"})
      out.push_back(QString::fromUtf8(w).normalized(QString::NormalizationForm_C));
    return out;
  }();
  return words;
}

bool isFillerWord(const QString& word) {
  qsizetype first = 0, last = word.size();
  const auto trimmed = [&](qsizetype i) { return word[i].isPunct() || word[i].isSpace(); };
  while (first < last && trimmed(first)) ++first;
  while (last > first && trimmed(last - 1)) --last;
  // "Um," becomes "um" and matches. Both sides are in NFC, so an accent typed as a separate mark
  // still compares equal. A word of punctuation alone becomes empty and matches nothing.
  const QString bare = word.mid(first, last - first).toLower().normalized(QString::NormalizationForm_C);
  const auto& fillers = fillerWords();
  return std::find(fillers.begin(), fillers.end(), bare) != fillers.end();
}

}  // namespace qv
