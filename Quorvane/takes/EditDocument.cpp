/*
 * Finds the caption word to mark at a given time. The text is split at white space, then matched
 * against the word timings, or the line's span is shared out by character counts when the timings
 * don't fit.
 */
#include "takes/EditDocument.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace qv {

int graphemeCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() != -1) ++count;
  return count;
}

namespace {

std::vector<QString> wordsOf(const QString& text) {
  std::vector<QString> words;
  QString current;
  for (const QChar c : text) {
    if (c.isSpace()) {
      if (!current.isEmpty()) words.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.isEmpty()) words.push_back(current);
  return words;
}

}  // namespace

std::optional<int> CaptionLine::wordIndex(double t) const {
  const std::vector<QString> spoken = wordsOf(text);
  const auto n = static_cast<int>(spoken.size());
  // Written as a negation so that a NaN time is refused too.
  if (n == 0 || !(t >= start)) return std::nullopt;
  // The floor keeps the divisions below from dividing by zero on an empty or backwards line.
  const double span = std::max(end - start, 0.001);

  if (words && static_cast<int>(words->size()) == n && words->front().start < words->back().end) {
    const double first = words->front().start;
    // Stretches the line's span onto that of the timings: for a line from 10 to 12 and timings
    // from 0 to 4, time 11 maps to 2.001.
    const double m = (t - start) * (words->back().end - first) / span + first + 0.001;
    int index = 0;
    for (int i = 0; i < n; ++i)
      if ((*words)[static_cast<size_t>(i)].start <= m) index = i;
    return index;
  }

  int total = 0;
  std::vector<int> counts;
  for (const QString& word : spoken) counts.push_back(graphemeCount(word));
  for (int c : counts) total += c;
  const double position = total * std::min((t - start) / span, 1.0);
  int cumulative = 0;
  for (int j = 0; j < n; ++j) {
    cumulative += counts[static_cast<size_t>(j)];
    // For words of 2 and 3 characters, halfway is 2.5, so the second is chosen.
    if (cumulative > position) return j;
  }
  return n - 1;
}

}  // namespace qv
