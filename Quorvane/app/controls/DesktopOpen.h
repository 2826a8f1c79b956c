#pragma once
// Opening a folder or a web page with the desktop's handler (xdg-open). When
// nothing on this computer could open it the user is told so, never left
// waiting for a window that won't come. Main thread only.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace qv {

// The desktop's opener; false when nothing could be started for `url`.
using UrlOpener = std::function<bool(const QUrl& url)>;

// What the failure alert says.
struct OpenFailure {
  QString message;
  QString informativeText;
};
OpenFailure openFailure(const QUrl& url);
// The failure for the log as well (standard error), where support finds it.
void logOpenFailure(const OpenFailure& failure);

// Starts the desktop's opener (xdg-open) for `url`: false when it can't be
// started (not installed). It says by its exit status whether anything opened
// the address; when nothing did (no file manager, no browser), `failed` runs
// later, on the main thread (only when the opener gave up within a few seconds:
// a program it ran in its place may end as it likes).
bool startDesktopOpener(const QUrl& url, std::function<void()> failed);

// Opens `url` with `opener` (empty: the desktop's; for a local file or folder
// watched as above); on
// failure, at once or when the desktop's opener gives up, shows the alert over
// `parent`'s window. False when it failed at once.
bool openOnDesktop(const QUrl& url, QWidget* parent, const UrlOpener& opener = {});

// Shows `file` in the file manager; where none answers, opens its folder as
// openOnDesktop does, with the same alert over `parent`'s window (a parent
// gone by then: an alert of its own).
void revealOnDesktop(const QString& file, QWidget* parent);

}  // namespace qv
