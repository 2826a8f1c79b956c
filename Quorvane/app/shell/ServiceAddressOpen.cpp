/*
 * Checks scheme and host before handing an address to openOnDesktop; a refused address returns
 * false without reaching the opener, so nothing is shown.
 */
#include "app/shell/ServiceAddressOpen.h"

namespace qv {

bool isOpenableServiceAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool openServiceAddress(const QUrl& url, QWidget* parent, const UrlOpener& opener) {
  if (!isOpenableServiceAddress(url)) return false;
  return openOnDesktop(url, parent, opener);
}

}  // namespace qv
