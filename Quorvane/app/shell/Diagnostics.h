#pragma once
// The crash and health records kept on the user's machine, in one folder the
// user can open: a text file for every uncaught exception, written as it ends
// the process, and a JSON file for every diagnostic payload. Nothing is sent
// anywhere, and no file-system error ever reaches the user; the next start
// only says that a record was left.
//
// Two records named in the same second both survive: the later one gets
// "-1", "-2", … before its extension.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qv {

// The state folder ($XDG_STATE_HOME, else ~/.local/state) + "Quorvane/logs",
// created when missing; the same path when that fails.
QString diagnosticsFolder();

// The exception log: the date ("2026-01-02 03:04:05 +0000", UTC), a line feed,
// "name: reason", a line feed, then the stack frames joined by line feeds.
QString exceptionLogText(const QDateTime& now, const QString& name, const QString& reason,
                         const QStringList& callStackSymbols);

// Writes `bytes` as `stem` + `extension` in `folder` (or with the first free
// counter), atomically. The path written; empty on failure.
QString writeDiagnosticFile(const QString& folder, const QString& stem, const QString& extension,
                            const QByteArray& bytes);

class Diagnostics {
 public:
  // Writes each payload's bytes unchanged as "diagnostic-T-i.json", T the Unix
  // time in whole seconds, i its position in `payloads`. A failed write is
  // skipped. Any thread.
  void didReceiveDiagnosticPayloads(const std::vector<QByteArray>& payloads) const;
};

// From now on an exception nothing catches, or a fatal signal (CrashSignals.h),
// first writes "exception-T.txt" into diagnosticsFolder(); the process then
// ends as it would have. Runs on the thread that threw or got the signal.
void installUncaughtExceptionHandler();

// The sentence for a start after a crash: said once for each new crash record
// in diagnosticsFolder(), naming it; none when no record is new. Main thread.
std::optional<QString> crashNoticeOnce();

}  // namespace qv
