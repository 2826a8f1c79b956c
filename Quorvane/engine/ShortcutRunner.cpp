#include "engine/ShortcutRunner.h"

#include <QProcess>
#include <QStringList>

namespace qv {

void runShortcut(const QString& command) {
  QStringList words = QProcess::splitCommand(command.trimmed());
  if (words.isEmpty() || words.first().isEmpty()) return;
  const QString program = words.takeFirst();
  // Failures are ignored: a missing command must not interrupt going live.
  QProcess::startDetached(program, words);
}

}  // namespace qv
