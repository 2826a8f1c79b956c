/*
 * Builds the subtitle text in one pass over the captions, mapping each line's times through the
 * document's cuts before writing its cue.
 */
#include "editor/SubRip.h"

#include "editor/EditTimeline.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace qv {

namespace {

constexpr double shortestCue = 0.05;

// The caption's text without its blank lines.
QString cueText(const QString& text) {
  QStringList kept;
  // "\r\n" comes first in the pattern so that it matches as one break.
  for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
    if (!line.trimmed().isEmpty()) kept << line;
  return kept.join(QLatin1Char('\n'));
}

}  // namespace

QString subRipTimestamp(double seconds) {
  // Rounding once, before splitting, lets milliseconds carry over: 59.9996 s becomes 60000 ms and
  // prints as "00:01:00,000".
  const long long ms = std::llround(seconds * 1000);
  return QString::asprintf("%02lld:%02lld:%02lld,%03lld", ms / 3600000, (ms / 60000) % 60, (ms / 1000) % 60,
                           ms % 1000);
}

QString subRipText(const EditDocument& doc) {
  QString out;
  int number = 1;
  for (const CaptionLine& line : doc.captions) {
    const double s = editedTime(doc, line.start);
    const double e = editedTime(doc, line.end);
    const QString text = cueText(line.text);
    // Tested before `number` is raised, so the numbering has no gaps.
    if (!(e - s > shortestCue) || text.isEmpty()) continue;
    out += QString::number(number++) + QLatin1Char('\n') + subRipTimestamp(s) + QStringLiteral(" --> ") +
           subRipTimestamp(e) + QLatin1Char('\n') + text + QStringLiteral("\n\n");
  }
  return out;
}

}  // namespace qv
