#pragma once
// Opening an address that came from a web service (a project's page, the
// service's site) in the user's browser. The desktop's opener hands any scheme
// to whatever program claims it (file:, smb:, a custom handler), so only http
// and https addresses with a host are passed on; anything else opens nothing.
//
// Thread: main.

#include "app/controls/DesktopOpen.h"

#include <QUrl>

class QWidget;

namespace qv {

// True for an http or https address (any case) with a host.
bool isOpenableServiceAddress(const QUrl& url);

// Opens `url` through openOnDesktop when it is openable; false otherwise
// (nothing is shown then) or when the desktop couldn't open it.
bool openServiceAddress(const QUrl& url, QWidget* parent, const UrlOpener& opener = {});

}  // namespace qv
