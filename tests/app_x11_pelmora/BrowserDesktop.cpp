/*
 * Builds a fake default browser out of plain files and talks to it through one temporary folder.
 * The constructor writes a shell script, the desktop entries and the scheme defaults that lead
 * xdg-open to them. The script appends to text files in that folder, which `lines` reads back, and
 * polls there for the file that `allow` creates or removes.
 */
#include "BrowserDesktop.h"

#include <QDir>
#include <QFile>

namespace qv::test {

namespace {

// Creates missing parent folders first, so callers can name paths in data and config folders that
// don't exist yet.
bool write(const QString& path, const QByteArray& text, bool executable = false) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text);
  file.close();
  return !executable || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace

BrowserDesktop::BrowserDesktop(const QString& quorvane, const QString& desktopEntry)
    : BrowserDesktop(quorvane, desktopEntry, qEnvironmentVariable("XDG_DATA_HOME"),
                     qEnvironmentVariable("XDG_CONFIG_HOME")) {}

BrowserDesktop::BrowserDesktop(const QString& quorvane, const QString& desktopEntry, const QString& data,
                               const QString& config) {
  // An unset variable arrives here as an empty string; `ok_` then stays false and neither files
  // nor PATH are touched.
  if (data.isEmpty() || config.isEmpty() || !dir_.isValid()) return;
  const QString d = dir_.path();
  // The wait ends after 1200 sleeps of 0.1 s, about two minutes, or once the folder is gone.
  const QByteArray browser = QStringLiteral(
      "#!/bin/sh\n"
      "printf '%s\\n' \"$1\" >> '%1/visited.txt'\n"
      "n=0\n"
      "while [ ! -e '%1/allow' ] && [ -d '%1' ] && [ $n -lt 1200 ]; do sleep 0.1; n=$((n+1)); done\n"
      "[ -e '%1/allow' ] || exit 0\n"
      "next=$(curl -s -o /dev/null -D - \"$1\" | tr -d '\\r' | sed -n 's/^[Ll]ocation: //p')\n"
      "printf '%s\\n' \"$next\" >> '%1/handed.txt'\n"
      // The desktop's PATH holds quorvane, for programs started before this one.
      "PATH='%1/bin':\"$PATH\" exec xdg-open \"$next\"\n")
                                .arg(d)
                                .toUtf8();
  QFile entry(desktopEntry);
  const QString bin = d + QStringLiteral("/bin");
  // The chain stops at the first failure, and `entry` must be open before `readAll` runs.
  ok_ = write(d + QStringLiteral("/browser"), browser, true) &&
        write(data + QStringLiteral("/applications/test-browser.desktop"),
              QStringLiteral("[Desktop Entry]\nType=Application\nName=Test Browser\nExec=%1/browser %u\n"
                             "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n")
                  .arg(d)
                  .toUtf8()) &&
        entry.open(QIODevice::ReadOnly) &&
        write(data + QStringLiteral("/applications/digital.orvel.Quorvane.desktop"), entry.readAll()) &&
        write(config + QStringLiteral("/mimeapps.list"),
              "[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n"
              "x-scheme-handler/https=test-browser.desktop\n"
              "x-scheme-handler/quorvane=digital.orvel.Quorvane.desktop\n") &&
        QDir().mkpath(bin) && QFile::link(quorvane, bin + QStringLiteral("/quorvane"));
  qputenv("PATH", (bin + QLatin1Char(':')).toLocal8Bit() + qgetenv("PATH"));
}

void BrowserDesktop::allow(bool allowed) {
  const QString path = dir_.filePath(QStringLiteral("allow"));
  // The script tests only that the file exists, not what it holds.
  if (allowed)
    write(path, "yes\n");
  else
    QFile::remove(path);
}

QStringList BrowserDesktop::lines(const QString& name) const {
  QFile file(dir_.filePath(name));
  // No file yet means nothing was noted, hence an empty list.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace qv::test
