#pragma once
// The one place where a project's status word becomes what the screens show:
// its label, its symbol and its colour; and where a length in seconds becomes
// text. Words are matched whole and case-sensitively; a word the screens don't
// know is still shown, "_" turned into spaces and each word capitalised (not
// translated, it isn't ours). "queued" and "running" mean the service is busy
// with the project.
//
// Thread: any; pure functions.

#include <QString>

namespace qv {

// Which palette colour a status is drawn in; the views resolve it.
enum class StatusTone { secondary, accent, amber, red, green };

QString statusLabel(const QString& status);
// The symbol of the badge; a busy status shows a spinner instead.
QString statusSymbol(const QString& status);
StatusTone statusColor(const QString& status);
bool isBusyStatus(const QString& status);

// "_" → space, then the first letter of each word upper case, the rest lower.
QString capitalisedWords(const QString& word);

// Whole seconds, halves away from zero, negatives as 0: "m:ss" below an hour,
// else "h:mm:ss" with the hours unpadded. Not a finite number, or too large to
// count: "0:00".
QString durationText(double seconds);

}  // namespace qv
