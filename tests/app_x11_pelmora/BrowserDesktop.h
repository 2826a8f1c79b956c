#pragma once
// A desktop whose default web browser is a small browser-like client: a desktop
// entry whose script notes the page, waits until the user allows (the test
// makes the "allow" file), fetches the page with curl and hands the address it
// is sent on to to xdg-open, as browsers do with schemes they don't handle. A
// browser still waiting when the desktop goes away gives up.
// Links of the scheme "quorvane" go to the project's own desktop entry, which
// starts the real `quorvane` found first on PATH.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qv::test {

class BrowserDesktop {
 public:
  // Writes the entries under $XDG_DATA_HOME and the defaults under
  // $XDG_CONFIG_HOME, and puts `quorvane` first on this process's PATH.
  BrowserDesktop(const QString& quorvane, const QString& desktopEntry);
  // The same for a program that runs with its own data and config folders; the
  // browser puts `quorvane` first on the PATH of what it hands links to, so a
  // program started before this finds it too.
  BrowserDesktop(const QString& quorvane, const QString& desktopEntry, const QString& dataHome,
                 const QString& configHome);

  // Lets every waiting browser (and the next ones) go on; `allow(false)` holds them again.
  void allow(bool allowed);
  // The pages the browser was asked to open, and the addresses it handed on.
  QStringList visited() const { return lines(QStringLiteral("visited.txt")); }
  QStringList handedOn() const { return lines(QStringLiteral("handed.txt")); }
  bool ok() const { return ok_; }

 private:
  QStringList lines(const QString& name) const;
  QTemporaryDir dir_;
  bool ok_ = false;
};

}  // namespace qv::test
