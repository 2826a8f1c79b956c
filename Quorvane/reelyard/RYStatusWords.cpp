/*
 * Maps status words to a label, a symbol and a tone through one table, and formats lengths. The
 * three lookups share find, and each has its own fallback for an unknown word: a label made from
 * the word, the pencil, or the secondary tone. isBusyStatus compares words itself and doesn't
 * consult the table.
 */
#include "reelyard/RYStatusWords.h"

#include "platform/Localization.h"

#include <cmath>
#include <cstdint>

namespace qv {

namespace {

struct KnownStatus {
  const char* word;
  const char* label;
  const char* symbol;
  StatusTone tone;
};

// An empty symbol makes statusSymbol answer "pencil". A further busy status needs a row here and a
// comparison in isBusyStatus.
constexpr KnownStatus known[] = {
    {"draft", QV_TEXT("Draft"), "pencil", StatusTone::secondary},
    {"queued", QV_TEXT("Queued"), "", StatusTone::accent},
    {"running", QV_TEXT("Running"), "", StatusTone::accent},
    {"awaiting_input", QV_TEXT("Waiting for you"), "hand.raised.fill", StatusTone::amber},
    {"paused", QV_TEXT("Paused"), "pause.fill", StatusTone::amber},
    {"failed", QV_TEXT("Failed"), "exclamationmark.triangle.fill", StatusTone::red},
    {"completed", QV_TEXT("Completed"), "checkmark.circle.fill", StatusTone::green},
};

const KnownStatus* find(const QString& status) {
  for (const KnownStatus& k : known)
    if (status == QLatin1String(k.word)) return &k;
  return nullptr;
}

}  // namespace

QString statusLabel(const QString& status) {
  if (const KnownStatus* k = find(status)) return localized(QString::fromLatin1(k->label));
  return capitalisedWords(status);
}

QString statusSymbol(const QString& status) {
  const KnownStatus* k = find(status);
  return k && *k->symbol ? QString::fromLatin1(k->symbol) : QStringLiteral("pencil");
}

StatusTone statusColor(const QString& status) {
  const KnownStatus* k = find(status);
  return k ? k->tone : StatusTone::secondary;
}

bool isBusyStatus(const QString& status) {
  return status == QLatin1String("queued") || status == QLatin1String("running");
}

QString capitalisedWords(const QString& word) {
  QString out = word;
  out.replace(u'_', u' ');
  bool startOfWord = true;
  for (QChar& c : out) {
    if (c.isSpace()) {
      startOfWord = true;
      continue;
    }
    // Only white space starts a new word, so "IN_review" becomes "In Review" and "3d_render"
    // becomes "3d Render".
    c = startOfWord ? c.toUpper() : c.toLower();
    startOfWord = false;
  }
  return out;
}

QString durationText(double seconds) {
  const double rounded = std::round(seconds);  // halves away from zero
  // Converting a double outside the range of int64_t is undefined, so this has to come before the
  // cast; isfinite also catches NaN.
  if (!std::isfinite(rounded) || rounded >= 9223372036854775808.0) return QStringLiteral("0:00");
  const int64_t total = rounded < 0 ? 0 : int64_t(rounded);
  const int64_t s = total % 60;
  const int64_t m = total / 60 % 60;
  const int64_t h = total / 3600;
  // Rounding comes first, so 59.5 gives 60 and reads "1:00"; 3661.5 gives 3662 and reads
  // "1:01:02".
  if (h == 0) return QStringLiteral("%1:%2").arg(total / 60).arg(s, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

}  // namespace qv
