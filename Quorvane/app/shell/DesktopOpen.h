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

// Opens `url` with `opener` (empty: the desktop's); on failure shows the alert
// over `parent`'s window and answers false.
bool openOnDesktop(const QUrl& url, QWidget* parent, const UrlOpener& opener = {});

}  // namespace qv
