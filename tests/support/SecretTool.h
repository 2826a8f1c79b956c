#pragma once
// What the private keyring holds, read as another program reads it: through
// secret-tool, never through the program's own Keychain.

#include "platform/Keychain.h"

#include <QProcess>
#include <QString>

#include <optional>

namespace qv::test {

// The secret the keyring holds for `account`, or none.
inline std::optional<QString> storedSecret(const QString& account) {
  QProcess tool;
  tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("server"),
                                             QString::fromLatin1(Keychain::service), QStringLiteral("user"), account});
  if (!tool.waitForFinished(10000) || tool.exitCode() != 0) return std::nullopt;
  return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace qv::test
