#include "app/drovik/DrovikSite.h"

#include "platform/InfoDictionary.h"

namespace qv {

QUrl drovikWebsite() {
  const QUrl site(infoString(QStringLiteral("QVDrovikWebSite")), QUrl::StrictMode);
  // Only a web address is handed to the browser.
  if (site.isValid() && site.scheme() == QLatin1String("https") && !site.host().isEmpty()) return site;
  return QUrl(QStringLiteral("https://drovik.app"));
}

}  // namespace qv
