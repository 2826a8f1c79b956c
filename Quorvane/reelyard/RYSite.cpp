/*
 * Settles the site's base addresses and checks text that is to become an address or part of one.
 * The second base address is built from the first inside its own static initialiser, so either may
 * be asked for first. Both stay fixed for the life of the process.
 */
#include "reelyard/RYSite.h"

#include "platform/InfoDictionary.h"

namespace qv {

namespace {

constexpr const char* kBuiltInSite = "https://drovik.app";

QUrl site() {
  // Trailing slashes go because "/reelyard" is appended later and would otherwise follow a double
  // slash.
  QString text = infoString(QStringLiteral("QVDrovikWebSite"));
  while (text.endsWith(QLatin1Char('/'))) text.chop(1);
  const QUrl url(text, QUrl::StrictMode);
  if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty()) return url;
  return QUrl(QString::fromLatin1(kBuiltInSite));
}

}  // namespace

const QUrl& drovikSiteURL() {
  static const QUrl url = site();
  return url;
}

const QUrl& reelyardSiteURL() {
  static const QUrl url(drovikSiteURL().toString() + QStringLiteral("/reelyard"));
  return url;
}

std::optional<QUrl> httpURL(const std::optional<QString>& text) {
  if (!text) return std::nullopt;
  const QString trimmed = text->trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  const QUrl url(trimmed, QUrl::StrictMode);
  if (!url.isValid()) return std::nullopt;
  const QString scheme = url.scheme().toLower();
  if ((scheme != QLatin1String("https") && scheme != QLatin1String("http")) || url.host().isEmpty())
    return std::nullopt;
  return url;
}

std::optional<QString> pathSegment(const QString& text) {
  // The dots are counted against the length: ".." has 2 of 2 and is refused, "a.b" has 1 of 3 and
  // passes.
  if (text.count(QLatin1Char('.')) == text.size()) return std::nullopt;  // also the empty id
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace qv
