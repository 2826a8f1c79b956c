/*
 * Keeps crash and health records as files in one folder, and finds the newest crash record at a
 * later start. An uncaught exception reaches onTerminate, which formats it with exceptionLogText
 * and stores it with writeDiagnosticFile; health payloads take the same last step. Fatal signals
 * are left to the handlers in CrashSignals, which installUncaughtExceptionHandler sets up with the
 * same folder. crashNoticeOnce then compares the newest exception file with a time kept in the
 * user defaults.
 */
#include "app/shell/Diagnostics.h"

#include "app/shell/CrashSignals.h"
#include "platform/AtomicFile.h"
#include "platform/Localization.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cxxabi.h>
#include <exception>
#include <execinfo.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace qv {

namespace {

constexpr int maxCounter = 10000;
constexpr int maxStackFrames = 128;
const QString noticedCrashKey = QStringLiteral("diagnostics.noticedCrash");

QString unixSecondsText() { return QString::number(QDateTime::currentSecsSinceEpoch()); }

// Turns a type's mangled name into the source form, as "St13runtime_error" into
// "std::runtime_error"; a name that can't be demangled is returned as it is. The demangler
// allocates with malloc, hence std::free.
QString demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return QString::fromUtf8(status == 0 && readable ? readable.get() : name);
}

QStringList callStackSymbols() {
  void* frames[maxStackFrames];
  const int count = backtrace(frames, maxStackFrames);
  // The pointers and their strings share one malloc'ed block, so a single free releases everything
  // and the strings are copied out first.
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  QStringList list;
  if (!symbols) return list;
  for (int i = 0; i < count; ++i) list.append(QString::fromLocal8Bit(symbols.get()[i]));
  return list;
}

std::terminate_handler previousHandler = nullptr;

// The name and reason of the exception being handled; none when terminate was
// called without one.
bool describeCurrentException(QString& name, QString& reason) {
  const std::exception_ptr current = std::current_exception();
  if (!current) return false;
  const std::type_info* type = abi::__cxa_current_exception_type();
  name = type ? demangled(type->name()) : QStringLiteral("unknown exception");
  // Rethrowing is how the exception's text is reached. One that doesn't derive from std::exception
  // leaves `reason` empty.
  try {
    std::rethrow_exception(current);
  } catch (const std::exception& e) {
    reason = QString::fromUtf8(e.what());
  } catch (...) {
  }
  return true;
}

[[noreturn]] void onTerminate() {
  QString name, reason;
  if (describeCurrentException(name, reason)) {
    const QString text = exceptionLogText(QDateTime::currentDateTimeUtc(), name, reason, callStackSymbols());
    // Only a non-empty path counts as written. After a failure the signal handlers aren't told, so
    // the abort below still gets its own record.
    if (!writeDiagnosticFile(diagnosticsFolder(), QStringLiteral("exception-") + unixSecondsText(),
                             QStringLiteral(".txt"), text.toUtf8())
             .isEmpty())
      noteCrashRecordWritten();  // the abort that follows leaves no second one
  }
  if (previousHandler) previousHandler();
  std::abort();
}

}  // namespace

QString diagnosticsFolder() {
  // An unset variable reads as an empty string, which isn't absolute either and so takes the
  // fallback too.
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // Only an absolute path counts, as the base-directory rules say.
  if (!QDir::isAbsolutePath(state)) state = QDir::home().filePath(QStringLiteral(".local/state"));
  const QString folder = QDir(state).filePath(QStringLiteral("Quorvane/logs"));
  QDir().mkpath(folder);
  return folder;
}

QString exceptionLogText(const QDateTime& now, const QString& name, const QString& reason,
                         const QStringList& callStackSymbols) {
  const QString date = now.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
  return date + QLatin1Char('\n') + name + QStringLiteral(": ") + reason + QLatin1Char('\n') +
         callStackSymbols.join(QLatin1Char('\n'));
}

QString writeDiagnosticFile(const QString& folder, const QString& stem, const QString& extension,
                            const QByteArray& bytes) {
  const QDir dir(folder);
  // The temporary file lies in the target folder because a rename can't cross file systems. Until
  // auto-remove is switched off, each early return deletes it.
  QTemporaryFile temporary(dir.filePath(QStringLiteral(".diagnostic-XXXXXX")));
  if (!temporary.open() || temporary.write(bytes) != bytes.size() || !temporary.flush()) return {};
  for (int counter = 0; counter < maxCounter; ++counter) {
    // With "exception-1700000000.txt" taken, the next name tried is "exception-1700000000-1.txt".
    const QString name = counter == 0 ? stem + extension : stem + QLatin1Char('-') + QString::number(counter) + extension;
    const QString path = dir.filePath(name);
    int errorNumber = 0;
    if (renameWithoutReplacing(temporary.fileName(), path, nullptr, &errorNumber)) {
      temporary.setAutoRemove(false);
      return path;
    }
    // Only a taken name is worth another counter; other errors end the search.
    if (errorNumber != EEXIST) return {};
  }
  return {};
}

void Diagnostics::didReceiveDiagnosticPayloads(const std::vector<QByteArray>& payloads) const {
  const QString folder = diagnosticsFolder();
  // The index keeps payloads of one call apart, as they usually share the same second.
  for (std::size_t i = 0; i < payloads.size(); ++i)
    writeDiagnosticFile(folder, QStringLiteral("diagnostic-") + unixSecondsText() + QLatin1Char('-') + QString::number(i),
                        QStringLiteral(".json"), payloads[i]);
}

void installUncaughtExceptionHandler() {
  const std::terminate_handler previous = std::set_terminate(onTerminate);
  // On a second call set_terminate hands back onTerminate itself; storing that would make it call
  // itself without end.
  if (previous != onTerminate) previousHandler = previous;
  // The handler copies the path into its own buffer, so this temporary may go away after the call.
  installCrashSignalHandlers(QFile::encodeName(diagnosticsFolder()).constData());
}

std::optional<QString> crashNoticeOnce() {
  // QDir::Time sorts the newest first, so front() is the latest record.
  const QFileInfoList records =
      QDir(diagnosticsFolder()).entryInfoList({QStringLiteral("exception-*.txt")}, QDir::Files, QDir::Time);
  if (records.isEmpty()) return std::nullopt;
  // The newest record's time is kept, so a record is told of at one start only.
  const qint64 written = records.front().lastModified().toMSecsSinceEpoch();
  UserDefaults& defaults = UserDefaults::standard();
  // With 5000 stored, a record from 5000 stays silent and one from 5001 is told of. Of several new
  // records only the newest is named.
  if (defaults.integer(noticedCrashKey).value_or(0) >= written) return std::nullopt;
  defaults.setInteger(noticedCrashKey, written);
  return localizedFormat(
      QStringLiteral("Quorvane ended unexpectedly the last time it ran. A crash record was kept in %@."),
      {records.front().absoluteFilePath()});
}

}  // namespace qv
